#pragma once

#include <cstdlib>
#include <utility>

#include "tools/round_half_even.h"

namespace viv {

// The cells of a straight line from (x0, y0) to (x1, y1), leaving out the start cell:
// calls use(n, cellAt) with the step count n and cellAt(i), the (col, row) of step i for
// i = 1..n; nothing at all when both ends are one cell. DrawLine and the ASCII style
// both walk their lines through here, so they pick the very same cells.
//
// Exact halves need the 64-bit significand: for DrawLine(0, 0, 22, 15) the row at
// step 11 is 15/22 * 11 = 7.5 in real numbers, and the rounded quotient times 11
// lands just above 7.5 in extended precision (row 8) but on 7.5 in double (row 7).
template <typename Use>
void WithLineCells(int x0, int y0, int x1, int y1, Use use) {
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const int n = std::abs(dy) > std::abs(dx) ? std::abs(dy) : std::abs(dx);
    if (n == 0) return;
    const long double rowStep = static_cast<long double>(dy) / n;
    const long double colStep = static_cast<long double>(dx) / n;
    // Along the longer side the step is exactly 1 or -1, and along a straight line's
    // other side exactly 0, so those products are whole numbers and need no extended
    // arithmetic: only a slanted line's shorter side does. Same cells; the straight and
    // diagonal lines of rectangles, blocks and Blanchir step by whole cells. unit gives
    // one side's whole-cell step, 1, -1 or 0, or kSlanted when it has none.
    constexpr int kSlanted = 2;
    const auto unit = [n](int delta) {
        return delta == 0 ? 0 : delta == n ? 1 : delta == -n ? -1 : kSlanted;
    };
    const int colUnit = unit(dx);
    const int rowUnit = unit(dy);
    if (colUnit != kSlanted && rowUnit != kSlanted) {
        use(n, [=](int i) { return std::pair{x0 + colUnit * i, y0 + rowUnit * i}; });
    } else {
        use(n, [=](int i) {
            return std::pair{x0 + RoundHalfEven(colStep * i), y0 + RoundHalfEven(rowStep * i)};
        });
    }
}

}  // namespace viv
