#pragma once

namespace viv::ui {

class BrushBox;

// Gives the brush box (brush_box.h) its accessible name on every platform. Qt's own combo box
// interface names a combo box by its text on Linux, where a label beside it is meant to name it
// through a relation; the brush box has no label beside it, so its name would be the brush ("=").
// The interface installed here is Qt's combo box in all else: the list and the edit field as its
// children, the text as its value, the action that opens the list.
//
// Qt keeps the first interface it makes for a widget, and an event sent while the window was
// being built may have made Qt's own already (when assistive technology listens from the start):
// that one is dropped, so that the next question gets this one.
void installAccessibleBrushBox(BrushBox* box);

}  // namespace viv::ui
