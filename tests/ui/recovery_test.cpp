// Crash recovery: the keeper's writes and their timing, the recovery file's exact round trip,
// telling a dead program's file from a running one's (with a real process killed by SIGKILL),
// damaged files, the folder, and the question box.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "recovery_probe_picture.h"
#include "support/folder_files.h"
#include "support/message_box_answerer.h"
#include "support/recovery_bytes.h"
#include "ui/recovery/recovery_file.h"
#include "ui/recovery/recovery_finder.h"
#include "ui/recovery/recovery_keeper.h"
#include "ui/recovery/recovery_lock.h"
#include "ui/widgets/recovery_prompt.h"

using namespace viv::ui;

// Texts in failures as text, not as arrays of 16-bit units.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace viv::ui {
// Must be in the namespace of RecoveryGrid, where GoogleTest finds it by argument-dependent
// lookup. A grid then shows in a failure as 60 x 20.
void PrintTo(const RecoveryGrid& grid, std::ostream* out) {
    *out << grid.Cols << " x " << grid.Rows;
}
}  // namespace viv::ui

namespace {

using support::entries;
using support::fileBytes;

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Lines = std::vector<std::string>;

// The keeper's delay in these tests: a test can sit through several of them, yet a write that
// comes too early still shows.
constexpr auto kInterval = 200ms;
// Long enough for any write on a busy machine; tests only wait this long when they fail.
constexpr int kPatienceMs = 20000;

// The suffix is escaped so that the dot of ".lock" matches only a dot, and tied to the end so that
// a name such as "a.lock.bak" is left out.
QStringList entriesEndingWith(const QString& dir, const QString& suffix) {
    return entries(dir).filter(QRegularExpression(QRegularExpression::escape(suffix) + '$'));
}

// Returns void because the ASSERT macros need it. A failure here leaves this function but does not
// stop the test that called it.
void putBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

// lstat looks at the name itself and does not follow a link, so a symbolic link counts as existing
// even when its target is gone.
bool exists(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// 20 MB: 200,000 lines of 100 bytes, long enough to write that a save or an end can come
// while it is under way.
Lines bigPicture() {
    return Lines(200000, std::string(100, '='));
}

// A recovery file as a program leaves it when it dies: written, with its lock released.
RecoveryFileNames leaveDeadRecovery(const QString& folder, const Lines& lines,
                                    const QString& sourceName = QStringLiteral("dessin.txt"),
                                    const QDateTime& written = QDateTime::currentDateTime(),
                                    RecoveryGrid grid = {60, 20}) {
    // Each call takes fresh names, so one folder can hold the files of several dead programs. The
    // checks here are EXPECT and not ASSERT because the function returns a value.
    const RecoveryFileNames names = RecoveryFileNames::fresh(folder);
    EXPECT_TRUE(makeRecoveryFolder(folder));
    // The lock is a temporary object, destroyed at the end of this check. That release is what
    // lets a later search take the file for a dead program's.
    EXPECT_TRUE(RecoveryLock::create(names.Lock).has_value());
    // copyPictureText writes into a buffer it is given, so the text must have its full size
    // beforehand.
    std::string text(pictureTextSize(lines), '\0');
    copyPictureText(lines, text.data());
    const std::atomic<bool> never = false;
    const RecoveryWriteResult result =
        writeRecoveryFile(names, sourceName, written, grid, text, never);
    EXPECT_EQ(result.Result, RecoveryWriteResult::Outcome::Written) << result.Error.toStdString();
    return names;
}

class RecoveryTest : public ::testing::Test {
  protected:
    // Not made yet: the keeper makes it, parents included.
    QString folder() const { return Dir.filePath(QStringLiteral("state/vivurovad")); }

    // Removed with all it holds when the test ends, so no recovery file reaches another test.
    QTemporaryDir Dir;
};

// A keeper with a picture, that keeps when it was asked for the lines and what each write left.
class RecoveryKeeperTest : public RecoveryTest {
  protected:
    // Everything is connected before the test can report a change, so no write goes uncounted. Qt
    // calls the slots in the order of their connection: the Written spy first, then the one that
    // fills Writes, then those a test adds.
    void SetUp() override {
        Keeper = std::make_unique<RecoveryKeeper>(folder(), kInterval);
        Written = std::make_unique<QSignalSpy>(Keeper.get(), &RecoveryKeeper::recoveryWritten);
        Failed = std::make_unique<QSignalSpy>(Keeper.get(), &RecoveryKeeper::recoveryWriteFailed);
        // The keeper gets a pointer to the live Picture and asks for it when it writes, not when
        // the change is reported. Tests rely on this to change Picture in between.
        Keeper->setPictureSource([this] {
            AskTimes.push_back(Clock::now());
            return &Picture;
        });
        Keeper->setGridSource([this] { return Grid; });
        // The file is read back at each signal because the next write replaces it. A file that
        // cannot be read adds no entry, so Writes can be shorter than the count of Written.
        QObject::connect(Keeper.get(), &RecoveryKeeper::recoveryWritten, [this] {
            if (std::optional<RecoveryContent> content = kept()) Writes.push_back(*content);
        });
    }

    // What the keeper's file holds now.
    std::optional<RecoveryContent> kept() const { return readRecoveryFile(Keeper->recoveryPath()); }

    // Waits until the worker is writing the temporary file; false when the write ended first.
    bool waitUntilWriting() const {
        // completeBaseName drops only the last extension, so
        // "recovery-1-0123456789abcdef.vivurovad" gives "recovery-1-0123456789abcdef.tmp", beside
        // the recovery file.
        const QString temporary = QDir(folder()).filePath(
            QFileInfo(Keeper->recoveryPath()).completeBaseName() + QStringLiteral(".tmp"));
        const Clock::time_point giveUp = Clock::now() + std::chrono::milliseconds(kPatienceMs);
        // The file is looked for about every tenth of a millisecond, since it exists only while a
        // write lasts. Events run between two looks because the write starts from the keeper's
        // timer.
        while (Clock::now() < giveUp) {
            if (exists(temporary)) return true;
            QCoreApplication::processEvents();
            // No write under way and a signal already counted: the write ended before its
            // temporary file was seen. Giving up here fails the test at once and not after the 20
            // seconds.
            if (!Keeper->writeInFlight() && Written->count() + Failed->count() > 0) return false;
            ::usleep(100);
        }
        return false;
    }

    // Kept as a double so that fractions count: 199.6 ms is not cut down to 199.
    static double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    }

    // Picture, Grid, AskTimes and Writes stand before Keeper because members are destroyed in
    // reverse order: the keeper's callbacks use them, so they must outlive it.
    Lines Picture{"  ====", "  =  =", "  ===="};
    RecoveryGrid Grid{73, 41};
    // One entry each time the keeper asks for the lines. When it stays empty, no write was even
    // begun.
    std::vector<Clock::time_point> AskTimes;
    std::vector<RecoveryContent> Writes;
    std::unique_ptr<RecoveryKeeper> Keeper;
    std::unique_ptr<QSignalSpy> Written;
    std::unique_ptr<QSignalSpy> Failed;
};

TEST_F(RecoveryKeeperTest, WritesOneIntervalAfterAChangeAndNotBefore) {
    Keeper->setSourceName(QStringLiteral("/home/u/dessin.txt"));
    const Clock::time_point changed = Clock::now();
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    Keeper->pictureChanged();
    // Gives a write without delay the chance to happen; the file must still be absent after it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(exists(Keeper->recoveryPath()));

    ASSERT_TRUE(QTest::qWaitFor([&] { return Written->count() == 1; }, kPatienceMs));
    ASSERT_FALSE(AskTimes.empty());
    // A precise timer: never early by more than rounding to the millisecond.
    EXPECT_GE(millisecondsBetween(changed, AskTimes[0]), kInterval.count() - 2.0);
    ASSERT_EQ(Writes.size(), 1u);
    // The lines are joined by CR LF, with none after the last one.
    EXPECT_EQ(Writes[0].Text, "  ====\r\n  =  =\r\n  ====");
    EXPECT_EQ(Writes[0].SourceName, QStringLiteral("/home/u/dessin.txt"));
    EXPECT_EQ(Writes[0].Grid, RecoveryGrid(73, 41));
    // The time kept in the file is that of the write, not of the change: at least 200 - 2 = 198 ms
    // after the change.
    EXPECT_GE(Writes[0].Written, before.addMSecs(kInterval.count() - 2));
    EXPECT_LE(Writes[0].Written, QDateTime::currentDateTime());
    EXPECT_EQ(Failed->count(), 0);
}

TEST_F(RecoveryKeeperTest, ChangesWhileWaitingJoinOneWriteOfTheLatestPicture) {
    Keeper->pictureChanged();
    Picture[0] = "  ==X=";
    Keeper->pictureChanged();
    Picture[1] = "  =XX=";
    Grid = {100, 50};
    Keeper->pictureChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Written->count() == 1; }, kPatienceMs));
    // Another 600 ms, in which a second write would come if one of the three changes were still
    // waiting.
    QTest::qWait(3 * kInterval.count());
    EXPECT_EQ(Written->count(), 1);
    ASSERT_EQ(Writes.size(), 1u);
    EXPECT_EQ(Writes[0].Text, "  ==X=\r\n  =XX=\r\n  ====");
    // The grid is asked for at the write as the lines are, so the one set after the first change
    // is kept.
    EXPECT_EQ(Writes[0].Grid, RecoveryGrid(100, 50));
}

TEST_F(RecoveryKeeperTest, WritesNoCloserThanTheInterval) {
    // Each write is followed at once by a change: the writes come as fast as allowed.
    QObject::connect(Keeper.get(), &RecoveryKeeper::recoveryWritten, [this] {
        // This slot runs after the one of SetUp, so Writes already holds the file when the picture
        // changes again. The first line gains one "=" for each write: Writes[2] has two more than
        // Writes[0].
        Picture[0] += "=";
        Keeper->pictureChanged();
    });
    Keeper->pictureChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Writes.size() >= 3; }, kPatienceMs));
    for (size_t i = 1; i < Writes.size(); ++i) {
        SCOPED_TRACE("writes " + std::to_string(i - 1) + " and " + std::to_string(i));
        // Measured between the times kept in the files themselves, at least 198 ms apart.
        EXPECT_GE(Writes[i - 1].Written.msecsTo(Writes[i].Written), kInterval.count() - 2);
        // Each write holds the picture as it was then, not the first one.
        EXPECT_EQ(Writes[i].Text, "  ====" + std::string(i, '=') + "\r\n  =  =\r\n  ====");
    }
}

TEST_F(RecoveryKeeperTest, WritesNothingWithoutAChange) {
    QTest::qWait(3 * kInterval.count());
    EXPECT_TRUE(AskTimes.empty());
    EXPECT_EQ(Written->count(), 0);
    // Not even the folder or a lock file: a program that never changes its picture leaves
    // no trace.
    EXPECT_FALSE(exists(folder()));
}

TEST_F(RecoveryKeeperTest, SaveBeforeTheWriteWritesNothing) {
    Keeper->pictureChanged();
    // Calls off the write that the change made due. The keeper does not even ask for the lines
    // during the 600 ms that follow.
    Keeper->pictureSaved();
    QTest::qWait(3 * kInterval.count());
    EXPECT_TRUE(AskTimes.empty());
    EXPECT_EQ(Written->count(), 0);
    EXPECT_FALSE(exists(Keeper->recoveryPath()));
}

TEST_F(RecoveryKeeperTest, SaveRemovesTheFileAndTheNextChangeWritesAgain) {
    Keeper->pictureChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Written->count() == 1; }, kPatienceMs));
    ASSERT_TRUE(exists(Keeper->recoveryPath()));

    Keeper->pictureSaved();
    // The file must be gone when pictureSaved returns: no event runs between the call and this
    // check.
    EXPECT_FALSE(exists(Keeper->recoveryPath()));
    // The lock stays with the running program, and no one takes its files for a dead one's.
    EXPECT_EQ(entriesEndingWith(folder(), QStringLiteral(".lock")).size(), 1);
    EXPECT_TRUE(findOrphanedRecoveries(folder()).isEmpty());
    // Counted again after the search, which clears away the lock files of dead programs and must
    // leave this one.
    EXPECT_EQ(entriesEndingWith(folder(), QStringLiteral(".lock")).size(), 1);

    Picture = {"nouveau"};
    Keeper->pictureChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Written->count() == 2; }, kPatienceMs));
    // Checked first because the next line reads through the optional.
    ASSERT_TRUE(kept().has_value());
    EXPECT_EQ(kept()->Text, "nouveau");
}

TEST_F(RecoveryKeeperTest, CleanEndRemovesEveryFile) {
    Keeper->pictureChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Written->count() == 1; }, kPatienceMs));
    // The recovery file and its lock.
    ASSERT_EQ(entries(folder()).size(), 2) << entries(folder()).join(' ').toStdString();
    Keeper.reset();
    EXPECT_EQ(entries(folder()), QStringList());
}

TEST_F(RecoveryKeeperTest, SaveDuringAWriteLeavesNoFile) {
    Picture = bigPicture();
    Keeper->pictureChanged();
    // The test needs the save to fall inside the write. Should the big picture be written before
    // its temporary file is seen, it stops here and does not pass for the wrong reason.
    ASSERT_TRUE(waitUntilWriting());
    Keeper->pictureSaved();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Keeper->writeInFlight(); }, kPatienceMs));
    // Only the running program's lock file.
    EXPECT_EQ(entries(folder()),
              QStringList(QFileInfo(Keeper->recoveryPath()).completeBaseName() + ".lock"));
    // A write cut off by a save counts neither as written nor as failed, so neither signal is
    // sent.
    EXPECT_EQ(Written->count(), 0);
    EXPECT_EQ(Failed->count(), 0);
}

TEST_F(RecoveryKeeperTest, EndDuringAWriteWaitsAndLeavesNoFile) {
    Picture = bigPicture();
    Keeper->pictureChanged();
    ASSERT_TRUE(waitUntilWriting());
    // The destructor has to be done with the worker before it returns. No event runs afterwards,
    // and a worker still writing could leave its temporary file for the next check to find.
    Keeper.reset();
    EXPECT_EQ(entries(folder()), QStringList());
}

TEST_F(RecoveryKeeperTest, ChangeDuringAWriteMakesTheNextOneDue) {
    Picture = bigPicture();
    Keeper->pictureChanged();
    ASSERT_TRUE(waitUntilWriting());
    // Changes the very lines the keeper was pointed to while their write is under way. The first
    // file must not show it, so the write has to work on a copy of its own.
    Picture[0] = "changed during the write";
    Keeper->pictureChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Writes.size() == 2; }, kPatienceMs));
    // 102 bytes are the first line's 100 and its CR LF.
    EXPECT_EQ(Writes[0].Text.substr(0, 102), std::string(100, '=') + "\r\n");
    EXPECT_TRUE(Writes[1].Text.starts_with("changed during the write\r\n"));
    EXPECT_GE(Writes[0].Written.msecsTo(Writes[1].Written), kInterval.count() - 2);
}

TEST_F(RecoveryKeeperTest, FailedWriteIsReportedAndTriedAgain) {
    // A regular file where the folder's parent should be: no one, root included, can make it.
    putBytes(Dir.filePath(QStringLiteral("state")), "not a folder");
    Keeper->pictureChanged();
    // Only one change was reported, so a second failure shows that the keeper tries again by
    // itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Failed->count() >= 2; }, kPatienceMs));
    EXPECT_EQ(Written->count(), 0);
    // The first signal's first argument, the reason of the failure, must say something.
    EXPECT_FALSE(Failed->at(0).at(0).toString().isEmpty());

    // Once the disk lets it, the picture gets written; nothing was lost meanwhile.
    ASSERT_TRUE(QFile::remove(Dir.filePath(QStringLiteral("state"))));
    // No new change is reported here either: the pending retry alone has to write the picture.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Written->count() == 1; }, kPatienceMs));
    ASSERT_EQ(Writes.size(), 1u);
    EXPECT_EQ(Writes[0].Text, "  ====\r\n  =  =\r\n  ====");
}

TEST_F(RecoveryKeeperTest, FolderAndFilesArePrivate) {
    Keeper->pictureChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Written->count() == 1; }, kPatienceMs));
    // The keeper makes both folders, so the parent must be as closed as the folder itself.
    for (const QString& path : {Dir.filePath(QStringLiteral("state")), folder()}) {
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        // The mask leaves the permission bits, as st_mode also holds the kind of file. 0700 gives
        // the owner alone the right to list and enter.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << path.toStdString();
    }
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(Keeper->recoveryPath()).constData(), &info), 0);
    // 0600: only the owner reads or writes the file, whatever the folder allows.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(RecoveryKeeperTest, RecoveredFileBecomesTheKeepersOwn) {
    // The first word is split into two literals because a hex escape takes every hex digit after
    // it: "\xe9" followed by "c" would be read as one escape.
    const Lines lines{
        "r\xe9"
        "cup\xe9r\xe9",
        "", "  ="};
    leaveDeadRecovery(folder(), lines);
    const QList<FoundRecovery> found = findOrphanedRecoveries(folder());
    ASSERT_EQ(found.size(), 1);
    // Read before the adoption, which takes this file away.
    const std::string bytes = fileBytes(found[0].Path);

    ASSERT_TRUE(Keeper->adoptRecovery(found[0]));
    EXPECT_FALSE(exists(found[0].Path));
    // The list still holds its claim on the dead program's lock, yet the lock file must already be
    // gone from the folder.
    EXPECT_FALSE(exists(found[0].Claim->path()));
    // The bytes are the same under the keeper's own name, header included, so the dead program's
    // source name and time are kept. No change was reported: the adoption alone does this.
    EXPECT_EQ(fileBytes(Keeper->recoveryPath()), bytes);
    // Ours now: not offered again while we run, and gone at the save.
    EXPECT_TRUE(findOrphanedRecoveries(folder()).isEmpty());
    Keeper->pictureSaved();
    EXPECT_FALSE(exists(Keeper->recoveryPath()));
}

// What the picture and its header turn into after a write, a crash and a read.
struct RoundTripCase {
    const char* Name;
    Lines Picture;
    QString SourceName;
    // For the cases that are not about the grid.
    RecoveryGrid Grid{60, 20};
};

// CR and LF are left out because they separate lines in the file. The first line has 255 - 2 = 253
// characters, and the second, its first 40, ends at byte 42.
Lines everyByteButBreaks() {
    std::string line;
    // An int, because a byte-sized counter would go from 255 back to 0 and the loop would not end.
    for (int byte = 1; byte <= 255; ++byte)
        if (byte != '\r' && byte != '\n') line += static_cast<char>(byte);
    return {line, line.substr(0, 40), ""};
}

TEST_F(RecoveryTest, PictureAndHeaderComeBackExactly) {
    const RoundTripCase cases[] = {
        {"empty picture", {""}, QString(), {20, 20}},
        {"every byte 1 to 255 but CR and LF",
         everyByteButBreaks(),
         QStringLiteral("a.txt"),
         {100, 50}},
        {"empty lines around", {"", "", "  =", "", ""}, QStringLiteral("/tmp/x"), {73, 41}},
        {"one 5 MB line", {std::string(5000000, '#')}, QStringLiteral("/long/one.txt")},
        {"spaces kept at the ends", {"   ", " = ", "=   "}, QStringLiteral("espaces.txt")},
        {"a name with a line break, a header word and accents",
         {"="},
         QStringLiteral("/home/u/a\ngrid 3 4\nsource 3\nbé\u00a0«dessin».txt"),
         {21, 49}},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A folder for each case: in a shared one the files of earlier cases would be found too,
        // and the count would not be 1.
        QTemporaryDir dir;
        // The time has milliseconds, so a header that kept whole seconds would fail the
        // comparison.
        const QDateTime written(QDate(2026, 12, 16), QTime(14, 5, 42, 123));
        leaveDeadRecovery(dir.path(), c.Picture, c.SourceName, written, c.Grid);
        const QList<FoundRecovery> found = findOrphanedRecoveries(dir.path());
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0].SourceName, c.SourceName);
        EXPECT_EQ(found[0].Written, written);
        EXPECT_EQ(found[0].Grid, c.Grid);
        const std::optional<Lines> lines = readRecoveredLines(found[0]);
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, c.Picture);
    }
}

// A good file's bytes, damaged in one way.
struct DamageCase {
    const char* Name;
    std::function<std::string(const std::string&)> Damage;
};

// When the text is absent, returns a marker ending in "not found>", which the test looks for.
// Without it a case whose text no longer matches the header would pass although it did not make
// the damage it names.
std::string replaced(std::string bytes, const std::string& from, const std::string& to) {
    const size_t at = bytes.find(from);
    return at == std::string::npos ? "<" + from + " not found>"
                                   : bytes.replace(at, from.size(), to);
}

TEST_F(RecoveryTest, DamagedFileIsSkippedAndKept) {
    const DamageCase cases[] = {
        {"empty", [](const std::string&) { return std::string(); }},
        {"cut inside the header", [](const std::string& b) { return b.substr(0, 30); }},
        {"cut short by one byte", [](const std::string& b) { return b.substr(0, b.size() - 1); }},
        {"one byte more", [](const std::string& b) { return b + "="; }},
        {"a picture byte changed",
         [](const std::string& b) {
             std::string d = b;
             // Flips a single bit. The length stays right, so comparing sizes alone would not
             // notice.
             d[d.size() - 3] ^= 0x20;
             return d;
         }},
        {"another version",
         [](const std::string& b) { return replaced(b, "recovery 2", "recovery 3"); }},
        {"a digit of the grid changed",
         [](const std::string& b) { return replaced(b, "grid 60 20\n", "grid 61 20\n"); }},
        {"a source name longer than the file",
         [](const std::string& b) { return replaced(b, "source 10\n", "source 99999999999\n"); }},
        {"a picture length past the end",
         [](const std::string& b) { return replaced(b, "picture 14\n", "picture 140\n"); }},
        {"a signed length",
         [](const std::string& b) { return replaced(b, "picture 14\n", "picture +14\n"); }},
        {"a byte of the source name changed",
         [](const std::string& b) { return replaced(b, "dessin.txt", "dessin.txu"); }},
        {"a digit of the time changed",
         [](const std::string& b) {
             std::string d = b;
             // "written " has 8 characters, so 9 further on is the second digit of the time. A 9
             // goes down to 8, since adding one would give a character that is not a digit.
             const size_t digit = d.find("written ") + 9;
             d[digit] = d[digit] == '9' ? '8' : static_cast<char>(d[digit] + 1);
             return d;
         }},
        {"not a check", [](const std::string& b) { return replaced(b, "\ncheck ", "\ncheck zz"); }},
        {"no check", [](const std::string& b) { return replaced(b, "\ncheck ", "\nchek "); }},
        {"a time too far away",
         [](const std::string& b) {
             // Replaces the whole number up to the end of its line and leaves the other header
             // lines as they were.
             const size_t from = b.find("written ") + 8;
             return b.substr(0, from) + "9999999999999999999" + b.substr(b.find('\n', from));
         }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        // The texts replaced above depend on these values: "dessin.txt" has 10 bytes, two lines of
        // 6 joined by CR LF make 14, and the default grid is 60 20. After a change here, the cases
        // must follow.
        const RecoveryFileNames damaged =
            leaveDeadRecovery(dir.path(), {"  ====", "  ===="}, QStringLiteral("dessin.txt"));
        const std::string bad = c.Damage(fileBytes(damaged.Recovery));
        ASSERT_EQ(bad.find("not found>"), std::string::npos) << bad;
        putBytes(damaged.Recovery, bad);
        // A good file beside it is still found: one bad file does not stop the search.
        const RecoveryFileNames good = leaveDeadRecovery(dir.path(), {"intact"});

        const QList<FoundRecovery> found = findOrphanedRecoveries(dir.path());
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0].Path, good.Recovery);
        // The damaged file stays byte for byte as it was: the search neither mends nor deletes it.
        EXPECT_EQ(fileBytes(damaged.Recovery), bad);
    }
}

// A file of the first version, written before the grid was kept: read as it always was, with
// no grid, so that the picture comes back on the grid of the moment.
TEST_F(RecoveryTest, OlderFileWithoutItsGridIsStillRead) {
    ASSERT_TRUE(makeRecoveryFolder(folder()));
    // The name has the form the search accepts: "recovery", a number and 16 lowercase hex digits.
    // No lock file is put beside it, and the file still counts as a dead program's.
    const QString path =
        QDir(folder()).filePath(QStringLiteral("recovery-4242-0123456789abcdef.vivurovad"));
    putBytes(path, support::recoveryFileBytes({.Version = 1, .Source = "/home/u/vieux.txt"},
                                              "  ====\r\n\r\n  \xe9t\xe9"));
    const QList<FoundRecovery> found = findOrphanedRecoveries(folder());
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].SourceName, QStringLiteral("/home/u/vieux.txt"));
    // The time that recoveryFileBytes writes when the test gives none.
    EXPECT_EQ(found[0].Written, QDateTime::fromMSecsSinceEpoch(1797430000123));
    EXPECT_EQ(found[0].Grid, std::nullopt);
    EXPECT_EQ(readRecoveredLines(found[0]), Lines({"  ====", "", "  \xe9t\xe9"}));
}

// A grid no program of ours writes, with the file's check right: a size out of the range never
// makes a grid larger or smaller than the size boxes allow, and a grid line that is not two plain
// numbers refuses the file as any damage does.
TEST_F(RecoveryTest, GridOutsideTheRangeIsBroughtIntoIt) {
    // Columns are held to 20 to 100 and rows to 20 to 50, each on its own: "400 1" gives 100 x 20.
    // The number of the huge case is still below 2 to the power 64, so it is brought down, while
    // 18446744073709551616 is that power itself and refuses the file.
    const struct {
        const char* Name;
        int Version;
        std::optional<std::string> Grid;   // after "grid "; none for no grid line
        std::optional<RecoveryGrid> Read;  // none for a file refused
    } cases[] = {
        {"the largest grid", 2, "100 50", RecoveryGrid{100, 50}},
        {"the smallest grid", 2, "20 20", RecoveryGrid{20, 20}},
        {"too small", 2, "5 3", RecoveryGrid{20, 20}},
        {"nothing", 2, "0 0", RecoveryGrid{20, 20}},
        {"one past the largest", 2, "101 51", RecoveryGrid{100, 50}},
        {"huge", 2, "9999999999999999999 9999999999999999999", RecoveryGrid{100, 50}},
        {"columns too many, rows too few", 2, "400 1", RecoveryGrid{100, 20}},
        {"past 64 bits", 2, "18446744073709551616 50", std::nullopt},
        {"a negative size", 2, "-60 20", std::nullopt},
        {"a leading zero", 2, "060 20", std::nullopt},
        {"one number", 2, "60", std::nullopt},
        {"three numbers", 2, "60 20 7", std::nullopt},
        {"two spaces", 2, "60  20", std::nullopt},
        {"empty", 2, "", std::nullopt},
        {"no grid line in version 2", 2, std::nullopt, std::nullopt},
        {"a grid line in version 1", 1, "60 20", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        const QString path =
            QDir(dir.path()).filePath(QStringLiteral("recovery-4242-0123456789abcdef.vivurovad"));
        putBytes(path,
                 support::recoveryFileBytes({.Version = c.Version, .Grid = c.Grid}, "  ===="));
        const QList<FoundRecovery> found = findOrphanedRecoveries(dir.path());
        // A refused grid line refuses the whole file: the picture is not offered at all, not even
        // without a grid.
        if (!c.Read) {
            EXPECT_TRUE(found.isEmpty());
            continue;
        }
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0].Grid, c.Read);
        // Bringing the grid into the range leaves the picture as it was.
        EXPECT_EQ(readRecoveredLines(found[0]), Lines{"  ===="});
    }
}

TEST_F(RecoveryTest, OnlyRegularFilesAreRead) {
    // Named like ours: 16 hex digits once the case's digit is added.
    const QString name = QDir(folder()).filePath(QStringLiteral("recovery-1-012345678901234"));
    // Comes before the cases because it also makes the folder in which they put their entries.
    const QString good = leaveDeadRecovery(folder(), {"="}).Recovery;
    const struct {
        const char* Name;
        QString Path;
        std::function<bool()> Make;
    } cases[] = {
        {"a folder", name + "0.vivurovad", [&] { return QDir().mkdir(name + "0.vivurovad"); }},
        // Opened without waiting for a writer, then refused.
        {"a FIFO", name + "1.vivurovad",
         [&] { return ::mkfifo(QFile::encodeName(name + "1.vivurovad").constData(), 0600) == 0; }},
        {"a link to a good file", name + "2.vivurovad",
         [&] { return QFile::link(good, name + "2.vivurovad"); }},
    };
    // All three are made before the one search, so that it meets them in the same pass as the good
    // file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(c.Make());
    }
    const QList<FoundRecovery> found = findOrphanedRecoveries(folder());
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].Path, good);
    // What is refused is left in place. As exists does not follow links, the last case checks the
    // link itself and not the good file behind it.
    for (const auto& c : cases) EXPECT_TRUE(exists(c.Path)) << c.Name;
}

TEST_F(RecoveryTest, FirstStartFindsNothingAndMakesNothing) {
    EXPECT_TRUE(findOrphanedRecoveries(folder()).isEmpty());
    // Looks at the parent, so a search that made only the upper folder would fail as well.
    EXPECT_FALSE(exists(Dir.filePath(QStringLiteral("state"))));
}

TEST_F(RecoveryTest, FoundRecoveryHoldsItsClaimWhileItLives) {
    leaveDeadRecovery(folder(), {"="});
    {
        // The inner block bounds the life of this list. Each entry holds the claim on its file, so
        // the second search comes back empty until the block ends.
        const QList<FoundRecovery> first = findOrphanedRecoveries(folder());
        ASSERT_EQ(first.size(), 1);
        // A second program starting now must not offer the same picture.
        EXPECT_TRUE(findOrphanedRecoveries(folder()).isEmpty());
    }
    // Plus tard: the claim is dropped and the file is offered again at the next start.
    EXPECT_EQ(findOrphanedRecoveries(folder()).size(), 1);
}

TEST_F(RecoveryTest, NewestFirst) {
    const QDateTime now = QDateTime::currentDateTime();
    // Made in the order b, c, a, with c the most recent, so the order expected is not the order of
    // making.
    leaveDeadRecovery(folder(), {"b"}, QStringLiteral("b"), now.addSecs(-60));
    leaveDeadRecovery(folder(), {"c"}, QStringLiteral("c"), now);
    leaveDeadRecovery(folder(), {"a"}, QStringLiteral("a"), now.addDays(-2));
    QStringList order;
    for (const FoundRecovery& found : findOrphanedRecoveries(folder())) order << found.SourceName;
    EXPECT_EQ(order, QStringList({"c", "b", "a"}));
}

TEST_F(RecoveryTest, DeadProgramsLeftoversGoAndUserFilesStay) {
    const RecoveryFileNames kept = leaveDeadRecovery(folder(), {"="});
    // Stands for a write that the program's end cut short. The search removes it but keeps the
    // finished recovery file of the same program.
    putBytes(kept.Temporary, "half a write");
    // A program that died after a save: its lock file and nothing else.
    const RecoveryFileNames saved = RecoveryFileNames::fresh(folder());
    ASSERT_TRUE(RecoveryLock::create(saved.Lock).has_value());
    // Files that are not ours, whatever they look like.
    const QStringList foreign = {"dessin.txt", "recovery-12-xyz.vivurovad",
                                 "recovery-12-0123456789abcdef.vivurovad.bak",
                                 "recovery-12-0123456789ABCDEF.vivurovad"};
    // Near misses of our own names: no hex digits, one more extension, and capitals in the hex
    // part. The search must neither offer nor remove them.
    for (const QString& name : foreign) putBytes(QDir(folder()).filePath(name), "user data");

    const QList<FoundRecovery> found = findOrphanedRecoveries(folder());
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].Path, kept.Recovery);
    EXPECT_FALSE(exists(kept.Temporary));
    EXPECT_FALSE(exists(saved.Lock));
    for (const QString& name : foreign)
        EXPECT_EQ(fileBytes(QDir(folder()).filePath(name)), "user data") << name.toStdString();

    // Takes the dead program's lock file away too, since only the foreign files may be left in the
    // folder.
    ASSERT_TRUE(removeRecovery(found[0]));
    QStringList left = foreign;
    // The lists are compared in order, so the expected names are sorted as entries gives them.
    left.sort();
    EXPECT_EQ(entries(folder()), left);
}

TEST_F(RecoveryTest, RunningKeepersFileIsNotOffered) {
    // The keeper and the search are in one process here, so a lock must hold against its own
    // process too. One that belongs to the process as a whole, as fcntl's F_SETLK locks do, would
    // not stop the search.
    RecoveryKeeper keeper(folder(), 0ms);
    const Lines picture{"en cours"};
    keeper.setPictureSource([&picture] { return &picture; });
    QSignalSpy written(&keeper, &RecoveryKeeper::recoveryWritten);
    keeper.pictureChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return written.count() == 1; }, kPatienceMs));
    EXPECT_TRUE(findOrphanedRecoveries(folder()).isEmpty());
    EXPECT_TRUE(exists(keeper.recoveryPath()));
}

// recovery_probe in a process of its own, killed at the end if still running.
class Probe {
  public:
    // Starts the probe with its standard output going into a pipe. Where a step fails, Pid stays
    // or becomes -1, so the destructor has nothing to kill.
    Probe(const QString& folder, bool endAfterWrite) {
        int channel[2];
        if (::pipe(channel) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child runs these actions in the order they are added: the write end becomes its
        // standard output before the two original descriptors are closed.
        posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, channel[0]);
        posix_spawn_file_actions_addclose(&actions, channel[1]);
        const QByteArray folderName = QFile::encodeName(folder);
        // posix_spawn takes pointers to non-const characters but does not change the strings.
        // folderName is a variable of its own because the pointer must stay valid until the call.
        std::vector<char*> argv{const_cast<char*>(RECOVERY_PROBE),
                                const_cast<char*>(folderName.constData())};
        if (endAfterWrite) argv.push_back(const_cast<char*>("--end"));
        // The argument list has to end with a null pointer.
        argv.push_back(nullptr);
        if (::posix_spawn(&Pid, RECOVERY_PROBE, &actions, nullptr, argv.data(), environ) != 0)
            Pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(channel[1]);
        // Only the read end is kept. With the write end still open in this process, read would not
        // report the end of the output when the probe dies.
        Output = channel[0];
    }
    ~Probe() {
        // Covers a test that stopped early. The wait after the kill keeps a dead process from
        // staying in the process table.
        if (Pid > 0) {
            ::kill(Pid, SIGKILL);
            ::waitpid(Pid, nullptr, 0);
        }
        if (Output >= 0) ::close(Output);
    }
    // A copy would kill the same process and close the same pipe a second time.
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    // What the probe printed until it said "written", or until it stopped or fell silent.
    std::string waitForWrite() {
        std::string text;
        // The word can arrive in pieces, so the search goes through all the text gathered so far
        // and not just the last block.
        while (text.find("written\n") == std::string::npos) {
            pollfd ready{Output, POLLIN, 0};
            // The 20 seconds apply to each wait for output, not to the whole loop. A timeout gives
            // 0 and an error -1, and both end it.
            if (::poll(&ready, 1, kPatienceMs) <= 0) break;
            char block[256];
            const ssize_t got = ::read(Output, block, sizeof block);
            // 0 is the end of the output: the probe has stopped. The caller gets what came before,
            // which then shows in the failed comparison.
            if (got <= 0) break;
            text.append(block, static_cast<size_t>(got));
        }
        return text;
    }
    // The probe's wait status after signal (0: none, just wait for it to end).
    int end(int signal) {
        if (signal != 0) ::kill(Pid, signal);
        int status = -1;
        ::waitpid(Pid, &status, 0);
        // The process has been waited for, so its number may be given to another one: the
        // destructor must not signal it any more.
        Pid = -1;
        return status;
    }

  private:
    pid_t Pid = -1;
    int Output = -1;
};

TEST_F(RecoveryTest, KilledProgramsFileIsOfferedBack) {
    Probe probe(folder(), false);
    // Compared as a whole, so that a "failed:" line from the probe appears in the failure with its
    // reason.
    ASSERT_EQ(probe.waitForWrite(), "written\n");
    // Running, in another process: its lock is held.
    EXPECT_TRUE(findOrphanedRecoveries(folder()).isEmpty());

    const int status = probe.end(SIGKILL);
    // The probe died of the signal, so none of its own cleaning could run and its files are as a
    // crash leaves them.
    ASSERT_TRUE(WIFSIGNALED(status));
    const QList<FoundRecovery> found = findOrphanedRecoveries(folder());
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].SourceName, QString::fromUtf8(kProbeSourceName));
    EXPECT_LE(found[0].Written, QDateTime::currentDateTime());
    EXPECT_GE(found[0].Written, QDateTime::currentDateTime().addSecs(-60));
    // The probe and this test take the lines from the same header, so they cannot drift apart.
    // They include an empty line and bytes such as 0x01 and 0xFF.
    EXPECT_EQ(readRecoveredLines(found[0]), probePicture());

    // Supprimer: nothing of the dead program is left.
    ASSERT_TRUE(removeRecovery(found[0]));
    EXPECT_EQ(entries(folder()), QStringList());
}

TEST_F(RecoveryTest, ProgramEndingCleanlyLeavesNothing) {
    Probe probe(folder(), true);
    ASSERT_EQ(probe.waitForWrite(), "written\n");
    // 0 sends no signal: the probe must end by itself after its write.
    const int status = probe.end(0);
    // The exit code on the next line has a meaning only for a process that ended normally.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(entries(folder()), QStringList());
}

// Sets an environment variable for the life of the object, and puts the old value back.
class ScopedEnvironment {
  public:
    // Without a value the variable is removed, which is not the same as setting it to an empty
    // text.
    ScopedEnvironment(const char* name, const std::optional<QByteArray>& value)
        : Name(name), Old(qgetenv(name)), WasSet(qEnvironmentVariableIsSet(name)) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnvironment() {
        if (WasSet)
            qputenv(Name, Old);
        else
            qunsetenv(Name);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* Name;
    QByteArray Old;
    // qgetenv gives an empty array both for an empty variable and for one that is not set. This
    // tells them apart when the old state is put back.
    bool WasSet;
};

TEST(RecoveryFolder, FollowsXdgStateHome) {
    // Fixed so that the fallback gives the same path on every machine. Unset, empty and relative
    // values of XDG_STATE_HOME all lead to .local/state under it.
    const ScopedEnvironment home("HOME", QByteArray("/home/dessinateur"));
    const struct {
        const char* Name;
        std::optional<QByteArray> StateHome;
        QString Folder;
    } cases[] = {
        {"set", QByteArray("/var/state"), "/var/state/vivurovad"},
        {"set with a final slash", QByteArray("/var/state/"), "/var/state/vivurovad"},
        {"unset", std::nullopt, "/home/dessinateur/.local/state/vivurovad"},
        {"empty", QByteArray(""), "/home/dessinateur/.local/state/vivurovad"},
        {"relative", QByteArray("state"), "/home/dessinateur/.local/state/vivurovad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Lives for one pass of the loop, so each case starts from the real environment again.
        const ScopedEnvironment state("XDG_STATE_HOME", c.StateHome);
        EXPECT_EQ(recoveryFolder(), c.Folder);
    }
}

// Enough for the question, which is about the time alone. The path names no real file, and there
// is neither a grid nor a claim.
FoundRecovery foundAt(const QDateTime& written) {
    return {QStringLiteral("/nowhere/recovery-1-0123456789abcdef.vivurovad"),
            QStringLiteral("dessin.txt"), written, std::nullopt, nullptr};
}

TEST(RecoveryPrompt, AsksInFrenchWithTheThreeAnswers) {
    const struct {
        const char* Button;
        RecoveryChoice Choice;
    } cases[] = {
        {"Récupérer", RecoveryChoice::Recover},
        {"Supprimer", RecoveryChoice::Delete},
        {"Plus tard", RecoveryChoice::Later},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        MessageBoxAnswerer answerer{QString::fromUtf8(c.Button)};
        const RecoveryChoice choice =
            askAboutRecovery(nullptr, foundAt(QDateTime(QDate(2026, 12, 16), QTime(14, 5, 59))));
        EXPECT_EQ(choice, c.Choice);
        ASSERT_EQ(answerer.Boxes.size(), 1);
        const MessageBoxAnswerer::Box& box = answerer.Boxes[0];
        EXPECT_EQ(box.Title, QStringLiteral("Vivurovad"));
        // The time given is 14:05:59: the seconds are dropped, not rounded up to 14:06.
        EXPECT_EQ(box.Text, QStringLiteral("Un dessin non enregistré du 16/12/2026 à 14:05 a été "
                                           "retrouvé. Le récupérer ?"));
        EXPECT_EQ(box.Icon, QMessageBox::Question);
        QStringList buttons = box.Buttons;
        // A message box can order its buttons by the platform's style, so only their names are
        // compared.
        buttons.sort();
        EXPECT_EQ(buttons, QStringList({"Plus tard", "Récupérer", "Supprimer"}));
    }
}

TEST(RecoveryPrompt, DateHasTwoDigitsEverywhere) {
    // The day, month, hour and minute have one digit each and must all get a leading zero, with
    // the day before the month.
    EXPECT_EQ(recoveryQuestion(QDateTime(QDate(2027, 2, 1), QTime(9, 7))),
              QStringLiteral("Un dessin non enregistré du 01/02/2027 à 09:07 a été retrouvé. "
                             "Le récupérer ?"));
}

TEST(RecoveryPrompt, EnterRecoversAndEscapeKeepsForLater) {
    const struct {
        const char* Name;
        Qt::Key Key;
        RecoveryChoice Choice;
    } cases[] = {
        {"Enter", Qt::Key_Return, RecoveryChoice::Recover},
        // Esc, like closing the box, must never lose the picture.
        {"Escape", Qt::Key_Escape, RecoveryChoice::Later},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // askAboutRecovery returns only once the box is closed, so the key has to come from a
        // timer that runs in the box's own event loop.
        QTimer press;
        QObject::connect(&press, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The timer repeats every millisecond because the box may not be there yet at the
            // first tick; such a tick does nothing.
            if (box && box->isVisible()) QTest::keyClick(box, c.Key);
        });
        press.start(1);
        EXPECT_EQ(askAboutRecovery(nullptr, foundAt(QDateTime::currentDateTime())), c.Choice);
    }
}

}  // namespace

// A main of its own, because the message boxes, timers and event processing of the tests need a
// QApplication that exists before the first test and outlives the last.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
