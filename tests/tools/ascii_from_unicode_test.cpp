#include "tools/ascii_from_unicode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace viv {
namespace {

// What a character of U+2500..U+257F or an arrow becomes; '.' for none.
char AsciiOrDot(char32_t ch) {
    return AsciiLineOf(ch).value_or('.');
}

// The whole box-drawing block, sixteen characters a row as Unicode's chart lays them out, and
// what each row becomes: a line's direction wherever it has one, the diagonals their slashes,
// every corner, tee, cross and rounded corner a '+'.
TEST(AsciiFromUnicode, TurnsEveryCharacterOfTheBoxDrawingBlock) {
    struct Row {
        char32_t first;
        std::u32string_view shown;  // the row's characters, to check the chart was copied right
        std::string_view ascii;
    };
    const Row rows[] = {
        {0x2500, U"─━│┃┄┅┆┇┈┉┊┋┌┍┎┏", "--||--||--||++++"},
        {0x2510, U"┐┑┒┓└┕┖┗┘┙┚┛├┝┞┟", "++++++++++++++++"},
        {0x2520, U"┠┡┢┣┤┥┦┧┨┩┪┫┬┭┮┯", "++++++++++++++++"},
        {0x2530, U"┰┱┲┳┴┵┶┷┸┹┺┻┼┽┾┿", "++++++++++++++++"},
        {0x2540, U"╀╁╂╃╄╅╆╇╈╉╊╋╌╍╎╏", "++++++++++++--||"},
        {0x2550, U"═║╒╓╔╕╖╗╘╙╚╛╜╝╞╟", "-|++++++++++++++"},
        {0x2560, U"╠╡╢╣╤╥╦╧╨╩╪╫╬╭╮╯", "++++++++++++++++"},
        {0x2570, U"╰╱╲╳╴╵╶╷╸╹╺╻╼╽╾╿", "+/\\X-|-|-|-|-|-|"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(static_cast<unsigned>(row.first)));
        std::u32string chars;
        std::string ascii;
        for (char32_t ch = row.first; ch < row.first + 16; ++ch) {
            chars.push_back(ch);
            ascii.push_back(AsciiOrDot(ch));
        }
        ASSERT_EQ(chars, row.shown);
        EXPECT_EQ(ascii, row.ascii);
    }
}

TEST(AsciiFromUnicode, TurnsTheArrowHeadsAndNothingElse) {
    struct Case {
        std::u32string_view text;
        std::string_view ascii;
    };
    const Case cases[] = {
        {U"▶►→", ">>>"},
        {U"◀◄←", "<<<"},
        {U"▲↑", "^^"},
        {U"▼↓", "vv"},
        // Neighbours of the block and other arrows: none is a line of the picture.
        {U"\u24FF\u2580▷◁△▽⇒⇐⇑⇓↔↕➜", "............."},
        // Characters the code page holds stay themselves, its own lines included.
        {U"-|+/\\<>^vé€ ", "............"},
    };
    for (const Case& c : cases) {
        std::string ascii;
        for (const char32_t ch : c.text) ascii.push_back(AsciiOrDot(ch));
        EXPECT_EQ(ascii, c.ascii);
    }
}

TEST(AsciiFromUnicode, TurnsTheLinesOfATextAndCountsThem) {
    const AsciiLines lines = AsciiFromUnicode(U"╭──┬─▶ é\n│ a├→€\n╰══╧═╝ ✓\n");
    EXPECT_EQ(lines.Text, U"+--+-> é\n| a+>€\n+--+-+ ✓\n");
    EXPECT_EQ(lines.Turned, 15);
    const AsciiLines plain = AsciiFromUnicode(U"+--+\n|é✓|\n");
    EXPECT_EQ(plain.Text, U"+--+\n|é✓|\n");
    EXPECT_EQ(plain.Turned, 0);
}

}  // namespace
}  // namespace viv
