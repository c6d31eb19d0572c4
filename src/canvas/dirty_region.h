#pragma once

#include <algorithm>
#include <climits>

namespace viv {

// What an operation changed, in cells, so that a view can repaint only that. It is a
// bounding box (inclusive), which is exact for the common cases: one plotted cell,
// one column of a block, the whole grid. LastCol == kLineEnd means "to the end of the
// line", for writes that shift the rest of a line.
struct DirtyRegion {
    static constexpr int kLineEnd = INT_MAX;

    bool Empty = true;
    bool Everything = false;  // the whole text was replaced
    int FirstRow = 0, LastRow = 0, FirstCol = 0, LastCol = 0;

    void AddCells(int row, int firstCol, int lastCol) {
        if (Empty) {
            FirstRow = LastRow = row;
            FirstCol = firstCol;
            LastCol = lastCol;
            Empty = false;
            return;
        }
        FirstRow = std::min(FirstRow, row);
        LastRow = std::max(LastRow, row);
        FirstCol = std::min(FirstCol, firstCol);
        LastCol = std::max(LastCol, lastCol);
    }
    void AddEverything() {
        Empty = false;
        Everything = true;
    }
    bool ContainsCell(int col, int row) const {
        return !Empty && (Everything ||
                          (row >= FirstRow && row <= LastRow && col >= FirstCol && col <= LastCol));
    }
};

}  // namespace viv
