#include "ui/window/held_drag_guard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "ui/window/picture_canvas.h"

namespace viv::ui {

HeldDragGuard::HeldDragGuard(PictureCanvas& canvas, QObject* parent)
    : QObject(parent), Canvas(canvas) {
    qApp->installEventFilter(this);
}

HeldDragGuard::~HeldDragGuard() {
    qApp->removeEventFilter(this);
}

bool HeldDragGuard::eventFilter(QObject* watched, QEvent* event) {
    // Show comes before the box takes any input, Hide before the window gets it back.
    const bool shownOrHidden = event->type() == QEvent::Show || event->type() == QEvent::Hide;
    if (shownOrHidden && watched->isWidgetType()) {
        const auto* widget = static_cast<const QWidget*>(watched);
        if (widget->isWindow() && widget->isModal()) Canvas.endDragForABox();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace viv::ui
