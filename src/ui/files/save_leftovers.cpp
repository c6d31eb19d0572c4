#include "ui/files/save_leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <vector>

namespace viv::ui {

namespace {

constexpr std::string_view kMaker = ".vivurovad-";
constexpr std::string_view kEnd = ".tmp";

// Only a process that is certainly gone counts as ended: EPERM means it runs as another user.
bool hasEnded(pid_t pid) {
    if (pid == ::getpid()) return true;
    return ::kill(pid, 0) == -1 && errno == ESRCH;
}

}  // namespace

std::string temporaryNameFor(std::string_view name, pid_t pid) {
    std::string hidden = ".";
    hidden += name;
    hidden += kMaker;
    hidden += std::to_string(pid);
    hidden += kEnd;
    return hidden;
}

std::optional<pid_t> leftoverOwner(std::string_view entry, std::string_view name) {
    if (!entry.starts_with('.')) return std::nullopt;
    entry.remove_prefix(1);
    if (!entry.starts_with(name)) return std::nullopt;
    entry.remove_prefix(name.size());
    if (!entry.starts_with(kMaker) || !entry.ends_with(kEnd)) return std::nullopt;
    entry.remove_prefix(kMaker.size());
    if (entry.size() < kEnd.size()) return std::nullopt;
    entry.remove_suffix(kEnd.size());
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (entry.empty() || entry.front() == '0' || !std::ranges::all_of(entry, isDigit))
        return std::nullopt;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), pid);
    if (error != std::errc() || end != entry.data() + entry.size()) return std::nullopt;
    return pid;
}

void removeLeftoversOfEndedSaves(int folderFd, std::string_view name) {
    // A descriptor of its own for the listing: the folder's may be one that cannot list (O_PATH).
    const int listingFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listingFd < 0) return;
    DIR* listing = ::fdopendir(listingFd);
    if (listing == nullptr) {
        ::close(listingFd);
        return;
    }
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(listing)) {
        const std::optional<pid_t> owner = leftoverOwner(entry->d_name, name);
        if (owner && hasEnded(*owner)) leftovers.emplace_back(entry->d_name);
    }
    ::closedir(listing);
    for (const std::string& leftover : leftovers) {
        // Never a folder or a link that happens to bear the name: a save makes only plain files.
        struct stat info {};
        if (::fstatat(folderFd, leftover.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode))
            ::unlinkat(folderFd, leftover.c_str(), 0);
    }
}

}  // namespace viv::ui
