/*
 * Paints a picture's lines into a 32-bit image, one cell for each byte. The extent sets the
 * image's size, the bytes in use decide which glyphs are built, and every cell is then copied from
 * that cache.
 */
#include "ui/picture_image.h"

#include "tools/picture_formats.h"
#include "ui/tab_view_glyphs.h"

QImage renderPicture(const std::vector<std::string>& lines, int scale) {
    const viv::PictureExtent extent = viv::ExtentOf(lines);
    const qint64 cellWidth = TabGlyphs::kCellWidth * scale;
    const qint64 cellHeight = TabGlyphs::kCellHeight * scale;
    const qint64 width = extent.Cols * cellWidth;
    const qint64 height = extent.Rows * cellHeight;
    // Four bytes a pixel, worked out in 64 bits and tested before the sizes are narrowed to int.
    // For 100 x 100 cells, scale 7 needs 235200000 bytes and passes; scale 10 needs 480000000 and
    // is refused.
    if (width * height * 4 > kMaxPictureImageBytes) return {};

    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (image.isNull()) return image;
    // Only the bytes the picture uses: rendering a glyph costs far more than copying it.
    std::bitset<256> used;
    for (int row = 0; row < extent.Rows && static_cast<size_t>(row) < lines.size(); ++row) {
        for (const char c : lines[static_cast<size_t>(row)])
            used.set(static_cast<unsigned char>(c));
    }
    TabGlyphs glyphs;
    glyphs.buildOnly(scale, {Qt::black, Qt::white, Qt::white, Qt::black}, used);

    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int row = 0; row < extent.Rows; ++row) {
        // The extent may have more rows than there are lines: such a row has a null line and
        // length 0, so all its cells take the empty glyph.
        const std::string* line =
            static_cast<size_t>(row) < lines.size() ? &lines[static_cast<size_t>(row)] : nullptr;
        const int length = line ? static_cast<int>(line->size()) : 0;
        for (int col = 0; col < extent.Cols; ++col) {
            const int glyph = col < length
                                  ? static_cast<unsigned char>((*line)[static_cast<size_t>(col)])
                                  : TabGlyphs::kEmpty;
            glyphs.copyTo(bits, stride, static_cast<int>(col * cellWidth),
                          static_cast<int>(row * cellHeight), glyph, false);
        }
    }
    return image;
}
