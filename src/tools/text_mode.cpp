/*
 * Carries out text mode's typing, erasing, cutting, pasting and caret moves. An edit takes the
 * current selection to an editing call, and its EditResult then places the caret through Land.
 * Typing and erasing go on with one shared step, a cut or a paste opens and closes its own, and a
 * caret move ends the step that is open. The functions share the caret, anchor and wanted column
 * held in editor.Text.
 */
#include "tools/text_mode.h"

#include "tools/editor_state.h"
#include "tools/selection.h"
#include "tools/translatable.h"

namespace viv {

namespace {

constexpr const char* kTyping = QT_TRANSLATE_NOOP("HistoryLabels", "Frappe");

// Applies an edit's outcome to the caret: it lands where the edit says, nothing selected.
EditStatus Land(EditorState& editor, const EditResult& result) {
    // With another status the caret, the selection and the wanted column stay as they were.
    if (result.Status == EditStatus::Done) {
        TextCursor& text = editor.Text;
        text.Caret = text.Anchor = result.Caret;
        text.WantedCol = text.Caret.Col;
    }
    return result.Status;
}

}  // namespace

EditStatus TypeBytes(EditorState& editor, std::string_view bytes, int maxLength) {
    editor.ContinueStep(kTyping);
    for (const char byte : bytes) {
        const EditResult result = TypeByte(editor.Picture, editor.Text.Selection(), byte,
                                           editor.Text.Overwrite, maxLength);
        if (result.Status == EditStatus::TooLong) return EditStatus::TooLong;
        // Landing collapses the selection, so when several bytes replace selected text the first
        // one takes its place and the next goes in at the new caret.
        Land(editor, result);
    }
    return EditStatus::Done;
}

EditStatus EraseBackward(EditorState& editor) {
    editor.ContinueStep(kTyping);
    return Land(editor, DeleteBackward(editor.Picture, editor.Text.Selection()));
}

EditStatus EraseForward(EditorState& editor) {
    editor.ContinueStep(kTyping);
    return Land(editor, DeleteForward(editor.Picture, editor.Text.Selection()));
}

std::string SelectedBytes(const EditorState& editor) {
    return RangeText(editor.Picture.Lines(), editor.Text.Selection());
}

EditStatus CutSelection(EditorState& editor) {
    // Checked before BeginStep, so that a cut with nothing selected opens no step and does not
    // reach DeleteForward, the call EraseForward makes at a bare caret.
    if (editor.Text.Selection().Empty()) return EditStatus::Nothing;
    editor.BeginStep(kCutStepName);
    const EditStatus status = Land(editor, DeleteForward(editor.Picture, editor.Text.Selection()));
    editor.EndStep();
    return status;
}

EditStatus PasteBytes(EditorState& editor, std::string_view bytes, int maxLength) {
    editor.BeginStep(kPasteStepName);
    const EditStatus status =
        Land(editor, ReplaceRange(editor.Picture, editor.Text.Selection(), bytes, maxLength));
    editor.EndStep();
    return status;
}

void MoveCaret(EditorState& editor, TextPos to, bool extend, bool keepWantedCol) {
    editor.EndStep();
    TextCursor& text = editor.Text;
    text.Caret = ClampToText(editor.Picture.Lines(), to);
    if (!extend) text.Anchor = text.Caret;
    // With keepWantedCol the goal outlives the clamp: aiming for column 40 and landing on column
    // 10 of a short line leaves 40 for the next move.
    if (!keepWantedCol) text.WantedCol = text.Caret.Col;
}

void SelectAllText(EditorState& editor) {
    editor.EndStep();
    TextCursor& text = editor.Text;
    text.Anchor = {};
    text.Caret = EndOfText(editor.Picture.Lines());
    text.WantedCol = text.Caret.Col;
}

void ClampCursorToText(EditorState& editor) {
    const CanvasLines& lines = editor.Picture.Lines();
    editor.Text.Caret = ClampToText(lines, editor.Text.Caret);
    editor.Text.Anchor = ClampToText(lines, editor.Text.Anchor);
}

}  // namespace viv
