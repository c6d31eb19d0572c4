#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/history.h"
#include "tools/ascii_stroke.h"
#include "tools/cell_geometry.h"
#include "tools/label.h"
#include "tools/selection.h"
#include "tools/text_cursor.h"

namespace viv {

enum class ToolPhase { Press = 1, Move = 2, Release = 3 };

class EditorState;
// Every tool has this one shape; choosing a tool is one assignment to ActiveTool.
using Tool = void (*)(EditorState& editor, int col, int row, ToolPhase phase);

// What the tools and commands work on: the picture and its history, the mode, the tool, the
// drag and the text caret, and the steps every change to the picture is made in. It knows
// no tool, so that every tool can build on it; Editor (editor.h) adds the pointer, the modes
// and undo, which hand over to the tools.
//
// Every change to the picture is one step of Steps: a drag from press to release, a
// command, a typing burst. A step stays open while it may go on (a drag, a burst); any
// other change, an undo or a redo closes it first.
class EditorState {
  public:
    // The empty grid, before any step.
    EditorState();

    Canvas Picture;
    History Steps;
    TextCursor Text;
    bool DrawMode = true;
    bool ButtonHeld = false;
    bool DragCancelled = false;  // the rest of a cancelled drag is ignored
    // An Editor starts with Courbe libre; a bare state (a preview's scratch copy) has none.
    Tool ActiveTool = nullptr;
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
    // The Étiquette tool's label under way (label_tool.h); the end of its step ends it.
    LabelState Label;

    // Opens a step with this name, closing the open one first.
    void BeginStep(std::string_view name);
    // Goes on with the open step if it has this name; else opens one.
    void ContinueStep(std::string_view name);
    // Closes the open step, if any, and keeps it in the history. A floating block lands
    // first, as part of it: whatever comes next works on the picture with the block in it.
    // A label under way ends with its step.
    void EndStep();
    // Whether the picture differs from what was last opened or saved, counting a step
    // still open.
    bool Modified() const;
    // The picture is now the one on disk.
    void MarkSaved();
    // The file on disk went: the picture is nowhere saved.
    void MarkUnsaved() { Steps.ForgetSaved(); }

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

}  // namespace viv
