// Saves two large pictures, A and B, in turn over the same file until it is killed:
//   save_loop PATH
// Prints "saved" after each save that went through, so that the killing test knows saves are
// landing. The pictures are savedPicture('A') and savedPicture('B').
#include <cstdio>
#include <string>

#include "saved_pictures.h"
#include "ui/export/text_file.h"

using namespace viv::ui;

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    ignoreFileSizeSignal();
    const QString path = QString::fromLocal8Bit(argv[1]);
    const std::string pictures[] = {savedPicture('A'), savedPicture('B')};
    for (unsigned long long save = 0;; ++save) {
        const QString error = writePictureFile(path, pictures[save % 2]);
        if (!error.isEmpty()) {
            std::printf("%s\n", error.toLocal8Bit().constData());
            return 1;
        }
        std::printf("saved\n");
        std::fflush(stdout);
    }
}
