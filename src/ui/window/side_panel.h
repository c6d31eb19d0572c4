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

  signals:
    // CLEAR or Nouveau emptied the picture: a new picture, which belongs to no file.
    void pictureCleared();

  private:
    void clearPicture();  // BitBtn1Click, and Nouveau1Click, which does exactly the same
    void blankPicture();  // BitBtn2Click
    void colsChanged();   // SpinEdit1Change (the brush box's ComboBox1Change is one line)
    void rowsChanged();   // SpinEdit2Change

    Editor& Model;
    PictureCanvas& Canvas;
    TabView* Tab;
    QWidget* Window;
    const Controls Panel;
};

}  // namespace viv::ui
