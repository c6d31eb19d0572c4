#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace viv {

// Appends a character in UTF-8: one byte below U+0080, two below U+0800, three below
// U+10000, four above. ch must be a Unicode scalar value (no surrogate, at most U+10FFFF);
// every character a picture byte stands for is one.
void AppendUtf8(std::string& out, char32_t ch);

// The characters of bytes read as UTF-8, or nothing when they are not valid UTF-8: a sequence
// cut short, a continuation byte with no lead, a longer form than a character needs (C0 80 for
// U+0000), a surrogate (U+D800..U+DFFF) or a value past U+10FFFF, as RFC 3629 rules them out.
std::optional<std::u32string> DecodeUtf8(std::string_view bytes);

// Whether bytes seem written in UTF-8 rather than in a one-byte code page: valid UTF-8 holding
// at least one sequence of two bytes or more. Plain ASCII reads the same either way.
bool LooksLikeUtf8(std::string_view bytes);

}  // namespace viv
