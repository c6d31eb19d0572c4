// Every drag and every command as one undoable step, on small pictures of every shape: the
// fast paths write what plain cell writes would, the changed area covers every changed cell,
// undo and redo give back the exact bytes, and the steps carry their menu names.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/picture.h"
#include "tools/commands.h"
#include "tools/editor.h"
#include "tools/selection_tool.h"
#include "tools/shapes.h"
#include "tools/text_mode.h"

namespace viv {
namespace {

using Lines = std::vector<std::string>;
using test::ExpectCovers;
using test::PictureOf;

// Lines may be shorter or longer than `cols`, and fewer or more than `rows`. The grid size is set
// apart from the text, so a fixture can hold bytes that lie outside the grid.
struct Fixture {
    const char* name;
    Lines lines;
    int cols, rows;
};
// New fixtures go at the end, because CommandsLeaveTheirPictures takes Mixed by its index, 4, and
// the `onMixed` texts of the command table fit that picture alone.
const Fixture kFixtures[] = {
    {"Ragged", {"ab  cd", "", "  x", "#  #"}, 8, 4},
    {"LongerThanTheGrid", {"abcdefghij", "  x   y   z", "k         l"}, 6, 3},
    {"MoreLinesThanTheGrid", {"a     ", "      ", " b  c ", "extra1", "extra2"}, 6, 3},
    {"Empty", {""}, 6, 3},
    {"Mixed", {"ab  cd", "", "  x", "#  #  #  #", "extra"}, 8, 4},
};

Editor EditorOn(const Fixture& fixture) {
    Editor editor;
    editor.Picture.GridCols = fixture.cols;
    editor.Picture.GridRows = fixture.rows;
    editor.Picture.StartWith(fixture.lines);
    // Drops the area marked while the fixture was loaded. Without this the coverage checks could
    // pass on the repaint of the load instead of that of the step under test.
    editor.Picture.TakeDirty();
    return editor;
}

// Puts a newline between lines and none after the last, so {"ab", ""} gives "ab\n". Comparing one
// string lets a failure print the pictures as they look.
std::string Show(const Lines& lines) {
    std::string picture;
    for (size_t i = 0; i < lines.size(); ++i) picture += (i > 0 ? "\n" : "") + lines[i];
    return picture;
}

// Undoing the step just made gives back the bytes before, redoing it the bytes after, and
// each repaints every cell it changes.
void ExpectUndoAndRedoExact(Editor& editor, const Lines& before, const Lines& after) {
    // The step itself has left a changed area behind. It is emptied first so that the area read
    // after Undo comes from the undo alone; the take after Undo does the same for Redo.
    editor.Picture.TakeDirty();
    editor.Undo();
    EXPECT_EQ(Show(editor.Picture.Lines().All()), Show(before)) << "after undo";
    // The two pictures are swapped here, since undo goes from `after` to `before`.
    ExpectCovers(editor.Picture.TakeDirty(), after, before);
    editor.Redo();
    EXPECT_EQ(Show(editor.Picture.Lines().All()), Show(after)) << "after redo";
    ExpectCovers(editor.Picture.TakeDirty(), before, after);
}

// The plots the observer saw, written one by one through PlotCell on the picture before.
Lines ReplayedPlots(const Fixture& fixture, const Lines& before, const std::string& brush,
                    const std::vector<std::pair<int, int>>& plots) {
    Canvas plain;
    plain.GridCols = fixture.cols;
    plain.GridRows = fixture.rows;
    plain.StartWith(before);
    plain.BeginChange("Trait libre");
    // Plots are replayed in the order they were recorded, so cells hit more than once, or writes
    // that overlap, land in the same order as in the drag. The change is left open because only
    // the resulting lines are read before the canvas is dropped.
    for (const auto& [col, row] : plots) plain.PlotCell(col, row, brush);
    return plain.Lines().All();
}

// Aims at the middle of the cell, half a cell from either edge, so the cell a pointer event hits
// doesn't hang on rounding at a border.
int PixelX(int col) {
    return CellLeft(col) + kCellWidth / 2;
}
int PixelY(int row) {
    return CellTop(row) + kCellHeight / 2;
}

// Crosses 6 drags, 4 brushes and 5 fixtures, each of the 120 runs on a fresh editor, so no step or
// changed area carries over from one to the next.
TEST(Steps, EveryToolAgainstPlainCellWrites) {
    struct Drag {
        const char* name;
        Tool tool;
        const char* stepName;
        std::vector<Cell> cells;  // the press, the moves, the release
    };
    // Some cells lie outside the grid on purpose: 9, 4 is past the last cell of the largest grid,
    // 7, 3, and freehand's column 7 is past the 6-column grids. Only freehand has cells between
    // press and release, so the other drags send no move.
    const Drag drags[] = {
        {"Freehand", FreehandTool, "Courbe libre", {{1, 0}, {2, 1}, {3, 1}, {7, 2}}},
        {"LineLeavingTheGrid", LineTool, "Trait droit", {{0, 0}, {9, 4}}},
        {"Rectangle", RectangleTool, "Rectangle", {{1, 0}, {4, 2}}},
        {"Block", BlockTool, "Pavé", {{1, 0}, {3, 3}}},
        {"Circle", CircleTool, "Cercle", {{3, 1}, {5, 1}}},
        {"Fill", FillTool, "Remplissage", {{2, 0}, {2, 0}}},
    };
    struct Brush {
        const char* name;
        std::string text;
    };
    const Brush brushes[] = {{"OneByte", "o"}, {"TwoBytes", "ab"}, {"Space", " "}, {"Empty", ""}};

    for (const Drag& drag : drags) {
        for (const Brush& brush : brushes) {
            for (const Fixture& fixture : kFixtures) {
                SCOPED_TRACE(std::string(drag.name) + " " + brush.name + " " + fixture.name);
                Editor editor = EditorOn(fixture);
                editor.Picture.Brush = brush.text;
                editor.ActiveTool = drag.tool;
                // Has to be in place before the press, or the plots made by the press would be
                // missing from the replay.
                test::PlotRecorder recorder(editor.Picture);
                const Lines before = editor.Picture.Lines().All();

                editor.PointerDown(PixelX(drag.cells.front().Col), PixelY(drag.cells.front().Row));
                // Skips the first and last cell, which are the press and the release. Writing `i +
                // 1 < size` rather than `i < size - 1` keeps the unsigned arithmetic from wrapping
                // on an empty list.
                for (size_t i = 1; i + 1 < drag.cells.size(); ++i) {
                    editor.PointerMove(PixelX(drag.cells[i].Col), PixelY(drag.cells[i].Row));
                }
                editor.PointerUp(PixelX(drag.cells.back().Col), PixelY(drag.cells.back().Row));
                const Lines after = editor.Picture.Lines().All();

                // With no plots recorded, the replay would just return `before`, and the next
                // check would say nothing about the tool. Being an ASSERT, it ends the whole test
                // and not just this combination.
                ASSERT_FALSE(recorder.Plots.empty());
                EXPECT_EQ(Show(after),
                          Show(ReplayedPlots(fixture, before, brush.text, recorder.Plots)));
                ExpectCovers(editor.Picture.Dirty(), before, after);
                EXPECT_FALSE(editor.Picture.ChangeOpen());
                // A space drawn over blanks, for instance, can leave the bytes as they were. Then
                // no step may exist, so there is no name to check and nothing to undo.
                if (after == before) {
                    EXPECT_FALSE(editor.Steps.CanUndo()) << "a step that changes nothing";
                    continue;
                }
                EXPECT_EQ(editor.Steps.UndoName(), drag.stepName);
                // Press, moves and release together must have made a single step.
                EXPECT_EQ(editor.Steps.Count(), 1u);
                ExpectUndoAndRedoExact(editor, before, after);
            }
        }
    }
}

// The whole-picture commands, the mode change and the text-mode edits, each one step.
struct Command {
    const char* name;
    const char* stepName;
    std::function<void(Editor&)> run;
    const char* onMixed;  // the picture it leaves on the Mixed fixture
};

// Places the anchor, then extends the selection to the caret. Equal positions give a bare caret
// with nothing selected. A TextPos is line first, then byte: {2, 1} is before the second byte of
// the third line.
void InTextMode(Editor& editor, TextPos anchor, TextPos caret) {
    editor.ChooseTextMode();
    MoveCaret(editor, anchor, false);
    MoveCaret(editor, caret, true);
}

// The runs don't close their step; the tests call EndStep themselves, so that they can look at a
// typing burst while it is still open. On Mixed, Fit cuts "#  #  #  #" to its first 8 bytes and
// drops the fifth line, while Blank keeps the "#" at column 9 and the line "extra".
const Command kCommands[] = {
    {"Clear", "Effacer", ClearPicture, "\n\n\n "},
    {"Blank", "Blanchir", BlankPicture, "        \n        \n        \n         #\nextra"},
    {"Open", "Ouvrir",
     [](Editor& e) {
         OpenPicture(e, {"new", "  picture"});
     },
     "new\n  picture"},
    {"Fit", "Adapter", FitPicture, "ab  cd\n\n  x\n#  #  # "},
    {"ConvertFromUtf8", "Convertir", [](Editor& e) { ConvertFromUtf8(e); },
     "ab  cd\n\n  x\n#  #  #  #\nextra"},
    {"DrawMode", "Mode dessin",
     [](Editor& e) {
         e.ChooseTextMode();
         e.ChooseDrawMode();
     },
     "ab  cd\n\n  x\n#  #  # "},
    {"Typing", "Frappe",
     [](Editor& e) {
         InTextMode(e, {2, 1}, {2, 1});
         TypeBytes(e, "xy", e.Picture.GridCols);  // refused on a line as long as the grid
     },
     "ab  cd\n\n xy x\n#  #  #  #\nextra"},
    {"BackspaceJoiningLines", "Frappe",
     [](Editor& e) {
         InTextMode(e, {1, 0}, {1, 0});
         EraseBackward(e);
     },
     "ab  cd\n  x\n#  #  #  #\nextra"},
    {"Cut", "Couper",
     [](Editor& e) {
         InTextMode(e, {0, 4}, {2, 1});
         CutSelection(e);
     },
     "ab   x\n#  #  #  #\nextra"},
    {"Paste", "Coller",
     [](Editor& e) {
         InTextMode(e, {4, 2}, {4, 2});
         // "\r\n" counts as one line break: "extra" splits after "ex" into "exP" and "Qtra".
         PasteBytes(e, "P\r\nQ", e.Picture.GridCols);
     },
     "ab  cd\n\n  x\n#  #  #  #\nexP\nQtra"},
};

TEST(Steps, CommandsLeaveTheirPictures) {
    const Fixture& mixed = kFixtures[4];
    for (const Command& command : kCommands) {
        SCOPED_TRACE(command.name);
        Editor editor = EditorOn(mixed);
        command.run(editor);
        editor.EndStep();
        EXPECT_EQ(PictureOf(editor.Picture), command.onMixed);
    }
}

// Blanchir writes line by line what a block of spaces dragged over the whole grid writes
// column by column: lines padded, added and kept past the grid alike.
TEST(Steps, BlanchirLeavesWhatABlockOfSpacesOverTheGridLeaves) {
    for (const Fixture& fixture : kFixtures) {
        SCOPED_TRACE(fixture.name);
        Editor blanked = EditorOn(fixture);
        BlankPicture(blanked);
        Editor block = EditorOn(fixture);
        block.Picture.Brush = " ";
        // The tool is called directly, without the pointer events that open a change in a normal
        // drag, so the test opens one itself.
        block.Picture.BeginChange("Pavé");
        BlockTool(block, 0, 0, ToolPhase::Press);
        // Releases past the last cell, at 8, 5 on an 8 by 4 grid, so the block reaches every grid
        // cell and the part outside has to be clipped.
        BlockTool(block, fixture.cols, fixture.rows + 1, ToolPhase::Release);
        EXPECT_EQ(PictureOf(blanked.Picture), PictureOf(block.Picture));
    }
}

TEST(Steps, EveryCommandUndoesAndRedoesExactly) {
    for (const Command& command : kCommands) {
        for (const Fixture& fixture : kFixtures) {
            SCOPED_TRACE(std::string(command.name) + " " + fixture.name);
            Editor editor = EditorOn(fixture);
            test::PlotRecorder recorder(editor.Picture);
            // Blanking plots spaces, and the brush chosen by the user must still be there
            // afterwards.
            const std::string brush = editor.Picture.Brush;
            const Lines before = editor.Picture.Lines().All();
            command.run(editor);
            // A typing burst stays open for the next key; anything else has closed its step.
            EXPECT_EQ(editor.Picture.ChangeOpen(), std::string(command.stepName) == "Frappe");
            editor.EndStep();
            const Lines after = editor.Picture.Lines().All();

            EXPECT_EQ(editor.Picture.Brush, brush);
            if (std::string(command.name) == "Blank") {
                EXPECT_EQ(Show(after), Show(ReplayedPlots(fixture, before, " ", recorder.Plots)));
            } else {
                // Only Blank may report plots; the other commands replace or edit text without
                // going through the cell observer.
                EXPECT_TRUE(recorder.Plots.empty());
            }
            ExpectCovers(editor.Picture.Dirty(), before, after);
            // ConvertFromUtf8 on Mixed is such a case: the text comes out as it went in, so no
            // step may be kept.
            if (after == before) {
                EXPECT_FALSE(editor.Steps.CanUndo()) << "a step that changes nothing";
                continue;
            }
            EXPECT_EQ(editor.Steps.UndoName(), command.stepName);
            EXPECT_EQ(editor.Steps.Count(), 1u);
            ExpectUndoAndRedoExact(editor, before, after);
        }
    }
}

// Typing, Backspace and Delete make one step until something else happens in between.
TEST(Steps, TypingBurstsAreOneStepUntilInterrupted) {
    struct Case {
        const char* name;
        std::function<void(Editor&)> edit;
        std::vector<std::string> steps;  // oldest first
        const char* picture;
    };
    // Each case starts from "ab", "cd" with the caret before the "a". The last argument of
    // TypeBytes and PasteBytes is 0 here, where the command table passes the grid width; lines
    // still grow with it.
    const Case cases[] = {
        {"TypingThenBackspace",
         [](Editor& e) {
             TypeBytes(e, "xyz", 0);
             EraseBackward(e);
         },
         {"Frappe"},
         "xyab\ncd"},
        {"BackspaceAndDeleteJoiningLines",
         [](Editor& e) {
             MoveCaret(e, {1, 0}, false);
             EraseBackward(e);
             // The Backspace has joined the lines into "abcd" with the caret after "ab", so this
             // gives "ab-cd", and the Delete below takes the "c". All three edits stay in one
             // step.
             TypeBytes(e, "-", 0);
             EraseForward(e);
         },
         {"Frappe"},
         "ab-d"},
        {"ACaretMoveEndsTheBurst",
         [](Editor& e) {
             TypeBytes(e, "x", 0);
             MoveCaret(e, {1, 2}, false);
             TypeBytes(e, "y", 0);
         },
         {"Frappe", "Frappe"},
         "xab\ncdy"},
        {"ACutInBetween",
         [](Editor& e) {
             TypeBytes(e, "x", 0);
             MoveCaret(e, {1, 1}, true);
             // The selection runs from after the "x" to after the "c", so the cut leaves "xd" and
             // the next "y" makes "xyd".
             CutSelection(e);
             TypeBytes(e, "y", 0);
         },
         {"Frappe", "Couper", "Frappe"},
         "xyd"},
        {"APasteInBetween",
         [](Editor& e) {
             TypeBytes(e, "x", 0);
             PasteBytes(e, "P", 0);
             // Takes back the pasted "P" as a new burst: it must neither merge into the paste nor
             // rejoin the typing before it.
             EraseBackward(e);
         },
         {"Frappe", "Coller", "Frappe"},
         "xab\ncd"},
        {"LeavingTextModeEndsTheBurst",
         [](Editor& e) {
             TypeBytes(e, "x", 0);
             e.ChooseDrawMode();
             e.ChooseTextMode();
             // Lands right after the "x", so the caret has to survive the trip through draw mode.
             // The mode change adds no step of its own here, as the expected list shows.
             TypeBytes(e, "y", 0);
         },
         {"Frappe", "Frappe"},
         "xyab\ncd"},
        {"LineBreakTypedAndTakenBackLeavesNoStep",
         [](Editor& e) {
             TypeBytes(e, "\r", 0);
             EraseBackward(e);
         },
         {},
         "ab\ncd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor editor;
        editor.Picture.StartWith({"ab", "cd"});
        editor.ChooseTextMode();
        c.edit(editor);
        // Closes the last burst, so that it counts among the steps read below.
        editor.EndStep();
        EXPECT_EQ(PictureOf(editor.Picture), c.picture);
        EXPECT_EQ(editor.Modified(), !c.steps.empty());

        std::vector<std::string> undone;
        while (editor.Steps.CanUndo()) {
            // Read before Undo, while the name still belongs to the step about to be undone.
            // Undoing goes from newest to oldest, so inserting at the front gives the oldest-first
            // order of `steps`.
            undone.insert(undone.begin(), editor.Steps.UndoName());
            editor.Undo();
        }
        EXPECT_EQ(undone, c.steps);
        EXPECT_EQ(PictureOf(editor.Picture), "ab\ncd");
        EXPECT_FALSE(editor.Modified());
    }
}

// A picture put in by Effacer, Ouvrir or Recharger ends the selection made on the one before:
// no outline, and nothing that Ctrl+C or a drag would act on over the new picture's cells. A
// block still floating lands first, kept one Annuler away.
TEST(Steps, CommandsThatPutAnotherPictureInEndTheSelection) {
    // `name` is also the step name expected after the command, not just a label for the trace.
    const struct {
        const char* name;
        std::function<void(Editor&)> command;
    } commands[] = {
        {"Effacer", ClearPicture},
        {"Ouvrir",
         [](Editor& editor) {
             OpenPicture(editor, {"nouveau", "dessin"});
         }},
        {"Recharger",
         [](Editor& editor) {
             ReloadPicture(editor, {"nouveau", "dessin"});
         }},
    };
    const struct {
        const char* name;
        std::function<void(Editor&)> select;
        const char* landed;  // the picture under the command's step, "" for the one opened
    } selections[] = {
        {"a box", [](Editor& editor) { SelectWholeGrid(editor); }, ""},
        {"a pasted block",
         [](Editor& editor) {
             PasteBlock(editor, Block{2, 1, "PQ", {1, 1}}, {1, 0});
         },
         "aPQ"},
        {"a moved block",
         [](Editor& editor) {
             SelectWholeGrid(editor);
             // Shifts the whole picture one column right, which turns "abc" into " abc" once the
             // block lands.
             MoveSelection(editor, 1, 0);
         },
         " abc"},
    };
    for (const auto& command : commands) {
        for (const auto& selection : selections) {
            SCOPED_TRACE(std::string(command.name) + ", " + selection.name);
            Editor editor;
            OpenPicture(editor, {"abc"});
            selection.select(editor);
            command.command(editor);
            EXPECT_TRUE(editor.Select.Box.Empty());
            EXPECT_FALSE(editor.Select.Floating);
            EXPECT_FALSE(CopySelection(editor));
            EXPECT_EQ(editor.Steps.UndoName(), command.name);
            editor.Undo();
            if (*selection.landed != '\0') {
                EXPECT_EQ(editor.Picture.Lines().Get(0), selection.landed);
            }
        }
    }
}

}  // namespace
}  // namespace viv
