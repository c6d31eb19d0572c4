#include "ui/export/picture_export.h"

#include <QFileInfo>

#include "tools/picture_formats.h"
#include "ui/export/text_file.h"
#include "ui/render/picture_image.h"
#include "ui/render/png_bytes.h"

namespace viv::ui {

namespace {

// The PNG's bytes, or nothing when the image cannot be made.
std::optional<std::string> pngOf(const std::vector<std::string>& lines, int scale) {
    if (!pictureImageFits(lines, scale)) return std::nullopt;
    const PictureRows rows(lines, scale);
    return pngBytes(rows.width(), rows.height(), rows.grey(),
                    [&rows](int y, QRgb* row) { rows.fill(y, row); });
}

}  // namespace

std::optional<ExportFormat> exportFormatOfName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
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

QString exportPicture(const std::vector<std::string>& lines, const QString& path,
                      ExportFormat format, int scale, viv::CommentForm comment) {
    std::optional<std::string> bytes;
    switch (format) {
        case ExportFormat::Png:
            bytes = pngOf(lines, scale);
            break;
        case ExportFormat::Svg:
            bytes = viv::PictureAsSvg(lines);
            break;
        case ExportFormat::Html:
            bytes = viv::PictureAsHtml(lines, QFileInfo(path).completeBaseName().toStdString());
            break;
        case ExportFormat::Text:
            bytes = viv::PictureAsComment(lines, comment);
            break;
    }
    if (!bytes) return cannotCreateFileMessage(path);
    return writePictureFile(path, *bytes);
}

}  // namespace viv::ui
