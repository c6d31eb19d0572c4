#pragma once

#include <optional>

#include "tools/attached_lines.h"
#include "tools/block.h"
#include "tools/translatable.h"

namespace viv {

// The names of the steps that move a selection and that paste (in either mode), and of those
// that blank it (Delete) and cut it (Ctrl+X, or a cut in text mode).
inline constexpr const char* kMoveStepName = QT_TRANSLATE_NOOP("HistoryLabels", "Déplacer");
inline constexpr const char* kPasteStepName = QT_TRANSLATE_NOOP("HistoryLabels", "Coller");
inline constexpr const char* kDeleteStepName = QT_TRANSLATE_NOOP("HistoryLabels", "Supprimer");
inline constexpr const char* kCutStepName = QT_TRANSLATE_NOOP("HistoryLabels", "Couper");

// A block above the picture, not yet part of it: a pasted one, or the content of the
// selection while it moves. It lands (is written into the picture, Landing) when dropped.
struct FloatingBlock {
    Block Content;
    Cell At;  // its top-left cell; it may lie partly outside the grid
    // Lifted out of the picture by a move: the cells it left were vacated in the step
    // still open, and Origin is where it came from. Else pasted: nothing written yet.
    bool Lifted = false;
    CellBox Origin;
    // With Traits attachés, the lines attached to it where it was lifted, laid out in the
    // open step for where it floats. A turn lets go of them: they stay as they lie.
    AttachedLines Lines;

    // The cells it covers, inside the grid or not.
    CellBox Cells() const { return BoxAt(At, Content.Cols, Content.Rows); }
};

// The Sélection tool's state: the selected cells, the block floating over them, and the
// drag under way.
struct Selection {
    CellBox Box;  // inside the grid; empty when nothing is selected
    std::optional<FloatingBlock> Floating;
    // Collage transparent: the spaces of a floating block do not cover the cells under it.
    bool Transparent = false;
    // Traits attachés: a move takes the lines attached to the selection's border along.
    bool KeepLines = false;

    enum class DragKind { None, Selecting, MovingBlock };
    DragKind Drag = DragKind::None;
    Cell PressCell;
    bool LeftPressCell = false;  // a press and release in one cell is a click, not a box
    Cell StartAt;                // the floating block's place at the press
    bool LandAtRelease = false;  // the drag lifted the block; the release drops it
    CellBox BoxBeforeDrag;
};

}  // namespace viv
