// A program with unsaved changes, as far as recovery goes: keeps probePicture() in a recovery
// file under FOLDER, with no interval, and prints "written" once the file is there.
//   recovery_probe FOLDER            then runs until killed
//   recovery_probe FOLDER --end      then ends cleanly, as the program does when closed
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "recovery_probe_picture.h"
#include "ui/recovery/recovery_keeper.h"

using namespace viv::ui;

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) return 2;
    const bool endAfterWrite = argc == 3 && std::strcmp(argv[2], "--end") == 0;
    QCoreApplication app(argc, argv);
    RecoveryKeeper keeper(QString::fromLocal8Bit(argv[1]), std::chrono::milliseconds(0));
    keeper.setSourceName(QString::fromUtf8(kProbeSourceName));
    const std::vector<std::string> picture = probePicture();
    keeper.setPictureSource([&picture] { return &picture; });
    QObject::connect(&keeper, &RecoveryKeeper::recoveryWritten, [&] {
        std::printf("written\n");
        std::fflush(stdout);
        if (endAfterWrite) QCoreApplication::quit();
    });
    QObject::connect(&keeper, &RecoveryKeeper::recoveryWriteFailed, [](const QString& reason) {
        std::printf("failed: %s\n", qPrintable(reason));
        std::fflush(stdout);
        QCoreApplication::exit(1);
    });
    keeper.pictureChanged();
    return app.exec();
}
