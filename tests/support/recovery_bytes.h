#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

// Recovery files made from their documented format (ui/recovery/recovery_file.h), not by the
// program's code: a file of an older version, or one whose header no program of ours writes.
namespace support {

inline uint64_t fnv1a64(std::string_view bytes, uint64_t hash = 14695981039346656037ULL) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

struct RecoveryHeader {
    int Version = 2;
    std::string Source = "dessin.txt";
    long long WrittenMs = 1797430000123;  // 16 December 2026
    // What follows "grid " on its line, as it stands in the file; none for no grid line.
    std::optional<std::string> Grid;
};

// The whole file, its check sum right, whatever the header says.
inline std::string recoveryFileBytes(const RecoveryHeader& header, std::string_view picture) {
    std::string bytes = "vivurovad-recovery " + std::to_string(header.Version) + "\n";
    bytes += "source " + std::to_string(header.Source.size()) + "\n" + header.Source + "\n";
    bytes += "written " + std::to_string(header.WrittenMs) + "\n";
    if (header.Grid) bytes += "grid " + *header.Grid + "\n";
    bytes += "picture " + std::to_string(picture.size()) + "\n";
    char check[17];
    std::snprintf(check, sizeof check, "%016llx",
                  static_cast<unsigned long long>(fnv1a64(picture, fnv1a64(bytes))));
    return bytes + "check " + check + "\n" + std::string(picture);
}

}  // namespace support
