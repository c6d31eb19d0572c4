#include "tools/ascii_tools.h"

#include <string_view>

#include "tools/ascii_chars.h"
#include "tools/line_cells.h"

namespace viv {

namespace {

// The byte in a cell, 0 when it holds nothing.
char ByteAt(const Canvas& canvas, int col, int row) {
    const std::string_view cell = canvas.CellAt(col, row);
    return cell.empty() ? 0 : cell.front();
}

void PlotByte(Canvas& canvas, int col, int row, char byte) {
    canvas.PlotCell(col, row, std::string_view(&byte, 1));
}

// The press of a line or a rectangle: "+" marks the press cell until the release gives it
// the character of its place in the figure.
void PressWithMark(EditorState& editor, int col, int row) {
    editor.Stroke.Press = Cell{col, row};
    editor.Stroke.PressWas = ByteAt(editor.Picture, col, row);
    PlotByte(editor.Picture, col, row, '+');
    editor.Anchor = {col, row};
}

// What the anchor cell held before this drag: what the press remembered, or what the cell
// holds now when the anchor came from elsewhere (a press made before the style was on,
// or by another tool).
char AnchorWas(const EditorState& editor) {
    const Cell anchor = editor.Anchor;
    if (editor.Stroke.Press == anchor) return editor.Stroke.PressWas;
    return ByteAt(editor.Picture, anchor.Col, anchor.Row);
}

}  // namespace

void PlotJoined(Canvas& canvas, int col, int row, char ch) {
    if (!canvas.InGrid(col, row)) return;
    PlotByte(canvas, col, row, JoinedChar(ch, ByteAt(canvas, col, row)));
}

// Cell by cell through PlotCell, not the brush run: each cell's byte depends on what it
// holds at the moment it is written.
void DrawAsciiLine(Canvas& canvas, int x0, int y0, int x1, int y1, char body, char last) {
    WithLineCells(x0, y0, x1, y1, [&](int n, auto cellAt) {
        for (int i = 1; i <= n; ++i) {
            const auto [col, row] = cellAt(i);
            PlotJoined(canvas, col, row, i == n ? last : body);
        }
    });
}

void AsciiLineTool(EditorState& editor, int col, int row, ToolPhase phase) {
    switch (phase) {
        case ToolPhase::Press:
            PressWithMark(editor, col, row);
            break;
        case ToolPhase::Move:
            break;
        case ToolPhase::Release: {
            const auto [ax, ay] = editor.Anchor;
            const char body = SlopeChar(col - ax, row - ay);
            const char last =
                editor.Stroke.ArrowHead ? ArrowHeadChar(col - ax, row - ay).value_or(body) : body;
            // A line of one cell has no head (it points nowhere), so its cell takes body.
            if (editor.Picture.InGrid(ax, ay)) {
                PlotByte(editor.Picture, ax, ay, JoinedChar(body, AnchorWas(editor)));
            }
            DrawAsciiLine(editor.Picture, ax, ay, col, row, body, last);
            break;
        }
    }
}

// Each side ends on a corner, and no side passes through a corner before its end:
//
//   press (ax, ay) +-----+ (col, ay)     press column:   from the press to (ax, row)
//                  |     |               press row:      from the press to (col, ay)
//                  |     |               release row:    from (ax, row) to the release
//      (ax, row)   +-----+ release       release column: from the release to (col, ay)
void AsciiRectangleTool(EditorState& editor, int col, int row, ToolPhase phase) {
    if (phase == ToolPhase::Press) PressWithMark(editor, col, row);
    if (phase != ToolPhase::Release) return;
    const auto [ax, ay] = editor.Anchor;
    Canvas& canvas = editor.Picture;
    PlotByte(canvas, ax, ay, '+');
    DrawAsciiLine(canvas, ax, ay, ax, row, '|', '+');    // the press column
    DrawAsciiLine(canvas, ax, ay, col, ay, '-', '+');    // the press row
    DrawAsciiLine(canvas, ax, row, col, row, '-', '+');  // the release row
    DrawAsciiLine(canvas, col, row, col, ay, '|', '+');  // the release column
}

void AsciiFreehandTool(EditorState& editor, int col, int row, ToolPhase phase) {
    AsciiStroke& stroke = editor.Stroke;
    if (phase == ToolPhase::Press) stroke.LastWritten.reset();
    const Cell cell{col, row};
    // The pointer reports many moves within one cell; only a new cell has a direction.
    if (editor.Picture.InGrid(col, row) && stroke.LastWritten != cell) {
        const char ch = stroke.LastWritten ? SlopeChar(col - stroke.LastWritten->Col,
                                                       row - stroke.LastWritten->Row)
                                           : '+';
        PlotJoined(editor.Picture, col, row, ch);
        stroke.LastWritten = cell;
    }
    if (phase == ToolPhase::Release) stroke.LastWritten.reset();
}

}  // namespace viv
