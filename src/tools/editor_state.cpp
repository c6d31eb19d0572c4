#include "tools/editor_state.h"

#include <utility>

#include "tools/block.h"

namespace viv {

// The first picture is no step: there is nothing before it to undo to.
EditorState::EditorState() {
    // GridRows empty lines, as Effacer leaves them but with no space in the last one.
    Picture.StartWith(std::vector<std::string>(static_cast<size_t>(Picture.GridRows)));
}

void EditorState::BeginStep(std::string_view name) {
    EndStep();
    Picture.BeginChange(std::string(name));
}

// Called on every move of a drag: compares without making a string.
void EditorState::ContinueStep(std::string_view name) {
    if (Picture.ChangeOpen() && Picture.OpenChangeName() == name) return;
    BeginStep(name);
}

void EditorState::EndStep() {
    Label = {};
    if (Select.Floating) LandFloating();
    if (Picture.ChangeOpen()) Steps.Push(Picture.EndChange());
}

void EditorState::LandFloating() {
    FloatingBlock block = std::move(*Select.Floating);
    Select.Floating.reset();
    // A drag that was moving it (an undo with the button held) moves nothing more.
    Select.Drag = Selection::DragKind::None;
    if (!Picture.ChangeOpen()) Picture.BeginChange(block.Lifted ? kMoveStepName : kPasteStepName);
    LandBlock(Picture, block.Content, block.At, Select.Transparent);
    Select.Box = ClipToGrid(block.Cells(), Picture.GridCols, Picture.GridRows);
}

bool EditorState::Modified() const {
    return Steps.Modified() || Picture.ChangeTouched();
}

void EditorState::MarkSaved() {
    EndStep();
    Steps.MarkSaved();
}

const std::vector<std::string>& EditorState::ShownLines() const {
    if (!Select.Floating) return Picture.Lines().All();
    Canvas landed;
    landed.GridCols = Picture.GridCols;
    landed.GridRows = Picture.GridRows;
    landed.StartWith(Picture.Lines().All());
    landed.BeginChange(std::string());
    const FloatingBlock& block = *Select.Floating;
    LandBlock(landed, block.Content, block.At, Select.Transparent);
    (void)landed.EndChange();
    LandedCopy = landed.Lines().All();
    return LandedCopy;
}

const std::vector<std::string>& EditorState::LinesToSave() {
    EndStep();
    return Picture.Lines().All();
}

}  // namespace viv
