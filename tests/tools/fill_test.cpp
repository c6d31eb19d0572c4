/*
 * Tests the flood fill by calling FillTool directly and checking which cells it writes and in what
 * order. EditorWithPicture supplies an editor with a picture and an open step; a test then sets
 * the brush, fills from a column and row, and reads the picture back. A plot recorder, attached
 * before the fill, shows the order of the writes, or that there were none.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/picture.h"
#include "tools/editor.h"
#include "tools/shapes.h"

namespace viv {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// The grid size is given apart from the lines and need not match them: lines may end before the
// grid's edge or run past it.
Editor EditorWithPicture(std::vector<std::string> lines, int cols, int rows) {
    Editor editor;
    editor.Picture.GridCols = cols;
    editor.Picture.GridRows = rows;
    editor.Picture.StartWith(std::move(lines));
    // The fill writes in a step, as a press opens one.
    editor.BeginStep("Remplissage");
    return editor;
}

// At each cell the neighbours are tried right, down, left, up. From (0, 0) the path goes down
// column 1, passes under the wall along row 3 and climbs the right side to (3, 0). It then backs
// up to (1, 3), where left is still untried, and takes column 0 from the bottom.
TEST(FloodFill, GoesDepthFirstRightDownLeftUp) {
    Editor editor = EditorWithPicture({"  #  ", "  #  ", "  #  ", "     "}, 5, 4);
    editor.Picture.Brush = "o";
    test::PlotRecorder recorder(editor.Picture);
    FillTool(editor, 0, 0, ToolPhase::Press);
    EXPECT_EQ(recorder.Plots, (Cells{{0, 0},
                                     {1, 0},
                                     {1, 1},
                                     {1, 2},
                                     {1, 3},
                                     {2, 3},
                                     {3, 3},
                                     {4, 3},
                                     {4, 2},
                                     {3, 2},
                                     {3, 1},
                                     {4, 1},
                                     {4, 0},
                                     {3, 0},
                                     {0, 3},
                                     {0, 2},
                                     {0, 1}}));
    EXPECT_EQ(test::PictureOf(editor.Picture), "oo#oo\noo#oo\noo#oo\nooooo");
}

TEST(FloodFill, SpreadsOnlyIntoSpacesFromWhateverWasClicked) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int gridCols;
        std::pair<int, int> start;
        const char* expected;
    };
    // In the short-line case, writing at (3, 0) pads "x" to "x  o". The two padding spaces can
    // then be filled, and from them the fill drops into row 1. It can't go right or straight down
    // from column 3, where no cell exists.
    const Case cases[] = {
        {"inside an outline",
         {"#####  ", "#   #  ", "#   #  ", "#####  "},
         7,
         {2, 1},
         "#####  \n#ooo#  \n#ooo#  \n#####  "},
        {"through a wall it was clicked on",
         {"  #  ", "  #  ", "  #  ", "  #  "},
         5,
         {2, 1},
         "oo#oo\nooooo\noo#oo\noo#oo"},
        {"past the end of a short line", {"x", "   "}, 7, {3, 0}, "xooo\nooo"},
        {"stops at cells holding nothing", {"  ", "", "  "}, 7, {0, 0}, "oo\n\n  "},
        {"never outside the grid", {"     ", "     "}, 3, {0, 0}, "ooo  \nooo  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor editor = EditorWithPicture(c.lines, c.gridCols, 4);
        editor.Picture.Brush = "o";
        FillTool(editor, c.start.first, c.start.second, ToolPhase::Press);
        EXPECT_EQ(test::PictureOf(editor.Picture), c.expected);
    }
}

TEST(FloodFill, ReachesEveryCellOfTheLargestBlankedGrid) {
    // These 100 x 50 = 5000 cells equal the depth limit tested next, so no path here is cut short.
    Editor editor = EditorWithPicture(std::vector<std::string>(50, std::string(100, ' ')), 100, 50);
    editor.Picture.Brush = "o";
    FillTool(editor, 57, 31, ToolPhase::Move);
    EXPECT_EQ(editor.Picture.Lines().All(), std::vector<std::string>(50, std::string(100, 'o')));
}

// The clicked cell counts as the first of the 5000, so columns 0 to 4999 are filled and the last
// 1000 stay blank.
TEST(FloodFill, StopsAPathAtDepthFiveThousand) {
    Editor editor = EditorWithPicture({std::string(6000, ' ')}, 6000, 1);
    editor.Picture.Brush = "o";
    FillTool(editor, 0, 0, ToolPhase::Press);
    EXPECT_EQ(editor.Picture.Lines().Get(0), std::string(5000, 'o') + std::string(1000, ' '));
}

// A cell written with a space still looks open, so the fill can't tell visited cells by their
// content and needs another way to end.
TEST(FloodFill, WithASpaceBrushEndsAndOnlyTheClickedCellChanges) {
    std::vector<std::string> lines(50, std::string(100, ' '));
    lines[10][40] = '#';
    Editor editor = EditorWithPicture(std::move(lines), 100, 50);
    const auto before = editor.Picture.Lines().All();
    editor.Picture.Brush = " ";
    FillTool(editor, 40, 10, ToolPhase::Release);
    auto expected = before;
    expected[10][40] = ' ';
    EXPECT_EQ(editor.Picture.Lines().All(), expected);
}

// Unwatched, a one-byte brush's fill may find its cells by rows rather than by the walk that a
// plot observer follows cell by cell: it must write exactly the walk's cells, on pictures of
// every shape, from any cell in or around the grid, whatever the order of the neighbours.
TEST(FloodFill, WritesTheSameCellsWatchedOrNot) {
    struct Order {
        const char* name;
        // Overlapping pairs, row step then column step, give four neighbours from five numbers:
        // {0, 1, 0, -1, 0} is (0, 1) right, (1, 0) down, (0, -1) left, (-1, 0) up.
        std::array<int, 5> directions;
    };
    const Order orders[] = {
        {"RightDownLeftUp", {0, 1, 0, -1, 0}},
        {"DownLeftUpRight", {1, 0, -1, 0, 1}},
        {"Diagonals", {1, 1, -1, -1, 1}},
    };
    const auto fill = [](std::vector<std::string> lines, int cols, int rows, const Order& order,
                         const char* brush, int col, int row, bool watched) {
        Editor editor = EditorWithPicture(std::move(lines), cols, rows);
        editor.FillDirections = order.directions;
        editor.Picture.Brush = brush;
        test::PlotRecorder recorder(editor.Picture);
        if (!watched) editor.Picture.PlotObserver = nullptr;
        FillTool(editor, col, row, ToolPhase::Press);
        return test::PictureOf(editor.Picture);
    };
    // The fixed seed and plain remainder give the same pictures in every run, so a failing picture
    // number can be found again.
    std::mt19937 random(28);
    const auto below = [&random](int n) {
        return static_cast<int>(random() % static_cast<unsigned>(n));
    };
    for (int picture = 0; picture < 300; ++picture) {
        const int cols = 1 + below(12);
        const int rows = 1 + below(8);
        std::vector<std::string> lines(static_cast<size_t>(below(rows + 2)));
        for (std::string& line : lines) {
            line.resize(static_cast<size_t>(below(cols + 3)));
            for (char& c : line) c = below(10) < 7 ? ' ' : '#';
        }
        // The start may lie up to two cells outside: with 5 columns, col runs from -2 to 6.
        const int col = below(cols + 4) - 2;
        const int row = below(rows + 4) - 2;
        for (const Order& order : orders) {
            for (const char* brush : {"o", " "}) {
                SCOPED_TRACE(testing::Message() << "picture " << picture << ", " << order.name
                                                << ", brush \"" << brush << "\"");
                EXPECT_EQ(fill(lines, cols, rows, order, brush, col, row, false),
                          fill(lines, cols, rows, order, brush, col, row, true));
            }
        }
    }
    // The largest grid, blank, from cells beside it, where every cell of the grid is open.
    const std::vector<std::string> blank(50, std::string(100, ' '));
    // Counting the start beside the grid, a path through all 5000 cells would be 5001 long, one
    // more than the depth limit, so both ways of filling must agree on where it cuts.
    for (const int row : {0, 25, 49}) {
        SCOPED_TRACE(testing::Message() << "largest grid from row " << row);
        EXPECT_EQ(fill(blank, 100, 50, orders[0], "o", -1, row, false),
                  fill(blank, 100, 50, orders[0], "o", -1, row, true));
    }
}

// The row box reports 0 or a negative count while the user types ("-", "5" on the way to 50).
TEST(FloodFill, WithNoRowsWritesNothingWhateverTheBrush) {
    for (const int rows : {0, -1, -9}) {
        for (const char* brush : {" ", "o", ""}) {
            SCOPED_TRACE(testing::Message() << rows << " rows, brush \"" << brush << "\"");
            Editor editor = EditorWithPicture({"   ", "   "}, 20, rows);
            editor.Picture.Brush = brush;
            // A space written over a space leaves the picture unchanged, so only the recorder can
            // show that the space brush plotted nothing.
            test::PlotRecorder recorder(editor.Picture);
            FillTool(editor, 0, 0, ToolPhase::Press);
            FillTool(editor, 1, 1, ToolPhase::Move);
            EXPECT_TRUE(recorder.Plots.empty());
            EXPECT_EQ(test::PictureOf(editor.Picture), "   \n   ");
        }
    }
}

}  // namespace
}  // namespace viv
