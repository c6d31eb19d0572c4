#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/history.h"
#include "tools/ascii_stroke.h"
#include "tools/cell_geometry.h"
#include "tools/selection.h"
#include "tools/text_mode.h"

namespace viv {

enum class ToolPhase { Press = 1, Move = 2, Release = 3 };

class Editor;
// Every tool has this one shape; choosing a tool is one assignment to ActiveTool.
using Tool = void (*)(Editor& editor, int col, int row, ToolPhase phase);

void FreehandTool(Editor& editor, int col, int row, ToolPhase phase);
// The French name of a tool's steps ("Trait libre", "Ligne"...), "" for an unknown one.
const char* ToolName(Tool tool);

// The drawing state of one window: the picture and its history, the mode, the tool, the
// drag and the text caret. A fresh Editor is the program's state at start.
//
// Every change to the picture is one step of Steps: a drag from press to release, a
// command, a typing burst. A step stays open while it may go on (a drag, a burst); any
// other change, an undo or a redo closes it first.
class Editor {
  public:
    Editor() { Picture.ResetCanvas(0); }

    Canvas Picture;
    History Steps;
    TextCursor Text;
    bool DrawMode = true;
    bool ButtonHeld = false;
    bool DragCancelled = false;  // the rest of a cancelled drag is ignored
    Tool ActiveTool = FreehandTool;
    Cell Anchor;
    // Neighbour k (1..4) is at column offset FillDirections[k], row offset
    // FillDirections[k - 1]: right, down, left, up.
    std::array<int, 5> FillDirections = {0, 1, 0, -1, 0};
    // The ASCII line style, off at start: while on, the line, rectangle and freehand
    // tools write characters that follow the stroke in place of the brush
    // (ascii_tools.h), on the same cells.
    bool AsciiStyle = false;
    AsciiStroke Stroke;
    // The Sélection tool's selection and floating block (selection_tool.h).
    Selection Select;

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

    // The two mode buttons. Entering draw mode cuts the text down to the grid.
    void ChooseDrawMode();
    void ChooseTextMode();

    // Opens a step with this name, closing the open one first.
    void BeginStep(std::string_view name);
    // Goes on with the open step if it has this name; else opens one.
    void ContinueStep(std::string_view name);
    // Closes the open step, if any, and keeps it in the history. A floating block lands
    // first, as part of it: whatever comes next works on the picture with the block in it.
    void EndStep();
    void Undo();
    void Redo();
    // Whether the picture differs from what was last opened or saved, counting a step
    // still open.
    bool Modified() const;
    // The picture is now the one on disk.
    void MarkSaved();

    // The picture as the user sees it: the lines with a floating block landed where it
    // floats (the lines themselves when none floats). What a save, an export, a print and a
    // copy kept against a crash hold. Valid until the next change to the editor.
    const std::vector<std::string>& ShownLines() const;
    // Before a save: closes the open step, landing a floating block as Enter lands it, so
    // that the file holds what the canvas shows and the saved state is the file's.
    const std::vector<std::string>& LinesToSave();

  private:
    // ShownLines' copy with a floating block landed.
    mutable std::vector<std::string> LandedCopy;
    // Writes the floating block into the picture, in the open step or in one of its own,
    // and selects the cells it landed on.
    void LandFloating();
};

std::string StatusText(Cell cell);

}  // namespace viv
