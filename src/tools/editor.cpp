#include "tools/editor.h"

#include <utility>

#include "tools/label_tool.h"
#include "tools/selection_tool.h"
#include "tools/translatable.h"

namespace viv {

std::string StatusText(Cell cell) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "X: " + to_string().
    std::string text = "X: ";
    text += std::to_string(cell.Col);
    text += " Y: ";
    text += std::to_string(cell.Row);
    return text;
}

namespace {

// The Sélection tool opens and closes its own steps: a press inside a floating block must
// not land it. A label's step outlasts the press that began it.
bool OwnsItsSteps(Tool tool) {
    return tool == SelectionTool || tool == LabelTool;
}

}  // namespace

// A drag is one step from the press to the release. A release or a move that comes
// after the step was closed (the canvas lost the focus meanwhile) makes a step of its own.
void Editor::PointerDown(int x, int y) {
    if (!DrawMode) return;
    ButtonHeld = true;
    DragCancelled = false;
    Stroke = {};
    const Cell cell = PixelToCell(x, y);
    if (!OwnsItsSteps(ActiveTool)) BeginStep(ToolName(ActiveTool));
    ActiveTool(*this, cell.Col, cell.Row, ToolPhase::Press);
}

std::string Editor::PointerMove(int x, int y) {
    const Cell cell = PixelToCell(x, y);
    if (DrawMode && ButtonHeld) {
        if (!OwnsItsSteps(ActiveTool)) ContinueStep(ToolName(ActiveTool));
        ActiveTool(*this, cell.Col, cell.Row, ToolPhase::Move);
    }
    return StatusText(cell);
}

void Editor::PointerUp(int x, int y, bool arrowHead) {
    if (!DrawMode) return;
    ButtonHeld = false;
    if (std::exchange(DragCancelled, false)) return;
    const Cell cell = PixelToCell(x, y);
    if (OwnsItsSteps(ActiveTool)) return ActiveTool(*this, cell.Col, cell.Row, ToolPhase::Release);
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
    if (ActiveTool == SelectionTool) {
        CancelSelectionDrag(*this);
    } else if (ActiveTool == LabelTool) {
        EndLabel(*this);
    } else if (Picture.ChangeOpen()) {
        Picture.CancelChange();
    }
    ButtonHeld = false;
    DragCancelled = true;
    return true;
}

void Editor::ChooseDrawMode() {
    BeginStep(QT_TRANSLATE_NOOP("HistoryLabels", "Mode dessin"));
    Picture.FitToGrid();
    EndStep();
    DrawMode = true;
    ButtonHeld = false;
}

void Editor::ChooseTool(Tool tool) {
    if (tool != SelectionTool) DropSelection(*this);
    EndLabel(*this);
    ActiveTool = tool;
}

void Editor::ChooseTextMode() {
    EndLabel(*this);
    DropSelection(*this);
    DrawMode = false;
    ButtonHeld = false;
}

// The selection is dropped: the cells under it are no longer what was selected. A pasted
// block still floating has written nothing yet: an undo only takes it away.
void Editor::Undo() {
    if (Select.Floating && !Select.Floating->Lifted) {
        CancelFloatingBlock(*this);
        return;
    }
    EndStep();
    Select.Box = {};
    Steps.Undo(Picture);
}

// Landing a block would leave nothing to redo.
void Editor::Redo() {
    if (Select.Floating) return;
    EndStep();
    Select.Box = {};
    Steps.Redo(Picture);
}

}  // namespace viv
