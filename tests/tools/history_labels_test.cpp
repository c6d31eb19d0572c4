#include "tools/history_labels.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "tools/editor.h"
#include "tools/selection_tool.h"
#include "tools/shapes.h"

namespace viv {

// A failing case shows the item, not its bytes.
void PrintTo(const HistoryItem& item, std::ostream* out) {
    *out << (item.Enabled ? "enabled" : "disabled") << " \"" << item.Name << '"';
}

namespace {

// A closed "Trait droit" step: a drag from (1, 1) to (6, 1).
void DrawALine(Editor& editor) {
    editor.ActiveTool = LineTool;
    editor.PointerDown(CellLeft(1), CellTop(1));
    editor.PointerUp(CellLeft(6), CellTop(1));
}

// The labels follow the editor through each state the menu can find it in. Each case names
// what undo and redo would do, so that a wrong precedence (the history's name over a
// floating paste's or an open step's) shows.
TEST(HistoryLabels, FollowTheHistoryTheOpenStepAndAFloatingBlock) {
    struct Case {
        const char* name;
        std::function<void(Editor&)> reach;
        HistoryItem undo, redo;
    };
    const Case cases[] = {
        {"NothingToUndo", [](Editor&) {}, {}, {}},
        {"AClosedStep", DrawALine, {true, "Trait droit"}, {}},
        {"AnOpenStepThatWrote",
         [](Editor& e) {
             DrawALine(e);
             e.ActiveTool = FreehandTool;
             e.PointerDown(CellLeft(3), CellTop(4));  // the button still held
         },
         {true, "Courbe libre"},
         {}},
        {"AnOpenStepThatWroteNothing",
         [](Editor& e) {
             DrawALine(e);
             e.BeginStep("Frappe");
         },
         {true, "Trait droit"},
         {}},
        {"AFloatingPaste",
         [](Editor& e) {
             PasteBlock(e, BlockFromBytes("pq").Content, {5, 2});
         },
         {true, "Coller"},
         {}},
        {"AFloatingPasteOverAnUndoneStep",
         [](Editor& e) {
             DrawALine(e);
             e.Undo();
             PasteBlock(e, BlockFromBytes("pq").Content, {5, 2});
         },
         {true, "Coller"},
         {}},
        {"AFloatingMovedBlock",
         [](Editor& e) {
             DrawALine(e);
             SelectWholeGrid(e);
             ASSERT_TRUE(MoveSelection(e, 1, 0));
         },
         {true, "Déplacer"},
         {}},
        {"RedoAfterUndo",
         [](Editor& e) {
             DrawALine(e);
             e.Undo();
         },
         {},
         {true, "Trait droit"}},
        {"RedoAfterUndoingTheLastOfTwo",
         [](Editor& e) {
             DrawALine(e);
             e.ActiveTool = FreehandTool;
             e.PointerDown(CellLeft(3), CellTop(4));
             e.PointerUp(CellLeft(3), CellTop(4));
             e.Undo();
         },
         {true, "Trait droit"},
         {true, "Courbe libre"}},
        {"RedoBlockedByAnOpenStep",
         [](Editor& e) {
             DrawALine(e);
             e.Undo();
             e.ActiveTool = FreehandTool;
             e.PointerDown(CellLeft(3), CellTop(4));
         },
         {true, "Courbe libre"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor editor;
        c.reach(editor);
        EXPECT_EQ(UndoItem(editor), c.undo);
        EXPECT_EQ(RedoItem(editor), c.redo);
    }
}

}  // namespace
}  // namespace viv
