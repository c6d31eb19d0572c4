#pragma once

#include <QImage>
#include <string>
#include <vector>

// The picture as the canvas paints it, black on white: its extent (ExtentOf in
// tools/picture_formats.h) at 8 x 15 pixels a cell times scale, every cell copied from the
// canvas's own glyph cache (TabGlyphs) built at that scale, so that a cell looks the same in
// the window and in the image. Needs a QGuiApplication (fonts), not a window or a display.
// A null image when it would pass kMaxPictureImageBytes.
QImage renderPicture(const std::vector<std::string>& lines, int scale);

// Larger images are refused: 256 MB is also what Qt reads by default (QImageReader's
// allocation limit), so a bigger PNG could not be opened by the next program anyway.
inline constexpr qint64 kMaxPictureImageBytes = 256LL * 1024 * 1024;
