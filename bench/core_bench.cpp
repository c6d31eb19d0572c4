// Whole-grid operations on the largest grid (100 x 50), against the floor: a plain
// loop writing 5,000 bytes into a grid of the same size. Next to them, what keeping the
// history costs: each operation as one step of a history at its bound, and the same work
// kept by no history, side by side; undo and redo, and the history's bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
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

// What the Blanchir command writes, with no step of the history: in a change of the canvas's
// own (every write needs one) that no history keeps.
void Blank(viv::Editor& editor) {
    editor.Picture.BeginChange(std::string("Blanchir"));
    viv::BlankGrid(editor.Picture);
    (void)editor.Picture.EndChange();
}

// The step rows measure a history at its bound, where every new step drops the oldest and
// takes its memory back: the state of a long session, and the steady one. run makes one
// step; it runs until the history stops growing, once for all the runs of a benchmark. One
// such editor lives at a time, so that no benchmark runs beside another's 64 MB of history.
// While a history grows, each step also takes fresh memory from the system for the bytes it
// keeps, a cost of the machine rather than of the code (tens of microseconds a page on a
// virtual machine that maps pages lazily).
template <typename Run>
viv::Editor& EditorAtHistoryBound(const char* benchmark, viv::Editor start, Run run) {
    static std::unique_ptr<viv::Editor> editor;
    static const char* keptFor = nullptr;
    if (editor && keptFor == benchmark) return *editor;
    editor.reset();
    editor = std::make_unique<viv::Editor>(std::move(start));
    keptFor = benchmark;
    size_t before = 0;
    do {
        before = editor->Steps.Count();
        run(*editor);
    } while (editor->Steps.Count() > before);
    return *editor;
}

// The same editor with a history that keeps only the newest step, dropped at the next: the
// same calls, the same work, kept by no history.
viv::Editor WithNoHistory(viv::Editor editor) {
    editor.Steps = viv::History(1, 0);
    return editor;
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

// The same blanking as Blanchir does it, one step of the history, and its writing in a change
// no history keeps, each over a drawn picture put back first (as the canvas's starting picture,
// outside any step, the same copy in both).
// history_steps tells where the history stands: at its bound, each new step dropping the oldest.
void BlankDrawnGrid(viv::Editor& editor) {
    editor.Picture.StartWith(DrawnGrid());
    viv::BlankPicture(editor);
    benchmark::DoNotOptimize(editor.Picture.Lines().All().data());
    editor.Picture.TakeDirty();
}

void BM_BlankPictureStepOverDrawnGrid(benchmark::State& state) {
    viv::Editor& editor = EditorAtHistoryBound(__func__, LargestGridEditor(), BlankDrawnGrid);
    for (auto _ : state) BlankDrawnGrid(editor);
    state.counters["history_steps"] = static_cast<double>(editor.Steps.Count());
}
BENCHMARK(BM_BlankPictureStepOverDrawnGrid);

// The same steps into a history that starts empty at each run and grows: each step also takes
// fresh memory from the system for the bytes it keeps.
void BM_BlankPictureStepGrowingHistory(benchmark::State& state) {
    viv::Editor editor = LargestGridEditor();
    for (auto _ : state) BlankDrawnGrid(editor);
    state.counters["history_steps"] = static_cast<double>(editor.Steps.Count());
}
BENCHMARK(BM_BlankPictureStepGrowingHistory);

void BM_BlankGridNoStepOverDrawnGrid(benchmark::State& state) {
    viv::Editor editor = LargestGridEditor();
    for (auto _ : state) {
        editor.Picture.StartWith(DrawnGrid());
        Blank(editor);
        benchmark::DoNotOptimize(editor.Picture.Lines().All().data());
        editor.Picture.TakeDirty();
    }
}
BENCHMARK(BM_BlankGridNoStepOverDrawnGrid);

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
// as above, so the two differ by the history's keeping of the step (at its bound, 10,000 steps
// or 64 MB, dropping the oldest one).
const std::vector<std::string>& BlankedGrid() {
    static const std::vector<std::string> lines = [] {
        viv::Editor editor = LargestGridEditor();
        Blank(editor);
        return editor.Picture.Lines().All();
    }();
    return lines;
}

void FillBlankedGridStep(viv::Editor& editor) {
    editor.Picture.StartWith(BlankedGrid());
    editor.BeginStep("Remplissage");
    viv::FloodFill(editor, 50, 25);
    editor.EndStep();
    benchmark::DoNotOptimize(editor.Picture.Lines().All().data());
}

void BM_FillBlankedLargestGridStep(benchmark::State& state) {
    viv::Editor start = LargestGridEditor();
    start.Picture.Brush = std::string(1, 'o');
    viv::Editor& editor = EditorAtHistoryBound(__func__, std::move(start), FillBlankedGridStep);
    for (auto _ : state) FillBlankedGridStep(editor);
    state.counters["history_steps"] = static_cast<double>(editor.Steps.Count());
}
BENCHMARK(BM_FillBlankedLargestGridStep);

// A freehand drag over all 5,000 cells of a blanked grid, row by row, through the editor's
// pointer events: one step, and the same with no history.
void FreehandDrag5000Cells(viv::Editor& editor) {
    editor.Picture.StartWith(BlankedGrid());
    editor.PointerDown(SweepX(0), SweepY(0));
    for (int64_t i = 1; i < kCols * kRows; ++i) {
        const std::string status = editor.PointerMove(SweepX(i), SweepY(i));
        benchmark::DoNotOptimize(status.data());
    }
    editor.PointerUp(SweepX(kCols * kRows - 1), SweepY(kCols * kRows - 1));
    editor.Picture.TakeDirty();
}

void BM_FreehandDrag5000CellsStep(benchmark::State& state) {
    viv::Editor& editor =
        EditorAtHistoryBound(__func__, LargestGridEditor(), FreehandDrag5000Cells);
    for (auto _ : state) FreehandDrag5000Cells(editor);
    state.counters["history_steps"] = static_cast<double>(editor.Steps.Count());
}
BENCHMARK(BM_FreehandDrag5000CellsStep);

void BM_FreehandDrag5000CellsNoHistory(benchmark::State& state) {
    viv::Editor editor = WithNoHistory(LargestGridEditor());
    for (auto _ : state) FreehandDrag5000Cells(editor);
}
BENCHMARK(BM_FreehandDrag5000CellsNoHistory);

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

// Each block operation of the Sélection tool twice: one step of a history at its bound, and
// the same calls on an editor whose history keeps no step but the newest.
#define BLOCK_BENCHMARKS(Name, Run)                                                    \
    void BM_##Name(benchmark::State& state) {                                          \
        viv::Editor& editor = EditorAtHistoryBound(__func__, VariedGridEditor(), Run); \
        for (auto _ : state) Run(editor);                                              \
        state.counters["history_steps"] = static_cast<double>(editor.Steps.Count());   \
    }                                                                                  \
    BENCHMARK(BM_##Name);                                                              \
    void BM_##Name##NoHistory(benchmark::State& state) {                               \
        viv::Editor editor = WithNoHistory(VariedGridEditor());                        \
        for (auto _ : state) Run(editor);                                              \
    }                                                                                  \
    BENCHMARK(BM_##Name##NoHistory)

void Done(viv::Editor& editor) {
    benchmark::DoNotOptimize(editor.Picture.Lines().All().data());
    editor.Picture.TakeDirty();
}

// The whole grid selected, lifted one cell to the right and landed: every cell vacated and
// written again. The picture is put back first, outside any step, so that every move changes it.
void MoveWholeGrid(viv::Editor& editor) {
    editor.Picture.StartWith(VariedGrid());
    editor.Select.Box = {0, 0, kCols - 1, kRows - 1};
    viv::MoveSelection(editor, 1, 0);
    viv::LandFloatingBlock(editor);
    Done(editor);
}
BLOCK_BENCHMARKS(MoveBlock100x50, MoveWholeGrid);

// Pasted one cell further than the last time, so that every paste changes the picture.
void PasteWholeGrid(viv::Editor& editor) {
    static const viv::Block block =
        viv::CopyCells(VariedGridEditor().Picture, {0, 0, kCols - 1, kRows - 1});
    static int shift = 0;
    viv::PasteBlock(editor, block, {shift++ % 2, 0});
    viv::LandFloatingBlock(editor);
    Done(editor);
}
BLOCK_BENCHMARKS(PasteBlock100x50, PasteWholeGrid);

void FlipWholeGridHorizontally(viv::Editor& editor) {
    viv::TurnSelection(editor, viv::BlockTurn::FlipHorizontally);
    Done(editor);
}
BLOCK_BENCHMARKS(FlipBlock100x50, FlipWholeGridHorizontally);

void FlipWholeGridVertically(viv::Editor& editor) {
    viv::TurnSelection(editor, viv::BlockTurn::FlipVertically);
    Done(editor);
}
BLOCK_BENCHMARKS(FlipVerticallyBlock100x50, FlipWholeGridVertically);

// A quarter turn needs a square to stay on the 100 x 50 grid: 50 x 50, half the cells.
void QuarterTurnSquare(viv::Editor& editor) {
    editor.Select.Box = {0, 0, kRows - 1, kRows - 1};
    viv::TurnSelection(editor, viv::BlockTurn::QuarterClockwise);
    Done(editor);
}
BLOCK_BENCHMARKS(QuarterTurnBlock50x50, QuarterTurnSquare);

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
