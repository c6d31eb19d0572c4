#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "canvas/canvas.h"
#include "canvas/change.h"

namespace viv {

// The steps that can be undone and redone, oldest first, and where the picture was last
// opened or saved among them. The oldest steps go first when a new step brings the history
// over kMaxSteps steps or kMaxBytes of lines; the newest step always stays, however large.
// Undoing and redoing swap which side of the lines a step holds, so until the next step the
// history may hold more bytes than that: the lines each undo took back out of the picture.
class History {
  public:
    static constexpr size_t kMaxSteps = 10'000;
    static constexpr size_t kMaxBytes = size_t{64} << 20;

    // Tighter bounds let a test reach them with a few small pictures.
    explicit History(size_t maxSteps = kMaxSteps, size_t maxBytes = kMaxBytes)
        : MaxSteps(maxSteps), MaxBytes(maxBytes) {}

    // A new step: the steps that could have been redone are dropped. An empty step
    // changes nothing and is not kept.
    void Push(Change step);

    bool CanUndo() const { return Done > 0; }
    bool CanRedo() const { return Done < Steps.size(); }
    // The step's name, "" when there is none to undo or redo.
    const std::string& UndoName() const;
    const std::string& RedoName() const;
    void Undo(Canvas& canvas);
    void Redo(Canvas& canvas);

    // The lines now are the ones on disk (opened or saved).
    void MarkSaved() { Saved = Current(); }
    // No state is the one on disk any more (the file went): every state counts as modified.
    void ForgetSaved() { Saved = kLost; }
    // Whether the lines differ from what was last opened or saved: true once that state
    // can no longer be reached by undoing or redoing.
    bool Modified() const { return Current() != Saved; }

    size_t Count() const { return Steps.size(); }
    size_t Bytes() const { return TotalBytes; }

  private:
    struct Entry {
        Change Step;
        uint64_t Serial;  // names the state after the step
        size_t Bytes;
    };
    // The serial of the state the lines are in now.
    uint64_t Current() const { return Done > 0 ? Steps[Done - 1].Serial : Base; }
    void DropOldest();
    void Recount(Entry& entry);

    size_t MaxSteps;
    size_t MaxBytes;
    std::deque<Entry> Steps;
    size_t Done = 0;  // steps applied, from the oldest
    size_t TotalBytes = 0;
    uint64_t NextSerial = 1;
    uint64_t Base = 0;   // the state before the oldest step kept
    uint64_t Saved = 0;  // the state on disk; 0 is the start
    // A state that no step leads to any more, for a saved state dropped with the redo
    // steps.
    static constexpr uint64_t kLost = UINT64_MAX;
};

}  // namespace viv
