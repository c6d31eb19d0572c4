#include "ui/files/atomic_replace.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <optional>
#include <utility>

#include "ui/files/file_io.h"
#include "ui/files/save_leftovers.h"

namespace viv::ui {

namespace {

// As many links in a chain as the kernel follows before it says ELOOP.
constexpr int kMaxLinksFollowed = 40;

// How one step of the save went; NoUnnamedFiles sends the save down the named-file road.
enum class Step { Done, CannotCreate, WriteFailed, NoUnnamedFiles };

ReplaceOutcome outcomeOf(Step step) {
    return step == Step::WriteFailed ? ReplaceOutcome::WriteFailed : ReplaceOutcome::CannotCreate;
}

// The file a save of path writes: the end of a chain of symbolic links, which may not exist yet.
// Nothing when the chain loops or cannot be read.
std::optional<std::string> followLinks(std::string path) {
    for (int followed = 0; followed < kMaxLinksFollowed; ++followed) {
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        // EINVAL: not a link; ENOENT: no file yet, or no folder, which the save finds out next.
        if (length < 0)
            return errno == EINVAL || errno == ENOENT ? std::optional(path) : std::nullopt;
        if (static_cast<size_t>(length) >= target.size()) return std::nullopt;
        target.resize(static_cast<size_t>(length));
        // A relative target is read from the link's own folder.
        const size_t slash = path.rfind('/');
        if (target.starts_with('/') || slash == std::string::npos) {
            path = std::move(target);
        } else {
            path.resize(slash + 1);
            path += target;
        }
    }
    return std::nullopt;
}

// The file to replace, as the save's steps need it.
struct Target {
    int FolderFd = -1;
    bool FolderSyncable = false;  // false for a folder this user may write in but not read
    std::string Name;             // the file's name in the folder
    std::string TemporaryName;    // its hidden name while it is made
    std::optional<struct stat> Old;
    FileIdentity Written;  // the new file's, once whole and synced
};

// A folder that cannot be read (mode -wx) can still take the file, but gives only an O_PATH
// descriptor, which fsync refuses; such a folder goes unsynced, as before this save had a sync.
int openFolder(const std::string& folder, bool* syncable) {
    const int flags = O_DIRECTORY | O_CLOEXEC;
    const int fd = ::open(folder.c_str(), O_RDONLY | flags);
    *syncable = fd >= 0;
    if (fd >= 0 || errno != EACCES) return fd;
    return ::open(folder.c_str(), O_PATH | flags);
}

// Finds out whether the file exists and may be replaced: a folder, a device or a file this user
// may not write is refused, as writing into it would be.
bool lookAtOldFile(Target& target) {
    struct stat old {};
    if (::fstatat(target.FolderFd, target.Name.c_str(), &old, 0) != 0) return errno == ENOENT;
    if (!S_ISREG(old.st_mode) ||
        ::faccessat(target.FolderFd, target.Name.c_str(), W_OK, AT_EACCESS) != 0)
        return false;
    target.Old = old;
    return true;
}

// A new file is made private until it has the old file's mode; with no old file, it gets the
// mode of a plain create.
mode_t creationMode(const Target& target) {
    return target.Old ? S_IRUSR | S_IWUSR : 0666;
}

// The old file's mode and, when root saves, its owner (for other users fchown can only fail,
// and the new file is then theirs, as after any save by replacement). Neither is checked: a
// file system that refuses them (FAT) still takes the save, and the file stays private.
void keepModeAndOwner(int fd, const Target& target) {
    if (!target.Old) return;
    struct stat now {};
    if (::fstat(fd, &now) == 0 &&
        (now.st_uid != target.Old->st_uid || now.st_gid != target.Old->st_gid))
        ::fchown(fd, target.Old->st_uid, target.Old->st_gid);
    // After fchown: a change of owner clears the set-id bits.
    ::fchmod(fd, target.Old->st_mode & 07777);
}

// Taken from the descriptor written, before the rename: a change another program makes once the
// file bears its name, however soon, is then not mistaken for this save.
bool fill(int fd, Target& target, std::string_view bytes) {
    keepModeAndOwner(fd, target);
    struct stat written {};
    if (!writeAll(fd, bytes) || !syncToDisk(fd) || ::fstat(fd, &written) != 0) return false;
    target.Written = IdentityOf(written);
    return true;
}

// Refusals of a kernel or file system without O_TMPFILE (EISDIR: kernels that predate it).
bool refusesUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Errors that say this way of naming an unnamed file is missing here (no /proc; AT_EMPTY_PATH
// without CAP_DAC_READ_SEARCH before Linux 6.10), not that the folder refuses the name.
bool cannotNameThisWay(int error) {
    return error == ENOENT || error == EPERM || error == EACCES || error == EINVAL;
}

// Gives the whole, synced unnamed file its hidden name: through /proc, else by AT_EMPTY_PATH.
Step nameUnnamedFile(int fd, const Target& target) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), target.FolderFd, target.TemporaryName.c_str(),
                 AT_SYMLINK_FOLLOW) == 0)
        return Step::Done;
    if (!cannotNameThisWay(errno)) return Step::CannotCreate;
    if (::linkat(fd, "", target.FolderFd, target.TemporaryName.c_str(), AT_EMPTY_PATH) == 0)
        return Step::Done;
    return cannotNameThisWay(errno) ? Step::NoUnnamedFiles : Step::CannotCreate;
}

// The first road: nothing bears a name before the file is whole and synced, so a kill during
// the write leaves nothing behind. The file vanishes with its descriptor on any failure.
Step writeUnnamedFile(Target& target, std::string_view bytes) {
    const FileDescriptor file(
        ::openat(target.FolderFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, creationMode(target)));
    if (file.Fd < 0) return refusesUnnamedFiles(errno) ? Step::NoUnnamedFiles : Step::CannotCreate;
    if (!fill(file.Fd, target, bytes)) return Step::WriteFailed;
    return nameUnnamedFile(file.Fd, target);
}

// The other road, where unnamed files are missing: the file bears its hidden name from the start.
Step writeNamedFile(Target& target, std::string_view bytes) {
    const FileDescriptor file(::openat(target.FolderFd, target.TemporaryName.c_str(),
                                       O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                       creationMode(target)));
    if (file.Fd < 0) return Step::CannotCreate;
    if (fill(file.Fd, target, bytes)) return Step::Done;
    ::unlinkat(target.FolderFd, target.TemporaryName.c_str(), 0);
    return Step::WriteFailed;
}

Replacement replace(Target& target, std::string_view bytes) {
    if (!lookAtOldFile(target)) return {ReplaceOutcome::CannotCreate, {}};
    removeLeftoversOfEndedSaves(target.FolderFd, target.Name);
    Step step = writeUnnamedFile(target, bytes);
    if (step == Step::NoUnnamedFiles) step = writeNamedFile(target, bytes);
    if (step != Step::Done) return {outcomeOf(step), {}};
    if (::renameat(target.FolderFd, target.TemporaryName.c_str(), target.FolderFd,
                   target.Name.c_str()) != 0) {
        ::unlinkat(target.FolderFd, target.TemporaryName.c_str(), 0);
        return {ReplaceOutcome::CannotCreate, {}};
    }
    if (target.FolderSyncable && !syncToDisk(target.FolderFd))
        return {ReplaceOutcome::ReplacedUnsynced, target.Written};
    return {ReplaceOutcome::Replaced, target.Written};
}

}  // namespace

Replacement replaceFileAtomically(const std::string& path, std::string_view bytes) {
    // One save at a time: a hidden file of this process found before a save is then a leftover.
    static std::mutex oneSaveAtATime;
    const std::lock_guard lock(oneSaveAtATime);

    const std::optional<std::string> file = followLinks(path);
    if (!file) return {ReplaceOutcome::CannotCreate, {}};
    const size_t slash = file->rfind('/');
    Target target;
    target.Name = slash == std::string::npos ? *file : file->substr(slash + 1);
    if (target.Name.empty() || target.Name == "." || target.Name == "..")
        return {ReplaceOutcome::CannotCreate, {}};
    target.TemporaryName = temporaryNameFor(target.Name, ::getpid());
    if (target.TemporaryName.size() > NAME_MAX) return {ReplaceOutcome::CannotCreate, {}};
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : file->substr(0, slash);
    const FileDescriptor folderFd(openFolder(folder, &target.FolderSyncable));
    if (folderFd.Fd < 0) return {ReplaceOutcome::CannotCreate, {}};
    target.FolderFd = folderFd.Fd;
    return replace(target, bytes);
}

}  // namespace viv::ui
