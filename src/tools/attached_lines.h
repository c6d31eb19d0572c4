#pragma once

#include <string>
#include <utility>
#include <vector>

#include "canvas/canvas.h"
#include "tools/block.h"
#include "tools/cell_geometry.h"

namespace viv {

// Traits attachés: the lines that touch a selection's border go with it when it moves,
// stretched, shrunk or bent. The grid stays the only store: the lines are found in its
// cells when the move starts, and nothing remembers them once it ends.
//
// Which lines are attached. A border cell is one of the selection's outer rows or columns.
// On the left and right sides a border cell holding "|" or "+" is attached when the cell
// just outside it holds "-", "+" or an arrow head pointing into the selection (">" on the
// left, "<" on the right); on the top and bottom sides a border cell holding "-" or "+",
// when the outside cell holds "|", "+", "v" above or "^" below. From the outside cell the
// run follows its line straight away from the selection over "-" (across) or "|" (up and
// down), the head only as its first cell. Its fixed end is the cell after the run when
// that is a "+" (a joint with the rest of the diagram, which the run does not own), else
// the run's last cell (a free end, which stays where it is). Lines passing by without
// such a touch are not attached.
//
//              joint  run  border
//                  |_______|
//   ...------------+------>|...      a run into the selection's left side, from a joint
//
// Where they go. After a move by (dx, dy) the run's cells become spaces, but for those the
// moved selection covers with a character (where it lands a transparent space, or nothing
// past a short line's end, the old run would show through), and it is drawn again from its
// fixed end to the outside cell's new place: straight when both lie on one row (across) or
// one column (up and down); else out from the selection along the run's direction, across
// to the fixed end's row or column, then on to the fixed end, each of the two bends a "+".
// The first bend lies halfway out, and at least one cell out, so that the outside cell
// keeps the head:
//
//   +--+      +--+            +--+
//   |  |----->|  |            |  |---+
//   +--+      +--+     ->     +--+   |
//                                    |    +--+
//                                    +--->|  |     the right box moved by (2, 3)
//                                         +--+
//
// A path crossing a line joins it as the ASCII style does ("+" where "-" meets "|"); a
// joint fixed end is joined, never overwritten. The path is drawn from the fixed end and
// stops before the first cell of the moved selection: a run the move would make shorter
// than one cell, or that would have to cross the selection, goes only as far as that.
// No path enters the moved selection, and cells off the grid are left out.
// Cells that are neither the moved selection, the cells it left, the old runs nor the new
// paths never change.

enum class BorderSide { Left, Right, Top, Bottom };

// One line attached to a selection's border, as found before the move.
struct AttachedRun {
    BorderSide Side = BorderSide::Left;
    Cell Outside;           // the cell just outside the border cell: the run's first cell
    int Length = 0;         // the run's cells from Outside on; 0 when Outside is itself a joint "+"
    Cell FixedEnd;          // the joint after the run, or the run's last cell
    bool JointEnd = false;  // the fixed end is a "+" of the rest of the diagram
    char Head = 0;          // the arrow head the run starts with; 0 for none
    friend bool operator==(const AttachedRun&, const AttachedRun&) = default;
};

// The runs attached to the border of box (inside the grid), in the order of the sides
// left, right, top, bottom, each side's from the top or the left. Outside cells and runs
// lie on the grid.
std::vector<AttachedRun> FindAttachedRuns(const Canvas& picture, const CellBox& box);

// The run's own cells, from the outside cell away from the selection (the joint excluded).
std::vector<Cell> RunCells(const AttachedRun& run);

// A cell of a path and the character the ASCII style draws there, before it is joined with
// what the cell holds.
struct PathCell {
    Cell At;
    char Byte = 0;
    friend bool operator==(const PathCell&, const PathCell&) = default;
};

// The whole path of the run once its selection moved by (dx, dy), from the fixed end to the
// outside cell's new place, off the grid or through the selection as it may be.
std::vector<PathCell> RoutedPath(const AttachedRun& run, int dx, int dy);

// The lines attached to one selection through one move: found when the move starts, laid
// out again at every new place, each time in the step the move is made in.
class AttachedLines {
  public:
    // None: a move that takes no line along.
    AttachedLines() = default;
    // The runs attached to box in picture, found before its cells are lifted out, and the
    // cells of box that hold a character other than a space.
    AttachedLines(const Canvas& picture, const CellBox& box);

    bool Empty() const { return Found.empty(); }
    const std::vector<AttachedRun>& Runs() const { return Found; }

    // Lays the lines out for the selection moved by (dx, dy) from where they were found, in
    // the change open on picture: whatever the last call wrote is taken back first, so that
    // a move back to (0, 0) gives the lines as found. The selection's cells must have been
    // lifted out before the first call, and nothing else may write the picture between calls.
    void Place(Canvas& picture, int dx, int dy);

    // Leaves the lines as they lie now, in the open change, and forgets them: what a turn of
    // the block does. The old runs' cells under the moved selection, which only its characters
    // hid, become spaces, since the turned block need not cover them.
    void LetGo(Canvas& picture);

  private:
    // Puts back the rows the last layout changed, and takes away the lines it added.
    void TakeBack(Canvas& picture);
    // Writes one byte, keeping the row as it was first.
    void Write(Canvas& picture, Cell at, char byte);
    // Whether the selection moved by (dx, dy) covers the cell with a character of its own.
    bool CoveredAfterMove(Cell at, int dx, int dy) const;

    std::vector<AttachedRun> Found;
    CellBox Box;
    // By cell of Box, row by row: 1 where it holds a character other than a space.
    std::vector<unsigned char> Solid;
    std::pair<int, int> Placed = {0, 0};
    // The rows the current layout changed, as they were before it, and the line count then.
    std::vector<std::pair<int, std::string>> SavedRows;
    int SavedLineCount = 0;
};

}  // namespace viv
