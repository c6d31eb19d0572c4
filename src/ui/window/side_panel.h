#pragma once

#include <QObject>

#include "tools/editor.h"

class QAbstractButton;
class QAction;
class QWidget;

namespace viv::ui {

class BrushBox;
class SizeBox;
class TabView;

class PictureCanvas;

// The side panel's picture controls: the brush, the grid's two sizes (which size the canvas
// and the window), CLEAR (also Fichier > Nouveau) and Blanchir, each asking first.
class SidePanel : public QObject {
    Q_OBJECT

  public:
    struct Controls {
        BrushBox* Brush;
        SizeBox* Cols;
        SizeBox* Rows;
        QAbstractButton* Clear;
        QAbstractButton* Blank;
        QAction* New;
    };

    SidePanel(Editor& model, PictureCanvas& canvas, TabView* tab, QWidget* window,
              Controls controls);

  private:
    void clearPicture();
    void blankPicture();
    void colsChanged();
    void rowsChanged();

    Editor& Model;
    PictureCanvas& Canvas;
    TabView* Tab;
    QWidget* Window;
    const Controls Panel;
};

}  // namespace viv::ui
