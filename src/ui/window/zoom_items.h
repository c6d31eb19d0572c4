#pragma once

#include <QObject>
#include <QPoint>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;

namespace viv::ui {

class TabView;

// Affichage > Zoom avant, Zoom arrière and Taille réelle, Ctrl with the wheel over the canvas,
// and the level in the status bar while it is not 100 %. A view setting only: the picture, its
// history and the settings never hear of it, and every start is at 100 %.
class ZoomItems : public QObject {
    Q_OBJECT

  public:
    // The menu "Affichage" goes into the menu bar before the menu `before`, the level into the
    // status bar.
    ZoomItems(TabView* tab, QMenuBar* menuBar, QMenu* before, QStatusBar* status);

    QMenu* Affichage1;
    QAction* ZoomAvant1;     // Ctrl++ and Ctrl+=
    QAction* ZoomArriere1;   // Ctrl+-
    QAction* TailleReelle1;  // Ctrl+0
    QLabel* StatusZoom;      // "200 %"

    int level() const { return Level; }

  private:
    // The items keep the top-left cell in view where it is; the wheel, the cell under the
    // pointer (anchor, in the canvas's pixels).
    void zoomTo(int level);
    void zoomTo(int level, QPoint anchor);
    void showLevel();

    TabView* Tab;
    int Level;
};

}  // namespace viv::ui
