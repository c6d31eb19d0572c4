#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <string>

// Reading back what a save or a recovery write left on disk.
namespace support {

// Every name in a folder, hidden ones and leftovers of any kind included, in name order.
inline QStringList entries(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A file's bytes, or "<unreadable>" so that a comparison shows why it failed.
inline std::string fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    return file.readAll().toStdString();
}

}  // namespace support
