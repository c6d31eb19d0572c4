#include "tools/utf8_picture.h"

#include <optional>

#include "canvas/utf8.h"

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
        // A line read from a file holds no line break, and the file's reader has dropped its
        // NULs: what would refuse a paste is not there.
        Cp1252Text line = Cp1252FromUnicode(*text);
        picture.Counts += line.Converted;
        picture.Lines.push_back(std::move(line.Bytes));
    }
    return picture;
}

}  // namespace viv
