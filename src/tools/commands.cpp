#include "tools/commands.h"

#include <utility>

#include "tools/shapes.h"

namespace viv {

void ClearPicture(Editor& editor) {
    editor.BeginStep("Effacer");
    editor.Picture.ResetCanvas(1);
    editor.EndStep();
}

void BlankPicture(Editor& editor) {
    // A block of spaces from (0, 0) to one column and two rows past the grid: every
    // column of the grid is written from the bottom up, and the cells past the grid
    // are dropped. The brush is a space only while it runs.
    Canvas& picture = editor.Picture;
    editor.BeginStep("Blanchir");
    // Exchanged for a string: GCC 12 warns falsely (-Wrestrict) on assigning the literal.
    std::string keptBrush = std::exchange(picture.Brush, std::string(" "));
    BlockTool(editor, 0, 0, ToolPhase::Press);
    BlockTool(editor, picture.GridCols, picture.GridRows + 1, ToolPhase::Release);
    picture.Brush = std::move(keptBrush);
    editor.EndStep();
}

namespace {

void ReplacePicture(Editor& editor, std::vector<std::string> lines, std::string_view stepName) {
    editor.BeginStep(stepName);
    editor.Picture.ReplaceLines(std::move(lines));
    editor.EndStep();
}

}  // namespace

void OpenPicture(Editor& editor, std::vector<std::string> lines) {
    ReplacePicture(editor, std::move(lines), "Ouvrir");
}

void ReloadPicture(Editor& editor, std::vector<std::string> lines) {
    ReplacePicture(editor, std::move(lines), "Recharger");
}

void FitPicture(Editor& editor) {
    editor.BeginStep("Adapter");
    editor.Picture.FitToGrid();
    editor.EndStep();
}

Utf8Conversion ConvertFromUtf8(Editor& editor) {
    PictureFromUtf8 converted = LinesFromUtf8(editor.Picture.Lines().All());
    editor.BeginStep("Convertir");
    editor.Picture.ReplaceLines(std::move(converted.Lines));
    editor.EndStep();
    return converted.Counts;
}

}  // namespace viv
