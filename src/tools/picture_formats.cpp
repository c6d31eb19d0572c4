#include "tools/picture_formats.h"

#include <algorithm>
#include <array>
#include <climits>

#include "canvas/cell_look.h"
#include "canvas/utf8.h"
#include "tools/canvas_font.h"
#include "tools/cell_geometry.h"
#include "tools/unicode_lines.h"

namespace viv {

namespace {

// The canvas font (tools/canvas_font.h), its baseline 12 pixels below the cell's top as the
// view places it, and any fixed-pitch font where it is missing.
constexpr int kBaseline = 12;
const std::string& fontFamilies() {
    static const std::string families = "'" + std::string(kCanvasFontFamily) + "', monospace";
    return families;
}

// What each byte becomes in UTF-8, worked out once: the hot loop of a 20 MB export is then a
// table look-up and a short copy a byte.
struct Utf8Table {
    std::array<std::array<char, 4>, 256> Bytes{};
    std::array<unsigned char, 256> Length{};

    Utf8Table() {
        for (int byte = 0; byte < 256; ++byte) {
            std::string utf8;
            AppendUtf8(utf8, ShownCharacter(static_cast<unsigned char>(byte)));
            utf8.copy(Bytes[static_cast<size_t>(byte)].data(), utf8.size());
            Length[static_cast<size_t>(byte)] = static_cast<unsigned char>(utf8.size());
        }
    }
};

const Utf8Table& utf8Table() {
    static const Utf8Table table;
    return table;
}

enum class Escape { None, Markup };

// Appends the bytes as shown, in UTF-8; with Markup, "&", "<" and ">" as entities (the bytes
// that could end or start markup: every other shown character is valid in HTML and XML text,
// control bytes having become spaces).
void appendShown(std::string& out, std::string_view bytes, Escape escape) {
    const Utf8Table& table = utf8Table();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (escape == Escape::Markup) {
            if (c == '&') {
                out += "&amp;";
                continue;
            }
            if (c == '<') {
                out += "&lt;";
                continue;
            }
            if (c == '>') {
                out += "&gt;";
                continue;
            }
        }
        out.append(table.Bytes[byte].data(), table.Length[byte]);
    }
}

// Line row of the picture as appendShown writes it, its lines drawn in style: the ASCII style
// (the default) copies the line at appendShown's speed; the others read each line cell's
// neighbours, and write the bytes between line cells in one go.
void appendRow(std::string& out, const std::vector<std::string>& lines, size_t row, LineStyle style,
               Escape escape) {
    const std::string_view line = lines[row];
    if (style == LineStyle::Ascii) {
        appendShown(out, line, escape);
        return;
    }
    size_t plain = 0;  // the first byte not written yet
    for (size_t col = 0; col < line.size(); ++col) {
        if (!MayShowALine(line[col])) continue;
        const char32_t drawn =
            UnicodeLineAt(lines, static_cast<int>(col), static_cast<int>(row), style);
        if (drawn == 0) continue;
        appendShown(out, line.substr(plain, col - plain), escape);
        AppendUtf8(out, drawn);
        plain = col + 1;
    }
    appendShown(out, line.substr(plain), escape);
}

// Title text is already UTF-8: only the markup bytes change.
std::string escapeMarkup(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else {
            out += c;
        }
    }
    return out;
}

// The lines an export covers, in order: trailing empty lines are left out.
size_t coveredLines(const std::vector<std::string>& lines) {
    size_t count = lines.size();
    while (count > 0 && lines[count - 1].empty()) --count;
    return count;
}

int clampToInt(size_t value) {
    return static_cast<int>(std::min<size_t>(value, INT_MAX));
}

}  // namespace

PictureExtent ExtentOf(const std::vector<std::string>& lines) {
    const size_t rows = coveredLines(lines);
    size_t cols = 0;
    for (size_t i = 0; i < rows; ++i) cols = std::max(cols, lines[i].size());
    return {std::max(1, clampToInt(cols)), std::max(1, clampToInt(rows))};
}

std::string PictureAsText(const std::vector<std::string>& lines, LineStyle style) {
    const size_t rows = std::max<size_t>(1, coveredLines(lines));
    size_t bytes = 0;
    for (size_t i = 0; i < rows && i < lines.size(); ++i) bytes += lines[i].size() + 1;
    std::string text;
    // Most pictures are ASCII; a few wider characters cost one more reallocation at worst.
    text.reserve(bytes + bytes / 8 + 1);
    for (size_t i = 0; i < rows; ++i) {
        if (i < lines.size()) appendRow(text, lines, i, style, Escape::None);
        text += '\n';
    }
    return text;
}

std::string PictureAsHtml(const std::vector<std::string>& lines, std::string_view title,
                          LineStyle style) {
    const size_t rows = std::max<size_t>(1, coveredLines(lines));
    std::string page =
        "<!DOCTYPE html>\n"
        "<html lang=\"fr\">\n"
        "<head>\n"
        "<meta charset=\"utf-8\">\n"
        "<title>" +
        escapeMarkup(title) +
        "</title>\n"
        "<style>\n"
        "body { background: white; color: black; }\n"
        "pre { font-family: " +
        fontFamilies() + "; font-size: " + std::to_string(kCanvasFontPixels) +
        "px; line-height: " + std::to_string(kCellHeight) +
        "px; }\n"
        "</style>\n"
        "</head>\n"
        "<body>\n"
        // A line break right after <pre> is dropped by every HTML parser: a picture whose
        // first line is empty keeps it.
        "<pre>\n";
    for (size_t i = 0; i < rows; ++i) {
        if (i > 0) page += '\n';
        if (i < lines.size()) appendRow(page, lines, i, style, Escape::Markup);
    }
    page +=
        "</pre>\n"
        "</body>\n"
        "</html>\n";
    return page;
}

std::string PictureAsSvg(const std::vector<std::string>& lines, LineStyle style) {
    const PictureExtent extent = ExtentOf(lines);
    const std::string width = std::to_string(static_cast<long long>(extent.Cols) * kCellWidth);
    const std::string height = std::to_string(static_cast<long long>(extent.Rows) * kCellHeight);
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
        "\">\n"
        "<rect width=\"" +
        width + "\" height=\"" + height +
        "\" fill=\"white\"/>\n"
        // xml:space keeps runs of spaces, which place the characters after them.
        "<g font-family=\"" +
        fontFamilies() + "\" font-size=\"" + std::to_string(kCanvasFontPixels) +
        "\" fill=\"black\" xml:space=\"preserve\">\n";
    static const std::string kNoLine;
    for (int row = 0; row < extent.Rows; ++row) {
        const auto index = static_cast<size_t>(row);
        const std::string& line = index < lines.size() ? lines[index] : kNoLine;
        svg += "<text x=\"";
        // One x a character: each one sits at its own cell's left edge.
        for (size_t col = 0; col < line.size(); ++col) {
            if (col > 0) svg += ' ';
            svg += std::to_string(static_cast<long long>(col) * kCellWidth);
        }
        if (line.empty()) svg += '0';
        svg += "\" y=\"" + std::to_string(static_cast<long long>(row) * kCellHeight + kBaseline) +
               "\">";
        if (index < lines.size()) appendRow(svg, lines, index, style, Escape::Markup);
        svg += "</text>\n";
    }
    svg += "</g>\n</svg>\n";
    return svg;
}

}  // namespace viv
