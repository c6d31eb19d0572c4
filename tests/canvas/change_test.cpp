#include "canvas/change.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/text_editing.h"
#include "support/heap_in_use.h"
#include "support/picture.h"

namespace viv {
namespace {

using test::ExpectCovers;
using test::PictureOf;

Canvas CanvasWith(std::vector<std::string> lines, int cols = 8, int rows = 4) {
    Canvas canvas;
    canvas.GridCols = cols;
    canvas.GridRows = rows;
    canvas.StartWith(std::move(lines));
    canvas.TakeDirty();
    return canvas;
}

// A line break typed into line `line` before `col`, and one taken out at its end.
void SplitLine(Canvas& canvas, int line, int col) {
    ASSERT_EQ(ReplaceRange(canvas, {{line, col}, {line, col}}, "\r\n", 0).Status, EditStatus::Done);
}
void JoinWithNext(Canvas& canvas, int line) {
    const int end = static_cast<int>(canvas.Lines().Get(line).size());
    ASSERT_EQ(ReplaceRange(canvas, {{line, end}, {line + 1, 0}}, "", 0).Status, EditStatus::Done);
}

// Taking back an open change puts back every byte it wrote, and says which cells it repaints.
TEST(CancelChange, PutsBackExactlyTheLinesBefore) {
    struct Case {
        const char* name;
        std::function<void(Canvas&)> write;
    };
    const Case cases[] = {
        {"OneCellInPlace", [](Canvas& c) { c.PlotCell(1, 0, "="); }},
        {"PadsAShortLine", [](Canvas& c) { c.PlotCell(6, 1, "="); }},
        {"AddsLinesBelow",
         [](Canvas& c) {
             c.GridRows = 8;
             c.PlotCell(0, 6, "=");
         }},
        {"EmptyBrushPullsTheLineLeft", [](Canvas& c) { c.PlotCell(0, 0, ""); }},
        {"TwoByteBrushPushesItRight", [](Canvas& c) { c.PlotCell(1, 2, "ab"); }},
        {"LineBreakTyped", [](Canvas& c) { SplitLine(c, 0, 2); }},
        {"LinesJoined", [](Canvas& c) { JoinWithNext(c, 0); }},
        {"PlotsAroundASplice",
         [](Canvas& c) {
             c.PlotCell(0, 3, "=");
             SplitLine(c, 1, 0);
             c.PlotCell(2, 3, "=");
         }},
        {"FewerLinesReplaced", [](Canvas& c) { c.ReplaceLines({"new"}); }},
        {"CutToTheGrid",
         [](Canvas& c) {
             c.GridCols = 3;
             c.GridRows = 2;
             c.FitToGrid();
         }},
        {"Reset", [](Canvas& c) { c.ResetCanvas(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas = CanvasWith({"abcdef", "", "  x", "#  #  #  #", "past"});
        const std::vector<std::string> before = canvas.Lines().All();
        canvas.BeginChange("Essai");
        c.write(canvas);
        const std::vector<std::string> written = canvas.Lines().All();
        ASSERT_NE(written, before) << "the case writes nothing";
        canvas.TakeDirty();
        canvas.CancelChange();
        EXPECT_EQ(PictureOf(canvas), "abcdef\n\n  x\n#  #  #  #\npast");
        EXPECT_FALSE(canvas.ChangeOpen());
        ExpectCovers(canvas.Dirty(), written, before);
    }
}

// A change is empty exactly when the lines end as they began, however it got there: written
// in place, or moved by splices and moved back.
TEST(EndChange, IsEmptyWhenTheLinesEndAsTheyBegan) {
    struct Case {
        const char* name;
        std::function<void(Canvas&)> write;
        bool empty;
        const char* picture;
    };
    const Case cases[] = {
        {"SameByteWrittenAgain", [](Canvas& c) { c.PlotCell(0, 0, "a"); }, true, "abc\n\nxyz"},
        {"CellWrittenAndPutBack",
         [](Canvas& c) {
             c.PlotCell(1, 2, "=");
             c.PlotCell(1, 2, "y");
         },
         true, "abc\n\nxyz"},
        {"SameLinesReplaced",
         [](Canvas& c) {
             c.ReplaceLines({"abc", "", "xyz"});
         },
         true, "abc\n\nxyz"},
        {"LineBreakTypedAndTakenBack",
         [](Canvas& c) {
             SplitLine(c, 0, 1);
             JoinWithNext(c, 0);
         },
         true, "abc\n\nxyz"},
        {"JoinedAndSplitAgain",
         [](Canvas& c) {
             JoinWithNext(c, 1);
             SplitLine(c, 1, 0);
         },
         true, "abc\n\nxyz"},
        {"SplitAndJoinedElsewhere",
         [](Canvas& c) {
             SplitLine(c, 0, 1);
             JoinWithNext(c, 2);
         },
         false, "a\nbc\nxyz"},
        {"SplitWrittenAndJoined",
         [](Canvas& c) {
             SplitLine(c, 0, 1);
             c.PlotCell(0, 1, "=");
             JoinWithNext(c, 0);
         },
         false, "a=c\n\nxyz"},
        {"CellPlottedBelowAndSplitTakenBack",
         [](Canvas& c) {
             SplitLine(c, 2, 3);
             JoinWithNext(c, 2);
             c.PlotCell(0, 3, "=");
         },
         false, "abc\n\nxyz\n="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas = CanvasWith({"abc", "", "xyz"});
        canvas.BeginChange("Frappe");
        c.write(canvas);
        const DirtyRegion written = canvas.Dirty();
        Change step = canvas.EndChange();
        EXPECT_EQ(step.Empty(), c.empty);
        EXPECT_EQ(step.Name, "Frappe");
        EXPECT_EQ(PictureOf(canvas), c.picture);
        // Looking back at the lines must not add to what the view repaints.
        const DirtyRegion after = canvas.Dirty();
        EXPECT_EQ(after.Empty, written.Empty);
        EXPECT_EQ(after.Everything, written.Everything);
        EXPECT_EQ(std::tie(after.FirstRow, after.LastRow, after.FirstCol, after.LastCol),
                  std::tie(written.FirstRow, written.LastRow, written.FirstCol, written.LastCol));
        if (step.Empty()) continue;
        canvas.Undo(step);
        EXPECT_EQ(PictureOf(canvas), "abc\n\nxyz");
        canvas.Redo(step);
        EXPECT_EQ(PictureOf(canvas), c.picture);
    }
}

// Undo and redo trade a step's lines with the picture's as often as asked, whether the lines
// keep their lengths (traded in place), change them, or both within one step.
TEST(UndoRedo, TradeLinesOfAnyLengthBackAndForth) {
    struct Case {
        const char* name;
        std::function<void(Canvas&)> write;
    };
    const Case cases[] = {
        {"SameLengths",
         [](Canvas& c) {
             c.PlotSpan(0, 0, "xyz");
             c.PlotCell(0, 3, "=");
         }},
        {"Lengthened", [](Canvas& c) { c.PlotSpan(2, 1, "wxyz"); }},
        {"Shortened", [](Canvas& c) { c.PlotCell(0, 0, ""); }},
        {"MixedInOnePart",
         [](Canvas& c) {
             c.PlotCell(1, 0, "=");
             c.PlotSpan(5, 1, "ab");
             c.PlotCell(0, 2, "");
             c.PlotCell(3, 3, "=");
         }},
        {"LineEmptiedAndFilled",
         [](Canvas& c) {
             c.ReplaceLineRange(0, 2, {"", "filled"});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas = CanvasWith({"abcdef", "", "  x", "#  #  #  #"});
        const std::vector<std::string> before = canvas.Lines().All();
        canvas.BeginChange("Essai");
        c.write(canvas);
        const std::vector<std::string> after = canvas.Lines().All();
        Change step = canvas.EndChange();
        ASSERT_FALSE(step.Empty());
        for (int round = 0; round < 3; ++round) {
            canvas.TakeDirty();
            canvas.Undo(step);
            EXPECT_EQ(canvas.Lines().All(), before) << "undo " << round;
            ExpectCovers(canvas.Dirty(), after, before);
            canvas.TakeDirty();
            canvas.Redo(step);
            EXPECT_EQ(canvas.Lines().All(), after) << "redo " << round;
            ExpectCovers(canvas.Dirty(), before, after);
        }
    }
}

// A step holds the bytes of the lines it changed and little more: blanking a drawn 100 x 50
// grid keeps its 5,000 bytes, not an object and a block of memory for each of its lines.
TEST(EndChange, TheStepHoldsTheBytesOfItsLinesAndLittleMore) {
    constexpr int kCols = 100;
    constexpr int kRows = 50;
    Canvas canvas =
        CanvasWith(std::vector<std::string>(kRows, std::string(kCols, 'x')), kCols, kRows);
    canvas.BeginChange("Blanchir");
    for (int row = 0; row < kRows; ++row) canvas.PlotSpan(0, row, std::string(kCols, ' '));
    const Change step = canvas.EndChange();
    constexpr size_t kLineBytes = size_t{kCols} * kRows;
    EXPECT_GE(step.Bytes(), kLineBytes);
    EXPECT_LE(step.Bytes(), kLineBytes + 32 * kRows + 512);
}

// Once a step is gone, so is every copy of its lines: the canvas keeps no buffer as large as the
// largest change ever made (a drawing mode that cut megabytes of text to the grid, a cell of a
// line of millions of characters) beside the history, which alone bounds what steps hold.
TEST(EndChange, LeavesNoCopyOfTheLinesOnceTheStepIsGone) {
    constexpr int kCols = 100;
    constexpr int kRows = 50;
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::function<void(Canvas&)> write;
    };
    const Case cases[] = {
        {"OneCellOfAVeryLongLine",
         {std::string(4'000'000, 'x')},
         [](Canvas& c) { c.PlotCell(0, 0, "="); }},
        {"EveryRowOfLongLines", std::vector<std::string>(kRows, std::string(100'000, 'x')),
         [](Canvas& c) {
             for (int row = 0; row < kRows; ++row) c.PlotSpan(0, row, std::string(kCols, ' '));
         }},
        {"ManyLinesCutToTheGrid", std::vector<std::string>(50'000, std::string(100, 'x')),
         [](Canvas& c) { c.FitToGrid(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas = CanvasWith(c.lines, kCols, kRows);
        const size_t before = test::HeapInUse();
        canvas.BeginChange("Essai");
        c.write(canvas);
        (void)canvas.EndChange();
        const size_t after = test::HeapInUse();
        EXPECT_LE(after, before + (size_t{64} << 10)) << after - before << " bytes left behind";
    }
}

}  // namespace
}  // namespace viv
