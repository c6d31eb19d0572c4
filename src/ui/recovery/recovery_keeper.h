#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ui/recovery/recovery_file.h"
#include "ui/recovery/recovery_lock.h"

namespace viv::ui {

struct FoundRecovery;

// Keeps a copy of the picture in a recovery file while it has unsaved changes, so that a crash
// loses at most one interval of work. One per running program; the window tells it of every
// change and every save, and it does the rest:
//   - a change makes a write due one interval later (changes meanwhile join that write), and
//     writes never come closer together than the interval;
//   - a write never stalls the UI thread for long: a worker thread first makes a buffer ready,
//     every page of it touched; the UI thread then only copies the picture's text into it (2 ms
//     for 20 MB); the worker, at a lower priority than the UI thread, checks, writes and syncs
//     it, then frees the buffer. One write at a time; a change during a write makes the next one
//     due an interval after it ends;
//   - a save removes the file at once, and a write in flight is then dropped;
//   - the destructor, a clean end, stops a write in flight, waits for it, and removes the
//     program's files. After a crash they stay, and the next start offers the picture back
//     (recovery_finder.h, recovery_prompt.h).
// The keeper must live and be called on the UI thread. Its files are named in recovery_file.h;
// the folder and its lock file are made at the first write, not before. The window's side of it
// (what it tells the keeper, and the offer of a dead program's picture) is in
// ui/window/crash_recovery.cpp.
class RecoveryKeeper : public QObject {
    Q_OBJECT

  public:
    // interval: 10 s in the program; tests pass a short one.
    RecoveryKeeper(QString folder, std::chrono::milliseconds interval, QObject* parent = nullptr);
    ~RecoveryKeeper() override;

    // Where the picture's lines are: asked on the UI thread when a write is due, and read there
    // at once, never kept. nullptr when there is no picture to write.
    void setPictureSource(std::function<const std::vector<std::string>*()> currentLines);
    // The grid the picture is drawn on, asked when its lines are; until given, the grid the
    // program starts with.
    void setGridSource(std::function<RecoveryGrid()> currentGrid);
    // The file the picture came from, "" when none; stored with the next write.
    void setSourceName(const QString& path);

    // The picture now differs from the saved one: a write is due within the interval.
    void pictureChanged();
    // Saved, or back to the saved state: removes the recovery file, no write is due.
    void pictureSaved();

    // Makes a dead program's recovery file this program's own (a rename, so the picture stays
    // covered all along), once the user chose to recover it: it is then removed at the next save
    // or at a clean end like any of ours. Waits for a write in flight. False when the file could
    // not be taken over; it then stays where it was.
    [[nodiscard]] bool adoptRecovery(const FoundRecovery& found);

    // This program's recovery file, whether or not it exists now.
    QString recoveryPath() const { return Files.Recovery; }
    // True while the worker prepares or writes, until its outcome is handled on the UI thread.
    bool writeInFlight() const { return Worker.joinable(); }

  signals:
    // How a write ended, for whoever watches the keeper from outside: the window needs neither,
    // but the tests, the recovery probe and the benchmark wait on them.
    // A write landed: the recovery file holds the picture as it was when copied.
    void recoveryWritten();
    // A write failed (folder not writable, disk full); the next one is due an interval later.
    void recoveryWriteFailed(const QString& reason);

  private:
    // Memory for one write's text, made ready by the worker so that the UI thread's copy into it
    // never waits on the kernel for fresh pages.
    struct Buffer {
        std::unique_ptr<char[]> Bytes;
        size_t Capacity = 0;
    };

    void startWrite();
    void prepareBuffer(size_t capacity);
    void writeCopiedText(size_t size, RecoveryGrid grid);
    // Runs job on a new worker thread, then the method it names on the UI thread. What it
    // throws, or a thread that cannot start, becomes a failed write.
    void launch(std::function<const char*()> job);
    // On the UI thread once the worker is done (or could not start): acts on Outcome.
    Q_INVOKABLE void bufferReady();
    Q_INVOKABLE void writeEnded();
    void endWithoutWorker(RecoveryWriteResult result);
    void waitForWorker();
    void removeOwnFile() const;
    // Run on the worker (or with no worker running): the folder and the held lock file.
    [[nodiscard]] QString prepareFolder();

    const QString Folder;
    const std::chrono::milliseconds Interval;
    const RecoveryFileNames Files;
    std::function<const std::vector<std::string>*()> CurrentLines;
    std::function<RecoveryGrid()> CurrentGrid;
    QString SourceName;
    QTimer WriteTimer;

    bool Unwritten = false;          // changes no write has copied yet
    bool DropWriteInFlight = false;  // saved since the write in flight copied the picture
    std::thread Worker;              // the job in flight, if joinable
    std::atomic<bool> CancelWork = false;
    // Touched only by the worker, or by the UI thread when no worker runs.
    RecoveryWriteResult Outcome;
    Buffer Text;
    std::optional<RecoveryLock> HeldLock;
};

}  // namespace viv::ui
