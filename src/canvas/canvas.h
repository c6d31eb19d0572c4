#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/canvas_lines.h"
#include "canvas/dirty_region.h"

namespace viv {

// The grid of character cells over the line store: which cells are inside the grid,
// the brush, and the cell operations every tool writes through. Lines are never padded
// to the grid; a cell past the end of its line holds nothing, which is not a space.
class Canvas {
  public:
    static constexpr int kStartCols = 60;
    static constexpr int kStartRows = 20;

    CanvasLines Lines;
    int GridCols = kStartCols;
    int GridRows = kStartRows;
    std::string Brush = "=";
    // Told of every plot inside the grid, in order, before the line changes: where an
    // undo record or a live preview hooks in. It only looks: the tools count on the
    // canvas and the editor not changing under them while they draw.
    std::function<void(int col, int row)> PlotListener;

    bool InGrid(int col, int row) const {
        return col >= 0 && row >= 0 && col < GridCols && row < GridRows;
    }

    // Writes text into one cell: the character at index col of line row is replaced by
    // text (appended when the line is exactly col long, the line padded with spaces
    // when shorter; an empty text removes the character). Outside the grid: nothing.
    void PlotCell(int col, int row, std::string_view text) {
        if (!InGrid(col, row)) return;
        if (PlotListener) PlotListener(col, row);
        // Inline for nearly every write, one byte over one byte of an existing line: a
        // call and the checks for lines to add, padding and shifts cost more than it.
        if (text.size() == 1 && row < Lines.Count()) {
            std::string& line = Lines.LineRef(row);
            if (static_cast<size_t>(col) < line.size()) {
                line[static_cast<size_t>(col)] = text.front();
                Changes.AddCells(row, col, col);
                return;
            }
        }
        WriteCell(col, row, text);
    }
    // The one-character string in the cell, or "" past the end of the line or of the
    // lines. No grid check: col -1 reads nothing and col within the line reads it.
    std::string_view CellAt(int col, int row) const {
        const std::string& line = Lines.Get(row);
        if (col < 0 || static_cast<size_t>(col) >= line.size()) return {};
        return std::string_view(line).substr(static_cast<size_t>(col), 1);
    }
    // GridRows empty lines; with padCol 1 the last one holds one space.
    void ResetCanvas(int padCol);
    // At most GridRows lines of at most GridCols characters; never pads or adds.
    void FitToGrid();
    // Replaces the whole text (a file read, a paste of the whole picture).
    void ReplaceText(std::string_view text);
    void ReplaceLines(std::vector<std::string> lines);

    // What changed since the last call, and starts a new record.
    DirtyRegion TakeDirty();
    const DirtyRegion& Dirty() const { return Changes; }
    void MarkChanged(int row, int firstCol, int lastCol) {
        Changes.AddCells(row, firstCol, lastCol);
    }
    // A block of cells written in one go, the box that writing them one by one would
    // have grown the record to; nothing when the box is empty (firstRow > lastRow).
    void MarkBoxChanged(int firstRow, int lastRow, int firstCol, int lastCol) {
        if (firstRow > lastRow) return;
        Changes.AddCells(firstRow, firstCol, lastCol);
        Changes.AddCells(lastRow, firstCol, lastCol);
    }
    void MarkEverythingChanged() { Changes.AddEverything(); }

  private:
    // PlotCell's every other case, for a cell inside the grid the listener was told of.
    void WriteCell(int col, int row, std::string_view text);

    DirtyRegion Changes;
};

}  // namespace viv
