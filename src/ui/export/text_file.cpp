#include "ui/export/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <csignal>
#include <new>
#include <optional>
#include <stdexcept>

#include "canvas/canvas_lines.h"
#include "ui/files/atomic_replace.h"
#include "ui/files/file_io.h"

namespace viv::ui {

namespace {

QString cannotOpen(const QString& path) {
    return QStringLiteral("Ne peut ouvrir le fichier ") + path;
}
QString streamError() {
    return QStringLiteral("Erreur à l'enregistrement de flux");
}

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
    switch (replaceFileAtomically(QFile::encodeName(path).toStdString(), text)) {
        case ReplaceOutcome::Replaced:
            return {};
        case ReplaceOutcome::CannotCreate:
            return cannotCreateFileMessage(path);
        case ReplaceOutcome::WriteFailed:
            break;
    }
    return streamError();
}

QString cannotCreateFileMessage(const QString& path) {
    return QStringLiteral("Ne peut créer le fichier ") + path;
}

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace viv::ui
