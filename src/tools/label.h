#pragma once

#include <string>
#include <vector>

#include "tools/cell_geometry.h"
#include "tools/translatable.h"

namespace viv {

// The name of a label's step: the label typed from one click to its end.
inline constexpr const char* kLabelStepName = QT_TRANSLATE_NOOP("HistoryLabels", "Étiquette");

// A label under way (label_tool.h): where it began, its caret, and what it wrote over, so
// that Backspace can give each cell back what it held before the label.
struct LabelState {
    bool UnderWay = false;
    Cell Start;  // Enter and Home come back to its column
    Cell Caret;  // always inside the grid
    // A character was typed into the grid's last column: typing has stopped there.
    bool AtLastColumn = false;
    // The picture's line count when the label first wrote: lines it added go again when
    // Backspace empties them.
    int LineCountBefore = 0;
    // Each line the label wrote on, as it was before, and the columns it holds writes in.
    struct LineBefore {
        int Row = 0;
        std::string Text;
        std::vector<bool> Written;
    };
    std::vector<LineBefore> Lines;
};

}  // namespace viv
