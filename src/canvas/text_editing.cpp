#include "canvas/text_editing.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace viv {

namespace {

int LineLength(const CanvasLines& lines, int line) {
    return static_cast<int>(lines.Get(line).size());
}

// Reverses lines [first, last) by swapping them in place: moving whole strings is cheap
// even when the text holds hundreds of thousands of lines.
void ReverseLines(CanvasLines& lines, int first, int last) {
    for (--last; first < last; ++first, --last) {
        std::swap(lines.LineRef(first), lines.LineRef(last));
    }
}

// Replaces `count` lines from `first` on by `pieces`. The store only adds and removes
// lines at its end, so the lines that must move are rotated there (three reversals).
void SpliceLines(CanvasLines& lines, int first, int count, std::vector<std::string> pieces) {
    const int kept = std::min(count, static_cast<int>(pieces.size()));
    for (int i = 0; i < kept; ++i) lines.LineRef(first + i) = std::move(pieces[i]);
    const int tail = first + kept;
    if (count > kept) {
        const int removed = count - kept;
        const int total = lines.Count();
        ReverseLines(lines, tail, tail + removed);
        ReverseLines(lines, tail + removed, total);
        ReverseLines(lines, tail, total);
        for (int i = 0; i < removed; ++i) lines.Delete(lines.Count() - 1);
    } else if (static_cast<int>(pieces.size()) > kept) {
        const int total = lines.Count();
        for (size_t i = static_cast<size_t>(kept); i < pieces.size(); ++i) {
            lines.Append(std::move(pieces[i]));
        }
        const int added = lines.Count() - total;
        ReverseLines(lines, tail, total);
        ReverseLines(lines, total, total + added);
        ReverseLines(lines, tail, total + added);
    }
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

EditResult ReplaceRange(CanvasLines& lines, TextRange range, std::string_view text, int maxLength) {
    TextPos start = ClampToText(lines, range.Start);
    TextPos end = ClampToText(lines, range.End);
    if (end < start) std::swap(start, end);
    if (start == end && text.empty()) return {EditStatus::Nothing, start, start, start.Line};

    std::vector<std::string> pieces = SplitLines(text);
    const size_t lastPieceLength = pieces.back().size();
    pieces.front().insert(0, lines.Get(start.Line), 0, static_cast<size_t>(start.Col));
    pieces.back() += lines.Get(end.Line).substr(static_cast<size_t>(end.Col));

    if (maxLength > 0) {
        size_t longestBefore = 0;
        for (int i = start.Line; i <= end.Line; ++i) {
            longestBefore = std::max(longestBefore, lines.Get(i).size());
        }
        const size_t limit = std::max(longestBefore, static_cast<size_t>(maxLength));
        for (const std::string& piece : pieces) {
            if (piece.size() > limit) return {EditStatus::TooLong, start, start, start.Line};
        }
    }

    const int oldCount = lines.Count();
    const int newLines = static_cast<int>(pieces.size());
    const TextPos caret{start.Line + newLines - 1,
                        static_cast<int>(lastPieceLength) + (newLines == 1 ? start.Col : 0)};
    SpliceLines(lines, start.Line, end.Line - start.Line + 1, std::move(pieces));

    const int lastLine =
        lines.Count() == oldCount ? caret.Line : std::max(oldCount, lines.Count()) - 1;
    return {EditStatus::Done, caret, start, lastLine};
}

EditResult TypeByte(CanvasLines& lines, TextRange selection, char byte, bool overwrite,
                    int maxLength) {
    const std::string_view text(&byte, 1);
    if (!selection.Empty()) return ReplaceRange(lines, selection, text, maxLength);
    const TextPos at = ClampToText(lines, selection.Start);
    if (overwrite && at.Col < LineLength(lines, at.Line)) {
        return ReplaceRange(lines, {at, {at.Line, at.Col + 1}}, text, maxLength);
    }
    return ReplaceRange(lines, {at, at}, text, maxLength);
}

EditResult DeleteBackward(CanvasLines& lines, TextRange selection) {
    if (!selection.Empty()) return ReplaceRange(lines, selection, {}, 0);
    const TextPos at = ClampToText(lines, selection.Start);
    if (at.Col == 0 && at.Line == 0) return {EditStatus::Nothing, at, at, at.Line};
    return ReplaceRange(lines, {MoveLeft(lines, at), at}, {}, 0);
}

EditResult DeleteForward(CanvasLines& lines, TextRange selection) {
    if (!selection.Empty()) return ReplaceRange(lines, selection, {}, 0);
    const TextPos at = ClampToText(lines, selection.Start);
    return ReplaceRange(lines, {at, MoveRight(lines, at)}, {}, 0);
}

void MarkEdited(Canvas& canvas, const EditResult& result) {
    if (result.Status != EditStatus::Done) return;
    canvas.MarkChanged(result.FirstChanged.Line, result.FirstChanged.Col, DirtyRegion::kLineEnd);
    if (result.LastLine > result.FirstChanged.Line) {
        canvas.MarkChanged(result.LastLine, 0, DirtyRegion::kLineEnd);
    }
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

TextPos MoveLines(const CanvasLines& lines, TextPos pos, int delta, int wantedCol) {
    const long long target = static_cast<long long>(pos.Line) + delta;
    const int line = static_cast<int>(std::clamp<long long>(target, 0, lines.Count() - 1));
    return {line, std::clamp(wantedCol, 0, LineLength(lines, line))};
}

TextPos EndOfText(const CanvasLines& lines) {
    const int last = lines.Count() - 1;
    return {last, LineLength(lines, last)};
}

}  // namespace viv
