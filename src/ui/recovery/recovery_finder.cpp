/*
 * Finds the pictures that dead programs left in the recovery folder, and reads or removes one on
 * request. The scan groups the folder's files by program and claims each program's lock before
 * touching its other files. What it reports carries that claim but not the picture's text, which
 * is read from disk again when asked for.
 */
#include "ui/recovery/recovery_finder.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <cerrno>

#include "canvas/canvas_lines.h"
#include "ui/recovery/recovery_file.h"
#include "ui/recovery/recovery_lock.h"

namespace viv::ui {

namespace {

bool removeFile(const QString& path) {
    // A file that is already gone counts as removed.
    return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
}

// The files of every program that has left something in folder, once each.
QList<RecoveryFileNames> programsIn(const QString& folder) {
    QList<RecoveryFileNames> programs;
    QSet<QString> seen;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        std::optional<RecoveryFileNames> files = RecoveryFileNames::of(folder, name);
        // A recovery file and a lock file with the same id give the same Recovery path, so the
        // pair yields one entry.
        if (!files || seen.contains(files->Recovery)) continue;
        seen.insert(files->Recovery);
        programs.append(*files);
    }
    return programs;
}

}  // namespace

QList<FoundRecovery> findOrphanedRecoveries(const QString& folder) {
    QList<FoundRecovery> found;
    for (const RecoveryFileNames& files : programsIn(folder)) {
        std::optional<RecoveryLock> claim = RecoveryLock::claim(files.Lock);
        if (!claim) continue;  // its program is running, or another is looking at it now
        // A temporary file of a dead program is a write that never finished.
        removeFile(files.Temporary);
        if (!QFile::exists(files.Recovery)) {
            claim->removeFile();
            continue;
        }
        std::optional<RecoveryContent> content = readRecoveryFile(files.Recovery);
        // Both files stay on disk here, so a later scan meets them again.
        if (!content) continue;
        // Copies of the entry share this one claim.
        found.append({files.Recovery, content->SourceName, content->Written, content->Grid,
                      std::make_shared<const RecoveryLock>(std::move(*claim))});
    }
    std::stable_sort(
        found.begin(), found.end(),
        [](const FoundRecovery& a, const FoundRecovery& b) { return a.Written > b.Written; });
    return found;
}

std::optional<std::vector<std::string>> readRecoveredLines(const FoundRecovery& found) {
    std::optional<RecoveryContent> content = readRecoveryFile(found.Path);
    if (!content) return std::nullopt;
    return viv::SplitLines(content->Text);
}

bool removeRecovery(const FoundRecovery& found) {
    // The picture goes first: if it cannot be removed, its lock file stays beside it.
    if (!removeFile(found.Path)) return false;
    if (found.Claim) found.Claim->removeFile();
    return true;
}

}  // namespace viv::ui
