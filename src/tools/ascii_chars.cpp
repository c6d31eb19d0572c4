/*
 * Chooses line characters by comparing whole-number column and row differences, without dividing,
 * then merges the choice with the byte already in the cell.
 */
#include "tools/ascii_chars.h"

#include <cstdlib>

namespace viv {

namespace {

// Wide enough that no cell difference overflows on its way to a magnitude.
long long Magnitude(int delta) {
    return std::llabs(static_cast<long long>(delta));
}

}  // namespace

char SlopeChar(int dx, int dy) {
    const long long across = Magnitude(dx);
    const long long down = Magnitude(dy);
    if (2 * down <= across) return '-';
    if (2 * across <= down) return '|';
    // Neither difference is 0 here, as the tests above take those, so signs suffice: (3, 2) gives
    // "\" and (3, -2) gives "/".
    return (dx > 0) == (dy > 0) ? '\\' : '/';
}

std::optional<char> ArrowHeadChar(int dx, int dy) {
    if (dx == 0 && dy == 0) return std::nullopt;
    if (Magnitude(dy) <= Magnitude(dx)) return dx > 0 ? '>' : '<';
    return dy > 0 ? 'v' : '^';
}

char JoinedChar(char drawn, char was) {
    const bool crosses = (drawn == '-' && (was == '|' || was == '+')) ||
                         (drawn == '|' && (was == '-' || was == '+'));
    return crosses ? '+' : drawn;
}

}  // namespace viv
