#pragma once

#include <string>
#include <string_view>

#include "ui/files/file_identity.h"

namespace viv::ui {

// How a replacement ended. Only Replaced and ReplacedUnsynced have changed the file; after the
// others it is as it was.
enum class ReplaceOutcome {
    Replaced,
    ReplacedUnsynced,  // replaced, but the folder's sync failed: it might not outlive a power cut
    CannotCreate,      // the new file could not be made, named or put in place
    WriteFailed,       // a write or a sync failed: disk full, file-size limit, I/O error
};

// The outcome and, once the file is replaced, the identity of what was written, taken from the
// new file's own descriptor before the rename: a change another program makes after the rename,
// however soon, differs from it. A missing file's identity when the file was not replaced.
struct Replacement {
    ReplaceOutcome Outcome = ReplaceOutcome::CannotCreate;
    FileIdentity Written;
};

// Replaces the file at path (bytes of a file name) by one holding bytes, so that at every moment,
// a kill or a power cut included, the file is either the whole old one or the whole new one:
//  1. the bytes go into an unnamed file (O_TMPFILE) in the file's folder, or, where the file
//     system has none, into a file created under the hidden name ".NAME.vivurovad-PID.tmp";
//  2. every write is checked and the file synced, then the unnamed file gets that hidden name;
//  3. it is renamed over NAME, then the folder is synced so that the rename itself lasts.
// Leftovers of saves killed between 2 and 3 are removed first (see save_leftovers.h).
// A symbolic link is followed to the file it names (which may not exist yet) and stays a link.
// An existing file keeps its permissions and, when root saves, its owner; a new one gets those
// of a plain create (0666 less the umask). A file that exists but is not a regular file or is
// not writable by this user is refused, as if it could not be created, and so is a name too
// long to take the hidden name's 16 bytes and PID within NAME_MAX.
// A failed sync of the folder is reported as ReplacedUnsynced: the file is already replaced.
// Saves of this process run one at a time.
[[nodiscard]] Replacement replaceFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace viv::ui
