#pragma once

// What every fuzz target here shares: stopping the run as a crash when a check fails, and,
// for those that go through files, a scratch folder and a way to write an input file.
#include <errno.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

// A failed check: the message, with the fuzzer's own name and the two values when given, then
// an abort, which libFuzzer reports as a crash and keeps the input of.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what);
    std::abort();
}
[[noreturn]] inline void Fail(const char* what, long long a, long long b) {
    std::fprintf(stderr, "%s: %s (%lld, %lld)\n", program_invocation_short_name, what, a, b);
    std::abort();
}
inline void Expect(bool holds, const char* what) {
    if (!holds) Fail(what);
}
inline void Expect(bool holds, const char* what, long long a, long long b = 0) {
    if (!holds) Fail(what, a, b);
}

// A new folder for the whole run, in memory where there is one: each save syncs to disk.
inline std::string MakeScratchFolder() {
    const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::getenv("TMPDIR");
    std::string pattern = std::string(base ? base : "/tmp") + "/vivurovad-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) Fail("cannot make a scratch folder");
    return pattern;
}

inline void WriteBytes(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) Fail("cannot write the input file");
    const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !whole) Fail("cannot write the input file");
}

}  // namespace fuzz
