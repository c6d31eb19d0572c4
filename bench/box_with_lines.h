#pragma once

#include <string>
#include <vector>

#include "tools/block.h"

// A 30 x 15 box on the largest grid (100 x 50) with eight lines attached to it, two on each
// side: to the grid's edge, to a joint of another line, with an arrow head into the box or with
// a free end. What the benchmarks of Traits attachés move.
namespace bench {

inline constexpr viv::CellBox kBoxWithLines{35, 18, 64, 32};

inline std::vector<std::string> BoxWithLines() {
    constexpr int kCols = 100;
    constexpr int kRows = 50;
    std::vector<std::string> grid(kRows, std::string(kCols, ' '));
    const auto across = [&grid](int row, int from, int to, char c = '-') {
        for (int col = from; col <= to; ++col) grid[row][col] = c;
    };
    const auto down = [&grid](int col, int from, int to, char c = '|') {
        for (int row = from; row <= to; ++row) grid[row][col] = c;
    };
    const viv::CellBox box = kBoxWithLines;
    across(box.Top, box.Left, box.Right);
    across(box.Bottom, box.Left, box.Right);
    down(box.Left, box.Top, box.Bottom);
    down(box.Right, box.Top, box.Bottom);
    for (const int col : {box.Left, box.Right}) grid[box.Top][col] = grid[box.Bottom][col] = '+';
    // Left: an arrow from the grid's edge; a line from a vertical one's joint.
    across(21, 0, 34);
    grid[21][34] = '>';
    down(10, 10, 40);
    across(29, 10, 34);
    grid[29][10] = '+';
    // Right: a line to the grid's edge; an arrow out of a vertical line's joint.
    across(21, 65, 99);
    down(91, 20, 45);
    across(29, 65, 91);
    grid[29][91] = '+';
    grid[29][65] = '<';
    // Top: an arrow from the grid's edge; a line from a horizontal one's joint.
    down(42, 0, 17);
    grid[17][42] = 'v';
    across(5, 45, 70);
    down(57, 5, 17);
    grid[5][57] = '+';
    // Bottom: a line to the grid's edge; an arrow out to a free end.
    down(42, 33, 49);
    down(57, 33, 44);
    grid[33][57] = '^';
    return grid;
}

}  // namespace bench
