#pragma once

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

}  // namespace viv::test
