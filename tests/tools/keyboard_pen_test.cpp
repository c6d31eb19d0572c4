#include "tools/keyboard_pen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/picture.h"
#include "tools/commands.h"
#include "tools/freehand.h"
#include "tools/label_tool.h"
#include "tools/selection_tool.h"
#include "tools/shapes.h"

namespace viv {
namespace {

using test::PictureOf;

// A path of arrows: L, R, U, D, one cell each.
Cell StepOf(char arrow) {
    switch (arrow) {
        case 'L':
            return {-1, 0};
        case 'R':
            return {1, 0};
        case 'U':
            return {0, -1};
        default:
            return {0, 1};
    }
}

// A pointer over the middle of a cell, as a hand would put it: not the pixel the keys use.
int MidX(Cell cell) {
    return CellLeft(cell.Col) + kCellWidth / 2;
}
int MidY(Cell cell) {
    return CellTop(cell.Row) + kCellHeight / 2;
}

struct DrawCase {
    const char* Name;
    Tool Which;
    const char* Arrows;
    Cell Start;
    bool Ascii;
    bool ArrowHead;  // Shift held on the releasing key, or at the pointer's release
    bool ReleaseWithEnter;
};

void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.Name;
}

class KeysDrawAsThePointer : public testing::TestWithParam<DrawCase> {};

// Space, the arrows and Space again against a press, a move over every cell the cursor
// passed and a release, with the pointer: the same picture, and the same one step.
TEST_P(KeysDrawAsThePointer, SamePictureAndStep) {
    const DrawCase& c = GetParam();
    Editor keys;
    Editor pointer;
    for (Editor* editor : {&keys, &pointer}) {
        // Something under the figures, for the ASCII style to join with.
        editor->ChooseTool(LineTool);
        editor->PointerDown(MidX({2, 6}), MidY({2, 6}));
        editor->PointerUp(MidX({30, 6}), MidY({30, 6}));
        editor->ChooseTool(c.Which);
        editor->AsciiStyle = c.Ascii;
    }

    KeyboardPen pen(keys);
    pen.FollowPointer(c.Start, false);
    pen.Space(false);
    EXPECT_TRUE(pen.Down());
    for (const char* arrow = c.Arrows; *arrow != '\0'; ++arrow) {
        const Cell step = StepOf(*arrow);
        EXPECT_TRUE(pen.Step(step.Col, step.Row).has_value());
    }
    if (c.ReleaseWithEnter) {
        EXPECT_TRUE(pen.Release(c.ArrowHead));
    } else {
        pen.Space(c.ArrowHead);
    }
    EXPECT_FALSE(pen.Down());
    EXPECT_FALSE(keys.ButtonHeld);

    Cell at = c.Start;
    pointer.PointerDown(MidX(at), MidY(at));
    for (const char* arrow = c.Arrows; *arrow != '\0'; ++arrow) {
        at = {at.Col + StepOf(*arrow).Col, at.Row + StepOf(*arrow).Row};
        pointer.PointerMove(MidX(at), MidY(at));
    }
    pointer.PointerUp(MidX(at), MidY(at), c.ArrowHead);

    EXPECT_EQ(pen.At(), at);
    EXPECT_EQ(PictureOf(keys.Picture), PictureOf(pointer.Picture));
    EXPECT_NE(PictureOf(keys.Picture), "") << "the case draws nothing to compare";
    EXPECT_EQ(keys.Steps.Count(), pointer.Steps.Count());
    EXPECT_EQ(keys.Steps.UndoName(), pointer.Steps.UndoName());
    keys.Undo();
    pointer.Undo();
    EXPECT_EQ(PictureOf(keys.Picture), PictureOf(pointer.Picture));
}

const DrawCase kDrawCases[] = {
    {"FreehandPlotsAlongThePath", FreehandTool, "RRRDDLU", {4, 2}, false, false, false},
    {"FreehandAsciiFollowsTheStroke", FreehandTool, "RRRDDDDRR", {4, 4}, true, false, false},
    {"LineToTheLastCell", LineTool, "RRRRRRRDDD", {3, 1}, false, false, false},
    {"LineAsciiCrossesALine", LineTool, "DDDDDD", {8, 3}, true, false, false},
    {"LineAsciiShiftGivesAnArrowHead", LineTool, "RRRRR", {8, 3}, true, true, false},
    {"LineAsciiShiftOnEnterGivesAnArrowHead", LineTool, "UUUU", {8, 9}, true, true, true},
    {"LineBackAlongItselfDrawsOneCell", LineTool, "RRLL", {5, 5}, false, false, false},
    {"RectangleOutline", RectangleTool, "RRRRRRDDDD", {10, 2}, false, false, false},
    {"RectangleAsciiJoinsTheLine", RectangleTool, "RRRRRRDDDDDD", {10, 2}, true, false, true},
    {"BlockFilled", BlockTool, "RRRRDD", {12, 8}, false, false, false},
    {"CircleAroundThePress", CircleTool, "RRRRDD", {20, 9}, false, false, false},
    {"ReleaseAtThePressCell", RectangleTool, "", {7, 7}, false, false, false},
};

INSTANTIATE_TEST_SUITE_P(EachTool, KeysDrawAsThePointer, testing::ValuesIn(kDrawCases),
                         [](const testing::TestParamInfo<DrawCase>& info) {
                             return std::string(info.param.Name);
                         });

class KeyboardPenTest : public testing::Test {
  protected:
    Editor editor;
    KeyboardPen pen{editor};
};

TEST_F(KeyboardPenTest, MovingWithThePenUpDrawsNothingAndReportsTheCell) {
    EXPECT_EQ(pen.At(), (Cell{0, 0}));
    EXPECT_EQ(pen.Step(1, 0), "X: 1 Y: 0");
    EXPECT_EQ(pen.Step(0, 1), "X: 1 Y: 1");
    EXPECT_EQ(PictureOf(editor.Picture), std::string(19, '\n'));
    EXPECT_FALSE(editor.Steps.CanUndo());
}

TEST_F(KeyboardPenTest, TheCursorNeverLeavesTheGrid) {
    EXPECT_EQ(pen.Step(-1, 0), std::nullopt);
    EXPECT_EQ(pen.Step(0, -1), std::nullopt);
    EXPECT_EQ(pen.At(), (Cell{0, 0}));

    const Cell last{editor.Picture.GridCols - 1, editor.Picture.GridRows - 1};
    pen.FollowPointer(last, false);
    EXPECT_EQ(pen.Step(1, 0), std::nullopt);
    EXPECT_EQ(pen.Step(0, 1), std::nullopt);
    EXPECT_EQ(pen.At(), last);

    // A pointer over the canvas past the grid's cells, or left of it.
    pen.FollowPointer({last.Col + 1, last.Row + 3}, false);
    EXPECT_EQ(pen.At(), last);
    pen.FollowPointer({-1, 4}, false);
    EXPECT_EQ(pen.At(), (Cell{0, 4}));

    // The grid shrinks under the cursor: it stays on the grid, and goes on from there.
    pen.FollowPointer(last, false);
    editor.Picture.GridCols = 20;
    editor.Picture.GridRows = 20;
    EXPECT_EQ(pen.At(), (Cell{19, 19}));
    EXPECT_EQ(pen.Step(-1, 0), "X: 18 Y: 19");
}

// A held freehand stroke along the grid's last row stops at the corner: the blocked arrow
// reaches no tool, and no cell past the grid is written.
TEST_F(KeyboardPenTest, AHeldStrokeStopsAtTheGridsEdge) {
    pen.FollowPointer({57, 19}, false);
    pen.Space(false);
    for (int i = 0; i < 5; ++i) pen.Step(1, 0);
    pen.Step(0, 1);
    pen.Space(false);
    EXPECT_EQ(pen.At(), (Cell{59, 19}));
    EXPECT_EQ(editor.Picture.Lines().Get(19), std::string(57, ' ') + "===");
    EXPECT_EQ(editor.Steps.Count(), size_t{1});
}

TEST_F(KeyboardPenTest, EscapeCancelsAsForADrag) {
    editor.ChooseTool(RectangleTool);
    pen.FollowPointer({3, 3}, false);
    pen.Space(false);
    pen.Step(1, 0);
    pen.Step(0, 1);
    EXPECT_TRUE(pen.Cancel());
    EXPECT_FALSE(pen.Down());
    EXPECT_FALSE(editor.ButtonHeld);
    EXPECT_FALSE(editor.Steps.CanUndo());
    EXPECT_EQ(PictureOf(editor.Picture), std::string(19, '\n'));
    EXPECT_FALSE(pen.Cancel());

    // The next Space is a press again, from where the cursor stands.
    pen.Space(false);
    pen.Step(1, 0);
    pen.Space(false);
    EXPECT_EQ(editor.Picture.Lines().Get(4), "    ==");
    EXPECT_EQ(editor.Steps.Count(), size_t{1});
}

TEST_F(KeyboardPenTest, FreehandEscapeTakesBackWhatThePressAndMovesWrote) {
    pen.Space(false);
    pen.Step(1, 0);
    pen.Step(1, 0);
    EXPECT_EQ(editor.Picture.Lines().Get(0), "===");
    EXPECT_TRUE(pen.Cancel());
    EXPECT_EQ(editor.Picture.Lines().Get(0), "");
    EXPECT_FALSE(editor.Steps.CanUndo());
}

TEST_F(KeyboardPenTest, FillFillsFromTheCursorAtOnce) {
    Editor pointer;
    for (Editor* each : {&editor, &pointer}) {
        BlankPicture(*each);
        each->ChooseTool(RectangleTool);
        each->PointerDown(MidX({5, 5}), MidY({5, 5}));
        each->PointerUp(MidX({15, 10}), MidY({15, 10}));
        each->ChooseTool(FillTool);
        each->Picture.Brush = "#";
    }
    pen.FollowPointer({9, 7}, false);
    pen.Space(false);
    EXPECT_FALSE(pen.Down());
    EXPECT_FALSE(editor.ButtonHeld);
    pointer.PointerDown(MidX({9, 7}), MidY({9, 7}));
    pointer.PointerUp(MidX({9, 7}), MidY({9, 7}));
    EXPECT_EQ(PictureOf(editor.Picture), PictureOf(pointer.Picture));
    EXPECT_EQ(editor.Picture.Lines().Get(7).substr(0, 17), "     =#########= ");
    EXPECT_EQ(editor.Steps.UndoName(), "Remplissage");
    EXPECT_EQ(editor.Steps.Count(), pointer.Steps.Count());
}

TEST_F(KeyboardPenTest, WorksOnlyWithTheSixDrawingToolsInDrawMode) {
    const struct {
        Tool Which;
        bool Works;
    } cases[] = {{FreehandTool, true},   {LineTool, true},   {RectangleTool, true},
                 {BlockTool, true},      {CircleTool, true}, {FillTool, true},
                 {SelectionTool, false}, {LabelTool, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ToolName(c.Which));
        editor.ChooseTool(c.Which);
        EXPECT_EQ(pen.Works(), c.Works);
        pen.Space(false);
        EXPECT_EQ(pen.Down() || c.Which == FillTool, c.Works);
        pen.Space(false);
    }
    editor.ChooseTool(FreehandTool);
    editor.ChooseTextMode();
    EXPECT_FALSE(pen.Works());
    const std::string before = PictureOf(editor.Picture);
    pen.Space(false);
    EXPECT_FALSE(editor.ButtonHeld);
    EXPECT_EQ(PictureOf(editor.Picture), before);
}

// The pen is down only while its press is the editor's held button.
TEST_F(KeyboardPenTest, WhatEndsADragLiftsThePen) {
    const struct {
        const char* Name;
        void (*End)(Editor& editor, KeyboardPen& pen);
    } cases[] = {
        {"focus lost", [](Editor& e, KeyboardPen&) { e.FocusLost(); }},
        {"a cancelled drag (a modal box)", [](Editor& e, KeyboardPen&) { e.CancelDrag(); }},
        {"text mode", [](Editor& e, KeyboardPen&) { e.ChooseTextMode(); }},
        // The pointer's drag held now, not the pen's.
        {"a pointer press",
         [](Editor& e, KeyboardPen& p) {
             e.PointerDown(MidX({9, 9}), MidY({9, 9}));
             p.FollowPointer({9, 9}, true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Editor fresh;
        KeyboardPen freshPen(fresh);
        freshPen.Space(false);
        ASSERT_TRUE(freshPen.Down());
        c.End(fresh, freshPen);
        EXPECT_FALSE(freshPen.Down());
        EXPECT_FALSE(freshPen.Release(false));
        EXPECT_FALSE(freshPen.Cancel());
    }
}

TEST_F(KeyboardPenTest, ShiftArrowsSelectFromTheCursorWithNothingSelected) {
    editor.ChooseTool(SelectionTool);
    pen.FollowPointer({4, 3}, false);
    EXPECT_TRUE(pen.SelectStep(1, 0));
    EXPECT_TRUE(pen.SelectStep(1, 0));
    EXPECT_TRUE(pen.SelectStep(0, 1));
    EXPECT_EQ(editor.Select.Box, (CellBox{4, 3, 6, 4}));
    EXPECT_EQ(pen.At(), (Cell{6, 4}));
    // Back past where they began: the box turns over that cell.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(pen.SelectStep(-1, 0));
    EXPECT_EQ(editor.Select.Box, (CellBox{2, 3, 4, 4}));
    EXPECT_FALSE(editor.Steps.CanUndo());  // selecting changes nothing

    // The same drag with the pointer selects the same box.
    Editor pointer;
    pointer.ChooseTool(SelectionTool);
    pointer.PointerDown(MidX({4, 3}), MidY({4, 3}));
    pointer.PointerMove(MidX({2, 4}), MidY({2, 4}));
    pointer.PointerUp(MidX({2, 4}), MidY({2, 4}));
    EXPECT_EQ(editor.Select.Box, pointer.Select.Box);
}

// A Shift+arrow at the grid's edge selects nothing (a press and release in one cell); the next
// ones, after the cursor went elsewhere, start from the cursor, not from that edge.
TEST_F(KeyboardPenTest, ShiftArrowsAfterOneThatSelectedNothingStartFromTheCursor) {
    editor.ChooseTool(SelectionTool);
    EXPECT_TRUE(pen.SelectStep(-1, 0));
    EXPECT_TRUE(editor.Select.Box.Empty());
    pen.FollowPointer({5, 5}, false);
    EXPECT_TRUE(pen.SelectStep(1, 0));
    EXPECT_EQ(editor.Select.Box, (CellBox{5, 5, 6, 5}));
}

TEST_F(KeyboardPenTest, ShiftArrowsLeaveAnotherSelectionAlone) {
    editor.ChooseTool(SelectionTool);
    editor.PointerDown(MidX({1, 1}), MidY({1, 1}));
    editor.PointerUp(MidX({5, 5}), MidY({5, 5}));
    const CellBox made = editor.Select.Box;
    EXPECT_FALSE(pen.SelectStep(1, 0));
    EXPECT_EQ(editor.Select.Box, made);

    // Nor do they act with another tool.
    editor.ChooseTool(LineTool);
    EXPECT_FALSE(pen.SelectStep(1, 0));
    EXPECT_TRUE(editor.Select.Box.Empty());
}

}  // namespace
}  // namespace viv
