#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include "tools/unicode_lines.h"
#include "ui/render/tab_view_glyphs.h"

namespace viv::ui {

// The picture's lines in a Unicode style (tools/unicode_lines.h) drawn by geometry, not from a
// font, so that neighbour cells join without a gap at every scale: each arm of a line is a band
// from the cell's middle to its edge, at the same place in every cell; doubles are two
// parallel bands, heavy ones twice as thick, rounded corners quarter circles; an arrow head is
// a filled triangle whose base meets the line it ends. The PNG export and the view's Traits
// Unicode both draw through here, so that the screen shows what the export gives.
//
// Draws shape in style into the cell whose top-left device pixel is topLeft, at scale device
// pixels a pixel of the 8 x 15 cell, in ink over whatever the cell holds.
void drawLineShape(QPainter& painter, QPoint topLeft, viv::LineShape shape, viv::LineStyle style,
                   int scale, const QColor& ink);

// Every shape of a style drawn once, in the canvas's colours, as TabGlyphs holds the bytes:
// painting a line cell is then copying its rows.
class LineGlyphs {
  public:
    // atlases 1: the normal colours alone (an export); 2: the selected ones too (the view).
    void build(viv::LineStyle style, int scale, const TabGlyphs::Colours& colours, int atlases);
    bool isBuiltFor(viv::LineStyle style, int scale, const TabGlyphs::Colours& colours) const {
        return Style == style && Scale == scale && Built == colours && !Atlas[1].isNull();
    }
    // kLineShapeCount cells in a row, by LineShape::Index.
    const QImage& normalAtlas() const { return Atlas[0]; }

    // As TabGlyphs::copyTo, for the shape of that index.
    void copyTo(uchar* targetBits, qsizetype targetStride, int x, int y, int shapeIndex,
                bool selected) const;

  private:
    QImage Atlas[2];
    viv::LineStyle Style = viv::LineStyle::Ascii;
    int Scale = 0;
    TabGlyphs::Colours Built;
};

}  // namespace viv::ui
