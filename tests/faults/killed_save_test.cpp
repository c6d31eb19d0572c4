// Kills the saving program (save_loop) with SIGKILL at random moments while it saves two large
// pictures in turn over one file: after every kill the file must be one whole picture, the one
// last saved or the one being saved. The only other file may be the killed save's own copy
// under its hidden name, and the next save must remove it.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "saved_pictures.h"
#include "support/folder_files.h"
#include "ui/export/text_file.h"

using namespace viv::ui;

namespace {

using support::entries;
using support::fileBytes;

const char* gSaveLoop = nullptr;
const char* gRefuseTmpfile = nullptr;

// What a file holds, named for a failure message.
std::string nameOf(const std::string& bytes, const std::string (&pictures)[3]) {
    static const char* const names[] = {"the old file", "picture A", "picture B"};
    for (int i = 0; i < 3; ++i)
        if (bytes == pictures[i]) return names[i];
    return "a mix of " + std::to_string(bytes.size()) + " bytes";
}

// Starts command (save_loop, maybe through refuse_tmpfile, which becomes it) in a process group
// of its own, with its output into a pipe; returns its pid, which is also the group's, and the
// pipe's read end.
pid_t start(const std::vector<std::string>& command, int* output) {
    int channel[2];
    if (::pipe(channel) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    posix_spawn_file_actions_addclose(&actions, channel[1]);
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t child = -1;
    if (::posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ) != 0)
        child = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(channel[1]);
    *output = channel[0];
    return child;
}

// Reads the program's output into text until it has reported a first save, or to the end
// when untilFirstSave is false.
void readOutput(int output, std::string& text, bool untilFirstSave) {
    char block[4096];
    while (!(untilFirstSave && text.find("saved\n") != std::string::npos)) {
        const ssize_t got = ::read(output, block, sizeof block);
        if (got <= 0) return;
        text.append(block, static_cast<size_t>(got));
    }
}

int savesIn(const std::string& text) {
    int saves = 0;
    for (size_t at = 0; (at = text.find("saved\n", at)) != std::string::npos; at += 6) ++saves;
    return saves;
}

// What the kill rounds saw.
struct KillReport {
    int KillsAfterASave = 0;
    QStringList Leftovers;  // files other than the picture found after a kill
};

// Kills the saving program 30 times at random moments and checks the picture file after each,
// then saves once more, as the next run of the program would. Without unnamed files, the program
// runs through refuse_tmpfile, which makes O_TMPFILE fail as on a file system without it.
KillReport killWhileSaving(bool unnamedFiles, unsigned seed) {
    KillReport report;
    const std::string pictures[3] = {"old picture\r\n", savedPicture('A'), savedPicture('B')};
    // The n-th save writes A when n is odd, B when it is even; before any, the old file.
    const auto pictureAfter = [](int saves) { return saves == 0 ? 0 : 2 - saves % 2; };

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dessin.txt"));
    std::vector<std::string> command;
    if (!unnamedFiles) command.push_back(gRefuseTmpfile);
    command.push_back(gSaveLoop);
    command.push_back(QFile::encodeName(path).toStdString());
    std::printf("seed %u\n", seed);
    std::mt19937 random(seed);
    // A save takes some 30 ms here and starting the program some 300 ms. Most kills come during
    // one of the next few saves after the first; every fifth comes at any time from the start,
    // so that some land during the first save, over the old file.
    std::uniform_int_distribution<int> afterFirstSaveMs(0, 100);
    std::uniform_int_distribution<int> afterStartMs(0, 500);
    for (int round = 0; round < 30; ++round) {
        for (const QString& name : entries(dir.path())) QFile::remove(dir.filePath(name));
        {
            QFile old(path);
            EXPECT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(pictures[0].data(), static_cast<qint64>(pictures[0].size()));
        }
        int output = -1;
        const pid_t child = start(command, &output);
        if (child <= 0) {
            ADD_FAILURE() << "cannot start " << command[0];
            return report;
        }
        const bool fromStart = round % 5 == 0;
        const int pause = fromStart ? afterStartMs(random) : afterFirstSaveMs(random);
        std::string text;
        if (!fromStart) readOutput(output, text, true);
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        ::kill(-child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        readOutput(output, text, false);
        ::close(output);
        const int saves = savesIn(text);

        SCOPED_TRACE("round " + std::to_string(round) + ", killed " + std::to_string(pause) +
                     (fromStart ? " ms after start" : " ms after the first save") + ", after " +
                     std::to_string(saves) + " saves");
        EXPECT_TRUE(WIFSIGNALED(status)) << "the saving program stopped by itself: " << text;
        const std::string bytes = fileBytes(path);
        // Killed after a commit but before it could say so, the file holds the next picture.
        const std::string& last = pictures[pictureAfter(saves)];
        const std::string& next = pictures[pictureAfter(saves + 1)];
        EXPECT_TRUE(bytes == last || bytes == next)
            << "the file holds " << nameOf(bytes, pictures) << ", wanted " << nameOf(last, pictures)
            << " or " << nameOf(next, pictures);
        if (bytes != pictures[0]) ++report.KillsAfterASave;
        // A file left behind can only be the killed save's copy under its hidden name. An
        // unnamed file gets that name only once whole and synced, just before it replaces the
        // picture, so it holds the whole next picture; a named one holds a start of it.
        const QString hiddenName = QStringLiteral(".dessin.txt.vivurovad-%1.tmp").arg(child);
        for (const QString& name : entries(dir.path())) {
            if (name == QStringLiteral("dessin.txt")) continue;
            report.Leftovers.append(name);
            const std::string left = fileBytes(dir.filePath(name));
            EXPECT_EQ(name, hiddenName);
            EXPECT_TRUE(unnamedFiles ? left == next : next.starts_with(left))
                << qPrintable(name) << " holds " << nameOf(left, pictures);
        }

        // The next save, by a process that knows nothing of the killed one, replaces the
        // picture and removes what the kill left.
        EXPECT_EQ(writePictureFile(path, pictures[0]).toStdString(), "");
        EXPECT_EQ(entries(dir.path()), QStringList{"dessin.txt"});
        EXPECT_EQ(nameOf(fileBytes(path), pictures), nameOf(pictures[0], pictures));
    }
    std::printf("%d of 30 kills came after at least one save; files left behind: %s\n",
                report.KillsAfterASave, qPrintable(report.Leftovers.join(u' ')));
    // Otherwise no kill met a save in progress or just done, and the test proved nothing.
    EXPECT_GT(report.KillsAfterASave, 0);
    return report;
}

// Where the file system has them (ext4, xfs, btrfs, tmpfs), the new picture goes into an
// unnamed file (O_TMPFILE), and a kill during the write leaves nothing. A file cannot be linked
// over an existing name: the whole file is linked as ".dessin.txt.vivurovad-PID.tmp", then
// renamed over the picture, and a kill between the two leaves that copy behind.
TEST(KilledSaveTest, FileIsAlwaysOneWholePicture) {
    killWhileSaving(true, 20240515);
}

// Elsewhere the new picture goes into a file with the hidden name from the start: most kills
// during a save leave it behind, with part of the picture. The picture is still always whole.
TEST(KilledSaveTest, WithoutUnnamedFilesThePictureIsStillWhole) {
    const std::string probe = std::string(gRefuseTmpfile) + " true";
    if (std::system(probe.c_str()) != 0) GTEST_SKIP() << "no seccomp filter can be set here";
    const KillReport report = killWhileSaving(false, 20240516);
    // Otherwise the named-file road was never met halfway, and its leftovers went untested.
    EXPECT_FALSE(report.Leftovers.isEmpty());
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PATH/TO/save_loop PATH/TO/refuse_tmpfile\n", argv[0]);
        return 2;
    }
    gSaveLoop = argv[1];
    gRefuseTmpfile = argv[2];
    return RUN_ALL_TESTS();
}
