#include <optional>
#include <string>

#include "tools/commands.h"
#include "tools/selection_tool.h"
#include "ui/brush_box.h"
#include "ui/confirm_box.h"
#include "ui/essai.h"
#include "ui/size_box.h"
#include "ui/tab_view.h"

namespace {

constexpr int kMinCols = 20;
constexpr int kMaxCols = 100;
constexpr int kMinRows = 20;
constexpr int kMaxRows = 50;

// The size in a box, only when it is a number within the box's range. The row box
// reports every keystroke, so on the way to 50 it holds 5, or a lone minus sign; such
// values must not become the grid's size. An unreadable text reads as one below the
// range here, so it is skipped like any other out-of-range value. Leaving the box
// clamps its number, which arrives here as one more change.
std::optional<int> sizeInRange(const SizeBox& box, int minimum, int maximum) {
    const int value = readSizeValue(box.text(), minimum - 1);
    if (value < minimum || value > maximum) return std::nullopt;
    return value;
}

}  // namespace

void TForm1::BitBtn1Click() {
    if (!ConfirmBox(this, QStringLiteral("EFFACER votre chef-d'oeuvre ??"))) return;
    viv::ClearPicture(Model);
    tab->setMaxLength(Model.Picture.GridCols);
    refreshPicture();
}

void TForm1::Nouveau1Click() {
    BitBtn1Click();
}

void TForm1::BitBtn2Click() {
    if (!ConfirmBox(this, QStringLiteral("BLANCHIR votre chef-d'oeuvre ??"))) return;
    viv::BlankPicture(Model);
    refreshPicture();
}

void TForm1::ComboBox1Change() {
    Model.Picture.Brush = ComboBox1->brushBytes();
}

void TForm1::SpinEdit1Change() {
    const std::optional<int> cols = sizeInRange(*SpinEdit1, kMinCols, kMaxCols);
    if (!cols) return;
    Model.Picture.GridCols = *cols;
    viv::FitSelectionToGrid(Model);
    refreshPicture();
    tab->resize((*cols + 1) * viv::kCellWidth, tab->height());
    // From 75 columns on the window keeps its width and cuts the canvas off.
    const int w = (*cols + 1) * viv::kCellWidth + 95;
    if (w < 700) resize(w, height());
}

void TForm1::SpinEdit2Change() {
    const std::optional<int> rows = sizeInRange(*SpinEdit2, kMinRows, kMaxRows);
    if (!rows) return;
    Model.Picture.GridRows = *rows;
    viv::FitSelectionToGrid(Model);
    refreshPicture();
    tab->resize(tab->width(), (*rows + 1) * viv::kCellHeight);
    // From 34 rows on the window keeps its height.
    const int h = (*rows + 1) * viv::kCellHeight + 80;
    if (h < 600) resize(width(), h);
}
