#pragma once

#include <QImage>
#include <functional>
#include <optional>
#include <string>

namespace viv::ui {

// An image's pixel row y, width pixels of RGB32, written into row.
using PngRowSource = std::function<void(int y, QRgb* row)>;

// An image as the bytes of a PNG file, its rows asked one at a time (no whole image needs to
// exist): 8-bit grey when the caller says every pixel is grey (black on white with grey glyph
// edges), else 8-bit RGB; unfiltered rows in one IDAT chunk at zlib's fastest level. Written
// here rather than through QImageWriter, which loads every image-format plugin (JPEG, GIF, SVG
// with its library...) before writing a PNG: more time than the export's whole work. Nothing
// for an empty size, or when zlib fails.
std::optional<std::string> pngBytes(int width, int height, bool grey, const PngRowSource& rowAt);

}  // namespace viv::ui
