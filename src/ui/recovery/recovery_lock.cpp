#include "ui/recovery/recovery_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace viv::ui {

namespace {

// True when the whole file is now write-locked through fd; false when another open holds it.
bool lockWhole(int fd) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    whole.l_start = 0;
    whole.l_len = 0;  // to the end of the file, however long it grows
    while (::fcntl(fd, F_OFD_SETLK, &whole) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

int openForLock(const QByteArray& name, int extraFlags) {
    int fd = -1;
    do {
        fd =
            ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | extraFlags, 0600);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

std::optional<RecoveryLock> RecoveryLock::create(const QString& lockPath) {
    // Made under a name that finders never look at, locked, then renamed into place.
    const QByteArray name = QFile::encodeName(lockPath);
    const QByteArray making = name + ".locking";
    const int fd = openForLock(making, O_CREAT | O_EXCL);
    if (fd < 0) return std::nullopt;
    if (!lockWhole(fd) || ::rename(making.constData(), name.constData()) != 0) {
        ::unlink(making.constData());
        ::close(fd);
        return std::nullopt;
    }
    return RecoveryLock(lockPath, fd);
}

std::optional<RecoveryLock> RecoveryLock::claim(const QString& lockPath) {
    const int fd = openForLock(QFile::encodeName(lockPath), O_CREAT);
    if (fd < 0) return std::nullopt;
    if (!lockWhole(fd)) {
        ::close(fd);
        return std::nullopt;
    }
    return RecoveryLock(lockPath, fd);
}

RecoveryLock::RecoveryLock(RecoveryLock&& other) noexcept
    : Path(std::move(other.Path)), Fd(other.Fd) {
    other.Fd = -1;
}

RecoveryLock& RecoveryLock::operator=(RecoveryLock&& other) noexcept {
    if (this != &other) {
        if (Fd >= 0) ::close(Fd);
        Path = std::move(other.Path);
        Fd = other.Fd;
        other.Fd = -1;
    }
    return *this;
}

RecoveryLock::~RecoveryLock() {
    if (Fd >= 0) ::close(Fd);
}

void RecoveryLock::removeFile() const {
    ::unlink(QFile::encodeName(Path).constData());
}

}  // namespace viv::ui
