#pragma once

#include <QString>
#include <QStringList>

namespace viv::ui {

// The files last opened or saved, newest first, at most kMaxRecentFiles, kept with QSettings
// (~/.config/vivurovad/vivurovad.conf) so that they outlive the run. Every call reads the
// settings afresh, so that two running windows add to one list rather than overwrite each
// other's. Paths are kept absolute and clean, so that one file is one entry.
inline constexpr int kMaxRecentFiles = 8;

QStringList recentFiles();
// Puts path first, taking it out of where it was, and lets the oldest go past the maximum.
void rememberRecentFile(const QString& path);
void forgetRecentFile(const QString& path);

}  // namespace viv::ui
