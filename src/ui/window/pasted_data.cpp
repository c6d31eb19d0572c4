#include "ui/window/pasted_data.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QUrl>
#include <string_view>

namespace viv::ui {

namespace {

const QString kBlockMimeType = QStringLiteral("application/x-vivurovad-cells");

QString refusalOf(const PastedBlock& pasted) {
    if (pasted.Oversize()) {
        return QCoreApplication::translate("PastedData",
                                           "Collage impossible : bloc trop grand (%1 × %2 cases)")
            .arg(pasted.OversizeCols)
            .arg(pasted.OversizeRows);
    }
    return unkeptRefusalText(pasted.Unkept);
}

// "1 caractère de trait converti en ASCII", "3 caractères de traits convertis en ASCII".
QString turnedCountText(int turned) {
    if (turned == 1) {
        return QCoreApplication::translate("PastedData", "1 caractère de trait converti en ASCII");
    }
    return QCoreApplication::translate("PastedData", "%1 caractères de traits convertis en ASCII")
        .arg(turned);
}

// "1 caractère remplacé par ?", "2 caractères remplacés par ?".
QString replacedCountText(int replaced) {
    if (replaced == 1) {
        return QCoreApplication::translate("PastedData", "1 caractère remplacé par ?");
    }
    return QCoreApplication::translate("PastedData", "%1 caractères remplacés par ?").arg(replaced);
}

// What the conversion changed, each count that is not zero, after " ; ": empty for nothing.
QString afterCounts(QString text, const Cp1252Conversion& converted) {
    for (const QString& count :
         {converted.TurnedToAscii > 0 ? turnedCountText(converted.TurnedToAscii) : QString(),
          converted.Replaced > 0 ? replacedCountText(converted.Replaced) : QString()}) {
        if (count.isEmpty()) continue;
        //: What the paste did, then what its conversion changed, one count at a time.
        text = text.isEmpty()
                   ? count
                   : QCoreApplication::translate("PastedData", "%1 ; %2").arg(text, count);
    }
    return text;
}

}  // namespace

QMimeData* blockMimeData(const Block& block) {
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(BlockUtf8(block)));
    data->setData(kBlockMimeType, QByteArray::fromStdString(BlockBytes(block)));
    return data;
}

bool holdsBlockOrText(const QMimeData* data) {
    return data && (data->hasFormat(kBlockMimeType) || data->hasText());
}

BlockPaste blockToPaste(const QMimeData* data) {
    PastedBlock pasted;
    if (data && data->hasFormat(kBlockMimeType)) {
        const QByteArray bytes = data->data(kBlockMimeType);
        pasted = BlockFromBytes(std::string_view(bytes.constData(), bytes.size()));
    } else if (data && data->hasText()) {
        return textToPaste(data->text());
    } else {
        return {};
    }
    if (!pasted.Accepted()) return {{}, refusalOf(pasted)};
    return {std::move(pasted.Content), {}};
}

BlockPaste textToPaste(const QString& text) {
    PastedBlock pasted = BlockFromText(text.toStdU32String());
    if (!pasted.Accepted()) return {{}, refusalOf(pasted)};
    return {std::move(pasted.Content), {}, pasted.Converted};
}

QString unkeptRefusalText(UnkeptByte unkept) {
    switch (unkept) {
        case UnkeptByte::Nul:
            return QCoreApplication::translate(
                "PastedData", "Collage impossible : le texte contient un caractère nul (U+0000)");
        case UnkeptByte::LoneCr:
            return QCoreApplication::translate(
                "PastedData",
                "Collage impossible : le texte contient un retour chariot seul (U+000D)");
        case UnkeptByte::None:
            break;
    }
    return {};
}

QString pasteConversionText(const Cp1252Conversion& converted) {
    const QString counts = afterCounts({}, converted);
    if (counts.isEmpty()) return {};
    return QCoreApplication::translate("PastedData", "Collage : %1").arg(counts);
}

QString noCommentFoundText(const Cp1252Conversion& converted) {
    return afterCounts(
        QCoreApplication::translate("PastedData",
                                    "Collage : aucun commentaire trouvé, texte collé tel quel"),
        converted);
}

QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        const QString path = url.toLocalFile();
        // A file manager drops absolute paths. A relative one ("file:name", or ":name", which
        // Qt would take for one of its resources) would open a file of the program's working
        // folder, and a NUL ("%00") would cut the path short in the file calls, opening another
        // file than the one named: neither is a file of the drop.
        if (path.startsWith(u'/') && !path.contains(QChar(u'\0'))) return path;
    }
    return {};
}

}  // namespace viv::ui
