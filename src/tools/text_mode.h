#pragma once

#include <string>
#include <string_view>

#include "canvas/text_editing.h"

namespace viv {

class Editor;

// The caret and selection of text mode, over the picture's lines.
struct TextCursor {
    TextPos Caret;
    TextPos Anchor;          // the other end of the selection; equal to Caret when none
    int WantedCol = 0;       // the column Up and Down aim for across short lines
    bool Overwrite = false;  // typing replaces the byte after the caret (Insert key)

    TextRange Selection() const { return OrderedRange(Anchor, Caret); }
    friend bool operator==(const TextCursor&, const TextCursor&) = default;
};

// Text-mode editing: each function edits the picture through the editor's steps and
// moves its caret. Typing, Backspace and Delete make one step, "Frappe", until the caret
// is moved by a click or a navigation key, the mode changes, or another kind of edit
// comes; a cut and a paste are a step each. maxLength limits what typing adds to a line
// (see ReplaceRange). Each returns how the edit went: TooLong refuses the whole edit.
EditStatus TypeBytes(Editor& editor, std::string_view bytes, int maxLength);
EditStatus EraseBackward(Editor& editor);
EditStatus EraseForward(Editor& editor);
// The selected bytes, CR LF between lines.
std::string SelectedBytes(const Editor& editor);
EditStatus CutSelection(Editor& editor);
EditStatus PasteBytes(Editor& editor, std::string_view bytes, int maxLength);

// Moves the caret (and, unless extend, the selection's anchor with it); ends a burst.
void MoveCaret(Editor& editor, TextPos to, bool extend, bool keepWantedCol = false);
void SelectAllText(Editor& editor);
// Brings the caret and anchor back into the text after the lines changed under them.
void ClampCursorToText(Editor& editor);

}  // namespace viv
