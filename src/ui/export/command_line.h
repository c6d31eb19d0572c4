#pragma once

#include <QString>
#include <QStringList>

#include "tools/text_comments.h"
#include "tools/unicode_lines.h"

namespace viv::ui {

// What the program was asked to do on its command line:
//   vivurovad [FICHIER]            the window, with FICHIER opened as Ouvrir opens it
//   vivurovad --export SORTIE [--scale N] [--comment FORME] [--lines STYLE] FICHIER
//                                  SORTIE written from FICHIER, no window
//   vivurovad --help | --version
struct CommandLine {
    enum class Action { OpenWindow, Export, ShowHelp, ShowVersion, Malformed };

    Action Do = Action::OpenWindow;
    QString File;      // the picture to open or export, as given; empty when none
    QString ExportTo;  // Export: the file to write, as given
    QString Scale;     // Export: --scale's value as given ("1" without it), checked by the export
    // Export: the comment form of UTF-8 text; --comment's word is checked here, with SORTIE's
    // suffix, since a form that cannot apply makes the command line malformed.
    viv::CommentForm Comment = viv::CommentForm::None;
    // Export: the style of the picture's lines, any format; --lines's word is checked here.
    viv::LineStyle Lines = viv::LineStyle::Ascii;
    QString Error;  // Malformed: what is wrong, one sentence (French unless translated)
};

// Parses the arguments (the program's path first) with QCommandLineParser. Needs no
// application object, so that the program can choose one from the answer; Error comes out in
// the language of the translators installed at the time of the call.
CommandLine parseCommandLine(const QStringList& arguments);

// The help that --help prints, French unless a translator installed at the time of the call
// gives another language. Needs an application object (the usage line names the program as it
// was started).
QString commandLineHelp();

// What --version prints: the program's name and version, from the application object.
QString versionLine();

}  // namespace viv::ui
