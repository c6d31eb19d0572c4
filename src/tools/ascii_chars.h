#pragma once

#include <optional>

namespace viv {

// The characters of the ASCII line style. A stroke's direction is given as dx columns
// to the right and dy rows down (rows grow downward, as on the screen).

// "-" where the stroke runs mostly across (|dy| <= |dx| / 2), "|" where it runs mostly
// down (|dx| <= |dy| / 2), otherwise "\" down to the right or up to the left and "/" up
// to the right or down to the left. A stroke that does not move counts as across.
//
// The character for each cell around the stroke's start O, 4 columns and 2 rows out;
// on the band edges |dy| = |dx| / 2 is still "-" and |dx| = |dy| / 2 still "|":
//
//   -\\|||//-
//   ---\|/---
//   ----O----
//   ---/|\---
//   -//|||\\-
char SlopeChar(int dx, int dy);

// The head that ends an arrow: ">" or "<" across, "v" or "^" down or up, by the bands of
// SlopeChar. ASSUMPTION: the slanted bands have no head of their own, so they take the
// one of their longer side, and an exact diagonal goes across as DrawLine's steps do. A
// stroke that does not move points nowhere and has none.
std::optional<char> ArrowHeadChar(int dx, int dy);

// What a cell becomes when `drawn` is written over `was` (0 for a cell that holds
// nothing): a "-" over a "|" or a "+", or a "|" over a "-" or a "+", becomes "+", so
// that boxes and lines join; any other character simply replaces what was there.
char JoinedChar(char drawn, char was);

}  // namespace viv
