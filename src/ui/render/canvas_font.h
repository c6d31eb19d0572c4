#pragma once

#include <QFont>

namespace viv::ui {

// The font the canvas draws its characters in, and every control that shows them as the
// canvas does: DejaVu Sans Mono (tools/canvas_font.h), or the system's fixed font when it is
// missing, at the largest pixel size whose glyphs fit the 8 x 15 cell; no kerning.
QFont canvasFont();

}  // namespace viv::ui
