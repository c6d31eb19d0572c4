#pragma once

namespace viv {

// How the canvas shows a picture byte, the one rule that the view's glyphs and every export
// follow, so that an exported picture looks like the one on the screen.
enum class CellLook {
    Blank,      // a control byte (below 0x20, or 0x7F): nothing is drawn
    Box,        // one of the five bytes Windows-1252 leaves undefined: a small upright box
    Character,  // any other byte: its Windows-1252 character (Cp1252ToUnicode)
};

CellLook LookOf(unsigned char byte);

// The Unicode character that stands for the byte in exported text: a space for a blank
// cell, U+25AF WHITE VERTICAL RECTANGLE for a box (the view draws a small upright box
// outline), else the byte's Windows-1252 character.
char32_t ShownCharacter(unsigned char byte);

}  // namespace viv
