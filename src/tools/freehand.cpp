/*
 * Draws freehand strokes, one cell per call.
 */
#include "tools/freehand.h"

#include "tools/ascii_tools.h"

namespace viv {

void FreehandTool(EditorState& editor, int col, int row, ToolPhase phase) {
    if (editor.AsciiStyle) return AsciiFreehandTool(editor, col, row, phase);
    // Phase is ignored, so a plain click plots its cell twice.
    editor.Picture.PlotCell(col, row, editor.Picture.Brush);
}

}  // namespace viv
