/*
 * Shows a list of character codes as a grid of boxes and reports the one under the pointer or
 * clicked. Painting and mouse handling share one numbering, row by row from the top left, with
 * cellRect and indexAt converting in opposite directions. Hovered and Pressed hold such indexes,
 * or -1 for none, while the signals carry the character code. Replacing the codes resets both, so
 * neither can point past the new list.
 */
#include "ui/widgets/character_cells.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/render/canvas_font.h"
#include "ui/render/cp1252_text.h"
#include "ui/render/tab_view_glyphs.h"

namespace viv::ui {

// Columns must be above zero, as rowCount and cellRect divide by it.
CharacterCells::CharacterCells(int columns, int rows, QWidget* parent)
    : QWidget(parent), Columns(columns), MinimumRows(rows) {
    // Without tracking, Qt sends moves only while a button is down, and hovering would go unseen.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setFont(canvasFont());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CharacterCells::setCodes(std::vector<unsigned char> codes) {
    Codes = std::move(codes);
    // The character under the pointer may have moved away from it.
    const bool wasHovering = Hovered >= 0;
    Hovered = Pressed = -1;
    if (wasHovering) emit hovered(-1);
    updateGeometry();
    update();
}

int CharacterCells::rowCount() const {
    // Rounds up, so a partly filled row counts: 33 codes in 16 columns give 48 / 16 = 3 rows.
    const int rows = (static_cast<int>(Codes.size()) + Columns - 1) / Columns;
    return std::max(rows, MinimumRows);
}

QSize CharacterCells::sizeHint() const {
    // One more pixel for the closing grid line.
    return {Columns * kBoxWidth + 1, rowCount() * kBoxHeight + 1};
}

QRect CharacterCells::cellRect(int index) const {
    return {(index % Columns) * kBoxWidth, (index / Columns) * kBoxHeight, kBoxWidth, kBoxHeight};
}

int CharacterCells::indexAt(QPoint point) const {
    // Division truncates towards zero, so a point just left of or above the grid would otherwise
    // land in column or row 0.
    if (point.x() < 0 || point.y() < 0) return -1;
    const int col = point.x() / kBoxWidth;
    if (col >= Columns) return -1;
    const int index = point.y() / kBoxHeight * Columns + col;
    return index < static_cast<int>(Codes.size()) ? index : -1;
}

void CharacterCells::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QColor line(160, 160, 160);
    for (int index = 0; index < rowCount() * Columns; ++index) {
        const QRect cell = cellRect(index);
        const bool holds = index < static_cast<int>(Codes.size());
        const bool hovered = index == Hovered;
        painter.fillRect(cell, hovered ? palette().color(QPalette::Highlight)
                               : holds ? QColor(Qt::white)
                                       : palette().color(QPalette::Window));
        painter.setPen(line);
        // The outline reaches one pixel past the cell's right and bottom edges, so neighbours
        // share a grid line.
        painter.drawRect(cell);
        if (!holds) continue;
        painter.setPen(hovered ? palette().color(QPalette::HighlightedText) : QColor(Qt::black));
        painter.drawText(cell, Qt::AlignCenter, fromCp1252(Codes[index]));
    }
}

void CharacterCells::setHovered(int index) {
    if (index == Hovered) return;
    // One pixel more on the right and bottom takes in the shared grid lines.
    if (Hovered >= 0) update(cellRect(Hovered).adjusted(0, 0, 1, 1));
    Hovered = index;
    if (Hovered >= 0) update(cellRect(Hovered).adjusted(0, 0, 1, 1));
    emit hovered(index >= 0 ? Codes[index] : -1);
}

void CharacterCells::mouseMoveEvent(QMouseEvent* event) {
    setHovered(indexAt(event->position().toPoint()));
}

void CharacterCells::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Pressed = indexAt(event->position().toPoint());
}

void CharacterCells::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int index = indexAt(event->position().toPoint());
    const bool sameCell = index >= 0 && index == Pressed;
    // Cleared even when the release falls elsewhere, so each click needs its own press and release
    // in the same cell.
    Pressed = -1;
    if (sameCell) emit clicked(Codes[index]);
}

void CharacterCells::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    setHovered(-1);
}

}  // namespace viv::ui
