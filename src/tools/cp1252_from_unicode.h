#pragma once

#include <string>
#include <string_view>

#include "tools/unkept_bytes.h"

namespace viv {

// Text from outside the program, another program's paste or drop or a file another editor
// wrote in UTF-8, comes into the picture's code page, Windows-1252, by one rule wherever it
// enters, so that Coller in draw mode, Coller in text mode and Ouvrir can never disagree about
// a character:
//   - Unicode's lines become the ASCII style's (tools/ascii_from_unicode.h);
//   - every other character becomes its Windows-1252 byte, and "?" where the code page has
//     none: a character the code page lacks ("日", "✓") refuses nothing, and the count tells
//     how many "?" stand for one;
//   - a NUL, or a CR without its LF right after it, is named: the picture's file could not give
//     it back (tools/unkept_bytes.h), so a paste holding one is refused whole.

// What the conversion changed.
struct Cp1252Conversion {
    int TurnedToAscii = 0;  // box-drawing characters and arrow heads made ASCII lines
    int Replaced = 0;       // characters Windows-1252 lacks, each written as "?"

    bool Changed() const { return TurnedToAscii != 0 || Replaced != 0; }
    Cp1252Conversion& operator+=(const Cp1252Conversion& other) {
        TurnedToAscii += other.TurnedToAscii;
        Replaced += other.Replaced;
        return *this;
    }
    friend bool operator==(const Cp1252Conversion&, const Cp1252Conversion&) = default;
};

struct Cp1252Text {
    std::string Bytes;  // one for each character, the text's line breaks as they came
    Cp1252Conversion Converted;
    UnkeptByte Unkept = UnkeptByte::None;  // the first NUL or lone CR, which refuses a paste

    bool Pastable() const { return Unkept == UnkeptByte::None; }
};

Cp1252Text Cp1252FromUnicode(std::u32string_view text);

}  // namespace viv
