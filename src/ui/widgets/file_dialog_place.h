#pragma once

class QDialog;

namespace viv::ui {

// Places the dialog each time it is shown at x = (screen width - dialog width) div 2 and
// y = (screen height - dialog height) div 3 on the primary screen, frame included: across the
// middle and a third of the way down, wherever the main window is. The move is made once the dialog
// has its size and before Qt would centre it on its parent. Only Qt's own dialogs can be placed, so
// the caller asks for one (QFileDialog::DontUseNativeDialog).
void placeOnScreenWhenShown(QDialog* dialog);

}  // namespace viv::ui
