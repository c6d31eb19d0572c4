#pragma once

#include <string>

#include "canvas/canvas_lines.h"

// A picture of several MB made of one letter, as the canvas saves it (lines joined by CR LF).
// A and B differ in length as well as in bytes, so a file made of parts of both is neither.
inline std::string savedPicture(char letter) {
    const int lines = letter == 'A' ? 40000 : 36000;
    std::vector<std::string> text;
    text.reserve(lines);
    for (int i = 0; i < lines; ++i) text.push_back(std::to_string(i) + std::string(100, letter));
    return viv::JoinLines(text);
}
