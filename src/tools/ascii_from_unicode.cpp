/*
 * Replaces line and arrow characters one code point at a time, so the result is as long as the
 * input and each character keeps its index.
 */
#include "tools/ascii_from_unicode.h"

namespace viv {

namespace {

constexpr std::u32string_view kHorizontal = U"─━═┄┅┈┉╌╍╴╶╸╺╼╾";
constexpr std::u32string_view kVertical = U"│┃║┆┇┊┋╎╏╵╷╹╻╽╿";

struct Arrow {
    std::u32string_view Heads;
    char Ascii;
};
constexpr Arrow kArrows[] = {
    {U"▶►→", '>'},
    {U"◀◄←", '<'},
    {U"▲↑", '^'},
    {U"▼↓", 'v'},
};

constexpr char32_t kFirstBoxDrawing = 0x2500;
constexpr char32_t kLastBoxDrawing = 0x257F;

}  // namespace

std::optional<char> AsciiLineOf(char32_t ch) {
    if (ch >= kFirstBoxDrawing && ch <= kLastBoxDrawing) {
        if (kHorizontal.find(ch) != std::u32string_view::npos) return '-';
        if (kVertical.find(ch) != std::u32string_view::npos) return '|';
        if (ch == U'╱') return '/';
        if (ch == U'╲') return '\\';
        if (ch == U'╳') return 'X';
        // Must stay after the tests above: whatever they leave of the block, such as ┌ or ┼, ends
        // here, so the arrow search below never sees a box-drawing character.
        return '+';
    }
    for (const Arrow& arrow : kArrows) {
        if (arrow.Heads.find(ch) != std::u32string_view::npos) return arrow.Ascii;
    }
    return std::nullopt;
}

AsciiLines AsciiFromUnicode(std::u32string_view text) {
    AsciiLines lines;
    lines.Text.reserve(text.size());
    for (const char32_t ch : text) {
        const std::optional<char> ascii = AsciiLineOf(ch);
        if (ascii) ++lines.Turned;
        // Each replacement is ASCII, so widening it keeps its value even where char is signed.
        lines.Text.push_back(ascii ? static_cast<char32_t>(*ascii) : ch);
    }
    return lines;
}

}  // namespace viv
