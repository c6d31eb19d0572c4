#include "tools/preview.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "tools/selection_tool.h"
#include "tools/shapes.h"

namespace viv {

bool IsFigureTool(Tool tool) {
    return tool == LineTool || tool == RectangleTool || tool == BlockTool || tool == CircleTool;
}

std::vector<Cell> FigurePreview(const Editor& editor, Cell at) {
    std::vector<Cell> cells;
    if (!IsFigureTool(editor.ActiveTool)) return cells;
    const Canvas& picture = editor.Picture;
    EditorState scratch;
    Canvas& grid = scratch.Picture;
    grid.GridCols = picture.GridCols;
    grid.GridRows = picture.GridRows;
    grid.Brush = picture.Brush;
    // Full lines of spaces: every write takes the tools' fast path, and none moves a cell.
    if (grid.GridCols > 0 && grid.GridRows > 0) {
        grid.StartWith(std::vector<std::string>(static_cast<size_t>(grid.GridRows),
                                                std::string(grid.GridCols, ' ')));
    }
    // The release writes as it would on the picture, in a change never kept.
    grid.BeginChange(std::string());
    grid.PlotObserver = [&cells](int col, int row) { cells.push_back({col, row}); };
    scratch.Anchor = editor.Anchor;
    // The ASCII style writes the same cells and also puts the press cell right.
    scratch.AsciiStyle = editor.AsciiStyle;
    scratch.Stroke = editor.Stroke;
    editor.ActiveTool(scratch, at.Col, at.Row, ToolPhase::Release);
    return cells;
}

std::vector<PreviewCell> AsciiFigurePreview(const Editor& editor, Cell at, bool arrowHead) {
    std::vector<PreviewCell> cells;
    if (!editor.AsciiStyle ||
        (editor.ActiveTool != LineTool && editor.ActiveTool != RectangleTool)) {
        return cells;
    }
    // Over the grid's part of the picture, since joins depend on what the cells hold. Cost:
    // a copy of at most 50 lines of 100 bytes on every move, well below the repaint, however
    // large the text around the grid (a file opened without fitting it).
    EditorState scratch;
    Canvas& grid = scratch.Picture;
    grid.GridCols = editor.Picture.GridCols;
    grid.GridRows = editor.Picture.GridRows;
    const CanvasLines& lines = editor.Picture.Lines();
    std::vector<std::string> inGrid;
    for (int row = 0; row < lines.Count() && row < grid.GridRows; ++row) {
        inGrid.push_back(lines.Get(row).substr(0, static_cast<size_t>(std::max(grid.GridCols, 0))));
    }
    grid.StartWith(std::move(inGrid));
    grid.BeginChange(std::string());
    grid.PlotObserver = [&cells](int col, int row) { cells.push_back({{col, row}, 0}); };
    scratch.Anchor = editor.Anchor;
    scratch.AsciiStyle = true;
    scratch.Stroke = editor.Stroke;
    scratch.Stroke.ArrowHead = arrowHead;
    editor.ActiveTool(scratch, at.Col, at.Row, ToolPhase::Release);
    // Read once the release is over: a corner written twice shows what it ends with. Every
    // write of the style puts one byte in its cell, so none of them reads empty.
    for (PreviewCell& cell : cells) {
        const std::string_view byte = grid.CellAt(cell.At.Col, cell.At.Row);
        cell.Byte = byte.empty() ? ' ' : static_cast<unsigned char>(byte.front());
    }
    return cells;
}

namespace {

std::string SizeText(int width, int height) {
    std::string text = "  (";
    text += std::to_string(width);
    text += " x ";
    text += std::to_string(height);
    text += ')';
    return text;
}

}  // namespace

std::string FigureSizeText(const Editor& editor, Cell at) {
    if (editor.ActiveTool == SelectionTool) {
        const Selection& select = editor.Select;
        if (select.Drag != Selection::DragKind::Selecting || select.Box.Empty()) return {};
        return SizeText(select.Box.Cols(), select.Box.Rows());
    }
    if (!IsFigureTool(editor.ActiveTool)) return {};
    if (editor.ActiveTool == CircleTool) {
        // The outline reaches 2r columns and r rows each side of its centre, the anchor.
        const int r = CircleRadius(editor.Anchor.Col - at.Col, editor.Anchor.Row - at.Row);
        return SizeText(4 * r + 1, 2 * r + 1);
    }
    return SizeText(std::abs(at.Col - editor.Anchor.Col) + 1,
                    std::abs(at.Row - editor.Anchor.Row) + 1);
}

}  // namespace viv
