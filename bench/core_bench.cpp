// Whole-grid operations on the largest grid (100 x 50), against the floor: a plain
// loop writing 5,000 bytes into a grid of the same size.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "tools/editor.h"
#include "tools/shapes.h"

namespace {

constexpr int kCols = 100;
constexpr int kRows = 50;

viv::Editor LargestGridEditor() {
    viv::Editor editor;
    editor.Picture.GridCols = kCols;
    editor.Picture.GridRows = kRows;
    editor.Picture.ResetCanvas(1);
    return editor;
}

// What the Blanchir command does.
void Blank(viv::Editor& editor) {
    const std::string kept = editor.Picture.Brush;
    editor.Picture.Brush = " ";
    viv::BlockTool(editor, 0, 0, viv::ToolPhase::Press);
    viv::BlockTool(editor, editor.Picture.GridCols, editor.Picture.GridRows + 1,
                   viv::ToolPhase::Release);
    editor.Picture.Brush = kept;
}

void BM_FloorWrite5000Bytes(benchmark::State& state) {
    std::vector<std::string> grid(kRows, std::string(kCols, 'x'));
    char c = ' ';
    for (auto _ : state) {
        for (int col = 0; col < kCols; ++col) {
            for (int row = kRows - 1; row >= 0; --row) grid[row][col] = c;
        }
        benchmark::DoNotOptimize(grid.data());
        benchmark::ClobberMemory();
        c = c == ' ' ? 'o' : ' ';
    }
}
BENCHMARK(BM_FloorWrite5000Bytes);

void BM_BlankLargestGrid(benchmark::State& state) {
    viv::Editor editor = LargestGridEditor();
    for (auto _ : state) {
        Blank(editor);
        benchmark::DoNotOptimize(editor.Picture.Lines().All().data());
        editor.Picture.TakeDirty();
    }
}
BENCHMARK(BM_BlankLargestGrid);

void BM_FillBlankedLargestGrid(benchmark::State& state) {
    viv::Editor editor = LargestGridEditor();
    Blank(editor);
    const std::vector<std::string> blanked = editor.Picture.Lines().All();
    editor.Picture.Brush = "o";
    for (auto _ : state) {
        // Includes putting the 5,000 spaces back (one copy of 50 short lines), far
        // cheaper than the fill itself.
        editor.Picture.ReplaceLines(blanked);
        viv::FloodFill(editor, 50, 25);
        benchmark::DoNotOptimize(editor.Picture.Lines().All().data());
    }
}
BENCHMARK(BM_FillBlankedLargestGrid);

// Not our code but a yardstick: the textbook breadth-first fill of the same blank grid
// (a queue of cells, each written when queued), with the same copy of the lines.
void BM_ReferenceBreadthFirstFill(benchmark::State& state) {
    const std::vector<std::string> blanked(kRows, std::string(kCols, ' '));
    std::vector<std::pair<int, int>> queue;
    queue.reserve(kCols * kRows);
    for (auto _ : state) {
        std::vector<std::string> grid = blanked;
        queue.clear();
        grid[25][50] = 'o';
        queue.emplace_back(50, 25);
        for (size_t next = 0; next < queue.size(); ++next) {
            const auto [col, row] = queue[next];
            constexpr int kSteps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
            for (const auto& step : kSteps) {
                const int c = col + step[0];
                const int r = row + step[1];
                if (c < 0 || r < 0 || c >= kCols || r >= kRows || grid[r][c] != ' ') continue;
                grid[r][c] = 'o';
                queue.emplace_back(c, r);
            }
        }
        benchmark::DoNotOptimize(grid.data());
    }
}
BENCHMARK(BM_ReferenceBreadthFirstFill);

void BM_CircleRadius50(benchmark::State& state) {
    viv::Editor editor = LargestGridEditor();
    for (auto _ : state) {
        viv::DrawEllipse(editor.Picture, 50, 25, 50);
        benchmark::DoNotOptimize(editor.Picture.Lines().All().data());
    }
}
BENCHMARK(BM_CircleRadius50);

void BM_PlotIntoMillionCharacterLine(benchmark::State& state) {
    viv::Editor editor = LargestGridEditor();
    std::vector<std::string> lines = editor.Picture.Lines().All();
    lines[0] = std::string(1'000'000, 'x');
    editor.Picture.ReplaceLines(std::move(lines));
    for (auto _ : state) {
        editor.Picture.PlotCell(10, 0, "=");
        benchmark::DoNotOptimize(editor.Picture.Lines().Get(0).data());
    }
}
BENCHMARK(BM_PlotIntoMillionCharacterLine);

void BM_SplitTwentyMegabytes(benchmark::State& state) {
    std::string text;
    const std::string line(78, 'a');
    while (text.size() < 20'000'000) text += line + "\r\n";
    for (auto _ : state) {
        auto lines = viv::SplitLines(text);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SplitTwentyMegabytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
