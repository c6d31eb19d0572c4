#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <utility>

// Hands each file dialog that comes up to `look`, over and over from a timer (the dialog is
// modal and runs its own event loop), until `look` returns true or ten seconds have passed;
// then cancels it.
class FileDialogWatcher {
  public:
    explicit FileDialogWatcher(std::function<bool(QFileDialog&)> look) : Look(std::move(look)) {
        QObject::connect(&Timer, &QTimer::timeout, [this] { lookAtOpenDialog(); });
        Timer.start(5);
    }

    int Dialogs = 0;

  private:
    void lookAtOpenDialog() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        if (dialog != Current) {
            Current = dialog;
            ++Dialogs;
            Deadline = QDeadlineTimer(10000);
        }
        if (Look(*dialog) || Deadline.hasExpired()) dialog->reject();
    }

    std::function<bool(QFileDialog&)> Look;
    QTimer Timer;
    // Guarded: a dialog made after this one was deleted may get its address.
    QPointer<QFileDialog> Current;
    QDeadlineTimer Deadline;
};
