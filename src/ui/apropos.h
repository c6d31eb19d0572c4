#pragma once

#include <QDialog>
#include <QStringList>

class QFrame;
class QPlainTextEdit;
class QPushButton;

// The about window `AboutBox`: presents the program and explains its use. Not modal; its
// OK button and its close button only hide it, so it can be shown again where the user
// left it.
class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // The text shown in Memo1, one entry a line.
    static QStringList memoLines();

    QFrame* Panel1;
    QPlainTextEdit* Memo1;
    QPushButton* OKButton;

    void OKButtonClick();
};
