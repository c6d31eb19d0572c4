#pragma once

namespace viv {

// A character cell is 8 pixels wide and 15 tall: the canvas font's cell, and the one
// fact every mapping between pixels and cells is built from.
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 15;

struct Cell {
    int Col = 0;
    int Row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The cell under a pointer position in pixels from the grid's first cell. Integer
// division truncates toward zero, so the seven pixels left of the grid and the fourteen
// above it still map to column or row 0.
constexpr Cell PixelToCell(int x, int y) {
    return {x / kCellWidth, y / kCellHeight};
}

// The pixel of a cell's top-left corner, from the grid's first cell.
constexpr int CellLeft(int col) {
    return col * kCellWidth;
}
constexpr int CellTop(int row) {
    return row * kCellHeight;
}

}  // namespace viv
