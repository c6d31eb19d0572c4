#include <algorithm>
#include <cstdlib>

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
    for (int i = 1; i <= n; ++i) {
        const int row = y0 + RoundHalfEven(rowStep * i);
        const int col = x0 + RoundHalfEven(colStep * i);
        canvas.PlotCell(col, row, canvas.Brush);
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
    const auto [ax, ay] = editor.Anchor;
    for (int c = std::min(col, ax); c <= std::max(col, ax); ++c) {
        DrawLine(editor.Picture, c, row, c, ay);
    }
}

}  // namespace viv
