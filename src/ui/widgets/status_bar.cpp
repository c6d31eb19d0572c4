#include "ui/widgets/status_bar.h"

#include <QEvent>
#include <QMainWindow>
#include <QStatusBar>

namespace viv::ui {

namespace {

constexpr int kStatusBarHeight = 19;

// Status tips travel up to the window, which would show them in its status bar.
class StatusTipSwallower : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::StatusTip) return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QStatusBar* createStatusBar(QMainWindow* window) {
    QStatusBar* bar = window->statusBar();
    bar->setFixedHeight(kStatusBarHeight);
    bar->setSizeGripEnabled(true);
    window->installEventFilter(new StatusTipSwallower(window));
    return bar;
}

}  // namespace viv::ui
