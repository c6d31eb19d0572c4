// The program's command line with no window, under the English texts alone (built from
// translations/vivurovad_en.ts): its help, and its complaint about a malformed command
// line, as `vivurovad` prints them. The English manual page's test reads its options, comment
// forms and line styles from them (tests/scripts/man_page_test.sh).
#include <QCoreApplication>
#include <QTranslator>
#include <cstdio>

#include "ui/export/command_line.h"
#include "ui/export/export_command.h"

using namespace viv::ui;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTranslator english;
    if (!english.load(QStringLiteral(ENGLISH_TEXTS_QM))) {
        std::fputs("cannot load " ENGLISH_TEXTS_QM "\n", stderr);
        return 3;
    }
    QCoreApplication::installTranslator(&english);
    const CommandLine command = parseCommandLine(QCoreApplication::arguments());
    switch (command.Do) {
        case CommandLine::Action::ShowHelp:
            std::fputs(qPrintable(commandLineHelp()), stdout);
            return 0;
        case CommandLine::Action::Malformed:
            printCommandLineError(command.Error);
            return 2;
        case CommandLine::Action::OpenWindow:
        case CommandLine::Action::Export:
        case CommandLine::Action::ShowVersion:
            break;
    }
    std::fputs("only the help and the complaints are asked of this program\n", stderr);
    return 3;
}
