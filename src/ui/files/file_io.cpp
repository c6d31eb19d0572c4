#include "ui/files/file_io.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

namespace viv::ui {

namespace {
constexpr size_t kCancelBlock = 1024 * 1024;
}  // namespace

FileDescriptor::~FileDescriptor() {
    if (Fd >= 0) ::close(Fd);
}

bool FileDescriptor::close() {
    const int fd = Fd;
    Fd = -1;
    return ::close(fd) == 0;
}

bool writeAll(int fd, std::string_view bytes, const std::atomic<bool>* cancel) {
    while (!bytes.empty()) {
        if (cancel && cancel->load(std::memory_order_relaxed)) return false;
        const size_t block = cancel ? std::min(bytes.size(), kCancelBlock) : bytes.size();
        const ssize_t written = ::write(fd, bytes.data(), block);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool syncToDisk(int fd) {
    while (::fsync(fd) != 0) {
        if (errno == EINVAL) return true;
        if (errno != EINTR) return false;
    }
    return true;
}

}  // namespace viv::ui
