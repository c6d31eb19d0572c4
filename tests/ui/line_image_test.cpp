// The picture's lines drawn by geometry in the exported image (and, through the same
// LineGlyphs, in the view): at every scale, neighbour cells join without a gap, and each style
// puts its bands where it says.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <string>
#include <vector>

#include "support/rendered_picture.h"
#include "tools/unicode_lines.h"

namespace viv::ui {
namespace {

// ┌─┬─      a corner at (0, 0), a tee at (2, 0), a cross at (2, 2) and a tee at (0, 2)
// │ │
// ├─┼─
// │ │
const std::vector<std::string> kGrid = {"+-+-", "| | ", "+-+-", "| | "};

QImage imageOf(const std::vector<std::string>& lines, int scale, LineStyle style) {
    return viv::test::renderPicture(lines, scale, style);
}

bool dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// The first light pixel along pixel row y from x to x2 (exclusive), or -1 when all are dark.
int gapInRow(const QImage& image, int y, int x, int x2) {
    for (; x < x2; ++x)
        if (!dark(image, x, y)) return x;
    return -1;
}
int gapInColumn(const QImage& image, int x, int y, int y2) {
    for (; y < y2; ++y)
        if (!dark(image, x, y)) return y;
    return -1;
}

struct StyleBands {
    LineStyle style;
    const char* name;
    // In pixels of the 8 x 15 cell: the row of a level band and the column of an upright one
    // that run on unbroken from the corner, and where they start in the corner's cell.
    int levelRow, uprightColumn;
    int levelStart, uprightStart;
};

const StyleBands kStyles[] = {
    {LineStyle::Single, "single", 7, 3, 3, 7},
    {LineStyle::Heavy, "heavy", 8, 4, 3, 7},
    // Double: the outer bands, which run on past the tee and the tee on the left.
    {LineStyle::Double, "double", 6, 2, 2, 6},
    // Rounded: the straight parts leave the quarter circle a radius away from the middle.
    {LineStyle::Rounded, "rounded", 7, 3, 6, 10},
};

TEST(LineImage, CornersTeesAndCrossesJoinAtEveryScale) {
    for (const StyleBands& style : kStyles) {
        for (int scale = 1; scale <= 4; ++scale) {
            SCOPED_TRACE(testing::Message() << style.name << " at scale " << scale);
            const QImage image = imageOf(kGrid, scale, style.style);
            ASSERT_EQ(image.size(), QSize(4 * 8 * scale, 4 * 15 * scale));
            const int row = style.levelRow * scale;
            const int column = style.uprightColumn * scale;
            // The top line, from the corner through the tee to the picture's right edge; the
            // left line from the corner through the left tee to its bottom edge.
            EXPECT_EQ(gapInRow(image, row, style.levelStart * scale, image.width()), -1);
            EXPECT_EQ(gapInColumn(image, column, style.uprightStart * scale, image.height()), -1);
            // Nothing of the corner reaches its cell's left or top edge.
            EXPECT_FALSE(dark(image, 0, row));
            EXPECT_FALSE(dark(image, column, 0));
            // The cross at (2, 2) reaches its four edges, on the same band as its neighbours.
            const int left = 16 * scale, top = 30 * scale;
            EXPECT_TRUE(dark(image, left, top + row));
            EXPECT_TRUE(dark(image, left + 8 * scale - 1, top + row));
            EXPECT_TRUE(dark(image, left + column, top));
            EXPECT_TRUE(dark(image, left + column, top + 15 * scale - 1));
            EXPECT_TRUE(dark(image, left - 1, top + row));  // its left neighbour's band
        }
    }
}

// Rounded corners are quarter circles: the square corner's pixel stays light.
TEST(LineImage, RoundedCornersLeaveTheSquareCornerOut) {
    for (int scale = 1; scale <= 4; ++scale) {
        SCOPED_TRACE(scale);
        const QImage rounded = imageOf(kGrid, scale, LineStyle::Rounded);
        const QImage single = imageOf(kGrid, scale, LineStyle::Single);
        EXPECT_TRUE(dark(single, 3 * scale, 7 * scale));
        EXPECT_FALSE(dark(rounded, 3 * scale, 7 * scale));
    }
}

// Heavy lines are twice as thick as single ones; doubles are two single bands with a gap.
TEST(LineImage, HeavyIsTwiceAsThickAndDoubleIsTwoBands) {
    for (int scale = 1; scale <= 4; ++scale) {
        SCOPED_TRACE(scale);
        // Down the middle of the top line's second cell, "─", "━" or "═".
        const auto inkRows = [scale](LineStyle style) {
            const QImage image = imageOf({"---"}, scale, style);
            std::string rows;
            for (int y = 0; y < image.height(); y += scale)
                rows += dark(image, 12 * scale, y) ? '#' : '.';
            return rows;
        };
        EXPECT_EQ(inkRows(LineStyle::Single), ".......#.......");
        EXPECT_EQ(inkRows(LineStyle::Heavy), ".......##......");
        EXPECT_EQ(inkRows(LineStyle::Double), "......#.#......");
        EXPECT_NE(inkRows(LineStyle::Ascii), ".......#.......");  // the hyphen's glyph
    }
}

// An arrow head is drawn, not a glyph: a filled triangle whose base meets the line.
TEST(LineImage, ArrowHeadsMeetTheirLine) {
    for (int scale = 1; scale <= 4; ++scale) {
        SCOPED_TRACE(scale);
        const QImage image = imageOf({"->", "|", "v"}, scale, LineStyle::Single);
        // "▶": its base at the cell's left edge, as tall as 8 pixels about the band.
        const int head = 8 * scale;
        EXPECT_TRUE(dark(image, head, 7 * scale));
        EXPECT_TRUE(dark(image, head, 4 * scale));
        EXPECT_TRUE(dark(image, head, 10 * scale));
        EXPECT_EQ(gapInRow(image, 7 * scale, 0, 14 * scale), -1);
        // "▼": the line from above runs into it, down to its tip.
        EXPECT_EQ(gapInColumn(image, 3 * scale, 15 * scale, 2 * 15 * scale + 8 * scale), -1);
    }
}

}  // namespace
}  // namespace viv::ui

int main(int argc, char* argv[]) {
    // Listed while building, with no display: the drawing needs none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // the glyphs at scales above 1 need fonts
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
