/*
 * Draws each byte's glyph once into a one-row image, from which cells are then copied. Both build
 * methods go through render, which places the cells by byte value and then records the scale and
 * colours. They differ in how many atlases are drawn and which bytes get ink, and Whole keeps that
 * difference. The atlases must be filled before copyTo, which cuts cells out at the recorded
 * scale.
 */
#include "ui/render/tab_view_glyphs.h"

#include <QFontMetrics>
#include <QPainter>

#include "canvas/cell_look.h"
#include "ui/render/atlas_cell.h"
#include "ui/render/canvas_font.h"
#include "ui/render/cp1252_text.h"

namespace viv::ui {

namespace {

constexpr int kGlyphCount = TabGlyphs::kEmpty + 1;

}  // namespace

void TabGlyphs::build(int scale, const Colours& colours) {
    render(scale, colours, 2, std::bitset<256>().set());
    Whole = true;
}

// Atlas 1 keeps its earlier content, so Whole turns false and isBuiltFor no longer matches.
void TabGlyphs::buildOnly(int scale, const Colours& colours, const std::bitset<256>& bytes) {
    render(scale, colours, 1, bytes);
    Whole = false;
}

// Atlas 0 in the normal colours, atlas 1 (when atlases is 2) in the selected ones.
void TabGlyphs::render(int scale, const Colours& colours, int atlases,
                       const std::bitset<256>& bytes) {
    const QFont font = canvasFont();
    const QFontMetrics metrics(font);
    // Centres the font's height in the cell: ascent 10 and descent 3 in 15 pixels give 1 + 10 =
    // 11.
    const int baseline =
        (kCellHeight - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();

    for (int selected = 0; selected < atlases; ++selected) {
        const QColor ink = selected ? colours.SelectedText : colours.Text;
        QImage& atlas = Atlas[selected];
        atlas = QImage(kGlyphCount * kCellWidth * scale, kCellHeight * scale, QImage::Format_RGB32);
        atlas.fill(selected ? colours.SelectedBackground : colours.Background);

        QPainter painter(&atlas);
        painter.scale(scale, scale);
        painter.setFont(font);
        painter.setPen(ink);
        for (int byte = 0; byte < 256; ++byte) {
            const auto code = static_cast<unsigned char>(byte);
            const QRect cell(byte * kCellWidth, 0, kCellWidth, kCellHeight);
            const viv::CellLook look = viv::LookOf(code);
            // A skipped cell keeps the background fill, as does cell 256, which this loop never
            // reaches.
            if (look == viv::CellLook::Blank || !bytes[code]) continue;
            // Without the clip, a wide glyph would leave ink in the next byte's cell.
            painter.setClipRect(cell);
            if (look == viv::CellLook::Box) {
                // A byte with no character stays in the text as it is; a small box shows
                // that something is there.
                painter.drawRect(cell.adjusted(1, 3, -3, -4));
                continue;
            }
            const QString text = fromCp1252(code);
            const int advance = metrics.horizontalAdvance(text);
            painter.drawText(QPoint(cell.left() + (kCellWidth - advance) / 2, baseline), text);
        }
    }
    Scale = scale;
    Built = colours;
}

void TabGlyphs::copyTo(uchar* targetBits, qsizetype targetStride, int x, int y, int glyph,
                       bool selected) const {
    CopyAtlasCell(Atlas[selected ? 1 : 0], glyph, Scale, targetBits, targetStride, x, y);
}

}  // namespace viv::ui
