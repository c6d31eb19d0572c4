#include "ui/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <csignal>
#include <new>
#include <optional>
#include <stdexcept>

#include "canvas/canvas_lines.h"

namespace {

QString cannotOpen(const QString& path) {
    return QStringLiteral("Ne peut ouvrir le fichier ") + path;
}
QString cannotCreate(const QString& path) {
    return QStringLiteral("Ne peut créer le fichier ") + path;
}
QString streamError() {
    return QStringLiteral("Erreur à l'enregistrement de flux");
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : Fd(fd) {}
    ~FileDescriptor() {
        if (Fd >= 0) ::close(Fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    const int Fd;
};

// The whole content of a regular file, or nothing. O_NONBLOCK keeps the open of a FIFO from
// waiting for a writer; fstat then turns away everything that is not a regular file, so a FIFO
// or an endless device is never read.
std::optional<std::string> readRegularFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const FileDescriptor file(
        ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(file.Fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;

    constexpr size_t kBlock = 64 * 1024;
    std::string bytes;
    bytes.reserve(static_cast<size_t>(info.st_size) + kBlock);
    size_t used = 0;
    for (;;) {
        bytes.resize(used + kBlock);
        const ssize_t got = ::read(file.Fd, bytes.data() + used, kBlock);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        used += static_cast<size_t>(got);
    }
    bytes.resize(used);
    return bytes;
}

// A file replaced by root keeps its owner, as it would have been if written in place. For other
// users fchown can only fail; the new file is then theirs, as after any save by replacement.
void keepOwner(int fd, const QString& path) {
    struct stat old {};
    if (::stat(QFile::encodeName(path).constData(), &old) != 0) return;
    struct stat now {};
    if (::fstat(fd, &now) != 0 || (now.st_uid == old.st_uid && now.st_gid == old.st_gid)) return;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) return;
    // A change of owner may clear the set-id bits: put the old mode back.
    ::fchmod(fd, old.st_mode & 07777);
}

// QIODevice::write may take only part of the data (the file-size limit, a disk filling up);
// the next write then reports the error.
bool writeAll(QSaveFile& file, const std::string& text) {
    const char* data = text.data();
    qint64 left = static_cast<qint64>(text.size());
    while (left > 0) {
        const qint64 written = file.write(data, left);
        if (written <= 0) return false;
        data += written;
        left -= written;
    }
    return true;
}

// commit() syncs too but ignores the outcome; an error here means the data may never reach
// the disk, so the old file must stay. File systems without sync support say EINVAL.
bool syncToDisk(int fd) {
    while (::fsync(fd) != 0) {
        if (errno == EINVAL) return true;
        if (errno != EINTR) return false;
    }
    return true;
}

}  // namespace

LoadedPicture readPictureFile(const QString& path) {
    LoadedPicture picture;
    try {
        std::optional<std::string> bytes = readRegularFile(path);
        if (!bytes) {
            picture.Error = cannotOpen(path);
            return picture;
        }
        // NULs go before the split, so "\r\0\n" is one line break, as without the NUL.
        std::erase(*bytes, '\0');
        picture.Lines = viv::SplitLines(*bytes);
    } catch (const std::bad_alloc&) {
        // A file larger than the memory can hold is refused like any unreadable one.
        picture.Lines.clear();
        picture.Error = cannotOpen(path);
    } catch (const std::length_error&) {
        picture.Lines.clear();
        picture.Error = cannotOpen(path);
    }
    return picture;
}

QString writePictureFile(const QString& path, const std::string& text) {
    QSaveFile file(path);
    // Unbuffered, so that each write reaches the file at once and its error is seen here: with
    // Qt's write buffer, a disk-full error on the final flush is lost and commit() succeeds over
    // an empty file. There is no direct-write fallback: the old file is never written in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return cannotCreate(path);
    keepOwner(file.handle(), path);
    if (!writeAll(file, text) || !file.flush() || file.error() != QFileDevice::NoError ||
        !syncToDisk(file.handle())) {
        file.cancelWriting();
        return streamError();
    }
    if (!file.commit()) return cannotCreate(path);
    return {};
}

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}
