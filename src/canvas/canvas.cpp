#include "canvas/canvas.h"

#include <utility>

namespace viv {

void Canvas::WriteCell(int col, int row, std::string_view text) {
    while (Lines.Count() < row + 1) Lines.Append({});

    std::string& line = Lines.LineRef(row);
    const size_t at = static_cast<size_t>(col);
    const size_t oldLength = line.size();
    if (oldLength < at) line.resize(at, ' ');

    // The whole rest of the line is kept, however long: only the cell changes.
    if (at == line.size()) {
        line.append(text);
    } else if (text.size() == 1) {
        line[at] = text.front();
    } else {
        line.replace(at, 1, text);
    }

    const int firstCol = static_cast<int>(std::min(oldLength, at));
    const int lastCol = text.size() == 1 ? col : DirtyRegion::kLineEnd;
    Changes.AddCells(row, firstCol, lastCol);
}

void Canvas::ResetCanvas(int padCol) {
    Lines.Clear();
    PlotCell(padCol, GridRows - 1, "");
    Changes.AddEverything();
}

void Canvas::FitToGrid() {
    for (int i = Lines.Count() - 1; i >= GridRows && i >= 0; --i) Lines.Delete(i);
    for (int i = 0; i < Lines.Count() && i <= GridRows; ++i) {
        std::string& line = Lines.LineRef(i);
        const size_t keep = static_cast<size_t>(std::max(GridCols, 0));
        if (line.size() > keep) line.resize(keep);
    }
    Changes.AddEverything();
}

void Canvas::ReplaceText(std::string_view text) {
    Lines.SetText(text);
    Changes.AddEverything();
}

void Canvas::ReplaceLines(std::vector<std::string> lines) {
    Lines.SetLines(std::move(lines));
    Changes.AddEverything();
}

DirtyRegion Canvas::TakeDirty() {
    return std::exchange(Changes, DirtyRegion{});
}

}  // namespace viv
