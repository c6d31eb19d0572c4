#pragma once

#include "tools/editor_state.h"

namespace viv {

// The Étiquette tool: a click puts a caret on a cell and typed characters are written from
// there, as typed (neither the brush nor the ASCII style), one cell right each; a line too
// short is padded with spaces. The whole label is one step, kLabelStepName, which stays open
// while the label goes on. A click ends the label under way and begins the next one; so do
// the end of its step (any command, an undo, a save), another tool and the modes.
void LabelTool(EditorState& editor, int col, int row, ToolPhase phase);

// A label takes keys only while the tool is chosen in draw mode.
bool LabelUnderWay(const EditorState& editor);

// A typed character's byte, into the caret's cell. False, and nothing written, with no label
// under way or once the grid's last column holds a typed character (typing never wraps).
bool TypeIntoLabel(EditorState& editor, char byte);
// Enter: the column where the label began, one row down; nothing on the last row.
bool LabelNewLine(EditorState& editor);
// Home: back to the label's first column on the caret's row.
bool LabelHome(EditorState& editor);
// An arrow key: the caret moves without writing, never off the grid.
bool MoveLabelCaret(EditorState& editor, int colStep, int rowStep);
// Backspace: the caret goes one cell left and that cell holds again what it held before
// the label began (nothing, when it held nothing). At the last column, after a character
// was typed there, it is that cell that is given back and the caret stays.
bool LabelBackspace(EditorState& editor);
// Esc: the label ends and its step is kept. False with none under way.
bool EndLabel(EditorState& editor);

}  // namespace viv
