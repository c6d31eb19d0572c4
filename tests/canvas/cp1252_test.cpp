#include "canvas/cp1252.h"

#include <gtest/gtest.h>

namespace viv {
namespace {

TEST(Cp1252, EveryByteSurvivesARoundTripThroughUnicode) {
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const char32_t ch = Cp1252ToUnicode(static_cast<unsigned char>(byte));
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

TEST(Cp1252, WholeStringsConvertOrFail) {
    EXPECT_EQ(Utf32ToCp1252(U"d\u00e9j\u00e0 \u2013"), std::string("d\xe9j\xe0 \x96"));
    EXPECT_EQ(Utf32ToCp1252(U"ok \u0416"), std::nullopt);
    EXPECT_EQ(Cp1252ToUtf32("\x80x"), U"\u20acx");
}

}  // namespace
}  // namespace viv
