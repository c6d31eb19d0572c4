#pragma once

#include "canvas/text_editing.h"

namespace viv {

// The caret and selection of text mode, over the picture's lines. Apart from the editing
// functions (text_mode.h) so that the editor's state can hold one without depending on
// them.
struct TextCursor {
    TextPos Caret;
    TextPos Anchor;          // the other end of the selection; equal to Caret when none
    int WantedCol = 0;       // the column Up and Down aim for across short lines
    bool Overwrite = false;  // typing replaces the byte after the caret (Insert key)

    TextRange Selection() const { return OrderedRange(Anchor, Caret); }
    friend bool operator==(const TextCursor&, const TextCursor&) = default;
};

}  // namespace viv
