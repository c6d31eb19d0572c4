/*
 * Turns a picture's lines into the bytes of an export and hands them to the atomic file writer.
 * The format comes from the output name's suffix, and one switch builds the bytes for it, so the
 * target is touched only once they are complete. A refused comment form or an image that cannot be
 * made returns before the write, with a message and Written false. The caller can ask for the same
 * refusal sentence beforehand, and must itself check that the output is not the picture's own
 * file, since the export does not.
 */
#include "ui/export/picture_export.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <string_view>
#include <utility>

#include "tools/picture_formats.h"
#include "ui/export/text_file.h"
#include "ui/files/same_file.h"
#include "ui/render/picture_image.h"
#include "ui/render/png_bytes.h"

namespace viv::ui {

namespace {

// The PNG's bytes, or nothing when the image cannot be made.
std::optional<std::string> pngOf(const std::vector<std::string>& lines, int scale,
                                 viv::LineStyle style) {
    // Checked before the rows are built from the same lines and scale; the empty result becomes
    // the "cannot create" message in exportPicture.
    if (!pictureImageFits(lines, scale)) return std::nullopt;
    const PictureRows rows(lines, scale, style);
    return pngBytes(rows.width(), rows.height(), rows.grey(),
                    [&rows](int y, QRgb* row) { rows.fill(y, row); });
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString refusalSentence(viv::CommentForm comment, const viv::CommentRefusal& refusal) {
    const QString what =
        refusal.Break == viv::CommentBreak::JoinsNextLine
            ? QCoreApplication::translate("PictureExport",
                                          "qui finit par %1 et lui joindrait la ligne suivante")
            : QCoreApplication::translate("PictureExport", "qui contient %1 et le fermerait");
    // The last arg call fills %3 and %4 together, so a percent sign in the text found is not taken
    // for a place marker.
    return QCoreApplication::translate(
               "PictureExport",
               "Le commentaire %1 ne peut contenir la ligne %2 du dessin, %3 : "
               "la forme %4 le peut")
        .arg(commentFormShown(comment))
        .arg(refusal.Line)
        .arg(what.arg(fromUtf8(refusal.Found)), commentFormShown(refusal.CarriedBy));
}

}  // namespace

bool replacesThePicture(const QString& path, const QString& picture) {
    return !path.isEmpty() && !picture.isEmpty() &&
           IsSameFile(QFile::encodeName(path).constData(), QFile::encodeName(picture).constData());
}

QString commentFormShown(viv::CommentForm form) {
    const viv::CommentStyle& style = viv::StyleOf(form);
    QString marks = fromUtf8(style.Opening.empty() ? style.EmptyPrefix : style.Opening);
    if (style.Closing != style.Opening) marks += u' ' + fromUtf8(style.Closing).trimmed();
    return QStringLiteral("%1 (%2)").arg(fromUtf8(style.Word), marks);
}

QString commentRefusal(const std::vector<std::string>& lines, viv::CommentForm comment) {
    const std::optional<viv::CommentRefusal> refusal = viv::CommentRefusalOf(lines, comment);
    return refusal ? refusalSentence(comment, *refusal) : QString();
}

std::optional<ExportFormat> exportFormatOfName(const QString& path) {
    // Only what follows the last dot counts: "plan.v2.PNG" gives "png", and a name without a dot
    // gives "", which matches no format.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A new format must be added to this list as well as to suffixOf, or its suffix stays unknown.
    for (ExportFormat format :
         {ExportFormat::Png, ExportFormat::Svg, ExportFormat::Html, ExportFormat::Text}) {
        if (suffix == suffixOf(format)) return format;
    }
    return std::nullopt;
}

QString suffixOf(ExportFormat format) {
    switch (format) {
        case ExportFormat::Png:
            return QStringLiteral("png");
        case ExportFormat::Svg:
            return QStringLiteral("svg");
        case ExportFormat::Html:
            return QStringLiteral("html");
        case ExportFormat::Text:
            break;
    }
    return QStringLiteral("txt");
}

ExportWrite exportPicture(const std::vector<std::string>& lines, const QString& path,
                          ExportFormat format, int scale, viv::CommentForm comment,
                          viv::LineStyle style) {
    std::optional<std::string> bytes;
    switch (format) {
        case ExportFormat::Png:
            bytes = pngOf(lines, scale, style);
            break;
        case ExportFormat::Svg:
            bytes = viv::PictureAsSvg(lines, style);
            break;
        case ExportFormat::Html:
            // The name passed loses only its last suffix: "plan.v2.html" gives "plan.v2".
            bytes =
                viv::PictureAsHtml(lines, QFileInfo(path).completeBaseName().toStdString(), style);
            break;
        case ExportFormat::Text: {
            viv::CommentedText text = viv::PictureAsComment(lines, comment, style);
            if (text.Refusal) return {refusalSentence(comment, *text.Refusal), false};
            bytes = std::move(text.Text);
            break;
        }
    }
    // Tests whether there is a result, not whether it is empty: a text of zero bytes is still
    // written.
    if (!bytes) return {cannotCreateFileMessage(path), false};
    return writeExportFile(path, *bytes);
}

}  // namespace viv::ui
