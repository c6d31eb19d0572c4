#include "ui/widgets/tab_view.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QtMath>
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "tools/zoom_levels.h"
#include "ui/render/canvas_font.h"
#include "ui/render/cp1252_text.h"

namespace viv::ui {

namespace {

using viv::kCellHeight;
using viv::kCellWidth;
constexpr int kCaretWidth = 2;

// The smallest multiple of step that is at least value, and never below zero.
int roundUpTo(long long value, int step) {
    if (value <= 0) return 0;
    const long long rounded = (value + step - 1) / step * step;
    return static_cast<int>(std::min<long long>(rounded, INT_MAX / step * step));
}

int floorDiv(int value, int step) {
    return value >= 0 ? value / step : -((-value + step - 1) / step);
}

}  // namespace

TabView::TabView(viv::Editor& editor, QWidget* parent)
    : QFrame(parent),
      Model(editor),
      HorizontalBar(new QScrollBar(Qt::Horizontal, this)),
      VerticalBar(new QScrollBar(Qt::Vertical, this)) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Hover moves feed the status bar's cell readout in both modes.
    setMouseTracking(true);
    // Every pixel is painted: the frame by QFrame, the rest by the cells.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(canvasFont());
    for (QScrollBar* bar : {HorizontalBar, VerticalBar}) {
        bar->hide();
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setCursor(Qt::ArrowCursor);
    }
    connect(HorizontalBar, &QScrollBar::valueChanged, this, [this](int x) {
        setOffset({x, Offset.y()});
    });
    connect(VerticalBar, &QScrollBar::valueChanged, this, [this](int y) {
        setOffset({Offset.x(), y});
    });
    watchParent();
}

void TabView::setReadOnly(bool readOnly) {
    ReadOnly = readOnly;
    updateInputMethod();
    Selecting = false;
    viv::TextCursor& text = Model.Text;
    if (readOnly && text.Anchor != text.Caret) {
        const viv::TextRange before = selection();
        text.Anchor = text.Caret;
        updateSelectionLines(before, selection());
    }
    restartBlink();
    update(caretRect());
}

QPoint TabView::scrollOffset() const {
    return Offset;
}

QPoint TabView::caret() const {
    return {Model.Text.Caret.Col, Model.Text.Caret.Line};
}

QString TabView::selectedText() const {
    return fromCp1252(viv::SelectedBytes(Model));
}

QSize TabView::sizeHint() const {
    return {(viv::Canvas::kStartCols + 1) * kCellWidth,
            (viv::Canvas::kStartRows + 1) * kCellHeight};
}

// --- Mapping between pixels and cells -----------------------------------------------

QRect TabView::cellsArea() const {
    return Zoom == viv::kUnzoomed ? contentsRect() : ZoomedArea;
}

// Floor division by the zoom: a pointer left of or above the grid stays there, as at 100 %.
QPoint TabView::gridPoint(QPointF widgetPos) const {
    const QPoint pixel(qFloor(widgetPos.x()), qFloor(widgetPos.y()));
    const QPoint zoomed = pixel - cellsArea().topLeft() + Offset;
    return {floorDiv(zoomed.x(), Zoom), floorDiv(zoomed.y(), Zoom)};
}

viv::Cell TabView::cellAt(QPoint widgetPixel) const {
    const QPoint pixel = gridPoint(widgetPixel);
    return viv::PixelToCell(pixel.x(), pixel.y());
}

std::optional<viv::Cell> TabView::cellUnderPointer() const {
    return cellAtPoint(mapFromGlobal(QCursor::pos()));
}

std::optional<viv::Cell> TabView::cellAtPoint(QPoint widgetPos) const {
    if (!cellsArea().contains(widgetPos)) return std::nullopt;
    return cellAt(widgetPos);
}

viv::Cell TabView::firstCellInView() const {
    return cellAt(cellsArea().topLeft());
}

QRect TabView::cellsBox(int firstRow, int lastRow, int firstCol, int lastCol) const {
    const QPoint origin = cellsArea().topLeft() - Offset;
    return {origin.x() + viv::CellLeft(firstCol) * Zoom, origin.y() + viv::CellTop(firstRow) * Zoom,
            (lastCol - firstCol + 1) * kCellWidth * Zoom,
            (lastRow - firstRow + 1) * kCellHeight * Zoom};
}

// The block is first cut to the cells in view, so that a block as long as a line
// (lastCol INT_MAX) stays within int.
QRect TabView::cellsRect(int firstRow, int lastRow, int firstCol, int lastCol) const {
    const QRect area = cellsArea();
    if (area.isEmpty()) return {};
    const int width = kCellWidth * Zoom;
    const int height = kCellHeight * Zoom;
    firstCol = std::max(firstCol, Offset.x() / width);
    lastCol = std::min(lastCol, (Offset.x() + area.width() - 1) / width);
    firstRow = std::max(firstRow, Offset.y() / height);
    lastRow = std::min(lastRow, (Offset.y() + area.height() - 1) / height);
    if (firstCol > lastCol || firstRow > lastRow) return {};
    return cellsBox(firstRow, lastRow, firstCol, lastCol) & area;
}

QRect TabView::caretRectAt(viv::TextPos caret) const {
    return cellsRect(caret.Line, caret.Line, caret.Col, caret.Col);
}

// --- Repainting -----------------------------------------------------------------------

void TabView::refreshChanged() {
    const viv::DirtyRegion dirty = Model.Picture.TakeDirty();
    if (dirty.Empty) {
        // The grid's size may have changed, which marks nothing.
        if (Zoom != viv::kUnzoomed) placeScrollBars();
        return;
    }
    if (dirty.Everything) {
        clampCaretToText();
        fitOffsetToText();
        update();
        return;
    }
    clampCaretToText();
    if (Zoom != viv::kUnzoomed) noteChangedLines(dirty);
    if (LineStyle == viv::LineStyle::Ascii) {
        update(cellsRect(dirty.FirstRow, dirty.LastRow, dirty.FirstCol, dirty.LastCol));
        return;
    }
    // A line cell shows its neighbours' lines: the cells around the change may look otherwise.
    const int lastCol =
        dirty.LastCol == viv::DirtyRegion::kLineEnd ? dirty.LastCol : dirty.LastCol + 1;
    update(cellsRect(std::max(0, dirty.FirstRow - 1), dirty.LastRow + 1,
                     std::max(0, dirty.FirstCol - 1), lastCol));
}

void TabView::setLineStyle(viv::LineStyle style) {
    if (style == LineStyle) return;
    LineStyle = style;
    update();
}

template <typename CellAt, typename GlyphAt>
void TabView::placeOverlay(size_t count, CellAt cellAt, GlyphAt glyphAt) {
    const QRect before = OverlayBox;
    OverlayGlyphs.clear();
    OverlayBox = {};
    if (count > 0) {
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        for (size_t i = 0; i < count; ++i) {
            const viv::Cell cell = cellAt(i);
            left = std::min(left, cell.Col);
            right = std::max(right, cell.Col);
            top = std::min(top, cell.Row);
            bottom = std::max(bottom, cell.Row);
        }
        OverlayBox = QRect(QPoint(left, top), QPoint(right, bottom));
        OverlayGlyphs.assign(static_cast<size_t>(OverlayBox.width()) * OverlayBox.height(), 0);
        for (size_t i = 0; i < count; ++i) {
            const viv::Cell cell = cellAt(i);
            OverlayGlyphs[static_cast<size_t>(cell.Row - top) * OverlayBox.width() +
                          (cell.Col - left)] = static_cast<uint16_t>(glyphAt(i) + 1);
        }
    }
    // While lines show, the cells around the overlay join its lines, or joined them.
    const int around = LineStyle == viv::LineStyle::Ascii ? 0 : 1;
    for (const QRect& box : {before, OverlayBox}) {
        if (box.isNull()) continue;
        update(cellsRect(std::max(0, box.top() - around), box.bottom() + around,
                         std::max(0, box.left() - around), box.right() + around));
    }
}

void TabView::setOverlay(const std::vector<viv::Cell>& cells, int glyph) {
    placeOverlay(
        cells.size(), [&cells](size_t i) { return cells[i]; }, [glyph](size_t) { return glyph; });
}

void TabView::setOverlay(const std::vector<viv::PreviewCell>& cells) {
    placeOverlay(
        cells.size(), [&cells](size_t i) { return cells[i].At; },
        [&cells](size_t i) { return static_cast<int>(cells[i].Byte); });
}

int TabView::overlayGlyphAt(int col, int row) const {
    if (OverlayGlyphs.empty() || !OverlayBox.contains(col, row)) return -1;
    return OverlayGlyphs[static_cast<size_t>(row - OverlayBox.top()) * OverlayBox.width() +
                         (col - OverlayBox.left())] -
           1;
}

// The rule read in the picture as the canvas shows it, as an export would once the overlay's
// cells are written: a floating block lands where it floats, a figure's preview is what its
// release draws. A blank overlay cell reads as a space.
viv::LineShape TabView::shownLineShape(int col, int row) const {
    const viv::CanvasLines& lines = Model.Picture.Lines();
    const auto at = [this, &lines](int c, int r) -> char {
        const int covering = overlayGlyphAt(c, r);
        if (covering >= 0) return covering < TabGlyphs::kEmpty ? static_cast<char>(covering) : ' ';
        if (c < 0 || r < 0 || r >= lines.Count()) return ' ';
        const std::string& line = lines.Get(r);
        return static_cast<size_t>(c) < line.size() ? line[static_cast<size_t>(c)] : ' ';
    };
    return viv::LineShapeOf(at(col, row), at(col - 1, row), at(col + 1, row), at(col, row - 1),
                            at(col, row + 1));
}

void TabView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!contentsRect().contains(event->rect())) drawFrame(&painter);
    const QRect cells = cellsArea();
    if (Zoom != viv::kUnzoomed) {
        // The corner between the scroll bars, and what the window cuts off.
        for (const QRect& rest : QRegion(contentsRect()) - cells) {
            painter.fillRect(rest & event->rect(), palette().window());
        }
    }
    const QRect area = event->rect() & cells;
    if (area.isEmpty()) return;
    painter.setClipRect(area);
    paintCells(painter, area);
    if (!Outline.isNull()) paintOutline(painter);
    if (LabelCaret) paintCellOutline(painter, *LabelCaret);
    if (KeyboardCursor) paintCellOutline(painter, *KeyboardCursor);
    if (showsCaret() && CaretOn) paintCaret(painter);
}

void TabView::setSelectionOutline(const QRect& cells) {
    if (cells == Outline) return;
    updateOutlineCells(Outline);
    Outline = cells;
    updateOutlineCells(Outline);
}

// The outline runs just inside the box's edge cells: only those need painting again.
void TabView::updateOutlineCells(const QRect& cells) {
    if (cells.isNull()) return;
    update(cellsRect(cells.top(), cells.top(), cells.left(), cells.right()));
    update(cellsRect(cells.bottom(), cells.bottom(), cells.left(), cells.right()));
    update(cellsRect(cells.top(), cells.bottom(), cells.left(), cells.left()));
    update(cellsRect(cells.top(), cells.bottom(), cells.right(), cells.right()));
}

// Black and white dashes: seen on any glyph and on the highlighted overlay alike, along the
// inside of the box's edge cells. Zoomed, the line and its dashes (measured in line widths)
// grow with the cells. Qt lays a one-pixel line on the pixels right of and below its path and
// centres a wider one on it, hence a path of its own for each.
void TabView::paintOutline(QPainter& painter) {
    const QRect box = cellsBox(Outline.top(), Outline.bottom(), Outline.left(), Outline.right());
    if (Zoom == viv::kUnzoomed) {
        const QRect line = box.adjusted(0, 0, -1, -1);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(line);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(line);
        return;
    }
    const qreal half = Zoom / 2.0;
    const QRectF line = QRectF(box).adjusted(half, half, -half, -half);
    painter.setPen(QPen(Qt::white, Zoom, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(line);
    painter.setPen(QPen(Qt::black, Zoom, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(line);
}

void TabView::setLabelCaret(std::optional<viv::Cell> cell) {
    if (cell == LabelCaret) return;
    for (const std::optional<viv::Cell>& at : {LabelCaret, cell}) {
        if (at) update(cellsRect(at->Row, at->Row, at->Col, at->Col));
    }
    const bool began = cell && !LabelCaret;
    const bool ended = !cell && LabelCaret;
    LabelCaret = cell;
    if (began || ended) updateInputMethod();
}

// The input method caches the answer to ImEnabled from its last query (at a focus change):
// it is asked again, or a dead key pressed in a label would still go uncomposed.
void TabView::updateInputMethod() {
    setAttribute(Qt::WA_InputMethodEnabled, takesComposedText());
    if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

void TabView::setKeyboardCursor(std::optional<viv::Cell> cell) {
    if (cell == KeyboardCursor) return;
    for (const std::optional<viv::Cell>& at : {KeyboardCursor, cell}) {
        if (at) update(cellsRect(at->Row, at->Row, at->Col, at->Col));
    }
    KeyboardCursor = cell;
}

// The label caret's and the keyboard cursor's look: a solid outline just inside the cell,
// in the highlight colour, one pixel thick a zoom level: the character under it stays
// readable, and it does not look like the selection's dashes.
void TabView::paintCellOutline(QPainter& painter, viv::Cell at) {
    const QRect cell = cellsBox(at.Row, at.Row, at.Col, at.Col);
    const qreal half = Zoom / 2.0;
    painter.setPen(QPen(palette().color(QPalette::Highlight), Zoom, Qt::SolidLine, Qt::FlatCap,
                        Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(cell).adjusted(half, half, -half, -half));
}

// Composes the cells under `area` from the glyph cache into one image, then draws that
// image once: only the visible cells are read, however long the lines.
// Zoomed, the glyphs come from the same cache built at the zoom times the screen's density:
// drawn at the size they show, never a smaller glyph stretched.
void TabView::paintCells(QPainter& painter, const QRect& area) {
    const viv::Cell first = cellAt(area.topLeft());
    const viv::Cell last = cellAt(area.bottomRight());
    const int firstCol = first.Col;
    const int lastCol = last.Col;
    const int firstRow = first.Row;
    const int lastRow = last.Row;
    const int cols = lastCol - firstCol + 1;
    const int rows = lastRow - firstRow + 1;

    const int scale = Zoom * std::max(1, qRound(devicePixelRatioF()));
    const TabGlyphs::Colours colours{Qt::black, Qt::white,
                                     palette().color(QPalette::HighlightedText),
                                     palette().color(QPalette::Highlight)};
    if (!Glyphs.isBuiltFor(scale, colours)) Glyphs.build(scale, colours);
    const bool drawsLines = LineStyle != viv::LineStyle::Ascii;
    if (drawsLines && !LineCells.isBuiltFor(LineStyle, scale, colours))
        LineCells.build(LineStyle, scale, colours, 2);

    const int width = cols * kCellWidth * scale;
    const int height = rows * kCellHeight * scale;
    if (Frame.width() < width || Frame.height() < height) {
        Frame = QImage(std::max(width, Frame.width()), std::max(height, Frame.height()),
                       QImage::Format_RGB32);
    }
    uchar* bits = Frame.bits();
    const qsizetype stride = Frame.bytesPerLine();

    const viv::TextRange selected = selection();
    const viv::CanvasLines& lines = Model.Picture.Lines();
    const std::vector<std::string>& picture = lines.All();
    for (int row = firstRow; row <= lastRow; ++row) {
        const std::string& line = lines.Get(row);
        const int length = row < lines.Count() ? static_cast<int>(line.size()) : -1;
        // Selected columns of this row; the cell just past the end stands for the line
        // break when the selection goes on to the next line.
        int selectedFrom = INT_MAX, selectedTo = INT_MIN;
        if (!selected.Empty() && row >= selected.Start.Line && row <= selected.End.Line) {
            selectedFrom = row == selected.Start.Line ? selected.Start.Col : 0;
            selectedTo = row == selected.End.Line ? selected.End.Col : length + 1;
        }
        const int y = (row - firstRow) * kCellHeight * scale;
        const uint16_t* overlay = nullptr;
        if (!OverlayGlyphs.empty() && row >= OverlayBox.top() && row <= OverlayBox.bottom()) {
            overlay =
                &OverlayGlyphs[static_cast<size_t>(row - OverlayBox.top()) * OverlayBox.width()];
        }
        // Rows whose lines may join the overlay's: their cells are read with it over them.
        const bool nearOverlay =
            !OverlayGlyphs.empty() && row >= OverlayBox.top() - 1 && row <= OverlayBox.bottom() + 1;
        for (int col = firstCol; col <= lastCol; ++col) {
            int glyph = col < length ? static_cast<unsigned char>(line[static_cast<size_t>(col)])
                                     : TabGlyphs::kEmpty;
            bool inSelection = col >= selectedFrom && col < selectedTo;
            if (overlay && col >= OverlayBox.left() && col <= OverlayBox.right() &&
                overlay[col - OverlayBox.left()] != 0) {
                glyph = overlay[col - OverlayBox.left()] - 1;
                inSelection = true;
            }
            if (drawsLines && glyph < TabGlyphs::kEmpty &&
                viv::MayShowALine(static_cast<char>(glyph))) {
                const int shape = nearOverlay ? shownLineShape(col, row).Index()
                                              : viv::LineShapeAt(picture, col, row).Index();
                if (shape != 0) {
                    LineCells.copyTo(bits, stride, (col - firstCol) * kCellWidth * scale, y, shape,
                                     inSelection);
                    continue;
                }
            }
            Glyphs.copyTo(bits, stride, (col - firstCol) * kCellWidth * scale, y, glyph,
                          inSelection);
        }
    }

    painter.drawImage(cellsBox(firstRow, lastRow, firstCol, lastCol), Frame,
                      QRect(0, 0, width, height));
}

// A bar along the cell's left edge, or under the cell when typing overwrites; as thick as the
// zoom makes a pixel.
void TabView::paintCaret(QPainter& painter) {
    if (caretRect().isEmpty()) return;
    const viv::TextPos caret = Model.Text.Caret;
    const QRect cell = cellsBox(caret.Line, caret.Line, caret.Col, caret.Col);
    const int thickness = kCaretWidth * Zoom;
    const QRect bar = Model.Text.Overwrite ? QRect(cell.left(), cell.bottom() + 1 - thickness,
                                                   cell.width(), thickness)
                                           : QRect(cell.topLeft(), QSize(thickness, cell.height()));
    painter.fillRect(bar, Qt::black);
}

void TabView::updateSelectionLines(viv::TextRange before, viv::TextRange after) {
    for (const viv::TextRange& range : {before, after}) {
        if (!range.Empty()) update(cellsRect(range.Start.Line, range.End.Line, 0, INT_MAX));
    }
}

// --- Scrolling ---------------------------------------------------------------------

void TabView::setOffset(QPoint offset) {
    if (Zoom != viv::kUnzoomed) {
        // Within the scroll bars' range, which every change of size or text has set.
        offset = {std::clamp(offset.x(), 0, HorizontalBar->maximum()),
                  std::clamp(offset.y(), 0, VerticalBar->maximum())};
    }
    if (offset == Offset) return;
    Offset = offset;
    const QSignalBlocker quietX(HorizontalBar);
    const QSignalBlocker quietY(VerticalBar);
    HorizontalBar->setValue(Offset.x());
    VerticalBar->setValue(Offset.y());
    update();
}

// Scrolls just enough for the caret to show: a whole row, and the caret bar within the
// width (so a caret after the last column of a full grid line needs no scroll).
void TabView::ensureCaretVisible() {
    ensureVisible(Model.Text.Caret.Col, Model.Text.Caret.Line, kCaretWidth);
}

void TabView::scrollCellIntoView(viv::Cell cell) {
    ensureVisible(cell.Col, cell.Row, kCellWidth);
}

void TabView::ensureVisible(int col, int row, int width) {
    const QRect area = cellsArea();
    const int cellWidth = kCellWidth * Zoom;
    const int cellHeight = kCellHeight * Zoom;
    const int zoomedWidth = width * Zoom;
    const long long x = static_cast<long long>(col) * cellWidth;
    const long long y = static_cast<long long>(row) * cellHeight;
    QPoint offset = Offset;
    if (x < offset.x()) {
        offset.setX(static_cast<int>(x));
    } else if (x + zoomedWidth > offset.x() + area.width()) {
        offset.setX(roundUpTo(x + zoomedWidth - area.width(), cellWidth));
    }
    if (y < offset.y()) {
        offset.setY(static_cast<int>(y));
    } else if (y + cellHeight > offset.y() + area.height()) {
        offset.setY(roundUpTo(y + cellHeight - area.height(), cellHeight));
    }
    setOffset(offset);
}

QPoint TabView::maxOffset(QSize area) const {
    const long long textWidth = static_cast<long long>(LongestLine) * kCellWidth + kCaretWidth;
    const long long gridWidth = static_cast<long long>(Model.Picture.GridCols) * kCellWidth;
    const long long rows = std::max(Model.Picture.Lines().Count(), Model.Picture.GridRows);
    return {roundUpTo(std::max(textWidth, gridWidth) * Zoom - area.width(), kCellWidth * Zoom),
            roundUpTo(rows * kCellHeight * Zoom - area.height(), kCellHeight * Zoom)};
}

void TabView::measureText() {
    size_t longest = 0;
    for (const std::string& line : Model.Picture.Lines().All()) {
        longest = std::max(longest, line.size());
    }
    LongestLine = static_cast<int>(std::min<size_t>(longest, INT_MAX));
}

// Only what the changed lines add: a line that got shorter leaves the scroll range as it was
// until the next measure, which is harmless (a little white to scroll to).
void TabView::noteChangedLines(const viv::DirtyRegion& dirty) {
    const viv::CanvasLines& lines = Model.Picture.Lines();
    const int last = std::min(dirty.LastRow, lines.Count() - 1);
    for (int row = std::max(dirty.FirstRow, 0); row <= last; ++row) {
        LongestLine = std::max(LongestLine, static_cast<int>(lines.Get(row).size()));
    }
    placeScrollBars();
}

// After the program replaced the text or the control changed size: scroll back as far
// as the text allows, so a text that fits shows from its first cell again. At 100 % the
// grid always fits, and the caret is followed in both modes as it always was; zoomed, the
// view keeps its place in draw mode, where no caret shows.
void TabView::fitOffsetToText() {
    measureText();
    if (Zoom != viv::kUnzoomed) placeScrollBars();
    const QPoint most = maxOffset(cellsArea().size());
    setOffset({std::min(Offset.x(), most.x()), std::min(Offset.y(), most.y())});
    if (!ReadOnly || Zoom == viv::kUnzoomed) ensureCaretVisible();
}

// Scroll bars as a scroll area shows them: each where the picture does not fit, the other
// one's room taken into account.
void TabView::placeScrollBars() {
    QRect shown = contentsRect();
    if (const QWidget* parent = parentWidget(); parent && !isWindow()) {
        shown &= QRect(-pos(), parent->size());
    }
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, VerticalBar);
    bool across = false, down = false;
    for (int pass = 0; pass < 3; ++pass) {
        const QSize room = shown.size() - QSize(down ? extent : 0, across ? extent : 0);
        const QPoint most = maxOffset(room);
        across = most.x() > 0;
        down = most.y() > 0;
    }
    QRect area = shown.adjusted(0, 0, down ? -extent : 0, across ? -extent : 0);
    if (area.isEmpty()) area = {};
    const QPoint most = maxOffset(area.size());

    const QSignalBlocker quietX(HorizontalBar);
    const QSignalBlocker quietY(VerticalBar);
    HorizontalBar->setGeometry(shown.left(), shown.bottom() + 1 - extent, area.width(), extent);
    HorizontalBar->setRange(0, across ? most.x() : 0);
    HorizontalBar->setPageStep(area.width());
    HorizontalBar->setSingleStep(kCellWidth * Zoom);
    HorizontalBar->setVisible(across);
    VerticalBar->setGeometry(shown.right() + 1 - extent, shown.top(), extent, area.height());
    VerticalBar->setRange(0, down ? most.y() : 0);
    VerticalBar->setPageStep(area.height());
    VerticalBar->setSingleStep(kCellHeight * Zoom);
    VerticalBar->setVisible(down);
    if (area != ZoomedArea) {
        ZoomedArea = area;
        update();
    }
    setOffset(Offset);
}

void TabView::setZoom(int level) {
    setZoom(level, cellsArea().topLeft());
}

void TabView::setZoom(int level, QPoint anchor) {
    if (level == Zoom) return;
    const QPointF grid = QPointF(anchor - cellsArea().topLeft() + Offset) / Zoom;
    Zoom = level;
    measureText();
    if (Zoom == viv::kUnzoomed) {
        for (QScrollBar* bar : {HorizontalBar, VerticalBar}) bar->hide();
    } else {
        placeScrollBars();
    }
    const QRect area = cellsArea();
    const QPoint wanted = (grid * Zoom).toPoint() - (anchor - area.topLeft());
    const QPoint most = maxOffset(area.size());
    setOffset({std::clamp(wanted.x(), 0, most.x()), std::clamp(wanted.y(), 0, most.y())});
    update();  // every cell at its new size
}

void TabView::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    fitOffsetToText();
}

void TabView::moveEvent(QMoveEvent* event) {
    QFrame::moveEvent(event);
    if (Zoom != viv::kUnzoomed) placeScrollBars();
}

// The window can cut the control off (a grid wider than the window): zoomed, the scroll bars
// follow the window's edge, so the parent's resizes are watched.
void TabView::watchParent() {
    if (parentWidget()) parentWidget()->installEventFilter(this);
}

bool TabView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && Zoom != viv::kUnzoomed) {
        placeScrollBars();
    }
    return QFrame::eventFilter(watched, event);
}

// Ctrl with the wheel zooms, a level a notch however finely the wheel reports its turn;
// zoomed, the wheel alone scrolls.
void TabView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        const int delta = event->angleDelta().y();
        if ((delta > 0 && WheelAngle < 0) || (delta < 0 && WheelAngle > 0)) WheelAngle = 0;
        WheelAngle += delta;
        const int notches = WheelAngle / QWheelEvent::DefaultDeltasPerStep;
        WheelAngle -= notches * QWheelEvent::DefaultDeltasPerStep;
        if (notches != 0) emit zoomWheelTurned(notches, event->position().toPoint());
        event->accept();
        return;
    }
    const QPoint delta = event->angleDelta();
    QScrollBar* bar = std::abs(delta.x()) > std::abs(delta.y()) || !VerticalBar->isVisible()
                          ? HorizontalBar
                          : VerticalBar;
    if (Zoom == viv::kUnzoomed || !bar->isVisible()) {
        event->ignore();
        return;
    }
    QApplication::sendEvent(bar, event);
}

// --- Caret and selection ------------------------------------------------------------

void TabView::clampCaretToText() {
    const viv::TextCursor before = Model.Text;
    viv::ClampCursorToText(Model);
    if (Model.Text == before) return;
    update(caretRectAt(before.Caret));
    updateSelectionLines(before.Selection(), selection());
    update(caretRect());
}

void TabView::showTextChange(const viv::TextCursor& before, bool edited) {
    if (edited) refreshChanged();
    if (Model.Text != before) {
        update(caretRectAt(before.Caret));
        updateSelectionLines(before.Selection(), selection());
        ensureCaretVisible();
    }
    update(caretRect());
    restartBlink();
    if (edited) emit textEdited();
    if (Model.Text != before) emit textCursorMoved();
}

void TabView::moveCaret(viv::TextPos to, bool extend, bool keepWantedCol) {
    const viv::TextCursor before = Model.Text;
    viv::MoveCaret(Model, to, extend, keepWantedCol);
    showTextChange(before, false);
}

void TabView::selectAll() {
    const viv::TextCursor before = Model.Text;
    viv::SelectAllText(Model);
    showTextChange(before, false);
}

bool TabView::showsCaret() const {
    return !ReadOnly && hasFocus();
}

void TabView::restartBlink() {
    CaretOn = true;
    const int halfPeriod = QApplication::cursorFlashTime() / 2;
    if (showsCaret() && halfPeriod > 0) {
        BlinkTimer.start(halfPeriod, this);
    } else {
        BlinkTimer.stop();
    }
}

void TabView::timerEvent(QTimerEvent* event) {
    if (event->timerId() != BlinkTimer.timerId()) {
        QFrame::timerEvent(event);
        return;
    }
    CaretOn = !CaretOn;
    update(caretRect());
}

// --- Pointer ------------------------------------------------------------------------

namespace {
// The caret goes to the gap between cells nearest the pointer.
viv::TextPos caretAt(QPoint grid) {
    return {floorDiv(grid.y(), kCellHeight), floorDiv(grid.x() + kCellWidth / 2, kCellWidth)};
}
}  // namespace

void TabView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = gridPoint(event->position());
    if (ReadOnly) {
        setFocus(Qt::MouseFocusReason);
    } else if (event->button() == Qt::LeftButton) {
        Selecting = true;
        moveCaret(caretAt(at), event->modifiers() & Qt::ShiftModifier);
    }
    emit pointerPressed(at.x(), at.y());
}

void TabView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = gridPoint(event->position());
    if (Selecting && !ReadOnly && (event->buttons() & Qt::LeftButton)) {
        moveCaret(caretAt(at), true);
    }
    emit pointerMoved(at.x(), at.y());
}

void TabView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = gridPoint(event->position());
    if (event->button() == Qt::LeftButton) Selecting = false;
    emit pointerReleased(at.x(), at.y(), event->modifiers());
}

// --- Focus --------------------------------------------------------------------------

void TabView::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    restartBlink();
    update(caretRect());
}

void TabView::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    BlinkTimer.stop();
    update(caretRect());
    // Menus, dialogs and other applications take the focus only for a while: the drag
    // state is kept for them.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) {
        return;
    }
    const QWidget* now = QApplication::focusWidget();
    if (now != nullptr && now != this && now->window() == window()) {
        emit focusLostToWindowControl();
    }
}

}  // namespace viv::ui
