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

// The message of a replacement that left the file as it was.
QString notReplaced(ReplaceOutcome outcome, const QString& path) {
    return outcome == ReplaceOutcome::WriteFailed ? streamError() : cannotCreateFileMessage(path);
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
    switch (replacement.Outcome) {
        case ReplaceOutcome::Replaced:
            return {};
        case ReplaceOutcome::ReplacedUnsynced:
            return unsyncedFolder(path);
        case ReplaceOutcome::CannotCreate:
        case ReplaceOutcome::WriteFailed:
            break;
    }
    return notReplaced(replacement.Outcome, path);
}

ExportWrite writeExportFile(const QString& path, std::string_view bytes) {
    const Replacement replacement =
        replaceFileAtomically(QFile::encodeName(path).toStdString(), bytes);
    switch (replacement.Outcome) {
        case ReplaceOutcome::Replaced:
            return {{}, true};
        case ReplaceOutcome::ReplacedUnsynced:
            return {unsyncedExportFolder(path), true};
        case ReplaceOutcome::CannotCreate:
        case ReplaceOutcome::WriteFailed:
            break;
    }
    return {notReplaced(replacement.Outcome, path), false};
}

QString cannotCreateFileMessage(const QString& path) {
    return QCoreApplication::translate("TextFile", "Ne peut créer le fichier %1").arg(path);
}

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace viv::ui
