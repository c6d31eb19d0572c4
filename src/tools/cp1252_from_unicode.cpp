/*
 * Converts Unicode text to Windows-1252 in two passes, ASCII substitution and then one byte per
 * remaining character, counting the changes.
 */
#include "tools/cp1252_from_unicode.h"

#include <optional>

#include "canvas/cp1252.h"
#include "tools/ascii_from_unicode.h"

namespace viv {

Cp1252Text Cp1252FromUnicode(std::u32string_view text) {
    Cp1252Text converted;
    const AsciiLines ascii = AsciiFromUnicode(text);
    converted.Converted.TurnedToAscii = ascii.Turned;
    converted.Bytes.reserve(ascii.Text.size());
    for (const char32_t ch : ascii.Text) {
        const std::optional<unsigned char> byte = UnicodeToCp1252(ch);
        if (!byte) ++converted.Converted.Replaced;
        // A replaced character still takes one byte, so Bytes matches ascii.Text in length.
        converted.Bytes.push_back(byte ? static_cast<char>(*byte) : '?');
    }
    // Set after the loop, so refused text still carries its bytes and counts.
    converted.Unkept = FirstUnkeptByte(converted.Bytes);
    return converted;
}

}  // namespace viv
