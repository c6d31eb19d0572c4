#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "tools/shapes.h"

namespace viv {

namespace {
constexpr int kDepthLimit = 5000;  // the cells of the largest grid, 100 x 50

// Above this many cells the map of open cells below is not worth its memory.
constexpr long long kOpenMapLimit = 1 << 22;

// A cell of the one-byte brush's map. Not char: a char store may alias anything, and the walk
// would then reload every value it holds after each one.
enum class Spot : unsigned char { Closed, Open, Entered };
constexpr int kBorder = 2;  // closed cells around the map

void Walk(Canvas& canvas, Spot* spots, int stride, int start, const std::array<int, 5>& offset,
          long long cells);
bool NextDoorOnly(const std::array<int, 5>& directions);
void EnterBySpans(Spot* spots, int stride, int start);

// The first cell from at on that does not hold value, eight cells at a time while they all do:
// the map's closed border ends every row, and its two closed rows below keep every read inside.
int RunEnd(const Spot* spots, int at, Spot value) {
    const uint64_t all = 0x0101010101010101 * static_cast<uint64_t>(value);
    for (;;) {
        uint64_t eight;
        std::memcpy(&eight, spots + at, sizeof eight);
        if (eight != all) break;
        at += 8;
    }
    while (spots[at] == value) ++at;
    return at;
}

// One level of the depth-first walk: the cell, and the next neighbour to look at.
struct Frame {
    int Col;
    int Row;
    int NextNeighbour;  // 1..4, then done
};

// The walk is the plain recursive fill (write the cell, then enter each space
// neighbour at once, right, down, left, up) run on an explicit stack, so it can
// never overflow the thread's stack; the stack's size is the recursion depth.
//
//   start at S, '#' walls:   S 1 # . .     it runs right as far as spaces go,
//                            . 2 # . .     then down, and takes the left part
//                            . 3 # . .     of the grid last, on the way back.
//                            . 4 5 6 7
//
// Any brush: the cells are read from the lines at each step, since a brush of other
// than one byte shifts the rest of the line it is written into.
void FillAnyBrush(EditorState& editor, int col, int row, long long cells) {
    Canvas& canvas = editor.Picture;
    const auto& directions = editor.FillDirections;
    // A space brush leaves every written cell a space, so the walk would enter the
    // same cells again and again; there each cell is entered at most once.
    const bool brushIsSpace = canvas.Brush == " ";
    std::vector<bool> entered;
    if (brushIsSpace) entered.assign(static_cast<size_t>(cells), false);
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

// The same walk for a one-byte brush, the brush of nearly every fill. It writes in
// place, so no line changes length during the walk, and which cells are open can be
// worked out once as a map of one byte per cell: a space inside the grid not entered
// yet (a written cell is no longer a space or, for a space brush, has been entered).
// Only the lines that exist and the columns they reach can hold a space, so the map
// covers no more, with a closed border two cells wide around it: a neighbour is then
// one fixed offset away in the map and needs no bounds check. The walk only marks the
// cells it enters; they are written afterwards, line by line, which leaves the same
// lines and the same changed area as writing each one when entered (a test's plot
// observer is told of each cell in the walk's order). Six times fewer instructions than
// reading the lines at each step.
//
// The neighbours must be at most one cell away, which FloodFill checks beforehand.
void FillOneByteBrush(EditorState& editor, int col, int row, long long cells) {
    Canvas& canvas = editor.Picture;
    canvas.PlotCell(col, row, canvas.Brush);

    const CanvasLines& lines = canvas.Lines();
    const int rows = std::max(std::min(canvas.GridRows, lines.Count()), 0);
    size_t longest = 0;
    for (int r = 0; r < rows; ++r) longest = std::max(longest, lines.Get(r).size());
    const int cols = static_cast<int>(std::min<size_t>(std::max(canvas.GridCols, 0), longest));
    // Every neighbour of a start cell further out is outside the map: nothing to enter.
    if (col < -1 || row < -1 || col > cols || row > rows) return;

    const int stride = cols + 2 * kBorder;
    std::vector<Spot> map(static_cast<size_t>(stride) * (rows + 2 * kBorder), Spot::Closed);
    const auto indexOf = [stride](int c, int r) { return (r + kBorder) * stride + c + kBorder; };
    long long open = 0;
    for (int r = 0; r < rows; ++r) {
        const std::string& line = lines.Get(r);
        Spot* spot = &map[static_cast<size_t>(indexOf(0, r))];
        const size_t width = std::min<size_t>(cols, line.size());
        for (size_t c = 0; c < width; ++c) {
            const bool space = line[c] == ' ';
            spot[c] = space ? Spot::Open : Spot::Closed;
            open += space;
        }
    }
    Spot* const spots = map.data();
    // The start cell is written already.
    if (spots[indexOf(col, row)] == Spot::Open) --open;
    spots[indexOf(col, row)] = Spot::Closed;

    const auto& directions = editor.FillDirections;
    std::array<int, 5> offset{};
    for (int k = 1; k <= 4; ++k) offset[k] = directions[k - 1] * stride + directions[k];
    const bool observed = static_cast<bool>(canvas.PlotObserver);
    // The walk's path holds the start and open cells only, so with this few it never reaches
    // the depth limit.
    if (!observed && open + 1 <= kDepthLimit && NextDoorOnly(directions)) {
        EnterBySpans(spots, stride, indexOf(col, row));
    } else {
        Walk(canvas, spots, stride, indexOf(col, row), offset, cells);
    }
    if (observed) {
        // The observer was told of each cell during the walk.
        for (int r = 0; r < rows; ++r) {
            const Spot* spot = &spots[indexOf(0, r)];
            canvas.PlotMarkedCells(r, cols, [spot](int c) { return spot[c] == Spot::Entered; });
        }
        return;
    }
    // Each run of entered cells in one piece.
    const std::string brushes(static_cast<size_t>(cols), canvas.Brush.front());
    for (int r = 0; r < rows; ++r) {
        const int rowStart = indexOf(0, r);
        for (int c = 0; c < cols;) {
            const void* entered = std::memchr(spots + rowStart + c, static_cast<int>(Spot::Entered),
                                              static_cast<size_t>(cols - c));
            if (entered == nullptr) break;
            c = static_cast<int>(static_cast<const Spot*>(entered) - spots) - rowStart;
            const int end = RunEnd(spots, rowStart + c, Spot::Entered) - rowStart;
            canvas.PlotSpan(c, r,
                            std::string_view(brushes).substr(0, static_cast<size_t>(end - c)));
            c = end;
        }
    }
}

// The depth-first walk over the map, entering cells in the plain recursive fill's order.
void Walk(Canvas& canvas, Spot* const spots, int stride, int start,
          const std::array<int, 5>& offset, long long cells) {
    const bool observed = static_cast<bool>(canvas.PlotObserver);

    struct Visit {
        int Index;
        int NextNeighbour;
    };
    // The parents of the cell being visited. Cost note: kept from one fill to the next, so
    // that no fill waits on fresh pages: allocated anew, these 40 kB came from the top of a
    // heap that the history keeps growing, and page faults doubled the fill's time.
    static thread_local std::vector<Visit> parentStack;
    const auto needed = static_cast<size_t>(std::min<long long>(kDepthLimit, cells + 1));
    if (parentStack.size() < needed) parentStack.resize(needed);
    Visit* const parents = parentStack.data();
    int depth = 0;  // parents on the stack; the walk's path is one cell longer
    Visit at{start, 1};
    for (;;) {
        int k = at.NextNeighbour;
        // A path at the depth limit enters no neighbour at all.
        if (depth + 2 > kDepthLimit) k = 5;
        for (; k <= 4; ++k) {
            if (spots[at.Index + offset[k]] == Spot::Open) break;
        }
        if (k > 4) {
            if (depth == 0) break;
            at = parents[--depth];
            continue;
        }
        parents[depth++] = {at.Index, k + 1};
        at = {at.Index + offset[k], 1};
        spots[at.Index] = Spot::Entered;
        if (observed) canvas.PlotObserver(at.Index % stride - kBorder, at.Index / stride - kBorder);
    }
}

// Whether the four neighbours are the four next-door cells, in any order.
bool NextDoorOnly(const std::array<int, 5>& directions) {
    int seen = 0;
    for (int k = 1; k <= 4; ++k) {
        const int dc = directions[k];
        const int dr = directions[k - 1];
        if (std::abs(dc) + std::abs(dr) != 1) return false;
        seen |= 1 << ((dc + 1) + 3 * (dr + 1));
    }
    return seen == (1 << 1 | 1 << 3 | 1 << 5 | 1 << 7);
}

// The cells the walk enters, found by rows: each open run reached is entered whole, and the
// open runs touching it above and below are reached in turn. The same cells as the walk when
// the walk can never reach its depth limit (fewer open cells than the limit) and
// steps to the four next-door cells: it then enters every open cell joined to the start.
// Cost note: the walk takes a dozen dependent steps a cell; a run here costs about one a cell.
void EnterBySpans(Spot* const spots, int stride, int start) {
    static thread_local std::vector<int> reached;
    reached.clear();
    for (const int step : {1, stride, -1, -stride}) {
        if (spots[start + step] == Spot::Open) reached.push_back(start + step);
    }
    while (!reached.empty()) {
        const int at = reached.back();
        reached.pop_back();
        if (spots[at] != Spot::Open) continue;
        int left = at;
        while (spots[left - 1] == Spot::Open) --left;
        const int end = RunEnd(spots, at, Spot::Open);
        std::fill(spots + left, spots + end, Spot::Entered);
        for (const int step : {-stride, stride}) {
            for (int i = left + step; i < end + step;) {
                const void* open = std::memchr(spots + i, static_cast<int>(Spot::Open),
                                               static_cast<size_t>(end + step - i));
                if (open == nullptr) break;
                i = static_cast<int>(static_cast<const Spot*>(open) - spots);
                reached.push_back(i);
                i = RunEnd(spots, i, Spot::Open);
            }
        }
    }
}

}  // namespace

void FloodFill(EditorState& editor, int col, int row) {
    const Canvas& canvas = editor.Picture;
    // While the row box is being typed into the grid can have no rows, or fewer than none.
    const long long cells =
        static_cast<long long>(std::max(canvas.GridCols, 0)) * std::max(canvas.GridRows, 0);
    const auto& d = editor.FillDirections;
    const bool nextDoor =
        std::all_of(d.begin(), d.end(), [](int step) { return std::abs(step) <= 1; });
    if (canvas.Brush.size() == 1 && cells <= kOpenMapLimit && nextDoor) {
        FillOneByteBrush(editor, col, row, cells);
    } else {
        FillAnyBrush(editor, col, row, cells);
    }
}

void FillTool(EditorState& editor, int col, int row, ToolPhase /*phase*/) {
    FloodFill(editor, col, row);
}

}  // namespace viv
