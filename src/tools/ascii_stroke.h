#pragma once

#include <optional>

#include "tools/cell_geometry.h"

namespace viv {

// What the ASCII line style remembers over one drag; the editor starts it afresh at
// every press.
struct AsciiStroke {
    // Shift was held at the release: a line ends with an arrow head.
    bool ArrowHead = false;
    // The press cell of a line or rectangle, and the byte it held before the press marked
    // it (0 for nothing): the release joins the line's own character with what was there,
    // not with the press's mark.
    std::optional<Cell> Press;
    char PressWas = 0;
    // Freehand: the last cell the stroke wrote, none before its first.
    std::optional<Cell> LastWritten;
};

}  // namespace viv
