#pragma once

#include <QObject>

#include "tools/editor.h"

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QWidget;

namespace viv::ui {

class BrushBox;
class CharacterTable;
class TabView;

class PictureCanvas;

// The drawing aids at the end of the Édition menu: the ASCII line style, with its key and its
// status text, and the character table, whose click sets the brush in draw mode and types at
// the caret in text mode.
class DrawingAids : public QObject {
    Q_OBJECT

  public:
    // Its items go at the end of the Édition menu, its status text into the status bar; the
    // table keeps the brush box's brush marked.
    DrawingAids(Editor& model, PictureCanvas& canvas, TabView* tab, QWidget* window, QMenu* edition,
                QStatusBar* status, BrushBox* brush);

    QAction* TraitsAscii1;      // key A on the canvas
    QAction* TableCaracteres1;  // Table des caractères...
    // Shows "Traits ASCII" in the status bar while the style is on, apart from the pointer
    // readout in the bar's own message.
    QLabel* StatusTraitsAscii;
    CharacterTable* CharTable;

  private:
    void setAsciiStyle(bool on);
    void showStyle();
    void characterChosen(int code);

    Editor& Model;
    PictureCanvas& Canvas;
    TabView* Tab;
    BrushBox* Brush;
};

}  // namespace viv::ui
