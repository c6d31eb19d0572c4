#pragma once

#include <QDialog>
#include <QStringList>

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace viv::ui {

// The about window `AboutBox`: presents the program and explains its use. Not modal; its
// OK button and its close button only hide it, so it can be shown again where the user
// left it. A window of its own, with no parent: the main window can come in front of it, and
// its owner deletes it. It never keeps the program running once the main window is closed.
class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    TAboutBox();

    // The text shown in Memo1, one entry a line.
    static QStringList memoLines();

    QFrame* Panel1;
    QPlainTextEdit* Memo1;
    QPushButton* OKButton;

    void OKButtonClick();
};

}  // namespace viv::ui
