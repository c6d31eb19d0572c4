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
    EXPECT_EQ(JoinLines({"a", "b", ""}), "a\r\nb\r\n");
    EXPECT_EQ(JoinLines({""}), "");
    EXPECT_EQ(SplitLines(JoinLines({"x", "", "y "})), (Lines{"x", "", "y "}));
}

TEST(CanvasLines, OperationsOnMissingLinesDoNothing) {
    CanvasLines lines;
    lines.SetText("a\r\nb");
    lines.Put(2, "x");
    lines.Put(-1, "x");
    lines.Delete(5);
    EXPECT_EQ(lines.Text(), "a\r\nb");
    EXPECT_EQ(lines.Get(2), "");
    EXPECT_EQ(lines.Get(-1), "");

    lines.Put(1, "c");
    lines.Append("d");
    lines.Delete(0);
    EXPECT_EQ(lines.Text(), "c\r\nd");
}

TEST(CanvasLines, AlwaysHoldsAtLeastOneLine) {
    CanvasLines lines;
    EXPECT_EQ(lines.Count(), 1);
    lines.SetText("a\r\nb");
    lines.Clear();
    EXPECT_EQ(lines.Count(), 1);
    EXPECT_EQ(lines.Text(), "");
    lines.Delete(0);
    EXPECT_EQ(lines.Count(), 1);
    lines.SetLines({});
    EXPECT_EQ(lines.Count(), 1);
}

}  // namespace
}  // namespace viv
