#pragma once

#include <cmath>
#include <limits>

namespace viv {

// Which cell a line or an ellipse takes at an exact half depends on the roundings of
// the 80-bit extended format, so the build stops where long double is anything else.
static_assert(std::numeric_limits<long double>::digits == 64,
              "line and ellipse cells need the 80-bit extended format (x86-64 long double)");

// Nearest integer, halves to the even neighbour (the default rounding mode). lrint, not
// nearbyint: nearbyint saves and restores the floating-point state, 30 times slower; and
// not a cast of rint, whose truncating conversion switches the x87 control word twice for
// every value, which stalls the pipeline.
inline int RoundHalfEven(long double value) {
    return static_cast<int>(std::lrint(value));
}

}  // namespace viv
