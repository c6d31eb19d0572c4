#pragma once

#include <string>
#include <string_view>

#include "canvas/text_editing.h"
#include "tools/text_cursor.h"

namespace viv {

class EditorState;

// Text-mode editing: each function edits the picture through the editor's steps and
// moves its caret. Typing, Backspace and Delete make one step, "Frappe", until the caret
// is moved by a click or a navigation key, the mode changes, or another kind of edit
// comes; a cut and a paste are a step each. maxLength limits what typing adds to a line
// (see ReplaceRange). Each returns how the edit went: TooLong refuses the whole edit.
EditStatus TypeBytes(EditorState& editor, std::string_view bytes, int maxLength);
EditStatus EraseBackward(EditorState& editor);
EditStatus EraseForward(EditorState& editor);
// The selected bytes, CR LF between lines.
std::string SelectedBytes(const EditorState& editor);
EditStatus CutSelection(EditorState& editor);
EditStatus PasteBytes(EditorState& editor, std::string_view bytes, int maxLength);

// Moves the caret (and, unless extend, the selection's anchor with it); ends a burst.
void MoveCaret(EditorState& editor, TextPos to, bool extend, bool keepWantedCol = false);
void SelectAllText(EditorState& editor);
// Brings the caret and anchor back into the text after the lines changed under them.
void ClampCursorToText(EditorState& editor);

}  // namespace viv
