#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace viv {

// Diagrams drawn with Unicode's box-drawing characters (another editor's, a README's) come in
// as the picture's own ASCII lines, which the code page can hold and the ASCII style draws:
//   horizontal lines  ─ ━ ═ ┄ ┅ ┈ ┉ ╌ ╍ ╴ ╶ ╸ ╺ ╼ ╾       -
//   vertical lines    │ ┃ ║ ┆ ┇ ┊ ┋ ╎ ╏ ╵ ╷ ╹ ╻ ╽ ╿       |
//   diagonals         ╱ /   ╲ \   ╳ X
//   every other character of U+2500..U+257F (corners, tees, crosses, rounded, mixed)  +
//   arrow heads       ▶ ► → >   ◀ ◄ ← <   ▲ ↑ ^   ▼ ↓ v
// None of these has a byte in Windows-1252, so no character the code page holds changes.

// The ASCII character ch stands for, or nothing when it is none of the above.
std::optional<char> AsciiLineOf(char32_t ch);

// Text with every such character turned, and how many were.
struct AsciiLines {
    std::u32string Text;
    int Turned = 0;
};
AsciiLines AsciiFromUnicode(std::u32string_view text);

}  // namespace viv
