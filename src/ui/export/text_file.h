#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "ui/files/file_identity.h"

namespace viv::ui {

// A picture file read whole: its lines, or the reason it could not be read.
struct LoadedPicture {
    std::vector<std::string> Lines;  // the file's lines (Windows-1252 bytes as they are)
    QString Error;  // empty when the file was read; else the message without a final "."
    // The file read, as it was when the read began (see readRegularFile); a missing file's
    // when it could not be read.
    FileIdentity Identity;
    // The bytes are valid UTF-8 with a multi-byte sequence (viv::LooksLikeUtf8): another
    // editor's text, rather than Windows-1252, most likely. Told, not acted on: the lines are
    // the bytes as they are.
    bool LooksLikeUtf8 = false;
};

// Reads the whole file as bytes; CR LF, lone LF and lone CR each end a line (a CR LF split across
// read blocks is one break); NUL bytes are dropped; every other byte value is kept unchanged.
// Only a regular file is read: a folder, a FIFO or a device is refused at once, never waited on.
// Error: "Ne peut ouvrir le fichier " + path, also when reading fails part-way (no partial result).
LoadedPicture readPictureFile(const QString& path);

// Writes text (the canvas text: lines joined by CR LF) to path, replacing it atomically (see
// atomic_replace.h): the old file stays whole unless every byte reached the disk, and a kill at
// any moment leaves either the old or the new file, never a mix. A save killed just before the
// replacement may leave its whole copy beside the file as ".NAME.vivurovad-PID.tmp", which the
// next save there removes. Keeps the old file's permissions and owner, and writes through a
// symbolic link, which stays. Returns "" on success, else the message without a final ".":
//   "Ne peut créer le fichier " + path   when the file cannot be created or replaced
//   "Erreur à l'enregistrement de flux"  when writing fails part-way (disk full, file-size limit,
//   I/O)
//   "Le dessin a été enregistré dans « " + path + " », mais il pourrait ne pas survivre à une
//   coupure de courant : le dossier n'a pas pu être synchronisé"   when the folder cannot be
//   synced after the replacement: the file holds text, but might lose it to a power cut
// With written, also gives the identity of what was written whenever the file holds text (the
// unsynced folder's case included), taken before the rename (see atomic_replace.h): a change
// another program makes after it shows as one. Else a missing file's identity.
QString writePictureFile(const QString& path, const std::string& text,
                         FileIdentity* written = nullptr);

// A file written for other programs (an export): what to tell, and whether it holds the bytes.
struct ExportWrite {
    QString Error;         // "" when written and lasting; else the message without a final "."
    bool Written = false;  // the file holds the bytes: with no error, or the unsynced folder's
};

// Writes an export's bytes to path as writePictureFile writes a picture, with the same messages
// but for a folder that cannot be synced after the replacement, where the file holds the export
// all the same:
//   "L'export « " + path + " » est écrit, mais pourrait ne pas survivre à une coupure de
//   courant : le dossier n'a pas pu être synchronisé"
[[nodiscard]] ExportWrite writeExportFile(const QString& path, std::string_view bytes);

// "Ne peut créer le fichier " + path: the message of a file that cannot be created, for writers of
// other formats that fail before they reach writePictureFile.
QString cannotCreateFileMessage(const QString& path);

// A write past the file-size limit must fail as an error, not kill the program: call once at start.
void ignoreFileSizeSignal();

}  // namespace viv::ui
