#include "canvas/utf8.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace viv
