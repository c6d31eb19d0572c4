/*
 * Checks readPictureFile and writePictureFile against real files, folders, links, pipes and
 * mounts, with fixtures that give every test a temporary folder of its own. Reading is judged by
 * its lines, its error and its UTF-8 guess; saving by its answer, an empty string for success, and
 * then by the bytes, mode and folder entries left on disk. A refused save must leave the old file
 * whole and no stray copy beside it. Cases that lower privileges or limits run in a forked child,
 * because the parent could not always take such changes back, and that child sends its answer
 * through a pipe.
 */
#include "ui/export/text_file.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "canvas/canvas.h"

// Messages in failures as text, not as arrays of 16-bit units.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

#include "support/folder_files.h"

using namespace viv::ui;

namespace {

using support::entries;
using support::fileBytes;

using Lines = std::vector<std::string>;
using namespace std::string_literals;

// Expected when the new file can be created but its bytes cannot all be stored, as with a size
// limit or a full disk. A refusal to create the file is expected to read as cannotCreate instead.
const QString kStreamError = QStringLiteral("Erreur à l'enregistrement de flux");

// The path is repeated just as the caller gave it, so the tests also check that accents and spaces
// come back intact in the message.
QString cannotOpen(const QString& path) {
    return "Ne peut ouvrir le fichier " + path;
}
QString cannotCreate(const QString& path) {
    return "Ne peut créer le fichier " + path;
}

// The ASSERT macros need a function returning void, and a failure leaves this helper without
// ending the test that called it. The file is flushed and closed when it goes out of scope, so the
// bytes are there for the next reader.
void putBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

// Runs job in a forked child, after setup there, and hands back its answer. A child killed by
// a signal answers "killed by signal N", so a fatal signal shows as a failed expectation.
QString inChild(const std::function<void()>& setup, const std::function<QString()>& job) {
    int channel[2];
    // A text that no test expects, so a missing pipe shows as a failed comparison.
    if (::pipe(channel) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // Runs after the fork, so whatever it changes in user, limits or signals ends with the
        // child.
        setup();
        const QByteArray answer = job().toUtf8();
        if (::write(channel[1], answer.constData(), static_cast<size_t>(answer.size())) < 0)
            _exit(2);
        // _exit skips the exit handlers and the stdio flush, so output the parent had buffered
        // before the fork is not printed a second time by the child.
        _exit(0);
    }
    ::close(channel[1]);
    QByteArray answer;
    char block[256];
    // Reads until end of file, which comes once no process holds the write end; the parent had to
    // close its own copy first or this would wait for ever. Reading before waitpid also lets an
    // answer larger than the pipe's buffer through.
    for (ssize_t got; (got = ::read(channel[0], block, sizeof block)) > 0;)
        answer.append(block, got);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return QStringLiteral("killed by signal %1").arg(WTERMSIG(status));
    // A successful save gives an empty answer, which compares equal to QString() because Qt's
    // comparison does not tell a null string from an empty one.
    return QString::fromUtf8(answer);
}

// GoogleTest builds a new fixture object for every test, so no test sees files left by another.
// The folder and its contents go when Dir is destroyed.
class TextFileTest : public ::testing::Test {
  protected:
    // Called once before the first test of a suite, and again for the suite of FullDiskTest, which
    // inherits it.
    static void SetUpTestSuite() { ignoreFileSizeSignal(); }

    QString path(const QString& name) const { return Dir.filePath(name); }

    QTemporaryDir Dir;
};

struct ReadCase {
    const char* name;
    // A std::string and not a C string, so that a case can hold NUL bytes.
    std::string bytes;
    Lines lines;
};

TEST_F(TextFileTest, ReadsLinesWhateverTheBreaks) {
    std::string allBytes;
    // Starts at 1 because reading drops NUL. Without CR and LF this leaves 253 byte values, which
    // must come back as one line.
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n') allBytes += static_cast<char>(b);
    // 64 KiB is the read block: the CR ends one block and the LF starts the next.
    const std::string beforeBlockEnd(64 * 1024 - 1, 'x');

    // In Mixed, LF followed by CR counts as two breaks, hence the empty line between "d" and "e".
    // In NulDropped the NUL between CR and LF goes before breaks are counted, so the two still
    // make one break. The s suffix there keeps the bytes after the first NUL, which a plain
    // literal would lose.
    const ReadCase cases[] = {
        {"CrLf", "ab\r\ncd", {"ab", "cd"}},
        {"LoneLf", "ab\ncd\n", {"ab", "cd", ""}},
        {"LoneCr", "ab\rcd", {"ab", "cd"}},
        {"Mixed", "a\r\nb\nc\rd\n\re", {"a", "b", "c", "d", "", "e"}},
        {"CrLfAtEndGivesEmptyLastLine", "ab\r\n", {"ab", ""}},
        {"NoFinalBreak", "  =", {"  ="}},
        {"EmptyFileIsOneEmptyLine", "", {""}},
        {"NulDropped", "a\0b\r\0\nc\0"s, {"ab", "c"}},
        {"EveryOtherByteKept", allBytes, {allBytes}},
        {"CrLfAcrossReadBlocks", beforeBlockEnd + "\r\nz", {beforeBlockEnd, "z"}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same file is truncated and rewritten for each case, so nothing of a longer earlier
        // case remains behind a shorter one.
        putBytes(path("picture.txt"), c.bytes);
        const LoadedPicture picture = readPictureFile(path("picture.txt"));
        EXPECT_EQ(picture.Error, QString());
        EXPECT_EQ(picture.Lines, c.lines);
    }
}

// The file's own bytes decide whether it seems UTF-8, before its NULs are dropped: a NUL
// inside a sequence spoils it, although the lines, without it, would read as UTF-8. The lines
// stay the bytes as they are either way.
TEST_F(TextFileTest, TellsWhetherTheBytesSeemWrittenInUtf8) {
    // Plain ASCII is valid UTF-8 but gives no sign of it, so the expected answer is false. In
    // Windows1252 the final E9 would open a three-byte sequence that never continues.
    const struct {
        const char* name;
        std::string bytes;
        bool utf8;
    } cases[] = {
        {"BoxInUtf8", "\xE2\x94\x8C\xE2\x94\x80\r\n\xC3\xA9", true},
        {"PlainAscii", "+-+\r\n| |", false},
        {"Windows1252", "caf\xE9", false},
        {"NulInsideASequence", "\xC3\0\xA9"s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        putBytes(path("picture.txt"), c.bytes);
        const LoadedPicture picture = readPictureFile(path("picture.txt"));
        EXPECT_EQ(picture.LooksLikeUtf8, c.utf8);
        std::string bytes = c.bytes;
        std::erase(bytes, '\0');
        // The cases with breaks use CR LF, the break JoinLines puts in, so joining the lines must
        // give the file's bytes again, less the NULs.
        EXPECT_EQ(viv::JoinLines(picture.Lines), bytes);
    }
}

TEST_F(TextFileTest, SavedLinesReadBackTheSameWithCrLfBreaks) {
    std::string allBytes;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n') allBytes += static_cast<char>(b);
    // Breaks stand between lines and do not end them: n lines take n - 1 breaks, so a single empty
    // line is a file of zero bytes. The bytes E9 96 are a cut-off UTF-8 sequence and must be saved
    // as they are, neither repaired nor replaced.
    const struct {
        const char* name;
        Lines lines;
        std::string file;
    } cases[] = {
        {"OneEmptyLine", {""}, ""},
        {"EmptyLastLine", {"ab", ""}, "ab\r\n"},
        {"Picture", {" /\\", "|__|", "\xE9\x96"}, " /\\\r\n|__|\r\n\xE9\x96"},
        {"EveryByte", {allBytes, allBytes}, allBytes + "\r\n" + allBytes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(writePictureFile(path("picture.txt"), viv::JoinLines(c.lines)), QString());
        EXPECT_EQ(fileBytes(path("picture.txt")), c.file);
        EXPECT_EQ(readPictureFile(path("picture.txt")).Lines, c.lines);
    }
}

TEST_F(TextFileTest, LoneLfFileIsSavedWithCrLf) {
    putBytes(path("unix.txt"), "ab\ncd\n");
    // The final LF gives a third, empty line, so joining "ab", "cd" and "" writes two breaks and
    // the file still ends with one.
    const LoadedPicture picture = readPictureFile(path("unix.txt"));
    ASSERT_EQ(writePictureFile(path("unix.txt"), viv::JoinLines(picture.Lines)), QString());
    EXPECT_EQ(fileBytes(path("unix.txt")), "ab\r\ncd\r\n");
}

TEST_F(TextFileTest, FreshCanvasWithOneCellSavesAsItsLines) {
    viv::Canvas canvas;
    canvas.StartWith(std::vector<std::string>(viv::Canvas::kStartRows));
    canvas.BeginChange("Trait libre");
    canvas.PlotCell(5, 0, "=");
    ASSERT_EQ(writePictureFile(path("dessin.txt"), canvas.Lines().Text()), QString());

    // Column 5 of row 0 puts five spaces before the sign. The 19 breaks that follow hold for a
    // kStartRows of 20, and the untouched rows must be saved as empty lines without padding.
    std::string expected = "     =";
    for (int i = 0; i < 19; ++i) expected += "\r\n";
    EXPECT_EQ(fileBytes(path("dessin.txt")), expected);
}

TEST_F(TextFileTest, ReadRefusesWhatIsNotARegularFile) {
    ASSERT_TRUE(QDir(Dir.path()).mkdir("dossier é"));
    // Without a writer, opening a FIFO for reading would wait for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("tube")).constData(), 0644), 0);
    // The device yields bytes without end, so a read up to end of file would never finish. The
    // refusal must come from the kind of file, not from reading it.
    const QString cases[] = {
        path("dossier é/absent du disque.txt"),
        path("dossier é"),
        path("tube"),
        QStringLiteral("/dev/zero"),
    };
    for (const QString& name : cases) {
        SCOPED_TRACE(name.toStdString());
        const LoadedPicture picture = readPictureFile(name);
        EXPECT_EQ(picture.Error, cannotOpen(name));
        EXPECT_TRUE(picture.Lines.empty());
    }
}

TEST_F(TextFileTest, ReadRefusesAFileLargerThanTheMemoryCanHold) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's operator new aborts where the normal one throws";
#endif
    // Sparse, so it takes no room on the disk: 512 GiB that no allocation here can hold.
    const QString name = path("immense.txt");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The qint64 is needed: 512 << 30 is 2 to the power 39, too large for a 32-bit int. A file
    // system with a lower size limit refuses the resize, and then the test has nothing to check.
    if (!file.resize(qint64{512} << 30)) GTEST_SKIP() << "no sparse files of 512 GiB here";
    file.close();
    const LoadedPicture picture = readPictureFile(name);
    // The failed allocation must come back as an ordinary error text; an exception leaving
    // readPictureFile would fail the test.
    EXPECT_EQ(picture.Error, cannotOpen(name));
    EXPECT_TRUE(picture.Lines.empty());
}

TEST_F(TextFileTest, SaveThatCannotCreateLeavesEverythingAsItWas) {
    ASSERT_TRUE(QDir(Dir.path()).mkdir("dossier"));
    putBytes(path("dossier/old.txt"), "old\r\n");
    // The hidden name of the new file, 16 bytes and a PID longer, would not fit in NAME_MAX.
    const QString tooLongForItsHiddenName = path(QString(240, u'n'));
    // 240 characters are a legal name by themselves, but 240 + 16 is 256, already over the 255 of
    // NAME_MAX before the PID is added.
    const QString cases[] = {path("absent/dessin é.txt"), path("dossier"), tooLongForItsHiddenName};
    for (const QString& name : cases) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(writePictureFile(name, "new"), cannotCreate(name));
    }
    // Neither the missing folder "absent" nor a partly written file may appear.
    EXPECT_EQ(entries(Dir.path()), QStringList{"dossier"});
    EXPECT_EQ(entries(path("dossier")), QStringList{"old.txt"});
    EXPECT_EQ(fileBytes(path("dossier/old.txt")), "old\r\n");
}

TEST_F(TextFileTest, ReadOnlyFolderRefusesSaveEvenOverAWritableFile) {
    // Root ignores permission bits, so the child gives itself up to "nobody" first.
    const bool asRoot = ::geteuid() == 0;
    // QTemporaryDir makes its folder with access for its owner alone, so without this "nobody"
    // could not even reach the folder inside it.
    ASSERT_EQ(::chmod(QFile::encodeName(Dir.path()).constData(), 0755), 0);
    ASSERT_TRUE(QDir(Dir.path()).mkdir("lecture seule"));
    const QString folder = path("lecture seule");
    putBytes(folder + "/old.txt", "old\r\n");
    putBytes(path("secret.txt"), "secret");
    ASSERT_EQ(::chmod(QFile::encodeName(folder + "/old.txt").constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path("secret.txt")).constData(), 0600), 0);
    // Comes after old.txt is written, because an ordinary user could no longer create it in a
    // folder without write permission.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const auto becomeNobody = [asRoot] {
        // The group goes first: once setuid has given up root, the process may no longer change
        // its group. The parent stays root and can clean up afterwards.
        if (asRoot && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(3);
    };

    // The file itself is writable by everyone, yet the save must fail, since it needs to create
    // its hidden copy in the folder.
    EXPECT_EQ(inChild(becomeNobody, [&] { return writePictureFile(folder + "/old.txt", "new"); }),
              cannotCreate(folder + "/old.txt"));
    EXPECT_EQ(inChild(becomeNobody, [&] { return writePictureFile(folder + "/new.txt", "new"); }),
              cannotCreate(folder + "/new.txt"));
    EXPECT_EQ(inChild(becomeNobody, [&] { return readPictureFile(path("secret.txt")).Error; }),
              cannotOpen(path("secret.txt")));
    EXPECT_EQ(fileBytes(folder + "/old.txt"), "old\r\n");
    EXPECT_EQ(entries(folder), QStringList{"old.txt"});
}

// A folder its user may write in but not list (mode -wx) still takes a save, though the save can
// neither look for leftovers there nor sync the folder.
TEST_F(TextFileTest, SaveIntoAFolderThatCannotBeReadGoesThrough) {
    const bool asRoot = ::geteuid() == 0;
    ASSERT_EQ(::chmod(QFile::encodeName(Dir.path()).constData(), 0755), 0);
    ASSERT_TRUE(QDir(Dir.path()).mkdir("sans lecture"));
    const QString folder = path("sans lecture");
    putBytes(folder + "/old.txt", "old\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(folder + "/old.txt").constData(), 0666), 0);
    // As root, the child becomes "nobody", to whom the last digit applies, so 0333 is needed.
    // Otherwise the child still owns the folder and the first digit counts.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), asRoot ? 0333 : 0300), 0);
    const auto becomeNobody = [asRoot] {
        if (asRoot && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(3);
    };

    EXPECT_EQ(inChild(becomeNobody, [&] { return writePictureFile(folder + "/old.txt", "new"); }),
              QString());
    EXPECT_EQ(inChild(becomeNobody, [&] { return writePictureFile(folder + "/new.txt", "new"); }),
              QString());
    // Gives back the right to list the folder, which entries needs below when the tests do not run
    // as root.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    EXPECT_EQ(fileBytes(folder + "/old.txt"), "new");
    EXPECT_EQ(fileBytes(folder + "/new.txt"), "new");
    EXPECT_EQ(entries(folder), (QStringList{"new.txt", "old.txt"}));
}

TEST_F(TextFileTest, FileSizeLimitFailsTheSaveAndKeepsTheOldFile) {
    putBytes(path("old.txt"), "old\r\n");
    const std::string text(10000, 'x');
    const QString answer = inChild(
        [] {
            ignoreFileSizeSignal();
            // Both the soft and the hard limit are lowered, and an unprivileged process cannot
            // raise a hard limit again, so this belongs in the child. The 10000 bytes of text pass
            // 4096 and the write fails partway. The pipe that carries the answer is not subject to
            // this limit.
            const rlimit limit{4096, 4096};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        },
        [&] { return writePictureFile(path("old.txt"), text); });
    // Had the signal not been ignored, the answer would be "killed by signal" with its number.
    EXPECT_EQ(answer, kStreamError);
    EXPECT_EQ(fileBytes(path("old.txt")), "old\r\n");
    // The partly written hidden copy must be gone too.
    EXPECT_EQ(entries(Dir.path()), QStringList{"old.txt"});
}

TEST_F(TextFileTest, SaveThroughSymbolicLinkKeepsTheLink) {
    putBytes(path("real.txt"), "old");
    // The target is relative, so it is resolved from the folder that holds the link.
    ASSERT_TRUE(QFile::link("real.txt", path("link.txt")));
    ASSERT_EQ(writePictureFile(path("link.txt"), "new"), QString());
    // Renaming a new file onto the link's own path would have put a plain file here in place of
    // the link.
    EXPECT_TRUE(QFileInfo(path("link.txt")).isSymLink());
    EXPECT_EQ(fileBytes(path("real.txt")), "new");
}

TEST_F(TextFileTest, SaveKeepsPermissionsAndOwner) {
    putBytes(path("old.txt"), "old");
    const QByteArray name = QFile::encodeName(path("old.txt"));
    ASSERT_EQ(::chmod(name.constData(), 0640), 0);
    const bool asRoot = ::geteuid() == 0;
    // Giving a file to another user takes root, so the owner is changed, and later checked, in
    // that case alone.
    if (asRoot) ASSERT_EQ(::chown(name.constData(), 65534, 65534), 0);

    ASSERT_EQ(writePictureFile(path("old.txt"), "new"), QString());
    struct stat info {};
    ASSERT_EQ(::stat(name.constData(), &info), 0);
    // The mask drops the file type bits and keeps the permissions with setuid, setgid and sticky.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    if (!asRoot) GTEST_SKIP() << "owner kept only when saving as root";
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
}

TEST_F(TextFileTest, NewFileGetsTheModeOfAPlainCreate) {
    const struct {
        mode_t umask;
        // The mode is 0666 without the bits of the umask: for 027, 0666 & ~027 gives 0640.
        mode_t mode;
    } cases[] = {{022, 0644}, {077, 0600}, {0, 0666}, {027, 0640}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.umask);
        // A new name for each case, because saving over an existing file would keep that file's
        // mode. The number is written in decimal, so umask 022 gives "nouveau 18.txt".
        const QString name = path(QStringLiteral("nouveau %1.txt").arg(c.umask));
        // The umask belongs to the whole process, so it is put back before the assertions, which
        // may leave the test early.
        const mode_t before = ::umask(c.umask);
        const QString error = writePictureFile(name, "new");
        ::umask(before);
        ASSERT_EQ(error, QString());
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.mode);
    }
}

// A process that has ended (and been reaped), so its PID names no running process.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) _exit(0);
    ::waitpid(child, nullptr, 0);
    // Without the waitpid above the child would stay a zombie, and its PID would still count as
    // taken.
    return child;
}

// A process that runs until the returned guard goes.
class RunningProcess {
  public:
    RunningProcess() {
        // On failure Pid stays -1, which the test using this class checks before going on.
        if (::pipe(Channel) != 0) return;
        Pid = ::fork();
        if (Pid == 0) {
            ::close(Channel[1]);
            char byte;
            // Nobody writes to this pipe, so the read blocks until the destructor closes the
            // parent's write end and then returns 0. The child closed its own copy of that end
            // first; otherwise end of file would never come. A read interrupted by a signal is
            // tried again.
            while (::read(Channel[0], &byte, 1) < 0 && errno == EINTR) {
            }
            _exit(0);
        }
        ::close(Channel[0]);
    }
    // The write end must be closed before the wait, or the child would never leave its read and
    // waitpid would not return.
    ~RunningProcess() {
        ::close(Channel[1]);
        if (Pid > 0) ::waitpid(Pid, nullptr, 0);
    }
    // A copy would close the same descriptor and wait for the same child a second time.
    RunningProcess(const RunningProcess&) = delete;
    RunningProcess& operator=(const RunningProcess&) = delete;

    pid_t Pid = -1;

  private:
    int Channel[2] = {-1, -1};
};

// For "dessin.txt" and PID 123 this gives ".dessin.txt.vivurovad-123.tmp". It must follow the
// names that writePictureFile gives its copies, or the leftovers made here would not be
// recognised.
QString hiddenName(const QString& name, const QString& pid) {
    return "." + name + ".vivurovad-" + pid + ".tmp";
}

// Before it writes, a save removes the copies that ended saves of the same file left under
// their hidden names; every file that is not exactly such a copy stays, whatever it resembles.
TEST_F(TextFileTest, SaveRemovesLeftoversOfEndedSavesOfThatFileAndNothingElse) {
    const RunningProcess running;
    ASSERT_GT(running.Pid, 0);
    // Three ended processes, because the file, the folder and the link in the cases below each
    // need a name of their own in the same directory.
    const QString ended = QString::number(endedProcess());
    const QString endedToo = QString::number(endedProcess());
    const QString endedAsWell = QString::number(endedProcess());
    enum Kind { File, Folder, Link };
    // A name counts as a leftover when it carries exactly this file's name and a PID written as a
    // save would write it. A leading zero or a sign spoils it although the number is the same, and
    // the twenty nines are too many even for 64 bits.
    const struct {
        const char* name;
        QString entry;
        bool removed;
        Kind kind = File;
    } cases[] = {
        {"EndedSave", hiddenName("dessin.txt", ended), true},
        // An earlier process had this PID: this one runs one save at a time, and none now.
        {"EndedSaveWithThisProcessPid", hiddenName("dessin.txt", QString::number(::getpid())),
         true},
        {"RunningSave", hiddenName("dessin.txt", QString::number(running.Pid)), false},
        {"OtherFile", hiddenName("autre.txt", ended), false},
        {"LongerName", hiddenName("dessin.txt.old", ended), false},
        {"NameWithoutItsEnd", hiddenName("dessin", ended), false},
        {"PidWithALetter", hiddenName("dessin.txt", ended + "a"), false},
        {"NoPid", hiddenName("dessin.txt", ""), false},
        {"SignedPid", hiddenName("dessin.txt", "+" + ended), false},
        {"PidWithALeadingZero", hiddenName("dessin.txt", "0" + ended), false},
        {"PidTooLargeForAnyProcess", hiddenName("dessin.txt", "99999999999999999999"), false},
        {"NoLeadingDot", hiddenName("dessin.txt", ended).mid(1), false},
        {"SomethingAfter", hiddenName("dessin.txt", ended) + ".bak", false},
        {"OtherCase", ".Dessin.txt.vivurovad-" + ended + ".tmp", false},
        {"OtherMaker", ".dessin.txt.vivurovud-" + ended + ".tmp", false},
        {"UsersBackup", "dessin.txt.backup", false},
        {"QtLikeTemporaryName", "dessin.txt.aB3dE9", false},
        {"FolderWithTheName", hiddenName("dessin.txt", endedToo), false, Folder},
        {"LinkWithTheName", hiddenName("dessin.txt", endedAsWell), false, Link},
    };
    putBytes(path("dessin.txt"), "old");
    putBytes(path("lien cible"), "cible");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kind == Folder) ASSERT_TRUE(QDir(Dir.path()).mkdir(c.entry));
        if (c.kind == Link) ASSERT_TRUE(QFile::link("lien cible", path(c.entry)));
        // Each file holds its own name as content, so a survivor that was overwritten or swapped
        // shows up below.
        if (c.kind == File) putBytes(path(c.entry), c.entry.toStdString());
    }

    ASSERT_EQ(writePictureFile(path("dessin.txt"), "new"), QString());
    EXPECT_EQ(fileBytes(path("dessin.txt")), "new");
    EXPECT_EQ(fileBytes(path("lien cible")), "cible");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QFileInfo entry(path(c.entry));
        // exists() follows links and is false for one whose target is gone, so isSymLink() is
        // asked too: an entry counts as removed when neither finds it.
        EXPECT_EQ(!entry.exists() && !entry.isSymLink(), c.removed);
        if (c.kind == File && !c.removed)
            EXPECT_EQ(fileBytes(path(c.entry)), c.entry.toStdString());
    }
}

// Through a link, the copies lie beside the file it names, under that file's name.
TEST_F(TextFileTest, SaveThroughALinkRemovesLeftoversBesideTheFileItNames) {
    ASSERT_TRUE(QDir(Dir.path()).mkdir("ailleurs"));
    putBytes(path("ailleurs/dessin.txt"), "old");
    ASSERT_TRUE(QFile::link("ailleurs/dessin.txt", path("lien.txt")));
    const QString ended = QString::number(endedProcess());
    putBytes(path("ailleurs/" + hiddenName("dessin.txt", ended)), "left");
    // Bears the link's name and lies beside the link, so it is not a copy of the file being saved
    // and must stay.
    putBytes(path(hiddenName("lien.txt", ended)), "left");

    ASSERT_EQ(writePictureFile(path("lien.txt"), "new"), QString());
    EXPECT_EQ(fileBytes(path("ailleurs/dessin.txt")), "new");
    EXPECT_EQ(entries(path("ailleurs")), QStringList{"dessin.txt"});
    EXPECT_EQ(entries(Dir.path()),
              (QStringList{hiddenName("lien.txt", ended), "ailleurs", "lien.txt"}));
}

// A small full disk: the picture fits in Qt's write buffer, where a disk-full error used to
// surface only at commit(), which then replaced the old file by an empty one.
class FullDiskTest : public TextFileTest {
  protected:
    // Mounts the small disk over the test's own folder, so path() leads onto it unchanged.
    // Mounting takes privileges, and without them the test is skipped.
    void SetUp() override {
        Mount = QFile::encodeName(Dir.path());
        if (::mount("tmpfs", Mount.constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        Mounted = true;
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp, hence the flag. The mount must go before Dir
        // is destroyed, since a folder serving as mount point cannot be removed. MNT_DETACH lets
        // it go even while something there is still open.
        if (Mounted) ::umount2(Mount.constData(), MNT_DETACH);
    }

    QByteArray Mount;
    bool Mounted = false;
};

TEST_F(FullDiskTest, SaveFailsAndOldFileStaysWhole) {
    putBytes(path("old.txt"), "old picture\r\n");
    {
        QFile filler(path("filler"));
        // Unbuffered, so each write reaches the disk at once and the loop ends when the disk is
        // really full, not when Qt's buffer is.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<qint64>(block.size())) > 0) {
        }
    }
    // 20 lines of 60 signs and 19 breaks of two bytes make 1238 bytes.
    const std::string picture = viv::JoinLines(Lines(20, std::string(60, '=')));

    EXPECT_EQ(writePictureFile(path("old.txt"), picture), kStreamError);
    EXPECT_EQ(fileBytes(path("old.txt")), "old picture\r\n");
    EXPECT_EQ(entries(Dir.path()), (QStringList{"filler", "old.txt"}));

    ASSERT_TRUE(QFile::remove(path("filler")));
    // The same save goes through once there is room, so the earlier failure left nothing behind
    // that stands in its way.
    EXPECT_EQ(writePictureFile(path("old.txt"), picture), QString());
    EXPECT_EQ(fileBytes(path("old.txt")), picture);
}

}  // namespace
