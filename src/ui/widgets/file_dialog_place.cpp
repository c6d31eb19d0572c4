#include "ui/widgets/file_dialog_place.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace viv::ui {

namespace {

// Watches one dialog. Qt sends the first, non-spontaneous show event after sizing the dialog;
// QDialog centres itself on its parent in its own handler of that event unless it was moved,
// and this filter runs before that handler.
class ShowPlacer : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            auto* dialog = static_cast<QWidget*>(watched);
            // Sizes and the move count the window frame, where it is known by now.
            const QSize outer = dialog->frameGeometry().size();
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            dialog->move(screen.x() + (screen.width() - outer.width()) / 2,
                         screen.y() + (screen.height() - outer.height()) / 3);
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void placeOnScreenWhenShown(QDialog* dialog) {
    dialog->installEventFilter(new ShowPlacer(dialog));
}

}  // namespace viv::ui
