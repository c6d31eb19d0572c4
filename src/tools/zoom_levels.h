#pragma once

#include <algorithm>
#include <array>

namespace viv {

// The canvas's zoom levels, in times the 8 x 15 cell (1 is 100 %): whole multiples only, so
// that a zoomed cell covers whole pixels, its glyph can be drawn at that size, and every cell
// keeps its exact place in the grid. A view setting: the picture never knows it.
inline constexpr std::array<int, 4> kZoomLevels = {1, 2, 3, 4};
inline constexpr int kUnzoomed = kZoomLevels.front();

// The level `steps` places from `level` along kZoomLevels (up when positive), stopping at
// either end.
constexpr int ZoomStep(int level, int steps) {
    const auto at = std::lower_bound(kZoomLevels.begin(), kZoomLevels.end(), level);
    const long long index = at - kZoomLevels.begin();
    const long long last = static_cast<long long>(kZoomLevels.size()) - 1;
    return kZoomLevels[static_cast<size_t>(std::clamp(index + steps, 0LL, last))];
}

constexpr bool CanZoomIn(int level) {
    return level < kZoomLevels.back();
}
constexpr bool CanZoomOut(int level) {
    return level > kZoomLevels.front();
}

// The level as people read it, in percent.
constexpr int ZoomPercent(int level) {
    return level * 100;
}

}  // namespace viv
