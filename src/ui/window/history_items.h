#pragma once

#include <QObject>

#include "tools/editor.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace viv::ui {

class PictureCanvas;

// Édition > Annuler and Rétablir: their keys wherever the focus is, and their labels with the
// name of the step they would undo or redo ("Annuler : Trait droit").
class HistoryItems : public QObject {
    Q_OBJECT

  public:
    // The menu "Édition" goes into the menu bar before the menu `before`, with Annuler and
    // Rétablir; the controls among keysFrom that edit text keep their hands off the keys.
    HistoryItems(Editor& model, PictureCanvas& canvas, QMenuBar* menuBar, QMenu* before,
                 const QList<QWidget*>& keysFrom);

    QMenu* Edition1;
    QAction* Annuler1;
    QAction* Retablir1;

  private:
    void showSteps();

    Editor& Model;
    PictureCanvas& Canvas;
};

}  // namespace viv::ui
