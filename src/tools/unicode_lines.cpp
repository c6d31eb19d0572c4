/*
 * Decides which ASCII cells of a picture show as lines or arrow heads, and which Unicode character
 * each one becomes. LineShapeAt reads a cell and its four neighbours, LineShapeOf turns those
 * bytes into arms or a head without regard to style, and LineCharacter looks the shape up for one
 * style. Arms are bits that add up to an index into a table of 16 characters. Zero stands for a
 * cell that stays as it is, both as a shape and as a character.
 */
#include "tools/unicode_lines.h"

#include <string_view>

namespace viv {

namespace {

bool isIn(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

// What a line or an arrow head joins: the bytes that carry a line on toward each side.
bool joinsLeft(char left) {
    // An arrow head joins at its tail alone: "<" on the left has its tail toward this cell, while
    // ">" there would point into it. The three tests below follow the same rule for their sides.
    return isIn(left, "-+<");
}
bool joinsRight(char right) {
    return isIn(right, "-+>");
}
bool joinsUp(char up) {
    return isIn(up, "|+^");
}
bool joinsDown(char down) {
    return isIn(down, "|+v");
}

constexpr unsigned char kHorizontal = kArmLeft | kArmRight;
constexpr unsigned char kVertical = kArmUp | kArmDown;
constexpr unsigned char kNoArms = 0;

// By arms (kArmLeft 1, kArmRight 2, kArmUp 4, kArmDown 8); the one-arm entries are never asked
// (LineShapeOf draws a lone arm as the whole line) but say the same.
using ArmTable = std::array<char32_t, 16>;
// clang-format off
constexpr ArmTable kSingle = {
    0,      U'─', U'─', U'─',
    U'│', U'┘', U'└', U'┴',
    U'│', U'┐', U'┌', U'┬',
    U'│', U'┤', U'├', U'┼'};
// Differs from kSingle in the four corners, entries 5, 6, 9 and 10; the straight lines, tees and
// cross are the same characters.
constexpr ArmTable kRounded = {
    0,      U'─', U'─', U'─',
    U'│', U'╯', U'╰', U'┴',
    U'│', U'╮', U'╭', U'┬',
    U'│', U'┤', U'├', U'┼'};
constexpr ArmTable kDouble = {
    0,      U'═', U'═', U'═',
    U'║', U'╝', U'╚', U'╩',
    U'║', U'╗', U'╔', U'╦',
    U'║', U'╣', U'╠', U'╬'};
constexpr ArmTable kHeavy = {
    0,      U'━', U'━', U'━',
    U'┃', U'┛', U'┗', U'┻',
    U'┃', U'┓', U'┏', U'┳',
    U'┃', U'┫', U'┣', U'╋'};
// clang-format on

const ArmTable* armTableOf(LineStyle style) {
    switch (style) {
        case LineStyle::Single:
            return &kSingle;
        case LineStyle::Rounded:
            return &kRounded;
        case LineStyle::Double:
            return &kDouble;
        case LineStyle::Heavy:
            return &kHeavy;
        case LineStyle::Ascii:
            break;
    }
    // Ascii has no table, and LineCharacter turns this null into 0.
    return nullptr;
}

}  // namespace

std::optional<LineStyle> LineStyleOfWord(std::string_view word) {
    for (const LineStyleName& name : kLineStyles) {
        // The match is exact, so "Single" with a capital finds nothing.
        if (name.Word == word) return name.Style;
    }
    return std::nullopt;
}

// The inverse of LineShape::Index: 9 gives the arms left and down, 16 gives ArrowHead::Right and
// 19 ArrowHead::Down. The index is not checked, so it must lie from 0 to kLineShapeCount - 1.
LineShape LineShapeOfIndex(int index) {
    if (index > 15) return {0, static_cast<ArrowHead>(index - 15)};
    return {static_cast<unsigned char>(index), ArrowHead::None};
}

LineShape LineShapeOf(char self, char left, char right, char up, char down) {
    switch (self) {
        case '+': {
            // With "-" on the left and "|" below, the arms are 1 + 8 = 9, the upper right corner.
            // With no arm at all the shape is 0 and the plus stays.
            unsigned char arms = 0;
            if (joinsLeft(left)) arms |= kArmLeft;
            if (joinsRight(right)) arms |= kArmRight;
            if (joinsUp(up)) arms |= kArmUp;
            if (joinsDown(down)) arms |= kArmDown;
            // A lone arm is the end of a line: the whole line along it.
            if (arms == kArmLeft || arms == kArmRight) arms = kHorizontal;
            if (arms == kArmUp || arms == kArmDown) arms = kVertical;
            return {arms, ArrowHead::None};
        }
        case '-':
            return {joinsLeft(left) || joinsRight(right) ? kHorizontal : kNoArms, ArrowHead::None};
        case '|':
            return {joinsUp(up) || joinsDown(down) ? kVertical : kNoArms, ArrowHead::None};
        case '>':
            // Stricter than joinsLeft: a head needs a real line behind it, so in "<>" neither byte
            // becomes an arrow.
            return {0, left == '-' || left == '+' ? ArrowHead::Right : ArrowHead::None};
        case '<':
            return {0, right == '-' || right == '+' ? ArrowHead::Left : ArrowHead::None};
        case '^':
            return {0, down == '|' || down == '+' ? ArrowHead::Up : ArrowHead::None};
        case 'v':
            // This test keeps the letter v in ordinary words, unless "|" or "+" stands right above
            // it.
            return {0, up == '|' || up == '+' ? ArrowHead::Down : ArrowHead::None};
        default:
            return {};
    }
}

LineShape LineShapeAt(const std::vector<std::string>& lines, int col, int row) {
    // Past a line's end, or the picture's, a space.
    const auto at = [&lines](int c, int r) -> char {
        // The signs are tested as well as the sizes, because LineShapeAt asks for column -1 and
        // row -1 at the picture's edges, and a negative number cast to size_t would be huge.
        if (r < 0 || static_cast<size_t>(r) >= lines.size() || c < 0) return ' ';
        const std::string& line = lines[static_cast<size_t>(r)];
        return static_cast<size_t>(c) < line.size() ? line[static_cast<size_t>(c)] : ' ';
    };
    const char self = at(col, row);
    // Most cells hold no line: no neighbour need be read.
    if (!MayShowALine(self)) return {};
    return LineShapeOf(self, at(col - 1, row), at(col + 1, row), at(col, row - 1),
                       at(col, row + 1));
}

char32_t LineCharacter(LineShape shape, LineStyle style) {
    const ArmTable* arms = armTableOf(style);
    if (!arms) return 0;
    // A head is settled before the arms are looked at, and is the same character in each Unicode
    // style.
    switch (shape.Arrow) {
        case ArrowHead::Right:
            return U'\u25B6';
        case ArrowHead::Left:
            return U'\u25C0';
        case ArrowHead::Up:
            return U'\u25B2';
        case ArrowHead::Down:
            return U'\u25BC';
        case ArrowHead::None:
            break;
    }
    // The mask keeps the index within the 16 entries. Arms 9 in the rounded style give '╮', and
    // arms 0 give 0.
    return (*arms)[shape.Arms & 15];
}

}  // namespace viv
