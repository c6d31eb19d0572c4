#pragma once

#include "tools/editor_state.h"

namespace viv {

// Writes the brush on the cells from (x0, y0) to (x1, y1), leaving out the start cell.
// The arithmetic is the 80-bit extended format with round-half-to-even, which decides
// the exact halves (see line_cells.h).
void DrawLine(Canvas& canvas, int x0, int y0, int x1, int y1);

// Outline around (cx, cy), r rows tall and 2r columns wide each side, 10r points.
void DrawEllipse(Canvas& canvas, int cx, int cy, int r);
// The circle tool's radius in rows for a release dx columns and dy rows from the centre:
// the distance with the column distance halved, since a cell is about twice as tall as
// it is wide.
int CircleRadius(int dx, int dy);

// The fill from one cell: writes the brush, then spreads depth-first (right, down,
// left, up) into neighbouring space cells inside the grid, to a path depth of 5000.
void FloodFill(EditorState& editor, int col, int row);

// The figure tools record the press cell in Anchor and draw at the release.
void LineTool(EditorState& editor, int col, int row, ToolPhase phase);
void RectangleTool(EditorState& editor, int col, int row, ToolPhase phase);
void BlockTool(EditorState& editor, int col, int row, ToolPhase phase);
void CircleTool(EditorState& editor, int col, int row, ToolPhase phase);
// Fills from the cell under the pointer at every phase.
void FillTool(EditorState& editor, int col, int row, ToolPhase phase);

}  // namespace viv
