/*
 * Checks the text, HTML and SVG forms of a picture given as lines of single-byte characters. The
 * extent comes first, as it settles how many rows and columns there are; then each format is
 * compared with exact UTF-8 output, including escaping in markup. The last tests repeat the
 * exports with a line style, which redraws connected ASCII lines as box-drawing characters. HTML
 * and SVG are probed for fragments, with small helpers that count or cut out pieces of the page.
 */
#include "tools/picture_formats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace viv {
namespace {

using Lines = std::vector<std::string>;

// How many times needle occurs in text.
size_t countOf(const std::string& text, const std::string& needle) {
    // Matches do not overlap, as the search resumes after the whole needle. The needle must not be
    // empty, or the search would stay at the same place forever.
    size_t count = 0;
    for (size_t at = text.find(needle); at != std::string::npos;
         at = text.find(needle, at + needle.size()))
        ++count;
    return count;
}

// The text between the first `open` and the `close` after it.
std::string between(const std::string& text, const std::string& open, const std::string& close) {
    const size_t start = text.find(open);
    // A missing opening gives a text that names it, so the failed comparison shows what was
    // absent. A missing close gives the rest of the text, as substr cuts an oversized length at
    // the end.
    if (start == std::string::npos) return "<no " + open + ">";
    const size_t from = start + open.size();
    return text.substr(from, text.find(close, from) - from);
}

TEST(PictureExtent, IsTheLongestLineByTheLinesUpToTheLastOneWithText) {
    struct Case {
        const char* name;
        Lines lines;
        PictureExtent extent;
    };
    // Neither side drops below 1, so an empty picture still has a cell to draw. In {"ab", "abcd",
    // "", ""} the longest line gives 4 columns and the last line with text gives 2 rows.
    const Case cases[] = {
        {"empty picture is one cell", {""}, {1, 1}},
        {"only empty lines", {"", "", ""}, {1, 1}},
        {"trailing empty lines left out", {"ab", "abcd", "", ""}, {4, 2}},
        {"leading empty line kept", {"", "x"}, {1, 2}},
        {"empty line inside kept", {"abc", "", "a"}, {3, 3}},
        {"spaces are cells", {"   "}, {3, 1}},
        {"a fresh grid after one plot", {"     =", "", "", ""}, {6, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExtentOf(c.lines), c.extent);
    }
}

TEST(PictureAsText, WritesEachCellAsTheCanvasShowsItInUtf8) {
    struct Case {
        const char* name;
        Lines lines;
        std::string text;
    };
    // Bytes are read as Windows-1252, so 0x80 becomes the euro sign, three bytes in UTF-8. Each
    // input byte stays one visible character: a tab turns into a single space, which keeps the
    // columns aligned.
    const Case cases[] = {
        {"ASCII lines end with LF", {"/\\", " ="}, "/\\\n =\n"},
        {"e acute", {"\xE9t\xE9"}, "\xC3\xA9t\xC3\xA9\n"},
        {"euro sign", {"\x80"}, "\xE2\x82\xAC\n"},
        {"en dash", {"\x96"}, "\xE2\x80\x93\n"},
        {"the five undefined bytes as boxes",
         {"\x81\x8D\x8F\x90\x9D"},
         "\xE2\x96\xAF\xE2\x96\xAF\xE2\x96\xAF\xE2\x96\xAF\xE2\x96\xAF\n"},
        {"controls shown blank", {"a\tb\x7F"}, "a b \n"},
        {"trailing empty lines left out", {"x", "", "y", "", ""}, "x\n\ny\n"},
        {"trailing spaces kept", {"x  ", ""}, "x  \n"},
        {"empty picture is one empty line", {"", ""}, "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PictureAsText(c.lines), c.text);
    }
}

TEST(PictureAsHtml, IsAUtf8PageWithTheEscapedPictureInAPre) {
    const std::string page = PictureAsHtml({"<a & b>", "\xE9\x80\x81"}, "Plan <1> & 2");
    // Searching backwards from position 0 can match at the start alone, so this tests the prefix.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n", 0), 0u);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_EQ(between(page, "<title>", "</title>"), "Plan &lt;1&gt; &amp; 2");
    // Unlike the text export, the last line has no line break before the closing tag.
    EXPECT_EQ(between(page, "<pre>\n", "</pre>"),
              "&lt;a &amp; b&gt;\n\xC3\xA9\xE2\x82\xAC\xE2\x96\xAF");
    EXPECT_NE(page.find("</body>\n</html>\n"), std::string::npos);
}

// An HTML parser drops one line break right after <pre>: the page has one of its own there,
// so a first empty line of the picture survives.
TEST(PictureAsHtml, KeepsAFirstEmptyLine) {
    EXPECT_EQ(between(PictureAsHtml({"", "x"}, "t"), "<pre>\n", "</pre>"), "\nx");
}

TEST(PictureAsSvg, IsTheExtentInPixelsWithOneTextALineAndEachCharacterInItsCell) {
    const std::string svg = PictureAsSvg({"ab", "", "<&>", "", ""});
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u);
    // The extent is 3 columns by 3 rows, as the two trailing empty lines do not count. Cells of 8
    // by 15 pixels make it 24 by 45.
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"45\" "
                       "viewBox=\"0 0 24 45\">"),
              std::string::npos);
    EXPECT_NE(svg.find("<rect width=\"24\" height=\"45\" fill=\"white\"/>"), std::string::npos);
    EXPECT_EQ(countOf(svg, "<text "), 3u);
    // The x list holds one position per character, 8 pixels apart, so the columns do not depend on
    // the viewer's font widths. Baselines lie at 12 + 15 * row: 12, 27 and 42.
    EXPECT_NE(svg.find("<text x=\"0 8\" y=\"12\">ab</text>"), std::string::npos);
    EXPECT_NE(svg.find("<text x=\"0\" y=\"27\"></text>"), std::string::npos);
    EXPECT_NE(svg.find("<text x=\"0 8 16\" y=\"42\">&lt;&amp;&gt;</text>"), std::string::npos);
    // Without this attribute an SVG viewer may collapse runs of spaces, and the characters would
    // no longer match their x positions.
    EXPECT_NE(svg.find("xml:space=\"preserve\""), std::string::npos);
}

TEST(PictureAsSvg, AnEmptyPictureIsOneBlankCell) {
    const std::string svg = PictureAsSvg({""});
    EXPECT_NE(svg.find("width=\"8\" height=\"15\""), std::string::npos);
    EXPECT_EQ(countOf(svg, "<text "), 1u);
}

// The line styles change the lines alone: an é, a box byte and a word's hyphen stay as the
// ascii export writes them, the "<" and ">" of arrows in markup become arrow heads, not
// entities, while the others are still escaped.
const Lines kDiagram = {"+-+ ->", "|\x81| a-b", "+-+ <", "", ""};

TEST(PictureAsText, WritesTheLinesInTheirStyleInUtf8) {
    struct Case {
        LineStyle style;
        std::string text;
    };
    // A "+" takes its shape from its neighbours: with lines to the right and below it becomes the
    // top left corner. The "<" in the last row has no line beside it and stays as typed.
    const Case cases[] = {
        {LineStyle::Ascii, "+-+ ->\n|\xE2\x96\xAF| a-b\n+-+ <\n"},
        {LineStyle::Single, "┌─┐ ─▶\n│\xE2\x96\xAF│ a-b\n└─┘ <\n"},
        {LineStyle::Rounded, "╭─╮ ─▶\n│\xE2\x96\xAF│ a-b\n╰─╯ <\n"},
        {LineStyle::Double, "╔═╗ ═▶\n║\xE2\x96\xAF║ a-b\n╚═╝ <\n"},
        {LineStyle::Heavy, "┏━┓ ━▶\n┃\xE2\x96\xAF┃ a-b\n┗━┛ <\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        EXPECT_EQ(PictureAsText(kDiagram, c.style), c.text);
    }
}

TEST(PictureAsHtml, WritesTheLinesInTheirStyleAsText) {
    // The first "<" touches a line and becomes an arrow head, while the one between letters stays
    // text and is escaped.
    const std::string page = PictureAsHtml({"<-+ a<b", "  |"}, "t", LineStyle::Single);
    EXPECT_EQ(between(page, "<pre>\n", "</pre>"), "◀─┐ a&lt;b\n  │");
}

TEST(PictureAsSvg, WritesTheLinesInTheirStyleEachInItsCell) {
    const std::string svg = PictureAsSvg({"+->", "| &"}, LineStyle::Double);
    // The positions count characters, not UTF-8 bytes: three box characters take nine bytes but
    // still get three x values.
    EXPECT_NE(svg.find("<text x=\"0 8 16\" y=\"12\">╔═▶</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<text x=\"0 8 16\" y=\"27\">║ &amp;</text>"), std::string::npos) << svg;
}

}  // namespace
}  // namespace viv
