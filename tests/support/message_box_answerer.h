#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <utility>

// Answers every message box that comes up while it lives, and keeps what each one said.
// Boxes are modal and run their own event loop, so the answer comes from a timer that
// looks for the active modal box. A box without the chosen button (an error box has
// only OK) gets its first button. Boxes with buttons of their own are answered by the
// button's text, as shown: its mnemonic marker "&" left out.
class MessageBoxAnswerer {
  public:
    struct Box {
        QString Title;
        QString Text;
        QMessageBox::Icon Icon;
        QStringList Buttons;  // every button's text as shown, in the order the box holds them
        QString Default;      // the text of the button Enter presses, as shown; "" for none
    };

    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : Answer(answer) {
        start();
    }
    explicit MessageBoxAnswerer(QString buttonText) : AnswerText(std::move(buttonText)) { start(); }

    void setAnswer(QMessageBox::StandardButton answer) { Answer = answer; }

    QList<Box> Boxes;

  private:
    void start() {
        QObject::connect(&Timer, &QTimer::timeout, [this] { answerOpenBox(); });
        Timer.start(1);
    }

    void answerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        QStringList texts;
        QAbstractButton* button = AnswerText.isEmpty() ? box->button(Answer) : nullptr;
        for (QAbstractButton* each : box->buttons()) {
            const QString shown = QString(each->text()).remove(u'&');
            texts.append(shown);
            if (!AnswerText.isEmpty() && shown == AnswerText) button = each;
        }
        const QString defaultText =
            box->defaultButton() ? QString(box->defaultButton()->text()).remove(u'&') : QString();
        Boxes.append({box->windowTitle(), box->text(), box->icon(), texts, defaultText});
        if (!button) button = box->buttons().value(0);
        button->click();
    }

    QMessageBox::StandardButton Answer = QMessageBox::Ok;
    QString AnswerText;
    QTimer Timer;
};
