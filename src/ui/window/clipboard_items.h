#pragma once

#include <QObject>

#include "tools/editor.h"

class QAction;
class QMenu;

namespace viv::ui {

class PictureCanvas;
class SelectionActions;
class TabView;

// Couper, Copier, Coller and Tout sélectionner in the Édition menu: in draw mode on the
// selection and the block clipboard, in text mode on the text, exactly as Ctrl+X, Ctrl+C,
// Ctrl+V and Ctrl+A do there. Their keys stay with the canvas and its controls, which take
// them as before; the items only show them. Greyed when there is nothing to cut or copy, or
// nothing to paste.
class ClipboardItems : public QObject {
    Q_OBJECT

  public:
    // The items go right after `after`, Rétablir.
    ClipboardItems(Editor& model, PictureCanvas& canvas, TabView* tab, SelectionActions& selection,
                   QMenu* edition, QAction* after);

    QAction* Couper1;
    QAction* Copier1;
    QAction* Coller1;
    QAction* ToutSelectionner1;

  private:
    void showSelectionState();
    void showClipboardState();

    Editor& Model;
    PictureCanvas& Canvas;
    TabView* Tab;
    SelectionActions& Selection;
};

}  // namespace viv::ui
