#include "canvas/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace viv {
namespace {

TEST(AppendUtf8, EachLengthAtItsEdges) {
    struct Case {
        char32_t ch;
        std::string bytes;
    };
    const Case cases[] = {
        {U'\0', std::string(1, '\0')},
        {U'\u007F', "\x7F"},
        {U'\u0080', "\xC2\x80"},
        {U'\u00E9', "\xC3\xA9"},
        {U'\u07FF', "\xDF\xBF"},
        {U'\u0800', "\xE0\xA0\x80"},
        {U'\u20AC', "\xE2\x82\xAC"},
        {U'\u25AF', "\xE2\x96\xAF"},  // the box an undefined byte shows as
        {U'\uFFFF', "\xEF\xBF\xBF"},
        {U'\U00010000', "\xF0\x90\x80\x80"},
        {U'\U0010FFFF', "\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned long>(c.ch));
        std::string out = "x";
        AppendUtf8(out, c.ch);
        EXPECT_EQ(out, "x" + c.bytes);
    }
}

// Every character AppendUtf8 writes reads back; whatever RFC 3629 rules out is not UTF-8.
TEST(DecodeUtf8, ReadsValidUtf8AndRefusesEverythingElse) {
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<std::u32string> text;
    };
    const Case cases[] = {
        {"empty", "", U""},
        {"ascii with a NUL", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
        {"each length at its edges",
         "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
         U"\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"},
        {"box and byte-order mark", "\xEF\xBB\xBF\xE2\x94\x8C\xE2\x94\x80", U"\uFEFF\u250C\u2500"},
        {"Windows-1252 text", "caf\xE9", std::nullopt},
        {"continuation without a lead", "a\x80", std::nullopt},
        {"cut short at the end", "a\xE2\x94", std::nullopt},
        {"cut short by ascii", "\xE2\x94z", std::nullopt},
        {"overlong two bytes", "\xC0\x80", std::nullopt},
        {"overlong three bytes", "\xE0\x80\xAF", std::nullopt},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", std::nullopt},
        {"surrogate", "\xED\xA0\x80", std::nullopt},
        {"past U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
        {"F5 never leads", "\xF5\x80\x80\x80", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeUtf8(c.bytes), c.text);
    }
}

// The three cases of a file's bytes: valid with a multi-byte sequence, plain ASCII (the same in
// either code page), and not UTF-8 at all.
TEST(LooksLikeUtf8, OnlyValidUtf8WithAMultiByteSequence) {
    EXPECT_TRUE(LooksLikeUtf8("+-+\r\n|\xC3\xA9|"));
    EXPECT_TRUE(LooksLikeUtf8("\xEF\xBB\xBF+"));  // a byte-order mark alone
    EXPECT_FALSE(LooksLikeUtf8("+-+\r\n| |\r\n"));
    EXPECT_FALSE(LooksLikeUtf8(""));
    EXPECT_FALSE(LooksLikeUtf8("caf\xE9 \xE2\x94\x80"));  // one Windows-1252 byte spoils it
}

}  // namespace
}  // namespace viv
