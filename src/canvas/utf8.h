#pragma once

#include <string>

namespace viv {

// Appends a character in UTF-8: one byte below U+0080, two below U+0800, three below
// U+10000, four above. ch must be a Unicode scalar value (no surrogate, at most U+10FFFF);
// every character a picture byte stands for is one.
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace viv
