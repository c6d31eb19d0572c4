/*
 * Gives the window's controls the names a screen reader announces, all of it in the constructor.
 * Tool buttons take their name and key from the tool table, the other controls a fixed text, and
 * the status bar's name follows its message from then on.
 */
#include "ui/window/screen_reader_view.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QStatusBar>

#include "ui/widgets/accessible_brush_box.h"
#include "ui/widgets/brush_box.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/canvas_as_text.h"
#include "ui/window/tool_choice.h"

namespace viv::ui {

namespace {

void name(QWidget* control, const QString& text) {
    control->setAccessibleName(text);
    control->setToolTip(text);
}

}  // namespace

ScreenReaderView::ScreenReaderView(Editor& model, PictureCanvas& canvas, TabView* tab,
                                   const KeyboardDrawing& keys, QStatusBar* status,
                                   const ToolChoice& tools, Controls controls, QObject* parent)
    : QObject(parent) {
    new CanvasAsText(model, canvas, tab, keys);

    // The tool's name and key from the tool table, so that the button, its tooltip and the
    // undo menu's step name say the same.
    for (const ToolChoice::ToolControl& tool : tools.controls()) {
        // A tool may have no button, and then there is nothing to name here.
        if (!tool.Button) continue;
        const QString text = ToolChoice::nameOf(tool.Which);
        tool.Button->setAccessibleName(text);
        tool.Button->setToolTip(tr("%1 (%2)", "a tool's name and the key that chooses it")
                                    .arg(text, QKeySequence(ToolChoice::keyOf(tool.Which))
                                                   .toString(QKeySequence::NativeText)));
    }
    name(controls.DrawMode, tr("Mode dessin"));
    name(controls.TextMode, tr("Mode texte"));
    installAccessibleBrushBox(controls.Brush);
    name(controls.Brush, tr("Pinceau"));
    name(controls.Cols, tr("Colonnes"));
    name(controls.Rows, tr("Lignes"));

    // messageChanged tells only of later messages, so the one already showing is copied first.
    status->setAccessibleName(status->currentMessage());
    // The status bar is both sender and receiver, so the link lasts as long as it does, whatever
    // becomes of this object.
    connect(status, &QStatusBar::messageChanged, status, &QWidget::setAccessibleName);
}

}  // namespace viv::ui
