// One file operation for the fault-injection test, which runs it under strace:
//   files_probe write PATH SIZE   saves SIZE bytes over PATH
//   files_probe read PATH         reads PATH
// Prints "ok" or the error message; nothing is written before the operation, so the first
// write system call is the save's own.
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/export/text_file.h"

using namespace viv::ui;

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    ignoreFileSizeSignal();
    const QString path = QString::fromLocal8Bit(argv[2]);
    QString error;
    if (std::strcmp(argv[1], "write") == 0 && argc == 4) {
        error = writePictureFile(path, std::string(std::stoul(argv[3]), 'x'));
    } else {
        error = readPictureFile(path).Error;
    }
    std::puts(error.isEmpty() ? "ok" : error.toLocal8Bit().constData());
    return error.isEmpty() ? 0 : 1;
}
