#pragma once

#include <optional>
#include <string>

#include "tools/block.h"
#include "tools/cell_geometry.h"
#include "tools/editor.h"

namespace viv {

// Drawing from the keyboard: a cursor cell on the grid, moved by the arrows, and Space as
// the drawing button at it. The keys act through the editor's own pointer entry points
// (PointerDown, PointerMove, PointerUp, CancelDrag) at the cursor's cell, never around them,
// so that a press, moves and a release made with the keys draw exactly what the same ones
// made with the pointer draw: the same cells, the same step, the same ASCII-style characters.
//
// The pen holds no copy of the drag: it is down only while its own press is the editor's
// held button, so a pointer press, a focus loss or a cancelled drag lifts it too.
class KeyboardPen {
  public:
    explicit KeyboardPen(Editor& editor) : Model(editor) {}

    // The cursor's cell, always on the grid ((0, 0) at start): the grid may have shrunk
    // under it since it last moved.
    Cell At() const;
    // Whether the keys draw: draw mode with one of the six drawing tools.
    bool Works() const;
    // Whether the pen's press is held (Space pressed, not yet released or cancelled).
    bool Down() const;

    // The pointer pressed or moved over the canvas at this cell: the cursor goes there (kept
    // on the grid). A pointer press takes any drag the pen held over.
    void FollowPointer(Cell cell, bool pressed);
    // The grid changed size: the cursor stays on the cell At() shows, so that a grid grown
    // again does not take it back to a cell it left.
    void KeepOnGrid() { Cursor = At(); }

    // An arrow: the cursor goes one cell that way, never off the grid. While the pen is
    // down the editor gets a pointer move to the new cell (the freehand plots there, the
    // figure follows). The status text for the cursor's cell when it moved, else nothing.
    std::optional<std::string> Step(int colStep, int rowStep);
    // Space: the first presses at the cursor, the next releases there (arrowHead: Shift
    // held on the releasing key). The fill tool fills from the cursor at once. Nothing
    // unless Works().
    void Space(bool arrowHead);
    // Enter: releases at the cursor while the pen is down. False when it is not.
    bool Release(bool arrowHead);
    // Esc while the pen is down: the drag is cancelled as Esc cancels a pointer's, and the
    // release that follows draws nothing. False when it is not down.
    bool Cancel();

    // Shift+arrow with the Sélection tool: with nothing selected, or with the selection
    // these keys made, the selection becomes what a drag from the cell where they began to
    // the cursor, moved one cell, selects. False (nothing changes) otherwise.
    bool SelectStep(int colStep, int rowStep);

  private:
    Cell OnGrid(Cell cell) const;
    // The pixel of a cell's top-left corner, which the pointer entry points map back to it.
    static int Left(Cell cell) { return CellLeft(cell.Col); }
    static int Top(Cell cell) { return CellTop(cell.Row); }

    Editor& Model;
    Cell Cursor;
    bool Pressed = false;
    // Where Shift+arrows began selecting, and the box they last selected.
    Cell SelectFrom;
    std::optional<CellBox> Selected;
};

}  // namespace viv
