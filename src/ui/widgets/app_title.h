#pragma once

#include <QString>

class QWidget;

namespace viv::ui {

// The application's title as the platform forms it from the executable's path: the file
// name without its folder, cut at its first ".", every character after the first in
// lower case ("VIVUROVAD.EXE" gives "Vivurovad").
QString applicationTitle(const QString& executablePath);

// The application's standard error box: a stop icon, one OK button, the application
// title as caption, and the message followed by ".". Modal; returns when answered.
void showApplicationError(QWidget* parent, const QString& message);

}  // namespace viv::ui
