#include "ui/recovery/recovery_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string_view>

#include "canvas/canvas.h"
#include "ui/files/file_io.h"

namespace viv::ui {

namespace {

constexpr std::string_view kMagic = "vivurovad-recovery ";
// The version written; 1 is read too, a file without the grid.
constexpr std::string_view kVersion = "2\n";
constexpr std::string_view kVersionWithoutGrid = "1\n";
// Longer than any path; a header that claims more is damage, not a name.
constexpr size_t kMaxSourceName = 64 * 1024;
// Far more than any picture the window can hold; stops a damaged length from asking for memory
// the machine does not have.
constexpr size_t kMaxFile = size_t{1} << 32;
// The end of the year 9999: a later time is damage, and QDateTime cannot show it anyway.
constexpr uint64_t kLastTimeMs = 253402300799999ULL;

// FNV-1a, 64 bits: enough to catch a damaged byte, and simple enough to need no library. Pass
// the hash of the bytes before to go on over more. Cost note: some 1.5 ns a byte, 30 ms for
// 20 MB, the worker's largest share of the CPU.
constexpr uint64_t kFnvStart = 14695981039346656037ULL;
uint64_t fnv1a64(std::string_view bytes, uint64_t hash = kFnvStart) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::string hex16(uint64_t value) {
    char digits[16];
    for (int i = 15; i >= 0; --i, value >>= 4) digits[i] = "0123456789abcdef"[value & 15];
    return {digits, 16};
}

std::string headerFor(const QByteArray& source, qint64 writtenMs, RecoveryGrid grid,
                      std::string_view picture) {
    std::string header(kMagic);
    header += kVersion;
    header += "source " + std::to_string(source.size()) + "\n";
    header.append(source.constData(), static_cast<size_t>(source.size()));
    header += "\nwritten " + std::to_string(writtenMs) + "\n";
    header += "grid " + std::to_string(grid.Cols) + " " + std::to_string(grid.Rows) + "\n";
    header += "picture " + std::to_string(picture.size()) + "\n";
    return header + "check " + hex16(fnv1a64(picture, fnv1a64(header))) + "\n";
}

// The rename is only lasting once the folder's entry is on the disk too.
bool syncFolder(const QString& folder) {
    const FileDescriptor dir(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.Fd >= 0 && syncToDisk(dir.Fd);
}

QString systemError(const char* what, const QString& path) {
    return QStringLiteral("%1 %2: %3")
        .arg(QLatin1String(what), path, QString::fromLocal8Bit(std::strerror(errno)));
}

RecoveryWriteResult failed(QString error) {
    return {RecoveryWriteResult::Outcome::Failed, std::move(error)};
}

// Reads the header field by field; any surprise makes the whole file unreadable.
class HeaderReader {
  public:
    explicit HeaderReader(std::string_view bytes) : Rest(bytes) {}

    bool literal(std::string_view expected) {
        if (!Rest.starts_with(expected)) return false;
        Rest.remove_prefix(expected.size());
        return true;
    }
    // A plain decimal number: digits only, no sign, no leading zero unless it is 0.
    std::optional<uint64_t> number() {
        size_t digits = 0;
        while (digits < Rest.size() && digits < 19 && Rest[digits] >= '0' && Rest[digits] <= '9')
            ++digits;
        if (digits == 0 || (digits > 1 && Rest[0] == '0')) return std::nullopt;
        uint64_t value = 0;
        std::from_chars(Rest.data(), Rest.data() + digits, value);
        Rest.remove_prefix(digits);
        return value;
    }
    std::optional<uint64_t> hex16() {
        if (Rest.size() < 16) return std::nullopt;
        uint64_t value = 0;
        for (const char c : Rest.substr(0, 16)) {
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                     : -1;
            if (digit < 0) return std::nullopt;
            value = value << 4 | static_cast<uint64_t>(digit);
        }
        Rest.remove_prefix(16);
        return value;
    }
    std::optional<std::string_view> bytes(uint64_t count) {
        if (count > Rest.size()) return std::nullopt;
        const std::string_view taken = Rest.substr(0, count);
        Rest.remove_prefix(count);
        return taken;
    }
    std::string_view rest() const { return Rest; }

  private:
    std::string_view Rest;
};

// A size from outside (a file no program of ours wrote) as the size boxes would take it.
int withinRange(uint64_t size, int minimum, int maximum) {
    return static_cast<int>(
        std::clamp<uint64_t>(size, static_cast<uint64_t>(minimum), static_cast<uint64_t>(maximum)));
}

std::optional<RecoveryContent> parse(std::string& bytes) {
    HeaderReader header(bytes);
    if (!header.literal(kMagic)) return std::nullopt;
    const bool withGrid = header.literal(kVersion);
    if (!withGrid && !header.literal(kVersionWithoutGrid)) return std::nullopt;
    if (!header.literal("source ")) return std::nullopt;
    const std::optional<uint64_t> sourceSize = header.number();
    if (!sourceSize || *sourceSize > kMaxSourceName || !header.literal("\n")) return std::nullopt;
    const std::optional<std::string_view> source = header.bytes(*sourceSize);
    if (!source || !header.literal("\nwritten ")) return std::nullopt;
    const std::optional<uint64_t> writtenMs = header.number();
    if (!writtenMs || *writtenMs > kLastTimeMs) return std::nullopt;
    std::optional<RecoveryGrid> grid;
    if (withGrid) {
        if (!header.literal("\ngrid ")) return std::nullopt;
        const std::optional<uint64_t> cols = header.number();
        if (!cols || !header.literal(" ")) return std::nullopt;
        const std::optional<uint64_t> rows = header.number();
        if (!rows) return std::nullopt;
        grid = RecoveryGrid{withinRange(*cols, viv::Canvas::kMinCols, viv::Canvas::kMaxCols),
                            withinRange(*rows, viv::Canvas::kMinRows, viv::Canvas::kMaxRows)};
    }
    if (!header.literal("\npicture ")) return std::nullopt;
    const std::optional<uint64_t> pictureSize = header.number();
    if (!pictureSize || !header.literal("\n")) return std::nullopt;
    const std::string_view checked(bytes.data(), bytes.size() - header.rest().size());
    if (!header.literal("check ")) return std::nullopt;
    const std::optional<uint64_t> check = header.hex16();
    if (!check || !header.literal("\n")) return std::nullopt;
    const std::string_view picture = header.rest();
    if (picture.size() != *pictureSize || fnv1a64(picture, fnv1a64(checked)) != *check)
        return std::nullopt;
    const QDateTime written = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(*writtenMs));
    if (!written.isValid()) return std::nullopt;

    RecoveryContent content;
    content.SourceName = QString::fromUtf8(source->data(), static_cast<qsizetype>(source->size()));
    content.Written = written;
    content.Grid = grid;
    bytes.erase(0, bytes.size() - picture.size());
    content.Text = std::move(bytes);
    return content;
}

}  // namespace

QString recoveryFolder() {
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base = !state.isEmpty() && QDir::isAbsolutePath(state)
                             ? state
                             : QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base + QStringLiteral("/vivurovad"));
}

RecoveryFileNames RecoveryFileNames::fresh(const QString& folder) {
    const QString id = QStringLiteral("recovery-%1-%2")
                           .arg(::getpid())
                           .arg(QRandomGenerator::system()->generate64(), 16, 16, QChar(u'0'));
    const QString stem = QDir(folder).filePath(id);
    return {stem + QStringLiteral(".vivurovad"), stem + QStringLiteral(".lock"),
            stem + QStringLiteral(".tmp")};
}

std::optional<RecoveryFileNames> RecoveryFileNames::of(const QString& folder,
                                                       const QString& fileName) {
    static const QRegularExpression ours(
        QStringLiteral("^(recovery-[0-9]+-[0-9a-f]{16})\\.(vivurovad|lock)$"));
    const QRegularExpressionMatch match = ours.match(fileName);
    if (!match.hasMatch()) return std::nullopt;
    const QString stem = QDir(folder).filePath(match.captured(1));
    return RecoveryFileNames{stem + QStringLiteral(".vivurovad"), stem + QStringLiteral(".lock"),
                             stem + QStringLiteral(".tmp")};
}

bool makeRecoveryFolder(const QString& folder) {
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    // Each missing folder from the top down, so that the parents get 0700 too.
    for (qsizetype slash = path.indexOf('/', 1); slash != -1; slash = path.indexOf('/', slash + 1))
        ::mkdir(path.left(slash).constData(), 0700);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

size_t pictureTextSize(const std::vector<std::string>& lines) {
    size_t size = lines.empty() ? 0 : 2 * (lines.size() - 1);
    for (const std::string& line : lines) size += line.size();
    return size;
}

void copyPictureText(const std::vector<std::string>& lines, char* into) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            *into++ = '\r';
            *into++ = '\n';
        }
        std::memcpy(into, lines[i].data(), lines[i].size());
        into += lines[i].size();
    }
}

RecoveryWriteResult writeRecoveryFile(const RecoveryFileNames& names, const QString& sourceName,
                                      const QDateTime& written, RecoveryGrid grid,
                                      std::string_view text, const std::atomic<bool>& cancel) {
    const std::string header =
        headerFor(sourceName.toUtf8(), written.toMSecsSinceEpoch(), grid, text);
    const QByteArray temporary = QFile::encodeName(names.Temporary);
    // A temporary file left by an earlier write of ours that failed half-way is ours to replace.
    ::unlink(temporary.constData());
    FileDescriptor file(
        ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (file.Fd < 0) return failed(systemError("cannot create", names.Temporary));
    const auto dropTemporary = [&] { ::unlink(temporary.constData()); };

    if (!writeAll(file.Fd, header, &cancel) || !writeAll(file.Fd, text, &cancel)) {
        const bool cancelled = cancel.load();
        const QString error = systemError("cannot write", names.Temporary);
        dropTemporary();
        if (cancelled) return {RecoveryWriteResult::Outcome::Cancelled, {}};
        return failed(error);
    }
    if (!syncToDisk(file.Fd) || !file.close()) {
        const QString error = systemError("cannot sync", names.Temporary);
        dropTemporary();
        return failed(error);
    }
    if (cancel.load()) {
        dropTemporary();
        return {RecoveryWriteResult::Outcome::Cancelled, {}};
    }
    if (::rename(temporary.constData(), QFile::encodeName(names.Recovery).constData()) != 0) {
        const QString error = systemError("cannot rename over", names.Recovery);
        dropTemporary();
        return failed(error);
    }
    // The new file is in place; a failed folder sync only means a crash of the whole system
    // might bring back the previous one, which is still a whole recovery file.
    if (!syncFolder(QFileInfo(names.Recovery).absolutePath()))
        return failed(systemError("cannot sync the folder of", names.Recovery));
    return {RecoveryWriteResult::Outcome::Written, {}};
}

std::optional<RecoveryContent> readRecoveryFile(const QString& path) {
    try {
        // Our own file only (a link is refused), whole, and of the size it had when opened.
        std::optional<std::string> bytes =
            readRegularFile(QFile::encodeName(path).constData(),
                            {.FollowLinks = false, .MaxSize = kMaxFile, .ExactSize = true});
        if (!bytes) return std::nullopt;
        return parse(*bytes);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace viv::ui
