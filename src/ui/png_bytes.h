#pragma once

#include <QImage>
#include <optional>
#include <string>

// The image as the bytes of a PNG file: 8-bit grey when every pixel is grey (black on white
// with grey glyph edges), else 8-bit RGB; unfiltered rows in one IDAT chunk at zlib's fastest
// level. Written here rather than through QImageWriter, which loads every image-format plugin
// (JPEG, GIF, SVG with its library...) before writing a PNG: more time than the export's whole
// work. Nothing for a null image, or when zlib fails.
std::optional<std::string> pngBytes(const QImage& image);
