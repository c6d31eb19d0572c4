#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace viv::ui {

// The keys the window itself answers on the canvas and a few controls, in order: Esc while a
// button is held cancels the drag; then the canvas's own keys (tools, selection); then plain
// Esc clicks CLEAR, the window's cancel button, from the controls where the old window let it
// through (the canvas, the brush box with its list closed, the two picture buttons). An open
// list is its own popup window and so never reaches this filter.
class WindowKeys : public QObject {
    Q_OBJECT

  public:
    // A handler takes a key and says whether it did.
    using KeyHandler = std::function<bool(const QKeyEvent*)>;

    WindowKeys(QWidget* canvas, std::vector<QWidget*> escapeFrom, QAbstractButton* cancelButton,
               std::function<bool()> cancelDrag, std::vector<KeyHandler> canvasKeys,
               QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* Canvas;
    QAbstractButton* CancelButton;
    std::function<bool()> CancelDrag;
    std::vector<KeyHandler> CanvasKeys;
};

}  // namespace viv::ui
