#include "tools/keyboard_pen.h"

#include <algorithm>

#include "tools/selection_tool.h"
#include "tools/shapes.h"
#include "tools/tool_table.h"

namespace viv {

Cell KeyboardPen::OnGrid(Cell cell) const {
    return {std::clamp(cell.Col, 0, std::max(0, Model.Picture.GridCols - 1)),
            std::clamp(cell.Row, 0, std::max(0, Model.Picture.GridRows - 1))};
}

Cell KeyboardPen::At() const {
    return OnGrid(Cursor);
}

bool KeyboardPen::Works() const {
    return Model.DrawMode && IsDrawingTool(Model.ActiveTool);
}

bool KeyboardPen::Down() const {
    return Pressed && Model.DrawMode && Model.ButtonHeld;
}

void KeyboardPen::FollowPointer(Cell cell, bool pressed) {
    Cursor = OnGrid(cell);
    if (pressed) Pressed = false;
}

std::optional<std::string> KeyboardPen::Step(int colStep, int rowStep) {
    const Cell from = At();
    const Cell to = OnGrid({from.Col + colStep, from.Row + rowStep});
    if (to == from) return std::nullopt;
    Cursor = to;
    // With the pen up nothing is held: a pointer moving with no button calls no tool either.
    if (!Down()) return StatusText(to);
    return Model.PointerMove(Left(to), Top(to));
}

void KeyboardPen::Space(bool arrowHead) {
    if (Release(arrowHead) || !Works()) return;
    const Cell at = At();
    Model.PointerDown(Left(at), Top(at));
    // The fill has nothing to drag: it fills at the press, as a click does.
    if (Model.ActiveTool == FillTool) {
        Model.PointerUp(Left(at), Top(at), arrowHead);
        return;
    }
    Pressed = true;
}

bool KeyboardPen::Release(bool arrowHead) {
    if (!Down()) return false;
    Pressed = false;
    const Cell at = At();
    Model.PointerUp(Left(at), Top(at), arrowHead);
    return true;
}

bool KeyboardPen::Cancel() {
    if (!Down() || !Model.CancelDrag()) return false;
    Pressed = false;
    // The release a pointer's cancelled drag still gets, which draws nothing.
    const Cell at = At();
    Model.PointerUp(Left(at), Top(at));
    return true;
}

bool KeyboardPen::SelectStep(int colStep, int rowStep) {
    Selection& select = Model.Select;
    if (!Model.DrawMode || Model.ActiveTool != SelectionTool || Model.ButtonHeld) return false;
    // Nothing selected is never theirs to go on from: a Shift+arrow that selected nothing (at
    // the grid's edge) leaves no start behind for the next, which starts from the cursor.
    const bool ours =
        Selected && !select.Box.Empty() && select.Box == *Selected && !select.Floating;
    if (!select.Box.Empty() && !ours) return false;
    if (!ours) SelectFrom = At();
    const Cell to = OnGrid({At().Col + colStep, At().Row + rowStep});
    Cursor = to;
    // A press inside the selection would move it: the drag starts from nothing selected, as
    // it does when these keys begin.
    DropSelection(Model);
    Model.PointerDown(Left(SelectFrom), Top(SelectFrom));
    Model.PointerMove(Left(to), Top(to));
    Model.PointerUp(Left(to), Top(to));
    Selected = select.Box;
    return true;
}

}  // namespace viv
