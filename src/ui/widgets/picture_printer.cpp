#include "ui/widgets/picture_printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "ui/render/canvas_font.h"
#include "ui/render/cp1252_text.h"

namespace viv::ui {

namespace {

constexpr qreal kPointSize = 10;
// Below this a picture is no longer readable on paper: wider pictures are cut at the right edge.
constexpr qreal kSmallestScale = 0.3;

// The canvas's font, at a size for paper rather than for the screen's cells.
QFont pictureFont() {
    QFont font = canvasFont();
    font.setPointSizeF(kPointSize);
    return font;
}

// Grid geometry in the painter's unscaled coordinates.
struct Cells {
    qreal Width;
    qreal Height;
    qreal Ascent;
};

// Each cell shows what it shows on the canvas: nothing for a control byte, the small box for
// an undefined one.
void paintLine(QPainter& painter, const Cells& cells, qreal top, const std::string& line) {
    const QString shown = shownCharacters(line);
    for (qsizetype col = 0; col < shown.size(); ++col) {
        if (shown[col] == u' ') continue;
        // One drawText per cell keeps every character in its column even when a glyph comes
        // from a fallback font of another width.
        painter.drawText(QPointF(static_cast<qreal>(col) * cells.Width, top + cells.Ascent),
                         QString(shown[col]));
    }
}

}  // namespace

int printPictureLines(QPrinter& printer, const std::vector<std::string>& lines) {
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    const QFont font = pictureFont();
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const Cells cells{metrics.horizontalAdvance(QLatin1Char('M')), metrics.lineSpacing(),
                      metrics.ascent()};

    size_t widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, line.size());
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const qreal pictureWidth = static_cast<qreal>(widest) * cells.Width;
    const qreal scale =
        pictureWidth > page.width() ? std::max(page.width() / pictureWidth, kSmallestScale) : 1.0;
    painter.scale(scale, scale);
    const size_t rowsPerPage = std::max<size_t>(
        1, static_cast<size_t>(std::floor(page.height() / (cells.Height * scale))));

    int pages = 1;
    for (size_t row = 0; row < lines.size(); ++row) {
        const size_t rowOnPage = row % rowsPerPage;
        if (row > 0 && rowOnPage == 0) {
            if (!printer.newPage()) {
                painter.end();
                return 0;
            }
            ++pages;
        }
        paintLine(painter, cells, static_cast<qreal>(rowOnPage) * cells.Height, lines[row]);
    }
    return painter.end() ? pages : 0;
}

bool printPicture(QWidget* parent, const std::vector<std::string>& lines) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted) return false;
    return printPictureLines(printer, lines) > 0;
}

}  // namespace viv::ui
