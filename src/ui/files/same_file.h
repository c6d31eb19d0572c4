#pragma once

namespace viv::ui {

// Whether two paths (bytes of file names) name one file that exists: the same device and
// inode, links followed, so that a hard link or a symbolic link to a file, or another spelling
// of its path, is that file. An export that would replace the picture it reads from asks first,
// or is refused.
bool IsSameFile(const char* a, const char* b);

}  // namespace viv::ui
