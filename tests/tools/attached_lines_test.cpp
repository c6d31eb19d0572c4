// Traits attachés in the core: which runs are attached to a selection's border, and where
// they go when the selection moves, as pictures checked byte for byte; then random diagrams.
#include "tools/attached_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/picture.h"
#include "tools/ascii_chars.h"

namespace viv {
namespace {

using Lines = std::vector<std::string>;
using test::PictureOf;

// Puts the line break between rows and none after the last, the same layout PictureOf gives for a
// canvas, so the two strings can be compared directly. An empty list gives an empty string.
std::string Show(const Lines& lines) {
    std::string picture;
    for (size_t i = 0; i < lines.size(); ++i) picture += (i > 0 ? "\n" : "") + lines[i];
    return picture;
}

// A canvas as wide as the picture's first row and as tall as the picture.
Canvas CanvasOf(const Lines& picture) {
    Canvas canvas;
    // The picture needs at least one row, since front() on an empty vector is undefined. The first
    // row alone sets the width, so a picture has to have its widest row there.
    canvas.GridCols = static_cast<int>(picture.front().size());
    canvas.GridRows = static_cast<int>(picture.size());
    canvas.StartWith(picture);
    return canvas;
}

// The move the Sélection tool makes with Traits attachés on, in one step: the runs found,
// the box's cells lifted out, the lines laid out for the new place, the block landed there.
// Undo must give the picture before, byte for byte.
std::string Moved(const Lines& picture, const CellBox& box, int dx, int dy) {
    // The order of steps matters. The runs are found and the block copied while the box is still
    // in the picture, because VacateCells then lifts its cells out. The block lands last, on top
    // of the lines laid out for its new place. All of it lies between BeginChange and EndChange,
    // so the one Change handed to Undo has to restore the cells of the box and of the lines
    // together.
    Canvas canvas = CanvasOf(picture);
    canvas.BeginChange("Déplacer");
    AttachedLines lines(canvas, box);
    const Block block = CopyCells(canvas, box);
    VacateCells(canvas, box);
    lines.Place(canvas, dx, dy);
    LandBlock(canvas, block, {box.Left + dx, box.Top + dy}, false);
    Change step = canvas.EndChange();
    const std::string after = PictureOf(canvas);
    canvas.Undo(step);
    EXPECT_EQ(PictureOf(canvas), Show(picture)) << "undo gives the picture before";
    return after;
}

// The fields of an expected run are its side, the cell just outside the border, its number of
// cells, its fixed end, whether that end is a joint, and the arrow head or 0. A free run's fixed
// end is its own last cell: the bottom run {3, 4}, 2, {3, 5} covers rows 4 and 5 of column 3.
TEST(AttachedRuns, FoundOnEverySideAndOnlyWhereTheyTouch) {
    struct Case {
        const char* name;
        Lines picture;
        CellBox box;
        std::vector<AttachedRun> expected;
    };
    using enum BorderSide;
    // In "JointsAndHeads" the run covers columns 6 down to 3, four cells with the ">" first, and
    // its fixed end is the "+" in column 2, which the length leaves out. The "<" in the bottom row
    // points away from the box, so that line gives no run. With a joint directly outside the
    // border the length is 0, and the outside cell and the fixed end are the same.
    const Case cases[] = {
        {"FreeEndsOnAllFourSides",
         {"   |   ",  //
          " +-+-+ ",  //
          "-|   |-",  //
          " +-+-+ ",  //
          "   |   ",  //
          "   |   "},
         {1, 1, 5, 3},
         {{Left, {0, 2}, 1, {0, 2}, false, 0},
          {Right, {6, 2}, 1, {6, 2}, false, 0},
          {Top, {3, 0}, 1, {3, 0}, false, 0},
          {Bottom, {3, 4}, 2, {3, 5}, false, 0}}},
        {"JointsAndHeads",
         {"  |       ",  //
          "  +--->+-+",  //
          "  |    | |",  //
          "  +---<+-+"},
         {7, 1, 9, 3},
         {{Left, {6, 1}, 4, {2, 1}, true, '>'}}},
        {"AJointRightOutsideHasNoRun",
         {"   | ", "+-+| ", "| |+-", "+-+| "},
         {0, 1, 2, 3},
         {{Right, {3, 2}, 0, {3, 2}, true, 0}}},
        // Heads pointing away, lines running along a side, a line ending a cell short: none
        // touches the border as an attachment; the "-" off the right side's joint does.
        {"LinesPassingByAreNotAttached",
         {"  ------  ",  //
          " <+----+  ",  //
          "  |    || ",  //
          "  |    +- ",  //
          "  +----+ >",  //
          "   v     |"},
         {2, 1, 7, 4},
         {{Right, {8, 3}, 1, {8, 3}, false, 0}}},
        {"RunsStopAtTheGridsEdge",
         {"|--", "|  ", "|--"},
         {0, 0, 0, 2},
         {{Right, {1, 0}, 2, {2, 0}, false, 0}, {Right, {1, 2}, 2, {2, 2}, false, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Canvas canvas = CanvasOf(c.picture);
        // Vectors compare element by element, so the order of the runs is checked as well: left,
        // right, top, bottom, and from top to bottom along the right side.
        EXPECT_EQ(FindAttachedRuns(canvas, c.box), c.expected);
    }
}

// A box moved with its lines: the straight runs stretch and shrink, the others bend.
struct MoveCase {
    const char* name;
    Lines picture;
    // Left, top, right and bottom, with both edges included: {3, 0, 6, 2} is four columns wide and
    // three rows tall.
    CellBox box;
    int dx, dy;
    Lines expected;
};

// GoogleTest finds this overload through the namespace of MoveCase, so a failing case is reported
// by its name instead of as a dump of its bytes.
void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.name;
}

class MovedWithLines : public testing::TestWithParam<MoveCase> {};

TEST_P(MovedWithLines, ThePictureAfterTheMove) {
    const MoveCase& c = GetParam();
    EXPECT_EQ(Moved(c.picture, c.box, c.dx, c.dy), Show(c.expected));
}

// The lines end in columns 0 and 12, and those ends stay put. Moving the box right by 2 therefore
// stretches the left run from three cells to five and shrinks the right one from six to four.
const Lines kLeftAndRight = {
    "   +--+         ",  //
    "---|  |------   ",  //
    "   +--+         ",
};
const Lines kUpAndDown = {
    "   |   ",  //
    "   |   ",  //
    " +-+-+ ",  //
    " |   | ",  //
    " +-+-+ ",  //
    "   |   ",  //
    "   |   ",  //
    "   |   ",
};
// The arrow is one run of the right-hand box, six cells from the head in column 9 back to column
// 4. The left-hand box stays where it is, so the fixed end is the cell beside its border.
const Lines kTwoBoxesAndAnArrow = {
    "+--+      +--+  ",  //
    "|  |----->|  |  ",  //
    "+--+      +--+  ",  //
    "                ",  //
    "                ",  //
    "                ",
};
// The run covers columns 3 to 6 and its fixed end is the joint in column 2. That joint belongs to
// the vertical line, so it has to stay a "+" wherever the box goes.
const Lines kJoint = {
    "  |             ",  //
    "  +----+--+     ",  //
    "  |    |  |     ",  //
    "  |    +--+     ",  //
    "  |             ",
};
const Lines kFourHeads = {
    "       |       ",  //
    "       |       ",  //
    "       v       ",  //
    "     +---+     ",  //
    "---->|   |<----",  //
    "     +---+     ",  //
    "       ^       ",  //
    "       |       ",  //
    "       |       ",
};
const Lines kFourSides = {
    "       |       ",  //
    "       |       ",  //
    "     +-+-+     ",  //
    "-----|   |-----",  //
    "     +-+-+     ",  //
    "       |       ",  //
    "       |       ",  //
    "       |       ",  //
    "       |       ",  //
    "               ",
};
// The right side's run is two cells long, columns 4 and 5, and ends in the joint at column 6. A
// move of 9 columns takes the box past that joint, to columns 9 to 12.
const Lines kBesideAVerticalLine = {
    "      |           ",  //
    "+--+  |           ",  //
    "|  |--+           ",  //
    "+--+  |           ",  //
    "      |           ",  //
    "                  ",
};
// The right side's run reaches column 9, the last of the grid. Moved right by 3, the box ends in
// column 8, which leaves a single column for a path that has to turn from row 4 back up to row 3.
const Lines kNearTheEdge = {
    "   |      ",  //
    "   |      ",  //
    " +-+-+    ",  //
    " |   |----",  //
    " +-+-+    ",  //
    "          ",
};

// Where a path bends with room to spare, it turns halfway between its two ends, rounded down. In
// "MovedDiagonallyTheArrowBends" the fixed end is in column 4 and the head is now in column 11, so
// the turn is at (4 + 11) / 2 = 7. The same rule gives row 1 for the upper line of
// "LinesOnAllFourSides", between rows 0 and 2.
const MoveCase kMoves[] = {
    {"MovedRight",
     kLeftAndRight,
     {3, 0, 6, 2},
     2,
     0,
     {"     +--+       ",  //
      "-----|  |----   ",  //
      "     +--+       "}},
    {"MovedLeft",
     kLeftAndRight,
     {3, 0, 6, 2},
     -2,
     0,
     {" +--+           ",  //
      "-|  |--------   ",  //
      " +--+           "}},
    {"MovedDown",
     kUpAndDown,
     {1, 2, 5, 4},
     0,
     1,
     {"   |   ",  //
      "   |   ",  //
      "   |   ",  //
      " +-+-+ ",  //
      " |   | ",  //
      " +-+-+ ",  //
      "   |   ",  //
      "   |   "}},
    // The run above is swallowed by the box and its end leaves the grid: nothing of it is
    // drawn.
    {"MovedUpOverItsRun",
     kUpAndDown,
     {1, 2, 5, 4},
     0,
     -2,
     {" +-+-+ ",  //
      " |   | ",  //
      " +-+-+ ",  //
      "   |   ",  //
      "   |   ",  //
      "   |   ",  //
      "   |   ",  //
      "   |   "}},
    {"MovedDiagonallyTheArrowBends",
     kTwoBoxesAndAnArrow,
     {10, 0, 13, 2},
     2,
     3,
     {"+--+            ",  //
      "|  |---+        ",  //
      "+--+   |        ",  //
      "       |    +--+",  //
      "       +--->|  |",  //
      "            +--+"}},
    {"ARunEndingInAJointStretches",
     kJoint,
     {7, 1, 10, 3},
     2,
     0,
     {"  |             ",  //
      "  +------+--+   ",  //
      "  |      |  |   ",  //
      "  |      +--+   ",  //
      "  |             "}},
    {"ARunEndingInAJointBendsIntoIt",
     kJoint,
     {7, 1, 10, 3},
     0,
     1,
     {"  |             ",  //
      "  +-+           ",  //
      "  | +--+--+     ",  //
      "  |    |  |     ",  //
      "  |    +--+     "}},
    {"ArrowHeadsOnEachSideStayFirst",
     kFourHeads,
     {5, 3, 9, 5},
     1,
     0,
     {"       |       ",  //
      "       ++      ",  //
      "        v      ",  //
      "      +---+    ",  //
      "----->|   |<---",  //
      "      +---+    ",  //
      "        ^      ",  //
      "       ++      ",  //
      "       |       "}},
    {"LinesOnAllFourSides",
     kFourSides,
     {5, 2, 9, 4},
     2,
     1,
     {"       |       ",  //
      "       +-+     ",  //
      "         |     ",  //
      "---+   +-+-+ +-",  //
      "   +---|   |-+ ",  //
      "       +-+-+   ",  //
      "         |     ",  //
      "       +-+     ",  //
      "       |       ",  //
      "               "}},
    // Its joint is left of the box now, level with it: drawn from the joint, the run stops
    // at the box.
    {"ARunThatWouldPassThroughTheBox",
     kBesideAVerticalLine,
     {0, 1, 3, 3},
     9,
     1,
     {"      |           ",  //
      "      |           ",  //
      "      +--+--+     ",  //
      "      |  |  |     ",  //
      "      |  +--+     ",  //
      "                  "}},
    // Out over the grid's right edge and back: only the cells on the grid are drawn.
    {"TheGridsEdges",
     kNearTheEdge,
     {1, 2, 5, 4},
     3,
     1,
     {"   |      ",  //
      "   +--+   ",  //
      "      |   ",  //
      "    +-+-+-",  //
      "    |   |-",  //
      "    +-+-+ "}},
};

INSTANTIATE_TEST_SUITE_P(Pictures, MovedWithLines, testing::ValuesIn(kMoves),
                         [](const testing::TestParamInfo<MoveCase>& info) {
                             // The name becomes part of the test's name, so it must be unique
                             // within kMoves and hold nothing but letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// During a drag, Place is called again and again on one AttachedLines, with offsets counted from
// the box's first place and not from the last one. The offsets (-3, 2), (1, 1), (0, 0) and (1, 1)
// show that a layout takes back the one before it, and that (0, 0) restores the lines themselves.
TEST(AttachedLines, EachPlaceStartsFromTheLinesAsFound) {
    Canvas canvas = CanvasOf(kTwoBoxesAndAnArrow);
    const CellBox box{10, 0, 13, 2};
    canvas.BeginChange("Déplacer");
    AttachedLines lines(canvas, box);
    VacateCells(canvas, box);
    // Taken after VacateCells, so this is the picture with the box's cells gone and its lines
    // still in place. No block is landed in this test, so lines are all that differs between the
    // pictures compared.
    const std::string lifted = PictureOf(canvas);
    lines.Place(canvas, -3, 2);
    lines.Place(canvas, 1, 1);
    const std::string afterTwo = PictureOf(canvas);
    lines.Place(canvas, 0, 0);
    EXPECT_EQ(PictureOf(canvas), lifted) << "back where it was, the lines are as found";
    lines.Place(canvas, 1, 1);
    EXPECT_EQ(PictureOf(canvas), afterTwo) << "a layout does not depend on the ones before";
    (void)canvas.EndChange();
}

TEST(AttachedLines, LinesAddedBelowThePictureGoWhenTakenBack) {
    // The picture has three lines on a grid of six rows.
    Canvas canvas;
    canvas.GridCols = 8;
    canvas.GridRows = 6;
    canvas.StartWith({"+--+", "|  |--- ", "+--+"});
    const CellBox box{0, 0, 3, 2};
    canvas.BeginChange("Déplacer");
    AttachedLines lines(canvas, box);
    VacateCells(canvas, box);
    const std::string lifted = PictureOf(canvas);
    lines.Place(canvas, 0, 3);
    // The run's outside cell moves from (4, 1) to (4, 4) while its fixed end stays at (6, 1), so
    // the path turns in column 5 and its lowest cell is in the fifth line.
    EXPECT_EQ(PictureOf(canvas), "    \n     +- \n     |\n     |\n    -+")
        << "the path reaches a row the picture did not have";
    lines.Place(canvas, 0, 0);
    // The comparison covers the number of lines too, so the two lines added for the path have to
    // go, not just their characters.
    EXPECT_EQ(PictureOf(canvas), lifted);
    (void)canvas.EndChange();
}

// --- Random diagrams -------------------------------------------------------------------------

constexpr int kCols = 40;
// The grid must stay large enough for the ranges in RandomDiagram: the tallest box, six rows,
// still has tops 3 to 15 to choose from. A distribution whose low bound exceeds its high bound is
// undefined.
constexpr int kRows = 24;

bool IsLineChar(char c) {
    return c == '-' || c == '|' || c == '+' || c == '<' || c == '>' || c == '^' || c == 'v';
}

// Gives 0 outside the picture, which is no line character, so Joined stops at the edges without
// bounds checks of its own. A cell beyond the end of a shortened row also reads as 0 and not as a
// space, so it counts as changed.
char At(const Lines& lines, Cell cell) {
    if (cell.Row < 0 || cell.Row >= static_cast<int>(lines.size())) return 0;
    const std::string& line = lines[static_cast<size_t>(cell.Row)];
    if (cell.Col < 0 || cell.Col >= static_cast<int>(line.size())) return 0;
    return line[static_cast<size_t>(cell.Col)];
}

// Random boxes over random straight lines, which cross them (a "+" where they meet a side)
// and each other, some ending in an arrow head; every line of the grid is full width.
Lines RandomDiagram(std::mt19937& random, std::vector<CellBox>& boxes) {
    Lines grid(kRows, std::string(kCols, ' '));
    // A blank cell is passed to JoinedChar as 0, meaning nothing to join with. In other cells the
    // character already there takes part in choosing the new one.
    const auto draw = [&grid](int col, int row, char c) {
        char& cell = grid[static_cast<size_t>(row)][static_cast<size_t>(col)];
        cell = JoinedChar(c, cell == ' ' ? 0 : cell);
    };
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int n = pick(3, 9); n > 0; --n) {
        const bool across = pick(0, 1) == 0;
        const int fixed = across ? pick(0, kRows - 1) : pick(0, kCols - 1);
        const int length = across ? kCols : kRows;
        // Starting at length - 2 at the latest leaves room for an end beyond it, so a line is at
        // least two cells long.
        const int from = pick(0, length - 2);
        const int to = pick(from + 1, length - 1);
        for (int i = from; i <= to; ++i) {
            if (across) {
                draw(i, fixed, '-');
            } else {
                draw(fixed, i, '|');
            }
        }
        // About one line in three gets a head, pointing outward at one of its ends. It is written
        // straight into the grid, without JoinedChar, so it replaces whatever was in that cell.
        // Lines and boxes drawn later can still change it.
        if (pick(0, 2) == 0) {
            const bool atEnd = pick(0, 1) == 0;
            const int i = atEnd ? to : from;
            const char head = across ? (atEnd ? '>' : '<') : (atEnd ? 'v' : '^');
            grid[static_cast<size_t>(across ? fixed : i)][static_cast<size_t>(across ? i : fixed)] =
                head;
        }
    }
    // Boxes come after the lines, so their sides join with lines already crossing them. Their
    // inside is not cleared, and they may overlap.
    for (int n = pick(1, 3); n > 0; --n) {
        const int cols = pick(2, 10);
        const int rows = pick(2, 6);
        // These ranges keep three free cells on all four sides. A box 10 columns wide starts in
        // column 27 at the latest and ends in column 36, leaving 37 to 39.
        const CellBox box =
            BoxAt({pick(3, kCols - cols - 3), pick(3, kRows - rows - 3)}, cols, rows);
        for (int r = box.Top; r <= box.Bottom; ++r) {
            for (int c = box.Left; c <= box.Right; ++c) {
                const bool side = c == box.Left || c == box.Right;
                const bool end = r == box.Top || r == box.Bottom;
                if (side && end) {
                    grid[static_cast<size_t>(r)][static_cast<size_t>(c)] = '+';
                } else if (side || end) {
                    draw(c, r, side ? '|' : '-');
                }
            }
        }
        boxes.push_back(box);
    }
    return grid;
}

// Whether `from` reaches `to` through 4-neighbouring line characters outside the box.
bool Joined(const Lines& lines, Cell from, Cell to, const CellBox& box) {
    // A breadth-first search. Cells are marked as seen when queued, so loops in the diagram end,
    // and since nothing but line characters is queued, reaching `to` also proves that a line
    // character is there.
    if (!IsLineChar(At(lines, from))) return false;
    std::set<std::pair<int, int>> seen{{from.Col, from.Row}};
    std::deque<Cell> next{from};
    while (!next.empty()) {
        const Cell cell = next.front();
        next.pop_front();
        if (cell == to) return true;
        for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            const Cell near{cell.Col + step.Col, cell.Row + step.Row};
            // Cells of the box are closed to the search, otherwise its border would join runs that
            // are really cut off from each other.
            if (box.Contains(near) || !IsLineChar(At(lines, near))) continue;
            if (seen.insert({near.Col, near.Row}).second) next.push_back(near);
        }
    }
    return false;
}

// Whether the fixed end lies level with the moved box and behind the side the run leaves
// from, where no path out from that side can reach it without crossing the box.
bool Shadowed(const AttachedRun& run, const CellBox& moved) {
    // With the moved box at columns 9 to 12 and rows 2 to 4, a run leaving its right side and a
    // fixed end at (6, 2), the end is level with the box and 6 <= 12, so the run is shadowed. Ends
    // covered by the box itself count too.
    const Cell end = run.FixedEnd;
    const bool levelRows = end.Row >= moved.Top && end.Row <= moved.Bottom;
    const bool levelCols = end.Col >= moved.Left && end.Col <= moved.Right;
    switch (run.Side) {
        case BorderSide::Left:
            return levelRows && end.Col >= moved.Left;
        case BorderSide::Right:
            return levelRows && end.Col <= moved.Right;
        case BorderSide::Top:
            return levelCols && end.Row >= moved.Top;
        case BorderSide::Bottom:
            return levelCols && end.Row <= moved.Bottom;
    }
    return true;
}

TEST(AttachedLines, RandomDiagramsStayJoinedAndChangeNothingElse) {
    int attachmentsChecked = 0;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The seed fixes the generator's numbers, but the standard leaves the distributions'
        // algorithm open, so another standard library may draw other diagrams for the same seed.
        std::mt19937 random(seed);
        std::vector<CellBox> boxes;
        const Lines before = RandomDiagram(random, boxes);
        const CellBox box =
            boxes[std::uniform_int_distribution<size_t>(0, boxes.size() - 1)(random)];
        // Moves that keep the box two cells from the grid's edges, where every path fits.
        const auto pick = [&random](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        // RandomDiagram leaves three free cells around a box, so the low bound is below zero and
        // the high bound above it. A box in columns 5 to 10 can move by -3 to 27, ending between
        // columns 2 and 37.
        const int dx = pick(2 - box.Left, kCols - 3 - box.Right);
        const int dy = pick(2 - box.Top, kRows - 3 - box.Bottom);
        const CellBox moved = BoxAt({box.Left + dx, box.Top + dy}, box.Cols(), box.Rows());

        Canvas canvas = CanvasOf(before);
        const std::vector<AttachedRun> runs = FindAttachedRuns(canvas, box);
        const std::string after = Moved(before, box, dx, dy);
        Lines afterLines;
        // At the last row find gives npos, which min turns into the size. Start then passes the
        // size and the loop ends. The <= keeps an empty last row.
        for (size_t start = 0; start <= after.size();) {
            const size_t end = std::min(after.find('\n', start), after.size());
            afterLines.push_back(after.substr(start, end - start));
            start = end + 1;
        }
        ASSERT_EQ(afterLines.size(), before.size());

        std::set<std::pair<int, int>> mayChange;
        for (const AttachedRun& run : runs) {
            // Both the cells a run leaves and those of its new path may differ. They are collected
            // before the Shadowed test, because a shadowed run is redrawn too, even though its
            // connection is not checked.
            for (const Cell cell : RunCells(run)) mayChange.insert({cell.Col, cell.Row});
            for (const PathCell& cell : RoutedPath(run, dx, dy)) {
                mayChange.insert({cell.At.Col, cell.At.Row});
            }
            if (Shadowed(run, moved)) continue;
            ++attachmentsChecked;
            // The outside cell travels with the box while the fixed end stays, so the search runs
            // between the two ends of the new path.
            const Cell outside{run.Outside.Col + dx, run.Outside.Row + dy};
            EXPECT_TRUE(Joined(afterLines, outside, run.FixedEnd, moved))
                << "the run leaving " << outside.Col << "," << outside.Row << " lost its end "
                << run.FixedEnd.Col << "," << run.FixedEnd.Row << "\n"
                << Show(before) << "\n\n"
                << after;
        }
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kCols; ++col) {
                const Cell cell{col, row};
                if (At(before, cell) == At(afterLines, cell) || box.Contains(cell) ||
                    moved.Contains(cell) || mayChange.contains({col, row})) {
                    continue;
                }
                ADD_FAILURE() << "cell " << col << "," << row << " changed\n"
                              << Show(before) << "\n\n"
                              << after;
            }
        }
    }
    // Without this floor the test could pass with no connection checked, for instance if no runs
    // were found or nearly all were shadowed.
    EXPECT_GT(attachmentsChecked, 200) << "the diagrams have attachments to check";
}

}  // namespace
}  // namespace viv
