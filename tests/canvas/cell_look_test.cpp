/*
 * Checks how single bytes of the Windows-1252 code page are drawn and exported: LookOf sorts a
 * byte into Character, Blank or Box, and ShownCharacter gives the matching Unicode character, a
 * space for controls and U+25AF for undefined bytes. The first test samples both functions on
 * named bytes, the second counts the looks over the whole byte range, so one Blank or Box too many
 * fails there.
 */
#include "canvas/cell_look.h"

#include <gtest/gtest.h>

namespace viv {
namespace {

TEST(CellLook, ExportedCharactersFollowWhatTheCanvasShows) {
    struct Case {
        const char* name;
        unsigned char byte;
        CellLook look;
        char32_t shown;
    };
    const Case cases[] = {
        {"a letter", 'A', CellLook::Character, U'A'},
        {"the space brush", ' ', CellLook::Character, U' '},
        {"e acute", 0xE9, CellLook::Character, U'\u00E9'},
        {"euro sign", 0x80, CellLook::Character, U'\u20AC'},
        {"en dash brush", 0x96, CellLook::Character, U'\u2013'},
        {"no-break space", 0xA0, CellLook::Character, U'\u00A0'},
        {"tab is a control", 0x09, CellLook::Blank, U' '},
        {"last C0 control", 0x1F, CellLook::Blank, U' '},
        {"delete", 0x7F, CellLook::Blank, U' '},
        {"undefined 0x81", 0x81, CellLook::Box, U'\u25AF'},
        {"undefined 0x8D", 0x8D, CellLook::Box, U'\u25AF'},
        {"undefined 0x8F", 0x8F, CellLook::Box, U'\u25AF'},
        {"undefined 0x90", 0x90, CellLook::Box, U'\u25AF'},
        {"undefined 0x9D", 0x9D, CellLook::Box, U'\u25AF'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LookOf(c.byte), c.look);
        EXPECT_EQ(ShownCharacter(c.byte), c.shown);
    }
}

TEST(CellLook, OnlyControlsAreBlankAndOnlyTheFiveUndefinedBytesAreBoxes) {
    int blanks = 0, boxes = 0;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int byte = 0; byte < 256; ++byte) {
        const CellLook look = LookOf(static_cast<unsigned char>(byte));
        blanks += look == CellLook::Blank;
        boxes += look == CellLook::Box;
    }
    EXPECT_EQ(blanks, 33);  // 0x00..0x1F and 0x7F
    EXPECT_EQ(boxes, 5);
}

}  // namespace
}  // namespace viv
