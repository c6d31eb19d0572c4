#include "ui/recovery/recovery_keeper.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QLoggingCategory>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <string_view>
#include <system_error>
#include <utility>

#include "canvas/canvas.h"
#include "ui/recovery/recovery_finder.h"

namespace viv::ui {

namespace {

Q_LOGGING_CATEGORY(recoveryLog, "vivurovad.recovery")

// Room for the picture to grow between the making of the buffer and the copy into it.
size_t withRoomToGrow(size_t size) {
    return size + size / 8 + 64 * 1024;
}

// The buffer is touched a block at a time, so that an end of the program does not wait for all
// of it.
constexpr size_t kTouchBlock = 1024 * 1024;

void removeFile(const QString& path) {
    ::unlink(QFile::encodeName(path).constData());
}

// On a busy machine the worker would otherwise take turns on a core with the UI thread, which then
// waits a whole time slice to handle a pointer event. In bench/recovery_bench.cpp, with a load of
// 4 on 2 cores, the longest stall during a 200,000-line write went from 12-18 ms to mostly
// 6-10 ms, near the 5 ms the scheduler costs with no write at all. On Linux nice is per thread.
void yieldToTheUiThread() {
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
}

RecoveryWriteResult failed(QString reason) {
    return {RecoveryWriteResult::Outcome::Failed, std::move(reason)};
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
    CancelWork = true;
    waitForWorker();
    removeOwnFile();
    removeFile(Files.Temporary);
    // Last, so that the recovery file never outlives its lock file.
    if (HeldLock) HeldLock->removeFile();
}

void RecoveryKeeper::setPictureSource(
    std::function<const std::vector<std::string>*()> currentLines) {
    CurrentLines = std::move(currentLines);
}

void RecoveryKeeper::setGridSource(std::function<RecoveryGrid()> currentGrid) {
    CurrentGrid = std::move(currentGrid);
}

void RecoveryKeeper::setSourceName(const QString& path) {
    SourceName = path;
}

void RecoveryKeeper::pictureChanged() {
    Unwritten = true;
    // While the worker runs, the next write is timed from its end (writeEnded).
    if (!WriteTimer.isActive() && !Worker.joinable()) WriteTimer.start(Interval);
}

void RecoveryKeeper::pictureSaved() {
    Unwritten = false;
    WriteTimer.stop();
    if (Worker.joinable()) {
        // It holds a picture older than the save; if it lands anyway, writeEnded removes it.
        DropWriteInFlight = true;
        CancelWork = true;
    }
    removeOwnFile();
}

bool RecoveryKeeper::adoptRecovery(const FoundRecovery& found) {
    waitForWorker();
    if (const QString error = prepareFolder(); !error.isEmpty()) {
        qCWarning(recoveryLog) << "cannot adopt" << found.Path << ":" << error;
        return false;
    }
    if (::rename(QFile::encodeName(found.Path).constData(),
                 QFile::encodeName(Files.Recovery).constData()) != 0) {
        qCWarning(recoveryLog) << "cannot adopt" << found.Path << ":" << std::strerror(errno);
        return false;
    }
    if (found.Claim) found.Claim->removeFile();
    return true;
}

void RecoveryKeeper::startWrite() {
    if (!Unwritten || !CurrentLines || Worker.joinable()) return;
    const std::vector<std::string>* lines = CurrentLines();
    if (!lines) return;
    const size_t size = pictureTextSize(*lines);
    if (!Text.Bytes || size > Text.Capacity) {
        prepareBuffer(withRoomToGrow(size));
        return;
    }
    copyPictureText(*lines, Text.Bytes.get());
    writeCopiedText(size, CurrentGrid
                              ? CurrentGrid()
                              : RecoveryGrid{viv::Canvas::kStartCols, viv::Canvas::kStartRows});
}

void RecoveryKeeper::prepareBuffer(size_t capacity) {
    launch([this, capacity] {
        Buffer fresh;
        fresh.Bytes.reset(new char[capacity]);
        for (size_t at = 0; at < capacity; at += kTouchBlock) {
            if (CancelWork) {
                Outcome = {RecoveryWriteResult::Outcome::Cancelled, {}};
                return "writeEnded";
            }
            std::memset(fresh.Bytes.get() + at, 0, std::min(kTouchBlock, capacity - at));
        }
        fresh.Capacity = capacity;
        Text = std::move(fresh);
        return "bufferReady";
    });
}

void RecoveryKeeper::writeCopiedText(size_t size, RecoveryGrid grid) {
    Unwritten = false;
    const QDateTime written = QDateTime::currentDateTimeUtc();
    launch([this, size, grid, source = SourceName, written] {
        if (QString error = prepareFolder(); !error.isEmpty())
            Outcome = failed(std::move(error));
        else
            Outcome = writeRecoveryFile(Files, source, written, grid,
                                        std::string_view(Text.Bytes.get(), size), CancelWork);
        // Up to 20 MB and more, freed here rather than on the UI thread.
        Text = {};
        return "writeEnded";
    });
}

void RecoveryKeeper::launch(std::function<const char*()> job) {
    DropWriteInFlight = false;
    CancelWork = false;
    try {
        Worker = std::thread([this, job = std::move(job)] {
            yieldToTheUiThread();
            const char* next = "writeEnded";
            try {
                next = job();
            } catch (const std::exception& error) {
                Outcome = failed(QString::fromLocal8Bit(error.what()));
            }
            QMetaObject::invokeMethod(this, next, Qt::QueuedConnection);
        });
    } catch (const std::system_error& error) {
        endWithoutWorker(failed(QString::fromLocal8Bit(error.what())));
    }
}

void RecoveryKeeper::bufferReady() {
    waitForWorker();
    startWrite();
    // Saved while the buffer was being made: no write is due, and the memory goes back now.
    if (!Worker.joinable()) Text = {};
}

void RecoveryKeeper::writeEnded() {
    waitForWorker();
    // A job that threw may have left its buffer behind.
    Text = {};
    switch (const RecoveryWriteResult result = std::exchange(Outcome, {}); result.Result) {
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
    if (Unwritten && !WriteTimer.isActive()) WriteTimer.start(Interval);
}

void RecoveryKeeper::endWithoutWorker(RecoveryWriteResult result) {
    Outcome = std::move(result);
    writeEnded();
}

void RecoveryKeeper::waitForWorker() {
    if (Worker.joinable()) Worker.join();
}

void RecoveryKeeper::removeOwnFile() const {
    removeFile(Files.Recovery);
}

QString RecoveryKeeper::prepareFolder() {
    if (HeldLock) return {};
    if (!makeRecoveryFolder(Folder)) return QStringLiteral("cannot make the folder ") + Folder;
    HeldLock = RecoveryLock::create(Files.Lock);
    if (!HeldLock) return QStringLiteral("cannot make the lock file ") + Files.Lock;
    return {};
}

}  // namespace viv::ui
