#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace viv::ui {

// Picture bytes as Qt text and back, over the core's one Windows-1252 table
// (canvas/cp1252.h), so that the canvas, the character table, the clipboard and the brush
// box can never disagree about a character.

// Every byte becomes its character; the five undefined bytes their C1 control (as Windows
// does), so the text converts back to the same bytes.
QString fromCp1252(std::string_view bytes);
QString fromCp1252(unsigned char byte);

// The characters the cells of these bytes show, one for each byte, by the canvas's one rule
// (viv::ShownCharacter, canvas/cell_look.h): a space for a control byte, U+25AF, the small
// upright box, for each undefined byte, else the byte's character. For whatever draws a picture
// as text rather than from the canvas's glyphs, such as printing.
QString shownCharacters(std::string_view bytes);

// The bytes of text, or nothing when any of its characters has no byte in the code page.
std::optional<std::string> toCp1252(const QString& text);

// Why a character cannot go into a picture: "« → » (U+2192) n'existe pas en Windows-1252".
QString notInCp1252Text(char32_t character);

}  // namespace viv::ui
