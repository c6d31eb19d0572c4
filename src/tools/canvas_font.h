#pragma once

#include <string_view>

namespace viv {

// The canvas font, for the view and for every export that names a font: this family at this
// many pixels fits the 8 x 15 cell (tools/cell_geometry.h). The view takes the largest size up
// to this one that fits its cell with the font it actually gets (ui/render/canvas_font.h).
inline constexpr std::string_view kCanvasFontFamily = "DejaVu Sans Mono";
inline constexpr int kCanvasFontPixels = 13;

}  // namespace viv
