#pragma once

#include <QObject>
#include <QRect>
#include <optional>

#include "tools/editor.h"

class QAction;
class QMenu;

namespace viv::ui {

class PictureCanvas;
class SelectionActions;
class TabView;

// Couper, Copier, Coller and Tout sélectionner in the Édition menu: in draw mode on the
// selection and the block clipboard, in text mode on the text, exactly as Ctrl+X, Ctrl+C,
// Ctrl+V and Ctrl+A do there (a pointer on the menu counting as off the canvas). Their keys
// stay with the canvas and its controls, which take them as before; the items only show them.
// Greyed when there is nothing to cut or copy, or nothing to paste.
// Coller un commentaire (Ctrl+Shift+V, from anywhere in the window) pastes the clipboard's
// text as Coller does, the markers of a comment the export writes taken off first
// (tools/text_out_of_comment.h): a picture exported as a comment comes back from a source file.
class ClipboardItems : public QObject {
    Q_OBJECT

  public:
    // The items go right after `after`, Rétablir.
    ClipboardItems(Editor& model, PictureCanvas& canvas, TabView* tab, SelectionActions& selection,
                   QMenu* edition, QAction* after);

    QAction* Couper1;
    QAction* Copier1;
    QAction* Coller1;
    QAction* CollerUnCommentaire1;
    QAction* ToutSelectionner1;

  private:
    void pasteComment();
    void showSelectionState();
    void showClipboardState();
    // Where Coller floats the block in draw mode: the canvas cell under the pointer, none when
    // the pointer is off the canvas or on the menu the item was chosen from (a click on the
    // item does not point at the canvas cell under it).
    std::optional<Cell> pointedCell() const;

    Editor& Model;
    PictureCanvas& Canvas;
    TabView* Tab;
    SelectionActions& Selection;
    QMenu* Edition;
    QRect ClosedMenuPlace;  // the Édition menu's place on the screen as it closes
};

}  // namespace viv::ui
