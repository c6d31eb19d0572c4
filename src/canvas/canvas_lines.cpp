/*
 * Adds, removes and swaps whole lines, and converts between a line list and one text. Splice
 * trades a block of lines for another and hands the old ones back. SplitLines accepts CR LF, LF or
 * CR while JoinLines writes CR LF, so a text with other line breaks does not come back byte for
 * byte.
 */
#include "canvas/canvas_lines.h"

#include <algorithm>
#include <iterator>

namespace viv {

namespace {
bool IsIndex(int i, size_t size) {
    return i >= 0 && static_cast<size_t>(i) < size;
}
}  // namespace

// One static string, so that Get can return a reference that stays valid when no line has the
// index.
const std::string& CanvasLines::NoLine() {
    static const std::string none;
    return none;
}

void CanvasLines::Delete(int i) {
    if (!IsIndex(i, Lines.size())) return;
    Lines.erase(Lines.begin() + i);
    if (Lines.empty()) Lines.emplace_back();
}

void CanvasLines::Append(std::string s) {
    Lines.push_back(std::move(s));
}

std::vector<std::string> CanvasLines::Splice(int first, int count,
                                             std::vector<std::string> pieces) {
    const auto from = Lines.begin() + first;
    // The old lines are moved out first, because the steps below overwrite or erase their slots.
    std::vector<std::string> removed(std::make_move_iterator(from),
                                     std::make_move_iterator(from + count));
    // The same number of lines: moved into place, nothing after them shifts.
    const int kept = std::min(count, static_cast<int>(pieces.size()));
    std::move(pieces.begin(), pieces.begin() + kept, from);
    // With count 3 and one piece, two leftover slots are erased; with count 1 and three pieces,
    // two lines are inserted after the first.
    if (count > kept) {
        Lines.erase(from + kept, from + count);
    } else {
        Lines.insert(from + kept, std::make_move_iterator(pieces.begin() + kept),
                     std::make_move_iterator(pieces.end()));
    }
    return removed;
}

std::string CanvasLines::Text() const {
    return JoinLines(Lines);
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        // Steps over the LF of a CR LF, which would otherwise end a second, empty line.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    size_t total = 0;
    for (const auto& line : lines) total += line.size() + 2;
    std::string text;
    text.reserve(total);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

}  // namespace viv
