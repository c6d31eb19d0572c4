#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace viv::ui {

// While a save of NAME is under way, its finished copy may sit beside NAME under the hidden
// name ".NAME.vivurovad-PID.tmp", PID being the saving process. A save killed at that moment
// leaves the copy behind; the name says what it is and who made it, so that a later save can
// tell it from a user's own files and remove it.

// The hidden name the process pid gives its copy of name.
std::string temporaryNameFor(std::string_view name, pid_t pid);

// The PID in entry when entry is exactly temporaryNameFor(name, PID) for some PID, written as
// that function writes it (decimal digits, no sign, no leading zero); nothing for any other name.
std::optional<pid_t> leftoverOwner(std::string_view entry, std::string_view name);

// Removes, from the folder open as folderFd, the regular files named temporaryNameFor(name, PID)
// whose PID is no longer a running process. One of this process's own is removed too: the
// caller runs one save at a time, so none of its own is under way. Every other file stays.
// ASSUMPTION: no process of another machine or PID namespace saves into the folder, as kill()
// cannot see it; were one to, its copy might go mid-save, and that save would fail with its old
// file whole, as its rename finds nothing to move.
// Best effort: a leftover that cannot be listed or removed costs only room, so the save goes on.
// Cost: one pass over the folder's entries.
void removeLeftoversOfEndedSaves(int folderFd, std::string_view name);

}  // namespace viv::ui
