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
    Cp1252Conversion Converted;  // what the text's conversion changed
};
// The exact bytes when the data has them, else the text, converted by the rule of every paste
// (tools/cp1252_from_unicode.h): its Unicode lines made ASCII, each character Windows-1252
// lacks a "?". A NUL or a lone CR, which the picture's file could not give back, is refused, and
// so is a block too large to make; a CR LF is a line break.
BlockPaste blockToPaste(const QMimeData* data);
// Text alone (Coller un commentaire's, its markers taken off) as blockToPaste takes it.
BlockPaste textToPaste(const QString& text);

// Why text holding a NUL or a lone CR is not pasted, in either mode: "Collage impossible : le
// texte contient un caractère nul (U+0000)"; empty for UnkeptByte::None.
QString unkeptRefusalText(UnkeptByte unkept);

// What the status bar says after a paste that converted its text, in either mode: "Collage : 3
// caractères de traits convertis en ASCII", "Collage : 2 caractères remplacés par ?", or both
// after " ; "; empty when it changed nothing.
QString pasteConversionText(const Cp1252Conversion& converted);
// What the status bar says after Coller un commentaire found no comment in the text and pasted
// it as Coller would: "Collage : aucun commentaire trouvé, texte collé tel quel", and what the
// conversion changed after " ; " when it changed anything.
QString noCommentFoundText(const Cp1252Conversion& converted);

// The first local file among the dropped URLs, an absolute path with no NUL; empty when there
// is none.
QString droppedFile(const QMimeData* data);

}  // namespace viv::ui
