#pragma once

#include <string_view>

namespace viv {

// Bytes that a picture's file cannot give back: its reader drops every NUL and ends a line at a
// CR as at an LF, so a cell holding either comes back otherwise, or not at all. A paste lets
// neither in, so that whatever it lands saves and reopens to the same cells.
enum class UnkeptByte { None, Nul, LoneCr };

// The first NUL, or CR with no LF right after it, in bytes (a CR LF is a line break).
UnkeptByte FirstUnkeptByte(std::string_view bytes);

}  // namespace viv
