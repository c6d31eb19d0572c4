#include "ui/render/cp1252_text.h"

#include <QCoreApplication>

#include "canvas/cell_look.h"
#include "canvas/cp1252.h"

namespace viv::ui {

QString fromCp1252(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    // Every character of the code page lies in the Basic Multilingual Plane: one QChar each.
    for (const char byte : bytes)
        *out++ =
            QChar(static_cast<char16_t>(viv::Cp1252ToUnicode(static_cast<unsigned char>(byte))));
    return text;
}

QString fromCp1252(unsigned char byte) {
    return fromCp1252(std::string_view(reinterpret_cast<const char*>(&byte), 1));
}

QString shownCharacters(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    // U+25AF and every character of the code page lie in the Basic Multilingual Plane.
    for (const char byte : bytes)
        *out++ =
            QChar(static_cast<char16_t>(viv::ShownCharacter(static_cast<unsigned char>(byte))));
    return text;
}

std::optional<std::string> toCp1252(const QString& text) {
    return viv::Utf32ToCp1252(text.toStdU32String());
}

QString notInCp1252Text(char32_t character) {
    const QString code =
        QStringLiteral("U+%1").arg(static_cast<uint>(character), 4, 16, QLatin1Char('0')).toUpper();
    return QCoreApplication::translate("Cp1252Text", "« %1 » (%2) n'existe pas en Windows-1252")
        .arg(QString::fromUcs4(&character, 1), code);
}

}  // namespace viv::ui
