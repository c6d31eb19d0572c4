#include "canvas/change.h"

namespace viv {

namespace {
// What a string costs beyond its bytes: the object and the allocator's bookkeeping.
constexpr size_t kLineOverhead = sizeof(std::string) + 16;
}  // namespace

size_t Change::Bytes() const {
    size_t bytes = sizeof(Change) + Name.capacity();
    const auto lineBytes = [](const std::string& line) { return kLineOverhead + line.capacity(); };
    for (const auto& part : Parts) {
        bytes += sizeof(part);
        if (const auto* inPlace = std::get_if<InPlace>(&part)) {
            bytes += inPlace->Lines.capacity() * sizeof(InPlace::Line) + inPlace->Bytes.capacity();
            for (const auto& line : inPlace->Tail) bytes += lineBytes(line);
        } else {
            for (const auto& line : std::get<Splice>(part).Other) bytes += lineBytes(line);
        }
    }
    return bytes;
}

}  // namespace viv
