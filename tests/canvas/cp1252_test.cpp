/*
 * Checks the conversion between Windows-1252 bytes and Unicode in both directions, for single
 * characters and for whole strings, and the two predicates that sort bytes into undefined and
 * printable. Loops over the 256 byte values cover the general rules, and fixed examples pin single
 * mappings.
 */
#include "canvas/cp1252.h"

#include <gtest/gtest.h>

#include <vector>

namespace viv {
namespace {

TEST(Cp1252, EveryByteSurvivesARoundTripThroughUnicode) {
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const char32_t ch = Cp1252ToUnicode(static_cast<unsigned char>(byte));
        // Passing for each byte also proves that no two bytes share a character. The undefined
        // bytes are included, so they too need a code point of their own that leads back to them.
        ASSERT_EQ(UnicodeToCp1252(ch), static_cast<unsigned char>(byte));
    }
}

TEST(Cp1252, MapsTheHighCharactersOfTheCodePage) {
    EXPECT_EQ(Cp1252ToUnicode(150), U'\u2013');  // en dash, one of the brushes
    EXPECT_EQ(Cp1252ToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(Cp1252ToUnicode(0xE9), U'\u00E9');
    EXPECT_EQ(UnicodeToCp1252(U'\u2013'), 150);
    EXPECT_EQ(UnicodeToCp1252(U'\u0416'), std::nullopt);  // Cyrillic: no byte
    EXPECT_EQ(UnicodeToCp1252(U'\u0096'), std::nullopt);  // taken by the en dash
}

TEST(Cp1252, KnowsTheFiveUndefinedBytes) {
    int undefined = 0;
    for (int byte = 0; byte < 256; ++byte) {
        if (IsUndefinedCp1252(static_cast<unsigned char>(byte))) ++undefined;
    }
    EXPECT_EQ(undefined, 5);
    EXPECT_TRUE(IsUndefinedCp1252(0x81));
    EXPECT_TRUE(IsUndefinedCp1252(0x9D));
    EXPECT_FALSE(IsUndefinedCp1252(0x80));
}

// The character table shows exactly these: 224 bytes from 0x20 up, less DEL and the five
// bytes without a character.
TEST(Cp1252, PrintableCharactersAreTheDefinedOnesFromSpaceUp) {
    std::vector<int> leftOut;
    int printable = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const bool shown = IsPrintableCp1252(static_cast<unsigned char>(byte));
        if (shown) ++printable;
        if (!shown && byte >= 0x20) leftOut.push_back(byte);
        if (byte < 0x20) EXPECT_FALSE(shown) << byte;
    }
    EXPECT_EQ(printable, 218);
    EXPECT_EQ(leftOut, (std::vector<int>{0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D}));
    for (const int byte : {0x20, 0x7E, 0x80, 0xA0, 0xAD, 0xE9, 0xFF}) {
        EXPECT_TRUE(IsPrintableCp1252(static_cast<unsigned char>(byte))) << byte;
    }
}

TEST(Cp1252, WholeStringsConvertOrFail) {
    // A hex escape runs on while hex digits follow, so these literals rely on 'j', the space and
    // 'x' to end it. One character without a byte, such as U+0416, fails the whole string.
    EXPECT_EQ(Utf32ToCp1252(U"d\u00e9j\u00e0 \u2013"), std::string("d\xe9j\xe0 \x96"));
    EXPECT_EQ(Utf32ToCp1252(U"ok \u0416"), std::nullopt);
    EXPECT_EQ(Cp1252ToUtf32("\x80x"), U"\u20acx");
}

}  // namespace
}  // namespace viv
