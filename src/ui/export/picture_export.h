#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "tools/text_comments.h"
#include "tools/unicode_lines.h"
#include "ui/export/text_file.h"

namespace viv::ui {

// Writing the picture for other programs: a PNG image, an SVG image, an HTML page or UTF-8
// text (the formats themselves are in tools/picture_formats.h and picture_image.h).
enum class ExportFormat { Png, Svg, Html, Text };

// The PNG scales offered: device pixels per pixel of the 8 x 15 cell.
inline constexpr int kMinExportScale = 1;
inline constexpr int kMaxExportScale = 4;

// The format a file name asks for by its suffix, in any case: ".png", ".svg", ".html", or ".txt"
// for UTF-8 text; nothing for any other name.
std::optional<ExportFormat> exportFormatOfName(const QString& path);

// The suffix (without the dot) that names a format's files.
QString suffixOf(ExportFormat format);

// Whether an export to path would replace the picture's own file `picture`: the same file by
// device and inode (IsSameFile), whatever path or link names either; false for an empty name
// or a file that does not exist.
bool replacesThePicture(const QString& path, const QString& picture);

// A comment form as the messages name it: its word and its marks, "block (/* */)".
QString commentFormShown(viv::CommentForm form);

// Why the comment form cannot carry the picture as UTF-8 text (see viv::CommentRefusal), one
// French sentence without its final ".", naming the first line at fault and a form that
// carries the picture:
//   "Le commentaire slashes (//) ne peut contenir la ligne 3 du dessin, qui finit par \ et lui
//   joindrait la ligne suivante : la forme block (/* */) le peut"
//   "Le commentaire block (/* */) ne peut contenir la ligne 1 du dessin, qui contient */ et le
//   fermerait : la forme slashes (//) le peut"
// "" when the form carries it.
[[nodiscard]] QString commentRefusal(const std::vector<std::string>& lines,
                                     viv::CommentForm comment);

// Writes the picture's lines (Windows-1252 bytes) to path in format, scale (kMinExportScale ..
// kMaxExportScale) setting the size of a PNG and comment the form of UTF-8 text (the other
// formats have no comment form: they ignore it); every format draws the picture's lines in
// style (tools/unicode_lines.h): the text ones as the style's characters, a PNG by geometry. The
// bytes go through writeExportFile, as a save's go through writePictureFile: the file is replaced
// atomically, and a failure gives the save's own message without a final "." ("Ne peut créer le
// fichier " + path, also for an image too large to be made, or "Erreur à l'enregistrement de
// flux") and leaves the file as it was. A folder that could not be synced gives the export's own
// message with the file written (writeExportFile). A comment form that cannot carry the picture
// writes nothing and gives commentRefusal's sentence. A PNG needs a QGuiApplication.
[[nodiscard]] ExportWrite exportPicture(const std::vector<std::string>& lines, const QString& path,
                                        ExportFormat format, int scale = kMinExportScale,
                                        viv::CommentForm comment = viv::CommentForm::None,
                                        viv::LineStyle style = viv::LineStyle::Ascii);

}  // namespace viv::ui
