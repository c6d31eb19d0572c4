#include "canvas/history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas/canvas.h"
#include "support/picture.h"

namespace viv {
namespace {

using test::PictureOf;

// One step that writes text into the first cell ("" takes its character out).
void PlotStep(Canvas& canvas, History& history, const std::string& text) {
    canvas.BeginChange("Trait libre");
    canvas.PlotCell(0, 0, text);
    history.Push(canvas.EndChange());
}

// One step that replaces the whole picture.
void OpenStep(Canvas& canvas, History& history, std::vector<std::string> lines) {
    canvas.BeginChange("Ouvrir");
    canvas.ReplaceLines(std::move(lines));
    history.Push(canvas.EndChange());
}

// The picture counts as modified unless the history stands at the saved state: the same lines
// reached by other steps still count, and so does a saved state no step leads to any more.
TEST(History, ModifiedFollowsTheSavedState) {
    struct Case {
        const char* name;
        size_t maxSteps;
        // A letter writes itself into the first cell as one step, '-' takes the character
        // out again as one step, 's' saves, 'u' undoes, 'r' redoes.
        const char* actions;
        bool modified;
        const char* firstLine;
    };
    const Case cases[] = {
        {"StartIsSaved", 10, "", false, ""},
        {"AfterAStep", 10, "A", true, "A"},
        {"UndoneBackToTheSave", 10, "Au", false, ""},
        {"RedoneAwayFromIt", 10, "Aur", true, "A"},
        {"SavedAfterTheStep", 10, "As", false, "A"},
        {"UndoneFromTheSave", 10, "Asu", true, ""},
        {"RedoneBackToTheSave", 10, "Asur", false, "A"},
        {"SameLinesByOtherSteps", 10, "sA-", true, ""},
        {"SavedStateDroppedWithTheRedoSteps", 10, "ABsuuB", true, "B"},
        {"SavedStartDroppedAsTheOldest", 2, "sAB-", true, ""},
        {"SavedStepLeftAsTheOldestState", 2, "AsB-uu", false, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas;
        History history(c.maxSteps);
        for (const char* action = c.actions; *action != '\0'; ++action) {
            switch (*action) {
                case 's':
                    history.MarkSaved();
                    break;
                case 'u':
                    history.Undo(canvas);
                    break;
                case 'r':
                    history.Redo(canvas);
                    break;
                case '-':
                    PlotStep(canvas, history, "");
                    break;
                default:
                    PlotStep(canvas, history, std::string(1, *action));
                    break;
            }
        }
        EXPECT_EQ(history.Modified(), c.modified);
        EXPECT_EQ(canvas.Lines().Get(0), c.firstLine);
        EXPECT_LE(history.Count(), c.maxSteps);
    }
}

TEST(History, ANewStepDropsTheStepsThatCouldBeRedone) {
    Canvas canvas;
    History history;
    PlotStep(canvas, history, "A");
    OpenStep(canvas, history, {"B", "b"});
    history.Undo(canvas);
    EXPECT_EQ(history.RedoName(), "Ouvrir");
    OpenStep(canvas, history, {"C"});
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.RedoName(), "");
    EXPECT_EQ(history.Count(), 2u);
    EXPECT_EQ(history.UndoName(), "Ouvrir");
    history.Undo(canvas);
    EXPECT_EQ(history.UndoName(), "Trait libre");
    EXPECT_EQ(PictureOf(canvas), "A");
    history.Undo(canvas);
    EXPECT_EQ(PictureOf(canvas), "");
    history.Redo(canvas);
    history.Redo(canvas);
    EXPECT_EQ(PictureOf(canvas), "C");
}

TEST(History, KeepsAtMostMaxStepsDroppingTheOldest) {
    Canvas canvas;
    History history;
    constexpr size_t kExtra = 5;
    std::string oldestKept;
    for (size_t i = 0; i < History::kMaxSteps + kExtra; ++i) {
        PlotStep(canvas, history, std::string(1, static_cast<char>('a' + i % 26)));
        if (i + 1 == kExtra) oldestKept = PictureOf(canvas);
    }
    EXPECT_EQ(history.Count(), History::kMaxSteps);
    size_t undone = 0;
    while (history.CanUndo()) {
        history.Undo(canvas);
        ++undone;
    }
    EXPECT_EQ(undone, History::kMaxSteps);
    EXPECT_EQ(PictureOf(canvas), oldestKept);
    EXPECT_TRUE(history.Modified());  // the saved start went with the oldest steps
}

// Each step keeps the picture it replaced, 4 MB: the history keeps as many as fit in kMaxBytes
// and no fewer, and undoing everything reaches the oldest state kept.
TEST(History, KeepsAtMostMaxBytesDroppingTheOldest) {
    constexpr size_t kLine = size_t{4} << 20;
    constexpr size_t kSteps = History::kMaxBytes / kLine + 8;
    const auto picture = [](size_t i) { return std::string(kLine, static_cast<char>('a' + i)); };
    Canvas canvas;
    History history;
    for (size_t i = 0; i < kSteps; ++i) OpenStep(canvas, history, {picture(i)});

    EXPECT_LT(history.Count(), kSteps);
    EXPECT_LE(history.Bytes(), History::kMaxBytes);
    EXPECT_GT(history.Bytes() + kLine, History::kMaxBytes);
    while (history.CanUndo()) history.Undo(canvas);
    EXPECT_EQ(canvas.Lines().Get(0), picture(kSteps - 1 - history.Count()));
}

TEST(History, KeepsTheNewestStepHoweverLarge) {
    Canvas canvas;
    History history(History::kMaxSteps, 1);
    PlotStep(canvas, history, "A");
    OpenStep(canvas, history, {std::string(1000, 'x')});
    EXPECT_EQ(history.Count(), 1u);
    EXPECT_GT(history.Bytes(), 1u);
    history.Undo(canvas);
    EXPECT_EQ(PictureOf(canvas), "A");
}

}  // namespace
}  // namespace viv
