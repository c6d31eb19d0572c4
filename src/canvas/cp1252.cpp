/*
 * Converts between Windows-1252 bytes and Unicode, both ways from one table for 0x80 to 0x9F;
 * outside that range byte and code point are equal. A zero in the table marks an undefined byte,
 * which the conversions pair with the code point of the same value.
 */
#include "canvas/cp1252.h"

#include <array>

namespace viv {

namespace {
// 0x80..0x9F; zero marks the bytes with no character.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

bool IsUndefinedCp1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 && kHighControls[byte - 0x80] == 0;
}

bool IsPrintableCp1252(unsigned char byte) {
    return byte >= 0x20 && byte != 0x7F && !IsUndefinedCp1252(byte);
}

char32_t Cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0 && kHighControls[byte - 0x80] != 0) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

std::optional<unsigned char> UnicodeToCp1252(char32_t ch) {
    // This also takes U+0000 out of the way, which would otherwise match the first zero entry
    // below and come back as 0x81.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<unsigned char>(ch);
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        const auto byte = static_cast<unsigned char>(0x80 + i);
        // U+20AC gives 0x80 through the table and U+0081 gives 0x81 through its zero entry, but
        // U+0080 finds no match, since 0x80 already stands for another character.
        if (kHighControls[i] == ch || (kHighControls[i] == 0 && ch == byte)) return byte;
    }
    return std::nullopt;
}

std::u32string Cp1252ToUtf32(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    for (const char c : bytes) text.push_back(Cp1252ToUnicode(static_cast<unsigned char>(c)));
    return text;
}

std::optional<std::string> Utf32ToCp1252(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t ch : text) {
        const auto byte = UnicodeToCp1252(ch);
        if (!byte) return std::nullopt;
        bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

}  // namespace viv
