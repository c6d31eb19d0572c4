/*
 * Changes the canvas's zoom from the menu items, their shortcuts and the wheel, and shows the
 * level in the status bar. Each request works out a new level from Level and goes through one of
 * the two zoomTo, which store it, pass it to the view and update the items. Level is a copy, read
 * from the view only once at the start, so a zoom set on the view by another way would not show
 * here.
 */
#include "ui/window/zoom_items.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "tools/zoom_levels.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/view_only_commands.h"

namespace viv::ui {

// Members are built in the order of their declaration: Affichage1 must stay declared before the
// three items, which are added to it here.
ZoomItems::ZoomItems(TabView* tab, QMenuBar* menuBar, QMenu* before, QStatusBar* status)
    : QObject(menuBar),
      Affichage1(new QMenu(tr("&Affichage"), menuBar)),
      ZoomAvant1(Affichage1->addAction(tr("Zoom avant"))),
      ZoomArriere1(Affichage1->addAction(tr("Zoom arrière"))),
      TailleReelle1(Affichage1->addAction(tr("Taille réelle"))),
      StatusZoom(new QLabel(status)),
      Tab(tab),
      Level(tab->zoom()) {
    menuBar->insertMenu(before->menuAction(), Affichage1);
    // Ctrl+= as well: on most keyboards + is the shifted =.
    ZoomAvant1->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::Key_Plus),
                              QKeySequence(Qt::ControlModifier | Qt::Key_Equal)});
    ZoomArriere1->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Minus));
    TailleReelle1->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_0));
    for (QAction* item : {ZoomAvant1, ZoomArriere1, TailleReelle1}) markViewOnly(item);
    status->addPermanentWidget(StatusZoom);

    connect(ZoomAvant1, &QAction::triggered, this, [this] { zoomTo(ZoomStep(Level, 1)); });
    connect(ZoomArriere1, &QAction::triggered, this, [this] { zoomTo(ZoomStep(Level, -1)); });
    connect(TailleReelle1, &QAction::triggered, this, [this] { zoomTo(kUnzoomed); });
    // The notches serve as the step count, where the items pass 1 or -1.
    connect(tab, &TabView::zoomWheelTurned, this,
            [this](int notches, QPoint at) { zoomTo(ZoomStep(Level, notches), at); });
    showLevel();
}

void ZoomItems::zoomTo(int level) {
    Level = level;
    Tab->setZoom(level);
    showLevel();
}

void ZoomItems::zoomTo(int level, QPoint anchor) {
    Level = level;
    Tab->setZoom(level, anchor);
    showLevel();
}

// Taille réelle is greyed at 100 % with Zoom arrière: there it would do nothing.
void ZoomItems::showLevel() {
    ZoomAvant1->setEnabled(CanZoomIn(Level));
    ZoomArriere1->setEnabled(CanZoomOut(Level));
    TailleReelle1->setEnabled(Level != kUnzoomed);
    // Only %1 is replaced; the lone percent sign after it stays in the text.
    StatusZoom->setText(Level == kUnzoomed ? QString() : tr("%1 %").arg(ZoomPercent(Level)));
    StatusZoom->setVisible(Level != kUnzoomed);
}

}  // namespace viv::ui
