#include "canvas/utf8.h"

#include <algorithm>

namespace viv {

void AppendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

namespace {

// The length of the sequence a lead byte starts, 0 for a byte that leads none, and the bits
// of its value the lead byte holds.
struct Lead {
    int Length;
    char32_t Bits;
};
Lead LeadOf(unsigned char byte) {
    if (byte < 0x80) return {1, byte};
    if (byte >= 0xC2 && byte <= 0xDF) return {2, byte & 0x1Fu};  // C0 and C1 lead only overlongs
    if (byte >= 0xE0 && byte <= 0xEF) return {3, byte & 0x0Fu};
    if (byte >= 0xF0 && byte <= 0xF4) return {4, byte & 0x07u};
    return {0, 0};
}

}  // namespace

std::optional<std::u32string> DecodeUtf8(std::string_view bytes) {
    // The smallest value of each length: anything below it is an overlong form.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const Lead lead = LeadOf(static_cast<unsigned char>(bytes[i]));
        if (lead.Length == 0 || bytes.size() - i < static_cast<size_t>(lead.Length)) {
            return std::nullopt;
        }
        char32_t ch = lead.Bits;
        for (int k = 1; k < lead.Length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            ch = (ch << 6) | (next & 0x3Fu);
        }
        if (ch < kLeast[lead.Length] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
            return std::nullopt;
        }
        text.push_back(ch);
        i += static_cast<size_t>(lead.Length);
    }
    return text;
}

bool LooksLikeUtf8(std::string_view bytes) {
    const bool multiByte = std::any_of(bytes.begin(), bytes.end(), [](char byte) {
        return static_cast<unsigned char>(byte) >= 0x80;
    });
    return multiByte && DecodeUtf8(bytes).has_value();
}

}  // namespace viv
