#pragma once

#include <QPoint>
#include <QTest>

#include "tools/cell_geometry.h"
#include "ui/widgets/tab_view.h"

// Driving the canvas with the pointer in widget tests.
namespace support {

// The middle of a cell (column, row) of an unscrolled canvas, in the canvas's coordinates.
inline QPoint cellPoint(const viv::ui::TabView* canvas, int col, int row) {
    return canvas->contentsRect().topLeft() + QPoint(viv::CellLeft(col) + viv::kCellWidth / 2,
                                                     viv::CellTop(row) + viv::kCellHeight / 2);
}

// A right-button drag from one cell to another: press, one move, release, with atRelease
// held at the release.
inline void rightDrag(viv::ui::TabView* canvas, QPoint from, QPoint to,
                      Qt::KeyboardModifiers atRelease = {}) {
    QTest::mousePress(canvas, Qt::RightButton, {}, cellPoint(canvas, from.x(), from.y()));
    QTest::mouseMove(canvas, cellPoint(canvas, to.x(), to.y()));
    QTest::mouseRelease(canvas, Qt::RightButton, atRelease, cellPoint(canvas, to.x(), to.y()));
}

}  // namespace support
