#pragma once

#include <QObject>

#include "tools/block.h"
#include "tools/editor.h"

class QAction;
class QKeyEvent;

namespace viv::ui {

class TabView;

class PictureCanvas;
class ToolChoice;

// What acts on the Sélection tool's selection in the window: Collage transparent, the turns,
// the selection's keys on the canvas and the block clipboard. All of it belongs to draw mode.
class SelectionActions : public QObject {
    Q_OBJECT

  public:
    struct Items {
        QAction* Transparent;  // Collage transparent, key T
        QAction* FlipH;        // Retourner horizontalement, key H
        QAction* FlipV;        // Retourner verticalement, key V
        QAction* Turn;         // Pivoter d'un quart de tour, key O
    };

    SelectionActions(Editor& model, PictureCanvas& canvas, ToolChoice& tools, TabView* tab,
                     Items items, QObject* parent);

    // The arrows, Enter, Delete, Esc with a block floating, Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+V on
    // the canvas in draw mode. True when the key was taken.
    bool takeKey(const QKeyEvent* key);

  private:
    void turn(BlockTurn turn);
    // Ctrl+C: true when something was selected and went to the clipboard.
    bool copySelection();
    void pasteClipboard();
    // The items show the editor's choice, greyed in text mode, which has its own selection.
    void showMode();

    Editor& Model;
    PictureCanvas& Canvas;
    ToolChoice& Tools;
    TabView* Tab;
    const Items Actions;
};

}  // namespace viv::ui
