#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTimer>

// Answers every message box that comes up while it lives, and keeps what each one said.
// Boxes are modal and run their own event loop, so the answer comes from a timer that
// looks for the active modal box. A box without the chosen button (an error box has
// only OK) gets its first button.
class MessageBoxAnswerer {
  public:
    struct Box {
        QString Title;
        QString Text;
        QMessageBox::Icon Icon;
    };

    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : Answer(answer) {
        QObject::connect(&Timer, &QTimer::timeout, [this] { answerOpenBox(); });
        Timer.start(1);
    }

    void setAnswer(QMessageBox::StandardButton answer) { Answer = answer; }

    QList<Box> Boxes;

  private:
    void answerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        Boxes.append({box->windowTitle(), box->text(), box->icon()});
        QAbstractButton* button = box->button(Answer);
        if (!button) button = box->buttons().value(0);
        button->click();
    }

    QMessageBox::StandardButton Answer;
    QTimer Timer;
};
