#pragma once

#include <QDateTime>
#include <QString>
#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viv::ui {

// Recovery files: the picture kept on the side while it has unsaved changes, so that a crash
// loses at most a few seconds of work. They live in the program's own state folder, never beside
// the user's files, under names no user file has.
//
// One file, written whole by writeRecoveryFile and checked whole by readRecoveryFile:
//   "vivurovad-recovery 2\n"
//   "source " N "\n" <N bytes: the name of the file the picture came from, UTF-8> "\n"
//   "written " T "\n"   T: when the picture was copied, milliseconds since 1970 UTC
//   "grid " C " " R "\n"  C, R: the grid's columns and rows then, which the picture was drawn on
//   "picture " M "\n"   M: the picture's size in bytes
//   "check " H "\n"     H: FNV-1a 64 of every other byte of the file, 16 lower-case hex digits
//   <M bytes: the picture's lines joined by CR LF, as its text>  and then the end of the file.
// N, M, T, C and R are plain decimal numbers. The lengths, not any byte inside, mark where the
// source name and the picture end, so both may hold any bytes; a file cut short, grown, or with a
// changed byte fails its length or its check and is refused, never half read. A grid outside the
// size boxes' range (20 to 100 columns, 20 to 50 rows), which no program of ours writes, is read
// as the nearest size within it.
// Version 1, written before the grid was kept, is the same without the "grid" line; it is still
// read, and its picture comes back on the grid of the moment.

// The folder: $XDG_STATE_HOME/vivurovad, or ~/.local/state/vivurovad when XDG_STATE_HOME is
// unset, empty or not an absolute path (as the XDG base directory rules say to treat it).
QString recoveryFolder();

// The files of one program, named from an id no user file could have:
//   recovery-<pid>-<16 hex digits>.vivurovad   the recovery file
//   recovery-<pid>-<16 hex digits>.lock        held locked while the program runs (recovery_lock.h)
//   recovery-<pid>-<16 hex digits>.tmp         the next recovery file while it is being written
// The process id is only there for a person looking at the folder; the random part makes the
// name unique.
struct RecoveryFileNames {
    QString Recovery;
    QString Lock;
    QString Temporary;

    // A fresh id for this program.
    static RecoveryFileNames fresh(const QString& folder);
    // The files of the id in fileName (a recovery or lock file's name); nullopt when fileName is
    // not one of ours.
    static std::optional<RecoveryFileNames> of(const QString& folder, const QString& fileName);
};

// Makes the folder and any missing parent with mode 0700 (the pictures are the user's own).
[[nodiscard]] bool makeRecoveryFolder(const QString& folder);

// The grid a picture was drawn on.
struct RecoveryGrid {
    int Cols = 0;
    int Rows = 0;

    bool operator==(const RecoveryGrid&) const = default;
};

struct RecoveryWriteResult {
    enum class Outcome { Written, Cancelled, Failed };
    Outcome Result = Outcome::Failed;
    QString Error;  // why it failed, for the log; empty otherwise
};

// The picture's text as the recovery file holds it: the lines joined by CR LF, nothing after the
// last. pictureTextSize says how many bytes; copyPictureText writes them to `into`, which must
// hold that many. Cost note: 2 ms for 20 MB into memory already touched, where copying the lines
// as 200,000 strings takes 4 ms on a warm heap and over 100 ms on a cold one (page faults).
size_t pictureTextSize(const std::vector<std::string>& lines);
void copyPictureText(const std::vector<std::string>& lines, char* into);

// Writes text (the picture's text, above) and the grid it was drawn on to names.Recovery
// atomically: into names.Temporary, every write checked, synced, renamed over names.Recovery, and
// the folder synced. On any failure or cancel the old recovery file stays as it was and the
// temporary file is removed. cancel is looked at between blocks of 1 MB and before the rename.
// Cost: the check sum and the write, some 60 ms for 20 MB with the sync, so never call it on the
// UI thread.
[[nodiscard]] RecoveryWriteResult writeRecoveryFile(const RecoveryFileNames& names,
                                                    const QString& sourceName,
                                                    const QDateTime& written, RecoveryGrid grid,
                                                    std::string_view text,
                                                    const std::atomic<bool>& cancel);

struct RecoveryContent {
    QString SourceName;
    QDateTime Written;  // in local time
    // The grid the picture was drawn on, within the size boxes' range; none in a file of
    // version 1.
    std::optional<RecoveryGrid> Grid;
    std::string Text;  // the picture's lines joined by CR LF
};

// The file's content, or nullopt when it is missing, not a regular file, or not exactly a
// recovery file as written above (cut short, too long, a wrong header or checksum).
std::optional<RecoveryContent> readRecoveryFile(const QString& path);

}  // namespace viv::ui
