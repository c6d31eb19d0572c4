#include "ui/window/window_keys.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

namespace viv::ui {

WindowKeys::WindowKeys(QWidget* canvas, std::vector<QWidget*> escapeFrom,
                       QAbstractButton* cancelButton, std::function<bool()> cancelDrag,
                       std::vector<KeyHandler> canvasKeys, QObject* parent)
    : QObject(parent),
      Canvas(canvas),
      CancelButton(cancelButton),
      CancelDrag(std::move(cancelDrag)),
      CanvasKeys(std::move(canvasKeys)) {
    for (QWidget* control : escapeFrom) control->installEventFilter(this);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plainEscape =
        key->key() == Qt::Key_Escape && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Not while a drag holds the pointer. The held button itself is asked, not the editor,
    // which still counts a button held when a release lands outside the canvas.
    const bool dragging = QGuiApplication::mouseButtons() != Qt::NoButton;
    if (plainEscape && dragging && CancelDrag()) return true;
    if (watched == Canvas) {
        for (const KeyHandler& handler : CanvasKeys) {
            if (handler(key)) return true;
        }
    }
    if (plainEscape && !dragging) {
        CancelButton->click();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace viv::ui
