// Preloaded into a program (LD_PRELOAD), makes something happen to one file at an exact moment
// of the program's own file calls, which no outside process could hit reliably:
//   FILE_EVENTS=change-after-rename  another program appends to FILE_EVENTS_PATH right after the
//                                    program renames a file onto it (the end of a save)
//   FILE_EVENTS=change-after-read    the same right after the program closes a descriptor open
//                                    on FILE_EVENTS_PATH (the end of a read)
//   FILE_EVENTS=fail-folder-sync     every fsync of a folder fails with EIO
// A change happens once in the process's life. Without FILE_EVENTS every call goes through
// untouched. Each call reaches the C library's own through dlsym(RTLD_NEXT).
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool eventIs(const char* event) {
    const char* chosen = std::getenv("FILE_EVENTS");
    return chosen != nullptr && std::strcmp(chosen, event) == 0;
}

// Whether status is the file at FILE_EVENTS_PATH.
bool isTheFile(const struct stat& status) {
    const char* path = std::getenv("FILE_EVENTS_PATH");
    struct stat file {};
    return path != nullptr && ::stat(path, &file) == 0 && file.st_dev == status.st_dev &&
           file.st_ino == status.st_ino;
}

// Another program's change: a line more at the end, which gives the file another size.
void changeTheFileOnce() {
    static bool changed = false;
    if (changed) return;
    changed = true;
    const int fd = ::open(std::getenv("FILE_EVENTS_PATH"), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return;
    constexpr char kLine[] = "changed by another program\r\n";
    const ssize_t written = ::write(fd, kLine, sizeof kLine - 1);
    static_cast<void>(written);
    next<int (*)(int)>("close")(fd);
}

void afterRename(int newFolderFd, const char* newName) {
    struct stat renamed {};
    if (eventIs("change-after-rename") && ::fstatat(newFolderFd, newName, &renamed, 0) == 0 &&
        isTheFile(renamed))
        changeTheFileOnce();
}

}  // namespace

extern "C" {

int rename(const char* oldName, const char* newName) {
    const int result = next<int (*)(const char*, const char*)>("rename")(oldName, newName);
    if (result == 0) afterRename(AT_FDCWD, newName);
    return result;
}

int renameat(int oldFolderFd, const char* oldName, int newFolderFd, const char* newName) {
    const int result = next<int (*)(int, const char*, int, const char*)>("renameat")(
        oldFolderFd, oldName, newFolderFd, newName);
    if (result == 0) afterRename(newFolderFd, newName);
    return result;
}

int renameat2(int oldFolderFd, const char* oldName, int newFolderFd, const char* newName,
              unsigned int flags) {
    const int result = next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2")(
        oldFolderFd, oldName, newFolderFd, newName, flags);
    if (result == 0) afterRename(newFolderFd, newName);
    return result;
}

int close(int fd) {
    struct stat status {};
    const bool theFile =
        eventIs("change-after-read") && ::fstat(fd, &status) == 0 && isTheFile(status);
    const int result = next<int (*)(int)>("close")(fd);
    if (theFile) changeTheFileOnce();
    return result;
}

int fsync(int fd) {
    struct stat status {};
    if (eventIs("fail-folder-sync") && ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = EIO;
        return -1;
    }
    return next<int (*)(int)>("fsync")(fd);
}

}  // extern "C"
