// Whole-grid operations on the largest grid (100 x 50), against the floor: a plain
// loop writing 5,000 bytes into a grid of the same size. Next to them, what keeping the
// history costs: the same work inside a step and without one, undo and redo, and the
// history's bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "box_with_lines.h"
#include "tools/attached_lines.h"
#include "tools/commands.h"
#include "tools/editor.h"
#include "tools/selection_tool.h"
#include "tools/shapes.h"

namespace {

constexpr int kCols = 100;
constexpr int kRows = 50;

viv::Editor LargestGridEditor() {
    viv::Editor editor;
    editor.Picture.GridCols = kCols;
    editor.Picture.GridRows = kRows;
    // The empty grid as Effacer leaves it: its last line holds one space.
    std::vector<std::string> lines(kRows);
    lines.back() = std::string(1, ' ');
    editor.Picture.StartWith(std::move(lines));
    return editor;
}

// A picture drawn over the whole grid, for the steps that write every cell.
const std::vector<std::string>& DrawnGrid() {
    static const std::vector<std::string> lines(kRows, std::string(kCols, 'x'));
    return lines;
}

// The cell of the i-th move of a drag sweeping the grid row by row, and the pixels of its
// middle.
int SweepCol(int64_t i) {
    return static_cast<int>(i % kCols);
}
int SweepRow(int64_t i) {
    return static_cast<int>(i / kCols % kRows);
}
int SweepX(int64_t i) {
    return viv::CellLeft(SweepCol(i)) + viv::kCellWidth / 2;
}
int SweepY(int64_t i) {
    return viv::CellTop(SweepRow(i)) + viv::kCellHeight / 2;
}

// What the Blanchir command does, with no step of the history: the block tool with a space
// brush, in a change of the canvas's own (every write needs one) that no history keeps.
// Brushes here are built, not assigned from literals, which GCC 12 warns about falsely
// (-Wrestrict) once inlined.
void Blank(viv::Editor& editor) {
    const std::string kept = std::exchange(editor.Picture.Brush, std::string(1, ' '));
    editor.Picture.BeginChange(std::string("Blanchir"));
    viv::BlockTool(editor, 0, 0, viv::ToolPhase::Press);
    viv::BlockTool(editor, editor.Picture.GridCols, editor.Picture.GridRows + 1,
                   viv::ToolPhase::Release);
    (void)editor.Picture.EndChange();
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

// The same blanking as Blanchir does it, one step of the history, and the block tool in a change
// no history keeps, each over a drawn picture put back first (as the canvas's starting picture,
// outside any step, the same copy in both).
// history_steps tells where the history stands at the end: in a long run, at its bytes bound,
// each new step dropping the oldest.
void BM_BlankPictureStepOverDrawnGrid(benchmark::State& state) {
    viv::Editor editor = LargestGridEditor();
    for (auto _ : state) {
        editor.Picture.StartWith(DrawnGrid());
        viv::BlankPicture(editor);
        benchmark::DoNotOptimize(editor.Picture.Lines().All().data());
        editor.Picture.TakeDirty();
    }
    state.counters["history_steps"] = static_cast<double>(editor.Steps.Count());
}
BENCHMARK(BM_BlankPictureStepOverDrawnGrid);

void BM_BlankBlockToolNoStepOverDrawnGrid(benchmark::State& state) {
    viv::Editor editor = LargestGridEditor();
    for (auto _ : state) {
        editor.Picture.StartWith(DrawnGrid());
        Blank(editor);
        benchmark::DoNotOptimize(editor.Picture.Lines().All().data());
        editor.Picture.TakeDirty();
    }
}
BENCHMARK(BM_BlankBlockToolNoStepOverDrawnGrid);

// Blanchir of a drawn picture, undone and redone: each swaps the 50 lines with the step's and
// marks what changed.
void BM_UndoThenRedoBlankLargestGrid(benchmark::State& state) {
    viv::Editor editor = LargestGridEditor();
    editor.Picture.StartWith(DrawnGrid());
    viv::BlankPicture(editor);
    for (auto _ : state) {
        editor.Undo();
        editor.Redo();
        benchmark::DoNotOptimize(editor.Picture.Lines().All().data());
        editor.Picture.TakeDirty();
    }
}
BENCHMARK(BM_UndoThenRedoBlankLargestGrid);

void BM_FillBlankedLargestGrid(benchmark::State& state) {
    viv::Editor editor = LargestGridEditor();
    Blank(editor);
    const std::vector<std::string> blanked = editor.Picture.Lines().All();
    editor.Picture.Brush = std::string(1, 'o');
    for (auto _ : state) {
        // Includes putting the 5,000 spaces back (one copy of 50 short lines), far
        // cheaper than the fill itself.
        editor.Picture.StartWith(blanked);
        editor.Picture.BeginChange(std::string("Remplissage"));
        viv::FloodFill(editor, 50, 25);
        (void)editor.Picture.EndChange();
        benchmark::DoNotOptimize(editor.Picture.Lines().All().data());
    }
}
BENCHMARK(BM_FillBlankedLargestGrid);

// The same, the fill being one step of the history: the picture is put back outside any step
// as above, so the two differ by the history's keeping of the step (which, at 10,000 steps or
// 64 MB, drops the oldest one).
void BM_FillBlankedLargestGridStep(benchmark::State& state) {
    viv::Editor editor = LargestGridEditor();
    Blank(editor);
    const std::vector<std::string> blanked = editor.Picture.Lines().All();
    editor.Picture.Brush = std::string(1, 'o');
    for (auto _ : state) {
        editor.Picture.StartWith(blanked);
        editor.BeginStep("Remplissage");
        viv::FloodFill(editor, 50, 25);
        editor.EndStep();
        benchmark::DoNotOptimize(editor.Picture.Lines().All().data());
    }
    state.counters["history_steps"] = static_cast<double>(editor.Steps.Count());
}
BENCHMARK(BM_FillBlankedLargestGridStep);

// One freehand move over a blanked grid: through Editor::PointerMove while the drag's step is
// open, recording, and the same status text and cell write in one change held open.
void BM_FreehandMoveInOpenStep(benchmark::State& state) {
    viv::Editor editor = LargestGridEditor();
    Blank(editor);
    editor.PointerDown(0, 0);
    int64_t i = 0;
    for (auto _ : state) {
        const std::string status = editor.PointerMove(SweepX(i), SweepY(i));
        benchmark::DoNotOptimize(status.data());
        ++i;
    }
    editor.PointerUp(0, 0);
}
BENCHMARK(BM_FreehandMoveInOpenStep);

void BM_FreehandMoveNoStep(benchmark::State& state) {
    viv::Editor editor = LargestGridEditor();
    Blank(editor);
    // One change for the whole run, no step of the history: once a line is remembered, a
    // write into it costs what it would with no recording.
    editor.Picture.BeginChange(std::string("Trait libre"));
    int64_t i = 0;
    for (auto _ : state) {
        const viv::Cell cell{SweepCol(i), SweepRow(i)};
        const std::string status = viv::StatusText(cell);
        viv::FreehandTool(editor, cell.Col, cell.Row, viv::ToolPhase::Move);
        benchmark::DoNotOptimize(status.data());
        ++i;
    }
}
BENCHMARK(BM_FreehandMoveNoStep);

// What 1,000 one-cell drags on a blanked 100 x 50 picture leave in the history.
void BM_HistoryOf1000OneCellSteps(benchmark::State& state) {
    constexpr int kSteps = 1000;
    size_t bytes = 0;
    for (auto _ : state) {
        viv::Editor editor = LargestGridEditor();
        Blank(editor);
        for (int i = 0; i < kSteps; ++i) {
            editor.PointerDown(SweepX(i), SweepY(i));
            editor.PointerUp(SweepX(i), SweepY(i));
        }
        bytes = editor.Steps.Bytes();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["history_bytes"] = static_cast<double>(bytes);
    state.counters["bytes_per_step"] = static_cast<double>(bytes) / kSteps;
}
BENCHMARK(BM_HistoryOf1000OneCellSteps)->Unit(benchmark::kMicrosecond);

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
    editor.Picture.BeginChange(std::string("Cercle"));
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
    editor.Picture.StartWith(std::move(lines));
    // Remembered once, at the first write: the rest measure the write alone.
    editor.Picture.BeginChange(std::string("Trait libre"));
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

// --- Blocks: moving, pasting and turning the largest grid's worth of cells, each one step ---

// A picture whose every cell holds a byte and whose rows differ, so that a turn changes
// every cell of it.
const std::vector<std::string>& VariedGrid() {
    static const std::vector<std::string> lines = [] {
        const std::string pattern = "ab/cd(e-f|g<h";
        std::vector<std::string> rows(kRows);
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kCols; ++c) rows[r] += pattern[(r + c) % pattern.size()];
        }
        return rows;
    }();
    return lines;
}

viv::Editor VariedGridEditor() {
    viv::Editor editor = LargestGridEditor();
    editor.Picture.StartWith(VariedGrid());
    editor.ActiveTool = viv::SelectionTool;
    return editor;
}

// The whole grid selected, lifted one cell to the right and landed: every cell vacated and
// written again.
void BM_MoveBlock100x50(benchmark::State& state) {
    viv::Editor editor = VariedGridEditor();
    for (auto _ : state) {
        editor.Select.Box = {0, 0, kCols - 1, kRows - 1};
        viv::MoveSelection(editor, 1, 0);
        viv::LandFloatingBlock(editor);
        benchmark::DoNotOptimize(editor.Picture.Lines().All().data());
        editor.Picture.TakeDirty();
    }
}
BENCHMARK(BM_MoveBlock100x50);

void BM_PasteBlock100x50(benchmark::State& state) {
    viv::Editor editor = VariedGridEditor();
    const viv::Block block = viv::CopyCells(editor.Picture, {0, 0, kCols - 1, kRows - 1});
    int shift = 0;
    for (auto _ : state) {
        viv::PasteBlock(editor, block, {shift++ % 2, 0});
        viv::LandFloatingBlock(editor);
        benchmark::DoNotOptimize(editor.Picture.Lines().All().data());
        editor.Picture.TakeDirty();
    }
}
BENCHMARK(BM_PasteBlock100x50);

void BM_FlipBlock100x50(benchmark::State& state) {
    viv::Editor editor = VariedGridEditor();
    for (auto _ : state) {
        viv::TurnSelection(editor, viv::BlockTurn::FlipHorizontally);
        benchmark::DoNotOptimize(editor.Picture.Lines().All().data());
        editor.Picture.TakeDirty();
    }
}
BENCHMARK(BM_FlipBlock100x50);

// A quarter turn needs a square to stay on the 100 x 50 grid: 50 x 50, half the cells.
void BM_QuarterTurnBlock50x50(benchmark::State& state) {
    viv::Editor editor = VariedGridEditor();
    editor.Select.Box = {0, 0, kRows - 1, kRows - 1};
    for (auto _ : state) {
        viv::TurnSelection(editor, viv::BlockTurn::QuarterClockwise);
        benchmark::DoNotOptimize(editor.Picture.Lines().All().data());
        editor.Picture.TakeDirty();
    }
}
BENCHMARK(BM_QuarterTurnBlock50x50);

// Traits attachés: the 30 x 15 box with its eight lines selected and moved by (3, 2) with the
// arrow keys' move, then landed: the runs found, the box lifted, the lines laid out bent, the
// block landed, one step. The undo that puts the picture back for the next run is not timed.
// Goal: under 50 µs.
void BM_MoveBoxWithEightAttachedLines(benchmark::State& state) {
    viv::Editor editor = LargestGridEditor();
    editor.Picture.StartWith(bench::BoxWithLines());
    editor.ActiveTool = viv::SelectionTool;
    editor.Select.KeepLines = true;
    if (viv::FindAttachedRuns(editor.Picture, bench::kBoxWithLines).size() != 8) {
        state.SkipWithError("the box has not eight lines");
    }
    for (auto _ : state) {
        editor.Select.Box = bench::kBoxWithLines;
        viv::MoveSelection(editor, 3, 2);
        viv::LandFloatingBlock(editor);
        benchmark::DoNotOptimize(editor.Picture.Lines().All().data());
        state.PauseTiming();
        editor.Undo();
        editor.Picture.TakeDirty();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MoveBoxWithEightAttachedLines);

BENCHMARK_MAIN();
