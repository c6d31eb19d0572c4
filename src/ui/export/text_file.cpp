#include "ui/export/text_file.h"

#include <QCoreApplication>
#include <QFile>
#include <csignal>
#include <new>
#include <optional>
#include <stdexcept>

#include "canvas/canvas_lines.h"
#include "canvas/utf8.h"
#include "ui/files/atomic_replace.h"
#include "ui/files/file_io.h"

namespace viv::ui {

namespace {

QString cannotOpen(const QString& path) {
    return QCoreApplication::translate("TextFile", "Ne peut ouvrir le fichier %1").arg(path);
}
QString streamError() {
    return QCoreApplication::translate("TextFile", "Erreur à l'enregistrement de flux");
}
QString unsyncedFolder(const QString& path) {
    return QCoreApplication::translate(
               "TextFile",
               "Le dessin a été enregistré dans « %1 », mais il pourrait ne "
               "pas survivre à une coupure de courant : le dossier n'a pas "
               "pu être synchronisé")
        .arg(path);
}
QString unsyncedExportFolder(const QString& path) {
    return QCoreApplication::translate(
               "TextFile",
               "L'export « %1 » est écrit, mais pourrait ne pas survivre à une coupure de "
               "courant : le dossier n'a pas pu être synchronisé")
        .arg(path);
}

// What a replacement's outcome tells, "" for none: a save and an export differ only in what they
// say of a folder that could not be synced, where the file holds the bytes all the same.
QString outcomeMessage(ReplaceOutcome outcome, const QString& path,
                       QString (*unsynced)(const QString& path)) {
    switch (outcome) {
        case ReplaceOutcome::Replaced:
            return {};
        case ReplaceOutcome::ReplacedUnsynced:
            return unsynced(path);
        case ReplaceOutcome::CannotCreate:
            return cannotCreateFileMessage(path);
        case ReplaceOutcome::WriteFailed:
            break;
    }
    return streamError();
}

}  // namespace

LoadedPicture readPictureFile(const QString& path) {
    LoadedPicture picture;
    try {
        std::optional<std::string> bytes =
            readRegularFile(QFile::encodeName(path).constData(), {}, &picture.Identity);
        if (!bytes) {
            picture.Error = cannotOpen(path);
            return picture;
        }
        picture.LooksLikeUtf8 = viv::LooksLikeUtf8(*bytes);
        // NULs go before the split, so "\r\0\n" is one line break, as without the NUL.
        std::erase(*bytes, '\0');
        picture.Lines = viv::SplitLines(*bytes);
    } catch (const std::bad_alloc&) {
        // A file larger than the memory can hold is refused like any unreadable one.
        picture = {{}, cannotOpen(path), {}};
    } catch (const std::length_error&) {
        picture = {{}, cannotOpen(path), {}};
    }
    return picture;
}

QString writePictureFile(const QString& path, const std::string& text, FileIdentity* written) {
    const Replacement replacement =
        replaceFileAtomically(QFile::encodeName(path).toStdString(), text);
    if (written) *written = replacement.Written;
    return outcomeMessage(replacement.Outcome, path, unsyncedFolder);
}

ExportWrite writeExportFile(const QString& path, std::string_view bytes) {
    const Replacement replacement =
        replaceFileAtomically(QFile::encodeName(path).toStdString(), bytes);
    // The identity of what was written exists whenever the file holds the bytes.
    return {outcomeMessage(replacement.Outcome, path, unsyncedExportFolder),
            replacement.Written.Exists};
}

QString cannotCreateFileMessage(const QString& path) {
    return QCoreApplication::translate("TextFile", "Ne peut créer le fichier %1").arg(path);
}

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace viv::ui
