/*
 * Checks the canvas's writes against the picture they leave, the area they report for repainting,
 * the revision and the undo steps. Most tests set a starting picture, open a change, write, and
 * compare the result. The order matters: StartWith needs no open change, while the other writes
 * do, except undo and redo. The expected values rest on a new canvas having a grid of 60 columns
 * and 20 rows and one empty line.
 */
#include "canvas/canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "canvas/brush_run.h"
#include "support/picture.h"

namespace viv {
namespace {

using test::PictureOf;

std::string Repeat(char c, size_t n) {
    return std::string(n, c);
}

TEST(PlotCell, WritesOneCellOfOneLine) {
    struct Case {
        const char* name;
        std::string line;
        int col;
        const char* text;
        std::string expected;
    };
    // In "abc" the text at column 5 leaves columns 3 and 4 to fill, hence two spaces before it.
    // The long line goes well past the grid's 60 columns: one of its 120 characters is replaced
    // and the 117 after it stay.
    const Case cases[] = {
        {"replaces the middle character", "abc", 1, "=", "a=c"},
        {"appends at the end of the line", "abc", 3, "=", "abc="},
        {"pads a short line with spaces", "abc", 5, "=", "abc  ="},
        {"empty text removes the character", "abc", 1, "", "ac"},
        {"empty text past the end pads only", "ab", 4, "", "ab  "},
        {"keeps the whole rest of a long line", Repeat('x', 120), 2, "=", "xx=" + Repeat('x', 117)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas;
        // The written line stands between two others, so that a write to the wrong row shows.
        canvas.StartWith({"above", c.line, "below"});
        canvas.BeginChange("Trait libre");
        canvas.PlotCell(c.col, 1, c.text);
        EXPECT_EQ(PictureOf(canvas), "above\n" + c.expected + "\nbelow");
    }
}

TEST(PlotCell, DropsCellsOutsideTheGrid) {
    // 60 and 20 are the first column and row past the grid, whose last cell is 59,19.
    const std::pair<int, int> outside[] = {{60, 0}, {0, 20}, {-1, 0}, {0, -1}, {-5, -5}};
    for (const auto& [col, row] : outside) {
        SCOPED_TRACE(testing::Message() << col << "," << row);
        Canvas canvas;
        canvas.StartWith(std::vector<std::string>(20));
        canvas.BeginChange("Trait libre");
        // Empties the record first, so that what is read at the end can only come from PlotCell.
        canvas.TakeDirty();
        canvas.PlotCell(col, row, "=");
        EXPECT_EQ(canvas.Lines().Text(), JoinLines(std::vector<std::string>(20)));
        EXPECT_TRUE(canvas.Dirty().Empty);
    }
}

TEST(PlotCell, CreatesMissingLines) {
    Canvas canvas;
    canvas.BeginChange("Trait libre");
    canvas.PlotCell(5, 0, "=");
    EXPECT_EQ(PictureOf(canvas), "     =");

    // With no lines left, a write to row 7 must first add rows 0 to 6 as empty lines, which gives
    // the seven breaks before the character.
    canvas.ReplaceLines({});
    canvas.PlotCell(0, 7, "=");
    EXPECT_EQ(PictureOf(canvas), "\n\n\n\n\n\n\n=");
}

TEST(PlotCell, WritesNewRowsAfterTheGridGrows) {
    Canvas canvas;
    canvas.BeginChange("Trait libre");
    canvas.ResetCanvas(1);
    canvas.GridRows = 30;
    canvas.PlotCell(3, 21, "=");
    EXPECT_EQ(canvas.Lines().Count(), 22);
    EXPECT_EQ(canvas.Lines().Get(19), " ");
    EXPECT_EQ(canvas.Lines().Get(21), "   =");
}

TEST(PlotCell, NothingIsDrawnWhileTheGridHasNoRows) {
    Canvas canvas;
    // With no rows even cell 0,0 lies outside the grid, so the one empty line stays as it was.
    canvas.GridRows = 0;
    canvas.BeginChange("Trait libre");
    canvas.PlotCell(0, 0, "=");
    EXPECT_EQ(canvas.Lines().Text(), "");
}

TEST(PlotCell, ReportsTheCellsItChanged) {
    Canvas canvas;
    canvas.StartWith({"abc", "abc"});
    canvas.BeginChange("Trait libre");
    canvas.TakeDirty();
    canvas.PlotCell(1, 1, "=");
    DirtyRegion dirty = canvas.TakeDirty();
    EXPECT_TRUE(dirty.ContainsCell(1, 1));
    EXPECT_FALSE(dirty.ContainsCell(0, 1));
    EXPECT_FALSE(dirty.ContainsCell(1, 0));

    canvas.PlotCell(6, 0, "=");  // padding from column 3 on
    dirty = canvas.TakeDirty();
    EXPECT_TRUE(dirty.ContainsCell(3, 0));
    EXPECT_TRUE(dirty.ContainsCell(6, 0));
    EXPECT_FALSE(dirty.ContainsCell(2, 0));

    canvas.PlotCell(0, 1, "");  // the rest of the line moves left
    dirty = canvas.TakeDirty();
    EXPECT_TRUE(dirty.ContainsCell(2, 1));
    // The line is three characters long, yet the area reaches far past it: a removal marks
    // everything to the right of the cell.
    EXPECT_TRUE(dirty.ContainsCell(500, 1));
    EXPECT_TRUE(canvas.TakeDirty().Empty);
}

// A span writes what the same bytes written cell by cell would, reports the same plots, and
// its changed area covers every changed cell; inside a change, undo gives the bytes back.
TEST(PlotSpan, WritesAsPlotCellByCell) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int col, row;
        std::string bytes;
    };
    // The grid below is 8 columns by 4 rows, so a span can be cut at either side. From column -2,
    // X and Y fall outside and Z and W land on 0 and 1: "ZWcdef". From column 6, only X and Y fit:
    // "abcdefXY". In the line of 12, XYZ fills columns 5 to 7 and the characters past the grid
    // stay: "abcdeXYZijkl".
    const Case cases[] = {
        {"WithinALine", {"abcdef"}, 1, 0, "XYZ"},
        {"PastTheLineEnd", {"abc"}, 2, 0, "XYZ"},
        {"PaddedFromTheEnd", {"ab"}, 4, 0, "XY"},
        {"OnAMissingLine", {"ab"}, 1, 3, "XY"},
        {"LeftOfTheGrid", {"abcdef"}, -2, 0, "XYZW"},
        {"RightOfTheGrid", {"abcdef"}, 6, 0, "XYZW"},
        {"WhollyOutside", {"abcdef"}, 8, 0, "XY"},
        {"RowOutside", {"abcdef"}, 0, 4, "XY"},
        {"LineLongerThanTheGrid", {"abcdefghijkl"}, 5, 0, "XYZ"},
        {"Empty", {"abc"}, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas byCell, bySpan;
        for (Canvas* canvas : {&byCell, &bySpan}) {
            canvas->GridCols = 8;
            canvas->GridRows = 4;
            canvas->StartWith(c.lines);
            canvas->TakeDirty();
        }
        // Both recorders are in place before the first write, so that their lists can be compared
        // whole.
        test::PlotRecorder cellPlots(byCell), spanPlots(bySpan);
        byCell.BeginChange("Coller");
        for (size_t i = 0; i < c.bytes.size(); ++i) {
            byCell.PlotCell(c.col + static_cast<int>(i), c.row, c.bytes.substr(i, 1));
        }
        bySpan.BeginChange("Coller");
        bySpan.PlotSpan(c.col, c.row, c.bytes);
        // Only the span's change is closed, as only its step is undone and redone; the other
        // canvas just gives the expected picture.
        Change step = bySpan.EndChange();
        EXPECT_EQ(test::PictureOf(bySpan), test::PictureOf(byCell));
        EXPECT_EQ(spanPlots.Plots, cellPlots.Plots);
        // Taken before the undo below, which writes to the picture too.
        test::ExpectCovers(bySpan.TakeDirty(), c.lines, bySpan.Lines().All());
        const std::vector<std::string> after = bySpan.Lines().All();
        bySpan.Undo(step);
        EXPECT_EQ(bySpan.Lines().All(), c.lines);
        bySpan.Redo(step);
        EXPECT_EQ(bySpan.Lines().All(), after);
    }
}

// Whoever takes the repaint record, the revision tells that the picture changed: by a cell
// write of each kind, a whole text, an undo and a redo; looking changes nothing.
TEST(Revision, GrowsWithEveryWriteAndOnlyThen) {
    Canvas canvas;
    canvas.StartWith({"abc", "def"});
    Change step;
    // The entries run in this order on one canvas and depend on it: the end of the change fills
    // the step that Undo and Redo then use. FitToGrid meets the single line "new", which already
    // fits, and is still expected to raise the revision.
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"PlotCell in place", [&] { canvas.PlotCell(1, 0, "x"); }},
        {"PlotCell past the end", [&] { canvas.PlotCell(7, 1, "y"); }},
        {"PlotSpan", [&] { canvas.PlotSpan(0, 2, "zz"); }},
        {"ReplaceLines", [&] { canvas.ReplaceLines({"new"}); }},
        {"FitToGrid", [&] { canvas.FitToGrid(); }},
        {"end of a change", [&] { step = canvas.EndChange(); }},
        {"Undo", [&] { canvas.Undo(step); }},
        {"Redo", [&] { canvas.Redo(step); }},
    };
    canvas.BeginChange("step");
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        // The repaint record is emptied before every write, so the revision has to grow without
        // its help.
        const uint64_t before = canvas.Revision();
        (void)canvas.TakeDirty();
        write();
        // The entry is found by its name in the table, so the two texts must change together.
        if (std::string(name) == "end of a change") {
            EXPECT_EQ(canvas.Revision(), before) << "closing a change writes nothing";
            continue;
        }
        EXPECT_GT(canvas.Revision(), before);
    }
    const uint64_t settled = canvas.Revision();
    (void)canvas.CellAt(0, 0);
    (void)canvas.TakeDirty();
    EXPECT_EQ(canvas.Revision(), settled);
}

// Every way of writing the lines asks for an open change: a write outside one would change
// the picture with no step to take it back. Debug builds stop at it; release builds, which
// leave the check out of the fast paths, write.
TEST(CanvasDeathTest, RefusesAWriteWithNoChangeOpen) {
    // Static, so that the lambdas in the table can use it without a capture and still convert to a
    // function of the canvas alone.
    static constexpr auto kFirstCells = [](int i) { return std::pair{i - 1, 0}; };
    static constexpr auto kMiddleCell = [](int col) { return col == 1; };
    // Calls that would leave the picture as it is are here too, a cell at column -1 and the same
    // lines again: the check must come before the question whether there is anything to write.
    const std::pair<const char*, std::function<void(Canvas&)>> writes[] = {
        {"PlotCell", [](Canvas& c) { c.PlotCell(1, 0, "x"); }},
        {"PlotCell outside the grid", [](Canvas& c) { c.PlotCell(-1, 0, "x"); }},
        {"PlotRun", [](Canvas& c) { c.PlotRun(2, kFirstCells); }},
        {"PlotSpan", [](Canvas& c) { c.PlotSpan(0, 1, "zz"); }},
        {"PlotMarkedCells", [](Canvas& c) { c.PlotMarkedCells(0, 3, kMiddleCell); }},
        {"FitToGrid", [](Canvas& c) { c.FitToGrid(); }},
        {"ReplaceLines", [](Canvas& c) { c.ReplaceLines({"new"}); }},
        {"ReplaceLines, same lines",
         [](Canvas& c) {
             c.ReplaceLines({"abc", "def"});
         }},
        {"ReplaceLineRange",
         [](Canvas& c) {
             c.ReplaceLineRange(0, 1, {"x", "y"});
         }},
        {"ResetCanvas", [](Canvas& c) { c.ResetCanvas(1); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        // A new canvas for each entry, since in a release build the write is carried out and would
        // change the picture for the next one.
        Canvas canvas;
        canvas.StartWith({"abc", "def"});
        // In a debug build the write runs in a child process, which must stop with this message;
        // the canvas here is untouched. In a release build it simply runs.
        EXPECT_DEBUG_DEATH(write(canvas), "needs an open change");
        // The change just closed does not let the next write through either.
        canvas.BeginChange("step");
        (void)canvas.EndChange();
        EXPECT_DEBUG_DEATH(write(canvas), "needs an open change");
    }
}

// What may write with no change open: the starting picture, and undo and redo, which swap a
// recorded step back and forth.
TEST(CanvasDeathTest, StartingPictureUndoAndRedoNeedNoChange) {
    Canvas canvas;
    canvas.StartWith({"abc", "def"});
    canvas.BeginChange("Trait libre");
    canvas.PlotCell(1, 0, "=");
    // The step is kept by the caller and handed back to Undo and then to Redo, both called after
    // the change is closed.
    Change step = canvas.EndChange();
    canvas.Undo(step);
    EXPECT_EQ(PictureOf(canvas), "abc\ndef");
    canvas.Redo(step);
    EXPECT_EQ(PictureOf(canvas), "a=c\ndef");
    canvas.StartWith({"xyz"});
    EXPECT_EQ(PictureOf(canvas), "xyz");
}

TEST(CellAt, ReadsOneCharacterOrNothing) {
    Canvas canvas;
    canvas.StartWith({"ab ", ""});
    EXPECT_EQ(canvas.CellAt(2, 0), " ");
    EXPECT_EQ(canvas.CellAt(0, 0), "a");
    EXPECT_EQ(canvas.CellAt(3, 0), "");  // past the end: nothing, not a space
    EXPECT_EQ(canvas.CellAt(0, 1), "");
    EXPECT_EQ(canvas.CellAt(0, 5), "");  // no such line
    // A column or row outside the picture may be asked for; it reads as empty text.
    EXPECT_EQ(canvas.CellAt(-1, 0), "");
}

TEST(ResetCanvas, RebuildsTheEmptyGrid) {
    Canvas canvas;
    canvas.BeginChange("Effacer");
    // Two lines of an old picture, to show that the reset both drops the text and brings the
    // grid's 20 lines back.
    canvas.ReplaceLines(SplitLines("old\r\npicture"));
    canvas.ResetCanvas(0);
    EXPECT_EQ(canvas.Lines().Text(), JoinLines(std::vector<std::string>(20)));

    canvas.ResetCanvas(1);
    // Joining 19 empty lines gives 18 breaks; the one added here starts the twentieth line, which
    // holds the single space asked for by the argument.
    EXPECT_EQ(canvas.Lines().Text(), JoinLines(std::vector<std::string>(19)) + "\r\n ");

    canvas.GridRows = 0;
    // With no rows there is no last line to put the space on, so even this argument leaves the
    // text empty.
    canvas.ResetCanvas(1);
    EXPECT_EQ(canvas.Lines().Text(), "");
}

TEST(FitToGrid, CutsTheTextDownToTheGrid) {
    Canvas canvas;
    canvas.BeginChange("Adapter");
    // Too large both ways: of 25 lines of 80 characters, 20 lines of 60 must remain.
    canvas.ReplaceLines(std::vector<std::string>(25, Repeat('x', 80)));
    canvas.FitToGrid();
    EXPECT_EQ(canvas.Lines().All(), std::vector<std::string>(20, Repeat('x', 60)));

    canvas.ReplaceLines({"a", "", "bc"});
    canvas.FitToGrid();
    EXPECT_EQ(PictureOf(canvas), "a\n\nbc");  // never pads or adds lines

    // A negative row count cuts as zero does: the three lines go and the text is empty.
    canvas.GridRows = -3;
    canvas.FitToGrid();
    EXPECT_EQ(canvas.Lines().Text(), "");
}

}  // namespace
}  // namespace viv
