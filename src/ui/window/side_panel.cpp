#include "ui/window/side_panel.h"

#include <QAbstractButton>
#include <QAction>
#include <optional>

#include "tools/commands.h"
#include "tools/selection_tool.h"
#include "ui/widgets/brush_box.h"
#include "ui/widgets/confirm_box.h"
#include "ui/widgets/size_box.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/picture_canvas.h"

namespace viv::ui {

namespace {

// The size in a box, only when it is a number within the box's range. The row box reports
// every keystroke, so on the way to 50 it holds 5, or a lone minus sign; such values must not
// become the grid's size. An unreadable text reads as one below the range here, so it is
// skipped like any other out-of-range value. Leaving the box clamps its number, which arrives
// here as one more change.
std::optional<int> sizeInRange(const SizeBox& box) {
    const int value = readSizeValue(box.text(), box.minimum() - 1);
    if (value < box.minimum() || value > box.maximum()) return std::nullopt;
    return value;
}

}  // namespace

SidePanel::SidePanel(Editor& model, PictureCanvas& canvas, TabView* tab, QWidget* window,
                     Controls controls)
    : QObject(window), Model(model), Canvas(canvas), Tab(tab), Window(window), Panel(controls) {
    connect(Panel.Clear, &QAbstractButton::clicked, this, &SidePanel::clearPicture);
    connect(Panel.New, &QAction::triggered, this, &SidePanel::clearPicture);
    connect(Panel.Blank, &QAbstractButton::clicked, this, &SidePanel::blankPicture);
    connect(Panel.Brush, &BrushBox::changed, this,
            [this] { Model.Picture.Brush = Panel.Brush->brushBytes(); });
    connect(Panel.Cols, &SizeBox::changed, this, &SidePanel::colsChanged);
    connect(Panel.Rows, &SizeBox::changed, this, &SidePanel::rowsChanged);
}

void SidePanel::clearPicture() {
    if (!ConfirmBox(Window, tr("EFFACER votre chef-d'oeuvre ??"))) return;
    ClearPicture(Model);
    Tab->setMaxLength(Model.Picture.GridCols);
    Canvas.refresh();
    emit pictureCleared();
}

void SidePanel::blankPicture() {
    if (!ConfirmBox(Window, tr("BLANCHIR votre chef-d'oeuvre ??"))) return;
    BlankPicture(Model);
    Canvas.refresh();
}

void SidePanel::colsChanged() {
    const std::optional<int> cols = sizeInRange(*Panel.Cols);
    if (!cols) return;
    Model.Picture.GridCols = *cols;
    FitSelectionToGrid(Model);
    Canvas.refresh();
    Tab->resize((*cols + 1) * kCellWidth, Tab->height());
    // From 75 columns on the window keeps its width and cuts the canvas off.
    const int w = (*cols + 1) * kCellWidth + 95;
    if (w < 700) Window->resize(w, Window->height());
}

void SidePanel::rowsChanged() {
    const std::optional<int> rows = sizeInRange(*Panel.Rows);
    if (!rows) return;
    Model.Picture.GridRows = *rows;
    FitSelectionToGrid(Model);
    Canvas.refresh();
    Tab->resize(Tab->width(), (*rows + 1) * kCellHeight);
    // From 34 rows on the window keeps its height.
    const int h = (*rows + 1) * kCellHeight + 80;
    if (h < 600) Window->resize(Window->width(), h);
}

}  // namespace viv::ui
