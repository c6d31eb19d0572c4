#pragma once

#include <QString>
#include <optional>

namespace viv::ui {

// A lock file beside a recovery file tells a running program's file from a dead one's: the
// program that writes recovery files holds an advisory lock on its lock file for as long as it
// runs, and the kernel drops the lock when the process ends, however it ends. A lock that can be
// taken therefore belongs to a program that is gone. A bare process id would not do: ids are
// reused, and a new process may wear a dead program's id.
//
// The locks are open-file-description locks (F_OFD_SETLK): they conflict between any two opens,
// in one process or two, and closing some other descriptor of the file does not drop them, as
// it would a classic POSIX record lock.
class RecoveryLock {
  public:
    // The owner's lock: makes lockPath, holding the lock before the name appears, so that no
    // one can ever see the name unlocked while the owner lives. nullopt when the file cannot be
    // made or locked.
    static std::optional<RecoveryLock> create(const QString& lockPath);
    // Takes the lock of lockPath (making the file when it is missing); nullopt when a live
    // program holds it, or when the file cannot be opened.
    static std::optional<RecoveryLock> claim(const QString& lockPath);

    RecoveryLock(RecoveryLock&& other) noexcept;
    RecoveryLock& operator=(RecoveryLock&& other) noexcept;
    RecoveryLock(const RecoveryLock&) = delete;
    RecoveryLock& operator=(const RecoveryLock&) = delete;
    // Releases the lock; the file stays.
    ~RecoveryLock();

    // Removes the lock file (the lock is released only at destruction).
    void removeFile() const;
    const QString& path() const { return Path; }

  private:
    RecoveryLock(QString path, int fd) : Path(std::move(path)), Fd(fd) {}

    QString Path;
    int Fd = -1;
};

}  // namespace viv::ui
