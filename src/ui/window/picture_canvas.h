#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <string>

#include "tools/cell_geometry.h"
#include "tools/editor.h"
#include "tools/keyboard_pen.h"

class QStatusBar;

namespace viv::ui {

class TabView;

// The canvas `tab` and what shows above it: the pointer's work handed to the editor, the
// figure a release would draw while a figure tool's button is held, the selection's outline
// and floating block, the status text; and the one refresh after every change.
class PictureCanvas : public QObject {
    Q_OBJECT

  public:
    PictureCanvas(Editor& model, TabView* tab, QStatusBar* status, QObject* parent);

    // After every change of the picture or of what shows above it: repaints what changed,
    // then tells the other parts (refreshed).
    void refresh();
    // Esc while a button is held: takes the drag back. False when none was under way.
    bool cancelDrag();
    // A question or a dialog is coming, which would take a held pointer button's release: that
    // drag is taken back (cancelDrag). A drag the keyboard holds (keyboard_drawing.h), or one
    // whose pointer button was released where the canvas did not see it, has no release a box
    // could take, and what it drew shows on the canvas: it ends as the canvas losing the
    // keyboard ends it, kept as a step, so that the question counts it.
    void endDragForABox();
    // Ends a drag keeping what it drew, as one step, as the canvas losing the keyboard ends it.
    void endDragKept();
    // Whether a drag is under way on the canvas: the keyboard's drawing button holds it, or a
    // pointer button does. The pointer's is asked of the button itself too, since the editor
    // still counts it held when its release landed outside the canvas.
    bool dragUnderWay() const;

    // The keyboard's drawing button and cursor (keyboard_drawing.h drives them): the one place
    // that knows whether the keys, rather than the pointer, hold the drag. The cursor follows
    // the pointer's presses and moves here, and a press lifts the pen.
    KeyboardPen& keyboardPen() { return Pen; }
    // A beep and the reason in the status bar.
    void refuse(const QString& message);
    // What a command did, in the status bar, without a beep.
    void tell(const QString& message);
    // What the window shows after the editor took a press, or a move whose status text is
    // cellText, at a cell: the pointer's, or the keyboard's acting as it (keyboard_drawing.h).
    // The figure's preview and its size follow, then the refresh.
    void showPress(Cell at);
    void showMove(Cell at, const std::string& cellText);

  signals:
    // After each refresh; changed says the picture itself changed since the last one, which
    // the repaint record cannot tell: the view takes it first while typing.
    void refreshed(bool changed);

  private:
    // The canvas's events: tabMouseDown, tabMouseMove, tabMouseUp, tabExit; typing (tabChange)
    // goes straight to refresh.
    void pointerDown(int x, int y);
    void pointerMove(int x, int y);
    // Shift held at the release ends an ASCII-style line with an arrow head.
    void pointerUp(int x, int y, Qt::KeyboardModifiers modifiers);
    void focusLost();
    bool figureDragUnderWay() const;
    // A pointer button holds the drag: the editor counts one held, the keys' pen is up, and a
    // button is down (the editor still counts one whose release landed outside the canvas).
    bool pointerHoldsTheDrag() const;
    void showFigurePreview(Cell at);
    void showSelection();

    Editor& Model;
    TabView* Tab;
    QStatusBar* Status;
    KeyboardPen Pen;
    uint64_t SeenRevision = 0;
};

}  // namespace viv::ui
