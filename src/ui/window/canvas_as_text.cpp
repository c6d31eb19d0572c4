#include "ui/window/canvas_as_text.h"

#include <QAccessible>
#include <algorithm>

#include "tools/label_tool.h"
#include "ui/render/cp1252_text.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/accessible_canvas.h"
#include "ui/window/picture_canvas.h"

namespace viv::ui {

CanvasAsText::CanvasAsText(Editor& model, PictureCanvas& canvas, TabView* tab)
    : QObject(tab), Model(model), Tab(tab) {
    installAccessibleCanvas(tab);
    connect(tab, &TabView::pointerPressed, this, &CanvasAsText::pointerAt);
    connect(tab, &TabView::pointerMoved, this, &CanvasAsText::pointerAt);
    connect(tab, &TabView::textCursorMoved, this, &CanvasAsText::tellChanges);
    connect(&canvas, &PictureCanvas::refreshed, this, &CanvasAsText::tellChanges);
}

QString CanvasAsText::name() const {
    return tr("Dessin");
}

const QString& CanvasAsText::text() const {
    if (TextRevision == Model.Picture.Revision()) return Text;
    const CanvasLines& lines = Model.Picture.Lines();
    Text.clear();
    for (int i = 0; i < lines.Count(); ++i) {
        if (i > 0) Text += u'\n';
        Text += shownCharacters(lines.Get(i));
    }
    TextRevision = Model.Picture.Revision();
    return Text;
}

bool CanvasAsText::editable() const {
    return !Tab->isReadOnly();
}

Cell CanvasAsText::caretCell() const {
    if (LabelUnderWay(Model)) return Model.Label.Caret;
    return PointerCell;
}

int CanvasAsText::caretOffset() const {
    if (!Model.DrawMode) return offsetOf(Model.Text.Caret.Line, Model.Text.Caret.Col);
    const Cell cell = caretCell();
    return offsetOf(cell.Row, cell.Col);
}

void CanvasAsText::selection(int* start, int* end) const {
    const TextRange range = Model.Text.Selection();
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
    const CanvasLines& lines = Model.Picture.Lines();
    if (line >= lines.Count()) return static_cast<int>(text().size());
    int offset = 0;
    for (int i = 0; i < line; ++i) offset += static_cast<int>(lines.Get(i).size()) + 1;
    return offset + std::clamp(col, 0, static_cast<int>(lines.Get(line).size()));
}

QRect CanvasAsText::characterRect(int offset) const {
    const CanvasLines& lines = Model.Picture.Lines();
    if (offset < 0) return {};
    for (int line = 0; line < lines.Count(); ++line) {
        const int length = static_cast<int>(lines.Get(line).size());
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
    const CanvasLines& lines = Model.Picture.Lines();
    if (!cell || cell->Row >= lines.Count()) return -1;
    if (cell->Col >= static_cast<int>(lines.Get(cell->Row).size())) return -1;
    return offsetOf(cell->Row, cell->Col);
}

void CanvasAsText::pointerAt(int x, int y) {
    const Cell cell = PixelToCell(x, y);
    PointerCell = {std::clamp(cell.Col, 0, Model.Picture.GridCols - 1),
                   std::clamp(cell.Row, 0, Model.Picture.GridRows - 1)};
    tellChanges();
}

// The text's change is told as the one stretch between what the old and the new text share at
// their start and at their end: a stroke or a typed character is a small insert and removal.
void CanvasAsText::tellChanges() {
    if (!QAccessible::isActive()) {
        Told = false;
        return;
    }
    const QString& now = text();
    if (Told && now != ToldText) {
        const auto shortest = std::min(now.size(), ToldText.size());
        qsizetype head = 0;
        while (head < shortest && now[head] == ToldText[head]) ++head;
        qsizetype tail = 0;
        while (tail < shortest - head &&
               now[now.size() - 1 - tail] == ToldText[ToldText.size() - 1 - tail]) {
            ++tail;
        }
        const QString removed = ToldText.mid(head, ToldText.size() - head - tail);
        const QString inserted = now.mid(head, now.size() - head - tail);
        const int at = static_cast<int>(head);
        if (removed.isEmpty()) {
            QAccessibleTextInsertEvent event(Tab, at, inserted);
            QAccessible::updateAccessibility(&event);
        } else if (inserted.isEmpty()) {
            QAccessibleTextRemoveEvent event(Tab, at, removed);
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextUpdateEvent event(Tab, at, removed, inserted);
            QAccessible::updateAccessibility(&event);
        }
    }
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
