/*
 * Checks how a cell of an ASCII diagram is shown as a Unicode line. The character depends on the
 * cell's neighbours as well as on its own byte, so the tests hand UnicodeLineAt a whole picture
 * and a position; a result of 0 means that the cell keeps its byte. Some tests compare whole
 * pictures through shown(), others a single cell, with crossingWithArms() building the neighbours
 * of a "+". The last ones cover the styles' words and the shapes behind the characters. Each test
 * builds its own pictures and shares no state.
 */
#include "tools/unicode_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas/utf8.h"

namespace viv {
namespace {

using Lines = std::vector<std::string>;

// The picture as the rule shows it in a style, rows joined by "\n" (ASCII pictures only: every
// other byte is written as it is).
std::string shown(const Lines& lines, LineStyle style) {
    std::string out;
    for (size_t row = 0; row < lines.size(); ++row) {
        if (row > 0) out += '\n';
        for (size_t col = 0; col < lines[row].size(); ++col) {
            // The neighbours are read from the untouched input, never from out, so a cell already
            // turned into a line can't change what the cells after it join.
            const char32_t line =
                UnicodeLineAt(lines, static_cast<int>(col), static_cast<int>(row), style);
            if (line != 0) {
                AppendUtf8(out, line);
            } else {
                out += lines[row][col];
            }
        }
    }
    return out;
}

// A "+" in the middle of a 3 x 3 picture with a line on the sides named by arms.
Lines crossingWithArms(unsigned arms) {
    // Three by three gives the middle cell a neighbour on each side, and each bit is tested alone,
    // so arms may be any combination. For example kArmRight | kArmDown gives "   ", " +-", " | ",
    // whose middle is "┌" in the single style.
    Lines lines = {"   ", " + ", "   "};
    if (arms & kArmLeft) lines[1][0] = '-';
    if (arms & kArmRight) lines[1][2] = '-';
    if (arms & kArmUp) lines[0][1] = '|';
    if (arms & kArmDown) lines[2][1] = '|';
    return lines;
}

std::string utf8(char32_t c) {
    std::string out;
    AppendUtf8(out, c);
    return out;
}

TEST(UnicodeLines, APlusIsDrawnByItsArmsInEachStyle) {
    struct Case {
        const char* name;
        unsigned arms;
        const char* single;
        const char* rounded;
        const char* doubled;
        const char* heavy;
    };
    // All sixteen combinations of the four arms. One arm gives the same straight line as two
    // opposite ones, since there is no half line here. Rounded differs from single in the four
    // corners only: its tees and its cross are the single ones.
    const Case cases[] = {
        {"none", 0, "+", "+", "+", "+"},
        {"left", kArmLeft, "─", "─", "═", "━"},
        {"right", kArmRight, "─", "─", "═", "━"},
        {"up", kArmUp, "│", "│", "║", "┃"},
        {"down", kArmDown, "│", "│", "║", "┃"},
        {"left right", kArmLeft | kArmRight, "─", "─", "═", "━"},
        {"up down", kArmUp | kArmDown, "│", "│", "║", "┃"},
        {"right down", kArmRight | kArmDown, "┌", "╭", "╔", "┏"},
        {"left down", kArmLeft | kArmDown, "┐", "╮", "╗", "┓"},
        {"right up", kArmRight | kArmUp, "└", "╰", "╚", "┗"},
        {"left up", kArmLeft | kArmUp, "┘", "╯", "╝", "┛"},
        {"no up", kArmLeft | kArmRight | kArmDown, "┬", "┬", "╦", "┳"},
        {"no down", kArmLeft | kArmRight | kArmUp, "┴", "┴", "╩", "┻"},
        {"no left", kArmRight | kArmUp | kArmDown, "├", "├", "╠", "┣"},
        {"no right", kArmLeft | kArmUp | kArmDown, "┤", "┤", "╣", "┫"},
        {"four", kArmLeft | kArmRight | kArmUp | kArmDown, "┼", "┼", "╬", "╋"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Lines lines = crossingWithArms(c.arms);
        // Turns the 0 of a cell that stays back into "+", so that the "none" row can be compared
        // like the others.
        const auto middle = [&lines](LineStyle style) {
            const char32_t ch = UnicodeLineAt(lines, 1, 1, style);
            return ch == 0 ? std::string("+") : utf8(ch);
        };
        EXPECT_EQ(middle(LineStyle::Single), c.single);
        EXPECT_EQ(middle(LineStyle::Rounded), c.rounded);
        EXPECT_EQ(middle(LineStyle::Double), c.doubled);
        EXPECT_EQ(middle(LineStyle::Heavy), c.heavy);
        // Ascii has no column in the table because its answer doesn't depend on the arms.
        EXPECT_EQ(middle(LineStyle::Ascii), "+");
    }
}

// The neighbours that give a "+" its arms: every other byte, "/" and "\" included, gives none.
TEST(UnicodeLines, APlusTakesItsArmsFromLinesPlusesAndArrowHeadsOnly) {
    struct Case {
        const char* name;
        Lines picture;
        const char* expected;
    };
    // A head joins on the side away from its point. "<" to the left of the "+" has its tail
    // towards it and gives the left arm; ">" in the same place points into the "+" and gives none.
    // With all four heads turned inwards the "+" has no arm and the heads have no line behind
    // them, so the whole picture stays.
    const Case cases[] = {
        {"pluses join", {"++", "++"}, "┌┐\n└┘"},
        {"heads pointing away", {" ^ ", "<+>", " v "}, " ▲ \n◀┼▶\n ▼ "},
        {"heads pointing in do not join", {" v ", ">+<", " ^ "}, " v \n>+<\n ^ "},
        {"slashes do not join", {"/+\\"}, "/+\\"},
        {"letters do not join", {"a+b"}, "a+b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(c.picture, LineStyle::Single), c.expected);
    }
}

TEST(UnicodeLines, ABoxAndItsArrowsInEachStyle) {
    const Lines picture = {
        "+--+    ^",
        "|  |--> |",
        "+--+    +->",
    };
    struct Case {
        LineStyle style;
        const char* expected;
    };
    // A "|" with a "-" beside it stays an upright line: the box's right side is "│" before "──▶",
    // not a tee, because only a "+" takes its form from its arms. The heads are the same
    // characters in the four Unicode styles.
    const Case cases[] = {
        {LineStyle::Ascii, "+--+    ^\n|  |--> |\n+--+    +->"},
        {LineStyle::Single, "┌──┐    ▲\n│  │──▶ │\n└──┘    └─▶"},
        {LineStyle::Rounded, "╭──╮    ▲\n│  │──▶ │\n╰──╯    ╰─▶"},
        {LineStyle::Double, "╔══╗    ▲\n║  ║══▶ ║\n╚══╝    ╚═▶"},
        {LineStyle::Heavy, "┏━━┓    ▲\n┃  ┃━━▶ ┃\n┗━━┛    ┗━▶"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        EXPECT_EQ(shown(picture, c.style), c.expected);
    }
}

TEST(UnicodeLines, WordsAndLoneMarksStayAsTheyAre) {
    struct Case {
        const char* name;
        Lines picture;
        const char* expected;
    };
    // A "-" or "|" needs a partner along its own direction. In "a--b" each hyphen is the other's
    // partner, while the one in "semi-colon" has letters on both sides. A head counts as a partner
    // too: in "x->y" the "-" turns because of the ">", and the ">" because of the "-" behind it.
    // In "|>" the line behind runs the wrong way, so both stay.
    const Case cases[] = {
        {"hyphen in a word", {"semi-colon"}, "semi-colon"},
        {"double hyphen is a line", {"a--b"}, "a──b"},
        {"minus before a number", {"x = -1"}, "x = -1"},
        {"pipe alone", {"a | b"}, "a | b"},
        {"pipes above each other", {"|", "|"}, "│\n│"},
        {"arrow in a word", {"a>b", "v"}, "a>b\nv"},
        {"arrow after a letter", {"x->y", "x>"}, "x─▶y\nx>"},
        {"head after an upright line", {"|>"}, "|>"},
        {"down head under a line", {"|", "v"}, "│\n▼"},
        {"up head over a plus", {"^", "+"}, "▲\n│"},
        {"slashes stay", {"+--/", "    \\"}, "───/\n    \\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(c.picture, LineStyle::Single), c.expected);
    }
}

// Past the grid's edges, and past a line's end, there are only spaces: a line there joins
// nothing.
TEST(UnicodeLines, TheGridsEdgesAndShortLinesJoinNothing) {
    struct Case {
        const char* name;
        Lines picture;
        int col, row;
        const char* expected;  // the cell's character, "" where it stays
    };
    // Rows may differ in length, so a column valid in one row can lie past the end of the next. In
    // " +-" over "|", the cell under the "+" is column 1 of a row one byte long: it counts as a
    // space, leaving the right arm alone and so "─". The "|" at column 0 is diagonal to the "+"
    // and doesn't join.
    const Case cases[] = {
        {"plus in the top-left corner", {"+-", "| "}, 0, 0, "┌"},
        {"plus in the bottom-right corner", {" |", "-+"}, 1, 1, "┘"},
        {"plus alone in a corner", {"+"}, 0, 0, ""},
        {"minus at a line's start", {"-a"}, 0, 0, ""},
        {"pipe on the first row, nothing under", {"|"}, 0, 0, ""},
        {"pipe over a short line", {"  |", "-"}, 2, 0, ""},
        {"plus over a short line", {" +-", "|"}, 1, 0, "─"},
        {"plus under a short line", {"-", " +-"}, 1, 1, "─"},
        {"plus on the last row, up line", {"|", "+-"}, 0, 1, "└"},
        {"arrow head at the right edge", {"->"}, 1, 0, "▶"},
        {"arrow head at the left edge", {"<-"}, 0, 0, "◀"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const char32_t ch = UnicodeLineAt(c.picture, c.col, c.row, LineStyle::Single);
        EXPECT_EQ(ch == 0 ? std::string() : utf8(ch), c.expected);
    }
}

TEST(UnicodeLines, StylesAreNamedByTheirWords) {
    EXPECT_EQ(LineStyleOfWord("ascii"), LineStyle::Ascii);
    EXPECT_EQ(LineStyleOfWord("single"), LineStyle::Single);
    EXPECT_EQ(LineStyleOfWord("rounded"), LineStyle::Rounded);
    EXPECT_EQ(LineStyleOfWord("double"), LineStyle::Double);
    EXPECT_EQ(LineStyleOfWord("heavy"), LineStyle::Heavy);
    // An unknown word gives no style instead of falling back to Ascii, and the match is
    // case-sensitive, so a caller can tell a mistyped word from "ascii".
    EXPECT_EQ(LineStyleOfWord(""), std::nullopt);
    EXPECT_EQ(LineStyleOfWord("Single"), std::nullopt);
    EXPECT_EQ(LineStyleOfWord("bold"), std::nullopt);
}

// What the image draws: a "+" at a line's end is drawn across its whole cell, as the line is,
// so that "+-" shows no gap at the "+" however the style draws it.
TEST(UnicodeLines, APlusWithOneArmIsDrawnAsTheWholeLine) {
    const unsigned char horizontal = kArmLeft | kArmRight;
    const unsigned char vertical = kArmUp | kArmDown;
    // The neighbour gives the right arm alone, yet Arms holds both horizontal bits: the shape is
    // already widened to the whole line.
    EXPECT_EQ(LineShapeAt({"+-"}, 0, 0).Arms, horizontal);
    EXPECT_EQ(LineShapeAt({"-+"}, 1, 0).Arms, horizontal);
    EXPECT_EQ(LineShapeAt({"+", "|"}, 0, 0).Arms, vertical);
    EXPECT_EQ(LineShapeAt({"|", "+"}, 0, 1).Arms, vertical);
    EXPECT_TRUE(LineShapeAt({"+"}, 0, 0).Stays());
}

TEST(UnicodeLines, ShapeIndicesGoBothWays) {
    // Starting from the indices also shows that no two of them share a shape, since one of the
    // pair would then come back as the other.
    for (int index = 0; index < kLineShapeCount; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(LineShapeOfIndex(index).Index(), index);
    }
}

}  // namespace
}  // namespace viv
