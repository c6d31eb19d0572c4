/*
 * Keeps a recovery copy of the picture on disk while it has unsaved changes. A change starts a
 * one-shot timer; its timeout copies the lines on the keeper's thread and hands them to a worker,
 * which writes the file, leaves its result in Outcome and queues writeEnded back. That joins the
 * worker and starts the timer again if changes are still uncovered. A joinable Worker marks a
 * write in flight, so a second one is not started beside it.
 */
#include "ui/recovery_keeper.h"

#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QLoggingCategory>
#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>
#include <utility>

#include "ui/recovery_finder.h"

namespace {

Q_LOGGING_CATEGORY(recoveryLog, "vivurovad.recovery")

void removeFile(const QString& path) {
    ::unlink(QFile::encodeName(path).constData());
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(QString folder, std::chrono::milliseconds interval, QObject* parent)
    : QObject(parent),
      Folder(std::move(folder)),
      Interval(interval),
      Files(RecoveryFileNames::fresh(Folder)) {
    WriteTimer.setSingleShot(true);
    // A coarse timer may fire up to 5% early, and the interval is a promise to the disk.
    WriteTimer.setTimerType(Qt::PreciseTimer);
    connect(&WriteTimer, &QTimer::timeout, this, &RecoveryKeeper::startWrite);
}

RecoveryKeeper::~RecoveryKeeper() {
    // The join must come before the removals: a worker still running uses this object's members
    // and could put the file back after it was removed.
    CancelWrite = true;
    waitForWrite();
    removeOwnFile();
    removeFile(Files.Temporary);
    // Last, so that the recovery file never outlives its lock file.
    if (HeldLock) HeldLock->removeFile();
}

void RecoveryKeeper::setSnapshotSource(std::function<std::vector<std::string>()> copyLines) {
    CopyLines = std::move(copyLines);
}

void RecoveryKeeper::setSourceName(const QString& path) {
    SourceName = path;
}

void RecoveryKeeper::pictureChanged() {
    // Further changes do not restart a running timer, so steady editing cannot put the write off:
    // with an interval of 10 s, changes at 0, 4 and 9 s give one write at 10 s.
    Unwritten = true;
    // While a write runs, the next is timed from its end (writeEnded).
    if (!WriteTimer.isActive() && !Worker.joinable()) WriteTimer.start(Interval);
}

// Does not join a running write, so a save need not wait for it. The removal below takes the file
// already on disk; writeEnded deals with one that lands later.
void RecoveryKeeper::pictureSaved() {
    Unwritten = false;
    WriteTimer.stop();
    if (Worker.joinable()) {
        // It holds a picture older than the save; if it lands anyway, writeEnded removes it.
        DropWriteInFlight = true;
        CancelWrite = true;
    }
    removeOwnFile();
}

bool RecoveryKeeper::adoptRecovery(const FoundRecovery& found) {
    // The worker also sets HeldLock and writes under the same file names, so it must be done
    // before either is touched here.
    waitForWrite();
    if (const QString error = prepareFolder(); !error.isEmpty()) {
        qCWarning(recoveryLog) << "cannot adopt" << found.Path << ":" << error;
        return false;
    }
    if (::rename(QFile::encodeName(found.Path).constData(),
                 QFile::encodeName(Files.Recovery).constData()) != 0) {
        qCWarning(recoveryLog) << "cannot adopt" << found.Path << ":" << std::strerror(errno);
        return false;
    }
    // Only after the rename: until then the found file still stands under its old name and needs
    // its lock file beside it. A failed rename leaves both.
    if (found.Claim) found.Claim->removeFile();
    return true;
}

void RecoveryKeeper::startWrite() {
    if (!Unwritten || !CopyLines || Worker.joinable()) return;
    std::vector<std::string> lines;
    try {
        lines = CopyLines();
    } catch (const std::bad_alloc&) {
        Outcome = {RecoveryWriteResult::Outcome::Failed,
                   QStringLiteral("out of memory for the recovery copy")};
        // No worker was started, so writeEnded is called directly. Unwritten is still set, which
        // makes it time another try.
        writeEnded();
        return;
    }
    // Cleared once the copy is made: a change during the write sets it again and so gets a write
    // of its own. CancelWrite must be reset before the thread starts, or the cancel of an earlier
    // save would stop this write too.
    Unwritten = false;
    DropWriteInFlight = false;
    CancelWrite = false;
    const QDateTime written = QDateTime::currentDateTimeUtc();
    try {
        Worker =
            std::thread([this, lines = std::move(lines), source = SourceName, written]() mutable {
                if (QString error = prepareFolder(); !error.isEmpty())
                    Outcome = {RecoveryWriteResult::Outcome::Failed, std::move(error)};
                else
                    Outcome = writeRecoveryFile(Files, source, written, lines, CancelWrite);
                // 20 MB of lines are freed here, not on the UI thread.
                std::vector<std::string>().swap(lines);
                // Queued, so that it runs on the keeper's thread: a thread cannot join itself.
                QMetaObject::invokeMethod(this, "writeEnded", Qt::QueuedConnection);
            });
    } catch (const std::system_error& error) {
        // The copy was never written, so its changes count as uncovered again.
        Unwritten = true;
        Outcome = {RecoveryWriteResult::Outcome::Failed, QString::fromLocal8Bit(error.what())};
        writeEnded();
    }
}

void RecoveryKeeper::writeEnded() {
    waitForWrite();
    // Read only after the join, which makes the worker's result visible here without a mutex.
    const RecoveryWriteResult result = std::exchange(Outcome, {});
    switch (result.Result) {
        case RecoveryWriteResult::Outcome::Written:
            if (DropWriteInFlight)
                removeOwnFile();
            else
                emit recoveryWritten();
            break;
        case RecoveryWriteResult::Outcome::Failed:
            // The changes are still not covered: try again an interval later.
            if (!DropWriteInFlight) Unwritten = true;
            qCWarning(recoveryLog) << "recovery write failed:" << result.Error;
            emit recoveryWriteFailed(result.Error);
            break;
        case RecoveryWriteResult::Outcome::Cancelled:
            break;
    }
    DropWriteInFlight = false;
    // Serves both a retry after a failure and changes made during the write, for which
    // pictureChanged left the timer alone.
    if (Unwritten && !WriteTimer.isActive()) WriteTimer.start(Interval);
}

void RecoveryKeeper::waitForWrite() {
    if (Worker.joinable()) Worker.join();
}

void RecoveryKeeper::removeOwnFile() const {
    removeFile(Files.Recovery);
}

// Returns an empty string on success. The lock is made once, before the first recovery file gets
// its name, and then kept; later calls return at once.
QString RecoveryKeeper::prepareFolder() {
    if (HeldLock) return {};
    if (!makeRecoveryFolder(Folder)) return QStringLiteral("cannot make the folder ") + Folder;
    HeldLock = RecoveryLock::create(Files.Lock);
    if (!HeldLock) return QStringLiteral("cannot make the lock file ") + Files.Lock;
    return {};
}
