#pragma once

#include <QBasicTimer>
#include <QFrame>
#include <QImage>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "canvas/dirty_region.h"
#include "canvas/text_editing.h"
#include "tools/cp1252_from_unicode.h"
#include "tools/editor.h"
#include "tools/preview.h"
#include "tools/unicode_lines.h"
#include "ui/render/line_glyphs.h"
#include "ui/render/tab_view_glyphs.h"

class QScrollBar;

class QKeyEvent;

namespace viv::ui {

// The canvas control `tab`: paints the editor's lines on an exact grid of 8 x 15-pixel
// cells and, in text mode, is an ordinary editable text area over the same lines.
// It never decides what a pointer event draws: it reports presses, moves and releases
// (in pixels from the first cell of the grid at 100 %, scroll offset and zoom taken out) and
// the window hands them to the editor. Text editing and the caret are the editor's (text_mode.h);
// the view paints them, scrolls to the caret and turns keys into editing calls
// (tab_view_keys.cpp).
class TabView : public QFrame {
    Q_OBJECT

  public:
    explicit TabView(viv::Editor& editor, QWidget* parent = nullptr);

    // Read-only in draw mode; editable in text mode.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return ReadOnly; }

    // The limit on what typing can add to a line; text placed by the program is never
    // limited by it.
    void setMaxLength(int maxLength) { MaxLength = maxLength; }
    int maxLength() const { return MaxLength; }

    // Repaints what the editor's picture changed since the last call, and takes that
    // record (Canvas::TakeDirty).
    void refreshChanged();

    // The overlay above the picture, never part of it: cells shown with the glyph of
    // `glyph` in the highlight colours (a figure the release would draw). Repaints only
    // the old and the new overlay's area. An empty list takes the overlay away.
    void setOverlay(const std::vector<viv::Cell>& cells, int glyph);
    // The same with each cell's own byte (the ASCII style's characters, a floating block).
    // A cell listed twice shows its last byte.
    void setOverlay(const std::vector<viv::PreviewCell>& cells);
    bool hasOverlay() const { return !OverlayGlyphs.empty(); }
    // The glyph the overlay shows in a cell, -1 where it shows none.
    int overlayGlyphAt(int col, int row) const;

    // The selection's dashed outline along the edge of a box of cells (x column, y row),
    // above the picture and the overlay; a null rect shows none. Repaints only the border
    // cells of the old and the new box.
    void setSelectionOutline(const QRect& cells);
    QRect selectionOutline() const { return Outline; }

    // The Étiquette tool's caret: an outlined cell, never part of the picture; none with no
    // label under way. Repaints only the old and the new cell. While it shows, the read-only
    // canvas takes composed text too (textComposedWhileReadOnly).
    void setLabelCaret(std::optional<viv::Cell> cell);
    std::optional<viv::Cell> labelCaret() const { return LabelCaret; }
    // The keyboard's drawing cursor (keyboard_drawing.h), shown as the label caret is: an
    // outlined cell, never part of the picture; none while it is not to be shown. Repaints
    // only the old and the new cell.
    void setKeyboardCursor(std::optional<viv::Cell> cell);
    std::optional<viv::Cell> keyboardCursor() const { return KeyboardCursor; }
    // Zoomed, scrolls the least that brings the whole cell into view.
    void scrollCellIntoView(viv::Cell cell);

    // The cell under the mouse pointer, when the pointer is over the cells' area.
    std::optional<viv::Cell> cellUnderPointer() const;
    // The cell under a point of the widget (a drop's), when the point is over the cells' area.
    std::optional<viv::Cell> cellAtPoint(QPoint widgetPos) const;
    // The cell under the top-left corner of the cells' area, at the scroll offset and zoom:
    // the first in view, whole or partly scrolled past.
    viv::Cell firstCellInView() const;
    // Where a cell shows, in widget pixels at the scroll offset and zoom (perhaps out of view):
    // for whatever must point at one cell, such as an assistive tool's caret.
    QRect cellBox(viv::Cell cell) const { return cellsBox(cell.Row, cell.Row, cell.Col, cell.Col); }

    // The scroll offset in widget pixels: the grid cell under the top-left corner of the
    // cells' area is (offset.x / (8 x zoom), offset.y / (15 x zoom)).
    QPoint scrollOffset() const;

    // The zoom, a level of kZoomLevels (tools/zoom_levels.h): every cell shown that many
    // times its size, its glyph drawn at that size. Zoomed, the control keeps its size and
    // scrolls the picture with scroll bars of its own where the picture does not fit. The
    // grid point under `anchor` (widget pixels) stays under it, as far as the scroll range
    // allows; without an anchor, the top-left corner of the cells' area.
    void setZoom(int level);
    void setZoom(int level, QPoint anchor);
    int zoom() const { return Zoom; }

    // The picture's lines shown in a Unicode style (tools/unicode_lines.h), drawn as the PNG
    // export draws them (LineGlyphs); ascii, the default, shows every cell's own glyph. Only
    // the look changes: the lines, the overlay, the selection and the caret stay as they are.
    // A line cell's look depends on its neighbours, the overlay's cells over the picture's
    // (a floating block shows as it will land, a preview as its figure will be drawn), so
    // that while a style shows, a change of either repaints the cells around it too.
    void setLineStyle(viv::LineStyle style);
    viv::LineStyle lineStyle() const { return LineStyle; }

    // Caret position in text mode (column, line).
    QPoint caret() const;

    // The selected text, decoded from Windows-1252, with CR LF between lines.
    QString selectedText() const;

    QSize sizeHint() const override;

    // Types text at the caret as the keyboard does, in text mode only: refused with a
    // beep when the code page cannot hold it or its line would grow past the maximum.
    void typeText(const QString& text);
    // Pastes text as paste() pastes the clipboard's, converted by the rule of every paste, the
    // one draw mode's block follows (tools/cp1252_from_unicode.h): its Unicode lines made ASCII,
    // each character the code page lacks a "?" (pastedTextConverted tells how many of each).
    // Refused whole when it holds a NUL or a lone CR (pasteRefused tells which), and with a beep
    // when a line would grow too long. What the conversion changed, or nothing when it pasted
    // nothing.
    std::optional<viv::Cp1252Conversion> pasteText(const QString& text);

    // A key that types text: printable characters without Ctrl, Alt or Meta (AltGr
    // characters arrive without those). What the canvas claims from the window's shortcuts
    // while it types, in text mode or in a label.
    static bool isTypedText(const QKeyEvent* event);

  public slots:
    void selectAll();
    void copy();
    // Cut and paste edit, so they do nothing while the canvas is read-only.
    void cut();
    void paste();

  signals:
    void pointerPressed(int x, int y);
    void pointerMoved(int x, int y);
    void pointerReleased(int x, int y, Qt::KeyboardModifiers modifiers);
    // The keyboard focus went from the canvas to another control of the same window
    // (not to a menu, a dialog or another application).
    void focusLostToWindowControl();
    // The user changed the text in text mode.
    void textEdited();
    // The text-mode caret or selection moved (by a key, a click, typing or an edit).
    void textCursorMoved();
    // A paste in text mode went in, its text changed by the conversion (box-drawing characters
    // and arrow heads turned into ASCII lines, characters the code page lacks written as "?");
    // sent only when the conversion changed something.
    void pastedTextConverted(viv::Cp1252Conversion converted);
    // A paste in text mode was refused for a NUL or a lone CR, which the picture's file could
    // not give back; nothing changed.
    void pasteRefused(viv::UnkeptByte unkept);
    // Text an input method committed while the canvas is read-only: a dead key and its
    // letter, a compose sequence, an input method's choice. It goes to the label under way,
    // which takes it as it takes typed keys; text mode types it itself.
    void textComposedWhileReadOnly(const QString& text);
    // The wheel turned with Ctrl held over the canvas: whole notches (away from the user
    // positive), the pointer at `at` in widget pixels.
    void zoomWheelTurned(int notches, QPoint at);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  private:
    // The one pair of mappings between widget pixels and grid pixels or cells, at the zoom:
    // the grid pixel (at 100 %) under a widget pixel, and the widget rectangle of a block of
    // cells, whole (cellsBox) or cut to what the cells' area shows (cellsRect, empty when
    // none of it shows). Whatever is drawn or repainted per cell goes through cellsBox.
    QPoint gridPoint(QPointF widgetPos) const;
    viv::Cell cellAt(QPoint widgetPixel) const;
    QRect cellsBox(int firstRow, int lastRow, int firstCol, int lastCol) const;
    QRect cellsRect(int firstRow, int lastRow, int firstCol, int lastCol) const;
    // Where the cells show: the contents at 100 %; zoomed, what the window shows of the
    // contents, less the scroll bars.
    QRect cellsArea() const;

    viv::TextRange selection() const { return Model.Text.Selection(); }
    QRect caretRect() const { return caretRectAt(Model.Text.Caret); }
    QRect caretRectAt(viv::TextPos caret) const;
    void paintCells(QPainter& painter, const QRect& area);
    void paintCaret(QPainter& painter);
    void paintOutline(QPainter& painter);
    void paintCellOutline(QPainter& painter, viv::Cell at);
    // Builds the overlay from count cells, cellAt(i) showing glyphAt(i).
    template <typename CellAt, typename GlyphAt>
    void placeOverlay(size_t count, CellAt cellAt, GlyphAt glyphAt);
    // The shape of the line at a cell with the overlay's cells over the picture's.
    viv::LineShape shownLineShape(int col, int row) const;
    void updateOutlineCells(const QRect& cells);

    bool handleNavigation(QKeyEvent* event);
    bool handleEditing(QKeyEvent* event);
    void moveCaret(viv::TextPos to, bool extend, bool keepWantedCol = false);
    // Repaints what moved since `before` (caret, selection, edited cells) and scrolls
    // the caret into view; edited says whether the text changed.
    void showTextChange(const viv::TextCursor& before, bool edited);
    void updateSelectionLines(viv::TextRange before, viv::TextRange after);
    void clampCaretToText();
    void fitOffsetToText();
    void ensureCaretVisible();
    // Scrolls so that `width` grid pixels from the left of cell (col, row) show, if they can.
    void ensureVisible(int col, int row, int width);
    void setOffset(QPoint offset);
    // The largest scroll offset for a cells' area of that size: up to the last cell of the
    // text (with room for the caret after its longest line) or of the grid.
    QPoint maxOffset(QSize area) const;
    void measureText();
    void noteChangedLines(const viv::DirtyRegion& dirty);
    // Zoomed: shows the scroll bars the picture needs and sets the cells' area.
    void placeScrollBars();
    void watchParent();
    void restartBlink();
    bool showsCaret() const;
    // Input methods compose only for a widget that says it takes their text: in text mode,
    // and in draw mode while a label is under way (without them a dead key and its letter
    // would arrive as the bare letter). Told again whenever that changes.
    bool takesComposedText() const { return !ReadOnly || LabelCaret.has_value(); }
    void updateInputMethod();

    viv::Editor& Model;
    bool ReadOnly = true;
    int MaxLength = 60;
    bool Selecting = false;
    QPoint Offset;
    QBasicTimer BlinkTimer;
    bool CaretOn = true;
    TabGlyphs Glyphs;
    viv::LineStyle LineStyle = viv::LineStyle::Ascii;
    LineGlyphs LineCells;  // built for LineStyle when it is not ascii
    QImage Frame;          // the cells of one paint, composed before one blit
    // The overlay: its box in cells (x column, y row) and, row by row over the box, the
    // glyph of each cell plus one, 0 where it covers none.
    QRect OverlayBox;
    std::vector<uint16_t> OverlayGlyphs;
    QRect Outline;  // the selection, in cells
    std::optional<viv::Cell> LabelCaret;
    std::optional<viv::Cell> KeyboardCursor;

    int Zoom = 1;
    QRect ZoomedArea;  // cellsArea() while zoomed
    QScrollBar* HorizontalBar;
    QScrollBar* VerticalBar;
    int LongestLine = 0;  // in bytes, as last measured; changed lines only lengthen it
    int WheelAngle = 0;   // a turn of the wheel with Ctrl held, short of a whole notch
};

}  // namespace viv::ui
