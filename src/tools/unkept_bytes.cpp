/*
 * Finds the first byte a picture's file would not give back, stopping at it.
 */
#include "tools/unkept_bytes.h"

namespace viv {

UnkeptByte FirstUnkeptByte(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0') return UnkeptByte::Nul;
        // The size is tested first, so a CR ending the bytes counts as alone and nothing past them
        // is read.
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            return UnkeptByte::LoneCr;
    }
    return UnkeptByte::None;
}

}  // namespace viv
