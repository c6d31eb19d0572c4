/*
 * Compares what stat reports for both paths; if either lookup fails the answer is false, even for
 * identical names.
 */
#include "ui/files/same_file.h"

#include <sys/stat.h>

namespace viv::ui {

bool IsSameFile(const char* a, const char* b) {
    struct stat first {};
    struct stat second {};
    if (stat(a, &first) != 0 || stat(b, &second) != 0) return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace viv::ui
