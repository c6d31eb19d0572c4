/*
 * Wraps the raw POSIX calls so that partial transfers and interruptions are dealt with here:
 * writing, reading and syncing go on after EINTR and report other failures through their return
 * value. When written bytes must last, call writeAll, then syncToDisk, then close, checking each,
 * since a later step can report an error the earlier ones did not see.
 */
#include "ui/files/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

namespace viv::ui {

namespace {
constexpr size_t kCancelBlock = 1024 * 1024;
constexpr size_t kReadBlock = 64 * 1024;
}  // namespace

FileDescriptor::~FileDescriptor() {
    if (Fd >= 0) ::close(Fd);
}

bool FileDescriptor::close() {
    const int fd = Fd;
    // Cleared whatever the outcome, so that the destructor cannot close the same number again,
    // which may by then belong to another open file.
    Fd = -1;
    return ::close(fd) == 0;
}

bool writeAll(int fd, std::string_view bytes, const std::atomic<bool>* cancel) {
    while (!bytes.empty()) {
        if (cancel && cancel->load(std::memory_order_relaxed)) return false;
        const size_t block = cancel ? std::min(bytes.size(), kCancelBlock) : bytes.size();
        const ssize_t written = ::write(fd, bytes.data(), block);
        if (written < 0 && errno == EINTR) continue;
        // Zero counts as a failure too: retrying a write that takes nothing could loop forever.
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::optional<std::string> readRegularFile(const char* path, const ReadRules& rules,
                                           FileIdentity* identity) {
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    const FileDescriptor file(::open(path, rules.FollowLinks ? flags : flags | O_NOFOLLOW));
    if (file.Fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(file.Fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    const auto size = static_cast<size_t>(info.st_size);
    if (size > rules.MaxSize) return std::nullopt;

    std::string bytes;
    // The spare block leaves room for the final read that returns 0, so a file of unchanged size
    // never makes the string reallocate: 100000 bytes reserve 165536, and the reads ask for sizes
    // 65536, 131072 and 165536.
    bytes.reserve(size + kReadBlock);
    size_t used = 0;
    for (;;) {
        bytes.resize(used + kReadBlock);
        const ssize_t got = ::read(file.Fd, bytes.data() + used, kReadBlock);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        used += static_cast<size_t>(got);
        // A file that grew is seen once it passes its size; no need to read the rest.
        if (rules.ExactSize && used > size) return std::nullopt;
    }
    if (rules.ExactSize && used != size) return std::nullopt;
    bytes.resize(used);
    // As the file was when the read began.
    if (identity) *identity = IdentityOf(info);
    return bytes;
}

bool syncToDisk(int fd) {
    while (::fsync(fd) != 0) {
        if (errno == EINVAL) return true;
        if (errno != EINTR) return false;
    }
    return true;
}

}  // namespace viv::ui
