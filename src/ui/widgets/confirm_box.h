#pragma once

#include <QString>

class QWidget;

namespace viv::ui {

// The program's one question: a modal box captioned "Boîte message" with the given text,
// OK and Cancel and no icon. True when the answer is OK.
bool ConfirmBox(QWidget* parent, const QString& text);

}  // namespace viv::ui
