#pragma once

#include <QComboBox>
#include <string>

namespace viv::ui {

// The brush box `ComboBox1`: a one-character edit field over a list of 17 ready brushes. Its
// text is always a character the picture's code page can hold, or empty. Only typing and the
// list change it: the mouse wheel and PageUp and PageDown do nothing, and the wheel never takes
// the focus.
class BrushBox : public QComboBox {
    Q_OBJECT

  public:
    explicit BrushBox(QWidget* parent = nullptr);

    // The current text as Windows-1252 bytes ("" when empty).
    std::string brushBytes() const;

  signals:
    // Every change of the text: typing, deleting or choosing an item.
    void changed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace viv::ui
