#include "ui/window/keyboard_drawing.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>

#include "ui/widgets/tab_view.h"
#include "ui/window/picture_canvas.h"

namespace viv::ui {

KeyboardDrawing::KeyboardDrawing(Editor& model, PictureCanvas& canvas, TabView* tab,
                                 QObject* parent)
    : QObject(parent),
      Model(model),
      Canvas(canvas),
      Tab(tab),
      Pen(canvas.keyboardPen()),
      HasKeyboard(tab->hasFocus()),
      PointerOver(tab->underMouse()),
      ToldCell(Pen.At()) {
    tab->installEventFilter(this);
    // A tool, the mode, the grid's size or the pointer (which the canvas has the cursor follow)
    // changed: whether and where the cursor shows.
    connect(&canvas, &PictureCanvas::refreshed, this, &KeyboardDrawing::showCursor);
    showCursor();
}

bool KeyboardDrawing::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            return takeKey(static_cast<const QKeyEvent*>(event)) ||
                   QObject::eventFilter(watched, event);
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            HasKeyboard = event->type() == QEvent::FocusIn;
            showCursor();
            break;
        case QEvent::Enter:
        case QEvent::Leave:
            PointerOver = event->type() == QEvent::Enter;
            showCursor();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

// What the keys did shows as the pointer's does: through the canvas's display of a press or
// a move (the figure's preview and size, the status text).
bool KeyboardDrawing::takeKey(const QKeyEvent* key) {
    if (!Model.DrawMode) return false;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    if (modifiers != Qt::NoModifier && !shift) return false;
    switch (key->key()) {
        case Qt::Key_Space:
            // The keyboard's button and the pointer's are not held together.
            if (!Pen.Down() && (!Pen.Works() || QGuiApplication::mouseButtons() != Qt::NoButton)) {
                return false;
            }
            if (key->isAutoRepeat()) return true;  // Space held down is one press
            Pen.Space(shift);
            if (Pen.Down()) {
                Canvas.showPress(Pen.At());
            } else {
                Canvas.refresh();
            }
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!Pen.Down()) return false;
            if (!key->isAutoRepeat()) Pen.Release(shift);
            Canvas.refresh();
            return true;
        case Qt::Key_Escape:
            if (shift || !Pen.Cancel()) return false;
            Canvas.refresh();
            return true;
        case Qt::Key_Left:
            return takeArrow({-1, 0}, shift);
        case Qt::Key_Right:
            return takeArrow({1, 0}, shift);
        case Qt::Key_Up:
            return takeArrow({0, -1}, shift);
        case Qt::Key_Down:
            return takeArrow({0, 1}, shift);
        default:
            return false;
    }
}

// A selection's arrows stay the selection's: they move it, whatever the tool.
bool KeyboardDrawing::takeArrow(Cell step, bool shift) {
    if (Pen.Down() || (Pen.Works() && Model.Select.Box.Empty())) {
        // A drag the pointer holds is the pointer's: its release draws to the pointer's cell,
        // so the arrows move neither the cursor nor the figure's preview and size away from it.
        if (!Pen.Down() && Model.ButtonHeld) return true;
        // At the grid's edge the key is still taken: nothing else moves instead.
        if (const std::optional<std::string> text = Pen.Step(step.Col, step.Row)) {
            Tab->scrollCellIntoView(Pen.At());
            Canvas.showMove(Pen.At(), *text);
        }
        return true;
    }
    if (!shift || !Pen.SelectStep(step.Col, step.Row)) return false;
    Tab->scrollCellIntoView(Pen.At());
    Canvas.showMove(Pen.At(), StatusText(Pen.At()));
    return true;
}

void KeyboardDrawing::showCursor() {
    Pen.KeepOnGrid();
    const Cell at = Pen.At();
    const bool shown = Pen.Works() && HasKeyboard && !PointerOver;
    Tab->setKeyboardCursor(shown ? std::optional(at) : std::nullopt);
    if (at == ToldCell) return;
    ToldCell = at;
    emit cursorMoved(at);
}

}  // namespace viv::ui
