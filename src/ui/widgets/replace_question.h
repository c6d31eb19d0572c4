#pragma once

#include <QString>

class QWidget;

namespace viv::ui {

// The question before a dialog's choice replaces a file: Remplacer or Annuler, Annuler for Enter
// and Esc, so that a file is not lost to a key pressed by habit. True for Remplacer.
bool agreeToReplace(QWidget* parent, const QString& text);

// The same question over another file that exists: "Le fichier « NAME » existe déjà. Le
// remplacer ?".
bool agreeToReplaceExistingFile(QWidget* parent, const QString& path);

}  // namespace viv::ui
