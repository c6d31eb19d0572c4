#include "canvas/canvas.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace viv {

namespace {
// Trades n bytes between a and b, 32 at a time: a byte at a time, undoing a large step took
// twice as long as trading whole lines did.
void SwapBytes(char* a, char* b, size_t n) {
    constexpr size_t kBlock = 32;
    size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        char x[kBlock];
        char y[kBlock];
        std::memcpy(x, a + i, kBlock);
        std::memcpy(y, b + i, kBlock);
        std::memcpy(a + i, y, kBlock);
        std::memcpy(b + i, x, kBlock);
    }
    for (; i < n; ++i) std::swap(a[i], b[i]);
}
}  // namespace

void Canvas::WriteCell(int col, int row, std::string_view text) {
    while (Store.Count() < row + 1) Store.Append({});

    std::string& line = Store.LineRef(row);
    const size_t at = static_cast<size_t>(col);
    const size_t oldLength = line.size();
    if (oldLength < at) line.resize(at, ' ');

    // The whole rest of the line is kept, however long: only the cell changes.
    if (at == line.size()) {
        line.append(text);
    } else if (text.size() == 1) {
        line[at] = text.front();
    } else {
        line.replace(at, 1, text);
    }

    const int firstCol = static_cast<int>(std::min(oldLength, at));
    const int lastCol = text.size() == 1 ? col : DirtyRegion::kLineEnd;
    Changes.AddCells(row, firstCol, lastCol);
    ++Writes;
}

void Canvas::PlotSpan(int col, int row, std::string_view bytes) {
    AssertChangeOpen();
    if (row < 0 || row >= GridRows) return;
    const int first = std::max(col, 0);
    const int end = static_cast<int>(std::min<long long>(
        static_cast<long long>(col) + static_cast<long long>(bytes.size()), GridCols));
    if (first >= end) return;
    if (PlotObserver) {
        for (int c = first; c < end; ++c) PlotObserver(c, row);
    }
    if (NeedsRemembering(row)) Remember(row);
    while (Store.Count() < row + 1) Store.Append({});
    std::string& line = Store.LineRef(row);
    const size_t at = static_cast<size_t>(first);
    const size_t count = static_cast<size_t>(end - first);
    const size_t oldLength = line.size();
    if (oldLength < at + count) line.resize(at + count, ' ');
    line.replace(at, count, bytes.substr(static_cast<size_t>(first - col), count));
    Changes.AddCells(row, static_cast<int>(std::min(oldLength, at)), end - 1);
    ++Writes;
}

void Canvas::ResetCanvas(int padCol) {
    AssertChangeOpen();
    // Clearing leaves one empty line; the plot of nothing into the grid's last row then
    // adds the rows above it and pads that row up to padCol.
    std::vector<std::string> lines(1);
    if (InGrid(padCol, GridRows - 1)) {
        lines.resize(static_cast<size_t>(GridRows));
        lines.back().assign(static_cast<size_t>(padCol), ' ');
    }
    ReplaceLines(std::move(lines));
}

void Canvas::FitToGrid() {
    AssertChangeOpen();
    for (int i = Store.Count() - 1; i >= GridRows && i >= 0; --i) {
        if (NeedsRemembering(i)) Remember(i);
        Store.Delete(i);
    }
    const size_t keep = static_cast<size_t>(std::max(GridCols, 0));
    for (int i = 0; i < Store.Count() && i <= GridRows; ++i) {
        if (Store.Get(i).size() <= keep) continue;
        if (NeedsRemembering(i)) Remember(i);
        Store.LineRef(i).resize(keep);
    }
    Changes.AddEverything();
    ++Writes;
}

void Canvas::ReplaceLines(std::vector<std::string> lines) {
    AssertChangeOpen();
    if (lines.empty()) lines.emplace_back();
    if (lines != Store.All()) ReplaceLineRange(0, Store.Count(), std::move(lines));
    Changes.AddEverything();
}

void Canvas::StartWith(std::vector<std::string> lines) {
    assert(!Recording && "the starting picture is not a change");
    if (lines.empty()) lines.emplace_back();
    (void)Store.Splice(0, Store.Count(), std::move(lines));
    Changes.AddEverything();
    ++Writes;
}

void Canvas::ReplaceLineRange(int first, int count, std::vector<std::string> pieces) {
    AssertChangeOpen();
    ++Writes;
    const int oldCount = Store.Count();
    if (static_cast<int>(pieces.size()) == count) {
        // No line moves: each one is written where it stands.
        for (int i = 0; i < count; ++i) {
            const int row = first + i;
            if (NeedsRemembering(row)) Remember(row);
            std::string& line = Store.LineRef(row);
            MarkLineChanged(row, line, pieces[static_cast<size_t>(i)]);
            line = std::move(pieces[static_cast<size_t>(i)]);
        }
        return;
    }
    if (Recording) CloseInPlacePart();
    Change::Splice part{first, static_cast<int>(pieces.size()), {}};
    part.Other = Store.Splice(first, count, std::move(pieces));
    if (Recording) {
        Open.Parts.emplace_back(std::move(part));
        OpenInPlacePart();
    }
    // Every line from first on may have moved.
    Changes.AddCells(first, 0, DirtyRegion::kLineEnd);
    Changes.AddCells(std::max(oldCount, Store.Count()) - 1, 0, DirtyRegion::kLineEnd);
}

DirtyRegion Canvas::TakeDirty() {
    return std::exchange(Changes, DirtyRegion{});
}

void Canvas::MarkLineChanged(int row, std::string_view was, std::string_view now) {
    const auto [wasAt, nowAt] = std::mismatch(was.begin(), was.end(), now.begin(), now.end());
    if (wasAt == was.end() && nowAt == now.end()) return;
    const int first = static_cast<int>(wasAt - was.begin());
    if (was.size() != now.size()) {
        Changes.AddCells(row, first, DirtyRegion::kLineEnd);
        return;
    }
    // Same length: up to the last byte that differs.
    size_t last = was.size() - 1;
    while (was[last] == now[last]) --last;
    Changes.AddCells(row, first, static_cast<int>(last));
}

// --- Changes -----------------------------------------------------------------------------

void Canvas::BeginChange(std::string name) {
    Open = Change(std::move(name));
    Recording = true;
    StartLineCount = Store.Count();
    OpenInPlacePart();
}

void Canvas::OpenInPlacePart() {
    PartLineCount = Store.Count();
    PartLines.clear();
    PartBytes.clear();
    Touched.clear();
}

void Canvas::Remember(int row) {
    const auto index = static_cast<size_t>(row);
    if (index >= Touched.size()) Touched.resize(index + 1, 0);
    Touched[index] = 1;
    // A line added by this part has no bytes before it; a line of the part's start
    // that is gone now was remembered before it went.
    if (row < PartLineCount && row < Store.Count()) {
        const std::string& line = Store.Get(row);
        PartLines.push_back({row, PartBytes.size(), line.size()});
        PartBytes.append(line);
    }
}

void Canvas::CloseInPlacePart() {
    const int count = Store.Count();
    Change::InPlace part;
    part.Common = std::min(PartLineCount, count);
    const auto before = [this](const Change::InPlace::Line& line) {
        return std::string_view(PartBytes).substr(line.Offset, line.Length);
    };
    // The lines that stay and differ go first, in their order; the part keeps exactly their
    // bytes, in one block.
    std::vector<Change::InPlace::Line> removed;
    size_t kept = 0;
    size_t keptBytes = 0;
    for (const Change::InPlace::Line& line : PartLines) {
        if (line.Index >= part.Common) {
            removed.push_back(line);
        } else if (before(line) != Store.Get(line.Index)) {
            PartLines[kept++] = line;
            keptBytes += line.Length;
        }
    }
    part.Lines.reserve(kept);
    part.Bytes.reserve(keptBytes);
    for (size_t i = 0; i < kept; ++i) {
        const Change::InPlace::Line& line = PartLines[i];
        part.Lines.push_back({line.Index, part.Bytes.size(), line.Length});
        part.Bytes.append(before(line));
    }
    // Lines removed from the end, in their order: the part's tail while it is done.
    std::sort(removed.begin(), removed.end(),
              [](const auto& a, const auto& b) { return a.Index < b.Index; });
    for (const Change::InPlace::Line& line : removed) part.Tail.emplace_back(before(line));
    PartLines.clear();
    PartBytes.clear();
    Touched.clear();
    ReleaseLargeBuffers();
    if (part.Lines.empty() && part.Tail.empty() && count == PartLineCount) return;
    Open.Parts.emplace_back(std::move(part));
}

// The buffers stay for the next part only while they are of a drawing's size (the largest
// grid's lines, several times over): a text of megabytes cut to the grid, or a cell written
// into a line of millions of characters, would otherwise leave that many bytes held for good
// beside the history, which alone bounds what the steps keep.
void Canvas::ReleaseLargeBuffers() {
    // Swapped with empty ones: assigning an empty string keeps the buffer it assigns into.
    constexpr size_t kKeptBytes = size_t{64} << 10;
    if (PartBytes.capacity() > kKeptBytes) std::string().swap(PartBytes);
    if (PartLines.capacity() * sizeof(Change::InPlace::Line) > kKeptBytes) {
        std::vector<Change::InPlace::Line>().swap(PartLines);
    }
    if (Touched.capacity() > kKeptBytes) std::vector<unsigned char>().swap(Touched);
}

Change Canvas::EndChange() {
    if (!Recording) return Change();
    CloseInPlacePart();
    Recording = false;
    Change step = std::exchange(Open, Change());
    if (EndsAsItBegan(step)) step.Parts.clear();
    return step;
}

// An in-place part keeps only the lines that differ at its end, so a change made of one such
// part is empty exactly when nothing changed. Splices always move lines, yet a later one can
// move them back: Enter, then Backspace. Only the lines from the first one any part touched to
// the last one are compared, with the change undone and done again.
bool Canvas::EndsAsItBegan(Change& step) {
    const int count = Store.Count();
    const auto isSplice = [](const auto& part) {
        return std::holds_alternative<Change::Splice>(part);
    };
    if (count != StartLineCount || std::none_of(step.Parts.begin(), step.Parts.end(), isSplice)) {
        return false;
    }
    // Walking back from the end, with the line count after each part: the lines before first
    // and the last untouched lines of the text are never touched.
    int first = count;
    int untouched = count;
    int countAfter = count;
    for (auto part = step.Parts.rbegin(); part != step.Parts.rend(); ++part) {
        if (const auto* splice = std::get_if<Change::Splice>(&*part)) {
            first = std::min(first, splice->First);
            untouched = std::min(untouched, countAfter - splice->First - splice->Count);
            countAfter += static_cast<int>(splice->Other.size()) - splice->Count;
            continue;
        }
        const auto& inPlace = std::get<Change::InPlace>(*part);
        for (const Change::InPlace::Line& line : inPlace.Lines) {
            first = std::min(first, line.Index);
            untouched = std::min(untouched, countAfter - 1 - line.Index);
        }
        const int countBefore = inPlace.Common + static_cast<int>(inPlace.Tail.size());
        if (countBefore != countAfter) {
            first = std::min(first, inPlace.Common);
            untouched = 0;
        }
        countAfter = countBefore;
    }
    const int last = count - untouched;  // one past the last line that may differ
    if (first >= last) return true;
    const std::vector<std::string> after(Store.All().begin() + first, Store.All().begin() + last);
    const DirtyRegion changed = Changes;  // nothing to repaint for the look back
    Swap(step, true);
    const bool same = std::equal(after.begin(), after.end(), Store.All().begin() + first);
    Swap(step, false);
    Changes = changed;
    return same;
}

void Canvas::CancelChange() {
    Change written = EndChange();
    Swap(written, true);
}

void Canvas::Undo(Change& step) {
    Swap(step, true);
}

void Canvas::Redo(Change& step) {
    Swap(step, false);
}

void Canvas::Swap(Change& step, bool backward) {
    ++Writes;
    const auto swapPart = [this](auto& part) { SwapPart(part); };
    if (backward) {
        for (auto part = step.Parts.rbegin(); part != step.Parts.rend(); ++part) {
            std::visit(swapPart, *part);
        }
    } else {
        for (auto& part : step.Parts) std::visit(swapPart, part);
    }
}

void Canvas::SwapPart(Change::InPlace& part) {
    const bool sameLengths = std::all_of(
        part.Lines.begin(), part.Lines.end(),
        [this](const auto& line) { return Store.Get(line.Index).size() == line.Length; });
    if (sameLengths) {
        // Nearly every step: each line's bytes trade places with the step's, in place.
        for (const Change::InPlace::Line& line : part.Lines) {
            std::string& stored = Store.LineRef(line.Index);
            char* other = part.Bytes.data() + line.Offset;
            MarkLineChanged(line.Index, stored, std::string_view(other, line.Length));
            SwapBytes(stored.data(), other, line.Length);
        }
    } else {
        std::string kept;
        size_t keptBytes = 0;
        for (const auto& line : part.Lines) keptBytes += Store.Get(line.Index).size();
        kept.reserve(keptBytes);
        for (Change::InPlace::Line& line : part.Lines) {
            std::string& stored = Store.LineRef(line.Index);
            const std::string_view other =
                std::string_view(part.Bytes).substr(line.Offset, line.Length);
            MarkLineChanged(line.Index, stored, other);
            line.Offset = kept.size();
            line.Length = stored.size();
            kept.append(stored);
            stored.assign(other);
        }
        part.Bytes = std::move(kept);
    }
    const int count = Store.Count();
    if (part.Tail.empty() && count == part.Common) return;
    const int tailLength = static_cast<int>(part.Tail.size());
    part.Tail = Store.Splice(part.Common, count - part.Common, std::move(part.Tail));
    Changes.AddCells(part.Common, 0, DirtyRegion::kLineEnd);
    Changes.AddCells(std::max(count, part.Common + tailLength) - 1, 0, DirtyRegion::kLineEnd);
}

void Canvas::SwapPart(Change::Splice& part) {
    const int oldCount = Store.Count();
    const int otherCount = static_cast<int>(part.Other.size());
    part.Other = Store.Splice(part.First, part.Count, std::move(part.Other));
    part.Count = otherCount;
    if (part.First == 0 && part.Count == Store.Count()) {
        Changes.AddEverything();  // a whole text: the view fits its scrolling to it again
        return;
    }
    Changes.AddCells(part.First, 0, DirtyRegion::kLineEnd);
    Changes.AddCells(std::max(oldCount, Store.Count()) - 1, 0, DirtyRegion::kLineEnd);
}

}  // namespace viv
