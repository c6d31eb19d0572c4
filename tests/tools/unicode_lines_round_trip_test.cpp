// A diagram drawn with Unicode's lines in another editor, pasted here, comes in as the
// picture's ASCII lines (tools/ascii_from_unicode.h); exported in the style it was drawn in
// (tools/unicode_lines.h), it must come out as it went in, so that a README's diagram can be
// edited here and put back without its look changing under the user.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/utf8.h"
#include "tools/block.h"
#include "tools/picture_formats.h"
#include "tools/unicode_lines.h"

namespace viv {
namespace {

// The text pasted as Coller pastes it, landed on an empty picture and exported as UTF-8 text
// in the style.
std::string pastedThenExported(std::string_view utf8, LineStyle style) {
    const std::optional<std::u32string> text = DecodeUtf8(utf8);
    EXPECT_TRUE(text.has_value());
    if (!text) return {};
    const PastedBlock pasted = BlockFromText(*text);
    EXPECT_TRUE(pasted.Accepted());
    EXPECT_GT(pasted.Converted.TurnedToAscii, 0);
    Canvas picture;
    picture.BeginChange("Coller");
    LandBlock(picture, pasted.Content, {0, 0}, false);
    (void)picture.EndChange();
    return PictureAsText(picture.Lines().All(), style);
}

// The same diagram in each style: a box of four cells, tees on every side, a cross, an arrow
// head of each kind, after a line and right against a tee or a corner (one pointing onto a
// box's edge, which gives that edge no arm), a hyphen in a word that stays one, and rows of
// different lengths.
TEST(UnicodeLinesRoundTrip, APastedDiagramExportedInItsStyleComesBackAsItWas) {
    struct Case {
        LineStyle style;
        const char* diagram;
    };
    const Case cases[] = {
        {LineStyle::Single,
         "  │\n"
         "  ▼\n"
         "┌────┬────┐ ▲\n"
         "│ x-y│ b  ├─┘\n"
         "├────┼────┤\n"
         "│ c  │ d  ├─▶\n"
         "└─┬──┴─┬──┴▶\n"
         "  ▼   ◀┘\n"},
        {LineStyle::Rounded,
         "  │\n"
         "  ▼\n"
         "╭────┬────╮ ▲\n"
         "│ x-y│ b  ├─╯\n"
         "├────┼────┤\n"
         "│ c  │ d  ├─▶\n"
         "╰─┬──┴─┬──┴▶\n"
         "  ▼   ◀╯\n"},
        {LineStyle::Double,
         "  ║\n"
         "  ▼\n"
         "╔════╦════╗ ▲\n"
         "║ x-y║ b  ╠═╝\n"
         "╠════╬════╣\n"
         "║ c  ║ d  ╠═▶\n"
         "╚═╦══╩═╦══╩▶\n"
         "  ▼   ◀╝\n"},
        {LineStyle::Heavy,
         "  ┃\n"
         "  ▼\n"
         "┏━━━━┳━━━━┓ ▲\n"
         "┃ x-y┃ b  ┣━┛\n"
         "┣━━━━╋━━━━┫\n"
         "┃ c  ┃ d  ┣━▶\n"
         "┗━┳━━┻━┳━━┻▶\n"
         "  ▼   ◀┛\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kLineStyles[static_cast<size_t>(c.style)].Word));
        EXPECT_EQ(pastedThenExported(c.diagram, c.style), c.diagram);
    }
}

}  // namespace
}  // namespace viv
