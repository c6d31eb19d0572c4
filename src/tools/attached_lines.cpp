#include "tools/attached_lines.h"

#include <algorithm>

#include "tools/ascii_chars.h"

namespace viv {

namespace {

// The step away from the selection, one cell out of the side.
Cell Outward(BorderSide side) {
    switch (side) {
        case BorderSide::Left:
            return {-1, 0};
        case BorderSide::Right:
            return {1, 0};
        case BorderSide::Top:
            return {0, -1};
        case BorderSide::Bottom:
            return {0, 1};
    }
    return {};
}

bool RunsAcross(BorderSide side) {
    return side == BorderSide::Left || side == BorderSide::Right;
}

// The character of a run leaving this side, and the head that points back into the
// selection from it.
char LineChar(BorderSide side) {
    return RunsAcross(side) ? '-' : '|';
}
char HeadInto(BorderSide side) {
    switch (side) {
        case BorderSide::Left:
            return '>';
        case BorderSide::Right:
            return '<';
        case BorderSide::Top:
            return 'v';
        case BorderSide::Bottom:
            return '^';
    }
    return 0;
}

Cell Step(Cell from, Cell step, int times = 1) {
    return {from.Col + step.Col * times, from.Row + step.Row * times};
}

// The byte a cell holds on the grid, 0 for nothing or off the grid.
char ByteOnGrid(const Canvas& picture, Cell cell) {
    if (!picture.InGrid(cell.Col, cell.Row)) return 0;
    const std::string_view held = picture.CellAt(cell.Col, cell.Row);
    return held.empty() ? 0 : held.front();
}

// The run leaving the border cell `border` on `side`, if the two touch as an attachment.
std::optional<AttachedRun> RunFrom(const Canvas& picture, BorderSide side, Cell border) {
    const char borderByte = ByteOnGrid(picture, border);
    const char sideChar = RunsAcross(side) ? '|' : '-';
    if (borderByte != sideChar && borderByte != '+') return std::nullopt;
    const Cell out = Outward(side);
    AttachedRun run;
    run.Side = side;
    run.Outside = Step(border, out);
    const char first = ByteOnGrid(picture, run.Outside);
    if (first == '+') {
        run.FixedEnd = run.Outside;
        run.JointEnd = true;
        return run;
    }
    const char line = LineChar(side);
    if (first != line && first != HeadInto(side)) return std::nullopt;
    if (first != line) run.Head = first;
    run.Length = 1;
    while (ByteOnGrid(picture, Step(run.Outside, out, run.Length)) == line) ++run.Length;
    const Cell after = Step(run.Outside, out, run.Length);
    run.JointEnd = ByteOnGrid(picture, after) == '+';
    run.FixedEnd = run.JointEnd ? after : Step(run.Outside, out, run.Length - 1);
    return run;
}

// Appends the cells from the last one of path (excluded) to `to`, along one row or column.
void AppendSegment(std::vector<PathCell>& path, Cell to, char byte) {
    Cell at = path.back().At;
    const Cell step{(to.Col > at.Col) - (to.Col < at.Col), (to.Row > at.Row) - (to.Row < at.Row)};
    while (at != to) {
        at = Step(at, step);
        path.push_back({at, byte});
    }
}

bool IsStrokeChar(char byte) {
    return byte == '-' || byte == '|';
}

}  // namespace

std::vector<AttachedRun> FindAttachedRuns(const Canvas& picture, const CellBox& box) {
    std::vector<AttachedRun> runs;
    if (box.Empty()) return runs;
    const auto take = [&](BorderSide side, Cell border) {
        if (std::optional<AttachedRun> run = RunFrom(picture, side, border)) runs.push_back(*run);
    };
    for (int row = box.Top; row <= box.Bottom; ++row) take(BorderSide::Left, {box.Left, row});
    for (int row = box.Top; row <= box.Bottom; ++row) take(BorderSide::Right, {box.Right, row});
    for (int col = box.Left; col <= box.Right; ++col) take(BorderSide::Top, {col, box.Top});
    for (int col = box.Left; col <= box.Right; ++col) take(BorderSide::Bottom, {col, box.Bottom});
    return runs;
}

std::vector<Cell> RunCells(const AttachedRun& run) {
    std::vector<Cell> cells;
    for (int i = 0; i < run.Length; ++i) cells.push_back(Step(run.Outside, Outward(run.Side), i));
    return cells;
}

std::vector<PathCell> RoutedPath(const AttachedRun& run, int dx, int dy) {
    const bool across = RunsAcross(run.Side);
    const Cell out = Outward(run.Side);
    const char line = LineChar(run.Side);
    const char cross = across ? '|' : '-';
    const Cell start{run.Outside.Col + dx, run.Outside.Row + dy};
    const Cell end = run.FixedEnd;
    // Along the run's direction, and across it.
    const auto along = [across](Cell c) { return across ? c.Col : c.Row; };
    const auto aside = [across](Cell c) { return across ? c.Row : c.Col; };
    const auto cellAt = [across](int a, int s) { return across ? Cell{a, s} : Cell{s, a}; };

    std::vector<PathCell> path{{start, line}};
    if (aside(start) == aside(end)) {
        AppendSegment(path, end, line);
    } else {
        // The first bend halfway to the fixed end, or one cell out when it lies no further
        // out than that (behind the selection too): the outside cell keeps its character.
        const int direction = across ? out.Col : out.Row;
        const int ahead = (along(end) - along(start)) * direction;
        const int out1 = ahead > 1 ? (ahead + 1) / 2 : 1;
        const int bendAlong = along(start) + direction * out1;
        const Cell firstBend = cellAt(bendAlong, aside(start));
        const Cell secondBend = cellAt(bendAlong, aside(end));
        AppendSegment(path, firstBend, line);
        path.back().Byte = '+';
        AppendSegment(path, secondBend, cross);
        if (secondBend != end) {
            path.back().Byte = '+';
            AppendSegment(path, end, line);
        }
    }
    if (run.Head != 0) path.front().Byte = run.Head;
    std::reverse(path.begin(), path.end());
    return path;
}

AttachedLines::AttachedLines(const Canvas& picture, const CellBox& box)
    : Found(FindAttachedRuns(picture, box)), Box(box) {
    if (Found.empty()) return;
    for (int row = box.Top; row <= box.Bottom; ++row) {
        for (int col = box.Left; col <= box.Right; ++col) {
            const char byte = ByteOnGrid(picture, {col, row});
            Solid.push_back(byte != 0 && byte != ' ' ? 1 : 0);
        }
    }
}

bool AttachedLines::CoveredAfterMove(Cell at, int dx, int dy) const {
    const Cell from{at.Col - dx, at.Row - dy};
    if (!Box.Contains(from)) return false;
    return Solid[static_cast<size_t>((from.Row - Box.Top) * Box.Cols() + from.Col - Box.Left)] != 0;
}

void AttachedLines::Place(Canvas& picture, int dx, int dy) {
    if (Found.empty() || Placed == std::pair{dx, dy}) return;
    TakeBack(picture);
    Placed = {dx, dy};
    if (dx == 0 && dy == 0) return;
    SavedLineCount = picture.Lines().Count();
    const CellBox moved = BoxAt({Box.Left + dx, Box.Top + dy}, Box.Cols(), Box.Rows());
    // Every old run goes before any path is drawn: a path may cross another's old place.
    // Under the moved selection a cell keeps its run only where a character will cover it:
    // a space that lands there (or a transparent one, which lets it show) ends as a space.
    for (const AttachedRun& run : Found) {
        for (const Cell cell : RunCells(run)) {
            if (!CoveredAfterMove(cell, dx, dy)) Write(picture, cell, ' ');
        }
    }
    for (const AttachedRun& run : Found) {
        for (const PathCell& cell : RoutedPath(run, dx, dy)) {
            if (moved.Contains(cell.At)) break;
            if (!picture.InGrid(cell.At.Col, cell.At.Row)) continue;
            if (run.JointEnd && cell.At == run.FixedEnd) continue;
            const char byte = IsStrokeChar(cell.Byte)
                                  ? JoinedChar(cell.Byte, ByteOnGrid(picture, cell.At))
                                  : cell.Byte;
            Write(picture, cell.At, byte);
        }
    }
}

void AttachedLines::LetGo(Canvas& picture) {
    const auto [dx, dy] = Placed;
    const CellBox moved = BoxAt({Box.Left + dx, Box.Top + dy}, Box.Cols(), Box.Rows());
    for (const AttachedRun& run : Found) {
        for (const Cell cell : RunCells(run)) {
            if (moved.Contains(cell)) Write(picture, cell, ' ');
        }
    }
    *this = AttachedLines();
}

void AttachedLines::TakeBack(Canvas& picture) {
    for (auto& [row, text] : SavedRows) {
        if (picture.Lines().Get(row) != text) picture.ReplaceLineRange(row, 1, {std::move(text)});
    }
    SavedRows.clear();
    const int added = picture.Lines().Count() - SavedLineCount;
    if (SavedLineCount > 0 && added > 0) picture.ReplaceLineRange(SavedLineCount, added, {});
}

void AttachedLines::Write(Canvas& picture, Cell at, char byte) {
    if (ByteOnGrid(picture, at) == byte) return;
    const bool saved = std::any_of(SavedRows.begin(), SavedRows.end(),
                                   [&at](const auto& row) { return row.first == at.Row; });
    if (!saved && at.Row < SavedLineCount) {
        SavedRows.emplace_back(at.Row, picture.Lines().Get(at.Row));
    }
    picture.PlotCell(at.Col, at.Row, std::string_view(&byte, 1));
}

}  // namespace viv
