#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "tools/picture_formats.h"
#include "tools/unicode_lines.h"
#include "ui/render/line_glyphs.h"
#include "ui/render/tab_view_glyphs.h"

namespace viv::ui {

// The picture as the canvas paints it, black on white: its extent (ExtentOf in
// tools/picture_formats.h) at 8 x 15 pixels a cell times scale, every cell copied from the
// canvas's own glyph cache (TabGlyphs) built at that scale, so that a cell looks the same in
// the window and in the image. At scale 1 the glyphs come built into the program; at the
// other scales they need a QGuiApplication (fonts), not a window or a display.
//
// In a line style other than ascii the picture's lines are drawn by geometry (LineGlyphs), as
// the view's Traits Unicode draws them.
//
// Row by row, so that a PNG is made without the whole image ever existing.
class PictureRows {
  public:
    PictureRows(const std::vector<std::string>& lines, int scale,
                viv::LineStyle style = viv::LineStyle::Ascii);

    int width() const { return Width; }
    int height() const { return Height; }
    // Whether every pixel is grey (the glyphs are drawn in greys only).
    bool grey() const { return Grey; }
    // Pixel row y (0 <= y < height()), width() pixels of RGB32.
    void fill(int y, QRgb* row) const;

  private:
    const std::vector<std::string>& Lines;
    viv::PictureExtent Extent;
    int Scale;
    int Width;
    int Height;
    TabGlyphs Glyphs;
    bool Grey = true;
    viv::LineStyle Style;
    LineGlyphs DrawnLines;
    // The shape index of each cell of the cell row last asked (a cell row is asked once for
    // each of its pixel rows), 0 where the cell shows its glyph.
    mutable int ShapesRow = -1;
    mutable std::vector<unsigned char> Shapes;
};

// Larger images are refused: 256 MB is also what Qt reads by default (QImageReader's
// allocation limit), so a bigger PNG could not be opened by the next program anyway.
inline constexpr qint64 kMaxPictureImageBytes = 256LL * 1024 * 1024;
// Whether the picture's image at that scale stays within kMaxPictureImageBytes.
bool pictureImageFits(const std::vector<std::string>& lines, int scale);

}  // namespace viv::ui
