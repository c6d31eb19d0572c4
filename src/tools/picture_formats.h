#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/unicode_lines.h"

// The picture written out for other programs: text in UTF-8, an HTML page and an SVG image.
// Each cell is written as the canvas shows it (ShownCharacter in cell_look.h): a control byte
// as a space, one of the five undefined bytes as U+25AF, any other byte as its Windows-1252
// character. Every format covers the same extent of the picture (ExtentOf). In a line style
// other than ascii, the picture's lines are written as that style's box-drawing characters and
// arrow heads (tools/unicode_lines.h), in UTF-8 like every other character.
namespace viv {

// The part of a picture an export covers: as wide as its longest line and as tall as its lines,
// trailing empty lines left out; at least one cell, so that an empty picture still gives a
// blank cell (and a PNG or SVG of 8 x 15 pixels rather than none).
struct PictureExtent {
    int Cols = 1;
    int Rows = 1;
    friend bool operator==(const PictureExtent&, const PictureExtent&) = default;
};
PictureExtent ExtentOf(const std::vector<std::string>& lines);

// The lines within the extent, unpadded, each ended by "\n" (a build script's line break, not
// the picture file's CR LF).
std::string PictureAsText(const std::vector<std::string>& lines,
                          LineStyle style = LineStyle::Ascii);

// A complete UTF-8 page: the picture in a <pre> in the canvas font, black on white, with
// "&", "<" and ">" escaped; title (UTF-8) is escaped the same way.
std::string PictureAsHtml(const std::vector<std::string>& lines, std::string_view title,
                          LineStyle style = LineStyle::Ascii);

// An SVG image of the extent at 8 x 15 pixels a cell on a white background, one <text> element
// a line in a monospace font, every character placed at its cell's left edge so that the
// columns line up whatever font the viewer substitutes.
std::string PictureAsSvg(const std::vector<std::string>& lines, LineStyle style = LineStyle::Ascii);

}  // namespace viv
