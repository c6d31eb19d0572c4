#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/files/file_identity.h"

namespace viv::ui {

// The plain file steps that opening and saving a picture and reading and writing a recovery
// file share.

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

// How readRegularFile reads: the picture reader takes any regular file a link leads to, to its
// end; the recovery reader wants its own file, whole and of the size it had when opened.
struct ReadRules {
    bool FollowLinks = true;
    // A larger file is refused unread.
    size_t MaxSize = SIZE_MAX;
    // Refused when the bytes read differ in number from the file's size at the open: it grew
    // or shrank meanwhile.
    bool ExactSize = false;
};

// The whole content of a regular file (path: bytes of a file name), or nothing when it cannot be
// opened or read. Never waits: O_NONBLOCK keeps the open of a FIFO from waiting for a writer,
// and fstat then turns away everything that is not a regular file, so a FIFO or an endless
// device is never read. May throw std::bad_alloc or std::length_error for a file larger than
// the memory. With identity, also gives the identity of the file read, taken from its descriptor
// before the first byte is read: a change another program makes from then on, during the read
// or just after it, differs from it.
std::optional<std::string> readRegularFile(const char* path, const ReadRules& rules = {},
                                           FileIdentity* identity = nullptr);

// fsync, again after an interruption. File systems without sync support say EINVAL: there is
// nothing more to wait for there.
[[nodiscard]] bool syncToDisk(int fd);

}  // namespace viv::ui
