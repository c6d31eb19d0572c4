#pragma once

namespace viv::ui {

class TabView;

// Makes assistive technology see every canvas `tab` that has a CanvasAsText (canvas_as_text.h)
// as that text: an editable-text role, its name, text, caret, selection and characters'
// places.
//
// Qt keeps the first interface it makes for a widget, and an event sent while the window was
// being built may have made a plain one for `tab` already (when assistive technology listens
// from the start): that one is dropped, so that the next question gets the text. `tab` must
// have its CanvasAsText by then.
void installAccessibleCanvas(TabView* tab);

}  // namespace viv::ui
