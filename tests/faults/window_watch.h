#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

#include "ui/essai.h"
#include "ui/tab_view.h"

// Answers every message box that comes up while it lives, and keeps what each one said: error
// boxes get their one OK, the fitting question gets Answer. Boxes are modal and run their own
// loop, so the answer comes from a timer.
class BoxCatcher {
  public:
    struct Box {
        QString Title;
        QString Text;
        QMessageBox::Icon Icon;
    };

    explicit BoxCatcher(QMessageBox::StandardButton answer = QMessageBox::Ok) : Answer(answer) {
        QObject::connect(&Timer, &QTimer::timeout, [this] { answerOpenBox(); });
        Timer.start(10);
    }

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

// What a failed open or save must leave as it was: the picture and every setting around it.
struct WindowState {
    std::string Text;
    int GridCols;
    int GridRows;
    std::string Brush;
    bool DrawMode;
    int MaxLength;

    explicit WindowState(const TForm1& form)
        : Text(form.Model.Picture.Lines.Text()),
          GridCols(form.Model.Picture.GridCols),
          GridRows(form.Model.Picture.GridRows),
          Brush(form.Model.Picture.Brush),
          DrawMode(form.Model.DrawMode),
          MaxLength(form.tab->maxLength()) {}

    bool operator==(const WindowState&) const = default;
};

// A picture of the given number of 100-character lines, put into the window as a file would.
inline void putPicture(TForm1& form, int lines) {
    std::vector<std::string> text;
    for (int i = 0; i < lines; ++i) text.push_back(std::to_string(i) + std::string(100, '#'));
    form.Model.Picture.ReplaceLines(std::move(text));
    form.tab->refreshChanged();
}
