#pragma once

#include <QObject>

#include "tools/cell_geometry.h"
#include "tools/editor.h"
#include "tools/keyboard_pen.h"

class QKeyEvent;

namespace viv::ui {

class PictureCanvas;
class TabView;

// Drawing from the keyboard on the canvas, in draw mode with one of the six drawing tools: the
// arrows move the keyboard cursor (tools/keyboard_pen.h), Space presses the drawing button at
// it and Space or Enter releases it there (Shift held on that key: Shift at the release), Esc
// cancels what the press holds; with the Sélection tool and nothing selected, Shift+arrows
// select from the cursor. The cursor is the cell of the pointer's last press or move over the
// canvas until the arrows move it, shown as an outlined cell while the canvas has the keyboard
// and the pointer is away from it; the status bar shows its cell as it shows the pointer's.
//
// Its filter is installed on the canvas after the window's keys (window_keys.h) and Qt asks
// the last one installed first: Esc while its press is held must cancel that drag rather than
// click CLEAR, whose question may not open while a button is held. Keys it does not act on
// go on to the window's parts as before (the selection's arrows, the label's caret, Enter
// landing a block).
class KeyboardDrawing : public QObject {
    Q_OBJECT

  public:
    KeyboardDrawing(Editor& model, PictureCanvas& canvas, TabView* tab, QObject* parent);

    // The keyboard cursor's cell, always on the grid.
    Cell cursorCell() const { return Pen.At(); }

  signals:
    // The cursor stands on another cell: moved by a key or the pointer, or kept on a grid
    // that shrank under it.
    void cursorMoved(viv::Cell cell);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool takeKey(const QKeyEvent* key);
    bool takeArrow(Cell step, bool shift);
    // The outline where the cursor stands, or none, and cursorMoved when it went elsewhere.
    void showCursor();

    Editor& Model;
    PictureCanvas& Canvas;
    TabView* Tab;
    KeyboardPen& Pen;  // the canvas's, which also tells whether the keys hold the drag
    bool HasKeyboard;
    bool PointerOver;
    Cell ToldCell;
};

}  // namespace viv::ui
