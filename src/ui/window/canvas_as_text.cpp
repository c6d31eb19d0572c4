/*
 * Turns the picture's lines of bytes into one text with flat offsets, and converts between those
 * offsets, cells and places on the screen. Cursor moves and canvas refreshes lead to tellChanges,
 * which compares the present text and caret with those last told and sends the difference as Qt
 * accessibility events. The offset methods walk the lines themselves instead of searching the
 * text, so they must count exactly as text() joins: one for a byte, one for a line break.
 */
#include "ui/window/canvas_as_text.h"

#include <QAccessible>
#include <algorithm>

#include "tools/label_tool.h"
#include "ui/render/cp1252_text.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/accessible_canvas.h"
#include "ui/window/keyboard_drawing.h"
#include "ui/window/picture_canvas.h"

namespace viv::ui {

CanvasAsText::CanvasAsText(Editor& model, PictureCanvas& canvas, TabView* tab,
                           const KeyboardDrawing& keys)
    : QObject(tab), Model(model), Tab(tab), Keys(keys) {
    // The base initializer has already made this object a child of the tab, so the factory that
    // runs inside this call can find it.
    installAccessibleCanvas(tab);
    connect(&keys, &KeyboardDrawing::cursorMoved, this, &CanvasAsText::tellChanges);
    connect(tab, &TabView::textCursorMoved, this, &CanvasAsText::tellChanges);
    connect(&canvas, &PictureCanvas::refreshed, this, &CanvasAsText::tellChanges);
}

QString CanvasAsText::name() const {
    return tr("Dessin");
}

// A floating block is over the picture, not in it: the canvas shows it and a save lands it
// first, so it is in the text. It moves without a write, so no revision keeps that text.
// Cost: while a block floats, a copy of the picture at each call; only an assistive tool's
// questions and the events sent while one listens come here.
const std::vector<std::string>& CanvasAsText::lines() const {
    return Model.ShownLines();
}

// The reference is to the member Text, which a later call may rebuild: copy it to keep it.
const QString& CanvasAsText::text() const {
    const bool floating = Model.Select.Floating.has_value();
    if (!floating && TextRevision == Model.Picture.Revision()) return Text;
    const std::vector<std::string>& shown = lines();
    Text.clear();
    for (size_t i = 0; i < shown.size(); ++i) {
        if (i > 0) Text += u'\n';
        Text += shownCharacters(shown[i]);
    }
    // UINT64_MAX stands for no revision, so a text built with a floating block in it is rebuilt at
    // the next call, even if the block has gone without a write.
    TextRevision = floating ? UINT64_MAX : Model.Picture.Revision();
    return Text;
}

bool CanvasAsText::editable() const {
    return !Tab->isReadOnly();
}

Cell CanvasAsText::caretCell() const {
    if (LabelUnderWay(Model)) return Model.Label.Caret;
    return Keys.cursorCell();
}

int CanvasAsText::caretOffset() const {
    if (!Model.DrawMode) return offsetOf(Model.Text.Caret.Line, Model.Text.Caret.Col);
    const Cell cell = caretCell();
    return offsetOf(cell.Row, cell.Col);
}

void CanvasAsText::selection(int* start, int* end) const {
    const TextRange range = Model.Text.Selection();
    // With nothing selected, both ends are the caret's offset, not zero.
    if (Model.DrawMode || range.Empty()) {
        *start = *end = caretOffset();
        return;
    }
    *start = offsetOf(range.Start.Line, range.Start.Col);
    *end = offsetOf(range.End.Line, range.End.Col);
}

// Cost: one pass over the lines above; only an assistive tool's questions and the events
// sent while one listens come here.
int CanvasAsText::offsetOf(int line, int col) const {
    const std::vector<std::string>& shown = lines();
    // Also covers a picture without lines, where indexing shown[line] below would be out of range.
    if (line >= static_cast<int>(shown.size())) return static_cast<int>(text().size());
    int offset = 0;
    for (int i = 0; i < line; ++i) offset += static_cast<int>(shown[i].size()) + 1;
    return offset + std::clamp(col, 0, static_cast<int>(shown[line].size()));
}

QRect CanvasAsText::characterRect(int offset) const {
    const std::vector<std::string>& shown = lines();
    if (offset < 0) return {};
    for (int line = 0; line < static_cast<int>(shown.size()); ++line) {
        const int length = static_cast<int>(shown[line].size());
        if (offset <= length) {
            const QRect box = Tab->cellBox({offset, line});
            return {Tab->mapToGlobal(box.topLeft()), box.size()};
        }
        offset -= length + 1;
    }
    return {};
}

int CanvasAsText::offsetAtPoint(QPoint screenPoint) const {
    const std::optional<Cell> cell = Tab->cellAtPoint(Tab->mapFromGlobal(screenPoint));
    const std::vector<std::string>& shown = lines();
    // offsetOf would bring a place outside the text onto its nearest end, so points below the last
    // line or past a line's end are turned away first.
    if (!cell || cell->Row >= static_cast<int>(shown.size())) return -1;
    if (cell->Col >= static_cast<int>(shown[cell->Row].size())) return -1;
    return offsetOf(cell->Row, cell->Col);
}

TextChange ChangeBetween(const QString& before, const QString& after) {
    const qsizetype shortest = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shortest && before[head] == after[head]) ++head;
    qsizetype tail = 0;
    // The tail may not reach into the head, or the lengths below would go negative: from "aaa" to
    // "aa" the head takes 2, no tail is left, and the change is one "a" removed at 2.
    while (tail < shortest - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    return {static_cast<int>(head), before.mid(head, before.size() - head - tail),
            after.mid(head, after.size() - head - tail)};
}

void CanvasAsText::tellChanges() {
    if (!QAccessible::isActive()) {
        // What was told before goes stale while nobody listens. The first call once one listens
        // again sends the caret alone and takes the present text as the new base for comparison.
        Told = false;
        return;
    }
    const QString& now = text();
    if (Told && now != ToldText) {
        const TextChange change = ChangeBetween(ToldText, now);
        if (change.Removed.isEmpty()) {
            QAccessibleTextInsertEvent event(Tab, change.Position, change.Inserted);
            QAccessible::updateAccessibility(&event);
        } else if (change.Inserted.isEmpty()) {
            QAccessibleTextRemoveEvent event(Tab, change.Position, change.Removed);
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextUpdateEvent event(Tab, change.Position, change.Removed, change.Inserted);
            QAccessible::updateAccessibility(&event);
        }
    }
    // Sent after the text event, so that the offset falls in a text already announced.
    const int caret = caretOffset();
    if (!Told || caret != ToldCaret) {
        QAccessibleTextCursorEvent event(Tab, caret);
        QAccessible::updateAccessibility(&event);
    }
    Told = true;
    ToldText = now;
    ToldCaret = caret;
}

}  // namespace viv::ui
