#pragma once

#include "tools/editor_state.h"

namespace viv {

// The ASCII line style: characters that follow the stroke in place of the brush, written
// on exactly the cells the brush would take (ascii_chars.h has the characters).

// Writes ch into a cell, joined with what the cell holds (JoinedChar). Outside the grid:
// nothing.
void PlotJoined(Canvas& canvas, int col, int row, char ch);
// The cells DrawLine writes from (x0, y0) to (x1, y1), each joined: `body` on every one
// but the end cell, `last` on the end cell.
void DrawAsciiLine(Canvas& canvas, int x0, int y0, int x1, int y1, char body, char last);

// The line, rectangle and freehand tools while the style is on; the tools themselves
// hand over to these.
//
// Line: the press marks its cell "+"; the release writes the whole line, press cell
// included, in the character of its slope, ending with an arrow head when the stroke
// asks for one. Rectangle: the press marks its cell; the release writes "+" at the four
// corners, "-" along the top and bottom and "|" down the sides. Freehand: every cell it
// writes takes the character of the way from the stroke's previous cell to it, the
// first one "+"; a pointer that stays in the cell it wrote last writes nothing more.
void AsciiLineTool(EditorState& editor, int col, int row, ToolPhase phase);
void AsciiRectangleTool(EditorState& editor, int col, int row, ToolPhase phase);
void AsciiFreehandTool(EditorState& editor, int col, int row, ToolPhase phase);

}  // namespace viv
