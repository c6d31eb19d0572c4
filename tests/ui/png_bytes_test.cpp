/*
 * Checks that pngBytes gives a PNG which Qt decodes to the same pixels. Each picture goes through
 * pngOf, which hands its rows over one by one through a callback, and then through readBack, and
 * the test compares the result with its source. The stored format is compared too, since a grey
 * picture must come back as 8-bit grey. The last test counts the callbacks to see that a size of
 * zero is refused before a row is asked for.
 */
#include "ui/render/png_bytes.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <optional>
#include <string>

using namespace viv::ui;

namespace {

// The image's PNG, its rows given as the export gives them, grey when all its pixels are.
std::optional<std::string> pngOf(const QImage& image) {
    // RGB32 makes each scan line an array of QRgb, which the cast in the row callback relies on.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    return pngBytes(pixels.width(), pixels.height(), pixels.allGray(), [&pixels](int y, QRgb* row) {
        const auto* from = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        std::copy(from, from + pixels.width(), row);
    });
}

// A PNG made by pngBytes, read back by Qt's own PNG reader (libpng, which checks every CRC).
QImage readBack(const QImage& image) {
    const std::optional<std::string> png = pngOf(image);
    // A null image stands for no PNG, and the isNull check of the test stops there.
    if (!png) return {};
    QImage read;
    read.loadFromData(QByteArray::fromStdString(*png), "PNG");
    return read;
}

QImage greyGlyphs() {
    QImage image(37, 15, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawEllipse(2, 2, 30, 10);  // black, with grey edges
    return image;
}

QImage colours() {
    QImage image(5, 3, QImage::Format_RGB32);
    // The last pixel, x 4 and y 2, gets 200, 200 and 95: no channel leaves 0 to 255.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) image.setPixel(x, y, qRgb(x * 50, y * 100, 255 - x * 40));
    return image;
}

TEST(PngBytes, ReadBackEqualsTheImage) {
    struct Case {
        const char* name;
        QImage image;
        QImage::Format stored;  // grey when every pixel is grey
    };
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(Qt::white);
    const Case cases[] = {
        {"grey picture", greyGlyphs(), QImage::Format_Grayscale8},
        {"one white pixel", one, QImage::Format_Grayscale8},
        {"colours", colours(), QImage::Format_RGB32},
        {"grey image given as grey", greyGlyphs().convertToFormat(QImage::Format_Grayscale8),
         QImage::Format_Grayscale8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage read = readBack(c.image);
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.format(), c.stored);
        // Both sides go to RGB32 because QImage's comparison finds images of different formats
        // unequal, even with the same greys.
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32),
                  c.image.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(PngBytes, AnEmptySizeHasNoPng) {
    int rowsAsked = 0;
    const PngRowSource white = [&rowsAsked](int, QRgb* row) {
        ++rowsAsked;
        *row = qRgb(255, 255, 255);
    };
    EXPECT_FALSE(pngBytes(0, 1, true, white).has_value());
    EXPECT_FALSE(pngBytes(1, 0, true, white).has_value());
    EXPECT_EQ(rowsAsked, 0);
    EXPECT_TRUE(pngBytes(1, 1, true, white).has_value());
}

}  // namespace
