/*
 * Checks the conversion of UTF-8 lines into a Windows-1252 picture, where line characters become
 * ASCII and what the code page lacks becomes "?", each with its own count. LinesFromUtf8 is tested
 * on plain lines, then ConvertFromUtf8 on an Editor, where the same conversion must be a single
 * step that can be undone.
 */
#include "tools/utf8_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/commands.h"
#include "tools/editor.h"

namespace viv {
namespace {

using Lines = std::vector<std::string>;

TEST(LinesFromUtf8, TurnsLinesKeepsWhatTheCodePageHoldsAndMarksTheRest) {
    struct Case {
        const char* name;
        Lines utf8;
        Lines cp1252;
        int turned;
        int replaced;
    };
    // Counts are in characters, not bytes: the four-byte emoji is one "?". In the first case each
    // row turns three characters, 9 in all; "é" has a place in the code page and adds to neither
    // count, nor does the byte-order mark dropped from the first line. The mark's literals are
    // split because a hex escape would take the "a" or "b" after it as another digit.
    const Case cases[] = {
        {"a box with a label and an arrow",
         {"\xE2\x94\x8C\xE2\x94\x80\xE2\x94\x90", "\xE2\x94\x82\xC3\xA9\xE2\x94\x82\xE2\x86\x92",
          "\xE2\x95\xB0\xE2\x95\x90\xE2\x95\xAF"},
         {"+-+", "|\xE9|>", "+-+"},
         9,
         0},
        {"a byte-order mark goes, at the file's start only",
         {"\xEF\xBB\xBF"
          "a\xE2\x82\xAC",
          "\xEF\xBB\xBF"
          "b"},
         {"a\x80", "?b"},
         0,
         1},
        {"characters the code page lacks become ?",
         {"\xE2\x9C\x93 ok \xF0\x9F\x98\x80", "\xC5\x93\xE2\x80\x94"},
         {"? ok ?", "\x9C\x97"},
         0,
         2},
        {"plain ASCII and empty lines are unchanged",
         {"+--+", "", "| x|"},
         {"+--+", "", "| x|"},
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureFromUtf8 picture = LinesFromUtf8(c.utf8);
        EXPECT_EQ(picture.Lines, c.cp1252);
        EXPECT_EQ(picture.Counts.TurnedToAscii, c.turned);
        EXPECT_EQ(picture.Counts.Replaced, c.replaced);
    }
}

// The file's bytes as opened stay one Annuler away, and the converted picture is unsaved: its
// file would change on Enregistrer.
TEST(ConvertFromUtf8, IsOneUnsavedStepOverTheOpenedBytes) {
    Editor editor;
    const Lines opened = {"\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97 \xE2\x9C\x93"};
    OpenPicture(editor, opened);
    // Must come before the conversion: it sets the saved state that both Modified() checks below
    // are measured against.
    editor.MarkSaved();
    const Cp1252Conversion counts = ConvertFromUtf8(editor);
    EXPECT_EQ(editor.Picture.Lines().All(), Lines{"+-+ ?"});
    EXPECT_EQ(counts.TurnedToAscii, 3);
    EXPECT_EQ(counts.Replaced, 1);
    EXPECT_TRUE(editor.Modified());
    EXPECT_EQ(editor.Steps.UndoName(), "Convertir");
    // The "?" keeps nothing of the character it replaced, so the opened bytes can come back only
    // from the undo step.
    editor.Undo();
    EXPECT_EQ(editor.Picture.Lines().All(), opened);
    EXPECT_FALSE(editor.Modified());
}

}  // namespace
}  // namespace viv
