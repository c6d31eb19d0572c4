/*
 * Turns a picture's text lines into pixels one device row at a time, so a caller need not hold the
 * whole image. The constructor draws the glyphs, and for a Unicode style the line shapes, into
 * atlases; fill then builds a row by copying one strip per cell from them. A separate check tells
 * whether the full image would stay within the size limit.
 */
#include "ui/render/picture_image.h"

#include <bitset>
#include <cstring>

#include "tools/cell_geometry.h"

namespace viv::ui {

PictureRows::PictureRows(const std::vector<std::string>& lines, int scale, viv::LineStyle style)
    : Lines(lines),
      Extent(viv::ExtentOf(lines)),
      Scale(scale),
      Width(Extent.Cols * viv::kCellWidth * scale),
      Height(Extent.Rows * viv::kCellHeight * scale),
      Style(style) {
    if (scale == 1) {
        Glyphs.useBuiltIn();
    } else {
        // Only the bytes the picture uses: rendering a glyph costs far more than copying it.
        std::bitset<256> used;
        for (int row = 0; row < Extent.Rows && static_cast<size_t>(row) < lines.size(); ++row) {
            for (const char c : lines[static_cast<size_t>(row)])
                used.set(static_cast<unsigned char>(c));
        }
        Glyphs.buildOnly(scale, {Qt::black, Qt::white, Qt::white, Qt::black}, used);
    }
    // Rows are made only of atlas pixels, so the output is grey when the atlases are; the line
    // atlas must pass as well when it is used.
    Grey = Glyphs.normalAtlas().allGray();
    if (style != viv::LineStyle::Ascii) {
        const TabGlyphs::Colours colours{Qt::black, Qt::white, Qt::white, Qt::black};
        DrawnLines.build(style, scale, colours, 1);
        Grey = Grey && DrawnLines.normalAtlas().allGray();
    }
}

void PictureRows::fill(int y, QRgb* row) const {
    const int cellHeight = viv::kCellHeight * Scale;
    const int cellWidth = viv::kCellWidth * Scale;
    const size_t line = static_cast<size_t>(y / cellHeight);
    const std::string* bytes = line < Lines.size() ? &Lines[line] : nullptr;
    const int length = bytes ? static_cast<int>(bytes->size()) : 0;
    const QImage& atlas = Glyphs.normalAtlas();
    const auto* glyphRow = reinterpret_cast<const QRgb*>(atlas.constScanLine(y % cellHeight));
    // The shapes hold for all the pixel rows of one text line, so they are worked out only when
    // the line changes; filling from top to bottom does it once a line. This cache is written even
    // though the method is const, so calls on one object must not overlap.
    if (Style != viv::LineStyle::Ascii && ShapesRow != static_cast<int>(line)) {
        ShapesRow = static_cast<int>(line);
        Shapes.assign(static_cast<size_t>(Extent.Cols), 0);
        for (int col = 0; col < length; ++col) {
            if (!viv::MayShowALine((*bytes)[static_cast<size_t>(col)])) continue;
            Shapes[static_cast<size_t>(col)] =
                static_cast<unsigned char>(viv::LineShapeAt(Lines, col, ShapesRow).Index());
        }
    }
    const auto* shapeRow =
        Style == viv::LineStyle::Ascii
            ? nullptr
            : reinterpret_cast<const QRgb*>(DrawnLines.normalAtlas().constScanLine(y % cellHeight));
    for (int col = 0; col < Extent.Cols; ++col) {
        // Index 0 means that the cell shows no line, and its byte is drawn as a glyph instead.
        if (shapeRow && Shapes[static_cast<size_t>(col)] != 0) {
            const int shape = Shapes[static_cast<size_t>(col)];
            std::memcpy(row + static_cast<ptrdiff_t>(col) * cellWidth,
                        shapeRow + static_cast<ptrdiff_t>(shape) * cellWidth,
                        cellWidth * sizeof(QRgb));
            continue;
        }
        // Cells past the end of a shorter line get the empty glyph, so each row is filled to the
        // full width.
        const int glyph = col < length
                              ? static_cast<unsigned char>((*bytes)[static_cast<size_t>(col)])
                              : TabGlyphs::kEmpty;
        std::memcpy(row + static_cast<ptrdiff_t>(col) * cellWidth,
                    glyphRow + static_cast<ptrdiff_t>(glyph) * cellWidth, cellWidth * sizeof(QRgb));
    }
}

bool pictureImageFits(const std::vector<std::string>& lines, int scale) {
    const viv::PictureExtent extent = viv::ExtentOf(lines);
    // Widened before the first multiplication, since the products can pass 32 bits: 1000 x 1000
    // cells at scale 4 are 32000 x 60000 pixels, or 7,680,000,000 bytes at 4 bytes each.
    const qint64 width = qint64{extent.Cols} * viv::kCellWidth * scale;
    const qint64 height = qint64{extent.Rows} * viv::kCellHeight * scale;
    return width * height * 4 <= kMaxPictureImageBytes;
}

}  // namespace viv::ui
