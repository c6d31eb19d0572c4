// The one rule by which text from outside comes into Windows-1252, whichever way it enters (a
// paste in either mode, a drop, a UTF-8 file): Unicode's lines made ASCII, each character the
// code page lacks a "?", counted, and what the picture's file could not give back named.
#include "tools/cp1252_from_unicode.h"

#include <gtest/gtest.h>

#include <string>

namespace viv {
namespace {

TEST(Cp1252FromUnicode, ConvertsCountsAndNamesWhatAFileCouldNotKeep) {
    struct Case {
        const char* name;
        std::u32string text;
        std::string bytes;
        int turned;
        int replaced;
        UnkeptByte unkept;
    };
    const Case cases[] = {
        {"plain text", U"ab cd\n+-|", "ab cd\n+-|", 0, 0, UnkeptByte::None},
        {"what the code page holds keeps its byte", U"\u00E9\u20AC\u2013\u0178", "\xE9\x80\x96\x9F",
         0, 0, UnkeptByte::None},
        {"Unicode lines", U"┌─┐\n│é→", "+-+\n|\xE9>", 5, 0, UnkeptByte::None},
        {"characters the code page lacks", U"a日b\u0100", "a?b?", 0, 2, UnkeptByte::None},
        {"a C1 control the code page leaves out", U"\u0085", "?", 0, 1, UnkeptByte::None},
        {"a lone surrogate's replacement character", U"\uFFFD", "?", 0, 1, UnkeptByte::None},
        {"lines and characters the code page lacks", U"╭─日─╮✓", "+-?-+?", 4, 2, UnkeptByte::None},
        {"CR LF", U"ab\r\ncd\r\n", "ab\r\ncd\r\n", 0, 0, UnkeptByte::None},
        {"NUL", std::u32string(U"a\0b", 3), std::string("a\0b", 3), 0, 0, UnkeptByte::Nul},
        {"lone CR", U"ab\rcd", "ab\rcd", 0, 0, UnkeptByte::LoneCr},
        {"lone CR at the end", U"ab\r", "ab\r", 0, 0, UnkeptByte::LoneCr},
        {"CR before a CR LF", U"ab\r\r\n", "ab\r\r\n", 0, 0, UnkeptByte::LoneCr},
        {"empty", U"", "", 0, 0, UnkeptByte::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Cp1252Text converted = Cp1252FromUnicode(c.text);
        EXPECT_EQ(converted.Bytes, c.bytes);
        EXPECT_EQ(converted.Converted.TurnedToAscii, c.turned);
        EXPECT_EQ(converted.Converted.Replaced, c.replaced);
        EXPECT_EQ(converted.Unkept, c.unkept);
        EXPECT_EQ(converted.Pastable(), c.unkept == UnkeptByte::None);
    }
}

}  // namespace
}  // namespace viv
