#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace viv {

// Windows-1252, the code page of every picture byte. Five bytes (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) have no character; they map to the C1 control of the same value, as
// Windows itself does, so that they survive a round trip through Unicode text.
char32_t Cp1252ToUnicode(unsigned char byte);
// The byte for a character, or nothing when the code page cannot hold it.
std::optional<unsigned char> UnicodeToCp1252(char32_t ch);
// True for the five bytes the code page leaves undefined.
bool IsUndefinedCp1252(unsigned char byte);
// True for the characters a picture can show: those from 0x20 to 0xFF that the code
// page defines, all but DEL (0x7F, a control) and the five undefined bytes; 218 in all.
bool IsPrintableCp1252(unsigned char byte);

// Whole strings; the conversion to bytes fails when any character has no byte.
std::u32string Cp1252ToUtf32(std::string_view bytes);
std::optional<std::string> Utf32ToCp1252(std::u32string_view text);

}  // namespace viv
