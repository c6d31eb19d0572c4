/*
 * Exercises typing, deletion, range replacement, copying and caret moves on a Canvas built from a
 * plain string. Make splits that string into lines and Show joins them again, so expected results
 * can be written as text. The three table tests send their edits through EditAndReplay, which
 * records one change around the edit and then undoes and redoes it; the later tests call the
 * functions directly. A TextPos is {line, column}, both counted from zero, and an EditResult
 * carries a status and the caret that follows the edit.
 */
#include "canvas/text_editing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace viv {
namespace {

// Texts are written with "\n" between lines, so a failing case shows the picture.
Canvas Make(std::string_view text) {
    Canvas canvas;
    canvas.StartWith(SplitLines(text));
    return canvas;
}

std::string Show(const CanvasLines& lines) {
    std::string text;
    // The break goes before each line but the first, so an empty last line stays visible: "abx\n"
    // stands for the two lines "abx" and "".
    for (int i = 0; i < lines.Count(); ++i) text += (i ? "\n" : "") + lines.Get(i);
    return text;
}
std::string Show(const Canvas& canvas) {
    return Show(canvas.Lines());
}

// Runs an edit as one recorded change, then checks that undoing it gives back the text
// before and redoing it the text after, byte for byte.
template <typename Edit>
EditResult EditAndReplay(Canvas& canvas, Edit edit) {
    const std::string before = Show(canvas);
    canvas.BeginChange("edit");
    const EditResult result = edit(canvas);
    // Not const, because Undo and Redo trade lines with the step. The same object must therefore
    // go through Undo first and Redo second.
    Change step = canvas.EndChange();
    const std::string after = Show(canvas);
    // Holds for refused edits too: they must leave an empty step, and undoing and redoing that
    // step must change nothing.
    EXPECT_EQ(step.Empty(), before == after);
    canvas.Undo(step);
    EXPECT_EQ(Show(canvas), before) << "after undo";
    canvas.Redo(step);
    EXPECT_EQ(Show(canvas), after) << "after redo";
    return result;
}

TEST(TextEditingTest, TypeByte) {
    struct Case {
        const char* name;
        const char* before;
        TextRange selection;
        char byte;
        // Overwriting puts the byte in place of the next one on the line. At the line end there is
        // none, so the byte is appended, the line break stays and the length limit applies as for
        // an insertion.
        bool overwrite;
        // Zero means no limit. Otherwise an edit is refused when it makes a line longer and past
        // the limit. A line already too long may still be edited if it does not grow: with limit
        // 3, replacing two bytes of "abcdef" by one gives 5 bytes and is allowed.
        int maxLength;
        EditStatus status;
        const char* after;
        TextPos caret;
    };
    // clang-format off
    const Case cases[] = {
        {"InsertsInsideLine", "abc\ndef", {{1, 1}, {1, 1}}, 'X', false, 60, EditStatus::Done, "abc\ndXef", {1, 2}},
        {"CaretPastLineEndTypesAtLineEnd", "ab\ncd", {{0, 9}, {0, 9}}, 'X', false, 60, EditStatus::Done, "abX\ncd", {0, 3}},
        {"CaretPastLastLineTypesOnLastLine", "ab\ncd", {{7, 0}, {7, 0}}, 'X', false, 60, EditStatus::Done, "ab\nXcd", {1, 1}},
        {"OverwriteReplacesNextByte", "abc", {{0, 1}, {0, 1}}, 'X', true, 60, EditStatus::Done, "aXc", {0, 2}},
        {"OverwriteAtLineEndAppends", "abc\nd", {{0, 3}, {0, 3}}, 'X', true, 60, EditStatus::Done, "abcX\nd", {0, 4}},
        {"ReplacesSelectionAcrossLines", "abc\ndef\nghi", {{0, 1}, {2, 2}}, 'X', false, 60, EditStatus::Done, "aXi", {0, 2}},
        {"RefusedWhenLineWouldPassMaxLength", "abc", {{0, 3}, {0, 3}}, 'X', false, 3, EditStatus::TooLong, "abc", {0, 3}},
        {"FillsLineUpToMaxLength", "ab", {{0, 2}, {0, 2}}, 'X', false, 3, EditStatus::Done, "abX", {0, 3}},
        {"OverwriteInsideLongLineAllowed", "abcdef", {{0, 0}, {0, 0}}, 'X', true, 3, EditStatus::Done, "Xbcdef", {0, 1}},
        {"OverwriteAtEndOfFullLineRefused", "abc", {{0, 3}, {0, 3}}, 'X', true, 3, EditStatus::TooLong, "abc", {0, 3}},
        {"ReplacingSelectionInLongLineAllowed", "abcdef", {{0, 1}, {0, 3}}, 'X', false, 3, EditStatus::Done, "aXdef", {0, 2}},
        {"NoLimitAtZero", "abc", {{0, 3}, {0, 3}}, 'X', false, 0, EditStatus::Done, "abcX", {0, 4}},
        {"KeepsUndefinedBytes", "a\x81", {{0, 2}, {0, 2}}, '\x96', false, 60, EditStatus::Done, "a\x81\x96", {0, 3}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas = Make(c.before);
        const EditResult result = EditAndReplay(canvas, [&](Canvas& edited) {
            return TypeByte(edited, c.selection, c.byte, c.overwrite, c.maxLength);
        });
        EXPECT_EQ(result.Status, c.status);
        EXPECT_EQ(Show(canvas), c.after);
        // For a refused edit the table checks the status and the unchanged text, but not the
        // caret.
        if (c.status == EditStatus::Done) {
            EXPECT_EQ(result.Caret, c.caret);
        }
    }
}

TEST(TextEditingTest, DeleteKeys) {
    struct Case {
        const char* name;
        bool backward;
        const char* before;
        TextRange selection;
        EditStatus status;
        const char* after;
        TextPos caret;
    };
    // clang-format off
    const Case cases[] = {
        {"BackspaceRemovesByteBefore", true, "abc", {{0, 2}, {0, 2}}, EditStatus::Done, "ac", {0, 1}},
        {"BackspaceJoinsWithLineAbove", true, "ab\ncd\nef", {{1, 0}, {1, 0}}, EditStatus::Done, "abcd\nef", {0, 2}},
        {"BackspaceAtStartDoesNothing", true, "ab\ncd", {{0, 0}, {0, 0}}, EditStatus::Nothing, "ab\ncd", {0, 0}},
        {"BackspaceRemovesSelection", true, "abc\ndef", {{0, 2}, {1, 1}}, EditStatus::Done, "abef", {0, 2}},
        {"DeleteRemovesByteAfter", false, "abc", {{0, 1}, {0, 1}}, EditStatus::Done, "ac", {0, 1}},
        {"DeleteJoinsNextLine", false, "ab\ncd\nef", {{0, 2}, {0, 2}}, EditStatus::Done, "abcd\nef", {0, 2}},
        {"DeleteJoinsEmptyLines", false, "\n\n", {{0, 0}, {0, 0}}, EditStatus::Done, "\n", {0, 0}},
        {"DeleteAtEndDoesNothing", false, "ab\ncd", {{1, 2}, {1, 2}}, EditStatus::Nothing, "ab\ncd", {1, 2}},
        {"DeleteWholeTextLeavesOneLine", false, "ab\ncd\nef", {{0, 0}, {2, 2}}, EditStatus::Done, "", {0, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas = Make(c.before);
        const EditResult result = EditAndReplay(canvas, [&](Canvas& edited) {
            return c.backward ? DeleteBackward(edited, c.selection)
                              : DeleteForward(edited, c.selection);
        });
        EXPECT_EQ(result.Status, c.status);
        EXPECT_EQ(Show(canvas), c.after);
        // Compared for Nothing as well: a key press with nothing to remove must still return the
        // caret where it was.
        EXPECT_EQ(result.Caret, c.caret);
    }
}

TEST(TextEditingTest, ReplaceRangeSplitsPastedLines) {
    struct Case {
        const char* name;
        const char* before;
        TextRange range;
        const char* text;
        // Applies to the finished lines, not to the pasted text alone. With limit 4, pasting
        // "1\n2345" inside "ab" would give "a1" and "2345b"; the second has 5 bytes, so the first
        // is not written either.
        int maxLength;
        EditStatus status;
        const char* after;
        // Stands after the last pasted byte, before what followed the range. Pasting "1\n2" over
        // {0, 1} to {3, 0} gives "a1" and "2d", with the caret at {1, 1}, between '2' and 'd'.
        TextPos caret;
    };
    // clang-format off
    const Case cases[] = {
        {"CrLf", "abc\nxyz", {{0, 1}, {0, 1}}, "1\r\n2\r\n3", 60, EditStatus::Done, "a1\n2\n3bc\nxyz", {2, 1}},
        {"LoneLfAndCr", "ab", {{0, 1}, {0, 1}}, "1\n2\r3", 60, EditStatus::Done, "a1\n2\n3b", {2, 1}},
        {"TrailingBreakLeavesCaretAtLineStart", "ab", {{0, 2}, {0, 2}}, "x\r\n", 60, EditStatus::Done, "abx\n", {1, 0}},
        {"ReplacesMoreLinesThanItBrings", "a\nb\nc\nd\ne", {{0, 1}, {3, 0}}, "1\n2", 60, EditStatus::Done, "a1\n2d\ne", {1, 1}},
        {"LineTooLongRefusesAll", "ab\ncd", {{0, 1}, {0, 1}}, "1\n2345", 4, EditStatus::TooLong, "ab\ncd", {0, 1}},
        {"SplittingLongLineIsAllowed", "abcdef", {{0, 3}, {0, 3}}, "\n", 4, EditStatus::Done, "abc\ndef", {1, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas = Make(c.before);
        const EditResult result = EditAndReplay(canvas, [&](Canvas& edited) {
            return ReplaceRange(edited, c.range, c.text, c.maxLength);
        });
        EXPECT_EQ(result.Status, c.status);
        EXPECT_EQ(Show(canvas), c.after);
        if (c.status == EditStatus::Done) {
            EXPECT_EQ(result.Caret, c.caret);
        }
    }
}

TEST(TextEditingTest, RangeTextJoinsLinesWithCrLf) {
    const Canvas canvas = Make("abc\n\ndef");
    const CanvasLines& lines = canvas.Lines();
    EXPECT_EQ(RangeText(lines, {{0, 1}, {2, 2}}), "bc\r\n\r\nde");
    EXPECT_EQ(RangeText(lines, {{0, 1}, {0, 3}}), "bc");
    // An end past the text is cut back to the end of the text, while a range whose end comes
    // before its start gives an empty string and is not turned round.
    EXPECT_EQ(RangeText(lines, {{0, 0}, {9, 9}}), "abc\r\n\r\ndef");
    EXPECT_EQ(RangeText(lines, {{2, 1}, {0, 1}}), "");
}

TEST(TextEditingTest, CopyThenPasteGivesTheSameLines) {
    Canvas canvas = Make("ab\ncd\nef");
    const std::string copied = RangeText(canvas.Lines(), {{0, 1}, {2, 1}});
    canvas.BeginChange("Coller");
    // The copied text is "b\r\ncd\r\ne". Each CR LF pair must count as one break, or the paste
    // would leave empty lines between the copied ones.
    ReplaceRange(canvas, {{2, 2}, {2, 2}}, copied, 0);
    EXPECT_EQ(Show(canvas), "ab\ncd\nefb\ncd\ne");
}

TEST(TextEditingTest, ChangedAreaCoversMovedLines) {
    Canvas canvas = Make("ab\ncd\nef\ngh");
    canvas.BeginChange("Frappe");
    // Drops whatever was marked while the canvas was set up, so that the next region comes from
    // the deletion alone.
    canvas.TakeDirty();
    DeleteBackward(canvas, {{2, 0}, {2, 0}});
    const DirtyRegion dirty = canvas.TakeDirty();
    // Line 1 gains "ef", the old last line (3) now shows nothing.
    EXPECT_TRUE(dirty.ContainsCell(2, 1));
    // ContainsCell takes the column first, then the row, the reverse of TextPos. The join moves
    // "gh" from row 3 up to row 2, so row 3 has to be repainted although no line is left there.
    EXPECT_TRUE(dirty.ContainsCell(0, 3));
    EXPECT_FALSE(dirty.ContainsCell(0, 0));

    TypeByte(canvas, {{0, 1}, {0, 1}}, 'X', false, 60);
    const DirtyRegion one = canvas.TakeDirty();
    EXPECT_TRUE(one.ContainsCell(1, 0));
    EXPECT_FALSE(one.ContainsCell(0, 0));
    // Typing inside a line moves no other line, so the row below stays out of the region, as does
    // the cell left of the caret.
    EXPECT_FALSE(one.ContainsCell(1, 1));
}

TEST(TextEditingTest, CaretMoves) {
    const Canvas canvas = Make("abc\n\nde");
    const CanvasLines& lines = canvas.Lines();
    EXPECT_EQ(MoveLeft(lines, {1, 0}), (TextPos{0, 3}));
    EXPECT_EQ(MoveLeft(lines, {0, 0}), (TextPos{0, 0}));
    EXPECT_EQ(MoveRight(lines, {0, 3}), (TextPos{1, 0}));
    EXPECT_EQ(MoveRight(lines, {2, 2}), (TextPos{2, 2}));
    // The last argument is the column to aim for, kept apart from the caret's own. Moving down
    // from {0, 3} lands on the empty line at column 0; the next move still aims for 3 and stops at
    // 2, the end of "de".
    EXPECT_EQ(MoveLines(lines, {0, 3}, 1, 3), (TextPos{1, 0}));
    EXPECT_EQ(MoveLines(lines, {1, 0}, 1, 3), (TextPos{2, 2}));
    EXPECT_EQ(MoveLines(lines, {0, 1}, -5, 1), (TextPos{0, 1}));
    // A huge step must stop at the last line, as -5 stops at the first.
    EXPECT_EQ(MoveLines(lines, {0, 1}, 1 << 30, 1), (TextPos{2, 1}));
    EXPECT_EQ(EndOfText(lines), (TextPos{2, 2}));
}

}  // namespace
}  // namespace viv
