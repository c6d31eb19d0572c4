#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "tools/text_comments.h"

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

// Writes the picture's lines (Windows-1252 bytes) to path in format, scale (kMinExportScale ..
// kMaxExportScale) setting the size of a PNG and comment the form of UTF-8 text (the other
// formats have no comment form: they ignore it). The bytes go through writePictureFile, as a save
// does: the file is replaced atomically, and a failure returns the save's own message without a
// final "." ("Ne peut créer le fichier " + path, also for an image too large to be made, or
// "Erreur à l'enregistrement de flux", or the message of a file written whose folder could not
// be synced); "" on success. A PNG needs a QGuiApplication.
[[nodiscard]] QString exportPicture(const std::vector<std::string>& lines, const QString& path,
                                    ExportFormat format, int scale = kMinExportScale,
                                    viv::CommentForm comment = viv::CommentForm::None);

}  // namespace viv::ui
