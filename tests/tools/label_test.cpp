// The Étiquette tool: a label typed from a clicked cell, its caret keys, Backspace giving
// back what the label wrote over, the grid's edges, and the one step each label makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/picture.h"
#include "tools/commands.h"
#include "tools/editor.h"
#include "tools/history_labels.h"
#include "tools/label_tool.h"
#include "tools/selection_tool.h"
#include "tools/shapes.h"

namespace viv {
namespace {

using Lines = std::vector<std::string>;
using test::PictureOf;

// Puts line breaks between the lines and none after the last, the form PictureOf gives, so that a
// whole picture compares as one string.
std::string Joined(const Lines& lines) {
    std::string picture;
    for (size_t i = 0; i < lines.size(); ++i) picture += (i > 0 ? "\n" : "") + lines[i];
    return picture;
}

// An editor in draw mode holding a starting picture, the Étiquette tool chosen.
struct LabelFixture {
    // The type is written viv::Editor because the member has the same name and hides the type
    // inside this struct.
    viv::Editor Editor;

    explicit LabelFixture(const Lines& start, int cols = Canvas::kStartCols) {
        Editor.Picture.GridCols = cols;
        Editor.Picture.StartWith(start);
        Editor.ChooseTool(LabelTool);
    }
    void Click(int col, int row) {
        Editor.PointerDown(CellLeft(col), CellTop(row));
        Editor.PointerUp(CellLeft(col), CellTop(row));
    }
    // Plays keys: characters type; {BS}, {ENTER}, {HOME}, {LEFT}, {RIGHT}, {UP}, {DOWN} are
    // the keys. Returns what each key answered, "1" taken and "0" refused.
    std::string Play(const std::string& keys) {
        std::string answers;
        for (size_t i = 0; i < keys.size(); ++i) {
            bool taken = false;
            if (keys[i] == '{') {
                // Every { in a script needs its }, since the position found becomes the loop's
                // index, and the loop's own step then passes the brace. For {BS} at 0, end is 3
                // and the name is the 2 characters between. A name not listed below answers "0".
                const size_t end = keys.find('}', i);
                const std::string key = keys.substr(i + 1, end - i - 1);
                i = end;
                if (key == "BS") taken = LabelBackspace(Editor);
                if (key == "ENTER") taken = LabelNewLine(Editor);
                if (key == "HOME") taken = LabelHome(Editor);
                if (key == "LEFT") taken = MoveLabelCaret(Editor, -1, 0);
                if (key == "RIGHT") taken = MoveLabelCaret(Editor, 1, 0);
                if (key == "UP") taken = MoveLabelCaret(Editor, 0, -1);
                if (key == "DOWN") taken = MoveLabelCaret(Editor, 0, 1);
            } else {
                taken = TypeIntoLabel(Editor, keys[i]);
            }
            answers += taken ? '1' : '0';
        }
        return answers;
    }
};

TEST(LabelTool, TypesMovesAndGivesBack) {
    const Lines box = {"+---+", "|   |", "+---+"};
    struct Case {
        const char* name;
        Lines start;
        Cell click;
        const char* keys;
        Lines expected;
        Cell caret;
    };
    // Backspace restores what a cell held before the label, even if that was nothing. With "ab"
    // clicked at (3, 0), typing x first pads the line to "ab x"; after the two Backspaces that
    // padding is gone too. Over cells the label didn't write it only steps left: on "abcd", two of
    // them take the caret from column 2 to column 0.
    const Case cases[] = {
        {"typed over a box, cell by cell", box, {1, 1}, "ab", {"+---+", "|ab |", "+---+"}, {3, 1}},
        {"Enter comes back to the label's column",
         {""},
         {2, 0},
         "ab{ENTER}cd",
         {"  ab", "  cd"},
         {4, 1}},
        {"a short line is padded with spaces", {"x"}, {4, 0}, "y", {"x   y"}, {5, 0}},
        {"Backspace gives a box's side back", box, {0, 1}, "XY{BS}{BS}", box, {0, 1}},
        {"Backspace past the old end leaves nothing", {"ab"}, {3, 0}, "xy{BS}{BS}", {"ab"}, {3, 0}},
        {"Backspace takes away the lines a label added", {"ab"}, {0, 2}, "x{BS}", {"ab"}, {0, 2}},
        {"Backspace keeps the typed cells before it", {"ab"}, {2, 0}, " x{BS}", {"ab "}, {3, 0}},
        {"Backspace over cells the label did not write changes nothing",
         {"abcd"},
         {2, 0},
         "{BS}{BS}",
         {"abcd"},
         {0, 0}},
        {"Home comes back to the label's first column",
         {""},
         {3, 0},
         "abc{HOME}X",
         {"   Xbc"},
         {4, 0}},
        {"the arrows move without writing",
         {"....."},
         {0, 0},
         "{RIGHT}{RIGHT}{DOWN}{UP}q",
         {"..q.."},
         {3, 0}},
        {"the typed byte, not the brush", {""}, {0, 0}, "\xE9-|", {"\xE9-|"}, {3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelFixture fixture(c.start);
        // A label must ignore both the brush and the ASCII style, so a click or key that drew with
        // either would spoil the expected picture.
        fixture.Editor.Picture.Brush = "#";
        fixture.Editor.AsciiStyle = true;
        fixture.Click(c.click.Col, c.click.Row);
        fixture.Play(c.keys);
        EXPECT_EQ(PictureOf(fixture.Editor.Picture), Joined(c.expected));
        EXPECT_EQ(fixture.Editor.Label.Caret, c.caret);
    }
}

TEST(LabelTool, NeverLeavesTheGrid) {
    struct Case {
        const char* name;
        Cell click;
        const char* keys;
        const char* answers;
        Cell caret;
    };
    // The grid is 20 by 20, so column 19 is the last. A letter typed there is taken but the caret
    // has nowhere to go, and the next letter is refused: "abc" from column 18 answers "110". From
    // that stop, Backspace gives back column 19 itself, and Enter goes to column 18 of the next
    // row.
    const Case cases[] = {
        {"typing stops at the last column", {18, 0}, "abc", "110", {19, 0}},
        {"Backspace there gives the last cell back", {18, 0}, "ab{BS}z", "1111", {19, 0}},
        {"Enter on the last row does nothing", {0, 19}, "a{ENTER}", "10", {1, 19}},
        {"the arrows stop at the edges", {0, 0}, "{LEFT}{UP}", "00", {0, 0}},
        {"the arrows stop at the far edges", {19, 19}, "{RIGHT}{DOWN}", "00", {19, 19}},
        {"Backspace at the first column", {0, 3}, "{BS}", "0", {0, 3}},
        {"Enter leaves the last column's stop", {18, 0}, "abc{ENTER}c", "11011", {19, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelFixture fixture({""}, Canvas::kMinCols);
        fixture.Click(c.click.Col, c.click.Row);
        EXPECT_EQ(fixture.Play(c.keys), c.answers);
        EXPECT_EQ(fixture.Editor.Label.Caret, c.caret);
    }
    // The table checks answers and carets, not the picture; this shows that the refused c did not
    // replace the b in column 19.
    LabelFixture edge({""}, Canvas::kMinCols);
    edge.Click(18, 0);
    edge.Play("abc");
    EXPECT_EQ(PictureOf(edge.Editor.Picture), std::string(18, ' ') + "ab");
}

TEST(LabelTool, OneLabelIsOneStep) {
    LabelFixture fixture({"+---+", "|   |", "+---+"});
    fixture.Click(1, 1);
    // Backspace gives column 2 its space back before c is typed there, so the row reads "|ac |",
    // and one undo takes all of it away.
    fixture.Play("ab{BS}c");
    // The label is still being typed here, and the undo item already carries its name.
    EXPECT_EQ(UndoItem(fixture.Editor), (HistoryItem{true, "Étiquette"}));
    fixture.Click(0, 3);  // ends it and begins the next
    fixture.Play("z");
    EXPECT_TRUE(EndLabel(fixture.Editor));
    EXPECT_FALSE(TypeIntoLabel(fixture.Editor, 'q'));
    EXPECT_EQ(PictureOf(fixture.Editor.Picture), "+---+\n|ac |\n+---+\nz");
    fixture.Editor.Undo();
    EXPECT_EQ(PictureOf(fixture.Editor.Picture), "+---+\n|ac |\n+---+");
    fixture.Editor.Undo();
    EXPECT_EQ(PictureOf(fixture.Editor.Picture), "+---+\n|   |\n+---+");
    // Two undos empty the history, so each label made exactly one step.
    EXPECT_FALSE(fixture.Editor.Steps.CanUndo());
    fixture.Editor.Redo();
    EXPECT_EQ(PictureOf(fixture.Editor.Picture), "+---+\n|ac |\n+---+");
}

TEST(LabelTool, ClicksWithoutTypingLeaveNoStep) {
    LabelFixture fixture({"ab"});
    fixture.Click(0, 0);
    fixture.Click(5, 5);
    EXPECT_TRUE(EndLabel(fixture.Editor));
    fixture.Click(1, 0);
    // The x replaces the b and Backspace puts it back. The picture ends as it began, so ending the
    // label leaves no step and the editor unmodified. EndLabel still answers true, as it does
    // above for a label with nothing typed.
    fixture.Play("x{BS}");
    EXPECT_TRUE(EndLabel(fixture.Editor));
    EXPECT_FALSE(fixture.Editor.Steps.CanUndo());
    EXPECT_FALSE(fixture.Editor.Modified());
}

// Whatever else happens to the picture or the tool ends the label: what comes next types
// nothing until a new click.
TEST(LabelTool, EndsWithAnyOtherChange) {
    struct Case {
        const char* name;
        void (*act)(Editor&);
    };
    const Case cases[] = {
        {"another tool", [](Editor& e) { e.ChooseTool(LineTool); }},
        {"the same tool chosen again", [](Editor& e) { e.ChooseTool(LabelTool); }},
        {"text mode", [](Editor& e) { e.ChooseTextMode(); }},
        {"draw mode chosen again", [](Editor& e) { e.ChooseDrawMode(); }},
        {"a command", [](Editor& e) { BlankPicture(e); }},
        {"an undo", [](Editor& e) { e.Undo(); }},
        {"a save", [](Editor& e) { (void)e.LinesToSave(); }},
        {"the whole grid selected", [](Editor& e) { SelectWholeGrid(e); }},
        {"a paste",
         [](Editor& e) {
             PasteBlock(e, BlockFromText(U"z").Content, {5, 5});
         }},
        {"the focus lost", [](Editor& e) { e.FocusLost(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelFixture fixture({""});
        fixture.Click(0, 0);
        fixture.Play("ab");
        c.act(fixture.Editor);
        if (!fixture.Editor.DrawMode) fixture.Editor.ChooseDrawMode();
        // The tool is set directly because ChooseTool itself ends a label, which would hide one
        // that the act had left open. Choosing draw mode ends a label too, so the line above does
        // it only when the act left that mode.
        fixture.Editor.ActiveTool = LabelTool;
        EXPECT_FALSE(LabelUnderWay(fixture.Editor));
        EXPECT_FALSE(TypeIntoLabel(fixture.Editor, 'c'));
        // Neither the ended label nor the refused letter may leave a change open on the picture.
        EXPECT_FALSE(fixture.Editor.Picture.ChangeOpen());
    }
}

TEST(LabelTool, EscWithTheButtonHeldBeginsNoLabel) {
    LabelFixture fixture({""});
    fixture.Editor.PointerDown(CellLeft(2), CellTop(2));
    EXPECT_TRUE(fixture.Editor.CancelDrag());
    // The release still arrives after the cancelled press, and on its own it must not begin a
    // label, so the letter that follows is refused.
    fixture.Editor.PointerUp(CellLeft(2), CellTop(2));
    EXPECT_FALSE(TypeIntoLabel(fixture.Editor, 'a'));
}

}  // namespace
}  // namespace viv
