#include "tools/history_labels.h"

namespace viv {

HistoryItem UndoItem(const EditorState& editor) {
    const Selection& select = editor.Select;
    if (select.Floating && !select.Floating->Lifted) return {true, kPasteStepName};
    // A moved block floats in its open "Déplacer" step, which counts once it vacated a cell.
    if (editor.Picture.ChangeTouched()) return {true, editor.Picture.OpenChangeName()};
    if (editor.Steps.CanUndo()) return {true, editor.Steps.UndoName()};
    return {};
}

HistoryItem RedoItem(const EditorState& editor) {
    if (!editor.Steps.CanRedo() || editor.Picture.ChangeTouched() || editor.Select.Floating) {
        return {};
    }
    return {true, editor.Steps.RedoName()};
}

}  // namespace viv
