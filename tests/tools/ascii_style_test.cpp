// The ASCII line style: the character rules on their own, then the strokes the line,
// rectangle and freehand tools make with them, driven through the editor's pointer.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "support/picture.h"
#include "tools/ascii_chars.h"
#include "tools/ascii_tools.h"
#include "tools/commands.h"
#include "tools/preview.h"
#include "tools/shapes.h"

namespace viv {
namespace {

TEST(SlopeChar, EveryOctantAndBothSidesOfEachBand) {
    struct Case {
        int dx, dy;
        char expected;
    };
    // clang-format off
    const Case cases[] = {
        // Straight, and the across band up to its edge |dy| = |dx| / 2.
        {8, 0, '-'},   {-8, 0, '-'},   {8, 4, '-'},   {8, -4, '-'},
        {-8, 4, '-'},  {-8, -4, '-'},  {1, 0, '-'},   {3, 1, '-'},   {0, 0, '-'},
        // Down or up, and the down band up to its edge |dx| = |dy| / 2.
        {0, 8, '|'},   {0, -8, '|'},   {4, 8, '|'},   {-4, 8, '|'},
        {4, -8, '|'},  {-4, -8, '|'},  {0, 1, '|'},   {1, 3, '|'},
        // One past each edge: the slants, in all four quadrants.
        {8, 5, '\\'}, {5, 8, '\\'},  {-8, -5, '\\'}, {-5, -8, '\\'},
        {8, -5, '/'},  {5, -8, '/'},   {-8, 5, '/'},    {-5, 8, '/'},
        // Diagonals, and the smallest slants.
        {3, 3, '\\'}, {-3, -3, '\\'}, {3, -3, '/'},    {-3, 3, '/'},
        {1, 1, '\\'}, {-1, 1, '/'},    {2, 1, '-'},    {1, 2, '|'},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        EXPECT_EQ(SlopeChar(c.dx, c.dy), c.expected);
    }
}

TEST(SlopeChar, FarStrokesDoNotOverflow) {
    EXPECT_EQ(SlopeChar(INT32_MIN + 1, 0), '-');
    EXPECT_EQ(SlopeChar(0, INT32_MIN + 1), '|');
    EXPECT_EQ(SlopeChar(2000000000, 1999999999), '\\');
}

TEST(ArrowHeadChar, PointsAlongTheStroke) {
    struct Case {
        int dx, dy;
        std::optional<char> expected;
    };
    // clang-format off
    const Case cases[] = {
        {8, 0, '>'},  {-8, 0, '<'},   {0, 8, 'v'},  {0, -8, '^'},   // the four directions
        {8, 4, '>'},  {-8, -4, '<'},  {4, 8, 'v'},  {-4, -8, '^'},  // the band edges
        {8, 5, '>'},  {5, 8, 'v'},    {-8, 5, '<'}, {-5, -8, '^'},  // slants: the longer side
        {3, 3, '>'},  {-3, 3, '<'},   {3, -3, '>'}, {-3, -3, '<'},  // diagonals go across
        {0, 0, std::nullopt},                                       // no movement, no head
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        EXPECT_EQ(ArrowHeadChar(c.dx, c.dy), c.expected);
    }
}

TEST(JoinedChar, CrossingStraightStrokesMakeAPlus) {
    struct Case {
        char drawn, was, expected;
    };
    const Case cases[] = {
        {'-', '|', '+'}, {'-', '+', '+'},   {'|', '-', '+'}, {'|', '+', '+'},  // joins
        {'-', '-', '-'}, {'|', '|', '|'},   {'+', '-', '+'}, {'+', ' ', '+'},  // no join
        {'-', ' ', '-'}, {'-', 0, '-'},     {'|', '=', '|'}, {'-', '/', '-'},
        {'/', '|', '/'}, {'\\', '-', '\\'}, {'>', '|', '>'}, {'v', '-', 'v'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drawn << " over " << int(c.was));
        EXPECT_EQ(JoinedChar(c.drawn, c.was), c.expected);
    }
}

// Strokes made through the editor's pointer, as the window makes them.
class AsciiStrokes : public testing::Test {
  protected:
    AsciiStrokes() { editor.AsciiStyle = true; }

    // A pixel inside the cell, off its corner.
    static int X(int col) { return col * kCellWidth + 3; }
    static int Y(int row) { return row * kCellHeight + 7; }

    static void Drag(Editor& on, Tool tool, Cell press, Cell release, bool arrowHead = false) {
        on.ActiveTool = tool;
        on.PointerDown(X(press.Col), Y(press.Row));
        on.PointerMove(X(release.Col), Y(release.Row));
        on.PointerUp(X(release.Col), Y(release.Row), arrowHead);
    }
    void Drag(Tool tool, Cell press, Cell release, bool arrowHead = false) {
        Drag(editor, tool, press, release, arrowHead);
    }

    // The top-left cols x rows of a picture, one row per line, '.' for nothing.
    static std::string Corner(const Editor& of, int cols, int rows) {
        std::string picture;
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col) {
                const auto cell = of.Picture.CellAt(col, row);
                picture += cell.empty() ? '.' : cell.front();
            }
            picture += '\n';
        }
        return picture;
    }
    std::string Corner(int cols, int rows) const { return Corner(editor, cols, rows); }

    // The whole grid with every character but a space shown as "=": what the brush would
    // have drawn on the same cells.
    static std::string Inked(const Editor& of) {
        std::string picture = Corner(of, of.Picture.GridCols, of.Picture.GridRows);
        for (char& c : picture) {
            if (c != '.' && c != ' ' && c != '\n') c = '=';
        }
        return picture;
    }
    // The characters written, each once.
    std::set<char> Used() const {
        std::set<char> used;
        for (const char c : Corner(editor.Picture.GridCols, editor.Picture.GridRows)) {
            if (c != '.' && c != ' ' && c != '\n') used.insert(c);
        }
        return used;
    }

    Editor editor;
};

// A line takes one character by its slope, on exactly the cells the brush would take,
// press cell included.
TEST_F(AsciiStrokes, LineTakesItsSlopeCharacterOnTheBrushCells) {
    struct Case {
        Cell release;
        char expected;
    };
    const Cell press{20, 10};
    const Case cases[] = {
        {{30, 10}, '-'},  {{10, 10}, '-'},  {{20, 18}, '|'}, {{20, 2}, '|'},   // straight
        {{28, 14}, '-'},  {{28, 6}, '-'},   {{12, 14}, '-'}, {{12, 6}, '-'},   // across edges
        {{24, 18}, '|'},  {{16, 18}, '|'},  {{24, 2}, '|'},  {{16, 2}, '|'},   // down edges
        {{28, 15}, '\\'}, {{25, 18}, '\\'}, {{12, 5}, '\\'}, {{15, 2}, '\\'},  // past them
        {{28, 5}, '/'},   {{25, 2}, '/'},   {{12, 15}, '/'}, {{15, 18}, '/'},
        {{26, 16}, '\\'}, {{14, 4}, '\\'},  {{26, 4}, '/'},  {{14, 16}, '/'},  // diagonals
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.release.Col << "," << c.release.Row);
        Editor ascii;
        ascii.AsciiStyle = true;
        Drag(ascii, LineTool, press, c.release);
        Editor brush;
        Drag(brush, LineTool, press, c.release);
        EXPECT_EQ(Inked(ascii), Corner(brush, 60, 20));
        editor = std::move(ascii);
        EXPECT_EQ(Used(), std::set<char>{c.expected});
    }
}

TEST_F(AsciiStrokes, ShiftAtTheReleaseEndsALineWithAnArrowHead) {
    struct Case {
        Cell release;
        char body, head;
    };
    const Cell press{20, 10};
    const Case cases[] = {
        {{30, 10}, '-', '>'},  {{10, 10}, '-', '<'},  {{20, 18}, '|', 'v'}, {{20, 2}, '|', '^'},
        {{28, 15}, '\\', '>'}, {{25, 18}, '\\', 'v'}, {{15, 2}, '\\', '^'}, {{12, 15}, '/', '<'},
        {{26, 16}, '\\', '>'}, {{14, 16}, '/', '<'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.release.Col << "," << c.release.Row);
        editor = Editor();
        editor.AsciiStyle = true;
        Drag(LineTool, press, c.release, true);
        EXPECT_EQ(editor.Picture.CellAt(c.release.Col, c.release.Row), std::string(1, c.head));
        EXPECT_EQ(editor.Picture.CellAt(press.Col, press.Row), std::string(1, c.body));
        EXPECT_EQ(Used(), (std::set<char>{c.body, c.head}));
    }
}

TEST_F(AsciiStrokes, ArrowsInFourDirectionsAsPictures) {
    Drag(LineTool, {1, 2}, {6, 2}, true);
    Drag(LineTool, {14, 2}, {9, 2}, true);
    Drag(LineTool, {17, 0}, {17, 4}, true);
    Drag(LineTool, {19, 4}, {19, 0}, true);
    EXPECT_EQ(Corner(20, 5),
              "                 | ^\n"
              "                 | |\n"
              " ----->  <-----  | |\n"
              "                 | |\n"
              "                 v |\n");
}

TEST_F(AsciiStrokes, OneCellStrokes) {
    struct Case {
        const char* name;
        Tool tool;
        bool arrowHead;
        char expected;
    };
    const Case cases[] = {
        {"a line click runs across", LineTool, false, '-'},
        {"a line click points nowhere", LineTool, true, '-'},
        {"a rectangle click is a corner", RectangleTool, false, '+'},
        {"a freehand click is a first cell", FreehandTool, false, '+'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor = Editor();
        editor.AsciiStyle = true;
        Drag(c.tool, {3, 2}, {3, 2}, c.arrowHead);
        EXPECT_EQ(Corner(5, 3), ".....\n.....\n   " + std::string(1, c.expected) + ".\n");
    }
}

TEST_F(AsciiStrokes, RectanglesFromEitherCorner) {
    struct Case {
        const char* name;
        Cell press, release;
        const char* expected;
    };
    const char* box =
        "........\n"
        "  +---+.\n"
        "  |   |.\n"
        "  |   |.\n"
        "  +---+.\n";
    const Case cases[] = {
        {"down to the right", {2, 1}, {6, 4}, box},
        {"up to the left", {6, 4}, {2, 1}, box},
        {"down to the left", {6, 1}, {2, 4}, box},
        {"up to the right", {2, 4}, {6, 1}, box},
        {"one row", {2, 2}, {6, 2}, "........\n........\n  +---+.\n........\n........\n"},
        {"one row backwards", {6, 2}, {2, 2}, "........\n........\n  +---+.\n........\n........\n"},
        {"one column", {3, 0}, {3, 4}, "   +....\n   |....\n   |....\n   |....\n   +....\n"},
        {"one column upwards",
         {3, 4},
         {3, 0},
         "   +....\n   |....\n   |....\n   |....\n   +....\n"},
        {"two by two", {2, 1}, {3, 2}, "........\n  ++....\n  ++....\n........\n........\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor = Editor();
        editor.AsciiStyle = true;
        Drag(RectangleTool, c.press, c.release);
        EXPECT_EQ(Corner(8, 5), c.expected);
        Editor brush;
        Drag(brush, RectangleTool, c.press, c.release);
        EXPECT_EQ(Inked(editor), Corner(brush, 60, 20));
    }
}

TEST_F(AsciiStrokes, CrossingLinesJoinWithTheBox) {
    Drag(RectangleTool, {1, 1}, {5, 4});
    Drag(LineTool, {0, 2}, {8, 2});  // across both sides
    Drag(LineTool, {3, 0}, {3, 5});  // down through the top, the line and the bottom
    EXPECT_EQ(Corner(10, 6),
              "   |......\n"
              " +-+-+....\n"
              "-+-+-+---.\n"
              " | | |....\n"
              " +-+-+....\n"
              "   |......\n");
}

// The press marks its cell "+" during the drag; at the release the line's character joins
// with what the cell held before the press, never with that mark.
TEST_F(AsciiStrokes, LinesStartingAndEndingOnABoxJoinIt) {
    Drag(RectangleTool, {1, 1}, {5, 4});
    Drag(LineTool, {5, 2}, {9, 2}, true);  // from the right side
    Drag(LineTool, {9, 3}, {5, 3});        // to the right side
    Drag(LineTool, {3, 2}, {3, 3});        // inside: no join at its press
    Drag(LineTool, {3, 6}, {3, 4}, true);  // the head replaces the bottom side
    EXPECT_EQ(Corner(10, 7),
              "..........\n"
              " +---+....\n"
              " | | +--->\n"
              " | | +----\n"
              " +-^-+....\n"
              "   |......\n"
              "   |......\n");
}

TEST_F(AsciiStrokes, ThePressCellShowsAMarkUntilTheRelease) {
    editor.ActiveTool = LineTool;
    editor.PointerDown(X(2), Y(1));
    editor.PointerMove(X(6), Y(1));
    EXPECT_EQ(Corner(8, 2), "........\n  +.....\n");
    editor.PointerUp(X(6), Y(1));
    EXPECT_EQ(Corner(8, 2), "........\n  -----.\n");
}

// Each written cell takes the way from the stroke's previous cell; moves that stay in
// the cell written last leave it alone, and a jump (a fast pointer) still has a slope.
TEST_F(AsciiStrokes, FreehandFollowsTheStroke) {
    editor.ActiveTool = FreehandTool;
    editor.PointerDown(X(1), Y(1));
    const Cell path[] = {{2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}, {5, 4}, {8, 4}, {8, 3}};
    for (const Cell& cell : path) {
        for (int dx = 0; dx < 3; ++dx) editor.PointerMove(X(cell.Col) + dx, Y(cell.Row) + dx);
    }
    editor.PointerUp(X(9), Y(1));  // a jump up and to the right
    EXPECT_EQ(Corner(10, 5),
              "..........\n"
              " +---    |\n"
              "    |.....\n"
              "    |   |.\n"
              "     \\  -.\n");
}

TEST_F(AsciiStrokes, FreehandCrossingJoinsAndEachStrokeStartsAfresh) {
    editor.ActiveTool = FreehandTool;
    editor.PointerDown(X(0), Y(2));
    for (int col = 1; col <= 6; ++col) editor.PointerMove(X(col), Y(2));
    editor.PointerUp(X(6), Y(2));
    editor.PointerDown(X(3), Y(0));
    for (int row = 1; row <= 4; ++row) editor.PointerMove(X(3), Y(row));
    editor.PointerMove(X(2), Y(4));
    editor.PointerMove(X(2), Y(3));  // back up beside itself
    editor.PointerUp(X(2), Y(3));
    EXPECT_EQ(Corner(8, 5),
              "   +....\n"
              "   |....\n"
              "+--+---.\n"
              "  ||....\n"
              "  -|....\n");
}

TEST_F(AsciiStrokes, CellsOutsideTheGridAreSkippedNotCounted) {
    editor.ActiveTool = FreehandTool;
    editor.PointerDown(X(58), Y(5));
    editor.PointerMove(X(59), Y(5));
    editor.PointerMove(X(61), Y(5));  // outside: nothing written, nothing remembered
    editor.PointerMove(X(59), Y(7));  // from (59, 5): straight down
    editor.PointerUp(X(59), Y(7));
    EXPECT_EQ(editor.Picture.CellAt(58, 5), "+");
    EXPECT_EQ(editor.Picture.CellAt(59, 5), "-");
    EXPECT_EQ(editor.Picture.CellAt(59, 7), "|");
}

// Pavé, Cercle, Remplissage and Blanchir keep the brush.
TEST_F(AsciiStrokes, OtherToolsAndCommandsKeepTheBrush) {
    struct Case {
        const char* name;
        Tool tool;
        Cell press, release;
    };
    const Case cases[] = {
        {"block", BlockTool, {2, 1}, {9, 6}},
        {"circle", CircleTool, {20, 8}, {26, 10}},
        {"fill", FillTool, {3, 3}, {3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor brush;
        editor = Editor();
        editor.AsciiStyle = true;
        for (Editor* each : {&brush, &editor}) {
            each->Picture.Brush = "#";
            BlankPicture(*each);
            Drag(*each, c.tool, c.press, c.release, true);
        }
        EXPECT_EQ(Corner(editor, 60, 20), Corner(brush, 60, 20));
        EXPECT_NE(Corner(editor, 60, 20).find('#'), std::string::npos);
    }
}

TEST_F(AsciiStrokes, OffTheStyleChangesNothingShiftOrNot) {
    for (const Tool tool : {FreehandTool, LineTool, RectangleTool}) {
        Editor plain, shifted;
        plain.Picture.Brush = shifted.Picture.Brush = "o";
        Drag(plain, tool, {4, 3}, {17, 9});
        Drag(shifted, tool, {4, 3}, {17, 9}, true);
        EXPECT_EQ(Corner(shifted, 60, 20), Corner(plain, 60, 20)) << ToolName(tool);
        EXPECT_EQ(shifted.Picture.CellAt(17, 9), "o") << ToolName(tool);
    }
}

// While the button is held the view shows what the release will write: the same cells,
// and in the ASCII style the very bytes, joins and arrow head included.
TEST_F(AsciiStrokes, PreviewShowsTheCharactersThatLand) {
    struct Case {
        const char* name;
        Tool tool;
        Cell press, release;
        bool arrowHead;
    };
    const Case cases[] = {
        {"line across the box", LineTool, {0, 3}, {9, 3}, false},
        {"arrow out of its side", LineTool, {5, 2}, {12, 2}, true},
        {"arrow up into its bottom", LineTool, {3, 8}, {3, 4}, true},
        {"slanted arrow", LineTool, {7, 7}, {15, 1}, true},
        {"one cell", LineTool, {3, 2}, {3, 2}, true},
        {"rectangle over the box", RectangleTool, {3, 0}, {8, 6}, false},
        {"rectangle leaving the grid", RectangleTool, {55, 15}, {70, 30}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor = Editor();
        editor.AsciiStyle = true;
        Drag(RectangleTool, {1, 1}, {5, 4});
        editor.ActiveTool = c.tool;
        editor.PointerDown(X(c.press.Col), Y(c.press.Row));
        editor.PointerMove(X(c.release.Col), Y(c.release.Row));
        const std::string held = test::PictureOf(editor.Picture);
        const std::vector<Cell> cells = FigurePreview(editor, c.release);
        const std::vector<PreviewCell> styled = AsciiFigurePreview(editor, c.release, c.arrowHead);
        EXPECT_EQ(test::PictureOf(editor.Picture), held) << "the preview wrote";

        test::PlotRecorder recorder(editor.Picture);
        editor.PointerUp(X(c.release.Col), Y(c.release.Row), c.arrowHead);
        std::vector<Cell> written, styledCells;
        for (const auto& [col, row] : recorder.Plots) written.push_back({col, row});
        for (const PreviewCell& cell : styled) {
            styledCells.push_back(cell.At);
            EXPECT_EQ(editor.Picture.CellAt(cell.At.Col, cell.At.Row),
                      std::string(1, static_cast<char>(cell.Byte)))
                << cell.At.Col << "," << cell.At.Row;
        }
        EXPECT_EQ(cells, written);
        EXPECT_EQ(styledCells, written);
    }
}

TEST_F(AsciiStrokes, OnlyTheLineAndTheRectangleHaveCharactersToPreview) {
    for (const Tool tool : {BlockTool, CircleTool, FreehandTool, FillTool}) {
        editor.ActiveTool = tool;
        editor.PointerDown(X(2), Y(2));
        EXPECT_TRUE(AsciiFigurePreview(editor, {8, 5}, false).empty()) << ToolName(tool);
        editor.PointerUp(X(8), Y(5));
    }
    editor.AsciiStyle = false;
    editor.ActiveTool = LineTool;
    editor.PointerDown(X(2), Y(2));
    EXPECT_TRUE(AsciiFigurePreview(editor, {8, 5}, true).empty());
    EXPECT_EQ(FigurePreview(editor, {8, 5}).size(), size_t{6});
}

TEST_F(AsciiStrokes, ADragIsOneStepThatUndoesToTheExactBytes) {
    Drag(RectangleTool, {1, 1}, {5, 4});
    const std::string box = test::PictureOf(editor.Picture);
    Drag(LineTool, {5, 2}, {9, 2}, true);
    const std::string arrow = test::PictureOf(editor.Picture);
    EXPECT_EQ(editor.Steps.UndoName(), "Trait droit");
    editor.Undo();
    EXPECT_EQ(test::PictureOf(editor.Picture), box);
    editor.Redo();
    EXPECT_EQ(test::PictureOf(editor.Picture), arrow);
}

}  // namespace
}  // namespace viv
