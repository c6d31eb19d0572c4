#include <algorithm>

#include "canvas/brush_run.h"
#include "tools/ascii_tools.h"
#include "tools/line_cells.h"
#include "tools/shapes.h"

namespace viv {

void DrawLine(Canvas& canvas, int x0, int y0, int x1, int y1) {
    WithLineCells(x0, y0, x1, y1, [&](int n, auto cellAt) { canvas.PlotRun(n, cellAt); });
}

namespace {

// The press of the figure tools that draw with the brush: the brush in the press cell,
// which becomes the anchor.
void PressWithBrush(EditorState& editor, int col, int row) {
    editor.Picture.PlotCell(col, row, editor.Picture.Brush);
    editor.Anchor = {col, row};
}

}  // namespace

void LineTool(EditorState& editor, int col, int row, ToolPhase phase) {
    if (editor.AsciiStyle) return AsciiLineTool(editor, col, row, phase);
    switch (phase) {
        case ToolPhase::Press:
            PressWithBrush(editor, col, row);
            break;
        case ToolPhase::Move:
            break;
        case ToolPhase::Release:
            DrawLine(editor.Picture, editor.Anchor.Col, editor.Anchor.Row, col, row);
            break;
    }
}

void RectangleTool(EditorState& editor, int col, int row, ToolPhase phase) {
    if (editor.AsciiStyle) return AsciiRectangleTool(editor, col, row, phase);
    if (phase == ToolPhase::Press) PressWithBrush(editor, col, row);
    if (phase != ToolPhase::Release) return;
    const auto [ax, ay] = editor.Anchor;
    Canvas& canvas = editor.Picture;
    DrawLine(canvas, ax, ay, ax, row);    // the press column
    DrawLine(canvas, ax, ay, col, ay);    // the press row
    DrawLine(canvas, ax, row, col, row);  // the release row
    DrawLine(canvas, col, row, col, ay);  // the release column
}

// The block keeps the brush in the ASCII style too.
void BlockTool(EditorState& editor, int col, int row, ToolPhase phase) {
    if (phase == ToolPhase::Press) PressWithBrush(editor, col, row);
    if (phase != ToolPhase::Release) return;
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
