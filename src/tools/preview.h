#pragma once

#include <string>
#include <vector>

#include "tools/editor.h"

namespace viv {

// The figure tools (Ligne, Rectangle, Pavé, Cercle) draw at the release; while their
// button is held the view shows the figure a release would draw, above the picture.

bool IsFigureTool(Tool tool);

// The cells that the active figure tool's release at `at` would write, in the order it
// would write them: the tool itself runs, over a scratch grid of the same size, so what
// the view shows is exactly what lands. Empty for the other tools.
std::vector<Cell> FigurePreview(const Editor& editor, Cell at);

// "  (15 x 4)": the size in cells of the figure from the anchor to `at` (a circle's whole
// outline), for the status text during a figure drag; "" for the other tools.
std::string FigureSizeText(const Editor& editor, Cell at);

}  // namespace viv
