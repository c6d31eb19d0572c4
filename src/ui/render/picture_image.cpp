#include "ui/render/picture_image.h"

#include <bitset>
#include <cstring>

namespace viv::ui {

PictureRows::PictureRows(const std::vector<std::string>& lines, int scale)
    : Lines(lines),
      Extent(viv::ExtentOf(lines)),
      Scale(scale),
      Width(Extent.Cols * TabGlyphs::kCellWidth * scale),
      Height(Extent.Rows * TabGlyphs::kCellHeight * scale) {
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
    Grey = Glyphs.normalAtlas().allGray();
}

void PictureRows::fill(int y, QRgb* row) const {
    const int cellHeight = TabGlyphs::kCellHeight * Scale;
    const int cellWidth = TabGlyphs::kCellWidth * Scale;
    const size_t line = static_cast<size_t>(y / cellHeight);
    const std::string* bytes = line < Lines.size() ? &Lines[line] : nullptr;
    const int length = bytes ? static_cast<int>(bytes->size()) : 0;
    const QImage& atlas = Glyphs.normalAtlas();
    const auto* glyphRow = reinterpret_cast<const QRgb*>(atlas.constScanLine(y % cellHeight));
    for (int col = 0; col < Extent.Cols; ++col) {
        const int glyph = col < length
                              ? static_cast<unsigned char>((*bytes)[static_cast<size_t>(col)])
                              : TabGlyphs::kEmpty;
        std::memcpy(row + static_cast<ptrdiff_t>(col) * cellWidth,
                    glyphRow + static_cast<ptrdiff_t>(glyph) * cellWidth, cellWidth * sizeof(QRgb));
    }
}

bool pictureImageFits(const std::vector<std::string>& lines, int scale) {
    const viv::PictureExtent extent = viv::ExtentOf(lines);
    const qint64 width = qint64{extent.Cols} * TabGlyphs::kCellWidth * scale;
    const qint64 height = qint64{extent.Rows} * TabGlyphs::kCellHeight * scale;
    return width * height * 4 <= kMaxPictureImageBytes;
}

QImage renderPicture(const std::vector<std::string>& lines, int scale) {
    if (!pictureImageFits(lines, scale)) return {};
    const PictureRows rows(lines, scale);
    QImage image(rows.width(), rows.height(), QImage::Format_RGB32);
    if (image.isNull()) return image;
    for (int y = 0; y < rows.height(); ++y)
        rows.fill(y, reinterpret_cast<QRgb*>(image.scanLine(y)));
    return image;
}

}  // namespace viv::ui
