#pragma once

#include <QString>

#include "tools/block.h"

class QMimeData;

namespace viv::ui {

// What the program takes from another program's clipboard data and from a drop, decided over
// the data alone with Qt Core: which format, which bytes, what is refused. The window's parts
// fetch the data and act on the answer; the fuzzer (fuzz/pasted_data_fuzzer.cpp) feeds these
// functions any bytes without a window.

// The clipboard's data of a copied block: its exact bytes under the program's own type, so
// that a copy between its windows keeps every byte (the five the code page leaves undefined
// included), and its text in UTF-8 for other programs.
QMimeData* blockMimeData(const Block& block);

// Whether the data holds a block or text that a paste in draw mode would read.
bool holdsBlockOrText(const QMimeData* data);

// A paste in draw mode: the block (empty when there is nothing to paste), or why it is
// refused, for the status bar.
struct BlockPaste {
    Block Content;
    QString Refusal;
    int TurnedToAscii = 0;  // box-drawing characters and arrow heads of the text made ASCII
};
// The exact bytes when the data has them, else the text, its Unicode lines turned into ASCII
// ones (tools/ascii_from_unicode.h) and every other character of which must have its byte in
// Windows-1252. A block too large to make is refused too, and so is a NUL or a
// lone CR, which the picture's file could not give back; a CR LF is a line break.
BlockPaste blockToPaste(const QMimeData* data);
// Text alone (Coller un commentaire's, its markers taken off) as blockToPaste takes it.
BlockPaste textToPaste(const QString& text);

// What the status bar says after a paste that turned that many characters into ASCII lines:
// "Collage : 3 caractères de traits convertis en ASCII"; empty for none.
QString turnedToAsciiText(int turned);
// What the status bar says after Coller un commentaire found no comment in the text and pasted
// it as Coller would: "Collage : aucun commentaire trouvé, texte collé tel quel", and the
// characters turned into ASCII lines after " ; " when there are any.
QString noCommentFoundText(int turned);

// The first local file among the dropped URLs, an absolute path with no NUL; empty when there
// is none.
QString droppedFile(const QMimeData* data);

}  // namespace viv::ui
