#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "canvas/canvas.h"

namespace viv::test {

// The canvas lines joined by "\n", so that a failing comparison shows the picture.
inline std::string PictureOf(const Canvas& canvas) {
    std::string picture;
    for (int i = 0; i < canvas.Lines().Count(); ++i) {
        if (i > 0) picture += '\n';
        picture += canvas.Lines().Get(i);
    }
    return picture;
}

// Every plot inside the grid, in the order the canvas receives them.
class PlotRecorder {
  public:
    explicit PlotRecorder(Canvas& canvas) {
        canvas.PlotObserver = [this](int col, int row) { Plots.emplace_back(col, row); };
    }
    std::vector<std::pair<int, int>> Plots;
};

// Every cell that differs between two pictures, a character against nothing included, lies
// in the changed area.
inline void ExpectCovers(const DirtyRegion& dirty, const std::vector<std::string>& was,
                         const std::vector<std::string>& now) {
    for (size_t row = 0; row < std::max(was.size(), now.size()); ++row) {
        const std::string& a = row < was.size() ? was[row] : std::string();
        const std::string& b = row < now.size() ? now[row] : std::string();
        for (size_t col = 0; col < std::max(a.size(), b.size()); ++col) {
            if (col < a.size() && col < b.size() && a[col] == b[col]) continue;
            EXPECT_TRUE(dirty.ContainsCell(static_cast<int>(col), static_cast<int>(row)))
                << "cell " << col << "," << row << " changed outside the changed area";
        }
    }
}

}  // namespace viv::test
