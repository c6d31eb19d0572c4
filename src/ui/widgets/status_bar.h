#pragma once

class QMainWindow;
class QStatusBar;

namespace viv::ui {

// Gives the window its status bar `StatusBar1`: 19 pixels high along the bottom edge, with a
// size grip. Its text is the pointer's cell, and only the next pointer move replaces it, so the
// window swallows the status tips that Qt sends while the pointer is over a menu item (empty
// ones: no item has a tip), which would otherwise blank it.
QStatusBar* createStatusBar(QMainWindow* window);

}  // namespace viv::ui
