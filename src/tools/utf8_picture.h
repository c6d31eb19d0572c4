#pragma once

#include <string>
#include <vector>

namespace viv {

// A picture file another editor wrote in UTF-8 (a diagram with Unicode's lines, accented
// letters), taken into Windows-1252, the code page of every picture byte.
struct Utf8Conversion {
    int TurnedToAscii = 0;  // box-drawing characters and arrow heads made ASCII lines
    int Replaced = 0;       // characters Windows-1252 lacks, each written as "?"
};
struct PictureFromUtf8 {
    std::vector<std::string> Lines;
    Utf8Conversion Counts;
};

// The lines read as UTF-8, a byte-order mark at the start of the first dropped; the Unicode
// lines turned into ASCII ones (tools/ascii_from_unicode.h); every other character written as
// its Windows-1252 byte, and as "?" where the code page has none. A line that is not valid
// UTF-8 stays as it is (the caller asks only about files that are valid throughout).
PictureFromUtf8 LinesFromUtf8(const std::vector<std::string>& lines);

}  // namespace viv
