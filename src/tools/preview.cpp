#include "tools/preview.h"

#include <cstdlib>
#include <string>

#include "tools/shapes.h"

namespace viv {

bool IsFigureTool(Tool tool) {
    return tool == LineTool || tool == RectangleTool || tool == BlockTool || tool == CircleTool;
}

std::vector<Cell> FigurePreview(const Editor& editor, Cell at) {
    std::vector<Cell> cells;
    if (!IsFigureTool(editor.ActiveTool)) return cells;
    const Canvas& picture = editor.Picture;
    Editor scratch;
    Canvas& grid = scratch.Picture;
    grid.GridCols = picture.GridCols;
    grid.GridRows = picture.GridRows;
    grid.Brush = picture.Brush;
    // Full lines of spaces: every write takes the tools' fast path, and none moves a cell.
    if (grid.GridCols > 0 && grid.GridRows > 0) {
        grid.ReplaceLines(std::vector<std::string>(static_cast<size_t>(grid.GridRows),
                                                   std::string(grid.GridCols, ' ')));
    }
    grid.PlotObserver = [&cells](int col, int row) { cells.push_back({col, row}); };
    scratch.Anchor = editor.Anchor;
    editor.ActiveTool(scratch, at.Col, at.Row, ToolPhase::Release);
    return cells;
}

std::string FigureSizeText(const Editor& editor, Cell at) {
    if (!IsFigureTool(editor.ActiveTool)) return {};
    int width = std::abs(at.Col - editor.Anchor.Col) + 1;
    int height = std::abs(at.Row - editor.Anchor.Row) + 1;
    if (editor.ActiveTool == CircleTool) {
        // The outline reaches 2r columns and r rows each side of its centre, the anchor.
        const int r = CircleRadius(editor.Anchor.Col - at.Col, editor.Anchor.Row - at.Row);
        width = 4 * r + 1;
        height = 2 * r + 1;
    }
    std::string text = "  (";
    text += std::to_string(width);
    text += " x ";
    text += std::to_string(height);
    text += ')';
    return text;
}

}  // namespace viv
