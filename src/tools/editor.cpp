#include "tools/editor.h"

namespace viv {

Cell PixelToCell(int x, int y) {
    // Integer division truncates toward zero, so the seven pixels left of the canvas
    // and the fourteen above it still map to column or row 0.
    return {x / Editor::CellWidth, y / Editor::CellHeight};
}

std::string StatusText(Cell cell) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "X: " + to_string().
    std::string text = "X: ";
    text += std::to_string(cell.Col);
    text += " Y: ";
    text += std::to_string(cell.Row);
    return text;
}

void FreehandTool(Editor& editor, int col, int row, ToolPhase /*phase*/) {
    editor.Picture.PlotCell(col, row, editor.Picture.Brush);
}

void Editor::PointerDown(int x, int y) {
    if (!DrawMode) return;
    ButtonHeld = true;
    const Cell cell = PixelToCell(x, y);
    ActiveTool(*this, cell.Col, cell.Row, ToolPhase::Press);
}

std::string Editor::PointerMove(int x, int y) {
    const Cell cell = PixelToCell(x, y);
    if (DrawMode && ButtonHeld) ActiveTool(*this, cell.Col, cell.Row, ToolPhase::Move);
    return StatusText(cell);
}

void Editor::PointerUp(int x, int y) {
    if (!DrawMode) return;
    ButtonHeld = false;
    const Cell cell = PixelToCell(x, y);
    ActiveTool(*this, cell.Col, cell.Row, ToolPhase::Release);
}

void Editor::ChooseDrawMode() {
    Picture.FitToGrid();
    DrawMode = true;
    ButtonHeld = false;
}

void Editor::ChooseTextMode() {
    DrawMode = false;
    ButtonHeld = false;
}

}  // namespace viv
