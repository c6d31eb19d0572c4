#pragma once

#include <array>
#include <string>

#include "canvas/canvas.h"

namespace viv {

enum class ToolPhase { Press = 1, Move = 2, Release = 3 };

struct Cell {
    int Col = 0;
    int Row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

class Editor;
// Every tool has this one shape; choosing a tool is one assignment to ActiveTool.
using Tool = void (*)(Editor& editor, int col, int row, ToolPhase phase);

void FreehandTool(Editor& editor, int col, int row, ToolPhase phase);

// The drawing state of one window: the picture, the mode, the tool and the drag.
// A fresh Editor is the program's state at start.
class Editor {
  public:
    static constexpr int CellWidth = 8;
    static constexpr int CellHeight = 15;

    Editor() { Picture.ResetCanvas(0); }

    Canvas Picture;
    bool DrawMode = true;
    bool ButtonHeld = false;
    Tool ActiveTool = FreehandTool;
    Cell Anchor;
    // Neighbour k (1..4) is at column offset FillDirections[k], row offset
    // FillDirections[k - 1]: right, down, left, up.
    std::array<int, 5> FillDirections = {0, 1, 0, -1, 0};

    // Pointer events over the canvas, in pixels from its top-left corner (the first
    // cell of the grid). Buttons and modifiers play no part.
    void PointerDown(int x, int y);
    // Returns the status text for the pointer's cell, in either mode.
    std::string PointerMove(int x, int y);
    void PointerUp(int x, int y);
    // The canvas lost the keyboard focus to another control of the window.
    void FocusLost() { ButtonHeld = false; }

    // The two mode buttons. Entering draw mode cuts the text down to the grid.
    void ChooseDrawMode();
    void ChooseTextMode();
};

Cell PixelToCell(int x, int y);
std::string StatusText(Cell cell);

}  // namespace viv
