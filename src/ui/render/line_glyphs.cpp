#include "ui/render/line_glyphs.h"

#include <QPainterPath>
#include <QPolygonF>

#include "tools/cell_geometry.h"
#include "ui/render/atlas_cell.h"

namespace viv::ui {

namespace {

using viv::kArmDown;
using viv::kArmLeft;
using viv::kArmRight;
using viv::kArmUp;

// Where the bands lie across a cell, in pixels of the 8 x 15 cell (times the scale on the
// device): an upright line's band [Left, Right) and a level one's [Top, Bottom). Whole pixels,
// so that a band is sharp and lands on the same device pixels in every cell at every scale.
struct Band {
    int Low;
    int High;
};
// The single line through the middle: column 3 of 0..7, row 7 of 0..14.
constexpr Band kUpright{3, 4};
constexpr Band kLevel{7, 8};
// Heavy: twice as thick, the single band and the next pixel.
constexpr Band kHeavyUpright{3, 5};
constexpr Band kHeavyLevel{7, 9};
// Double: two single bands with a pixel between them, around the single band.
constexpr Band kDoubleUpright[2] = {{2, 3}, {4, 5}};
constexpr Band kDoubleLevel[2] = {{6, 7}, {8, 9}};
// A rounded corner's radius, between the line's middle and the arc's centre.
constexpr double kCornerRadius = 3;

bool has(unsigned char arms, unsigned char arm) {
    return (arms & arm) != 0;
}

// One band per arm, from the edge to the far side of the crossing band, so that every joint
// (corner, tee, cross) is filled whole.
void drawBandArms(QPainter& painter, unsigned char arms, Band upright, Band level,
                  const QColor& ink) {
    if (has(arms, kArmLeft))
        painter.fillRect(QRect(0, level.Low, upright.High, level.High - level.Low), ink);
    if (has(arms, kArmRight))
        painter.fillRect(
            QRect(upright.Low, level.Low, kCellWidth - upright.Low, level.High - level.Low), ink);
    if (has(arms, kArmUp))
        painter.fillRect(QRect(upright.Low, 0, upright.High - upright.Low, level.High), ink);
    if (has(arms, kArmDown))
        painter.fillRect(
            QRect(upright.Low, level.Low, upright.High - upright.Low, kCellHeight - level.Low),
            ink);
}

// A level band from x to x2 (exclusive) and an upright one from y to y2.
void level(QPainter& painter, Band band, int from, int to, const QColor& ink) {
    if (to > from) painter.fillRect(QRect(from, band.Low, to - from, band.High - band.Low), ink);
}
void upright(QPainter& painter, Band band, int from, int to, const QColor& ink) {
    if (to > from) painter.fillRect(QRect(band.Low, from, band.High - band.Low, to - from), ink);
}

// Double lines: each of the four bands (upper and lower level, left and right upright) runs on
// each side where the cell has an arm, and stops where it meets the other direction's bands:
// at the near band of an arm on its own side (an inner corner, "╝"'s upper-left), else on
// through the middle when the opposite arm goes on, else at the far band (an outer corner).
//
//     ╔══        the upper band starts at the left band's left edge (outer corner),
//     ║╔═        the lower one at the right band's left edge (inner corner)
void drawDoubleArms(QPainter& painter, unsigned char arms, const QColor& ink) {
    const Band left = kDoubleUpright[0], right = kDoubleUpright[1];
    const Band upper = kDoubleLevel[0], lower = kDoubleLevel[1];
    // The level bands: upper meets an up arm, lower a down arm.
    for (const auto& [band, towardArm] : {std::pair{upper, kArmUp}, std::pair{lower, kArmDown}}) {
        const bool toward = has(arms, towardArm);
        if (has(arms, kArmLeft)) {
            const int end = toward ? left.High : has(arms, kArmRight) ? kCellWidth : right.High;
            level(painter, band, 0, end, ink);
        }
        if (has(arms, kArmRight)) {
            const int start = toward ? right.Low : has(arms, kArmLeft) ? kCellWidth : left.Low;
            level(painter, band, start, kCellWidth, ink);
        }
    }
    // The upright bands: left meets a left arm, right a right arm.
    for (const auto& [band, towardArm] : {std::pair{left, kArmLeft}, std::pair{right, kArmRight}}) {
        const bool toward = has(arms, towardArm);
        if (has(arms, kArmUp)) {
            const int end = toward ? upper.High : has(arms, kArmDown) ? kCellHeight : lower.High;
            upright(painter, band, 0, end, ink);
        }
        if (has(arms, kArmDown)) {
            const int start = toward ? lower.Low : has(arms, kArmUp) ? kCellHeight : upper.Low;
            upright(painter, band, start, kCellHeight, ink);
        }
    }
}

// A rounded corner: the two arms straight from the edges to a quarter circle between them,
// centred a radius away from the middle toward both arms, through the bands' middles.
void drawRoundedCorner(QPainter& painter, unsigned char arms, const QColor& ink) {
    const double midX = (kUpright.Low + kUpright.High) / 2.0;
    const double midY = (kLevel.Low + kLevel.High) / 2.0;
    const int dx = has(arms, kArmRight) ? 1 : -1;
    const int dy = has(arms, kArmDown) ? 1 : -1;
    const double centreX = midX + dx * kCornerRadius;
    const double centreY = midY + dy * kCornerRadius;
    // The straight parts, to where the arc takes over.
    // The pixel each of the arc's ends lies in.
    const int arcX = static_cast<int>(centreX);
    const int arcY = static_cast<int>(centreY);
    if (dx > 0) {
        level(painter, kLevel, arcX, kCellWidth, ink);
    } else {
        level(painter, kLevel, 0, arcX + 1, ink);
    }
    if (dy > 0) {
        upright(painter, kUpright, arcY, kCellHeight, ink);
    } else {
        upright(painter, kUpright, 0, arcY + 1, ink);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, kUpright.High - kUpright.Low, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF circle(centreX - kCornerRadius, centreY - kCornerRadius, 2 * kCornerRadius,
                        2 * kCornerRadius);
    // Qt's angles run counter-clockwise from three o'clock: the quarter that faces the cell's
    // middle, from one arm's end to the other's.
    const double startAngle = dx > 0 ? (dy > 0 ? 90 : 180) : (dy > 0 ? 0 : 270);
    QPainterPath arc;
    arc.arcMoveTo(circle, startAngle);
    arc.arcTo(circle, startAngle, 90);
    painter.drawPath(arc);
    painter.restore();
}

// A filled triangle pointing the way of the head, over the arm of the line it ends (drawn by
// the caller in the line's style): its base at the cell's edge for the level heads (the cell is
// narrow), a little way in for the upright ones (the cell is tall).
void drawArrowHead(QPainter& painter, viv::ArrowHead head, const QColor& ink) {
    const double midX = (kUpright.Low + kUpright.High) / 2.0;
    const double midY = (kLevel.Low + kLevel.High) / 2.0;
    constexpr double kHalfBase = 4;
    QPolygonF triangle;
    switch (head) {
        case viv::ArrowHead::Right:
            triangle << QPointF(0, midY - kHalfBase) << QPointF(0, midY + kHalfBase)
                     << QPointF(kCellWidth, midY);
            break;
        case viv::ArrowHead::Left:
            triangle << QPointF(kCellWidth, midY - kHalfBase)
                     << QPointF(kCellWidth, midY + kHalfBase) << QPointF(0, midY);
            break;
        case viv::ArrowHead::Up:
            triangle << QPointF(midX - kHalfBase, 11) << QPointF(midX + kHalfBase, 11)
                     << QPointF(midX, 3);
            break;
        case viv::ArrowHead::Down:
            triangle << QPointF(midX - kHalfBase, 4) << QPointF(midX + kHalfBase, 4)
                     << QPointF(midX, 12);
            break;
        case viv::ArrowHead::None:
            return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(triangle);
    painter.restore();
}

// The arm of the line an arrow head ends: the side the line comes in from.
unsigned char armInto(viv::ArrowHead head) {
    switch (head) {
        case viv::ArrowHead::Right:
            return kArmLeft;
        case viv::ArrowHead::Left:
            return kArmRight;
        case viv::ArrowHead::Up:
            return kArmDown;
        case viv::ArrowHead::Down:
            return kArmUp;
        case viv::ArrowHead::None:
            break;
    }
    return 0;
}

bool isCorner(unsigned char arms) {
    return arms == (kArmRight | kArmDown) || arms == (kArmLeft | kArmDown) ||
           arms == (kArmRight | kArmUp) || arms == (kArmLeft | kArmUp);
}

}  // namespace

void drawLineShape(QPainter& painter, QPoint topLeft, viv::LineShape shape, viv::LineStyle style,
                   int scale, const QColor& ink) {
    if (shape.Stays() || style == viv::LineStyle::Ascii) return;
    painter.save();
    painter.translate(topLeft);
    painter.scale(scale, scale);
    painter.setClipRect(QRect(0, 0, kCellWidth, kCellHeight));
    const unsigned char arms =
        shape.Arrow != viv::ArrowHead::None ? armInto(shape.Arrow) : shape.Arms;
    if (style == viv::LineStyle::Double) {
        drawDoubleArms(painter, arms, ink);
    } else if (style == viv::LineStyle::Heavy) {
        drawBandArms(painter, arms, kHeavyUpright, kHeavyLevel, ink);
    } else if (style == viv::LineStyle::Rounded && isCorner(arms)) {
        drawRoundedCorner(painter, arms, ink);
    } else {
        drawBandArms(painter, arms, kUpright, kLevel, ink);
    }
    if (shape.Arrow != viv::ArrowHead::None) drawArrowHead(painter, shape.Arrow, ink);
    painter.restore();
}

void LineGlyphs::build(viv::LineStyle style, int scale, const TabGlyphs::Colours& colours,
                       int atlases) {
    for (int selected = 0; selected < 2; ++selected) {
        QImage& atlas = Atlas[selected];
        if (selected >= atlases) {
            atlas = QImage();
            continue;
        }
        atlas = QImage(viv::kLineShapeCount * kCellWidth * scale, kCellHeight * scale,
                       QImage::Format_RGB32);
        atlas.fill(selected ? colours.SelectedBackground : colours.Background);
        QPainter painter(&atlas);
        for (int index = 1; index < viv::kLineShapeCount; ++index) {
            drawLineShape(painter, QPoint(index * kCellWidth * scale, 0),
                          viv::LineShapeOfIndex(index), style, scale,
                          selected ? colours.SelectedText : colours.Text);
        }
    }
    Style = style;
    Scale = scale;
    Built = colours;
}

void LineGlyphs::copyTo(uchar* targetBits, qsizetype targetStride, int x, int y, int shapeIndex,
                        bool selected) const {
    CopyAtlasCell(Atlas[selected && !Atlas[1].isNull() ? 1 : 0], shapeIndex, Scale, targetBits,
                  targetStride, x, y);
}

}  // namespace viv::ui
