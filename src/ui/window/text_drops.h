#pragma once

#include <QObject>

#include "tools/editor.h"

namespace viv::ui {

class PictureCanvas;
class SelectionActions;
class TabView;

// Text dropped on the canvas from another program (an editor's or a browser's selection) is
// pasted as Coller pastes it, its Unicode lines made ASCII, each character the code page lacks a
// "?", and refused as Coller refuses: in draw mode as a block floating at the cell it was
// dropped on, in text mode at the caret. A drop that holds addresses is left to the window,
// which opens a local file among them (RecentFilesAndDrops) and refuses the rest.
class TextDrops : public QObject {
    Q_OBJECT

  public:
    TextDrops(Editor& model, PictureCanvas& canvas, TabView* tab, SelectionActions& selection);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Editor& Model;
    PictureCanvas& Canvas;
    TabView* Tab;
    SelectionActions& Selection;
};

}  // namespace viv::ui
