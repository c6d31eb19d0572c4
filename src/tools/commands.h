#pragma once

#include <string>
#include <vector>

#include "tools/editor.h"
#include "tools/utf8_picture.h"

namespace viv {

// The whole-picture commands. Each is one undoable step, named as the Édition menu shows
// it; the window asks its questions first and then calls them. Those that put another picture
// in (Effacer, Ouvrir, Recharger) end the selection first.

// CLEAR and Nouveau ("Effacer"): the empty grid, its last line holding one space.
void ClearPicture(Editor& editor);
// Blanchir: every cell of the grid becomes a space, so that a fill can spread everywhere.
void BlankPicture(Editor& editor);
// Blanchir's writing, in the change open on picture: the lines left exactly as a block of
// spaces over the whole grid leaves them (short lines padded to the grid's width, missing
// ones added, bytes past the grid kept), each line written in one piece.
void BlankGrid(Canvas& picture);
// Ouvrir ("Ouvrir"): a file's lines replace the picture.
void OpenPicture(Editor& editor, std::vector<std::string> lines);
// The picture's file read again after another program changed it ("Recharger").
void ReloadPicture(Editor& editor, std::vector<std::string> lines);
// The cut-down after Ouvrir ("Adapter"): at most GridRows lines of GridCols characters.
void FitPicture(Editor& editor);
// A picture opened from a file written in UTF-8, taken into Windows-1252 ("Convertir") as
// LinesFromUtf8 does (tools/utf8_picture.h): what it turned and replaced, counted.
Cp1252Conversion ConvertFromUtf8(Editor& editor);

}  // namespace viv
