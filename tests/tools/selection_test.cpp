// The Sélection tool and what acts on a selection: selecting, moving by drag and by the
// arrow keys, deleting, cutting, pasting opaque and transparent, the turns; each change one
// step that undo and redo replay exactly.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/picture.h"
#include "tools/editor.h"
#include "tools/selection_tool.h"

namespace viv {
namespace {

using Lines = std::vector<std::string>;
using test::PictureOf;

// Rows of a block with "~" for a cell that holds nothing.
std::string Show(const Block& block) {
    std::string shown;
    for (int r = 0; r < block.Rows; ++r) {
        if (r > 0) shown += '\n';
        for (int c = 0; c < block.Cols; ++c) {
            shown += block.Holds(c, r) ? static_cast<char>(block.ByteAt(c, r)) : '~';
        }
    }
    return shown;
}

std::string Show(const Lines& lines) {
    std::string picture;
    for (size_t i = 0; i < lines.size(); ++i) picture += (i > 0 ? "\n" : "") + lines[i];
    return picture;
}

// A block from rows written with "~" for cells holding nothing.
Block BlockOf(const Lines& rows) {
    Block block = EmptyBlock(rows.empty() ? 0 : static_cast<int>(rows[0].size()),
                             static_cast<int>(rows.size()));
    for (int r = 0; r < block.Rows; ++r) {
        for (int c = 0; c < block.Cols; ++c) {
            const char ch = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (ch == '~') continue;
            block.Bytes[block.Index(c, r)] = ch;
            block.Held[block.Index(c, r)] = 1;
        }
    }
    return block;
}

TEST(TurnBlock, TurnsCellsAndCharacters) {
    struct Case {
        const char* name;
        Lines rows;
        BlockTurn turn;
        const char* expected;
    };
    const Case cases[] = {
        {"HorizontalSwapsMirroredPairs",
         {"/(<[{\xAB", "ab~~~~"},
         BlockTurn::FlipHorizontally,
         "\xBB}]>)\\\n~~~~ba"},
        {"HorizontalKeepsTheRest", {"-|^v"}, BlockTurn::FlipHorizontally, "v^|-"},
        {"VerticalSwapsSlashesOnly", {"/(", "\\~"}, BlockTurn::FlipVertically, "/~\n\\("},
        {"VerticalKeepsBrackets", {"<^", "v>"}, BlockTurn::FlipVertically, "v>\n<^"},
        // Clockwise: the left column, read upward, becomes the top row.
        {"QuarterTurnsClockwise", {"ab", "cd", "e~"}, BlockTurn::QuarterClockwise, "eca\n~db"},
        {"QuarterSwapsDashBarAndSlashes",
         {"-|/\\("},
         BlockTurn::QuarterClockwise,
         "|\n-\n\\\n/\n("},
        {"QuarterOfOneCell", {"x"}, BlockTurn::QuarterClockwise, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Show(TurnBlock(BlockOf(c.rows), c.turn)), c.expected);
    }
}

TEST(TurnBlock, FourQuarterTurnsAndTwoFlipsGiveTheBlockBack) {
    const Block block = BlockOf({"/-(ab", "|~~\\c", "<>x~~"});
    Block turned = block;
    for (int i = 0; i < 4; ++i) turned = TurnBlock(turned, BlockTurn::QuarterClockwise);
    EXPECT_EQ(Show(turned), Show(block));
    for (const BlockTurn flip : {BlockTurn::FlipHorizontally, BlockTurn::FlipVertically}) {
        EXPECT_EQ(Show(TurnBlock(TurnBlock(block, flip), flip)), Show(block));
    }
}

TEST(BlockClipboard, ExactBytesAndUtf8) {
    // Every byte a picture's file keeps survives the exact form, the five undefined ones
    // included; NUL and a lone CR, which it cannot keep, make no block, and CR LF ends a row.
    std::string all;
    for (int b = 0; b < 256; ++b) {
        if (b != '\n' && b != '\0' && b != '\r') all += static_cast<char>(b);
    }
    const Block wide = BlockFromBytes(all + "\r\nab").Content;
    EXPECT_EQ(wide.Cols, 253);
    EXPECT_EQ(BlockBytes(wide), all + "\nab");
    EXPECT_FALSE(wide.Holds(2, 1)) << "past a short row's end the block holds nothing";
    EXPECT_EQ(BlockFromBytes(std::string("a\0", 2)).Unkept, UnkeptByte::Nul);
    EXPECT_EQ(BlockFromBytes("a\rb\n").Unkept, UnkeptByte::LoneCr);
    EXPECT_TRUE(BlockFromBytes("a\rb\n").Content.Empty());

    // A row ends after its last held cell; a cell holding nothing before it is a space.
    EXPECT_EQ(BlockBytes(BlockOf({"~a~~", "~~~~", "b~c~"})), " a\n\nb c");
    EXPECT_EQ(BlockUtf8(BlockFromBytes("\xE9\x80\n\x81|").Content), "\u00E9\u20AC\n\u0081|");
}

TEST(BlockClipboard, TextFromOtherPrograms) {
    const PastedBlock crlf = BlockFromText(U"\u00E9\u20AC\r\nab\nc\r\n");
    ASSERT_TRUE(crlf.Accepted());
    EXPECT_EQ(Show(crlf.Content), "\xE9\x80\nab\nc~") << "a final line break adds no row";
    // A lone CR would land as a cell that the picture's file reads back as a line break.
    EXPECT_EQ(BlockFromText(U"ab\rc\n").Unkept, UnkeptByte::LoneCr);
    EXPECT_EQ(BlockFromText(std::u32string(U"a\0b", 3)).Unkept, UnkeptByte::Nul);

    // A character the code page lacks lands as "?", counted, and refuses nothing.
    const PastedBlock lacking = BlockFromText(U"a\u2713b\n\u2713\u00E9\u2580");
    ASSERT_TRUE(lacking.Accepted());
    EXPECT_EQ(Show(lacking.Content), "a?b\n?\xE9?");
    EXPECT_EQ(lacking.Converted.Replaced, 3);

    EXPECT_TRUE(BlockFromText(U"").Content.Empty());
}

// A diagram drawn with Unicode's lines comes in as the picture's ASCII lines, counted; the
// characters the code page holds are taken as they are, and one it lacks becomes "?".
TEST(BlockClipboard, TextWithUnicodeLinesComesInAsAsciiLines) {
    const PastedBlock box = BlockFromText(U"╭──╮\n│é→│\n╰══╝\n");
    ASSERT_TRUE(box.Accepted());
    EXPECT_EQ(Show(box.Content), "+--+\n|\xE9>|\n+--+");
    EXPECT_EQ(box.Converted, (Cp1252Conversion{11, 0}));

    EXPECT_EQ(BlockFromText(U"+-|\u00E9").Converted, (Cp1252Conversion{0, 0}));

    const PastedBlock both = BlockFromText(U"\u250C\u2500\u2713\u2510");
    ASSERT_TRUE(both.Accepted());
    EXPECT_EQ(Show(both.Content), "+-?+");
    EXPECT_EQ(both.Converted, (Cp1252Conversion{3, 1})) << "the lines are turned, not replaced";
}

// A block's size comes from its bytes: as many rows as line breaks, as wide as the longest
// row. Two megabytes shaped as a million short rows and one row of a million bytes would
// make a block of a million million cells: both forms measure it first and make none.
TEST(BlockClipboard, BlocksPastTheBoundAreMeasuredNotMade) {
    const std::string lines(1'000'000, '\n');
    const std::string longRow(1'000'000, 'x');
    const PastedBlock bytes = BlockFromBytes(lines + longRow);
    EXPECT_FALSE(bytes.Accepted());
    EXPECT_TRUE(bytes.Oversize());
    EXPECT_EQ(bytes.OversizeCols, 1'000'000u);
    EXPECT_EQ(bytes.OversizeRows, 1'000'001u);
    EXPECT_TRUE(bytes.Content.Empty());

    const std::u32string text = std::u32string(1'000'000, U'\n') + std::u32string(1'000'000, U'é');
    const PastedBlock fromText = BlockFromText(text);
    EXPECT_TRUE(fromText.Oversize());
    EXPECT_EQ(fromText.Converted.Replaced, 0) << "every character has its byte";
    EXPECT_TRUE(fromText.Content.Empty());

    // At the bound itself the block is made; one row more and it is not.
    const size_t cols = 4096, rows = kMaxPastedCells / cols;
    const std::string atBound = std::string(cols, '#') + std::string(rows - 1, '\n');
    const PastedBlock largest = BlockFromBytes(atBound);
    ASSERT_TRUE(largest.Accepted());
    EXPECT_EQ(largest.Content.Cols, static_cast<int>(cols));
    EXPECT_EQ(largest.Content.Rows, static_cast<int>(rows));
    EXPECT_TRUE(BlockFromBytes(atBound + "\n").Oversize());

    // An empty row counts as one cell: as many line breaks as the bound alone are refused.
    EXPECT_TRUE(BlockFromBytes(std::string(kMaxPastedCells, '\n')).Oversize());
}

// --- The tool on a picture -------------------------------------------------------------------

// An 8 x 4 grid over a picture whose lines end at different columns.
class SelectionOnPicture : public testing::Test {
  protected:
    void SetUp() override {
        editor.Picture.GridCols = 8;
        editor.Picture.GridRows = 4;
        editor.Picture.StartWith(kStart);
        editor.ActiveTool = SelectionTool;
    }

    // A fresh editor on the same picture, for the next case of a table.
    void Restart() {
        editor = Editor();
        SetUp();
    }

    void Drag(Cell from, Cell to) {
        editor.PointerDown(CellLeft(from.Col), CellTop(from.Row));
        editor.PointerMove(CellLeft(to.Col), CellTop(to.Row));
        editor.PointerUp(CellLeft(to.Col), CellTop(to.Row));
    }

    // The step just made: its name, and undo and redo give the exact bytes each side.
    void ExpectOneStep(const char* name, const Lines& after) {
        EXPECT_FALSE(editor.Picture.ChangeOpen());
        ASSERT_TRUE(editor.Steps.CanUndo());
        EXPECT_EQ(editor.Steps.UndoName(), name);
        editor.Undo();
        EXPECT_EQ(PictureOf(editor.Picture), Show(kStart)) << "after undo";
        EXPECT_FALSE(editor.Steps.CanUndo()) << "one step only";
        editor.Redo();
        EXPECT_EQ(PictureOf(editor.Picture), Show(after)) << "after redo";
    }

    const Lines kStart = {"ab/cd", "x(y)", "", "1234567"};
    Editor editor;
};

TEST_F(SelectionOnPicture, DragSelectsTheBoxClippedToTheGrid) {
    Drag({6, 2}, {1, 1});
    EXPECT_EQ(editor.Select.Box, (CellBox{1, 1, 6, 2}));
    Drag({5, 3}, {20, 9});
    EXPECT_EQ(editor.Select.Box, (CellBox{5, 3, 7, 3}));
    Drag({-3, -3}, {-1, 5});
    EXPECT_TRUE(editor.Select.Box.Empty()) << "a box left of the grid selects nothing";
    EXPECT_EQ(PictureOf(editor.Picture), Show(kStart));
    EXPECT_FALSE(editor.Steps.CanUndo()) << "selecting is no step";
}

TEST_F(SelectionOnPicture, AClickOutsideDropsTheSelection) {
    Drag({0, 0}, {1, 1});
    Drag({5, 3}, {5, 3});
    EXPECT_TRUE(editor.Select.Box.Empty());
    SelectWholeGrid(editor);
    EXPECT_EQ(editor.Select.Box, (CellBox{0, 0, 7, 3}));
}

TEST_F(SelectionOnPicture, DragFromInsideMovesAndLandsAtTheRelease) {
    Drag({0, 0}, {1, 1});
    Drag({0, 0}, {3, 2});
    // The cells left become spaces; the block lands over row 2 (empty) and row 3.
    const Lines after = {"  /cd", "  y)", "   ab", "123x(67"};
    EXPECT_EQ(PictureOf(editor.Picture), Show(after));
    EXPECT_FALSE(editor.Select.Floating);
    EXPECT_EQ(editor.Select.Box, (CellBox{3, 2, 4, 3}));
    ExpectOneStep("Déplacer", after);
}

TEST_F(SelectionOnPicture, CellsPastALineEndStayNothingWhenLeft) {
    Drag({2, 1}, {5, 2});  // row 1 ends at column 3; row 2 is empty
    Drag({2, 1}, {2, 3});
    const Lines after = {"ab/cd", "x(  ", "", "12y)567"};
    EXPECT_EQ(PictureOf(editor.Picture), Show(after));
    ExpectOneStep("Déplacer", after);
}

TEST_F(SelectionOnPicture, ArrowKeysFloatTheBlockUntilEnter) {
    Drag({0, 0}, {1, 0});
    ASSERT_TRUE(MoveSelection(editor, 1, 0));
    ASSERT_TRUE(MoveSelection(editor, 1, 0));
    ASSERT_TRUE(MoveSelection(editor, 0, 1));
    ASSERT_TRUE(editor.Select.Floating);
    // The "d" under the block is kept while it floats over it.
    EXPECT_EQ(PictureOf(editor.Picture), Show({"  /cd", "x(y)", "", "1234567"}));
    EXPECT_EQ(editor.Select.Box, (CellBox{2, 1, 3, 1}));
    ASSERT_TRUE(MoveSelection(editor, 0, -1));
    ASSERT_TRUE(LandFloatingBlock(editor));
    const Lines after = {"  abd", "x(y)", "", "1234567"};
    EXPECT_EQ(PictureOf(editor.Picture), Show(after));
    EXPECT_EQ(editor.Select.Box, (CellBox{2, 0, 3, 0})) << "the landed block stays selected";
    ExpectOneStep("Déplacer", after);
}

TEST_F(SelectionOnPicture, ArrowKeysKeepTheBlockOnTheGrid) {
    EXPECT_FALSE(MoveSelection(editor, 1, 0)) << "nothing selected";
    Drag({0, 0}, {1, 0});
    EXPECT_TRUE(MoveSelection(editor, -1, 0)) << "partly off the grid is allowed";
    EXPECT_EQ(editor.Select.Box, (CellBox{0, 0, 0, 0}));
    EXPECT_FALSE(MoveSelection(editor, -1, 0)) << "wholly off the grid is not";
    ASSERT_TRUE(LandFloatingBlock(editor));
    EXPECT_EQ(PictureOf(editor.Picture), Show({"b /cd", "x(y)", "", "1234567"}));
}

// Esc on a block the user moved (the arrows, or a drag whose button is released) lands the
// move, one step that Annuler takes back: the move is never thrown away with no way back. A
// pasted block not yet landed is given up.
TEST_F(SelectionOnPicture, EscapeLandsAMoveAndGivesUpAPaste) {
    struct Case {
        const char* name;
        std::function<void()> make;
        Lines after;       // the picture once Esc was pressed
        const char* step;  // the step Annuler then takes back, "" for none
    };
    const Block pasted = BlockOf({"PQ"});
    const Case cases[] = {
        {"moved by the arrows",
         [&] {
             Drag({0, 0}, {1, 0});
             MoveSelection(editor, 0, 2);
         },
         {"  /cd", "x(y)", "ab", "1234567"},
         "Déplacer"},
        {"moved by the arrows, then dragged and released",
         [&] {
             Drag({0, 0}, {1, 0});
             MoveSelection(editor, 1, 0);
             Drag({1, 0}, {3, 2});
         },
         {"  /cd", "x(y)", "   ab", "1234567"},
         "Déplacer"},
        {"pasted",
         [&] {
             PasteBlock(editor, pasted, {5, 1});
         },
         kStart, ""},
        {"pasted, then dragged and released",
         [&] {
             PasteBlock(editor, pasted, {5, 1});
             Drag({5, 1}, {5, 2});
         },
         kStart, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        c.make();
        ASSERT_TRUE(editor.Select.Floating);
        ASSERT_TRUE(EscapeFloatingBlock(editor));
        EXPECT_FALSE(editor.Select.Floating);
        EXPECT_EQ(PictureOf(editor.Picture), Show(c.after));
        if (*c.step == '\0') {
            EXPECT_FALSE(editor.Steps.CanUndo());
            EXPECT_FALSE(editor.Modified());
            continue;
        }
        ExpectOneStep(c.step, c.after);
    }
    EXPECT_FALSE(EscapeFloatingBlock(editor)) << "nothing floats";
}

// Copying a box that starts past a short line's end: those cells hold nothing.
TEST_F(SelectionOnPicture, CopyPastAShortLinesEnd) {
    Drag({4, 1}, {6, 3});
    const std::optional<Block> copied = CopySelection(editor);
    ASSERT_TRUE(copied);
    EXPECT_EQ(Show(*copied), "~~~\n~~~\n567");
}

TEST_F(SelectionOnPicture, EscapeTakesBackAMoveExactly) {
    Drag({0, 0}, {2, 1});
    ASSERT_TRUE(MoveSelection(editor, 2, 2));
    ASSERT_TRUE(CancelFloatingBlock(editor));
    EXPECT_EQ(PictureOf(editor.Picture), Show(kStart));
    EXPECT_EQ(editor.Select.Box, (CellBox{0, 0, 2, 1})) << "selected where it came from";

    // Esc while the drag holds the button.
    editor.PointerDown(CellLeft(1), CellTop(1));
    editor.PointerMove(CellLeft(4), CellTop(2));
    ASSERT_TRUE(editor.CancelDrag());
    editor.PointerUp(CellLeft(4), CellTop(2));
    EXPECT_EQ(PictureOf(editor.Picture), Show(kStart));
    EXPECT_EQ(editor.Select.Box, (CellBox{0, 0, 2, 1}));
    EXPECT_FALSE(editor.Select.Floating);
    EXPECT_FALSE(editor.Steps.CanUndo());
    EXPECT_FALSE(editor.Modified());
}

TEST_F(SelectionOnPicture, DeleteAndCutLeaveSpaces) {
    for (const char* name : {"Supprimer", "Couper"}) {
        SCOPED_TRACE(name);
        Restart();
        Drag({1, 0}, {4, 2});
        const std::optional<Block> copied = CopySelection(editor);
        ASSERT_TRUE(copied);
        EXPECT_EQ(Show(*copied), "b/cd\n(y)~\n~~~~");
        ASSERT_TRUE(DeleteSelection(editor, name));
        const Lines after = {"a    ", "x   ", "", "1234567"};
        EXPECT_EQ(PictureOf(editor.Picture), Show(after));
        ExpectOneStep(name, after);
    }
}

// A box that starts past a line's end copies nothing of that line: its cells hold nothing, as
// they do in the picture, and the rows that reach the box keep their bytes.
TEST_F(SelectionOnPicture, ACopyStartingPastShortLinesHoldsNothingOfThem) {
    Drag({5, 0}, {7, 3});  // rows 0 and 1 end before column 5, row 2 is empty
    const std::optional<Block> copied = CopySelection(editor);
    ASSERT_TRUE(copied);
    EXPECT_EQ(Show(*copied), "~~~\n~~~\n~~~\n67~");
}

TEST_F(SelectionOnPicture, DeletingAMovedBlockVacatesOnlyWhereItCameFrom) {
    Drag({0, 0}, {1, 0});
    ASSERT_TRUE(MoveSelection(editor, 0, 3));
    ASSERT_TRUE(DeleteSelection(editor, "Supprimer"));
    const Lines after = {"  /cd", "x(y)", "", "1234567"};
    EXPECT_EQ(PictureOf(editor.Picture), Show(after));
    EXPECT_FALSE(editor.Select.Floating);
    ExpectOneStep("Supprimer", after);
}

TEST_F(SelectionOnPicture, PastedBlockFloatsUntilDropped) {
    editor.ActiveTool = FreehandTool;
    PasteBlock(editor, BlockFromBytes("p q\nrs").Content, {1, 2});
    EXPECT_EQ(editor.ActiveTool, &SelectionTool);
    EXPECT_EQ(editor.Select.Box, (CellBox{1, 2, 3, 3}));
    EXPECT_EQ(PictureOf(editor.Picture), Show(kStart)) << "nothing written while it floats";
    // A drag from inside moves it, and it floats on.
    Drag({2, 2}, {3, 1});
    ASSERT_TRUE(editor.Select.Floating);
    EXPECT_EQ(editor.Select.Floating->At, (Cell{2, 1}));
    // A click outside lands it and selects nothing.
    Drag({7, 0}, {7, 0});
    EXPECT_FALSE(editor.Select.Floating);
    EXPECT_TRUE(editor.Select.Box.Empty());
    const Lines after = {"ab/cd", "x(p q", "  rs", "1234567"};
    EXPECT_EQ(PictureOf(editor.Picture), Show(after));
    ExpectOneStep("Coller", after);
}

TEST_F(SelectionOnPicture, TransparentPasteKeepsWhatLiesUnderSpaces) {
    editor.Select.Transparent = true;
    PasteBlock(editor, BlockFromBytes("p q\n r").Content, {0, 0});
    const std::vector<PreviewCell> shown = FloatingCells(editor);
    EXPECT_EQ(shown, (std::vector<PreviewCell>{{{0, 0}, 'p'}, {{2, 0}, 'q'}, {{1, 1}, 'r'}}));
    ASSERT_TRUE(LandFloatingBlock(editor));
    const Lines after = {"pbqcd", "xry)", "", "1234567"};
    EXPECT_EQ(PictureOf(editor.Picture), Show(after));
    ExpectOneStep("Coller", after);
}

// What a save, an export, a print and a crash copy read: the picture as the canvas shows it,
// a floating block landed, while the lines themselves stay without it.
TEST_F(SelectionOnPicture, TheShownPictureHoldsTheFloatingBlockLanded) {
    EXPECT_EQ(editor.ShownLines(), kStart);
    Drag({0, 0}, {1, 1});
    ASSERT_TRUE(MoveSelection(editor, 3, 1));
    editor.Select.Transparent = true;
    const Lines shown = editor.ShownLines();
    EXPECT_NE(Show(shown), PictureOf(editor.Picture)) << "the lines alone miss the block";
    EXPECT_TRUE(editor.Select.Floating) << "looking lands nothing";
    ASSERT_TRUE(LandFloatingBlock(editor));
    EXPECT_EQ(Show(shown), PictureOf(editor.Picture));
}

// A save with a block floating writes the block: it lands first as its own step, as Enter
// would land it, and the saved state is the picture with it.
TEST_F(SelectionOnPicture, ASaveLandsAFloatingBlockAsItsOwnStep) {
    struct Case {
        const char* name;
        std::function<void()> makeFloat;
        const char* step;
    };
    const Case cases[] = {
        {"Pasted",
         [this] {
             PasteBlock(editor, BlockFromBytes("pq").Content, {5, 2});
         },
         "Coller"},
        {"Moved",
         [this] {
             Drag({0, 0}, {1, 1});
             ASSERT_TRUE(MoveSelection(editor, 3, 1));
         },
         "Déplacer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        c.makeFloat();
        ASSERT_TRUE(editor.Select.Floating);
        const Lines shown = editor.ShownLines();
        EXPECT_EQ(editor.LinesToSave(), shown);
        EXPECT_FALSE(editor.Select.Floating);
        EXPECT_EQ(editor.Steps.UndoName(), c.step);
        editor.MarkSaved();
        EXPECT_FALSE(editor.Modified()) << "the saved state is the file's";
        editor.Undo();
        EXPECT_EQ(PictureOf(editor.Picture), Show(kStart));
        EXPECT_TRUE(editor.Modified());
    }
}

TEST_F(SelectionOnPicture, EscapeCancelsAPasteAndAPastedBlockIsClippedToTheGrid) {
    PasteBlock(editor, BlockFromBytes("123456789").Content, {5, 3});
    EXPECT_EQ(FloatingCells(editor).size(), 3u) << "only the cells inside the grid show";
    ASSERT_TRUE(CancelFloatingBlock(editor));
    EXPECT_FALSE(editor.Select.Floating);
    EXPECT_TRUE(editor.Select.Box.Empty());
    EXPECT_FALSE(editor.Modified());

    PasteBlock(editor, BlockFromBytes("123456789").Content, {5, 3});
    editor.EndStep();  // any other action lands it first
    EXPECT_EQ(PictureOf(editor.Picture), Show({"ab/cd", "x(y)", "", "12345123"}));
}

TEST_F(SelectionOnPicture, TurnsTheSelectionInPlace) {
    struct Case {
        const char* name;
        CellBox box;  // empty: the whole grid
        BlockTurn turn;
        Lines after;
    };
    const Case cases[] = {
        {"FlipHorizontally",
         {0, 0, 4, 1},
         BlockTurn::FlipHorizontally,
         {"dc\\ba", " (y)x", "", "1234567"}},
        {"FlipVertically",
         {0, 1, 1, 3},
         BlockTurn::FlipVertically,
         {"ab/cd", "12y)", "", "x(34567"}},
        {"QuarterTurn",
         {1, 0, 2, 1},
         BlockTurn::QuarterClockwise,
         {"a(bcd", "xy\\)", "", "1234567"}},
        {"WholeGridFlipVertically",
         {},
         BlockTurn::FlipVertically,
         {"1234567", "", "x(y)", "ab\\cd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        editor.Select.Box = c.box;
        ASSERT_TRUE(TurnSelection(editor, c.turn));
        EXPECT_EQ(PictureOf(editor.Picture), Show(c.after));
        ExpectOneStep(TurnName(c.turn), c.after);
    }
}

TEST_F(SelectionOnPicture, ATurnThatWouldNotFitChangesNothing) {
    editor.Select.Box = {6, 0, 7, 2};  // 2 x 3 at the right edge: turned 3 x 2
    EXPECT_FALSE(TurnSelection(editor, BlockTurn::QuarterClockwise));
    editor.Select.Box = {};
    EXPECT_FALSE(TurnSelection(editor, BlockTurn::QuarterClockwise)) << "8 x 4 grid";
    EXPECT_EQ(PictureOf(editor.Picture), Show(kStart));
    EXPECT_FALSE(editor.Steps.CanUndo());
    EXPECT_FALSE(editor.Modified());
}

TEST_F(SelectionOnPicture, TurnsAFloatingBlockWithoutWriting) {
    PasteBlock(editor, BlockFromBytes("ab\n/-").Content, {0, 0});
    ASSERT_TRUE(TurnSelection(editor, BlockTurn::QuarterClockwise));
    EXPECT_EQ(editor.Select.Box, (CellBox{0, 0, 1, 1}));
    EXPECT_EQ(PictureOf(editor.Picture), Show(kStart));
    ASSERT_TRUE(LandFloatingBlock(editor));
    EXPECT_EQ(PictureOf(editor.Picture), Show({"\\a/cd", "|by)", "", "1234567"}));
}

TEST_F(SelectionOnPicture, AnUndoWithTheButtonHeldEndsTheMove) {
    Drag({0, 0}, {1, 0});
    editor.PointerDown(CellLeft(0), CellTop(0));
    editor.PointerMove(CellLeft(2), CellTop(2));
    editor.Undo();  // lands the block, then takes the move back
    EXPECT_EQ(PictureOf(editor.Picture), Show(kStart));
    editor.PointerMove(CellLeft(4), CellTop(3));
    editor.PointerUp(CellLeft(4), CellTop(3));
    EXPECT_EQ(PictureOf(editor.Picture), Show(kStart));
    EXPECT_FALSE(editor.Select.Floating);
    EXPECT_FALSE(editor.Picture.ChangeOpen());
}

TEST_F(SelectionOnPicture, BlocksStayWithinReachOfTheGrid) {
    PasteBlock(editor, BlockFromBytes("pq\nrs").Content, {30, -9});
    ASSERT_TRUE(editor.Select.Floating);
    EXPECT_EQ(editor.Select.Floating->At, (Cell{7, 0})) << "pasted onto the grid";
    Drag({7, 0}, {-40, 60});
    EXPECT_EQ(editor.Select.Floating->At, (Cell{-1, 3})) << "one cell still on the grid";
    EXPECT_EQ(editor.Select.Box, (CellBox{0, 3, 0, 3}));
    editor.ChooseTextMode();
    PasteBlock(editor, BlockFromBytes("pq").Content, {0, 0});
    EXPECT_FALSE(editor.Select.Floating) << "no block in text mode";
}

TEST_F(SelectionOnPicture, OtherToolsAndModesLandTheBlock) {
    Drag({0, 0}, {1, 0});
    ASSERT_TRUE(MoveSelection(editor, 0, 2));
    editor.ChooseTextMode();
    EXPECT_FALSE(editor.Select.Floating);
    EXPECT_TRUE(editor.Select.Box.Empty());
    EXPECT_EQ(PictureOf(editor.Picture), Show({"  /cd", "x(y)", "ab", "1234567"}));
    editor.Undo();
    EXPECT_EQ(PictureOf(editor.Picture), Show(kStart));
}

}  // namespace
}  // namespace viv
