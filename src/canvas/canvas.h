#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/canvas_lines.h"
#include "canvas/change.h"
#include "canvas/dirty_region.h"

namespace viv {

// The grid of character cells over the line store: which cells are inside the grid,
// the brush, and the cell operations every tool writes through. Lines are never padded
// to the grid; a cell past the end of its line holds nothing, which is not a space.
//
// The canvas is the one door to the lines: nothing else can write them. Between
// BeginChange and EndChange every write remembers each line the first time it touches
// it, so that EndChange hands back one step that Undo and Redo replay exactly. A write
// with no change open would be a change no step can take back: debug builds stop at it.
// Only Undo and Redo, which swap in a recorded step, and StartWith write without one.
class Canvas {
  public:
    // The grid's size when the program starts, and the range its size boxes offer.
    static constexpr int kStartCols = 60;
    static constexpr int kStartRows = 20;
    static constexpr int kMinCols = 20;
    static constexpr int kMaxCols = 100;
    static constexpr int kMinRows = 20;
    static constexpr int kMaxRows = 50;
    // The brush when the program starts, also the one the brush box shows then.
    static constexpr std::string_view kStartBrush = "=";

    int GridCols = kStartCols;
    int GridRows = kStartRows;
    std::string Brush = std::string(kStartBrush);
    // Told of every plot inside the grid, in the order the tool makes them: how the figure
    // previews learn which cells a tool writes (tools/preview.cpp), and how tests check the
    // order. It must not read the canvas, which bulk writers update only after their walk.
    std::function<void(int col, int row)> PlotObserver;

    const CanvasLines& Lines() const { return Store; }

    bool InGrid(int col, int row) const {
        return col >= 0 && row >= 0 && col < GridCols && row < GridRows;
    }

    // --- Changes ---------------------------------------------------------------------
    // Opens a change; one must not be open already.
    void BeginChange(std::string name);
    bool ChangeOpen() const { return Recording; }
    const std::string& OpenChangeName() const { return Open.Name; }
    // Whether the open change has written anything (perhaps the same bytes again).
    bool ChangeTouched() const { return Recording && (!Open.Parts.empty() || !Touched.empty()); }
    // Closes the open change: the step, Empty() when the lines end as they began.
    Change EndChange();
    // Closes the open change and takes back everything written since it opened.
    void CancelChange();
    // Step must be the last change applied to the lines (or the last one undone, for
    // Redo). No change may be open.
    void Undo(Change& step);
    void Redo(Change& step);

    // --- Writing ---------------------------------------------------------------------
    // Writes text into one cell: the character at index col of line row is replaced by
    // text (appended when the line is exactly col long, the line padded with spaces
    // when shorter; an empty text removes the character). Outside the grid: nothing.
    void PlotCell(int col, int row, std::string_view text) {
        AssertChangeOpen();
        if (!InGrid(col, row)) return;
        if (PlotObserver) PlotObserver(col, row);
        if (NeedsRemembering(row)) Remember(row);
        // Inline for nearly every write, one byte over one byte of an existing line: a
        // call and the checks for lines to add, padding and shifts cost more than it.
        if (text.size() == 1 && row < Store.Count()) {
            std::string& line = Store.LineRef(row);
            if (static_cast<size_t>(col) < line.size()) {
                line[static_cast<size_t>(col)] = text.front();
                Changes.AddCells(row, col, col);
                ++Writes;
                return;
            }
        }
        WriteCell(col, row, text);
    }
    // Writes the brush into the cells cellAt(1), ..., cellAt(n), exactly as n calls of
    // PlotCell would: for the tools that write thousands of cells at once (brush_run.h).
    template <typename CellOf>
    void PlotRun(int n, CellOf cellAt);
    // Writes bytes into the cells of line row from column col on, one byte a cell, exactly
    // as that many PlotCell calls from left to right would: cells outside the grid are
    // dropped, a short line is padded with spaces, a missing one added. For blocks of
    // cells (a moved, pasted or turned block): one remembered line and one changed area
    // for the whole span.
    void PlotSpan(int col, int row, std::string_view bytes);
    // Writes the one-byte brush into the cells of line row, below column cols, for which
    // marked(col) holds: a fill's cells, found beforehand. The line must exist and reach
    // every marked column.
    template <typename Marked>
    void PlotMarkedCells(int row, int cols, Marked marked);

    // The one-character string in the cell, or "" past the end of the line or of the
    // lines. No grid check: col -1 reads nothing and col within the line reads it.
    std::string_view CellAt(int col, int row) const {
        const std::string& line = Store.Get(row);
        if (col < 0 || static_cast<size_t>(col) >= line.size()) return {};
        return std::string_view(line).substr(static_cast<size_t>(col), 1);
    }
    // GridRows empty lines; with padCol 1 the last one holds one space.
    void ResetCanvas(int padCol);
    // At most GridRows lines of at most GridCols characters; never pads or adds.
    void FitToGrid();
    // Replaces the whole picture (a file read, a paste of the whole picture).
    void ReplaceLines(std::vector<std::string> lines);
    // Replaces count lines from first on by pieces (text editing); first and count must
    // lie within the lines, and at least one line must remain.
    void ReplaceLineRange(int first, int count, std::vector<std::string> pieces);

    // The picture a canvas starts with, before any step: the program's first picture, a
    // scratch copy. Not a change, and no change may be open.
    void StartWith(std::vector<std::string> lines);

    // What changed since the last call, and starts a new record: for painting.
    DirtyRegion TakeDirty();
    const DirtyRegion& Dirty() const { return Changes; }
    // Grows with every write to the lines, undo and redo included: whether the picture
    // changed between two looks, whoever took the repaint record meanwhile.
    uint64_t Revision() const { return Writes; }

  private:
    // Every write's first check, compiled out of release builds with assert: the fast
    // paths pay nothing for it there.
    void AssertChangeOpen() const {
        assert(Recording && "a write to the picture needs an open change (BeginChange)");
    }
    // PlotCell's every other case, for a cell inside the grid.
    void WriteCell(int col, int row, std::string_view text);

    // Whether a write into line row must first keep the line's bytes for the open change.
    bool NeedsRemembering(int row) const {
        return Recording && (static_cast<size_t>(row) >= Touched.size() ||
                             Touched[static_cast<size_t>(row)] == 0);
    }
    void Remember(int row);
    // The lines written in place since the change opened or since its last splice
    // become one part of the change.
    void CloseInPlacePart();
    void OpenInPlacePart();
    void ReleaseLargeBuffers();
    // Swaps the store with a step's other side, part by part (backward for undo).
    void Swap(Change& step, bool backward);
    // Whether a change that moved lines leaves them as they were (a line break typed and
    // taken back in one burst), which its parts alone do not tell.
    bool EndsAsItBegan(Change& step);
    void SwapPart(Change::InPlace& part);
    void SwapPart(Change::Splice& part);

    // A block of cells written in one go, the box that writing them one by one would
    // have grown the record to; nothing when the box is empty (firstRow > lastRow).
    void MarkBoxChanged(int firstRow, int lastRow, int firstCol, int lastCol) {
        if (firstRow > lastRow) return;
        ++Writes;
        Changes.AddCells(firstRow, firstCol, lastCol);
        Changes.AddCells(lastRow, firstCol, lastCol);
    }
    // Line row now reads now instead of was: marks the cells that differ.
    void MarkLineChanged(int row, std::string_view was, std::string_view now);

    CanvasLines Store;
    DirtyRegion Changes;
    uint64_t Writes = 0;

    bool Recording = false;
    Change Open;
    int StartLineCount = 0;  // the line count when the change opened
    int PartLineCount = 0;   // the line count when the in-place part opened
    // The lines remembered in the open part, their bytes one after another in PartBytes.
    // Both keep their memory from one change to the next: remembering a line copies its
    // bytes into memory in use already, and only the closed part takes new memory, once.
    std::vector<Change::InPlace::Line> PartLines;
    std::string PartBytes;
    std::vector<unsigned char> Touched;  // by line: remembered in this part already
};

template <typename Marked>
void Canvas::PlotMarkedCells(int row, int cols, Marked marked) {
    AssertChangeOpen();
    std::string* line = &Store.LineRef(row);
    const char brush = Brush.front();
    int first = -1, last = -1;
    // Each run of marked cells is written in one piece.
    for (int c = 0; c < cols;) {
        if (!marked(c)) {
            ++c;
            continue;
        }
        if (first < 0) {
            if (NeedsRemembering(row)) {
                Remember(row);
                line = &Store.LineRef(row);
            }
            first = c;
        }
        const int start = c;
        while (c < cols && marked(c)) ++c;
        std::fill(line->begin() + start, line->begin() + c, brush);
        last = c - 1;
    }
    if (first < 0) return;
    Changes.AddCells(row, first, last);
    ++Writes;
}

}  // namespace viv
