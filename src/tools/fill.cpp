#include <algorithm>
#include <vector>

#include "tools/shapes.h"

namespace viv {

namespace {
constexpr int kDepthLimit = 5000;  // the cells of the largest grid, 100 x 50

// One level of the depth-first walk: the cell, and the next neighbour to look at.
struct Frame {
    int Col;
    int Row;
    int NextNeighbour;  // 1..4, then done
};
}  // namespace

// The walk is the plain recursive fill (write the cell, then enter each space
// neighbour at once, right, down, left, up) run on an explicit stack, so it can
// never overflow the thread's stack; the stack's size is the recursion depth.
//
//   start at S, '#' walls:   S 1 # . .     it runs right as far as spaces go,
//                            . 2 # . .     then down, and takes the left part
//                            . 3 # . .     of the grid last, on the way back.
//                            . 4 5 6 7
void FloodFill(Editor& editor, int col, int row) {
    Canvas& canvas = editor.Picture;
    const auto& directions = editor.FillDirections;
    // A space brush leaves every written cell a space, so the walk would enter the
    // same cells again and again; there each cell is entered at most once.
    const bool brushIsSpace = canvas.Brush == " ";
    std::vector<bool> entered;
    if (brushIsSpace) {
        entered.assign(static_cast<size_t>(canvas.GridCols) * canvas.GridRows, false);
    }
    auto markEntered = [&](int c, int r) {
        if (brushIsSpace && canvas.InGrid(c, r)) {
            entered[static_cast<size_t>(r) * canvas.GridCols + c] = true;
        }
    };
    auto wasEntered = [&](int c, int r) {
        return brushIsSpace && entered[static_cast<size_t>(r) * canvas.GridCols + c];
    };

    // One allocation up front: growing the stack step by step makes the allocator hand
    // memory back to the system and fault it in again on every fill.
    std::vector<Frame> stack;
    const long long cells = static_cast<long long>(std::max(canvas.GridCols, 0)) *
                            std::max(canvas.GridRows, 0);
    stack.reserve(static_cast<size_t>(std::min<long long>(kDepthLimit, cells + 1)));
    canvas.PlotCell(col, row, canvas.Brush);
    markEntered(col, row);
    stack.push_back({col, row, 1});
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.NextNeighbour > 4) {
            stack.pop_back();
            continue;
        }
        const int k = frame.NextNeighbour++;
        const int ncol = frame.Col + directions[k];
        const int nrow = frame.Row + directions[k - 1];
        if (!canvas.InGrid(ncol, nrow) || canvas.CellAt(ncol, nrow) != " ") continue;
        if (wasEntered(ncol, nrow)) continue;
        if (static_cast<int>(stack.size()) + 1 > kDepthLimit) continue;
        canvas.PlotCell(ncol, nrow, canvas.Brush);
        markEntered(ncol, nrow);
        stack.push_back({ncol, nrow, 1});
    }
}

void FillTool(Editor& editor, int col, int row, ToolPhase /*phase*/) {
    FloodFill(editor, col, row);
}

}  // namespace viv
