#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/translatable.h"

// The picture's ASCII lines shown as box-drawing characters. The picture itself stays exact
// Windows-1252, drawn with "- | + < > ^ v"; the lines become Unicode only on the way out (the
// exports) and on the screen when asked (Affichage > Traits Unicode). One rule serves both, so
// that what the view shows is what the export gives.
//
// A cell's neighbours are read in the picture as it is, a cell past a line's end (or the
// picture's) being a space:
//   +   by its arms: left if the left neighbour is one of "- + <", right if the right one is one
//       of "- + >", up if the upper one is one of "| + ^", down if the lower one is one of
//       "| + v"; four arms a cross, three a tee, two a corner or a straight line, one a straight
//       line along it, none: it stays "+"
//   -   a horizontal line when its left neighbour is one of "- + <" or its right one of "- + >"
//       (a hyphen in a word stays a hyphen); "|" likewise upright
//   > < ^ v   an arrow head when the line it ends comes in: ">" after "-" or "+", "<" before
//       one, "^" above "|" or "+", "v" below one
// "/" and "\" stay, as does everything else.
namespace viv {

enum class LineStyle { Ascii, Single, Rounded, Double, Heavy };

struct LineStyleName {
    LineStyle Style;
    std::string_view Word;   // --lines's value
    std::string_view Label;  // Exporter's Traits item, UTF-8, to translate in "UnicodeLines"
};

// In the dialog's order; ascii, the default everywhere, changes nothing.
inline constexpr std::array<LineStyleName, 5> kLineStyles = {{
    {LineStyle::Ascii, "ascii", QT_TRANSLATE_NOOP("UnicodeLines", "ASCII")},
    {LineStyle::Single, "single", QT_TRANSLATE_NOOP("UnicodeLines", "Unicode fins")},
    {LineStyle::Rounded, "rounded", QT_TRANSLATE_NOOP("UnicodeLines", "Unicode arrondis")},
    {LineStyle::Double, "double", QT_TRANSLATE_NOOP("UnicodeLines", "Unicode doubles")},
    {LineStyle::Heavy, "heavy", QT_TRANSLATE_NOOP("UnicodeLines", "Unicode épais")},
}};

// The style --lines names by its word; nothing for any other word, the empty one included.
std::optional<LineStyle> LineStyleOfWord(std::string_view word);

// The arms of a drawn line cell, from its middle to the edges.
enum LineArm : unsigned char {
    kArmLeft = 1,
    kArmRight = 2,
    kArmUp = 4,
    kArmDown = 8,
};

enum class ArrowHead : unsigned char { None, Right, Left, Up, Down };

// What a cell shows under the rule, whatever the style: the arms of its line (a "+" with one
// arm is drawn as the whole straight line, as "-" is), or an arrow head; neither when the cell
// stays as it is.
struct LineShape {
    unsigned char Arms = 0;
    ArrowHead Arrow = ArrowHead::None;

    bool Stays() const { return Arms == 0 && Arrow == ArrowHead::None; }
    // A small index for tables of drawn shapes: 0 stays, 1 to 15 the arms, 16 to 19 the heads.
    int Index() const { return Arrow == ArrowHead::None ? Arms : 15 + static_cast<int>(Arrow); }
    friend bool operator==(const LineShape&, const LineShape&) = default;
};
inline constexpr int kLineShapeCount = 20;
LineShape LineShapeOfIndex(int index);

// The rule for one cell from its byte and its four neighbours' bytes.
LineShape LineShapeOf(char self, char left, char right, char up, char down);

// Whether a byte can show as a line at all: the rule reads the neighbours of these alone.
// Inline, for the painters' loops over every cell, where most cells hold no line.
inline bool MayShowALine(char byte) {
    switch (byte) {
        case '+':
        case '-':
        case '|':
        case '<':
        case '>':
        case '^':
        case 'v':
            return true;
        default:
            return false;
    }
}

// The rule for the cell at (col, row) of a picture's lines.
LineShape LineShapeAt(const std::vector<std::string>& lines, int col, int row);

// The character a shape shows in a style: 0 for a cell that stays and for the ascii style.
char32_t LineCharacter(LineShape shape, LineStyle style);

// The cell's character under the rule in that style, 0 when it stays as it is.
inline char32_t UnicodeLineAt(const std::vector<std::string>& lines, int col, int row,
                              LineStyle style) {
    if (style == LineStyle::Ascii) return 0;
    return LineCharacter(LineShapeAt(lines, col, row), style);
}

}  // namespace viv
