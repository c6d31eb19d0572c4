/*
 * Keeps the list of recent paths as one QSettings value: each change reads it, edits it and writes
 * it back whole.
 */
#include "ui/window/recent_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace viv::ui {

namespace {

const QString kKey = QStringLiteral("RecentFiles");

QString cleanPath(const QString& path) {
    // Remembering and forgetting both compare this form: "/a/../b.txt" becomes "/b.txt". The file
    // need not exist, so a deleted one can still be forgotten.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void store(const QStringList& files) {
    QSettings settings;
    settings.setValue(kKey, files);
}

}  // namespace

QStringList recentFiles() {
    QStringList files = QSettings().value(kKey).toStringList();
    // The stored value may hold blanks, repeats or too many entries, so each read tidies it.
    files.removeAll(QString());
    files.removeDuplicates();
    if (files.size() > kMaxRecentFiles) files.resize(kMaxRecentFiles);
    return files;
}

void rememberRecentFile(const QString& path) {
    const QString file = cleanPath(path);
    QStringList files = recentFiles();
    files.removeAll(file);
    files.prepend(file);
    if (files.size() > kMaxRecentFiles) files.resize(kMaxRecentFiles);
    store(files);
}

void forgetRecentFile(const QString& path) {
    QStringList files = recentFiles();
    if (files.removeAll(cleanPath(path)) > 0) store(files);
}

}  // namespace viv::ui
