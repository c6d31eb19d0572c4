#pragma once

#include <QObject>

namespace viv::ui {

class PictureCanvas;

// No drag outlives a modal box. A question or a dialog can open while a button is held on the
// canvas (a press that activates the window lets a pending question in); its release then goes
// to the box, and the canvas would go on drawing at every move of the pointer, no button held.
// So the drag under way ends as a cancelled one when any modal window of the program opens,
// taking back what its press and moves wrote, and no button counts as held when one closes.
// A drag the keyboard holds ends kept instead (PictureCanvas::endDragForABox).
class HeldDragGuard : public QObject {
    Q_OBJECT

  public:
    // Watches every window of the application.
    HeldDragGuard(PictureCanvas& canvas, QObject* parent);
    ~HeldDragGuard() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    PictureCanvas& Canvas;
};

}  // namespace viv::ui
