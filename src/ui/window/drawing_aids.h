#pragma once

#include <QObject>

#include "tools/editor.h"

class QAction;
class QLabel;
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
    struct Controls {
        QAction* AsciiStyle;       // Traits ASCII, key A on the canvas
        QAction* ShowTable;        // Table des caractères...
        QLabel* AsciiStyleStatus;  // "Traits ASCII" in the status bar while on
        CharacterTable* Table;
        BrushBox* Brush;
    };

    DrawingAids(Editor& model, PictureCanvas& canvas, TabView* tab, QWidget* window,
                Controls controls);

  private:
    void setAsciiStyle(bool on);
    void showStyle();
    void characterChosen(int code);

    Editor& Model;
    PictureCanvas& Canvas;
    TabView* Tab;
    const Controls Aids;
};

}  // namespace viv::ui
