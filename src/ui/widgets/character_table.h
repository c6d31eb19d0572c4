#pragma once

#include <QWidget>
#include <vector>

class QLabel;

namespace viv::ui {

class CharacterCells;

// The character table: every printable character of the picture's code page, 16 a row in
// the canvas font, the code and character under the pointer beneath ("0xE9 é"), and a
// row of the last brushes used. A small window of its own, not modal, that opens beside
// the main window; Esc closes it, and it opens again where it was left.
class CharacterTable : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kPerRow = 16;
    static constexpr int kRecentCount = 8;

    explicit CharacterTable(QWidget* parent = nullptr);

    CharacterCells* Characters;
    QLabel* CodeLabel;
    CharacterCells* RecentBrushes;

    // The text shown for a code: "0xE9 é"; empty for -1, no character.
    static QString codeText(int code);

    // A brush was used: it goes first in the row of recent brushes, which keeps the
    // last 8, each once.
    void noteBrush(unsigned char code);
    // Shows the window and brings it forward; the first time, beside `main`, on the side
    // where the screen has room.
    void showBeside(const QWidget* main);

  signals:
    // A character of the table or of the recent brushes was clicked.
    void chosen(int code);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool Placed = false;
};

}  // namespace viv::ui
