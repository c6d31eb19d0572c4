#pragma once

#include <QWidget>
#include <vector>

namespace viv::ui {

// A grid of code-page characters, a fixed number to a row, each drawn in the canvas font
// in a cell large enough to aim at. It reports the character under the pointer and the
// one clicked with the left button; it never takes the keyboard focus.
class CharacterCells : public QWidget {
    Q_OBJECT

  public:
    // A box to aim at, far larger than the canvas's own 8 x 15 cell (viv::kCellWidth and
    // kCellHeight, tools/cell_geometry.h), which would be too small a target for a click; the
    // character in it is drawn in the canvas font all the same.
    static constexpr int kBoxWidth = 22;
    static constexpr int kBoxHeight = 24;

    // Room for `rows` rows at least, however few characters it holds.
    CharacterCells(int columns, int rows, QWidget* parent = nullptr);

    void setCodes(std::vector<unsigned char> codes);
    const std::vector<unsigned char>& codes() const { return Codes; }
    int columns() const { return Columns; }

    // The cell of the character at this index, in the widget's pixels.
    QRect cellRect(int index) const;
    // The index of the character under a point, -1 over no character.
    int indexAt(QPoint point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  signals:
    // The code under the pointer, -1 when it leaves the characters.
    void hovered(int code);
    // A left click, pressed and released on the same character.
    void clicked(int code);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void setHovered(int index);
    int rowCount() const;

    int Columns;
    int MinimumRows;
    std::vector<unsigned char> Codes;
    int Hovered = -1;
    int Pressed = -1;
};

}  // namespace viv::ui
