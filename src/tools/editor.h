#pragma once

#include <string>

#include "tools/cell_geometry.h"
#include "tools/editor_state.h"
#include "tools/freehand.h"
// A tool's steps are named after it (ToolName).
#include "tools/tool_table.h"
// The window reaches the text-mode editing through this one header.
#include "tools/text_mode.h"

namespace viv {

// The drawing state of one window and what drives it: the pointer over the canvas, the two
// modes, undo and redo. The state and its steps are EditorState's; here is what hands over
// to the tools. A fresh Editor is the program's state at start.
class Editor : public EditorState {
  public:
    Editor() { ActiveTool = FreehandTool; }

    // Pointer events over the canvas, in pixels from its top-left corner (the first
    // cell of the grid). Buttons play no part, and modifiers only this one: arrowHead
    // (Shift held at the release) ends an ASCII-style line with an arrow head.
    void PointerDown(int x, int y);
    // Returns the status text for the pointer's cell, in either mode.
    std::string PointerMove(int x, int y);
    void PointerUp(int x, int y, bool arrowHead = false);
    // The canvas lost the keyboard focus to another control of the window.
    void FocusLost();
    // Esc while a button is held: takes back whatever the press and the moves wrote, and
    // the release that follows draws nothing. False when no drag was under way.
    bool CancelDrag();

    // A tool's button, item or key: a floating block lands (unless the tool is Sélection)
    // and a label under way ends.
    void ChooseTool(Tool tool);

    // The two mode buttons. Entering draw mode cuts the text down to the grid.
    void ChooseDrawMode();
    void ChooseTextMode();

    void Undo();
    void Redo();
};

std::string StatusText(Cell cell);

}  // namespace viv
