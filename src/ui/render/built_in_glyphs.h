#pragma once

#include <cstdint>

namespace viv::ui {

// The canvas's glyphs at scale 1, black on white, rendered while the program was built by
// glyph_atlas_generator with the canvas font (TabGlyphs): an export at scale 1 then needs no
// font set-up, which costs more than the rest of the export. 257 cells of 8 x 15 pixels in
// a row (the 256 bytes, then the empty cell), RGB32, row by row.
inline constexpr int kBuiltInGlyphsWidth = 257 * 8;
inline constexpr int kBuiltInGlyphsHeight = 15;
extern const uint32_t kBuiltInGlyphs[kBuiltInGlyphsWidth * kBuiltInGlyphsHeight];

}  // namespace viv::ui
