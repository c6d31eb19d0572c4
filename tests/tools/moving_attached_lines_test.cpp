// The Sélection tool's moves with Traits attachés: a drag or the arrow keys take the lines
// attached to the selection along, in one "Déplacer" step; Esc takes all of it back; while
// the drag goes on, the picture shown is the one the release will leave. With the option
// off a move leaves the lines behind, as it always did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/picture.h"
#include "tools/editor.h"
#include "tools/selection_tool.h"

namespace viv {
namespace {

using Lines = std::vector<std::string>;
using test::PictureOf;

std::string Show(const Lines& lines) {
    std::string picture;
    for (size_t i = 0; i < lines.size(); ++i) picture += (i > 0 ? "\n" : "") + lines[i];
    return picture;
}

// Two boxes joined by an arrow; the right one is selected.
class MovingAttachedLines : public testing::Test {
  protected:
    void SetUp() override {
        editor.Picture.GridCols = 16;
        editor.Picture.GridRows = 6;
        editor.Picture.StartWith(kStart);
        editor.ActiveTool = SelectionTool;
        editor.Select.KeepLines = true;
        Drag({10, 0}, {13, 2});
        ASSERT_EQ(editor.Select.Box, (CellBox{10, 0, 13, 2}));
    }

    void Press(Cell at) { editor.PointerDown(CellLeft(at.Col), CellTop(at.Row)); }
    void MoveTo(Cell at) { editor.PointerMove(CellLeft(at.Col), CellTop(at.Row)); }
    void Release(Cell at) { editor.PointerUp(CellLeft(at.Col), CellTop(at.Row)); }
    void Drag(Cell from, Cell to) {
        Press(from);
        MoveTo(to);
        Release(to);
    }

    // One "Déplacer" step, which undo and redo replay exactly.
    void ExpectOneMoveStep(const Lines& after) {
        EXPECT_EQ(PictureOf(editor.Picture), Show(after));
        EXPECT_FALSE(editor.Picture.ChangeOpen());
        ASSERT_TRUE(editor.Steps.CanUndo());
        EXPECT_EQ(editor.Steps.UndoName(), "Déplacer");
        editor.Undo();
        EXPECT_EQ(PictureOf(editor.Picture), Show(kStart)) << "after undo";
        EXPECT_FALSE(editor.Steps.CanUndo()) << "one step only";
        editor.Redo();
        EXPECT_EQ(PictureOf(editor.Picture), Show(after)) << "after redo";
    }

    const Lines kStart = {
        "+--+      +--+  ",  //
        "|  |----->|  |  ",  //
        "+--+      +--+  ",  //
        "                ",  //
        "                ",  //
        "                ",
    };
    // The right box moved by (2, 3).
    const Lines kMovedDownRight = {
        "+--+            ",  //
        "|  |---+        ",  //
        "+--+   |        ",  //
        "       |    +--+",  //
        "       +--->|  |",  //
        "            +--+",
    };
    Editor editor;
};

TEST_F(MovingAttachedLines, ADragTakesTheLinesAlongInOneStep) {
    Press({11, 1});
    MoveTo({12, 2});
    MoveTo({13, 4});
    // What the view shows while the button is held: the picture with the block floating
    // where it would land, the lines already where they go.
    EXPECT_EQ(Show(editor.ShownLines()), Show(kMovedDownRight));
    Release({13, 4});
    EXPECT_EQ(editor.Select.Box, (CellBox{12, 3, 15, 5}));
    ExpectOneMoveStep(kMovedDownRight);
}

TEST_F(MovingAttachedLines, ArrowKeysTakeTheLinesAlongInOneStep) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(MoveSelection(editor, 0, 1));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(MoveSelection(editor, 1, 0));
    EXPECT_EQ(Show(editor.ShownLines()), Show(kMovedDownRight));
    ASSERT_TRUE(LandFloatingBlock(editor));
    ExpectOneMoveStep(kMovedDownRight);
}

TEST_F(MovingAttachedLines, EscapeTakesAllOfItBack) {
    // During the drag.
    Press({11, 1});
    MoveTo({13, 4});
    ASSERT_TRUE(editor.CancelDrag());
    Release({13, 4});
    EXPECT_EQ(PictureOf(editor.Picture), Show(kStart));
    EXPECT_FALSE(editor.Steps.CanUndo());
    EXPECT_FALSE(editor.Modified());

    // After the arrow keys.
    ASSERT_TRUE(MoveSelection(editor, 1, 1));
    ASSERT_TRUE(CancelFloatingBlock(editor));
    EXPECT_EQ(PictureOf(editor.Picture), Show(kStart));
    EXPECT_FALSE(editor.Modified());
}

TEST_F(MovingAttachedLines, EscapeDuringADragOfAFloatingBlockPutsTheLinesBackWithIt) {
    ASSERT_TRUE(MoveSelection(editor, 0, 3));
    ASSERT_TRUE(MoveSelection(editor, 2, 0));
    const std::string afterKeys = Show(editor.ShownLines());
    EXPECT_EQ(afterKeys, Show(kMovedDownRight));
    Press({13, 4});
    MoveTo({10, 4});
    EXPECT_NE(Show(editor.ShownLines()), afterKeys) << "the drag moved block and lines";
    ASSERT_TRUE(editor.CancelDrag());
    Release({10, 4});
    EXPECT_EQ(Show(editor.ShownLines()), afterKeys);
    ASSERT_TRUE(LandFloatingBlock(editor));
    ExpectOneMoveStep(kMovedDownRight);
}

TEST_F(MovingAttachedLines, ATurnLetsGoOfTheLines) {
    ASSERT_TRUE(MoveSelection(editor, 0, 3));
    ASSERT_TRUE(TurnSelection(editor, BlockTurn::FlipHorizontally));
    const std::string turned = PictureOf(editor.Picture);
    ASSERT_TRUE(MoveSelection(editor, 1, 0));
    EXPECT_EQ(PictureOf(editor.Picture), turned) << "the lines stay as they lay at the turn";
}

TEST_F(MovingAttachedLines, WithTheOptionOffTheLinesStayBehind) {
    editor.Select.KeepLines = false;
    Drag({11, 1}, {13, 4});
    ExpectOneMoveStep({
        "+--+            ",  //
        "|  |----->      ",  //
        "+--+            ",  //
        "            +--+",  //
        "            |  |",  //
        "            +--+",
    });
}

// Where the moved block does not cover a cell, what lay there shows through: a space of a
// block pasted transparent, a cell past the end of a short line. An old run's cell there is
// still taken out, or a piece of the line would stay behind in the box.
TEST(MovingAttachedLinesUnder, TheOldRunGoesWhereTheBlockDoesNotCover) {
    struct Case {
        const char* name;
        Lines picture;
        CellBox selected;
        bool transparent;
        Cell to;  // the drag goes from the selection's top-left cell to here
        Lines expected;
    };
    const Case cases[] = {
        {"UnderATransparentSpace",
         {"+--+      +--+", "|  |----->|  |", "+--+      +--+"},
         {10, 0, 13, 2},
         true,
         {8, 0},
         {"+--+    +--+  ", "|  |--->|  |  ", "+--+    +--+  "}},
        {"PastTheEndOfAnEmptyLine",
         {"", "", "+--+      +--+", "|  |----->|  |", "+--+      +--+", "", "", ""},
         {10, 1, 13, 4},
         false,
         {8, 3},
         {"", "", "+--+          ", "|  |-+        ", "+--+ |  +--+  ", "     +->|  |",
          "        +--+", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor editor;
        editor.Picture.GridCols = 16;
        editor.Picture.GridRows = static_cast<int>(c.picture.size());
        editor.Picture.StartWith(c.picture);
        editor.ActiveTool = SelectionTool;
        editor.Select.KeepLines = true;
        editor.Select.Transparent = c.transparent;
        editor.Select.Box = c.selected;
        const Cell from{c.selected.Left, c.selected.Top};
        editor.PointerDown(CellLeft(from.Col), CellTop(from.Row));
        editor.PointerMove(CellLeft(c.to.Col), CellTop(c.to.Row));
        EXPECT_EQ(Show(editor.ShownLines()), Show(c.expected)) << "while dragged";
        editor.PointerUp(CellLeft(c.to.Col), CellTop(c.to.Row));
        EXPECT_EQ(PictureOf(editor.Picture), Show(c.expected)) << "landed";
        editor.Undo();
        EXPECT_EQ(PictureOf(editor.Picture), Show(c.picture)) << "undone";
    }
}

// The turned block no longer hides what its characters hid: the pieces of the old run that
// lay under them are gone, not left floating beside the block.
TEST(MovingAttachedLinesUnder, ATurnLeavesNoPieceOfTheOldRunBehind) {
    const Lines start = {"+------+", "|      |-----", "+------+"};
    Editor editor;
    editor.Picture.GridCols = 16;
    editor.Picture.GridRows = 10;
    editor.Picture.StartWith(start);
    editor.ActiveTool = SelectionTool;
    editor.Select.KeepLines = true;
    editor.Select.Box = {0, 0, 7, 2};
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(MoveSelection(editor, 1, 0));
    ASSERT_TRUE(MoveSelection(editor, 0, 1));
    ASSERT_TRUE(TurnSelection(editor, BlockTurn::QuarterClockwise));
    const Lines turned = {
        "        ",       //
        "   +-+      |",  //
        "   | |     -+",  //
        "   | |",         //
        "   | |",         //
        "   | |",         //
        "   | |",         //
        "   | |",         //
        "   +-+",
    };
    EXPECT_EQ(Show(editor.ShownLines()), Show(turned)) << "floating";
    ASSERT_TRUE(LandFloatingBlock(editor));
    EXPECT_EQ(PictureOf(editor.Picture), Show(turned)) << "landed";
    editor.Undo();
    EXPECT_EQ(PictureOf(editor.Picture), Show(start)) << "undone";
}

}  // namespace
}  // namespace viv
