#include "tools/editor.h"

#include <utility>

#include "tools/ascii_tools.h"
#include "tools/shapes.h"

namespace viv {

std::string StatusText(Cell cell) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "X: " + to_string().
    std::string text = "X: ";
    text += std::to_string(cell.Col);
    text += " Y: ";
    text += std::to_string(cell.Row);
    return text;
}

void FreehandTool(Editor& editor, int col, int row, ToolPhase phase) {
    if (editor.AsciiStyle) return AsciiFreehandTool(editor, col, row, phase);
    editor.Picture.PlotCell(col, row, editor.Picture.Brush);
}

const char* ToolName(Tool tool) {
    struct Named {
        Tool Which;
        const char* Name;
    };
    static constexpr Named kNames[] = {
        {FreehandTool, "Trait libre"}, {LineTool, "Ligne"},    {RectangleTool, "Rectangle"},
        {BlockTool, "Pavé"},           {CircleTool, "Cercle"}, {FillTool, "Remplissage"},
    };
    for (const Named& named : kNames) {
        if (named.Which == tool) return named.Name;
    }
    return "";
}

// A drag is one step from the press to the release. A release or a move that comes
// after the step was closed (the canvas lost the focus meanwhile) makes a step of its own.
void Editor::PointerDown(int x, int y) {
    if (!DrawMode) return;
    ButtonHeld = true;
    DragCancelled = false;
    Stroke = {};
    const Cell cell = PixelToCell(x, y);
    BeginStep(ToolName(ActiveTool));
    ActiveTool(*this, cell.Col, cell.Row, ToolPhase::Press);
}

std::string Editor::PointerMove(int x, int y) {
    const Cell cell = PixelToCell(x, y);
    if (DrawMode && ButtonHeld) {
        ContinueStep(ToolName(ActiveTool));
        ActiveTool(*this, cell.Col, cell.Row, ToolPhase::Move);
    }
    return StatusText(cell);
}

void Editor::PointerUp(int x, int y, bool arrowHead) {
    if (!DrawMode) return;
    ButtonHeld = false;
    if (std::exchange(DragCancelled, false)) return;
    const Cell cell = PixelToCell(x, y);
    ContinueStep(ToolName(ActiveTool));
    Stroke.ArrowHead = arrowHead;
    ActiveTool(*this, cell.Col, cell.Row, ToolPhase::Release);
    Stroke.ArrowHead = false;
    EndStep();
}

void Editor::FocusLost() {
    ButtonHeld = false;
    if (DrawMode) EndStep();
}

bool Editor::CancelDrag() {
    if (!DrawMode || !ButtonHeld) return false;
    if (Picture.ChangeOpen()) Picture.CancelChange();
    ButtonHeld = false;
    DragCancelled = true;
    return true;
}

void Editor::ChooseDrawMode() {
    BeginStep("Mode dessin");
    Picture.FitToGrid();
    EndStep();
    DrawMode = true;
    ButtonHeld = false;
}

void Editor::ChooseTextMode() {
    EndStep();
    DrawMode = false;
    ButtonHeld = false;
}

void Editor::BeginStep(std::string_view name) {
    EndStep();
    Picture.BeginChange(std::string(name));
}

// Called on every move of a drag: compares without making a string.
void Editor::ContinueStep(std::string_view name) {
    if (Picture.ChangeOpen() && Picture.OpenChangeName() == name) return;
    BeginStep(name);
}

void Editor::EndStep() {
    if (Picture.ChangeOpen()) Steps.Push(Picture.EndChange());
}

void Editor::Undo() {
    EndStep();
    Steps.Undo(Picture);
}

void Editor::Redo() {
    EndStep();
    Steps.Redo(Picture);
}

bool Editor::Modified() const {
    return Steps.Modified() || Picture.ChangeTouched();
}

void Editor::MarkSaved() {
    EndStep();
    Steps.MarkSaved();
}

}  // namespace viv
