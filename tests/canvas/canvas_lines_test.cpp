/*
 * Checks how text is cut into lines and joined again, and how the line store behaves at its edges.
 * The store's tests compare its whole text, so a line lost, added or moved shows up.
 */
#include "canvas/canvas_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace viv {
namespace {

using Lines = std::vector<std::string>;

TEST(SplitLines, EachKindOfBreakEndsALine) {
    struct Case {
        const char* name;
        std::string text;
        Lines expected;
    };
    // Only a CR directly followed by an LF makes one break. In "a\n\rb" the order is reversed, so
    // each ends a line and an empty one stands between a and b.
    const Case cases[] = {
        {"empty text is one empty line", "", {""}},
        {"no break", "abc", {"abc"}},
        {"crlf", "a\r\nb", {"a", "b"}},
        {"lone lf", "a\nb", {"a", "b"}},
        {"lone cr", "a\rb", {"a", "b"}},
        {"lf cr is two breaks", "a\n\rb", {"a", "", "b"}},
        {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"final break gives an empty last line", "a\r\n", {"a", ""}},
        {"only breaks", "\r\n\r\n", {"", "", ""}},
        {"final lone cr", "a\r", {"a", ""}},
        {"other bytes kept",
         std::string("\x01\x96\xff\x81 ", 5),
         {std::string("\x01\x96\xff\x81 ", 5)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitLines(c.text), c.expected);
    }
}

TEST(JoinLines, CrLfBetweenLinesAndNothingAfterTheLast) {
    // The last line is empty, so the text ends with the break that follows b.
    EXPECT_EQ(JoinLines({"a", "b", ""}), "a\r\nb\r\n");
    EXPECT_EQ(JoinLines({""}), "");
    // The extra parentheses keep the macro from taking the commas in the braces as its own.
    EXPECT_EQ(SplitLines(JoinLines({"x", "", "y "})), (Lines{"x", "", "y "}));
}

// The lines a, b: a new store's one empty line, a and b added after it, and it taken out.
CanvasLines LinesAB() {
    CanvasLines lines;
    lines.Append("a");
    lines.Append("b");
    lines.Delete(0);
    return lines;
}

TEST(CanvasLines, OperationsOnMissingLinesDoNothing) {
    CanvasLines lines = LinesAB();
    EXPECT_EQ(lines.Text(), "a\r\nb");
    // The two lines are 0 and 1, so 5 and -1 both miss, as do 2 and -1 in the reads below.
    lines.Delete(5);
    lines.Delete(-1);
    EXPECT_EQ(lines.Text(), "a\r\nb");
    EXPECT_EQ(lines.Get(2), "");
    EXPECT_EQ(lines.Get(-1), "");

    lines.Append("d");
    lines.Delete(0);
    EXPECT_EQ(lines.Text(), "b\r\nd");
}

TEST(CanvasLines, AlwaysHoldsAtLeastOneLine) {
    CanvasLines lines;
    EXPECT_EQ(lines.Count(), 1);
    EXPECT_EQ(lines.Text(), "");
    lines.Delete(0);
    EXPECT_EQ(lines.Count(), 1);

    lines = LinesAB();
    // The first call leaves b alone; the second finds it the only line and empties it, so the
    // count stays at 1.
    lines.Delete(0);
    lines.Delete(0);
    EXPECT_EQ(lines.Count(), 1);
    EXPECT_EQ(lines.Text(), "");
}

}  // namespace
}  // namespace viv
