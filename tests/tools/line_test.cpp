/*
 * Pins down, cell by cell, what DrawLine and the line, rectangle and block tools write. The
 * DrawLine tests record plots on a bare canvas, so the order of the cells counts as well as their
 * places. The figure tests send a tool its press and release and read the picture back as text.
 * The press leaves its cell in the editor's Anchor and the release draws from there, so the phases
 * must come in that order. Drawing happens inside a change or step opened beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "support/picture.h"
#include "tools/editor.h"
#include "tools/shapes.h"

namespace viv {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Returns the plots of one line in the order they were made. The recorder has to exist before
// DrawLine runs, since it gathers what is plotted while it is in place.
Cells LineCells(int x0, int y0, int x1, int y1) {
    Canvas canvas;
    canvas.GridCols = 100;
    canvas.GridRows = 50;
    canvas.BeginChange("Ligne");
    test::PlotRecorder recorder(canvas);
    DrawLine(canvas, x0, y0, x1, y1);
    return recorder.Plots;
}

TEST(DrawLine, WritesTheCellsAfterTheStart) {
    struct Case {
        const char* name;
        int x0, y0, x1, y1;
        Cells expected;
    };
    // At step i of n, the longer distance, the other axis has moved by d * i / n, rounded. For 0,0
    // to 5,2 that is 0.4, 0.8, 1.2, 1.6 and 2, hence rows 0, 1, 1, 2, 2. Backwards, d = -4 and n =
    // 6 give -0.67 at the first step, so row 5 becomes 4. A line has n cells, without its start.
    const Case cases[] = {
        {"shallow", 0, 0, 5, 2, {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        {"steep, 0.5 rounds to even 0", 0, 0, 1, 2, {{0, 1}, {1, 2}}},
        {"thirds", 0, 0, 3, 2, {{1, 1}, {2, 1}, {3, 2}}},
        {"a point draws nothing", 3, 3, 3, 3, {}},
        {"backwards", 10, 5, 4, 1, {{9, 4}, {8, 4}, {7, 3}, {6, 2}, {5, 2}, {4, 1}}},
        {"diagonal steps columns", 0, 0, 2, 2, {{1, 1}, {2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LineCells(c.x0, c.y0, c.x1, c.y1), c.expected);
    }
}

// Where d * i / n is exactly a half in real numbers, the rounded quotient and product
// decide the neighbour. Double precision would pick the other one in these three.
TEST(DrawLine, ExactHalvesFollowTheExtendedArithmetic) {
    struct Case {
        // The step counts from 1 along the columns; the lines start at 0,0, so it equals the
        // expected column.
        int x1, y1, step;
        std::pair<int, int> expected;
    };
    // For 28,10 at step 21 the exact value is 10 * 21 / 28 = 7.5. Rounding that tie to even would
    // give 8, yet 7 is expected: the tiny error left in the quotient 10 / 28 has already tipped
    // the product below the half.
    const Case cases[] = {
        {28, 10, 21, {21, 7}},   // 7.5 goes down
        {22, 15, 11, {11, 8}},   // 7.5 goes up
        {42, 25, 21, {21, 13}},  // 12.5 goes up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1);
        // The start cell is not among the plots, so step s sits at index s - 1. A line that came
        // out too short makes at() throw instead of reading past the end.
        EXPECT_EQ(LineCells(0, 0, c.x1, c.y1).at(c.step - 1), c.expected);
    }
}

// Across every line with |dx|, |dy| <= 100 in each quadrant, count the exact-half steps,
// how many of them land on the odd neighbour, and how many cells double precision
// would change. Each quadrant holds 10,234 halves, 104 odd, 210 differences.
TEST(DrawLine, AllExactHalvesUpToOneHundred) {
    // Lines along an axis belong to two quadrants and are drawn in both, so the four totals do not
    // add up to a count of distinct lines.
    for (const auto [xSign, ySign] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
        SCOPED_TRACE(testing::Message() << "quadrant " << xSign << "," << ySign);
        int halves = 0;
        int oddNeighbour = 0;
        int doubleDiffers = 0;
        for (int adx = 0; adx <= 100; ++adx) {
            for (int ady = 0; ady <= 100; ++ady) {
                const int n = std::max(adx, ady);
                // A point has no steps, and n is a divisor below.
                if (n == 0) continue;
                const int dx = xSign * adx;
                const int dy = ySign * ady;
                // Equal distances count as not steep, so a diagonal steps along the columns.
                const bool steep = ady > adx;
                const int minor = steep ? dx : dy;
                Canvas canvas;
                // Starting at 200,200 with offsets up to 100, the lines stay between 100 and 300,
                // so the grid clips nothing and each step leaves a plot.
                canvas.GridCols = 1000;
                canvas.GridRows = 1000;
                canvas.BeginChange("Ligne");
                test::PlotRecorder recorder(canvas);
                DrawLine(canvas, 200, 200, 200 + dx, 200 + dy);
                // Stops the test on a wrong count, since the loop below indexes the plots up to n
                // - 1.
                ASSERT_EQ(recorder.Plots.size(), static_cast<size_t>(n));
                for (int i = 1; i <= n; ++i) {
                    const auto [col, row] = recorder.Plots[static_cast<size_t>(i - 1)];
                    const int got = (steep ? col : row) - 200;
                    // Integers decide this without rounding: minor * i / n is a half when twice it
                    // is a whole odd number. With minor 1, n 2 and i 1 that is 2 / 2 = 1, a half.
                    // The remainder is compared with 0 rather than 1 because it is -1 for negative
                    // odd values.
                    const bool exactHalf =
                        (2 * minor * i) % n == 0 && ((2 * minor * i) / n) % 2 != 0;
                    if (exactHalf) {
                        ++halves;
                        if (got % 2 != 0) ++oddNeighbour;
                    }
                    // Divides before multiplying, as the order decides which rounding error the
                    // product inherits. nearbyint follows the current rounding mode, by default
                    // ties to even.
                    const double viaDouble = std::nearbyint(static_cast<double>(minor) / n * i);
                    if (static_cast<int>(viaDouble) != got) ++doubleDiffers;
                }
            }
        }
        EXPECT_EQ(halves, 10234);
        EXPECT_EQ(oddNeighbour, 104);
        EXPECT_EQ(doubleDiffers, 210);
    }
}

class FigureTools : public testing::Test {
  protected:
    // The tools write in a step, as a drag's press opens one.
    void SetUp() override { editor.BeginStep("Dessin"); }
    // Rectangles and blocks drawn toward the move's far cell would spill across the corner that
    // the tests compare, so a tool that drew on moves would be caught.
    void Drag(Tool tool, std::pair<int, int> press, std::pair<int, int> release) {
        tool(editor, press.first, press.second, ToolPhase::Press);
        tool(editor, 40, 15, ToolPhase::Move);  // moves draw nothing
        tool(editor, release.first, release.second, ToolPhase::Release);
    }
    // The top-left 8 x 6 corner of the picture, one row per line, '.' for nothing.
    std::string Corner() const {
        // A space in the result is a cell that holds a space, such as the padding left of a
        // figure, while '.' marks a cell past the end of its line.
        std::string picture;
        for (int row = 0; row < 6; ++row) {
            for (int col = 0; col < 8; ++col) {
                const auto cell = editor.Picture.CellAt(col, row);
                picture += cell.empty() ? '.' : cell.front();
            }
            picture += '\n';
        }
        return picture;
    }
    Editor editor;
};

TEST_F(FigureTools, DrawBetweenPressAndReleaseInBothDirections) {
    struct Case {
        const char* name;
        Tool tool;
        std::pair<int, int> press, release;
        const char* expected;
    };
    // The rectangle includes both corner rows, but the block stops short of the release row: from
    // row 1 to 4 it fills 1 to 3, and from 4 to 1 it fills 4 to 2. The line tool also marks the
    // press cell, which DrawLine itself leaves out.
    const Case cases[] = {
        {"rectangle",
         RectangleTool,
         {2, 1},
         {6, 4},
         "........\n  =====.\n  =   =.\n  =   =.\n  =====.\n........\n"},
        {"rectangle backwards",
         RectangleTool,
         {6, 4},
         {2, 1},
         "........\n  =====.\n  =   =.\n  =   =.\n  =====.\n........\n"},
        {"block leaves the release row",
         BlockTool,
         {2, 1},
         {6, 4},
         "........\n  =====.\n  =====.\n  =====.\n........\n........\n"},
        {"block backwards",
         BlockTool,
         {6, 4},
         {2, 1},
         "........\n........\n  =====.\n  =====.\n  =====.\n........\n"},
        {"block in one row writes the press cell",
         BlockTool,
         {2, 3},
         {7, 3},
         "........\n........\n........\n  =.....\n........\n........\n"},
        {"line",
         LineTool,
         {0, 0},
         {5, 2},
         "==......\n  ==....\n    ==..\n........\n........\n........\n"},
        {"line click",
         LineTool,
         {3, 3},
         {3, 3},
         "........\n........\n........\n   =....\n........\n........\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One editor serves the whole table, so the previous figure has to be cleared first.
        editor.Picture.ResetCanvas(0);
        Drag(c.tool, c.press, c.release);
        EXPECT_EQ(Corner(), c.expected);
        EXPECT_EQ(editor.Anchor, (Cell{c.press.first, c.press.second}));
    }
}

TEST_F(FigureTools, ReleaseUsesWhateverAnchorHolds) {
    LineTool(editor, 4, 0, ToolPhase::Press);
    // The anchor lives in the editor, not in the tool, so the block takes over the line's press at
    // row 0 and fills rows 0 and 1, leaving out its release row 2.
    BlockTool(editor, 4, 2, ToolPhase::Release);  // the tool was changed mid-drag
    EXPECT_EQ(Corner(), "    =...\n    =...\n........\n........\n........\n........\n");
}

// The pointer can be released thousands of cells outside the window; only the grid's cells
// are written, in the block's usual order: column by column from the left, each column from
// the release row toward the press row.
TEST(BlockTool, ReleasedFarOutsideWritesOnlyTheGrid) {
    struct Case {
        const char* name;
        Cell press, release;
        const char* expected;
    };
    // Clipping must not change which row is left out. From row -2184 to 2 the block covers rows up
    // to 1, so the grid shows rows 0 and 1; released at row 2184, the omitted row lies outside and
    // the grid is filled to its bottom.
    const Case cases[] = {
        {"to far below right", {2, 1}, {4095, 2184}, "......\n  ====\n  ====\n  ====\n"},
        {"from far above left", {-4096, -2184}, {3, 2}, "====..\n====..\n......\n......\n"},
        {"across the whole grid", {-4096, 2184}, {4095, -2184}, "======\n======\n======\n======\n"},
        {"left of the grid", {-4096, 0}, {-1, 3}, "......\n......\n......\n......\n"},
        {"below the grid", {0, 10}, {5, 2184}, "......\n......\n......\n......\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor editor;
        editor.Picture.GridCols = 6;
        editor.Picture.GridRows = 4;
        editor.Picture.StartWith(std::vector<std::string>(4));
        editor.BeginStep("Pavé");
        BlockTool(editor, c.press.Col, c.press.Row, ToolPhase::Press);
        BlockTool(editor, c.release.Col, c.release.Row, ToolPhase::Release);
        std::string picture;
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 6; ++col) {
                const auto cell = editor.Picture.CellAt(col, row);
                picture += cell.empty() ? '.' : cell.front();
            }
            picture += '\n';
        }
        EXPECT_EQ(picture, c.expected);
    }
}

TEST(BlockTool, ReleasedFarOutsideKeepsTheColumnOrder) {
    Editor editor;
    editor.Picture.GridCols = 3;
    editor.Picture.GridRows = 2;
    editor.BeginStep("Pavé");
    test::PlotRecorder recorder(editor.Picture);
    BlockTool(editor, 4095, -2184, ToolPhase::Press);
    BlockTool(editor, -4096, 2184, ToolPhase::Release);
    // The drag runs right to left, yet columns come out from the left. The release lies below the
    // grid, so each column starts at row 1 and goes up to row 0.
    EXPECT_EQ(recorder.Plots, (Cells{{0, 1}, {0, 0}, {1, 1}, {1, 0}, {2, 1}, {2, 0}}));
}

}  // namespace
}  // namespace viv
