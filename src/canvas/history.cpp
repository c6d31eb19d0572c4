/*
 * Keeps the steps in one list split by Done: those before it are applied, those from it on can be
 * redone. Each step's serial names the state it leads to, so the saved state is tracked by serial
 * and not by position.
 */
#include "canvas/history.h"

#include <utility>

namespace viv {

namespace {
const std::string kNoName;
}

void History::Push(Change step) {
    if (step.Empty()) return;
    while (Steps.size() > Done) {
        if (Steps.back().Serial == Saved) Saved = kLost;
        TotalBytes -= Steps.back().Bytes;
        Steps.pop_back();
    }
    // Measured before the step is moved into the list.
    const size_t bytes = step.Bytes();
    Steps.push_back({std::move(step), NextSerial++, bytes});
    TotalBytes += bytes;
    ++Done;
    while (Steps.size() > 1 && (Steps.size() > MaxSteps || TotalBytes > MaxBytes)) DropOldest();
}

void History::DropOldest() {
    // The state before the oldest step can no longer be reached once that step goes; the state
    // after it becomes the new base.
    if (Base == Saved) Saved = kLost;
    Base = Steps.front().Serial;
    TotalBytes -= Steps.front().Bytes;
    Steps.pop_front();
    --Done;
}

const std::string& History::UndoName() const {
    return CanUndo() ? Steps[Done - 1].Step.Name : kNoName;
}

const std::string& History::RedoName() const {
    return CanRedo() ? Steps[Done].Step.Name : kNoName;
}

void History::Undo(Canvas& canvas) {
    if (!CanUndo()) return;
    // Done counts applied steps, so the newest applied one sits at Done - 1: undo lowers Done
    // first, redo raises it last.
    --Done;
    canvas.Undo(Steps[Done].Step);
    Recount(Steps[Done]);
}

void History::Redo(Canvas& canvas) {
    if (!CanRedo()) return;
    canvas.Redo(Steps[Done].Step);
    Recount(Steps[Done]);
    ++Done;
}

// Undoing and redoing swap which side of the lines a step holds, and so its size.
void History::Recount(Entry& entry) {
    TotalBytes -= entry.Bytes;
    entry.Bytes = entry.Step.Bytes();
    TotalBytes += entry.Bytes;
}

}  // namespace viv
