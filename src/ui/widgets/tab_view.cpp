#include "ui/widgets/tab_view.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <climits>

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

TabView::TabView(viv::Editor& editor, QWidget* parent) : QFrame(parent), Model(editor) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Hover moves feed the status bar's cell readout in both modes.
    setMouseTracking(true);
    // Every pixel is painted: the frame by QFrame, the rest by the cells.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(canvasFont());
}

void TabView::setReadOnly(bool readOnly) {
    ReadOnly = readOnly;
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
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

QPoint TabView::gridPoint(QPointF widgetPos) const {
    const QPoint pixel(qFloor(widgetPos.x()), qFloor(widgetPos.y()));
    return pixel - contentsRect().topLeft() + Offset;
}

std::optional<viv::Cell> TabView::cellUnderPointer() const {
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    if (!contentsRect().contains(pointer)) return std::nullopt;
    const QPoint pixel = gridPoint(pointer);
    return viv::PixelToCell(pixel.x(), pixel.y());
}

// The widget rectangle of a block of cells, cut to what is visible; empty when none is.
QRect TabView::cellsRect(int firstRow, int lastRow, int firstCol, int lastCol) const {
    const QRect area = contentsRect();
    if (area.isEmpty()) return {};
    firstCol = std::max(firstCol, Offset.x() / kCellWidth);
    lastCol = std::min(lastCol, (Offset.x() + area.width() - 1) / kCellWidth);
    firstRow = std::max(firstRow, Offset.y() / kCellHeight);
    lastRow = std::min(lastRow, (Offset.y() + area.height() - 1) / kCellHeight);
    if (firstCol > lastCol || firstRow > lastRow) return {};
    const QRect cells(area.left() + viv::CellLeft(firstCol) - Offset.x(),
                      area.top() + viv::CellTop(firstRow) - Offset.y(),
                      (lastCol - firstCol + 1) * kCellWidth,
                      (lastRow - firstRow + 1) * kCellHeight);
    return cells & area;
}

QRect TabView::caretRectAt(viv::TextPos caret) const {
    return cellsRect(caret.Line, caret.Line, caret.Col, caret.Col);
}

// --- Repainting -----------------------------------------------------------------------

void TabView::refreshChanged() {
    const viv::DirtyRegion dirty = Model.Picture.TakeDirty();
    if (dirty.Empty) return;
    if (dirty.Everything) {
        clampCaretToText();
        fitOffsetToText();
        update();
        return;
    }
    clampCaretToText();
    update(cellsRect(dirty.FirstRow, dirty.LastRow, dirty.FirstCol, dirty.LastCol));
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
    for (const QRect& box : {before, OverlayBox}) {
        if (!box.isNull()) update(cellsRect(box.top(), box.bottom(), box.left(), box.right()));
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

void TabView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!contentsRect().contains(event->rect())) drawFrame(&painter);
    const QRect area = event->rect() & contentsRect();
    if (area.isEmpty()) return;
    painter.setClipRect(area);
    paintCells(painter, area);
    if (!Outline.isNull()) paintOutline(painter);
    if (LabelCaret) paintLabelCaret(painter);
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

// Black and white dashes: seen on any glyph and on the highlighted overlay alike.
void TabView::paintOutline(QPainter& painter) {
    const QPoint origin = contentsRect().topLeft() - Offset;
    const QRect box(origin.x() + viv::CellLeft(Outline.left()),
                    origin.y() + viv::CellTop(Outline.top()), Outline.width() * kCellWidth - 1,
                    Outline.height() * kCellHeight - 1);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(box);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(box);
}

void TabView::setLabelCaret(std::optional<viv::Cell> cell) {
    if (cell == LabelCaret) return;
    for (const std::optional<viv::Cell>& at : {LabelCaret, cell}) {
        if (at) update(cellsRect(at->Row, at->Row, at->Col, at->Col));
    }
    LabelCaret = cell;
}

// A solid outline just inside the cell, in the highlight colour: the character under it
// stays readable, and it does not look like the selection's dashes.
void TabView::paintLabelCaret(QPainter& painter) {
    const QRect cell =
        cellsRect(LabelCaret->Row, LabelCaret->Row, LabelCaret->Col, LabelCaret->Col);
    if (cell.isEmpty()) return;
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
}

// Composes the cells under `area` from the glyph cache into one image, then draws that
// image once: only the visible cells are read, however long the lines.
void TabView::paintCells(QPainter& painter, const QRect& area) {
    const QPoint origin = contentsRect().topLeft();
    const int firstCol = (area.left() - origin.x() + Offset.x()) / kCellWidth;
    const int lastCol = (area.right() - origin.x() + Offset.x()) / kCellWidth;
    const int firstRow = (area.top() - origin.y() + Offset.y()) / kCellHeight;
    const int lastRow = (area.bottom() - origin.y() + Offset.y()) / kCellHeight;
    const int cols = lastCol - firstCol + 1;
    const int rows = lastRow - firstRow + 1;

    const int scale = std::max(1, qRound(devicePixelRatioF()));
    const TabGlyphs::Colours colours{Qt::black, Qt::white,
                                     palette().color(QPalette::HighlightedText),
                                     palette().color(QPalette::Highlight)};
    if (!Glyphs.isBuiltFor(scale, colours)) Glyphs.build(scale, colours);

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
        for (int col = firstCol; col <= lastCol; ++col) {
            int glyph = col < length ? static_cast<unsigned char>(line[static_cast<size_t>(col)])
                                     : TabGlyphs::kEmpty;
            bool inSelection = col >= selectedFrom && col < selectedTo;
            if (overlay && col >= OverlayBox.left() && col <= OverlayBox.right() &&
                overlay[col - OverlayBox.left()] != 0) {
                glyph = overlay[col - OverlayBox.left()] - 1;
                inSelection = true;
            }
            Glyphs.copyTo(bits, stride, (col - firstCol) * kCellWidth * scale, y, glyph,
                          inSelection);
        }
    }

    const QRect target(origin.x() + viv::CellLeft(firstCol) - Offset.x(),
                       origin.y() + viv::CellTop(firstRow) - Offset.y(), cols * kCellWidth,
                       rows * kCellHeight);
    painter.drawImage(target, Frame, QRect(0, 0, width, height));
}

void TabView::paintCaret(QPainter& painter) {
    const QRect cell = caretRect();
    if (cell.isEmpty()) return;
    const viv::TextPos caret = Model.Text.Caret;
    const QPoint corner(contentsRect().left() + viv::CellLeft(caret.Col) - Offset.x(),
                        contentsRect().top() + viv::CellTop(caret.Line) - Offset.y());
    const QRect bar =
        Model.Text.Overwrite
            ? QRect(corner.x(), corner.y() + kCellHeight - kCaretWidth, kCellWidth, kCaretWidth)
            : QRect(corner.x(), corner.y(), kCaretWidth, kCellHeight);
    painter.fillRect(bar, Qt::black);
}

void TabView::updateSelectionLines(viv::TextRange before, viv::TextRange after) {
    for (const viv::TextRange& range : {before, after}) {
        if (!range.Empty()) update(cellsRect(range.Start.Line, range.End.Line, 0, INT_MAX));
    }
}

// --- Scrolling ---------------------------------------------------------------------

void TabView::setOffset(QPoint offset) {
    if (offset == Offset) return;
    Offset = offset;
    update();
}

// Scrolls just enough for the caret to show: a whole row, and the caret bar within the
// width (so a caret after the last column of a full grid line needs no scroll).
void TabView::ensureCaretVisible() {
    const QRect area = contentsRect();
    const long long x = static_cast<long long>(Model.Text.Caret.Col) * kCellWidth;
    const long long y = static_cast<long long>(Model.Text.Caret.Line) * kCellHeight;
    QPoint offset = Offset;
    if (x < offset.x()) {
        offset.setX(static_cast<int>(x));
    } else if (x + kCaretWidth > offset.x() + area.width()) {
        offset.setX(roundUpTo(x + kCaretWidth - area.width(), kCellWidth));
    }
    if (y < offset.y()) {
        offset.setY(static_cast<int>(y));
    } else if (y + kCellHeight > offset.y() + area.height()) {
        offset.setY(roundUpTo(y + kCellHeight - area.height(), kCellHeight));
    }
    setOffset(offset);
}

// After the program replaced the text or the control changed size: scroll back as far
// as the text allows, so a text that fits shows from its first cell again.
void TabView::fitOffsetToText() {
    const QRect area = contentsRect();
    const auto& lines = Model.Picture.Lines().All();
    size_t longest = 0;
    for (const std::string& line : lines) longest = std::max(longest, line.size());
    const int maxX = roundUpTo(
        static_cast<long long>(longest) * kCellWidth + kCaretWidth - area.width(), kCellWidth);
    const int maxY =
        roundUpTo(static_cast<long long>(lines.size()) * kCellHeight - area.height(), kCellHeight);
    setOffset({std::min(Offset.x(), maxX), std::min(Offset.y(), maxY)});
    ensureCaretVisible();
}

void TabView::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    fitOffsetToText();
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
