// Random sequences of canvas and tool operations on one Editor, checking after each one that
// it touched only what it may: never a cell outside the grid, a plot only its own line, the
// dirty region every changed cell, a fill a bounded number of cells.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "canvas/canvas_lines.h"
#include "tools/shapes.h"

namespace {

using viv::Canvas;
using viv::Editor;
using viv::ToolPhase;

// The pointer reports positions as signed 16-bit pixels (X11 and its input extension), so a
// tool never sees a cell beyond these, however far the drag leaves the window. Tools are fed
// only these; PlotCell, which every caller reaches with any int, gets the whole int range.
constexpr int kMinPixel = INT16_MIN;
constexpr int kMaxPixel = INT16_MAX;
constexpr int kMinCol = kMinPixel / viv::kCellWidth;
constexpr int kMaxCol = kMaxPixel / viv::kCellWidth;
constexpr int kMinRow = kMinPixel / viv::kCellHeight;
constexpr int kMaxRow = kMaxPixel / viv::kCellHeight;

// The column box gives 20..100 only; the row box takes two typed characters, so while the user
// types it reports anything from "-9" to "99", and "$F" reads as 15.
constexpr int kMinCols = 20;
constexpr int kMaxCols = 100;
constexpr int kMinRows = -9;
constexpr int kMaxRows = 99;

constexpr size_t kMaxReplacedText = 2048;
// Each operation is one user action, and some cost milliseconds under the sanitizers (Blanchir
// on the largest grid, a circle as wide as the pointer can draw): a cap on their number keeps
// one input well inside the run's timeout, so that a timeout always means a real hang.
constexpr int kMaxOperations = 64;

enum class Op : uint8_t {
    Plot,
    Tool,
    Pointer,
    Blanchir,
    SetBrush,
    SetCols,
    SetRows,
    Fit,
    Reset,
    Replace,
    Mode,
    FocusLost,
    AsciiStyle,
    kMaxValue = AsciiStyle,
};

constexpr viv::Tool kTools[] = {viv::FreehandTool, viv::LineTool,   viv::RectangleTool,
                                viv::BlockTool,    viv::CircleTool, viv::FillTool};

[[noreturn]] void Fail(const char* what, int a = 0, int b = 0) {
    std::fprintf(stderr, "operations_fuzzer: %s (%d, %d)\n", what, a, b);
    std::abort();
}

void Expect(bool holds, const char* what, int a = 0, int b = 0) {
    if (!holds) Fail(what, a, b);
}

// Mostly cells in and around the grid, where the tools do something, sometimes anywhere the
// pointer can go.
int PickCol(FuzzedDataProvider& in) {
    return in.ConsumeBool() ? in.ConsumeIntegralInRange(-3, kMaxCols + 3)
                            : in.ConsumeIntegralInRange(kMinCol, kMaxCol);
}
int PickRow(FuzzedDataProvider& in) {
    return in.ConsumeBool() ? in.ConsumeIntegralInRange(-3, kMaxRows + 3)
                            : in.ConsumeIntegralInRange(kMinRow, kMaxRow);
}
int PickAnyInt(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return in.ConsumeIntegralInRange(-3, kMaxCols + 3);
        case 1:
            return in.PickValueInArray({INT_MIN, INT_MIN + 1, -1, INT_MAX - 1, INT_MAX});
        default:
            return in.ConsumeIntegral<int>();
    }
}

std::string PickBrush(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return "";
        case 1:
            return " ";
        default:
            return std::string(1, static_cast<char>(in.ConsumeIntegral<uint8_t>()));
    }
}

std::string_view CellOf(const std::vector<std::string>& lines, int col, int row) {
    if (row < 0 || row >= static_cast<int>(lines.size())) return {};
    const std::string& line = lines[static_cast<size_t>(row)];
    if (col < 0 || static_cast<size_t>(col) >= line.size()) return {};
    return std::string_view(line).substr(static_cast<size_t>(col), 1);
}

const std::string& LineOf(const std::vector<std::string>& lines, int row) {
    static const std::string none;
    return row >= 0 && row < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(row)]
                                                            : none;
}

// What an operation is and what it may change, decided before it runs.
struct Step {
    Op Kind = Op::Plot;
    std::string Brush;  // the brush the cells are written with
    bool WritesCells = false;
    bool Fills = false;
    long long MaxPlots = -1;  // -1: no bound to check
};

// A fill writes its first cell, then only cells that held a space: with a one-character brush
// each of those stops being a space, with an empty brush each removes one space from its line,
// and with a space brush each cell is entered at most once. The first cell may pad its line
// with up to GridCols spaces.
long long FillBound(const Canvas& canvas) {
    if (canvas.GridCols <= 0 || canvas.GridRows <= 0) return 1;
    if (canvas.Brush == " ") return 1 + static_cast<long long>(canvas.GridCols) * canvas.GridRows;
    long long spaces = 0;
    for (int row = 0; row < canvas.GridRows && row < canvas.Lines().Count(); ++row) {
        const std::string& line = canvas.Lines().Get(row);
        spaces += std::count(line.begin(), line.end(), ' ');
    }
    return 1 + canvas.GridCols + spaces;
}

class Session {
  public:
    Session() {
        Model.Picture.PlotObserver = [this](int col, int row) {
            Expect(Model.Picture.InGrid(col, row), "a plot outside the grid was reported", col,
                   row);
            Plots.emplace_back(col, row);
        };
    }

    void Run(FuzzedDataProvider& in) {
        for (int done = 0; done < kMaxOperations && in.remaining_bytes() > 0; ++done) {
            Step step;
            step.Kind = in.ConsumeEnum<Op>();
            step.Brush = Model.Picture.Brush;
            Before = Model.Picture.Lines().All();
            Cols = Model.Picture.GridCols;
            Rows = Model.Picture.GridRows;
            Plots.clear();
            Model.Picture.TakeDirty();
            Apply(step, in);
            Expect(Model.Picture.Lines().Count() >= 1, "no line left");
            if (step.WritesCells) CheckCellWrites(step);
        }
    }

  private:
    void Apply(Step& step, FuzzedDataProvider& in) {
        Canvas& picture = Model.Picture;
        switch (step.Kind) {
            case Op::Plot: {
                const int col = PickAnyInt(in);
                const int row = PickAnyInt(in);
                step.WritesCells = true;
                picture.PlotCell(col, row, picture.Brush);
                CheckOneLine(col, row);
                break;
            }
            case Op::Tool: {
                const viv::Tool tool = in.PickValueInArray(kTools);
                const auto phase = static_cast<ToolPhase>(in.ConsumeIntegralInRange(1, 3));
                const int col = PickCol(in);
                const int row = PickRow(in);
                step.WritesCells = true;
                if (tool == viv::FillTool) step.MaxPlots = FillBound(picture);
                tool(Model, col, row, phase);
                if (tool == viv::FreehandTool) CheckOneLine(col, row);
                break;
            }
            case Op::Pointer: {
                Model.ActiveTool = in.PickValueInArray(kTools);
                const int x = in.ConsumeIntegralInRange(kMinPixel, kMaxPixel);
                const int y = in.ConsumeIntegralInRange(kMinPixel, kMaxPixel);
                step.WritesCells = true;
                if (Model.ActiveTool == viv::FillTool) step.MaxPlots = FillBound(picture);
                const bool drawing = Model.DrawMode;
                switch (in.ConsumeIntegralInRange(0, 2)) {
                    case 0:
                        Model.PointerDown(x, y);
                        break;
                    case 1:
                        Model.PointerMove(x, y);
                        break;
                    default:
                        Model.PointerUp(x, y, in.ConsumeBool());
                        break;
                }
                Expect(drawing || picture.Lines().All() == Before, "text mode drew");
                break;
            }
            case Op::Blanchir:
                Blanchir();
                step.Brush = " ";
                step.WritesCells = true;
                break;
            case Op::SetBrush:
                picture.Brush = PickBrush(in);
                break;
            case Op::SetCols:
                picture.GridCols = in.ConsumeIntegralInRange(kMinCols, kMaxCols);
                break;
            case Op::SetRows:
                picture.GridRows = in.ConsumeIntegralInRange(kMinRows, kMaxRows);
                break;
            case Op::Fit:
                if (in.ConsumeBool()) {
                    picture.FitToGrid();
                } else {
                    Model.ChooseDrawMode();
                }
                CheckFitted();
                break;
            case Op::Reset: {
                const int padCol = in.ConsumeIntegralInRange(0, 1);
                picture.ResetCanvas(padCol);
                CheckReset(padCol);
                break;
            }
            case Op::Replace: {
                const std::string text = in.ConsumeRandomLengthString(kMaxReplacedText);
                picture.ReplaceText(text);
                Expect(picture.Lines().All() == viv::SplitLines(text), "ReplaceText split");
                Expect(viv::SplitLines(picture.Lines().Text()) == picture.Lines().All(),
                       "text form does not split back into the same lines");
                break;
            }
            case Op::Mode:
                if (in.ConsumeBool()) {
                    Model.ChooseTextMode();
                } else {
                    Model.ChooseDrawMode();
                    CheckFitted();
                }
                break;
            case Op::FocusLost:
                Model.FocusLost();
                break;
            case Op::AsciiStyle:
                Model.AsciiStyle = !Model.AsciiStyle;
                break;
        }
    }

    // The command's own steps: a space brush, the block tool from (0, 0) to one row past the
    // grid, then the brush put back.
    void Blanchir() {
        Canvas& picture = Model.Picture;
        const std::string kept = picture.Brush;
        picture.Brush = " ";
        viv::BlockTool(Model, 0, 0, ToolPhase::Press);
        viv::BlockTool(Model, picture.GridCols, picture.GridRows + 1, ToolPhase::Release);
        picture.Brush = kept;
        for (int row = 0; row < Rows; ++row) {
            for (int col = 0; col < Cols; ++col) {
                Expect(picture.CellAt(col, row) == " ", "Blanchir left a cell", col, row);
            }
        }
    }

    // A plot changes its own line only; lines it creates below the old end are empty.
    void CheckOneLine(int col, int row) {
        const Canvas& picture = Model.Picture;
        const int count = std::max(picture.Lines().Count(), static_cast<int>(Before.size()));
        for (int i = 0; i < count; ++i) {
            if (i == row && picture.InGrid(col, row)) continue;
            Expect(picture.Lines().Get(i) == LineOf(Before, i), "a plot changed another line", i,
                   row);
        }
    }

    void CheckCellWrites(const Step& step) {
        const Canvas& picture = Model.Picture;
        const auto& after = picture.Lines().All();
        const viv::DirtyRegion& dirty = picture.Dirty();
        const int count = static_cast<int>(std::max(after.size(), Before.size()));

        Expect(step.MaxPlots < 0 || static_cast<long long>(Plots.size()) <= step.MaxPlots,
               "the fill wrote more cells than it can reach", static_cast<int>(Plots.size()),
               static_cast<int>(step.MaxPlots));
        // New lines are made only to reach a plotted row, which is inside the grid.
        Expect(after.size() <= std::max(Before.size(), static_cast<size_t>(std::max(Rows, 0))),
               "lines were added below the grid", static_cast<int>(after.size()), Rows);

        std::vector<int> lastPlotted(static_cast<size_t>(count), -1);
        for (const auto& [col, row] : Plots) {
            lastPlotted[static_cast<size_t>(row)] =
                std::max(lastPlotted[static_cast<size_t>(row)], col);
        }

        for (int row = 0; row < count; ++row) {
            const std::string& old = LineOf(Before, row);
            const std::string& now = LineOf(after, row);
            if (old == now) continue;
            Expect(lastPlotted[static_cast<size_t>(row)] >= 0, "a line changed with no plot in it",
                   row);
            const int width = static_cast<int>(std::max(old.size(), now.size()));
            for (int col = 0; col < width; ++col) {
                if (CellOf(Before, col, row) == CellOf(after, col, row)) continue;
                Expect(dirty.ContainsCell(col, row), "a changed cell is not in the dirty region",
                       col, row);
                // An empty brush removes its cell and pulls the rest of the line left; every
                // other brush changes only cells inside the grid.
                if (!step.Brush.empty()) {
                    Expect(col < Cols && row < Rows, "a cell outside the grid changed", col, row);
                }
            }
            if (step.Brush.empty()) {
                Expect(row < Rows, "a line below the grid changed", row);
                Expect(now.size() <= std::max(old.size(), static_cast<size_t>(Cols)),
                       "an empty brush lengthened a line past the grid", row);
            }
        }
    }

    void CheckFitted() {
        const Canvas& picture = Model.Picture;
        const auto& after = picture.Lines().All();
        if (Rows <= 0) {
            Expect(after == std::vector<std::string>(1), "fit to no rows kept text");
            return;
        }
        Expect(static_cast<int>(after.size()) <= Rows, "fit kept too many lines");
        for (size_t i = 0; i < after.size(); ++i) {
            Expect(i < Before.size() && Before[i].starts_with(after[i]) &&
                       after[i].size() == std::min(Before[i].size(), static_cast<size_t>(Cols)),
                   "fit did not cut a line to the grid", static_cast<int>(i));
        }
    }

    void CheckReset(int padCol) {
        const auto& after = Model.Picture.Lines().All();
        Expect(static_cast<int>(after.size()) == std::max(Rows, 1), "reset made the wrong lines",
               static_cast<int>(after.size()), Rows);
        for (size_t i = 0; i < after.size(); ++i) {
            const bool padded = padCol == 1 && Rows > 0 && i + 1 == after.size();
            Expect(after[i] == (padded ? " " : ""), "reset left text", static_cast<int>(i));
        }
    }

    Editor Model;
    std::vector<std::string> Before;
    int Cols = 0;
    int Rows = 0;
    std::vector<std::pair<int, int>> Plots;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    Session session;
    session.Run(in);
    return 0;
}
