#pragma once

#include <climits>
#include <string>
#include <utility>

#include "canvas/canvas.h"

namespace viv {

// Through PlotCell each write fetches the grid, the lines and the changed area again and
// stores the area back, since a byte stored into a line may alias any of them; here they
// stay in registers, and the area reaches the canvas at the end. A brush of other than one
// byte shifts the rest of its line, so there every cell goes through PlotCell.
template <typename CellOf>
void Canvas::PlotRun(int n, CellOf cellAt) {
    AssertChangeOpen();
    if (Brush.size() != 1) {
        for (int i = 1; i <= n; ++i) {
            const auto [col, row] = cellAt(i);
            PlotCell(col, row, Brush);
        }
        return;
    }
    const char brush = Brush.front();
    const int cols = GridCols;
    const int rows = GridRows;
    std::string* lines = &Store.LineRef(0);
    int lineCount = Store.Count();
    // Kept in registers like the rest: a byte stored into a line may alias the canvas's
    // own record of remembered lines, which would otherwise be read again at every cell.
    const bool recording = Recording;
    const unsigned char* touched = Touched.data();
    size_t touchedCount = Touched.size();
    int firstRow = INT_MAX, lastRow = INT_MIN, firstCol = INT_MAX, lastCol = INT_MIN;
    for (int i = 1; i <= n; ++i) {
        const auto [col, row] = cellAt(i);
        if (col < 0 || row < 0 || col >= cols || row >= rows) continue;
        if (row < lineCount && static_cast<size_t>(col) < lines[row].size()) {
            if (PlotObserver) PlotObserver(col, row);
            // Once per line and change: the bytes before the line's first write.
            if (recording && (static_cast<size_t>(row) >= touchedCount || touched[row] == 0)) {
                Remember(row);
                touched = Touched.data();
                touchedCount = Touched.size();
            }
            lines[row][static_cast<size_t>(col)] = brush;
            firstRow = row < firstRow ? row : firstRow;
            lastRow = row > lastRow ? row : lastRow;
            firstCol = col < firstCol ? col : firstCol;
            lastCol = col > lastCol ? col : lastCol;
        } else {
            // A line to add or to lengthen: rare, and it may move the lines.
            PlotCell(col, row, Brush);
            lines = &Store.LineRef(0);
            lineCount = Store.Count();
            touched = Touched.data();
            touchedCount = Touched.size();
        }
    }
    MarkBoxChanged(firstRow, lastRow, firstCol, lastCol);
}

}  // namespace viv
