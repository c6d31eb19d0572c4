#pragma once

#include <QObject>

#include "tools/editor.h"

class QAction;
class QWidget;

namespace viv::ui {

class PictureCanvas;

// Édition > Annuler and Rétablir: their keys wherever the focus is, and their labels with the
// name of the step they would undo or redo ("Annuler : Ligne").
class HistoryItems : public QObject {
    Q_OBJECT

  public:
    // The controls among keysFrom that edit text keep their hands off the keys.
    HistoryItems(Editor& model, PictureCanvas& canvas, QAction* undo, QAction* redo,
                 const QList<QWidget*>& keysFrom, QObject* parent);

  private:
    void showSteps();

    Editor& Model;
    PictureCanvas& Canvas;
    QAction* Undo;
    QAction* Redo;
};

}  // namespace viv::ui
