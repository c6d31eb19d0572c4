#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/recovery/recovery_file.h"

namespace viv::ui {

class RecoveryLock;

// A recovery file left by a program that is no longer running.
struct FoundRecovery {
    QString Path;        // the recovery file
    QString SourceName;  // the file the picture came from, "" when it had none
    QDateTime Written;   // when the picture was copied, in local time
    // The grid the picture was drawn on; none in an older file (recovery_file.h).
    std::optional<RecoveryGrid> Grid;
    // The dead program's lock, taken by this process for as long as a copy of this lives, so
    // that a second program starting meanwhile does not offer the same picture.
    std::shared_ptr<const RecoveryLock> Claim;
};

// The recovery files in folder whose program is no longer running, newest first. A file that
// cannot be read whole (damaged, cut short) is left where it is and not reported.
// On the way it clears what dead programs left half-done and that holds no picture: the
// temporary file of a write cut short, and a lock file without a recovery file.
// Cost: reads every dead program's file whole to check it (some 20 ms for 20 MB).
QList<FoundRecovery> findOrphanedRecoveries(const QString& folder);

// The picture's lines, byte for byte as they were copied; nullopt when the file has since
// become unreadable.
std::optional<std::vector<std::string>> readRecoveredLines(const FoundRecovery& found);

// Removes the recovery file and what goes with it; false when the recovery file is still there.
[[nodiscard]] bool removeRecovery(const FoundRecovery& found);

}  // namespace viv::ui
