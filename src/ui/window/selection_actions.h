#pragma once

#include <QObject>

#include "tools/block.h"
#include "tools/editor.h"
#include "ui/window/pasted_data.h"

class QAction;
class QKeyEvent;
class QMenu;

namespace viv::ui {

class TabView;

class PictureCanvas;

// What acts on the Sélection tool's selection in the window: Collage transparent, the turns,
// the selection's keys on the canvas and the block clipboard. All of it belongs to draw mode.
class SelectionActions : public QObject {
    Q_OBJECT

  public:
    // Its items go at the end of the Édition menu: Sélection (the tool, which the tool choice
    // serves), Collage transparent, and the turns.
    SelectionActions(Editor& model, PictureCanvas& canvas, TabView* tab, QMenu* edition);

    // The arrows, Enter, Delete, Esc with a block floating, Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+V on
    // the canvas in draw mode. True when the key was taken.
    bool takeKey(const QKeyEvent* key);

    // The block clipboard in draw mode, as Ctrl+A, Ctrl+C, Ctrl+X and Ctrl+V do it.
    void selectAll();
    // True when something was selected and went to the clipboard.
    bool copy();
    void cut();
    // Ctrl+V: the block floats at the canvas cell under the pointer.
    void paste();
    // The block floats at `at`; with none (the pointer off the canvas), at the first cell in
    // view, so that it shows, however the canvas is zoomed and scrolled.
    void paste(std::optional<Cell> at);
    // The same with text in place of the clipboard's data (Coller un commentaire's, a drop's).
    // What its conversion changed, or nothing when it floats no block (refused with the reason
    // in the status bar, or empty).
    std::optional<Cp1252Conversion> pasteText(const QString& text, std::optional<Cell> at);
    // Whether the clipboard holds a block or text to paste.
    static bool canPaste();

    QAction* Selection1;           // key S
    QAction* CollageTransparent1;  // key T
    QAction* RetournerH1;          // key H
    QAction* RetournerV1;          // key V
    QAction* Pivoter1;             // key O

  private:
    void turn(BlockTurn turn);
    std::optional<Cp1252Conversion> floatPasted(BlockPaste paste, std::optional<Cell> at);
    // The items show the editor's choice, greyed in text mode, which has its own selection.
    void showMode();

    Editor& Model;
    PictureCanvas& Canvas;
    TabView* Tab;
};

}  // namespace viv::ui
