#pragma once

#include <string>
#include <vector>

#include "tools/cp1252_from_unicode.h"

namespace viv {

// A picture file another editor wrote in UTF-8 (a diagram with Unicode's lines, accented
// letters), taken into Windows-1252, the code page of every picture byte.
struct PictureFromUtf8 {
    std::vector<std::string> Lines;
    Cp1252Conversion Counts;
};

// The lines read as UTF-8, a byte-order mark at the start of the first dropped, then converted
// as a paste converts text (tools/cp1252_from_unicode.h): the Unicode lines turned into ASCII
// ones, every other character written as its Windows-1252 byte, and as "?" where the code page
// has none. A line that is not valid UTF-8 stays as it is (the caller asks only about files
// that are valid throughout).
PictureFromUtf8 LinesFromUtf8(const std::vector<std::string>& lines);

}  // namespace viv
