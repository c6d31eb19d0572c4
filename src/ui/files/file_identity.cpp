/*
 * Turns a stat result into an identity that can be compared; the path form only does the lookup,
 * and the status form fills in the fields.
 */
#include "ui/files/file_identity.h"

#include <sys/stat.h>

namespace viv::ui {

FileIdentity IdentityOf(const char* path) {
    struct stat status {};
    if (stat(path, &status) != 0) return {};
    return IdentityOf(status);
}

FileIdentity IdentityOf(const struct stat& status) {
    return {true,
            status.st_dev,
            status.st_ino,
            status.st_size,
            static_cast<int64_t>(status.st_mtim.tv_sec),
            static_cast<int64_t>(status.st_mtim.tv_nsec)};
}

}  // namespace viv::ui
