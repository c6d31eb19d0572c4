#pragma once

#include "tools/editor_state.h"

namespace viv {

// Courbe libre, the tool the program starts with: the brush on every cell the pointer
// passes over, press and release included; in the ASCII style, characters that follow the
// stroke (ascii_tools.h).
void FreehandTool(EditorState& editor, int col, int row, ToolPhase phase);

}  // namespace viv
