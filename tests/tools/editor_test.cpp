/*
 * Checks the way from a pixel under the pointer to a cell in the picture. PixelToCell does the
 * arithmetic, Editor passes press, move and release on to its active tool depending on the mode
 * and the held button, and the tool changes the canvas. The dispatch tests swap in a tool that
 * records its calls in a global list, cleared before each of them. The remaining tests use a fresh
 * Editor, to check its starting state, the freehand tool and the cut made on entering draw mode.
 */
#include "tools/editor.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/picture.h"

namespace viv {
namespace {

TEST(PixelToCell, TruncatesTowardZero) {
    struct Case {
        int x, y;
        Cell expected;
    };
    // Cells are 8 pixels wide and 15 tall, and the division drops the fraction on both sides of
    // zero. So -7 still gives column 0 and -8 is the first to give -1, while 32767 / 8 = 4095.875
    // gives 4095.
    const Case cases[] = {
        {0, 0, {0, 0}},      {7, 14, {0, 0}},      {8, 15, {1, 1}},
        {-1, -1, {0, 0}},    {-7, -14, {0, 0}},    {-8, -15, {-1, -1}},
        {-9, -16, {-1, -1}}, {799, 749, {99, 49}}, {32767, -32768, {4095, -2184}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(PixelToCell(c.x, c.y), c.expected);
    }
}

TEST(StatusText, ShowsTheCellAsPlainDecimals) {
    EXPECT_EQ(StatusText({3, 4}), "X: 3 Y: 4");
    EXPECT_EQ(StatusText({-1, 120}), "X: -1 Y: 120");
}

// A tool that records its calls, to see what the pointer handling dispatches.
struct Call {
    int Col, Row;
    ToolPhase Phase;
    friend bool operator==(const Call&, const Call&) = default;
};
std::vector<Call> gCalls;  // reset by the fixture; tools are plain function pointers
void RecordingTool(EditorState&, int col, int row, ToolPhase phase) {
    gCalls.push_back({col, row, phase});
}

class PointerDispatch : public testing::Test {
  protected:
    void SetUp() override {
        gCalls.clear();
        editor.ActiveTool = RecordingTool;
    }
    Editor editor;
};

TEST_F(PointerDispatch, DrawModeDeliversPressMovesAndRelease) {
    editor.PointerDown(17, 31);
    EXPECT_TRUE(editor.ButtonHeld);
    EXPECT_EQ(editor.PointerMove(25, 31), "X: 3 Y: 2");
    editor.PointerUp(25, 46);
    EXPECT_FALSE(editor.ButtonHeld);
    editor.PointerMove(40, 40);  // no button held: no call
    EXPECT_EQ(gCalls,
              (std::vector<Call>{
                  {2, 2, ToolPhase::Press}, {3, 2, ToolPhase::Move}, {3, 3, ToolPhase::Release}}));
}

TEST_F(PointerDispatch, TextModeCallsNoToolButStillReportsTheCell) {
    editor.ChooseTextMode();
    editor.PointerDown(8, 15);
    EXPECT_EQ(editor.PointerMove(16, 30), "X: 2 Y: 2");
    editor.PointerUp(16, 30);
    EXPECT_TRUE(gCalls.empty());
    EXPECT_FALSE(editor.ButtonHeld);
}

// Losing the focus ends the moves, yet the release must still reach the tool so that it can finish
// what the press began.
TEST_F(PointerDispatch, FocusLossStopsMovesButTheReleaseStillArrives) {
    editor.PointerDown(0, 0);
    editor.FocusLost();
    editor.PointerMove(8, 0);
    editor.PointerUp(16, 0);
    EXPECT_EQ(gCalls, (std::vector<Call>{{0, 0, ToolPhase::Press}, {2, 0, ToolPhase::Release}}));
}

TEST_F(PointerDispatch, ModeButtonsClearTheHeldButton) {
    editor.PointerDown(0, 0);
    editor.ChooseDrawMode();
    EXPECT_FALSE(editor.ButtonHeld);
    editor.PointerDown(0, 0);
    editor.ChooseTextMode();
    EXPECT_FALSE(editor.ButtonHeld);
}

TEST(Editor, StartsAsTheProgramStarts) {
    const Editor editor;
    EXPECT_TRUE(editor.DrawMode);
    EXPECT_FALSE(editor.ButtonHeld);
    EXPECT_EQ(editor.ActiveTool, &FreehandTool);
    EXPECT_EQ(editor.Anchor, (Cell{0, 0}));
    EXPECT_EQ(editor.Picture.Brush, "=");
    EXPECT_EQ(editor.Picture.Lines().Count(), 20);
    EXPECT_EQ(editor.Picture.Lines().All(), std::vector<std::string>(20));
}

TEST(Editor, FreehandWritesTheBrushUnderEveryReportedPosition) {
    Editor editor;
    editor.PointerDown(8, 0);
    editor.PointerMove(24, 0);
    editor.PointerMove(24, 15);
    // At x = -9 the column is -1. A value from -1 to -7 would truncate to column 0 and be drawn.
    editor.PointerUp(-9, 0);  // outside the grid: dropped
    // The first two rows, line breaks included, are exactly ten characters: marks in columns 1 and
    // 3, then in column 3.
    EXPECT_EQ(test::PictureOf(editor.Picture).substr(0, 10), " = =\n   =\n");
}

TEST(Editor, EnteringDrawModeCutsTypedTextToTheGrid) {
    Editor editor;
    editor.ChooseTextMode();
    editor.BeginStep("Frappe");
    // Larger than the grid both ways, so the cut shows in rows (30 to 20) and in columns (90 to
    // 60).
    editor.Picture.ReplaceLines(std::vector<std::string>(30, std::string(90, 'x')));
    editor.ChooseDrawMode();
    EXPECT_TRUE(editor.DrawMode);
    EXPECT_EQ(editor.Picture.Lines().All(), std::vector<std::string>(20, std::string(60, 'x')));
}

}  // namespace
}  // namespace viv
