#include "ui/picture_export.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

#include "tools/picture_formats.h"
#include "ui/picture_image.h"
#include "ui/text_file.h"

namespace {

// The PNG's bytes, or nothing when the image cannot be made.
std::optional<std::string> pngOf(const std::vector<std::string>& lines, int scale) {
    QImage image = renderPicture(lines, scale);
    if (image.isNull()) return std::nullopt;
    // Black on white with grey edges is a quarter of the bytes as grey levels, and so faster to
    // compress; an image with colour (a font set up for coloured edges) keeps its colours.
    if (image.allGray()) image.convertTo(QImage::Format_Grayscale8);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) return std::nullopt;
    return bytes.toStdString();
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
                      ExportFormat format, int scale) {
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
            bytes = viv::PictureAsText(lines);
            break;
    }
    if (!bytes) return cannotCreateFileMessage(path);
    return writePictureFile(path, *bytes);
}
