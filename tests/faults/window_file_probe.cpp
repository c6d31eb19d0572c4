// One open or save through a real main window, for the cases that need a process of their own:
//   window_file_probe [--user UID] [--fsize BYTES] open PATH [save|export...]
//   window_file_probe [--user UID] [--fsize BYTES] save PATH LINES [save|export...]
// --user gives up root for that user (and its group) before anything else, so that permission
// bits count; --fsize sets the file-size limit. A save writes a picture of LINES lines of about
// 100 characters. Each "save" after it is one more Enregistrer over PATH, as the user's next
// one, and each "export" an export to PATH as UTF-8 text, agreed to in Exporter's dialog; the
// file's watch is left out: what Enregistrer asks shows what the program took for its own
// write or read. Every box gets its OK or first button. Prints one line "title|icon|text" per
// message box as it comes, after an export "after the export: unsaved|saved, no file|its file",
// then "canvas unchanged" or "canvas changed".
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QFileSystemWatcher>
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/export/text_file.h"
#include "ui/window/document.h"
#include "ui/window/export_and_print.h"
#include "ui/window/file_changes.h"
#include "window_watch.h"

using namespace viv::ui;

int main(int argc, char** argv) {
    int at = 1;
    for (; at + 1 < argc && std::strncmp(argv[at], "--", 2) == 0; at += 2) {
        const unsigned long value = std::stoul(argv[at + 1]);
        if (std::strcmp(argv[at], "--user") == 0) {
            const auto id = static_cast<uid_t>(value);
            if (::setgroups(0, nullptr) != 0 || ::setresgid(id, id, id) != 0 ||
                ::setresuid(id, id, id) != 0) {
                std::perror("cannot change user");
                return 3;
            }
        } else if (std::strcmp(argv[at], "--fsize") == 0) {
            const rlimit limit{value, value};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                std::perror("cannot limit the file size");
                return 3;
            }
        }
    }
    const bool save = at + 2 < argc && std::strcmp(argv[at], "save") == 0;
    if (!save && !(at + 1 < argc && std::strcmp(argv[at], "open") == 0)) return 2;
    const int firstAgain = at + (save ? 3 : 2);
    for (int again = firstAgain; again < argc; ++again)
        if (std::strcmp(argv[again], "save") != 0 && std::strcmp(argv[again], "export") != 0)
            return 2;

    QApplication app(argc, argv);
    ignoreFileSizeSignal();
    TForm1 form;
    form.show();
    putPicture(form, save ? std::stoi(argv[at + 2]) : 3);
    const WindowState before(form);
    MessageBoxAnswerer boxes;
    qsizetype told = 0;
    const auto tellBoxes = [&] {
        for (; told < boxes.Boxes.size(); ++told) {
            const MessageBoxAnswerer::Box& box = boxes.Boxes[told];
            std::printf("%s|%d|%s\n", box.Title.toUtf8().constData(), box.Icon,
                        box.Text.toUtf8().constData());
        }
    };
    const QString path = QString::fromLocal8Bit(argv[at + 1]);
    if (save) {
        form.Document->savePicture(path);
    } else {
        form.Document->openPicture(path);
    }
    tellBoxes();
    // The watch would ask at a moment of its own; Enregistrer's check asks at once.
    form.Changes->findChild<QFileSystemWatcher*>()->blockSignals(true);
    for (int again = firstAgain; again < argc; ++again) {
        if (std::strcmp(argv[again], "save") == 0) {
            form.Document->savePicture(path);
            tellBoxes();
            continue;
        }
        form.Output->exportPictureTo(path, ExportFormat::Text, 1);
        tellBoxes();
        std::printf("after the export: %s, %s\n", form.Model.Modified() ? "unsaved" : "saved",
                    form.Document->pictureFile().isEmpty() ? "no file" : "its file");
    }
    std::printf("canvas %s\n", WindowState(form) == before ? "unchanged" : "changed");
    return 0;
}
