#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>

namespace viv::ui {

// What tells a file apart from the same file changed by another program: which file it is
// (device and inode: a replace by rename makes another) and its size and modification time,
// to the nanosecond. A file that does not exist has one identity of its own.
struct FileIdentity {
    bool Exists = false;
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    int64_t ModifiedSeconds = 0;
    int64_t ModifiedNanoseconds = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file a path names (path: bytes of a file name), following links as the
// picture reader does. A path that names nothing, or that cannot be looked at, has the
// identity of a missing file.
FileIdentity IdentityOf(const char* path);

// The identity of the file status describes: from fstat of a descriptor, it is the file that
// descriptor wrote or read, whatever the name leads to a moment later.
FileIdentity IdentityOf(const struct stat& status);

}  // namespace viv::ui
