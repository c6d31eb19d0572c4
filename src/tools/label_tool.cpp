#include "tools/label_tool.h"

#include <algorithm>
#include <string>

namespace viv {

namespace {

LabelState::LineBefore* FindLine(LabelState& label, int row) {
    const auto line = std::find_if(label.Lines.begin(), label.Lines.end(),
                                   [row](const LabelState::LineBefore& l) { return l.Row == row; });
    return line == label.Lines.end() ? nullptr : &*line;
}

// The label's step stays open from its first character to its end; the label only begins
// after the step before it was closed, so no other step is ever open here.
void OpenLabelStep(EditorState& editor) {
    if (editor.Picture.ChangeOpen()) return;
    editor.Picture.BeginChange(kLabelStepName);
    editor.Label.LineCountBefore = editor.Picture.Lines().Count();
}

void RememberWrite(EditorState& editor, Cell cell) {
    LabelState& label = editor.Label;
    LabelState::LineBefore* line = FindLine(label, cell.Row);
    if (!line) {
        label.Lines.push_back({cell.Row, editor.Picture.Lines().Get(cell.Row), {}});
        line = &label.Lines.back();
    }
    const auto col = static_cast<size_t>(cell.Col);
    if (line->Written.size() <= col) line->Written.resize(col + 1, false);
    line->Written[col] = true;
}

// The line as it was, with the label's writes still standing in it and spaces between them
// and the old end.
std::string LineWithWrites(const LabelState::LineBefore& before, const std::string& now) {
    std::string line = before.Text;
    for (size_t col = 0; col < before.Written.size(); ++col) {
        if (!before.Written[col]) continue;
        if (line.size() <= col) line.resize(col + 1, ' ');
        line[col] = now[col];
    }
    return line;
}

// Lines the label added below the picture go again once nothing of it stands on them.
void DropEmptiedLines(EditorState& editor) {
    const CanvasLines& lines = editor.Picture.Lines();
    int keep = lines.Count();
    while (keep > editor.Label.LineCountBefore && lines.Get(keep - 1).empty()) --keep;
    if (keep < lines.Count()) editor.Picture.ReplaceLineRange(keep, lines.Count() - keep, {});
}

void GiveBack(EditorState& editor, Cell cell) {
    LabelState::LineBefore* before = FindLine(editor.Label, cell.Row);
    const auto col = static_cast<size_t>(cell.Col);
    if (!before || before->Written.size() <= col || !before->Written[col]) return;
    before->Written[col] = false;
    const std::string& now = editor.Picture.Lines().Get(cell.Row);
    std::string line = LineWithWrites(*before, now);
    if (line != now) editor.Picture.ReplaceLineRange(cell.Row, 1, {std::move(line)});
    DropEmptiedLines(editor);
}

}  // namespace

void LabelTool(EditorState& editor, int col, int row, ToolPhase phase) {
    if (phase != ToolPhase::Press) return;
    editor.EndStep();  // the label under way, if any, ends here
    if (!editor.Picture.InGrid(col, row)) return;
    editor.Label.UnderWay = true;
    editor.Label.Start = editor.Label.Caret = {col, row};
}

bool LabelUnderWay(const EditorState& editor) {
    return editor.Label.UnderWay && editor.DrawMode && editor.ActiveTool == LabelTool;
}

bool TypeIntoLabel(EditorState& editor, char byte) {
    if (!LabelUnderWay(editor) || editor.Label.AtLastColumn) return false;
    OpenLabelStep(editor);
    LabelState& label = editor.Label;
    RememberWrite(editor, label.Caret);
    editor.Picture.PlotCell(label.Caret.Col, label.Caret.Row, std::string_view(&byte, 1));
    if (label.Caret.Col + 1 < editor.Picture.GridCols) {
        ++label.Caret.Col;
    } else {
        label.AtLastColumn = true;
    }
    return true;
}

bool LabelNewLine(EditorState& editor) {
    if (!LabelUnderWay(editor)) return false;
    LabelState& label = editor.Label;
    if (label.Caret.Row + 1 >= editor.Picture.GridRows) return false;
    label.Caret = {label.Start.Col, label.Caret.Row + 1};
    label.AtLastColumn = false;
    return true;
}

bool LabelHome(EditorState& editor) {
    if (!LabelUnderWay(editor)) return false;
    editor.Label.Caret.Col = editor.Label.Start.Col;
    editor.Label.AtLastColumn = false;
    return true;
}

bool MoveLabelCaret(EditorState& editor, int colStep, int rowStep) {
    if (!LabelUnderWay(editor)) return false;
    LabelState& label = editor.Label;
    const Cell to = {label.Caret.Col + colStep, label.Caret.Row + rowStep};
    if (!editor.Picture.InGrid(to.Col, to.Row)) return false;
    label.Caret = to;
    label.AtLastColumn = false;
    return true;
}

bool LabelBackspace(EditorState& editor) {
    if (!LabelUnderWay(editor)) return false;
    LabelState& label = editor.Label;
    if (label.AtLastColumn) {
        label.AtLastColumn = false;
    } else if (label.Caret.Col > 0) {
        --label.Caret.Col;
    } else {
        return false;
    }
    GiveBack(editor, label.Caret);
    return true;
}

// Whatever the tool and mode: a label left behind by a change of tool must not come back
// with the tool.
bool EndLabel(EditorState& editor) {
    if (!editor.Label.UnderWay) return false;
    editor.EndStep();
    return true;
}

}  // namespace viv
