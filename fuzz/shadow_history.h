#pragma once

// What the editor's history must hold, kept the slow and obvious way: a whole copy of the lines
// for every state a step leads to, the position among them and the saved one. The fuzzer tells
// it what the editor does to its steps, with the lines at that moment, and compares.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fuzz {

using Lines = std::vector<std::string>;

class ShadowHistory {
  public:
    explicit ShadowHistory(Lines start) { States.push_back(std::move(start)); }

    // The editor's EndStep, with the lines as the open step leaves them: a step that ends
    // with the lines it began with is not kept; any other drops the states that could be
    // redone.
    void Close(const Lines& now) {
        if (!OpenName) return;
        if (now != OpenStart) Push(*OpenName, now);
        OpenName.reset();
    }
    // BeginStep: the open step is closed first, so its end is the new one's start.
    void Open(const std::string& name, const Lines& now) {
        Close(now);
        OpenName = name;
        OpenStart = now;
    }
    // ContinueStep: goes on only with a step of the same name.
    void Continue(const std::string& name, const Lines& now) {
        if (OpenName != name) Open(name, now);
    }
    // CancelChange: the open step is gone, and with it everything it wrote.
    void Cancel() { OpenName.reset(); }

    void Undo(const Lines& now) {
        Close(now);
        if (At > 0) --At;
    }
    void Redo(const Lines& now) {
        Close(now);
        if (At < Count()) ++At;
    }
    void MarkSaved(const Lines& now) {
        Close(now);
        Saved = At;
    }

    // The real history went down to count steps by dropping its oldest ones; false when that
    // would drop the state the picture is in.
    [[nodiscard]] bool DropOldestDownTo(size_t count) {
        if (count >= Count()) return true;
        const size_t dropped = Count() - count;
        if (dropped > At) return false;
        States.erase(States.begin(), States.begin() + static_cast<std::ptrdiff_t>(dropped));
        Names.erase(Names.begin(), Names.begin() + static_cast<std::ptrdiff_t>(dropped));
        At -= dropped;
        if (Saved) Saved = *Saved < dropped ? std::nullopt : std::optional(*Saved - dropped);
        return true;
    }

    size_t Count() const { return Names.size(); }
    // Steps done, from the oldest kept.
    size_t Position() const { return At; }
    const Lines& Current() const { return States[At]; }
    // The state on disk, when undoing or redoing can still reach it.
    const Lines* SavedState() const { return Saved ? &States[*Saved] : nullptr; }
    bool Modified() const { return Saved != At; }
    std::string UndoName() const { return At > 0 ? Names[At - 1] : std::string(); }
    std::string RedoName() const { return At < Count() ? Names[At] : std::string(); }

    const std::optional<std::string>& OpenStepName() const { return OpenName; }
    const Lines& OpenStepStart() const { return OpenStart; }
    // Steps kept since the last call.
    size_t TakePushes() { return std::exchange(Pushes, 0); }

  private:
    void Push(const std::string& name, const Lines& now) {
        States.resize(At + 1);
        Names.resize(At);
        if (Saved && *Saved > At) Saved.reset();
        States.push_back(now);
        Names.push_back(name);
        ++At;
        ++Pushes;
    }

    std::vector<Lines> States;  // States[i + 1] is what step Names[i] leads to
    std::vector<std::string> Names;
    size_t At = 0;
    std::optional<size_t> Saved = 0;
    std::optional<std::string> OpenName;
    Lines OpenStart;
    size_t Pushes = 0;
};

}  // namespace fuzz
