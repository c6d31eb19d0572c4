/*
 * Answers Qt's accessibility questions about a canvas by passing them to the CanvasAsText that is
 * the canvas's direct child. Qt calls the registered factory with an object, and the factory makes
 * an interface when that object is a TabView with such a child, else returns null. The interface
 * keeps no text or caret of its own, so an answer reflects its source at the time of the question.
 * The child must exist before the install call, which asks for the interface at once.
 */
#include "ui/window/accessible_canvas.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <algorithm>

#include "ui/widgets/tab_view.h"
#include "ui/window/canvas_as_text.h"

namespace viv::ui {

namespace {

// Reads everything from the canvas's CanvasAsText, which goes with the canvas.
class AccessibleCanvas : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    AccessibleCanvas(TabView* tab, CanvasAsText* source)
        : QAccessibleWidget(tab, QAccessible::EditableText), Source(source) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The class has two bases, so the address must be moved to the text part before it becomes
        // a void*: Qt casts the result straight back to the text interface.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override {
        if (!Source) return {};
        switch (type) {
            case QAccessible::Name:
                return Source->name();
            case QAccessible::Value:
                return Source->text();
            default:
                return QAccessibleWidget::text(type);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.multiLine = true;
        // The two flags stay opposite, and a canvas whose source is gone reads as read-only.
        const bool editable = Source && Source->editable();
        state.editable = editable;
        state.readOnly = !editable;
        return state;
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // There is at most one selection, so another index keeps the zeros set above.
        if (Source && selectionIndex == 0) Source->selection(startOffset, endOffset);
    }
    int selectionCount() const override {
        int start = 0, end = 0;
        if (Source) Source->selection(&start, &end);
        return start != end ? 1 : 0;
    }
    // The caret and the selection move by the user's keys and pointer only: the canvas has
    // no way in for an assistive tool's moves.
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

    int cursorPosition() const override { return Source ? Source->caretOffset() : 0; }
    QString text(int startOffset, int endOffset) const override {
        if (!Source) return {};
        const QString& all = Source->text();
        const qsizetype start = std::clamp<qsizetype>(startOffset, 0, all.size());
        // A negative end means the end of the text, and an end before the start is raised to it,
        // so the length cannot be negative: on "abc", (1, -1) gives "bc" and (2, 1) gives an empty
        // string.
        const qsizetype end =
            endOffset < 0 ? all.size() : std::clamp<qsizetype>(endOffset, start, all.size());
        return all.mid(start, end - start);
    }
    int characterCount() const override {
        return Source ? static_cast<int>(Source->text().size()) : 0;
    }
    QRect characterRect(int offset) const override {
        return Source ? Source->characterRect(offset) : QRect();
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Source ? Source->offsetAtPoint(point) : -1;
    }
    // Plain text: no attributes anywhere.
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

  private:
    // Turns null by itself when the CanvasAsText is destroyed, which is why the methods test it
    // before use.
    QPointer<CanvasAsText> Source;
};

QAccessibleInterface* canvasInterface(const QString&, QObject* object) {
    auto* tab = qobject_cast<TabView*>(object);
    if (!tab) return nullptr;
    auto* source = tab->findChild<CanvasAsText*>(QString(), Qt::FindDirectChildrenOnly);
    // Qt's interface cache takes ownership of the new object.
    return source ? new AccessibleCanvas(tab, source) : nullptr;
}

}  // namespace

void installAccessibleCanvas(TabView* tab) {
    QAccessible::installFactory(canvasInterface);  // once: Qt skips a factory it holds
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(tab);
    if (made && !dynamic_cast<AccessibleCanvas*>(made)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

}  // namespace viv::ui
