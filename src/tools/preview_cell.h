#pragma once

#include "tools/cell_geometry.h"

namespace viv {

// A cell of a preview and the byte the release would leave in it: what the view shows
// above the picture, for a figure being drawn (preview.h) and for a floating block
// (selection_tool.h).
struct PreviewCell {
    Cell At;
    unsigned char Byte = 0;
    friend bool operator==(const PreviewCell&, const PreviewCell&) = default;
};

}  // namespace viv
