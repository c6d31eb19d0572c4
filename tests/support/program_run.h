#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The real program run to its end as a command, the way a build script runs it: with no
// display at all (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM) and no XDG_RUNTIME_DIR, whose
// absence makes Qt print a note that the command line must keep to itself.
struct ProgramRun {
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

// Runs program with arguments in folder; `before` (say {"bash", "-c", "ulimit -f 1; exec \"$@\"",
// "bash"}) comes first on the command line when it is not empty.
inline ProgramRun runProgram(const QString& program, const QStringList& arguments,
                             const QString& folder, const QStringList& before = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    QStringList command = before;
    command << program << arguments;
    process.start(command.takeFirst(), command);
    ProgramRun run;
    if (!process.waitForFinished(60000)) return run;
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}
