#pragma once

#include <string>
#include <vector>

#include "tools/editor.h"
#include "tools/preview_cell.h"

namespace viv {

// The figure tools (Ligne, Rectangle, Pavé, Cercle) draw at the release; while their
// button is held the view shows the figure a release would draw, above the picture.

bool IsFigureTool(Tool tool);

// The cells that the active figure tool's release at `at` would write, in the order it
// would write them: the tool itself runs, over a scratch grid of the same size, so what
// the view shows is exactly what lands. Empty for the other tools.
std::vector<Cell> FigurePreview(const Editor& editor, Cell at);

// In the ASCII style the line and the rectangle write characters of their own, joined with
// what each cell holds: FigurePreview's cells, each with the byte the release would leave
// in it, the arrow head included when arrowHead (Shift held at the release). The release
// runs over a copy of the picture. Empty unless the style is on and one of those two
// tools is active.
std::vector<PreviewCell> AsciiFigurePreview(const Editor& editor, Cell at, bool arrowHead);

// "  (15 x 4)": the size in cells of the figure from the anchor to `at` (a circle's whole
// outline), for the status text during a figure drag; during a Sélection drag that selects,
// the selected box's; "" otherwise.
std::string FigureSizeText(const Editor& editor, Cell at);

}  // namespace viv
