#include <algorithm>
#include <cstdlib>

#include "canvas/brush_run.h"
#include "tools/round_half_even.h"
#include "tools/shapes.h"

namespace viv {

// Exact halves need the 64-bit significand: for DrawLine(0, 0, 22, 15) the row at
// step 11 is 15/22 * 11 = 7.5 in real numbers, and the rounded quotient times 11
// lands just above 7.5 in extended precision (row 8) but on 7.5 in double (row 7).

void DrawLine(Canvas& canvas, int x0, int y0, int x1, int y1) {
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const int n = std::abs(dy) > std::abs(dx) ? std::abs(dy) : std::abs(dx);
    if (n == 0) return;
    const long double rowStep = static_cast<long double>(dy) / n;
    const long double colStep = static_cast<long double>(dx) / n;
    // Along the longer side the step is exactly 1 or -1, and along a straight line's
    // other side exactly 0, so those products are whole numbers and need no extended
    // arithmetic: only a slanted line's shorter side does. Same cells; the straight and
    // diagonal lines of rectangles, blocks and Blanchir step by whole cells. unit gives
    // one side's whole-cell step, 1, -1 or 0, or kSlanted when it has none.
    constexpr int kSlanted = 2;
    const auto unit = [n](int delta) {
        return delta == 0 ? 0 : delta == n ? 1 : delta == -n ? -1 : kSlanted;
    };
    const int colUnit = unit(dx);
    const int rowUnit = unit(dy);
    if (colUnit != kSlanted && rowUnit != kSlanted) {
        canvas.PlotRun(n, [=](int i) { return std::pair{x0 + colUnit * i, y0 + rowUnit * i}; });
    } else {
        canvas.PlotRun(n, [=](int i) {
            return std::pair{x0 + RoundHalfEven(colStep * i), y0 + RoundHalfEven(rowStep * i)};
        });
    }
}

void LineTool(Editor& editor, int col, int row, ToolPhase phase) {
    switch (phase) {
        case ToolPhase::Press:
            editor.Picture.PlotCell(col, row, editor.Picture.Brush);
            editor.Anchor = {col, row};
            break;
        case ToolPhase::Move:
            break;
        case ToolPhase::Release:
            DrawLine(editor.Picture, editor.Anchor.Col, editor.Anchor.Row, col, row);
            break;
    }
}

void RectangleTool(Editor& editor, int col, int row, ToolPhase phase) {
    if (phase != ToolPhase::Release) return LineTool(editor, col, row, phase);
    const auto [ax, ay] = editor.Anchor;
    Canvas& canvas = editor.Picture;
    DrawLine(canvas, ax, ay, ax, row);    // the press column
    DrawLine(canvas, ax, ay, col, ay);    // the press row
    DrawLine(canvas, ax, row, col, row);  // the release row
    DrawLine(canvas, col, row, col, ay);  // the release column
}

void BlockTool(Editor& editor, int col, int row, ToolPhase phase) {
    if (phase != ToolPhase::Release) return LineTool(editor, col, row, phase);
    // Each column runs from the release row to the press row; DrawLine skips its start,
    // so the release row stays unwritten. Blanchir asks for one row past the grid.
    //
    // Only grid cells can be written, so a release far outside the window (thousands of
    // columns and rows away) must not walk every cell between: columns outside the grid are
    // skipped, and each column's ends are pulled in to one row beyond the grid. A column
    // steps by exactly one row, so it writes the same cells in the same order.
    const auto [ax, ay] = editor.Anchor;
    const Canvas& canvas = editor.Picture;
    const auto nearRow = [&](int r) { return std::clamp(r, -1, std::max(canvas.GridRows, -1)); };
    const int first = std::max(std::min(col, ax), 0);
    const int last = std::min(std::max(col, ax), canvas.GridCols - 1);
    for (int c = first; c <= last; ++c) {
        DrawLine(editor.Picture, c, nearRow(row), c, nearRow(ay));
    }
}

}  // namespace viv
