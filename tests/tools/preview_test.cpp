/*
 * Checks what the user sees during a drag, the cells and size of the coming figure, and that the
 * drag can be called off. The preview depends on the active tool, the anchor left by the press and
 * the pointer's cell, and must match the release's writes without writing itself. The cancel tests
 * go through the editor's pointer calls instead, where a press, moves, a cancel and a late release
 * must leave the picture as it was.
 */
#include "tools/preview.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/picture.h"
#include "tools/shapes.h"

namespace viv {
namespace {

using test::PictureOf;

// One press and release in cells; the release may lie outside the grid, where coordinates can be
// negative.
struct Drag {
    const char* name;
    Cell press;
    Cell release;
};

// Reversed, single-cell, long, and leaving the grid on each side.
const Drag kDrags[] = {
    {"DownRight", {3, 2}, {21, 9}},         {"UpLeft", {21, 9}, {3, 2}},
    {"SingleCell", {5, 5}, {5, 5}},         {"Steep", {10, 1}, {12, 18}},
    {"LeavesRight", {50, 4}, {75, 8}},      {"LeavesAbove", {20, 3}, {24, -6}},
    {"LeavesLeftBelow", {4, 15}, {-9, 30}}, {"WholeGrid", {0, 0}, {59, 19}},
};

const std::pair<Tool, const char*> kFigureTools[] = {{LineTool, "Trait droit"},
                                                     {RectangleTool, "Rectangle"},
                                                     {BlockTool, "Pavé"},
                                                     {CircleTool, "Cercle"}};

// A ragged picture, so that the release pads lines and writes past their ends.
Editor RaggedEditor() {
    Editor editor;
    editor.Picture.StartWith({"abc", "", "x y z", std::string(70, 'w')});
    return editor;
}

TEST(FigurePreview, IsExactlyWhatTheReleaseWrites) {
    for (const auto& [tool, toolName] : kFigureTools) {
        for (const Drag& drag : kDrags) {
            SCOPED_TRACE(std::string(toolName) + " " + drag.name);
            // Each pair of tool and drag gets its own editor, so an earlier figure cannot alter
            // the line ends or the anchor.
            Editor editor = RaggedEditor();
            editor.ActiveTool = tool;
            editor.BeginStep(toolName);
            // The press has to come before the preview, because it sets the anchor from which the
            // figure is measured.
            tool(editor, drag.press.Col, drag.press.Row, ToolPhase::Press);
            const std::string beforeRelease = PictureOf(editor.Picture);
            const std::vector<Cell> preview = FigurePreview(editor, drag.release);
            EXPECT_EQ(PictureOf(editor.Picture), beforeRelease) << "the preview wrote";

            std::vector<Cell> written;
            // Installed after the press and the preview, so that it collects the release's plots
            // alone. It refers to a local vector, so nothing may be plotted on this editor after
            // the iteration ends.
            editor.Picture.PlotObserver = [&written](int col, int row) {
                written.push_back({col, row});
            };
            tool(editor, drag.release.Col, drag.release.Row, ToolPhase::Release);
            // Comparing vectors demands the same cells in the same order, with any repeats.
            EXPECT_EQ(preview, written);
        }
    }
}

TEST(FigurePreview, NothingForTheToolsThatDrawAsTheyGo) {
    for (const Tool tool : {FreehandTool, FillTool}) {
        Editor editor;
        editor.ActiveTool = tool;
        EXPECT_TRUE(FigurePreview(editor, {4, 4}).empty());
        EXPECT_EQ(FigureSizeText(editor, {4, 4}), "");
    }
}

TEST(FigureSizeText, GivesTheFigureSizeInCells) {
    // Both ends count and direction does not matter: columns 3 to 17 make 17 - 3 + 1 = 15, rows 2
    // to 5 make 4. The size is not clipped, so a release at -4,-2 from 0,0 still gives 5 by 3. A
    // circle released one column aside has radius 0 and is a single cell.
    const struct {
        const char* name;
        Tool tool;
        Cell anchor, at;
        const char* text;
    } cases[] = {
        {"LineDownRight", LineTool, {3, 2}, {17, 5}, "  (15 x 4)"},
        {"LineReversed", LineTool, {17, 5}, {3, 2}, "  (15 x 4)"},
        {"BlockOneCell", BlockTool, {7, 7}, {7, 7}, "  (1 x 1)"},
        {"RectangleOffGrid", RectangleTool, {0, 0}, {-4, -2}, "  (5 x 3)"},
        // Radius 2 (a release two rows below the centre): 4r + 1 columns by 2r + 1 rows.
        {"Circle", CircleTool, {10, 10}, {10, 12}, "  (9 x 5)"},
        {"CircleOfNothing", CircleTool, {10, 10}, {11, 10}, "  (1 x 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Editor editor;
        editor.ActiveTool = c.tool;
        // Set directly, since the text needs the anchor but no press.
        editor.Anchor = c.anchor;
        EXPECT_EQ(FigureSizeText(editor, c.at), c.text);
    }
}

// Esc during a drag: whatever the press and the moves wrote is taken back, no step stays,
// and the release that follows draws nothing.
TEST(CancelDrag, TakesBackTheWholeDragAndItsRelease) {
    for (const auto& [tool, toolName] : {std::pair<Tool, const char*>{FreehandTool, "Courbe libre"},
                                         {LineTool, "Trait droit"},
                                         {BlockTool, "Pavé"},
                                         {FillTool, "Remplissage"}}) {
        SCOPED_TRACE(toolName);
        Editor editor = RaggedEditor();
        // Makes room for the move to row 25, so the drag also passes well below the four lines of
        // the ragged picture.
        editor.Picture.GridRows = 30;
        editor.ActiveTool = tool;
        const std::string before = PictureOf(editor.Picture);
        editor.PointerDown(CellLeft(2), CellTop(1));
        editor.PointerMove(CellLeft(6), CellTop(8));
        editor.PointerMove(CellLeft(9), CellTop(25));
        ASSERT_TRUE(editor.CancelDrag());
        EXPECT_EQ(PictureOf(editor.Picture), before);
        // The button is still down for the user after the cancel, so these late events do arrive
        // and must not start or finish a figure.
        editor.PointerMove(CellLeft(12), CellTop(3));
        editor.PointerUp(CellLeft(12), CellTop(3));
        EXPECT_EQ(PictureOf(editor.Picture), before);
        EXPECT_FALSE(editor.Steps.CanUndo());
        EXPECT_FALSE(editor.Modified());

        // The next drag draws again.
        editor.PointerDown(CellLeft(1), CellTop(1));
        editor.PointerUp(CellLeft(3), CellTop(1));
        // Shows that the cancelled state ends with its release and does not swallow the next
        // press.
        EXPECT_NE(PictureOf(editor.Picture), before);
    }
}

TEST(CancelDrag, NothingToCancelWithoutAHeldButton) {
    Editor editor;
    EXPECT_FALSE(editor.CancelDrag());
    // In text mode a press starts no drag, so there is nothing to take back even with the button
    // held.
    editor.ChooseTextMode();
    editor.PointerDown(0, 0);
    EXPECT_FALSE(editor.CancelDrag());
}

}  // namespace
}  // namespace viv
