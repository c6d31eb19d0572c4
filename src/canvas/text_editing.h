#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "canvas/canvas.h"
#include "canvas/canvas_lines.h"

namespace viv {

// A place between two bytes of the text: before byte Col of line Line (Col equal to
// the line's length is its end).
struct TextPos {
    int Line = 0;
    int Col = 0;
    friend auto operator<=>(const TextPos&, const TextPos&) = default;
};

// The bytes from Start up to End, End excluded; Start never after End.
struct TextRange {
    TextPos Start;
    TextPos End;
    bool Empty() const { return Start == End; }
};

// The range between a selection's anchor and its caret, whichever comes first.
TextRange OrderedRange(TextPos a, TextPos b);

// The nearest place that exists in the text: the line brought into the lines, the
// column into 0..line length.
TextPos ClampToText(const CanvasLines& lines, TextPos pos);

// The bytes of a range, with CR LF between its lines.
std::string RangeText(const CanvasLines& lines, TextRange range);

enum class EditStatus {
    Done,
    Nothing,  // nothing to do (Backspace at the start of the text)
    TooLong,  // refused: a line would grow past the maximum length
};

// What an edit did, and where the caret goes. The canvas records which cells changed.
struct EditResult {
    EditStatus Status = EditStatus::Nothing;
    TextPos Caret;
};

// Typed or pasted text may make a line longer than maxLength only if it does not grow
// it (overwriting, replacing a selection by something no longer). maxLength 0 or
// below sets no limit, as for text the program places itself.
//
// Replaces a range (positions are clamped to the text first) by text, which may hold
// line breaks (CR LF, LF or CR), so that a paste splits into lines.
EditResult ReplaceRange(Canvas& canvas, TextRange range, std::string_view text, int maxLength);
// One typed byte: it replaces the selection if there is one; otherwise it is inserted
// at the caret, or in overwrite mode replaces the byte after the caret (inserted at a
// line's end).
EditResult TypeByte(Canvas& canvas, TextRange selection, char byte, bool overwrite, int maxLength);
// Backspace: removes the selection, or the byte before the caret, or at the start of a
// line joins it to the line above.
EditResult DeleteBackward(Canvas& canvas, TextRange selection);
// Delete: removes the selection, or the byte after the caret, or at the end of a line
// joins the next line to it.
EditResult DeleteForward(Canvas& canvas, TextRange selection);

// Caret moves: left and right cross line ends; up and down keep the column when the
// line is long enough.
TextPos MoveLeft(const CanvasLines& lines, TextPos pos);
TextPos MoveRight(const CanvasLines& lines, TextPos pos);
TextPos MoveLines(const CanvasLines& lines, TextPos pos, int delta, int wantedCol);
TextPos EndOfText(const CanvasLines& lines);

}  // namespace viv
