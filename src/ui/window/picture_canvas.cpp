/*
 * Hands the canvas's pointer events to the editor and shows the result. A press or move goes to
 * the keyboard pen first, then to the model, then through showPress() or showMove(), which set any
 * figure preview and end in refresh(). The canvas has one overlay for two users: a figure's
 * preview while a figure tool's button is held, the selection's floating cells otherwise;
 * figureDragUnderWay() settles whose turn it is. The signal at the end of refresh() lets other
 * parts follow.
 */
#include "ui/window/picture_canvas.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStatusBar>

#include "tools/label_tool.h"
#include "tools/preview.h"
#include "tools/selection_tool.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/pasted_data.h"

namespace viv::ui {

PictureCanvas::PictureCanvas(Editor& model, TabView* tab, QStatusBar* status, QObject* parent)
    : QObject(parent), Model(model), Tab(tab), Status(status), Pen(model) {
    connect(tab, &TabView::pointerPressed, this, &PictureCanvas::pointerDown);
    connect(tab, &TabView::pointerMoved, this, &PictureCanvas::pointerMove);
    connect(tab, &TabView::pointerReleased, this, &PictureCanvas::pointerUp);
    connect(tab, &TabView::focusLostToWindowControl, this, &PictureCanvas::focusLost);
    connect(tab, &TabView::textEdited, this, &PictureCanvas::refresh);
    connect(tab, &TabView::pastedTextConverted, this,
            [this](Cp1252Conversion converted) { tell(pasteConversionText(converted)); });
    connect(tab, &TabView::pasteRefused, this,
            [this](UnkeptByte unkept) { refuse(unkeptRefusalText(unkept)); });
}

void PictureCanvas::refresh() {
    // Compared before SeenRevision is overwritten: the signal must say whether the picture itself
    // changed since the last refresh, not merely something shown above it.
    const bool changed = Model.Picture.Revision() != SeenRevision;
    SeenRevision = Model.Picture.Revision();
    Tab->refreshChanged();
    showSelection();
    Tab->setLabelCaret(LabelUnderWay(Model) ? std::optional(Model.Label.Caret) : std::nullopt);
    emit refreshed(changed);
}

bool PictureCanvas::cancelDrag() {
    if (!Model.CancelDrag()) return false;
    refresh();
    return true;
}

// A drag whose release the canvas never got (a menu took it) holds no button any more, and
// what it drew shows: kept, as the keys' is.
void PictureCanvas::endDragForABox() {
    if (pointerHoldsTheDrag()) {
        cancelDrag();
    } else {
        endDragKept();
    }
}

void PictureCanvas::endDragKept() {
    if (!Model.DrawMode || !Model.ButtonHeld) return;
    Model.FocusLost();
    refresh();
}

bool PictureCanvas::dragUnderWay() const {
    return Pen.Down() || pointerHoldsTheDrag();
}

bool PictureCanvas::pointerHoldsTheDrag() const {
    // Qt's own button state settles a lost release: ButtonHeld is still true but no button is
    // down, so the answer is false and endDragForABox() keeps the drag instead of taking it back.
    return !Pen.Down() && Model.DrawMode && Model.ButtonHeld &&
           QGuiApplication::mouseButtons() != Qt::NoButton;
}

void PictureCanvas::refuse(const QString& message) {
    QApplication::beep();
    Status->showMessage(message);
}

void PictureCanvas::tell(const QString& message) {
    Status->showMessage(message);
}

void PictureCanvas::pointerDown(int x, int y) {
    // The pointer takes over any drag the keys held, before the editor hears of its press.
    Pen.FollowPointer(PixelToCell(x, y), true);
    Model.PointerDown(x, y);
    showPress(PixelToCell(x, y));
}

void PictureCanvas::pointerMove(int x, int y) {
    Pen.FollowPointer(PixelToCell(x, y), false);
    const std::string text = Model.PointerMove(x, y);
    showMove(PixelToCell(x, y), text);
}

void PictureCanvas::showPress(Cell at) {
    // The preview can go first, since refresh() leaves the overlay alone during a figure drag;
    // otherwise refresh() puts the floating cells there.
    showFigurePreview(at);
    refresh();
}

void PictureCanvas::showMove(Cell at, const std::string& cellText) {
    std::string text = cellText;
    if (Model.DrawMode && Model.ButtonHeld) text += FigureSizeText(Model, at);
    const QString status = QString::fromStdString(text);
    if (Status->currentMessage() != status) Status->showMessage(status);
    showFigurePreview(at);
    refresh();
}

void PictureCanvas::pointerUp(int x, int y, Qt::KeyboardModifiers modifiers) {
    // Once the editor no longer counts the button held, refresh() puts the floating cells, or
    // nothing, where the figure's preview was.
    Model.PointerUp(x, y, modifiers.testFlag(Qt::ShiftModifier));
    refresh();
}

void PictureCanvas::focusLost() {
    Model.FocusLost();
    refresh();
}

bool PictureCanvas::figureDragUnderWay() const {
    return Model.DrawMode && Model.ButtonHeld && IsFigureTool(Model.ActiveTool);
}

void PictureCanvas::showFigurePreview(Cell at) {
    // Otherwise the overlay is the selection's, which refresh shows after every caller.
    if (!figureDragUnderWay()) return;
    if (Model.AsciiStyle) {
        // The release's Shift is not known yet: the head shows while Shift is held.
        const bool arrowHead = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
        const std::vector<PreviewCell> styled = AsciiFigurePreview(Model, at, arrowHead);
        // With no styled cells for this figure, the brush's preview below serves instead.
        if (!styled.empty()) {
            Tab->setOverlay(styled);
            return;
        }
    }
    // Only the brush's first byte shows. The cast keeps bytes above 127 positive: 0xC9 gives 201,
    // where a signed char would give -55.
    const std::string& brush = Model.Picture.Brush;
    // An empty brush writes nothing: its cells show as highlighted blanks.
    const int glyph = brush.empty() ? TabGlyphs::kEmpty : static_cast<unsigned char>(brush[0]);
    Tab->setOverlay(FigurePreview(Model, at), glyph);
}

void PictureCanvas::showSelection() {
    const CellBox& box = Model.Select.Box;
    Tab->setSelectionOutline(box.Empty() || !Model.DrawMode
                                 ? QRect()
                                 : QRect(box.Left, box.Top, box.Cols(), box.Rows()));
    if (figureDragUnderWay()) return;  // the figure's preview holds the overlay
    const std::vector<PreviewCell> floating = FloatingCells(Model);
    // An empty list still goes out while an overlay shows, to clear a finished preview or block;
    // with no overlay either, the call is skipped.
    if (!floating.empty() || Tab->hasOverlay()) Tab->setOverlay(floating);
}

}  // namespace viv::ui
