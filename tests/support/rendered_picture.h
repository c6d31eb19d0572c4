#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "ui/render/picture_image.h"

namespace viv::test {

// The whole picture image at once, row by row from the same PictureRows the PNG export
// streams: the image an export or the canvas must match, to compare against in one piece.
// A null image when it would pass kMaxPictureImageBytes. In a line style other than ascii,
// the lines drawn as the PNG export and the view's Traits Unicode draw them.
inline QImage renderPicture(const std::vector<std::string>& lines, int scale,
                            LineStyle style = LineStyle::Ascii) {
    if (!ui::pictureImageFits(lines, scale)) return {};
    const ui::PictureRows rows(lines, scale, style);
    QImage image(rows.width(), rows.height(), QImage::Format_RGB32);
    if (image.isNull()) return image;
    for (int y = 0; y < rows.height(); ++y)
        rows.fill(y, reinterpret_cast<QRgb*>(image.scanLine(y)));
    return image;
}

}  // namespace viv::test
