#pragma once

#include <QImage>
#include <cstring>

#include "tools/cell_geometry.h"

namespace viv::ui {

// Copies cell `index` of a glyph atlas (its cells side by side in one row of cells, 32-bit
// pixels, drawn at `scale`) to the 32-bit image bits at pixel (x, y): one memcpy a pixel row,
// which is what keeps a whole-grid repaint within a millisecond.
inline void CopyAtlasCell(const QImage& atlas, int index, int scale, uchar* targetBits,
                          qsizetype targetStride, int x, int y) {
    const int width = kCellWidth * scale;
    const size_t rowBytes = static_cast<size_t>(width) * sizeof(QRgb);
    const uchar* from = atlas.constBits() + static_cast<qsizetype>(index) * width * 4;
    uchar* to = targetBits + y * targetStride + static_cast<qsizetype>(x) * 4;
    for (int row = 0; row < kCellHeight * scale; ++row) {
        std::memcpy(to, from, rowBytes);
        from += atlas.bytesPerLine();
        to += targetStride;
    }
}

}  // namespace viv::ui
