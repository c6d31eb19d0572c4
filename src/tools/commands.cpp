#include "tools/commands.h"

#include <algorithm>
#include <utility>

#include "tools/selection_tool.h"
#include "tools/translatable.h"

namespace viv {

void ClearPicture(Editor& editor) {
    DropSelection(editor);
    editor.BeginStep(QT_TRANSLATE_NOOP("HistoryLabels", "Effacer"));
    editor.Picture.ResetCanvas(1);
    editor.EndStep();
}

void BlankPicture(Editor& editor) {
    editor.BeginStep(QT_TRANSLATE_NOOP("HistoryLabels", "Blanchir"));
    BlankGrid(editor.Picture);
    editor.EndStep();
}

// Cost note: written cell by cell, as the block tool writes, each line's bytes were stored
// a cell at a time across every line (60 instructions a cell); a row of spaces is one copy.
void BlankGrid(Canvas& picture) {
    const std::string spaces(static_cast<size_t>(std::max(picture.GridCols, 0)), ' ');
    for (int row = 0; row < picture.GridRows; ++row) picture.PlotSpan(0, row, spaces);
}

namespace {

// The selection ends with the picture it was made on (a floating block lands there first, a
// step of its own): left on, it would outline cells of the new picture that Ctrl+C or a drag
// would then act on.
void ReplacePicture(Editor& editor, std::vector<std::string> lines, std::string_view stepName) {
    DropSelection(editor);
    editor.BeginStep(stepName);
    editor.Picture.ReplaceLines(std::move(lines));
    editor.EndStep();
}

}  // namespace

void OpenPicture(Editor& editor, std::vector<std::string> lines) {
    ReplacePicture(editor, std::move(lines), QT_TRANSLATE_NOOP("HistoryLabels", "Ouvrir"));
}

void ReloadPicture(Editor& editor, std::vector<std::string> lines) {
    ReplacePicture(editor, std::move(lines), QT_TRANSLATE_NOOP("HistoryLabels", "Recharger"));
}

void FitPicture(Editor& editor) {
    editor.BeginStep(QT_TRANSLATE_NOOP("HistoryLabels", "Adapter"));
    editor.Picture.FitToGrid();
    editor.EndStep();
}

Cp1252Conversion ConvertFromUtf8(Editor& editor) {
    PictureFromUtf8 converted = LinesFromUtf8(editor.Picture.Lines().All());
    editor.BeginStep(QT_TRANSLATE_NOOP("HistoryLabels", "Convertir"));
    editor.Picture.ReplaceLines(std::move(converted.Lines));
    editor.EndStep();
    return converted.Counts;
}

}  // namespace viv
