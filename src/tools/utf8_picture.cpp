#include "tools/utf8_picture.h"

#include <optional>

#include "canvas/cp1252.h"
#include "canvas/utf8.h"
#include "tools/ascii_from_unicode.h"

namespace viv {

PictureFromUtf8 LinesFromUtf8(const std::vector<std::string>& lines) {
    PictureFromUtf8 picture;
    picture.Lines.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        std::optional<std::u32string> text = DecodeUtf8(lines[i]);
        if (!text) {
            picture.Lines.push_back(lines[i]);
            continue;
        }
        if (i == 0 && text->starts_with(U'\uFEFF')) text->erase(0, 1);
        const AsciiLines ascii = AsciiFromUnicode(*text);
        picture.Counts.TurnedToAscii += ascii.Turned;
        std::string bytes;
        bytes.reserve(ascii.Text.size());
        for (const char32_t ch : ascii.Text) {
            const std::optional<unsigned char> byte = UnicodeToCp1252(ch);
            if (!byte) ++picture.Counts.Replaced;
            bytes.push_back(byte ? static_cast<char>(*byte) : '?');
        }
        picture.Lines.push_back(std::move(bytes));
    }
    return picture;
}

}  // namespace viv
