#pragma once

#include "tools/editor_state.h"

namespace viv {

// Every tool of the program, written once: the name its button, its menu item, a screen reader
// and its undo steps give it (French, which the window translates in the context
// "HistoryLabels", tools/translatable.h), the key that chooses it on the canvas in draw mode,
// and whether it is one of the six drawing tools, which the keyboard's pen drives
// (keyboard_pen.h). So "Annuler : Trait droit" names the step as the button names the tool.
struct ToolEntry {
    Tool Which;
    const char* Name;
    char Key;  // an upper-case letter, which is also its key code
    bool Draws;
};

// The tool's entry; nullptr for a tool the table does not hold.
const ToolEntry* EntryOf(Tool tool);
// The tool's name, "" for one the table does not hold.
const char* ToolName(Tool tool);
// One of the six drawing tools.
bool IsDrawingTool(Tool tool);

}  // namespace viv
