#include "ui/export/export_command.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cstdio>
#include <optional>

#include "ui/export/command_line.h"
#include "ui/export/picture_export.h"
#include "ui/export/text_file.h"

namespace viv::ui {

namespace {

// The scale as a number, or nothing for anything but a plain 1 to 4.
std::optional<int> scaleOf(const QString& value) {
    static const QRegularExpression digit(QStringLiteral("^[0-9]$"));
    if (!digit.match(value).hasMatch()) return std::nullopt;
    const int scale = value.toInt();
    if (scale < kMinExportScale || scale > kMaxExportScale) return std::nullopt;
    return scale;
}

// The save's message, which for a failed write names no file: here it has to.
QString namingTheFile(const QString& error, const QString& path) {
    if (error.contains(path)) return error;
    return QCoreApplication::translate("ExportCommand", "%1 dans le fichier %2").arg(error, path);
}

}  // namespace

void printCommandLineError(const QString& message) {
    std::fputs(qPrintable(QStringLiteral("vivurovad: ") + message + u'\n'), stderr);
}

int runExport(const CommandLine& command) {
    const std::optional<int> scale = scaleOf(command.Scale);
    if (!scale) {
        printCommandLineError(
            QCoreApplication::translate("ExportCommand",
                                        "Échelle invalide : %1 (un nombre entier de %2 à %3).")
                // In one call: the value as typed may hold a "%2" that a later call would fill.
                .arg(command.Scale, QString::number(kMinExportScale),
                     QString::number(kMaxExportScale)));
        return 1;
    }
    const std::optional<ExportFormat> format = exportFormatOfName(command.ExportTo);
    if (!format) {
        printCommandLineError(
            QCoreApplication::translate("ExportCommand",
                                        "Format inconnu pour le fichier %1 : son nom doit finir "
                                        "par .png, .svg, .html ou .txt.")
                .arg(command.ExportTo));
        return 1;
    }
    // A build script that names the picture as its own export would lose the picture.
    if (replacesThePicture(command.ExportTo, command.File)) {
        printCommandLineError(
            QCoreApplication::translate("ExportCommand",
                                        "%1 est le fichier %2 lui-même : il ne sera pas remplacé.")
                .arg(command.ExportTo, command.File));
        return 1;
    }
    const LoadedPicture picture = readPictureFile(command.File);
    if (!picture.Error.isEmpty()) {
        printCommandLineError(picture.Error + u'.');
        return 1;
    }
    // Before the write, whose failures name the file: this one is the picture's.
    if (*format == ExportFormat::Text) {
        const QString refusal = commentRefusal(picture.Lines, command.Comment);
        if (!refusal.isEmpty()) {
            printCommandLineError(refusal + u'.');
            return 1;
        }
    }
    // A SORTIE written on a folder that could not be synced stays: it holds the export, which a
    // power cut might yet lose, and the exit code says so.
    const ExportWrite written = exportPicture(picture.Lines, command.ExportTo, *format, *scale,
                                              command.Comment, command.Lines);
    if (!written.Error.isEmpty()) {
        printCommandLineError(namingTheFile(written.Error, command.ExportTo) + u'.');
        return 1;
    }
    return 0;
}

}  // namespace viv::ui
