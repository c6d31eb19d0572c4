#pragma once

#include <QObject>

#include "tools/editor.h"

class QAction;
class QMenu;

namespace viv::ui {

class PictureCanvas;
class TabView;

// Traits attachés in the window: its check item in the Édition menu, the key K on the canvas
// in draw mode, and the choice kept in the settings from one run to the next (off at the first
// start). While it is on, the Sélection tool's moves take the lines attached to the selection
// along.
class AttachedLinesItem : public QObject {
    Q_OBJECT

  public:
    // The item goes right after `after`, the selection's Collage transparent.
    AttachedLinesItem(Editor& model, PictureCanvas& canvas, TabView* tab, QMenu* edition,
                      QAction* after);

    QAction* TraitsAttaches1;  // key K

  private:
    void setKeepLines(bool on);
    // The editor holds the choice; the check mark follows it, greyed in text mode, where
    // nothing moves a selection.
    void showChoice();

    Editor& Model;
    PictureCanvas& Canvas;
};

}  // namespace viv::ui
