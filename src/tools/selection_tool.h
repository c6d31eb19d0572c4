#pragma once

#include <optional>
#include <vector>

#include "tools/block.h"
#include "tools/editor_state.h"
#include "tools/preview_cell.h"

namespace viv {

// The seventh tool, Sélection, and what acts on its selection: moving, the clipboard's
// blocks, deleting and the turns. Every change to the picture is one step; selecting, and
// a pasted block floating, change nothing. All of it belongs to draw mode: in text mode
// these do nothing.
//
// A drag from outside the selection selects the box from the press cell to the release
// cell, clipped to the grid; a click outside (press and release in one cell) only drops
// the selection. A drag from inside moves the content as a floating block that lands at
// the release (one step "Déplacer"); a drag from inside a block that floated already
// (pasted, or moved by the arrow keys) moves it and it floats on. A dragged block keeps at
// least one cell on the grid. With Traits attachés (Selection::KeepLines) the lines attached
// to the selection's border follow the block wherever it floats (attached_lines.h), written in
// its step: what the picture shows during the drag is what the release leaves.
void SelectionTool(EditorState& editor, int col, int row, ToolPhase phase);

// Esc during a selection drag: the selection and any block are as at the press.
void CancelSelectionDrag(EditorState& editor);

// Ctrl+A in draw mode: the whole grid (the tool becomes Sélection).
void SelectWholeGrid(EditorState& editor);
// Lands a floating block and selects nothing: another tool or mode was chosen.
void DropSelection(EditorState& editor);
// The selection is still within the grid (after a change of its size).
void FitSelectionToGrid(EditorState& editor);

// An arrow key: the selected content floats, one cell over. False (nothing moves) with
// nothing selected, during a drag, or when the block would leave the grid entirely.
bool MoveSelection(EditorState& editor, int colStep, int rowStep);
// Enter: the floating block lands, one step; it stays selected. False with none.
bool LandFloatingBlock(EditorState& editor);
// Esc with a block floating: a pasted block goes, a moved one is back where it was and
// no step remains. False with none.
bool CancelFloatingBlock(EditorState& editor);
// Esc on the selection: a block the arrows or a released drag moved lands there (one step
// "Déplacer" that Annuler takes back), since that move was the user's and is never thrown
// away with no way back; a pasted block not yet landed is given up (the clipboard still holds
// it). False with no block floating.
bool EscapeFloatingBlock(EditorState& editor);

// Ctrl+C: the floating block, else the selected cells; nothing when nothing is selected.
std::optional<Block> CopySelection(const EditorState& editor);
// Delete ("Supprimer") and the second half of Ctrl+X ("Couper"): the selected cells
// become spaces, cells past a line's end staying nothing. A floating block goes with
// them: a moved block's cells are vacated where it came from, a pasted one is dropped.
// False when nothing is selected.
bool DeleteSelection(EditorState& editor, std::string_view stepName);
// Ctrl+V: the block floats with its top-left cell at `at` (brought onto the grid) and is
// selected; the tool becomes Sélection. An empty block pastes nothing.
void PasteBlock(EditorState& editor, Block block, Cell at);

// Retourner horizontalement, Retourner verticalement, Pivoter d'un quart de tour: on the
// floating block, else on the selection, else on the whole grid, the top-left cell staying
// in place. False, and nothing changes, when the turned block would not fit in the grid.
bool TurnSelection(EditorState& editor, BlockTurn turn);
// The menu's name of a turn, which is also its step's.
const char* TurnName(BlockTurn turn);

// The floating block's cells inside the grid, as the view shows them above the picture:
// those that would cover what lies under them (no cell holding nothing, no space when
// transparent). Empty with no block.
std::vector<PreviewCell> FloatingCells(const EditorState& editor);

}  // namespace viv
