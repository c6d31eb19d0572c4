// Random sequences of what the Sélection tool and its keys do (select, move by drag and by
// arrows, land, cancel, delete, cut, copy, paste opaque and transparent, the turns, undo and
// redo, other tools, other grid sizes), with and without Traits attachés, on random small
// pictures. After each operation the selection stays on the grid, a floating block and its
// step agree, and a cancelled move gives back the exact lines; at the end, undoing every step
// gives back the first picture and redoing as many the last.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "canvas/canvas_lines.h"
#include "fuzz_support.h"
#include "tools/editor.h"
#include "tools/selection_tool.h"
#include "tools/shapes.h"

namespace {

using Lines = std::vector<std::string>;

// Bounds one run; Run also stops as soon as the input has no bytes left.
constexpr int kMaxOperations = 64;
constexpr size_t kMaxPictureText = 400;

using fuzz::Expect;

// ConsumeEnum draws from 0 to kMaxValue, so that alias must stay on the last operation. With
// twenty values a byte of 45 gives 45 % 20 = 5, CancelBlock; adding, removing or reordering one
// changes what stored inputs do.
enum class Op : uint8_t {
    Press,
    Move,
    Release,
    Arrow,
    Land,
    CancelBlock,
    Delete,
    Copy,
    Paste,
    Turn,
    SelectAll,
    Undo,
    Redo,
    Transparent,
    CancelDrag,
    OtherTool,
    SelectionTool,
    GridSize,
    OtherStep,  // anything else that closes the open step (a command, a save)
    Modes,
    kMaxValue = Modes,
};

class Session {
  public:
    explicit Session(FuzzedDataProvider& in) {
        Model.Picture.GridCols = in.ConsumeIntegralInRange(20, 40);
        Model.Picture.GridRows = in.ConsumeIntegralInRange(20, 24);
        Model.Picture.StartWith(viv::SplitLines(in.ConsumeRandomLengthString(kMaxPictureText)));
        // StartWith marks everything as changed; that mark is taken and thrown away, so the run
        // begins with nothing to repaint.
        Model.Picture.TakeDirty();
        Model.ActiveTool = viv::SelectionTool;
        // Half the sessions move with Traits attachés, chosen by the grid's width: no byte of
        // the input goes to it, so that stored inputs keep their meaning.
        Model.Select.KeepLines = Model.Picture.GridCols % 2 == 0;
        // Copied after StartWith, which records no step, so this is the state that undoing every
        // step has to reach.
        First = Now();
    }

    // Takes a snapshot, applies one operation and checks the selection, over and over, then walks
    // the whole history back and forth.
    void Run(FuzzedDataProvider& in) {
        for (int done = 0; done < kMaxOperations && in.remaining_bytes() > 0; ++done) {
            Before = Now();
            const bool floatedBefore = Model.Select.Floating.has_value();
            Apply(in.ConsumeEnum<Op>(), in);
            const auto& floating = Model.Select.Floating;
            // Set only when an operation goes from no block to a lifted one. Later moves of the
            // same block leave it alone, since a cancel goes back to before the lift and not to
            // before the last move.
            if (!floatedBefore && floating && floating->Lifted) LiftStart = Before;
            CheckSelection();
        }
        // A drag still under way is released and its step closed first, so that the last picture
        // belongs to a finished step.
        if (Model.ButtonHeld) Model.PointerUp(0, 0);
        Model.EndStep();
        // A copy, not a reference: Now() refers to the live lines, which the undos below rewrite.
        const Lines last = Now();
        int undone = 0;
        for (; Model.Steps.CanUndo(); ++undone) Model.Undo();
        Expect(Now() == First, "undoing every step did not give back the first picture");
        for (int i = 0; i < undone; ++i) Model.Redo();
        Expect(Now() == last, "redoing the steps undone did not give back the last picture");
    }

  private:
    const Lines& Now() const { return Model.Picture.Lines().All(); }

    // Both ends are included and reach three cells past the grid on each side: 20 cells of 8
    // pixels give -24 to 184. Pointer positions off the grid are thus part of the test.
    int Pixel(FuzzedDataProvider& in, int cell, int cells) {
        return in.ConsumeIntegralInRange(-3 * cell, (cells + 3) * cell);
    }

    viv::Cell AnyCell(FuzzedDataProvider& in) {
        return {in.ConsumeIntegralInRange(-5, Model.Picture.GridCols + 5),
                in.ConsumeIntegralInRange(-5, Model.Picture.GridRows + 5)};
    }

    // Both coordinates are drawn before the switch, even for operations that ignore them; moving
    // these reads into the cases would shift the bytes every later draw gets. Once the input runs
    // out, a range gives its lowest value and a bool gives false.
    void Apply(Op op, FuzzedDataProvider& in) {
        const int x = Pixel(in, viv::kCellWidth, Model.Picture.GridCols);
        const int y = Pixel(in, viv::kCellHeight, Model.Picture.GridRows);
        switch (op) {
            case Op::Press:
                if (!Model.ButtonHeld) Model.PointerDown(x, y);
                break;
            case Op::Move:
                Model.PointerMove(x, y);
                break;
            case Op::Release:
                if (Model.ButtonHeld) Model.PointerUp(x, y);
                break;
            case Op::Arrow:
                viv::MoveSelection(Model, in.ConsumeIntegralInRange(-1, 1),
                                   in.ConsumeIntegralInRange(-1, 1));
                break;
            case Op::Land:
                viv::LandFloatingBlock(Model);
                break;
            case Op::CancelBlock: {
                // Read before the cancel, which may take the block away. A lifted block must give
                // back the lines from before its lift, however many operations ago; a pasted one
                // has written nothing, so the lines from just before this operation must still
                // stand.
                const bool lifted = Model.Select.Floating && Model.Select.Floating->Lifted;
                if (viv::CancelFloatingBlock(Model)) {
                    Expect(!lifted || Now() == LiftStart, "a cancelled move left its writes");
                    Expect(lifted || Now() == Before, "a cancelled paste wrote");
                }
                break;
            }
            case Op::Delete:
                // One operation covers both deleting and cutting; Clipboard is not filled here,
                // only by Copy.
                viv::DeleteSelection(Model, in.ConsumeBool() ? "Supprimer" : "Couper");
                break;
            case Op::Copy:
                // With nothing to copy, the bytes of the last copy stay for the next paste.
                if (std::optional<viv::Block> block = viv::CopySelection(Model)) {
                    Clipboard = viv::BlockBytes(*block);
                }
                Expect(Now() == Before, "a copy wrote");
                break;
            case Op::Paste: {
                // Either the session's own copy, empty until the first one, or up to 200 arbitrary
                // characters, so BlockFromBytes also meets bytes that BlockBytes did not make.
                const std::string bytes =
                    in.ConsumeBool() ? Clipboard : in.ConsumeRandomLengthString(200);
                if (!Model.ButtonHeld)
                    viv::PasteBlock(Model, viv::BlockFromBytes(bytes).Content, AnyCell(in));
                break;
            }
            case Op::Turn: {
                const auto turn = static_cast<viv::BlockTurn>(in.ConsumeIntegralInRange(0, 2));
                const bool floating = Model.Select.Floating.has_value();
                const bool openBefore = Model.Picture.ChangeOpen();
                // A refused turn may neither write nor open or close a step. A floating block
                // turns without touching the lines; a turn of cells still in the picture may
                // write, so nothing is compared for it.
                if (!viv::TurnSelection(Model, turn)) {
                    Expect(Now() == Before, "a refused turn wrote");
                    Expect(Model.Picture.ChangeOpen() == openBefore, "a refused turn made a step");
                } else if (floating) {
                    Expect(Now() == Before, "a floating block's turn wrote");
                }
                break;
            }
            case Op::SelectAll:
                if (!Model.ButtonHeld) viv::SelectWholeGrid(Model);
                break;
            case Op::Undo:
                Model.Undo();
                break;
            case Op::Redo:
                Model.Redo();
                break;
            case Op::Transparent:
                Model.Select.Transparent = !Model.Select.Transparent;
                break;
            case Op::CancelDrag: {
                const bool lifting = Model.ButtonHeld && Model.ActiveTool == viv::SelectionTool &&
                                     Model.Select.Drag == viv::Selection::DragKind::MovingBlock &&
                                     Model.Select.LandAtRelease;
                const Lines start = LiftStart;
                // CancelDrag stands first in the condition so that it runs even when no block is
                // being lifted.
                if (Model.CancelDrag() && lifting) {
                    Expect(Now() == start, "a cancelled drag left the move's writes");
                }
                break;
            }
            case Op::OtherTool:
                if (!Model.ButtonHeld) {
                    // Done while the selection tool is still active, before another one takes
                    // over.
                    viv::DropSelection(Model);
                    Model.ActiveTool = in.ConsumeBool() ? viv::FreehandTool : viv::BlockTool;
                }
                break;
            case Op::SelectionTool:
                if (!Model.ButtonHeld) Model.ActiveTool = viv::SelectionTool;
                break;
            case Op::GridSize:
                if (in.ConsumeBool()) {
                    Model.Picture.GridCols = in.ConsumeIntegralInRange(20, 40);
                } else {
                    Model.Picture.GridRows = in.ConsumeIntegralInRange(20, 24);
                }
                // The size was set directly, so the selection must be fitted before
                // CheckSelection: a box whose Right is 35 fails on a grid narrowed to 30 columns.
                viv::FitSelectionToGrid(Model);
                break;
            case Op::OtherStep:
                // A lifted block needs its open step, so the check that follows passes only if
                // ending the step also lets that block go.
                if (!Model.ButtonHeld) Model.EndStep();
                break;
            case Op::Modes:
                if (Model.ButtonHeld) break;
                if (Model.DrawMode) {
                    Model.ChooseTextMode();
                } else {
                    Model.ChooseDrawMode();
                }
                break;
        }
    }

    // Holds after every operation, whatever it was. Right and Bottom are the last cells inside the
    // box, so on 20 columns Right is at most 19.
    void CheckSelection() const {
        const viv::Selection& select = Model.Select;
        const viv::Canvas& picture = Model.Picture;
        Expect(select.Box.Empty() ||
                   (select.Box.Left >= 0 && select.Box.Top >= 0 &&
                    select.Box.Right < picture.GridCols && select.Box.Bottom < picture.GridRows),
               "the selection left the grid");
        if (select.Floating) {
            const viv::FloatingBlock& block = *select.Floating;
            // A block may hang over the edge while the selection covers only what shows: 5 columns
            // placed at column -2 leave columns 0 to 2.
            const viv::CellBox shown =
                viv::ClipToGrid(viv::BoxAt(block.At, block.Content.Cols, block.Content.Rows),
                                picture.GridCols, picture.GridRows);
            Expect(select.Box == shown, "the selection is not the floating block's cells");
            Expect(!shown.Empty(), "a block floats off the grid");
            // Only a moved block needs an open step, under this exact name; a pasted one may float
            // without any.
            Expect(
                !block.Lifted || (picture.ChangeOpen() && picture.OpenChangeName() == "Déplacer"),
                "a moved block without its open step");
            Expect(Model.DrawMode, "a block floats in text mode");
        } else if (!Model.ButtonHeld) {
            // During a drag an open step is normal, so this is asked only with the button up.
            Expect(!picture.ChangeOpen(), "a step stayed open with no block and no drag");
        }
    }

    viv::Editor Model;
    Lines First;
    Lines Before;
    // The lines before the current block was lifted; means something only while a lifted block
    // floats.
    Lines LiftStart;
    std::string Clipboard;
};

}  // namespace

// Each input gets a fresh Session, so nothing carries over and a failing input can be replayed
// alone.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    Session session(in);
    session.Run(in);
    return 0;
}
