/*
 * Chooses the canvas font by trying pixel sizes downward until one fits the cell, first for the
 * preferred family, then for the system's fixed font if Qt resolves that family to another.
 */
#include "ui/render/canvas_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include "tools/canvas_font.h"
#include "tools/cell_geometry.h"

namespace viv::ui {

namespace {

bool fitsCell(const QFont& font) {
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(QLatin1Char('M')) <= viv::kCellWidth &&
           metrics.ascent() + metrics.descent() <= viv::kCellHeight;
}

// The largest pixel size, from the canvas font's own size down, whose glyphs fit the cell.
QFont sizedToCell(QFont font) {
    font.setStyleHint(QFont::TypeWriter);
    font.setKerning(false);
    font.setFixedPitch(true);
    // The last size tried is 7; if even that is too big, the font is returned at 7 all the same.
    for (int pixels = viv::kCanvasFontPixels; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        if (fitsCell(font)) return font;
    }
    return font;
}

}  // namespace

QFont canvasFont() {
    const QString family = QString::fromLatin1(
        viv::kCanvasFontFamily.data(), static_cast<qsizetype>(viv::kCanvasFontFamily.size()));
    const QFont preferred = sizedToCell(QFont(family));
    // QFont accepts a missing family and silently substitutes another; QFontInfo names the one
    // really used.
    if (QFontInfo(preferred).family().contains(QLatin1String("DejaVu"))) return preferred;
    return sizedToCell(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

}  // namespace viv::ui
