/*
 * Turns typing, deleting and pasting into replacements of a text range, and moves positions
 * through the lines. The typing and deleting functions only choose a range and pass it to
 * ReplaceRange, which rebuilds the touched lines and hands them to the canvas in one call.
 * Positions are clamped to the text first, so one left over from a longer text is still usable.
 * The canvas expects a change to be open around an edit that writes.
 */
#include "canvas/text_editing.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace viv {

namespace {

int LineLength(const CanvasLines& lines, int line) {
    return static_cast<int>(lines.Get(line).size());
}

}  // namespace

TextRange OrderedRange(TextPos a, TextPos b) {
    return a <= b ? TextRange{a, b} : TextRange{b, a};
}

TextPos ClampToText(const CanvasLines& lines, TextPos pos) {
    const int line = std::clamp(pos.Line, 0, lines.Count() - 1);
    return {line, std::clamp(pos.Col, 0, LineLength(lines, line))};
}

std::string RangeText(const CanvasLines& lines, TextRange range) {
    const TextPos start = ClampToText(lines, range.Start);
    const TextPos end = ClampToText(lines, range.End);
    // Ends that are equal or reversed after clamping give an empty text; the range is not turned
    // round here, unlike in ReplaceRange.
    if (end <= start) return {};
    const std::string& first = lines.Get(start.Line);
    if (start.Line == end.Line) {
        return first.substr(static_cast<size_t>(start.Col),
                            static_cast<size_t>(end.Col - start.Col));
    }
    std::string text = first.substr(static_cast<size_t>(start.Col));
    for (int i = start.Line + 1; i < end.Line; ++i) {
        text += "\r\n";
        text += lines.Get(i);
    }
    text += "\r\n";
    text += lines.Get(end.Line).substr(0, static_cast<size_t>(end.Col));
    return text;
}

// Builds the new lines completely before writing, so a refused edit leaves the canvas untouched. A
// maxLength of 0 or less means no limit.
EditResult ReplaceRange(Canvas& canvas, TextRange range, std::string_view text, int maxLength) {
    const CanvasLines& lines = canvas.Lines();
    TextPos start = ClampToText(lines, range.Start);
    TextPos end = ClampToText(lines, range.End);
    if (end < start) std::swap(start, end);
    if (start == end && text.empty()) return {EditStatus::Nothing, start};

    std::vector<std::string> pieces = SplitLines(text);
    // Taken before the rest of the end line is added, because the caret belongs right after the
    // inserted text.
    const size_t lastPieceLength = pieces.back().size();
    // The text before the range goes in front of the first piece and the text after it behind the
    // last. Without a line break both are the same piece: replacing columns 1 to 3 of "abcd" by
    // "XY" gives "aXYd".
    pieces.front().insert(0, lines.Get(start.Line), 0, static_cast<size_t>(start.Col));
    pieces.back() += lines.Get(end.Line).substr(static_cast<size_t>(end.Col));

    if (maxLength > 0) {
        size_t longestBefore = 0;
        for (int i = start.Line; i <= end.Line; ++i) {
            longestBefore = std::max(longestBefore, lines.Get(i).size());
        }
        // Lines already over the limit stay editable as long as they do not grow past the longest
        // one touched: with maxLength 100 and a line of 120, results up to 120 pass.
        const size_t limit = std::max(longestBefore, static_cast<size_t>(maxLength));
        for (const std::string& piece : pieces) {
            if (piece.size() > limit) return {EditStatus::TooLong, start};
        }
    }

    const int newLines = static_cast<int>(pieces.size());
    // For "XY" put in at column 1, the caret lands at column 2 + 1 = 3 of the same line. When the
    // text has a line break, the last piece starts its own line, so start.Col is not added.
    const TextPos caret{start.Line + newLines - 1,
                        static_cast<int>(lastPieceLength) + (newLines == 1 ? start.Col : 0)};
    canvas.ReplaceLineRange(start.Line, end.Line - start.Line + 1, std::move(pieces));
    return {EditStatus::Done, caret};
}

EditResult TypeByte(Canvas& canvas, TextRange selection, char byte, bool overwrite, int maxLength) {
    const CanvasLines& lines = canvas.Lines();
    const std::string_view text(&byte, 1);
    if (!selection.Empty()) return ReplaceRange(canvas, selection, text, maxLength);
    const TextPos at = ClampToText(lines, selection.Start);
    // At the end of a line there is no byte to overwrite, so the byte is inserted and the line
    // break stays.
    if (overwrite && at.Col < LineLength(lines, at.Line)) {
        return ReplaceRange(canvas, {at, {at.Line, at.Col + 1}}, text, maxLength);
    }
    return ReplaceRange(canvas, {at, at}, text, maxLength);
}

EditResult DeleteBackward(Canvas& canvas, TextRange selection) {
    const CanvasLines& lines = canvas.Lines();
    if (!selection.Empty()) return ReplaceRange(canvas, selection, {}, 0);
    const TextPos at = ClampToText(lines, selection.Start);
    if (at.Col == 0 && at.Line == 0) return {EditStatus::Nothing, at};
    // At column 0 MoveLeft goes to the end of the line above, so the range covers just the line
    // break and the two lines are joined.
    return ReplaceRange(canvas, {MoveLeft(lines, at), at}, {}, 0);
}

EditResult DeleteForward(Canvas& canvas, TextRange selection) {
    const CanvasLines& lines = canvas.Lines();
    if (!selection.Empty()) return ReplaceRange(canvas, selection, {}, 0);
    const TextPos at = ClampToText(lines, selection.Start);
    // At the end of the text MoveRight stays put, and ReplaceRange answers Nothing for the empty
    // range.
    return ReplaceRange(canvas, {at, MoveRight(lines, at)}, {}, 0);
}

TextPos MoveLeft(const CanvasLines& lines, TextPos pos) {
    pos = ClampToText(lines, pos);
    if (pos.Col > 0) return {pos.Line, pos.Col - 1};
    if (pos.Line > 0) return {pos.Line - 1, LineLength(lines, pos.Line - 1)};
    return pos;
}

TextPos MoveRight(const CanvasLines& lines, TextPos pos) {
    pos = ClampToText(lines, pos);
    if (pos.Col < LineLength(lines, pos.Line)) return {pos.Line, pos.Col + 1};
    if (pos.Line < lines.Count() - 1) return {pos.Line + 1, 0};
    return pos;
}

// The column comes from wantedCol, not pos.Col: a wanted column 10 gives 4 on a line of 4 bytes,
// and 10 again on a longer line if the caller passes 10 again.
TextPos MoveLines(const CanvasLines& lines, TextPos pos, int delta, int wantedCol) {
    // Summed in long long, so that a very large delta cannot overflow before the clamp.
    const long long target = static_cast<long long>(pos.Line) + delta;
    const int line = static_cast<int>(std::clamp<long long>(target, 0, lines.Count() - 1));
    return {line, std::clamp(wantedCol, 0, LineLength(lines, line))};
}

TextPos EndOfText(const CanvasLines& lines) {
    const int last = lines.Count() - 1;
    return {last, LineLength(lines, last)};
}

}  // namespace viv
