#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <memory>

#include "ui/export/command_line.h"
#include "ui/export/export_command.h"
#include "ui/export/picture_export.h"
#include "ui/export/text_file.h"
#include "ui/language/ui_language.h"
#include "ui/window/essai.h"

using namespace viv::ui;

namespace {

// The arguments as QCoreApplication would give them, before there is one.
QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Where the recent files are kept (QSettings: ~/.config/vivurovad/vivurovad.conf) and what
// --version prints.
void nameApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("vivurovad"));
    QCoreApplication::setApplicationName(QStringLiteral("vivurovad"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VIVUROVAD_VERSION));
}

// The command line's output is its own: Qt's notes (such as one about XDG_RUNTIME_DIR when
// it is not set) would break "nothing printed on success". Qt's critical messages still show.
void keepQtNotesOffTheTerminal(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fputs(qPrintable(qFormatLogMessage(type, context, message) + u'\n'), stderr);
    }
}

int runWindow(int argc, char* argv[], const QString& file) {
    QApplication app(argc, argv);
    // As soon as there is an application to install it in: every text after this is the
    // user's language.
    useUiLanguage(systemUiLanguage());

    // The main window creates the about window, hidden, and deletes it; closing the main
    // window ends the program even while the about window is shown.
    TForm1 Form1;
    Form1.show();
    // Once the window is up, so that a question (about a picture left by a crash, then the
    // file's fitting question) has it behind.
    const QString path = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
    QMetaObject::invokeMethod(
        &Form1, [&Form1, path] { Form1.start(path); }, Qt::QueuedConnection);
    return app.exec();
}

// The export, the help, the version or a complaint about the command line: no window, and no
// display needed. Only a PNG at a scale other than 1 needs fonts and so a QGuiApplication, on
// the offscreen platform: at scale 1 the glyphs are built into the program.
int runWithoutWindow(int argc, char* argv[], const CommandLine& early) {
    qInstallMessageHandler(keepQtNotesOffTheTerminal);
    std::unique_ptr<QCoreApplication> app;
    if (early.Do == CommandLine::Action::Export &&
        exportFormatOfName(early.ExportTo) == ExportFormat::Png && early.Scale != u'1') {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Before the command line is read for good, so that its errors and --help are in the
    // user's language.
    useUiLanguage(systemUiLanguage());
    // Again, now that the errors can be in the user's language.
    const CommandLine command = parseCommandLine(QCoreApplication::arguments());
    switch (command.Do) {
        case CommandLine::Action::ShowHelp:
            std::fputs(qPrintable(commandLineHelp()), stdout);
            return 0;
        case CommandLine::Action::ShowVersion:
            std::fputs(qPrintable(versionLine() + u'\n'), stdout);
            return 0;
        case CommandLine::Action::Export:
            return runExport(command);
        case CommandLine::Action::Malformed:
        case CommandLine::Action::OpenWindow:
            break;
    }
    printCommandLineError(command.Error);
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    nameApplication();
    ignoreFileSizeSignal();
    const CommandLine early = parseCommandLine(argumentsOf(argc, argv));
    if (early.Do == CommandLine::Action::OpenWindow) return runWindow(argc, argv, early.File);
    return runWithoutWindow(argc, argv, early);
}
