#pragma once

#include <atomic>
#include <string_view>

namespace viv::ui {

// The plain file steps that saving a picture and writing a recovery file share.

// An open file descriptor, closed when this goes; -1 when the open failed.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : Fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    // Closes now, for the caller to see the outcome (NFS reports write errors here).
    [[nodiscard]] bool close();

    int Fd;
};

// Writes every byte: write() may take only part of them (the file-size limit, a disk filling
// up), and the next call then reports the error. With cancel, it writes in blocks of 1 MB and
// gives up, returning false, once cancel is set.
[[nodiscard]] bool writeAll(int fd, std::string_view bytes,
                            const std::atomic<bool>* cancel = nullptr);

// fsync, again after an interruption. File systems without sync support say EINVAL: there is
// nothing more to wait for there.
[[nodiscard]] bool syncToDisk(int fd);

}  // namespace viv::ui
