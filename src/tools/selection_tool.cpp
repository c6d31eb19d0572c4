/*
 * Keeps the selected cells, and the block floating over them, in step with the picture while the
 * pointer, the arrow keys, the clipboard or a turn act on them. Lift copies the cells out and
 * vacates them inside a step it leaves open; ending that step is how a block lands, and cancelling
 * the change puts the cells back. A pasted block opens no step here, so giving it up only discards
 * it. Whatever changes the block's place also lays out its attached lines and recomputes
 * Select.Box, in that order.
 */
#include "tools/selection_tool.h"

#include <algorithm>
#include <utility>

#include "tools/translatable.h"

namespace viv {

namespace {

using DragKind = Selection::DragKind;

CellBox WholeGrid(const Canvas& picture) {
    // Right and Bottom are inclusive, so an 80 by 25 grid gives columns 0 to 79 and rows 0 to 24.
    return ClipToGrid({0, 0, picture.GridCols - 1, picture.GridRows - 1}, picture.GridCols,
                      picture.GridRows);
}

// The nearest place to `at` where a block of cols x rows cells keeps at least one cell on
// the grid: a block dragged or pasted far away stays within reach.
Cell KeptOnGrid(Cell at, int cols, int rows, const Canvas& picture) {
    // A block 5 columns wide on an 80-column grid may start from -4, where only its last column
    // shows, to 79, where only its first does.
    return {std::clamp(at.Col, 1 - cols, picture.GridCols - 1),
            std::clamp(at.Row, 1 - rows, picture.GridRows - 1)};
}

// The selection follows the floating block: the part of it inside the grid.
void SelectFloatingBlock(EditorState& editor) {
    // Needs a floating block. The box comes out empty when the block lies wholly off the grid,
    // which FitSelectionToGrid relies on.
    editor.Select.Box = ClipToGrid(editor.Select.Floating->Cells(), editor.Picture.GridCols,
                                   editor.Picture.GridRows);
}

// The selected cells leave the picture and float where they were, in a "Déplacer" step that
// stays open until the block lands.
void Lift(EditorState& editor) {
    Selection& select = editor.Select;
    // The step opens before any cell changes, so that CancelChange can take back the whole lift.
    editor.BeginStep(kMoveStepName);
    FloatingBlock block;
    // The content and the attached lines are both read before VacateCells, while the picture still
    // holds the selected cells.
    block.Content = CopyCells(editor.Picture, select.Box);
    block.At = {select.Box.Left, select.Box.Top};
    block.Lifted = true;
    block.Origin = select.Box;
    if (select.KeepLines) block.Lines = AttachedLines(editor.Picture, select.Box);
    VacateCells(editor.Picture, select.Box);
    select.Floating = std::move(block);
}

// The lines attached to a lifted block follow it to where it floats now, in its open step.
void LayOutLines(EditorState& editor) {
    FloatingBlock& block = *editor.Select.Floating;
    // A pasted block has no origin to measure from and no lines to bring along.
    if (!block.Lifted) return;
    // The shift is the total one since the lift, not the last move: a block lifted at column 10
    // and now at 13 gives 3, and one more arrow to the right gives 4.
    block.Lines.Place(editor.Picture, block.At.Col - block.Origin.Left,
                      block.At.Row - block.Origin.Top);
}

void Press(EditorState& editor, Cell cell) {
    Selection& select = editor.Select;
    // Saved before anything changes, since CancelSelectionDrag restores from it.
    select.BoxBeforeDrag = select.Box;
    select.PressCell = cell;
    select.LeftPressCell = false;
    if (select.Box.Contains(cell)) {
        // Must be read before Lift, which sets Floating: afterwards a block lifted by this drag
        // would look like one that floated already, and would not land at the release.
        select.LandAtRelease = !select.Floating;
        if (!select.Floating) Lift(editor);
        select.StartAt = select.Floating->At;
        select.Drag = DragKind::MovingBlock;
        return;
    }
    // A click outside: a floating block lands, and nothing stays selected.
    editor.EndStep();
    select.Box = {};
    select.Drag = DragKind::Selecting;
}

void DragTo(EditorState& editor, Cell cell) {
    Selection& select = editor.Select;
    // Stays true once set, so dragging out and back to the press cell selects that one cell, while
    // a plain click selects nothing.
    if (cell != select.PressCell) select.LeftPressCell = true;
    if (select.Drag == DragKind::Selecting) {
        select.Box = select.LeftPressCell
                         ? ClipToGrid(BoxBetween(select.PressCell, cell), editor.Picture.GridCols,
                                      editor.Picture.GridRows)
                         : CellBox{};
    } else if (select.Drag == DragKind::MovingBlock) {
        const Block& content = select.Floating->Content;
        // Measured from the press, not from the previous pointer position: a block starting at
        // column 10, pressed at 12 and dragged to 20, goes to 18. Clamping at an edge thus adds up
        // no drift when the pointer comes back.
        select.Floating->At = KeptOnGrid({select.StartAt.Col + cell.Col - select.PressCell.Col,
                                          select.StartAt.Row + cell.Row - select.PressCell.Row},
                                         content.Cols, content.Rows, editor.Picture);
        LayOutLines(editor);
        SelectFloatingBlock(editor);
    }
}

}  // namespace

void SelectionTool(EditorState& editor, int col, int row, ToolPhase phase) {
    Selection& select = editor.Select;
    const Cell cell{col, row};
    switch (phase) {
        case ToolPhase::Press:
            Press(editor, cell);
            return;
        case ToolPhase::Move:
            DragTo(editor, cell);
            return;
        case ToolPhase::Release:
            // The release cell counts as a last move, so the block or box ends there even if no
            // Move phase reported that cell.
            DragTo(editor, cell);
            if (select.Drag == DragKind::MovingBlock && select.LandAtRelease) editor.EndStep();
            select.Drag = DragKind::None;
            return;
    }
}

void CancelSelectionDrag(EditorState& editor) {
    Selection& select = editor.Select;
    if (select.Drag == DragKind::MovingBlock) {
        // A block this drag lifted goes back into the picture. One that floated before returns to
        // its place at the press, and its step, if it has one, stays open.
        if (select.LandAtRelease) {
            editor.Picture.CancelChange();
            select.Floating.reset();
        } else {
            select.Floating->At = select.StartAt;
            LayOutLines(editor);
        }
    }
    // The grid may have shrunk since: what was selected is kept only on the grid.
    select.Box = ClipToGrid(select.BoxBeforeDrag, editor.Picture.GridCols, editor.Picture.GridRows);
    // With a block still floating, the box is taken from the block again, replacing the one
    // restored above.
    if (select.Floating) FitSelectionToGrid(editor);
    select.Drag = DragKind::None;
}

void SelectWholeGrid(EditorState& editor) {
    if (!editor.DrawMode) return;
    // The block lands before the box is replaced. Left floating, it would still be what
    // CopySelection returns instead of the whole grid.
    editor.EndStep();
    editor.ActiveTool = SelectionTool;
    editor.Select.Box = WholeGrid(editor.Picture);
}

void DropSelection(EditorState& editor) {
    editor.EndStep();
    editor.Select.Box = {};
    editor.Select.Drag = DragKind::None;
}

void FitSelectionToGrid(EditorState& editor) {
    Selection& select = editor.Select;
    if (select.Floating) {
        // A block that no longer meets the grid lands (writing nothing) rather than
        // floating out of reach.
        SelectFloatingBlock(editor);
        if (select.Box.Empty()) editor.EndStep();
        return;
    }
    select.Box = ClipToGrid(select.Box, editor.Picture.GridCols, editor.Picture.GridRows);
}

bool MoveSelection(EditorState& editor, int colStep, int rowStep) {
    Selection& select = editor.Select;
    if (!editor.DrawMode || select.Box.Empty() || select.Drag != DragKind::None) return false;
    // What moves: the floating block, else the selection, which a lift makes float as is.
    const CellBox moving = select.Floating ? select.Floating->Cells() : select.Box;
    // Starts from the block's true corner, not from Select.Box, which is clipped: a block at
    // column -2 moved right goes to -1, where the box would say 0 and make it jump.
    const Cell to{moving.Left + colStep, moving.Top + rowStep};
    const CellBox after = BoxAt(to, moving.Cols(), moving.Rows());
    if (ClipToGrid(after, editor.Picture.GridCols, editor.Picture.GridRows).Empty()) return false;
    // Comes after the test above, so a refused move opens no step. Later arrows find the block
    // floating and go on in the same step.
    if (!select.Floating) Lift(editor);
    select.Floating->At = to;
    LayOutLines(editor);
    SelectFloatingBlock(editor);
    return true;
}

bool LandFloatingBlock(EditorState& editor) {
    if (!editor.Select.Floating || editor.Select.Drag != DragKind::None) return false;
    editor.EndStep();
    return true;
}

bool CancelFloatingBlock(EditorState& editor) {
    Selection& select = editor.Select;
    if (!select.Floating || select.Drag != DragKind::None) return false;
    if (select.Floating->Lifted) {
        editor.Picture.CancelChange();
        // Origin is read before the reset below destroys the block, and clipped in case the grid's
        // size has changed.
        select.Box =
            ClipToGrid(select.Floating->Origin, editor.Picture.GridCols, editor.Picture.GridRows);
    } else {
        select.Box = {};
    }
    select.Floating.reset();
    return true;
}

bool EscapeFloatingBlock(EditorState& editor) {
    const Selection& select = editor.Select;
    if (select.Floating && select.Floating->Lifted) return LandFloatingBlock(editor);
    return CancelFloatingBlock(editor);
}

std::optional<Block> CopySelection(const EditorState& editor) {
    const Selection& select = editor.Select;
    // The whole block, with any part beyond the grid; reading the picture at Select.Box would give
    // the cells underneath instead.
    if (select.Floating) return select.Floating->Content;
    if (select.Box.Empty()) return std::nullopt;
    return CopyCells(editor.Picture, select.Box);
}

bool DeleteSelection(EditorState& editor, std::string_view stepName) {
    Selection& select = editor.Select;
    if (!editor.DrawMode || select.Box.Empty() || select.Drag != DragKind::None) return false;
    CellBox vacated = select.Box;
    if (select.Floating) {
        // The block's own step goes: a moved block's only trace is then the cells it left,
        // under this step's name; a pasted one leaves none.
        const bool lifted = select.Floating->Lifted;
        // For a block lifted at column 10 and moved to 15, cancelling puts its content back at 10,
        // and that is what gets vacated; column 15 keeps what lay under the block.
        vacated = select.Floating->Origin;
        if (lifted) editor.Picture.CancelChange();
        select.Floating.reset();
        select.Box = {};
        if (!lifted) return true;
    }
    editor.BeginStep(stepName);
    VacateCells(editor.Picture, vacated);
    editor.EndStep();
    return true;
}

void PasteBlock(EditorState& editor, Block block, Cell at) {
    if (!editor.DrawMode || block.Empty()) return;
    // Lands a block already floating, which the assignment to Floating below would otherwise
    // discard.
    editor.EndStep();
    editor.ActiveTool = SelectionTool;
    Selection& select = editor.Select;
    // Stricter than KeptOnGrid: the corner itself is on the grid, though the block may hang over
    // the right or bottom edge. Ten columns pasted at 75 of 80 show five.
    at = {std::clamp(at.Col, 0, editor.Picture.GridCols - 1),
          std::clamp(at.Row, 0, editor.Picture.GridRows - 1)};
    select.Floating = FloatingBlock{std::move(block), at, false, {}, {}};
    SelectFloatingBlock(editor);
}

const char* TurnName(BlockTurn turn) {
    switch (turn) {
        case BlockTurn::FlipHorizontally:
            return QT_TRANSLATE_NOOP("HistoryLabels", "Retourner horizontalement");
        case BlockTurn::FlipVertically:
            return QT_TRANSLATE_NOOP("HistoryLabels", "Retourner verticalement");
        case BlockTurn::QuarterClockwise:
            return QT_TRANSLATE_NOOP("HistoryLabels", "Pivoter d'un quart de tour");
    }
    return "";
}

bool TurnSelection(EditorState& editor, BlockTurn turn) {
    Selection& select = editor.Select;
    Canvas& picture = editor.Picture;
    if (!editor.DrawMode || select.Drag != DragKind::None) return false;
    const auto fits = [&picture](const CellBox& box) {
        return box.Left >= 0 && box.Top >= 0 && box.Right < picture.GridCols &&
               box.Bottom < picture.GridRows;
    };
    if (select.Floating) {
        FloatingBlock& block = *select.Floating;
        Block turned = TurnBlock(block.Content, turn);
        // Only a quarter turn swaps width and height, so a flip is allowed even for a block partly
        // off the grid. A block 10 wide and 3 tall at row 20 of 25 would reach row 29, and is
        // refused before anything changes.
        if (turn == BlockTurn::QuarterClockwise &&
            !fits(BoxAt(block.At, turned.Cols, turned.Rows))) {
            return false;
        }
        block.Content = std::move(turned);
        block.Lines.LetGo(picture);
        SelectFloatingBlock(editor);
        return true;
    }
    // With nothing selected a quarter turn fits only a square grid, as 80 by 25 would need 80
    // rows.
    const CellBox box = select.Box.Empty() ? WholeGrid(picture) : select.Box;
    if (box.Empty()) return false;
    const Block turned = TurnBlock(CopyCells(picture, box), turn);
    const Cell at{box.Left, box.Top};
    const CellBox target = BoxAt(at, turned.Cols, turned.Rows);
    if (!fits(target)) return false;
    editor.BeginStep(TurnName(turn));
    RewriteCells(picture, box, turned, at);
    editor.EndStep();
    // A turn of the whole grid made without a selection leaves nothing selected.
    if (!select.Box.Empty()) select.Box = target;
    return true;
}

std::vector<PreviewCell> FloatingCells(const EditorState& editor) {
    std::vector<PreviewCell> cells;
    const Selection& select = editor.Select;
    if (!select.Floating) return cells;
    const FloatingBlock& block = *select.Floating;
    const Block& content = block.Content;
    const CellBox shown =
        ClipToGrid(block.Cells(), editor.Picture.GridCols, editor.Picture.GridRows);
    for (int row = shown.Top; row <= shown.Bottom; ++row) {
        for (int col = shown.Left; col <= shown.Right; ++col) {
            // Grid to block coordinates: with the block at column -2, grid column 0 shows the
            // block's column 2.
            const int c = col - block.At.Col;
            const int r = row - block.At.Row;
            if (!content.Holds(c, r)) continue;
            const unsigned char byte = content.ByteAt(c, r);
            if (select.Transparent && byte == ' ') continue;
            cells.push_back({{col, row}, byte});
        }
    }
    return cells;
}

}  // namespace viv
