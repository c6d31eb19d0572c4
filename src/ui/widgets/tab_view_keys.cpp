// The canvas's keyboard: caret keys, editing keys, typed and composed text and the
// clipboard, turned into the editor's text-mode calls; composed text in draw mode is handed on.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>
#include <climits>

#include "tools/label_tool.h"
#include "ui/render/cp1252_text.h"
#include "ui/widgets/tab_view.h"

namespace viv::ui {

namespace {

bool isClipboardKey(const QKeyEvent* event) {
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
           event->matches(QKeySequence::Paste) || event->matches(QKeySequence::SelectAll);
}

}  // namespace

bool TabView::isTypedText(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty()) return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    return std::none_of(text.cbegin(), text.cend(),
                        [](QChar ch) { return ch.category() == QChar::Other_Control; });
}

bool TabView::event(QEvent* event) {
    // Keys the canvas types or edits with must not trigger window shortcuts; Esc is left
    // to the window, whose cancel button it clicks. A label under way types letters that
    // otherwise choose tools.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool typing = !ReadOnly || viv::LabelUnderWay(Model);
        const bool edits = !ReadOnly && isClipboardKey(key);
        if (typing && key->key() != Qt::Key_Escape && (edits || isTypedText(key))) {
            key->accept();
            return true;
        }
    }
    if (event->type() == QEvent::ParentChange) watchParent();
    return QFrame::event(event);
}

void TabView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            event->ignore();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Swallowed: the picture's lines are never split by Enter.
            event->accept();
            return;
        default:
            break;
    }
    if (handleNavigation(event) || handleEditing(event)) {
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

bool TabView::handleNavigation(QKeyEvent* event) {
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return true;
    }
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return true;
    }
    const viv::CanvasLines& lines = Model.Picture.Lines();
    const viv::TextPos caret = Model.Text.Caret;
    const int wantedCol = Model.Text.WantedCol;
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool wholeText = event->modifiers() & Qt::ControlModifier;
    const int page = std::max(1, cellsArea().height() / (viv::kCellHeight * Zoom));
    switch (event->key()) {
        case Qt::Key_Left:
            moveCaret(viv::MoveLeft(lines, caret), extend);
            return true;
        case Qt::Key_Right:
            moveCaret(viv::MoveRight(lines, caret), extend);
            return true;
        case Qt::Key_Up:
            moveCaret(viv::MoveLines(lines, caret, -1, wantedCol), extend, true);
            return true;
        case Qt::Key_Down:
            moveCaret(viv::MoveLines(lines, caret, 1, wantedCol), extend, true);
            return true;
        case Qt::Key_PageUp:
            moveCaret(viv::MoveLines(lines, caret, -page, wantedCol), extend, true);
            return true;
        case Qt::Key_PageDown:
            moveCaret(viv::MoveLines(lines, caret, page, wantedCol), extend, true);
            return true;
        case Qt::Key_Home:
            moveCaret(wholeText ? viv::TextPos{} : viv::TextPos{caret.Line, 0}, extend);
            return true;
        case Qt::Key_End:
            moveCaret(wholeText ? viv::EndOfText(lines) : viv::TextPos{caret.Line, INT_MAX},
                      extend);
            return true;
        default:
            return false;
    }
}

bool TabView::handleEditing(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cut)) {
        cut();
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return true;
    }
    const viv::TextCursor before = Model.Text;
    switch (event->key()) {
        case Qt::Key_Insert:
            if (!ReadOnly) {
                Model.Text.Overwrite = !Model.Text.Overwrite;
                update(caretRect());
            }
            return true;
        case Qt::Key_Backspace:
            if (!ReadOnly)
                showTextChange(before, viv::EraseBackward(Model) == viv::EditStatus::Done);
            return true;
        case Qt::Key_Delete:
            if (!ReadOnly)
                showTextChange(before, viv::EraseForward(Model) == viv::EditStatus::Done);
            return true;
        default:
            break;
    }
    if (!isTypedText(event)) return false;
    typeText(event->text());
    return true;
}

void TabView::inputMethodEvent(QInputMethodEvent* event) {
    // Composed characters (dead keys, input methods) arrive whole here; the preedit text
    // is not shown.
    const QString committed = event->commitString();
    if (!committed.isEmpty()) {
        if (ReadOnly) {
            emit textComposedWhileReadOnly(committed);
        } else {
            typeText(committed);
        }
    }
    event->accept();
}

QVariant TabView::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
        case Qt::ImEnabled:
            return takesComposedText();
        case Qt::ImCursorRectangle:
            // Where an input method's window goes: by the caret that takes its text.
            return LabelCaret ? cellsRect(LabelCaret->Row, LabelCaret->Row, LabelCaret->Col,
                                          LabelCaret->Col)
                              : caretRect();
        case Qt::ImHints:
            return int(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
        default:
            return QFrame::inputMethodQuery(query);
    }
}

// A character the code page cannot hold is refused with a beep rather than changed
// into something else; so is one that would make its line too long.
void TabView::typeText(const QString& text) {
    if (ReadOnly) return;
    const std::optional<std::string> bytes = toCp1252(text);
    if (!bytes) {
        QApplication::beep();
        return;
    }
    const viv::TextCursor before = Model.Text;
    const viv::EditStatus status = viv::TypeBytes(Model, *bytes, MaxLength);
    if (status == viv::EditStatus::TooLong) QApplication::beep();
    showTextChange(before, !Model.Picture.Dirty().Empty);
}

void TabView::copy() {
    if (selection().Empty()) return;
    QGuiApplication::clipboard()->setText(selectedText());
}

void TabView::cut() {
    if (ReadOnly || selection().Empty()) return;
    copy();
    const viv::TextCursor before = Model.Text;
    showTextChange(before, viv::CutSelection(Model) == viv::EditStatus::Done);
}

void TabView::paste() {
    pasteText(QGuiApplication::clipboard()->text());
}

// The whole paste is refused when it holds a NUL or a lone CR, which the picture's file could
// not give back (a CR LF is a line break), as draw mode refuses it, and with a beep when a line
// would grow past the maximum length.
std::optional<viv::Cp1252Conversion> TabView::pasteText(const QString& text) {
    if (ReadOnly || text.isEmpty()) return std::nullopt;
    const viv::Cp1252Text converted = viv::Cp1252FromUnicode(text.toStdU32String());
    if (!converted.Pastable()) {
        emit pasteRefused(converted.Unkept);
        return std::nullopt;
    }
    const viv::TextCursor before = Model.Text;
    const viv::EditStatus status = viv::PasteBytes(Model, converted.Bytes, MaxLength);
    if (status == viv::EditStatus::TooLong) QApplication::beep();
    showTextChange(before, status == viv::EditStatus::Done);
    if (status != viv::EditStatus::Done) return std::nullopt;
    if (converted.Converted.Changed()) emit pastedTextConverted(converted.Converted);
    return converted.Converted;
}

}  // namespace viv::ui
