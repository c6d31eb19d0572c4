#pragma once

#include <string>

#include "tools/editor_state.h"

namespace viv {

// What the Édition menu's Annuler and Rétablir offer: whether each can act, and the name of
// the step it would undo or redo ("" when it cannot). The window makes its labels of them, the
// French name translated in the context "HistoryLabels" (tools/translatable.h).
struct HistoryItem {
    bool Enabled = false;
    std::string Name;
    friend bool operator==(const HistoryItem&, const HistoryItem&) = default;
};

// A pasted block still floating is the next thing an undo takes away ("Coller"); else a
// step still open that has written something; else the history's last step.
HistoryItem UndoItem(const EditorState& editor);
// The history's next step, unless a step is open with something written or a block floats:
// the undo that closes or lands them first would drop what could be redone.
HistoryItem RedoItem(const EditorState& editor);

}  // namespace viv
