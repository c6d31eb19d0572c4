#pragma once

#include <climits>
#include <string>
#include <utility>

#include "canvas/canvas.h"

namespace viv {

// Writes the brush into the cells cellAt(1), ..., cellAt(n), a {col, row} pair each, in
// that order and each exactly as PlotCell would: for the tools that write thousands of
// cells at once. Through PlotCell each write fetches the grid, the lines and the
// changed area again and stores the area back, since a byte stored into a line may
// alias any of them; here they stay in registers, and the area reaches the canvas at
// the end. With a plot listener, or a brush other than one byte, every cell goes
// through PlotCell, so a listener sees the canvas exactly as after each single write.
template <typename CellAt>
void PlotBrushRun(Canvas& canvas, int n, CellAt cellAt) {
    if (canvas.PlotListener || canvas.Brush.size() != 1) {
        for (int i = 1; i <= n; ++i) {
            const auto [col, row] = cellAt(i);
            canvas.PlotCell(col, row, canvas.Brush);
        }
        return;
    }
    const char brush = canvas.Brush.front();
    const int cols = canvas.GridCols;
    const int rows = canvas.GridRows;
    std::string* lines = &canvas.Lines.LineRef(0);
    int lineCount = canvas.Lines.Count();
    int firstRow = INT_MAX, lastRow = INT_MIN, firstCol = INT_MAX, lastCol = INT_MIN;
    for (int i = 1; i <= n; ++i) {
        const auto [col, row] = cellAt(i);
        if (col < 0 || row < 0 || col >= cols || row >= rows) continue;
        if (row < lineCount && static_cast<size_t>(col) < lines[row].size()) {
            lines[row][static_cast<size_t>(col)] = brush;
            firstRow = row < firstRow ? row : firstRow;
            lastRow = row > lastRow ? row : lastRow;
            firstCol = col < firstCol ? col : firstCol;
            lastCol = col > lastCol ? col : lastCol;
        } else {
            // A line to add or to lengthen: rare, and it may move the lines.
            canvas.PlotCell(col, row, canvas.Brush);
            lines = &canvas.Lines.LineRef(0);
            lineCount = canvas.Lines.Count();
        }
    }
    canvas.MarkBoxChanged(firstRow, lastRow, firstCol, lastCol);
}

}  // namespace viv
