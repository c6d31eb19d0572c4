#pragma once

#include <string>
#include <vector>

class QPrinter;
class QWidget;

namespace viv::ui {

// Lays the lines out one character per cell in the canvas font, each cell as the canvas shows
// it (a control byte blank, an undefined byte a small box), as many pages as needed
// (a picture wider than the page is scaled down to fit); returns the page count, 0 when the
// printer could not be painted on.
int printPictureLines(QPrinter& printer, const std::vector<std::string>& lines);

// Shows QPrintDialog (parent-modal); prints on accept. Returns false when cancelled or when
// printing failed.
bool printPicture(QWidget* parent, const std::vector<std::string>& lines);

}  // namespace viv::ui
