#pragma once

#include <QString>

namespace viv::ui {

struct CommandLine;

// `vivurovad --export SORTIE [--scale N] [--comment FORME] [--lines STYLE] FICHIER`: writes
// SORTIE from the picture file FICHIER in the format of SORTIE's suffix (exportFormatOfName),
// UTF-8 text in the comment form the command line checked, the picture's lines in the style it
// names, through the save's atomic replacement.
// Returns the exit code: 0 having printed nothing; 1 having printed one French line on stderr
// that names the file or the value at fault (FICHIER unreadable, SORTIE not writable, an unknown
// suffix, a scale other than 1 to 4, SORTIE that is FICHIER itself by any path or link:
// "SORTIE est le fichier FICHIER lui-même : il ne sera pas remplacé.", a comment form that
// cannot carry the picture: commentRefusal's sentence), SORTIE then left as it was; or 1 with
// SORTIE written, on a folder that could not be synced after it (writeExportFile's message).
// A PNG needs a QGuiApplication (fonts), the other formats a QCoreApplication.
int runExport(const CommandLine& command);

// Prints "vivurovad: " and the message on stderr, on one line.
void printCommandLineError(const QString& message);

}  // namespace viv::ui
