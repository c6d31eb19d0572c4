// Random sequences of what the window does to one Editor: drags through PointerDown, Move and
// Up with every tool, in the brush or the ASCII style, the commands, text-mode editing, mode,
// brush and grid changes, undo, redo, saving, and taking back an open step. After each
// operation it checks that
//  - it touched only what it may: never a cell outside the grid, a plot only its own line, a
//    fill a bounded number of cells, and the tools' fast paths leave exactly the lines that
//    plotting their cells one by one through PlotCell leaves (in the ASCII style, each cell
//    with the character it ends with);
//  - the dirty region covers every cell that differs, for writes, undo and redo alike;
//  - the history agrees with a shadow copy of every state (shadow_history.h): undoing a step
//    gives exactly the lines before it, redoing it exactly the lines after, a step that
//    changes nothing is not kept, the picture counts as modified exactly when the history is
//    not at the saved state, and the history keeps within its bounds.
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
#include "fuzz_support.h"
#include "shadow_history.h"
#include "tools/commands.h"
#include "tools/shapes.h"
#include "tools/text_mode.h"

namespace {

using fuzz::Lines;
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

constexpr size_t kMaxOpenedText = 2048;
constexpr size_t kMaxTypedText = 16;
constexpr size_t kMaxPastedText = 256;
// Each operation is one user action, and some cost milliseconds under the sanitizers (Blanchir
// on the largest grid, a circle as wide as the pointer can draw): a cap on their number keeps
// one input well inside the run's timeout, so that a timeout always means a real hang.
constexpr int kMaxOperations = 64;

// The history's bounds for one input: the real ones, or small enough that a few steps of
// small pictures reach them. fuzz/operations_seeds.py encodes the choices and the operations
// below by their order: keep the two in step.
constexpr size_t kStepBounds[] = {viv::History::kMaxSteps, 2, 3, 5, 8};
constexpr size_t kByteBounds[] = {viv::History::kMaxBytes, 1'000, 4'000, 16'000, 64'000};

enum class Op : uint8_t {
    Press,
    Move,
    Release,
    FocusLost,
    Tool,  // a tool called directly, with any phase, inside a step of its name
    Plot,  // PlotCell at any int cell, inside a freehand step
    Clear,
    Blank,
    Open,
    Fit,
    DrawMode,
    TextMode,
    Type,
    EraseBackward,
    EraseForward,
    Cut,
    Paste,
    MoveCaret,
    SelectAll,
    Overwrite,  // the Insert key
    Undo,
    Redo,
    Cancel,
    Save,
    SetTool,
    SetBrush,
    SetCols,
    SetRows,
    AsciiStyle,  // Édition > Traits ASCII, on or off
    kMaxValue = AsciiStyle,
};

constexpr viv::Tool kTools[] = {viv::FreehandTool, viv::LineTool,   viv::RectangleTool,
                                viv::BlockTool,    viv::CircleTool, viv::FillTool};

using fuzz::Expect;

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
// A pointer position in pixels, with the same leaning.
int PickPixel(FuzzedDataProvider& in, int cell, int cells) {
    return in.ConsumeBool() ? in.ConsumeIntegralInRange(-3 * cell, (cells + 3) * cell)
                            : in.ConsumeIntegralInRange(kMinPixel, kMaxPixel);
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

// The brush box gives one character or none. The core takes any text, so a few brushes are
// longer; none of those holds a space, since a fill writing it could keep making the very
// spaces it fills.
std::string PickBrush(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 4)) {
        case 0:
            return "";
        case 1:
            return " ";
        case 2: {
            std::string brush = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<size_t>(2, 3));
            std::replace(brush.begin(), brush.end(), ' ', '_');
            return brush;
        }
        default:
            return std::string(1, static_cast<char>(in.ConsumeIntegral<uint8_t>()));
    }
}

std::string_view CellOf(const Lines& lines, int col, int row) {
    if (row < 0 || row >= static_cast<int>(lines.size())) return {};
    const std::string& line = lines[static_cast<size_t>(row)];
    if (col < 0 || static_cast<size_t>(col) >= line.size()) return {};
    return std::string_view(line).substr(static_cast<size_t>(col), 1);
}

const std::string& LineOf(const Lines& lines, int row) {
    static const std::string none;
    return row >= 0 && row < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(row)]
                                                            : none;
}

// What an operation may change, decided before it runs.
struct Step {
    Op Kind = Op::Plot;
    std::string Brush;         // the brush cells are written with
    bool WritesCells = false;  // only through plots
    long long MaxPlots = -1;   // -1: no bound to check
    // The ASCII style's tools write characters of their own, not the brush.
    bool OwnCharacters = false;
};

bool WritesOwnCharacters(const Editor& editor, viv::Tool tool) {
    return editor.AsciiStyle &&
           (tool == viv::FreehandTool || tool == viv::LineTool || tool == viv::RectangleTool);
}

// A fill writes its first cell, then only cells that held a space: with a one-character brush
// each of those stops being a space, with an empty brush each removes one space from its line,
// and with a space brush each cell is entered at most once. The first cell may pad its line
// with up to GridCols spaces; a brush of several characters pushes spaces along the line, never
// making new ones.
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
    explicit Session(FuzzedDataProvider& in)
        : MaxSteps(in.PickValueInArray(kStepBounds)),
          MaxBytes(in.PickValueInArray(kByteBounds)),
          Shadow(Model.Picture.Lines().All()) {
        Model.Steps = viv::History(MaxSteps, MaxBytes);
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
            // As the window does after every change of the lines.
            viv::ClampCursorToText(Model);
            Expect(Model.Picture.Lines().Count() >= 1, "no line left");
            CheckDirty();
            if (step.WritesCells) CheckCellWrites(step);
            CheckHistory(step.Kind);
        }
    }

  private:
    const Lines& Now() const { return Model.Picture.Lines().All(); }
    const char* ActiveToolName() const { return viv::ToolName(Model.ActiveTool); }

    void Apply(Step& step, FuzzedDataProvider& in) {
        Canvas& picture = Model.Picture;
        switch (step.Kind) {
            case Op::Press:
            case Op::Move:
            case Op::Release:
                Pointer(step, in);
                break;
            case Op::FocusLost:
                if (Model.DrawMode) Shadow.Close(Now());
                Model.FocusLost();
                break;
            case Op::Tool: {
                const viv::Tool tool = in.PickValueInArray(kTools);
                const auto phase = static_cast<ToolPhase>(in.ConsumeIntegralInRange(1, 3));
                const int col = PickCol(in);
                const int row = PickRow(in);
                step.WritesCells = true;
                if (tool == viv::FillTool) step.MaxPlots = FillBound(picture);
                step.OwnCharacters = WritesOwnCharacters(Model, tool);
                Shadow.Continue(viv::ToolName(tool), Now());
                Model.ContinueStep(viv::ToolName(tool));
                tool(Model, col, row, phase);
                if (tool == viv::FreehandTool) CheckOneLine(col, row);
                break;
            }
            case Op::Plot: {
                const int col = PickAnyInt(in);
                const int row = PickAnyInt(in);
                step.WritesCells = true;
                Shadow.Continue("Trait libre", Now());
                Model.ContinueStep("Trait libre");
                picture.PlotCell(col, row, picture.Brush);
                CheckOneLine(col, row);
                break;
            }
            case Op::Clear:
                Command("Effacer", [&] { viv::ClearPicture(Model); });
                CheckReset(1);
                break;
            case Op::Blank: {
                const std::string kept = picture.Brush;
                step.Brush = " ";
                step.WritesCells = true;
                Command("Blanchir", [&] { viv::BlankPicture(Model); });
                Expect(picture.Brush == kept, "Blanchir did not put the brush back");
                CheckBlank();
                break;
            }
            case Op::Open: {
                Lines lines = viv::SplitLines(in.ConsumeRandomLengthString(kMaxOpenedText));
                const Lines expected = lines;
                Command("Ouvrir", [&] { viv::OpenPicture(Model, std::move(lines)); });
                Expect(Now() == expected, "Ouvrir did not put the file's lines");
                break;
            }
            case Op::Fit:
                Command("Adapter", [&] { viv::FitPicture(Model); });
                CheckFitted();
                break;
            case Op::DrawMode:
                Command("Mode dessin", [&] { Model.ChooseDrawMode(); });
                CheckFitted();
                break;
            case Op::TextMode:
                Shadow.Close(Now());
                Model.ChooseTextMode();
                break;
            case Op::Type: {
                const std::string typed = in.ConsumeRandomLengthString(kMaxTypedText);
                const int maxLength = in.ConsumeBool() ? picture.GridCols : 0;
                Shadow.Continue("Frappe", Now());
                CheckTyped(viv::TypeBytes(Model, typed, maxLength), typed);
                break;
            }
            case Op::EraseBackward: {
                // The selection, or the byte or line break before the caret.
                const viv::TextPos caret = Model.Text.Caret;
                const std::string taken =
                    Model.Text.Selection().Empty()
                        ? viv::RangeText(picture.Lines(),
                                         {viv::MoveLeft(picture.Lines(), caret), caret})
                        : viv::SelectedBytes(Model);
                Shadow.Continue("Frappe", Now());
                viv::EraseBackward(Model);
                CheckTakenOut(taken);
                break;
            }
            case Op::EraseForward: {
                // The selection, or the byte or line break after the caret.
                const viv::TextPos caret = Model.Text.Caret;
                const std::string taken =
                    Model.Text.Selection().Empty()
                        ? viv::RangeText(picture.Lines(),
                                         {caret, viv::MoveRight(picture.Lines(), caret)})
                        : viv::SelectedBytes(Model);
                Shadow.Continue("Frappe", Now());
                viv::EraseForward(Model);
                CheckTakenOut(taken);
                break;
            }
            case Op::Cut: {
                const std::string selected = viv::SelectedBytes(Model);
                if (!Model.Text.Selection().Empty()) {
                    Command("Couper", [&] { viv::CutSelection(Model); });
                } else {
                    Expect(viv::CutSelection(Model) == viv::EditStatus::Nothing, "cut nothing");
                }
                CheckTakenOut(selected);
                break;
            }
            case Op::Paste: {
                const std::string pasted = in.ConsumeRandomLengthString(kMaxPastedText);
                const int maxLength = in.ConsumeBool() ? picture.GridCols : 0;
                Command("Coller", [&] { viv::PasteBytes(Model, pasted, maxLength); });
                break;
            }
            case Op::MoveCaret: {
                const viv::TextPos to{in.ConsumeIntegralInRange(-2, picture.Lines().Count() + 2),
                                      in.ConsumeIntegralInRange(-2, kMaxCols + 2)};
                const bool extend = in.ConsumeBool();
                Shadow.Close(Now());
                viv::MoveCaret(Model, to, extend, in.ConsumeBool());
                break;
            }
            case Op::SelectAll:
                Shadow.Close(Now());
                viv::SelectAllText(Model);
                break;
            case Op::Undo:
                Shadow.Undo(Now());
                Model.Undo();
                break;
            case Op::Redo:
                Shadow.Redo(Now());
                Model.Redo();
                break;
            case Op::Cancel:
                // Taking back an open step (a drag given up); with none open, nothing.
                if (Shadow.OpenStepName()) {
                    const Lines start = Shadow.OpenStepStart();
                    Shadow.Cancel();
                    picture.CancelChange();
                    Expect(Now() == start, "a cancelled step left its writes");
                } else {
                    picture.CancelChange();
                    Expect(Now() == Before, "cancelling no step changed the lines");
                }
                break;
            case Op::Save:
                Shadow.MarkSaved(Now());
                Model.MarkSaved();
                Expect(!Model.Modified(), "the picture just saved counts as modified");
                break;
            case Op::Overwrite:
                Model.Text.Overwrite = !Model.Text.Overwrite;
                break;
            case Op::SetTool:
                Model.ActiveTool = in.PickValueInArray(kTools);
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
            case Op::AsciiStyle:
                Model.AsciiStyle = !Model.AsciiStyle;
                break;
        }
    }

    // A command is one step of its own: it closes the open one, then closes itself.
    template <typename Run>
    void Command(const char* name, Run run) {
        Shadow.Open(name, Now());
        run();
        Shadow.Close(Now());
    }

    // A press opens the drag's step, a move goes on with it (or opens one when the step was
    // closed meanwhile), a release goes on with it and closes it. Text mode draws nothing.
    void Pointer(Step& step, FuzzedDataProvider& in) {
        const int x = PickPixel(in, viv::kCellWidth, Model.Picture.GridCols);
        const int y = PickPixel(in, viv::kCellHeight, std::max(Model.Picture.GridRows, 0));
        const viv::Cell cell = viv::PixelToCell(x, y);
        const bool drawing = Model.DrawMode;
        const bool held = Model.ButtonHeld;
        const char* name = ActiveToolName();
        step.WritesCells = true;
        if (Model.ActiveTool == viv::FillTool) step.MaxPlots = FillBound(Model.Picture);
        step.OwnCharacters = WritesOwnCharacters(Model, Model.ActiveTool);
        switch (step.Kind) {
            case Op::Press:
                if (drawing) Shadow.Open(name, Now());
                Model.PointerDown(x, y);
                break;
            case Op::Move:
                if (drawing && held) Shadow.Continue(name, Now());
                Expect(Model.PointerMove(x, y) == viv::StatusText(cell), "wrong status text");
                break;
            default:
                if (drawing) Shadow.Continue(name, Now());
                Model.PointerUp(x, y, in.ConsumeBool());  // Shift held: an arrow head
                if (drawing) Shadow.Close(Now());
                break;
        }
        Expect(drawing || Now() == Before, "text mode drew");
        if (drawing && Model.ActiveTool == viv::FreehandTool) CheckOneLine(cell.Col, cell.Row);
    }

    // Every cell that differs from before lies in the dirty region.
    void CheckDirty() const {
        const Lines& after = Now();
        const viv::DirtyRegion& dirty = Model.Picture.Dirty();
        const size_t count = std::max(after.size(), Before.size());
        for (size_t r = 0; r < count; ++r) {
            const int row = static_cast<int>(r);
            const std::string& old = LineOf(Before, row);
            const std::string& now = LineOf(after, row);
            if (old == now) continue;
            const size_t width = std::max(old.size(), now.size());
            for (size_t c = 0; c < width; ++c) {
                const int col = static_cast<int>(c);
                if (CellOf(Before, col, row) == CellOf(after, col, row)) continue;
                Expect(dirty.ContainsCell(col, row), "a changed cell is not in the dirty region",
                       col, row);
            }
        }
    }

    // A plot changes its own line only; lines it creates below the old end are empty.
    void CheckOneLine(int col, int row) const {
        const Canvas& picture = Model.Picture;
        const int count = std::max(picture.Lines().Count(), static_cast<int>(Before.size()));
        for (int i = 0; i < count; ++i) {
            if (i == row && picture.InGrid(col, row)) continue;
            Expect(picture.Lines().Get(i) == LineOf(Before, i), "a plot changed another line", i,
                   row);
        }
    }

    void CheckCellWrites(const Step& step) const {
        const Lines& after = Now();
        const int count = static_cast<int>(std::max(after.size(), Before.size()));

        Expect(step.MaxPlots < 0 || static_cast<long long>(Plots.size()) <= step.MaxPlots,
               "the fill wrote more cells than it can reach", static_cast<long long>(Plots.size()),
               step.MaxPlots);
        // New lines are made only to reach a plotted row, which is inside the grid.
        Expect(after.size() <= std::max(Before.size(), static_cast<size_t>(std::max(Rows, 0))),
               "lines were added below the grid", static_cast<long long>(after.size()), Rows);

        // The fast paths (the brush run, the fill's bulk write) against the plain cell write:
        // the same cells, in the order the observer saw them, through PlotCell one by one.
        Canvas replay;
        replay.GridCols = Cols;
        replay.GridRows = Rows;
        replay.Brush = step.Brush;
        replay.StartWith(Before);
        replay.BeginChange(std::string("Trait libre"));
        // The ASCII style's characters depend on each cell's place and contents: each plotted
        // cell takes the one it ends with.
        for (const auto& [col, row] : Plots) {
            replay.PlotCell(col, row, step.OwnCharacters ? CellOf(after, col, row) : step.Brush);
        }
        Expect(replay.Lines().All() == after, "the plots one by one leave other lines",
               static_cast<long long>(Plots.size()));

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
                // A brush of other than one character moves the rest of its line; every other
                // brush changes only cells inside the grid.
                if (step.Brush.size() == 1) {
                    Expect(col < Cols && row < Rows, "a cell outside the grid changed", col, row);
                }
            }
            Expect(row < Rows, "a line below the grid changed", row);
            if (step.Brush.empty()) {
                Expect(now.size() <= std::max(old.size(), static_cast<size_t>(Cols)),
                       "an empty brush lengthened a line past the grid", row);
            }
        }
    }

    void CheckBlank() const {
        for (int row = 0; row < Rows; ++row) {
            for (int col = 0; col < Cols; ++col) {
                Expect(Model.Picture.CellAt(col, row) == " ", "Blanchir left a cell", col, row);
            }
        }
    }

    void CheckFitted() const {
        const Lines& after = Now();
        if (Rows <= 0) {
            Expect(after == Lines(1), "fit to no rows kept text");
            return;
        }
        Expect(static_cast<int>(after.size()) <= Rows, "fit kept too many lines");
        for (size_t i = 0; i < after.size(); ++i) {
            Expect(i < Before.size() && Before[i].starts_with(after[i]) &&
                       after[i].size() == std::min(Before[i].size(), static_cast<size_t>(Cols)),
                   "fit did not cut a line to the grid", static_cast<long long>(i));
        }
    }

    void CheckReset(int padCol) const {
        const Lines& after = Now();
        Expect(static_cast<int>(after.size()) == std::max(Rows, 1), "reset made the wrong lines",
               static_cast<long long>(after.size()), Rows);
        for (size_t i = 0; i < after.size(); ++i) {
            const bool padded = padCol == 1 && Rows > 0 && i + 1 == after.size();
            Expect(after[i] == (padded ? " " : ""), "reset left text", static_cast<long long>(i));
        }
    }

    // Where the caret stands in the text form of the lines (CR LF between them).
    size_t CaretOffset() const {
        const viv::TextPos caret = Model.Text.Caret;
        size_t at = static_cast<size_t>(caret.Col);
        for (int line = 0; line < caret.Line; ++line) {
            at += Model.Picture.Lines().Get(line).size() + 2;
        }
        return at;
    }

    // A cut or an erase takes out exactly these bytes: the text after it, with them put back
    // at the caret, is the text before.
    void CheckTakenOut(const std::string& taken) const {
        std::string text = Model.Picture.Lines().Text();
        text.insert(CaretOffset(), taken);
        Expect(text == viv::JoinLines(Before), "an edit took out other bytes",
               static_cast<long long>(taken.size()));
    }

    // Typing that went through leaves the typed bytes just before the caret.
    void CheckTyped(viv::EditStatus status, const std::string& typed) const {
        if (status != viv::EditStatus::Done || typed.find_first_of("\r\n") != std::string::npos) {
            return;
        }
        const std::string text = Model.Picture.Lines().Text();
        const size_t at = CaretOffset();
        Expect(at >= typed.size() && text.compare(at - typed.size(), typed.size(), typed) == 0,
               "the typed bytes are not before the caret", static_cast<long long>(typed.size()));
    }

    // The history against the shadow: the same steps, names, position and saved state, and
    // the lines exactly those of the state it is at.
    void CheckHistory(Op kind) {
        const viv::History& steps = Model.Steps;
        const size_t expected = Shadow.Count();
        const size_t pushes = Shadow.TakePushes();
        Expect(steps.Count() <= expected, "the history kept a step the shadow has not",
               static_cast<long long>(steps.Count()), static_cast<long long>(expected));
        Expect(Shadow.DropOldestDownTo(steps.Count()), "the history dropped the current state");
        Expect(steps.Count() <= MaxSteps, "more steps than the bound",
               static_cast<long long>(steps.Count()));
        // The newest step always stays; the others only while within the bytes bound, which is
        // kept when a step comes (an undo or redo swaps which side of the lines a step holds,
        // and so its size). When that bound is out of reach, steps go only for the count bound.
        const bool moved = kind == Op::Undo || kind == Op::Redo;
        if (pushes > 0 && !moved) {
            Expect(steps.Bytes() <= MaxBytes || steps.Count() == 1, "more bytes than the bound",
                   static_cast<long long>(steps.Bytes()));
        }
        if (MaxBytes == viv::History::kMaxBytes) {
            Expect(steps.Count() == std::min(expected, MaxSteps), "dropped a step within bounds",
                   static_cast<long long>(steps.Count()), static_cast<long long>(expected));
        }
        Expect((steps.Count() == 0) == (steps.Bytes() == 0), "bytes without steps");

        Expect(steps.CanUndo() == (Shadow.Position() > 0), "CanUndo");
        Expect(steps.CanRedo() == (Shadow.Position() < Shadow.Count()), "CanRedo");
        Expect(steps.UndoName() == Shadow.UndoName(), "the step to undo has another name");
        Expect(steps.RedoName() == Shadow.RedoName(), "the step to redo has another name");

        const auto& open = Shadow.OpenStepName();
        Expect(Model.Picture.ChangeOpen() == open.has_value(),
               "a step open or closed unexpectedly");
        Expect(!open || Model.Picture.OpenChangeName() == *open, "the open step has another name");
        if (!open) Expect(Now() == Shadow.Current(), "the lines are not the history's state");

        Expect(steps.Modified() == Shadow.Modified(), "Modified does not follow the saved step");
        if (!Model.Modified()) {
            const Lines* saved = Shadow.SavedState();
            Expect(saved != nullptr && Now() == *saved, "unmodified, yet not the saved lines");
        }
    }

    Editor Model;
    size_t MaxSteps;
    size_t MaxBytes;
    fuzz::ShadowHistory Shadow;
    Lines Before;
    int Cols = 0;
    int Rows = 0;
    std::vector<std::pair<int, int>> Plots;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    Session session(in);
    session.Run(in);
    return 0;
}
