/*
 * Sorts a picture byte into blank, box or character, and picks the character for exported text
 * from that same sorting, so the two cannot disagree.
 */
#include "canvas/cell_look.h"

#include "canvas/cp1252.h"

namespace viv {

CellLook LookOf(unsigned char byte) {
    if (byte < 0x20 || byte == 0x7F) return CellLook::Blank;
    if (IsUndefinedCp1252(byte)) return CellLook::Box;
    return CellLook::Character;
}

char32_t ShownCharacter(unsigned char byte) {
    switch (LookOf(byte)) {
        case CellLook::Blank:
            return U' ';
        case CellLook::Box:
            return U'\u25AF';
        case CellLook::Character:
            break;
    }
    return Cp1252ToUnicode(byte);
}

}  // namespace viv
