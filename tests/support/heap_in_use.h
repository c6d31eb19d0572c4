#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; GCC ships the runtime without its header.
extern "C" size_t
__sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)
#else
#include <malloc.h>
#endif

namespace viv::test {

// The bytes the program's allocations hold right now, large blocks included: what a test
// compares before and after an operation to see what it left behind. The sanitizer build
// replaces the allocator, and asks it instead.
inline size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;  // small blocks, and those mapped on their own
#endif
}

}  // namespace viv::test
