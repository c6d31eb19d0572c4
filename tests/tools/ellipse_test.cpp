/*
 * Checks which cells the circle tool and DrawEllipse plot, and in what order. A recorder attached
 * to the canvas collects the plots, repeats included, so the lists show the walk itself and not
 * just the resulting picture. The shape reaches twice as many columns as rows from its centre.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "support/picture.h"
#include "tools/editor.h"
#include "tools/shapes.h"

namespace viv {
namespace {

using Cells = std::vector<std::pair<int, int>>;

const Cells kRadiusTwoAround30And10 = {{31, 12}, {32, 12}, {33, 11}, {34, 11}, {34, 10},
                                       {34, 9},  {33, 9},  {32, 8},  {31, 8},  {30, 8},
                                       {29, 8},  {28, 8},  {27, 9},  {26, 9},  {26, 10},
                                       {26, 11}, {27, 11}, {28, 12}, {29, 12}, {30, 12}};

// The recorder covers the whole drag, and the expected list holds a single walk. A tool that
// plotted on the move as well as on the release would fail.
Cells CircleDrag(std::pair<int, int> press, std::pair<int, int> release) {
    Editor editor;
    editor.BeginStep("Cercle");
    test::PlotRecorder recorder(editor.Picture);
    CircleTool(editor, press.first, press.second, ToolPhase::Press);
    CircleTool(editor, release.first, release.second, ToolPhase::Move);
    CircleTool(editor, release.first, release.second, ToolPhase::Release);
    return recorder.Plots;
}

TEST(CircleTool, WalksThePointsInOrderFromTheBottomRow) {
    struct Case {
        const char* name;
        std::pair<int, int> press, release;
        Cells expected;
    };
    // Columns count half: four columns or two rows both give radius 2, while one column gives 0
    // and draws nothing.
    const Case cases[] = {
        {"release four columns right", {30, 10}, {34, 10}, kRadiusTwoAround30And10},
        {"release two rows down", {30, 10}, {30, 12}, kRadiusTwoAround30And10},
        {"release on the press cell", {30, 10}, {30, 10}, {}},
        {"release one column beside", {30, 10}, {31, 10}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CircleDrag(c.press, c.release), c.expected);
    }
}

// The cells (12, 5) and (8, 5) come twice in a row, and the centre (10, 5) is absent.
TEST(DrawEllipse, RadiusOneRevisitsCellsAndNeverWritesTheCentre) {
    Canvas canvas;
    canvas.BeginChange("Cercle");
    test::PlotRecorder recorder(canvas);
    DrawEllipse(canvas, 10, 5, 1);
    EXPECT_EQ(
        recorder.Plots,
        (Cells{
            {11, 6}, {12, 5}, {12, 5}, {11, 4}, {10, 4}, {9, 4}, {8, 5}, {8, 5}, {9, 6}, {10, 6}}));
}

TEST(DrawEllipse, IsClippedAtTheGridEdgeWithoutWrapping) {
    Canvas canvas;
    canvas.BeginChange("Cercle");
    // Around column 58 the shape spans columns 52 to 64, but the grid ends at 59. Its top, row -2,
    // is cut off too.
    DrawEllipse(canvas, 58, 1, 3);
    for (int row = 0; row < canvas.Lines().Count(); ++row) {
        EXPECT_LE(canvas.Lines().Get(row).size(), 60u) << row;
    }
    EXPECT_EQ(canvas.CellAt(52, 1), "=");  // the left side is drawn
}

TEST(DrawEllipse, LargestRadiusStartsAndEndsOnTheBottomRow) {
    Canvas canvas;
    // Enlarged so that the whole shape fits: columns 50 to 250 and rows 30 to 130.
    canvas.GridCols = 400;
    canvas.GridRows = 200;
    canvas.BeginChange("Cercle");
    test::PlotRecorder recorder(canvas);
    DrawEllipse(canvas, 150, 80, 50);
    ASSERT_EQ(recorder.Plots.size(), 500u);
    EXPECT_EQ(recorder.Plots.front(), std::make_pair(151, 130));
    EXPECT_EQ(recorder.Plots.back(), std::make_pair(150, 130));
    const std::set<std::pair<int, int>> distinct(recorder.Plots.begin(), recorder.Plots.end());
    EXPECT_EQ(distinct.count({250, 80}), 1u);  // rightmost point
    EXPECT_EQ(distinct.count({150, 30}), 1u);  // top
}

}  // namespace
}  // namespace viv
