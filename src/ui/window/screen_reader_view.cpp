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

    // A tool button's tooltip shows the key that the tool table gives it, so the two agree.
    const auto tool = [&tools](QAbstractButton* button, const QString& text) {
        button->setAccessibleName(text);
        const std::optional<Qt::Key> key = tools.keyOf(button);
        button->setToolTip(
            !key ? text
                 : tr("%1 (%2)", "a tool's name and the key that chooses it")
                       .arg(text, QKeySequence(*key).toString(QKeySequence::NativeText)));
    };
    tool(controls.Line, tr("Trait droit"));
    tool(controls.Freehand, tr("Courbe libre"));
    tool(controls.Rectangle, tr("Rectangle"));
    tool(controls.Circle, tr("Cercle"));
    tool(controls.Block, tr("Pavé"));
    tool(controls.Fill, tr("Remplissage"));
    name(controls.DrawMode, tr("Mode dessin"));
    name(controls.TextMode, tr("Mode texte"));
    installAccessibleBrushBox(controls.Brush);
    name(controls.Brush, tr("Pinceau"));
    name(controls.Cols, tr("Colonnes"));
    name(controls.Rows, tr("Lignes"));

    status->setAccessibleName(status->currentMessage());
    connect(status, &QStatusBar::messageChanged, status, &QWidget::setAccessibleName);
}

}  // namespace viv::ui
