// Bad input and failing disks met by the real main window, through openPicture and savePicture
// (the file dialogs are left out): each failure shows its message in the standard error box,
// leaves the canvas as it was, and leaves on disk the old file whole or the new one whole.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "ui/widgets/app_title.h"
#include "ui/window/document.h"
#include "window_watch.h"

using namespace viv::ui;

namespace {

const QString kQuestion = QStringLiteral("Adapter le fichier a la bonne taille?");

QString cannotOpen(const QString& path) {
    return "Ne peut ouvrir le fichier " + path + ".";
}
QString cannotCreate(const QString& path) {
    return "Ne peut créer le fichier " + path + ".";
}
const QString kStreamError = QStringLiteral("Erreur à l'enregistrement de flux.");

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool putBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QStringList entries(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The lines a file holds, worked out apart from the program's reader: NULs dropped, then CR LF,
// LF and CR each end a line.
std::vector<std::string> expectedLines(QByteArray bytes) {
    bytes.replace('\0', QByteArray());
    bytes.replace("\r\n", "\n");
    bytes.replace('\r', '\n');
    std::vector<std::string> lines;
    for (const QByteArray& line : bytes.split('\n')) lines.push_back(line.toStdString());
    return lines;
}

// Where two pictures first differ, for a failure message that does not print megabytes.
QByteArray firstDifference(const std::vector<std::string>& got,
                           const std::vector<std::string>& wanted) {
    for (size_t i = 0; i < std::min(got.size(), wanted.size()); ++i)
        if (got[i] != wanted[i])
            return "line " + QByteArray::number(qsizetype(i)) +
                   " differs: " + QByteArray::fromStdString(got[i].substr(0, 40)) + " against " +
                   QByteArray::fromStdString(wanted[i].substr(0, 40));
    return "got " + QByteArray::number(qsizetype(got.size())) + " lines, wanted " +
           QByteArray::number(qsizetype(wanted.size()));
}

// Ends the whole test program if what it guards is still running after a while: a read that
// waits on a FIFO or never reaches the end of /dev/zero must fail the test, not hang it.
class Watchdog {
  public:
    explicit Watchdog(QByteArray what) : What(std::move(what)), Thread([this] { watch(); }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(Mutex);
            Done = true;
        }
        Wake.notify_one();
        Thread.join();
    }

  private:
    void watch() {
        std::unique_lock lock(Mutex);
        if (!Wake.wait_for(lock, std::chrono::seconds(20), [this] { return Done; })) {
            std::fprintf(stderr, "FAIL: %s hung\n", What.constData());
            std::_Exit(1);
        }
    }

    QByteArray What;
    std::mutex Mutex;
    std::condition_variable Wake;
    bool Done = false;
    std::thread Thread;
};

}  // namespace

class WindowFaultsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void openRefused_data();
    void openRefused();
    void openTakesAnyBytes_data();
    void openTakesAnyBytes();

    void saveRefused_data();
    void saveRefused();
    void saveKeepsLinkAndPermissions_data();
    void saveKeepsLinkAndPermissions();
    void saveOnAFullDiskKeepsTheOldFile();

    void inAProcessOfItsOwn_data();
    void inAProcessOfItsOwn();
    void ownWritesAndOtherProgramsChanges_data();
    void ownWritesAndOtherProgramsChanges();

  private:
    // Checks that exactly one box came up, the standard error box with this text.
    static void checkErrorBox(const MessageBoxAnswerer& boxes, const QString& text);

    std::unique_ptr<TForm1> Form;
};

void WindowFaultsTest::init() {
    Form = std::make_unique<TForm1>();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    putPicture(*Form, 3);
}

void WindowFaultsTest::cleanup() {
    Form.reset();
}

void WindowFaultsTest::checkErrorBox(const MessageBoxAnswerer& boxes, const QString& text) {
    QCOMPARE(boxes.Boxes.size(), qsizetype(1));
    QCOMPARE(boxes.Boxes[0].Text, text);
    QCOMPARE(boxes.Boxes[0].Icon, QMessageBox::Critical);
    QCOMPARE(boxes.Boxes[0].Title, applicationTitle(QCoreApplication::applicationFilePath()));
}

void WindowFaultsTest::openRefused_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"missing", "folder", "removedAfterChoosing", "fifo", "fifoWithAWriter",
                             "devZero", "devStdin"})
        QTest::newRow(kind) << kind;
}

void WindowFaultsTest::openRefused() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("dessin é.txt"));
    int writer = -1;
    if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dessin é.txt")));
    } else if (kind == "removedAfterChoosing") {
        // The dialog gave the name of a file that was there; it went before the read.
        QVERIFY(putBytes(path, "gone\r\n"));
        QVERIFY(QFile::remove(path));
    } else if (kind.startsWith("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        // With a writer that never writes nor closes, a read would wait for ever.
        if (kind == "fifoWithAWriter")
            QVERIFY((writer = ::open(QFile::encodeName(path).constData(), O_RDWR)) >= 0);
    } else if (kind == "devZero") {
        path = QStringLiteral("/dev/zero");
    } else if (kind == "devStdin") {
        path = QStringLiteral("/dev/stdin");
    }
    const WindowState before(*Form);
    MessageBoxAnswerer boxes;
    {
        const Watchdog watchdog("opening " + kind.toUtf8());
        Form->Document->openPicture(path);
    }
    if (writer >= 0) ::close(writer);
    checkErrorBox(boxes, cannotOpen(path));
    QVERIFY(WindowState(*Form) == before);
}

void WindowFaultsTest::openTakesAnyBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fit");

    const unsigned seed = 1789;
    qInfo("binary file: seed %u", seed);
    std::mt19937 random(seed);
    QByteArray binary(256 * 1024, '\0');
    for (char& byte : binary) byte = static_cast<char>(random() & 0xFF);
    QVERIFY(binary.contains('\0') && binary.contains('\r') && binary.contains('\n'));

    QByteArray twentyMegabytes;
    for (int i = 0; twentyMegabytes.size() < 20'000'000; ++i)
        twentyMegabytes += QByteArray::number(i).leftJustified(98, '-') + "\r\n";
    QByteArray oneLine(5 * 1024 * 1024, 'o');
    for (qsizetype i = 0; i < oneLine.size(); i += 61) oneLine[i] = '|';

    QTest::newRow("binary") << binary << false;
    QTest::newRow("twentyMegabytes") << twentyMegabytes << false;
    QTest::newRow("twentyMegabytesFitted") << twentyMegabytes << true;
    QTest::newRow("oneLineOfFiveMegabytes") << oneLine << false;
    QTest::newRow("oneLineOfFiveMegabytesFitted") << oneLine << true;
    QTest::newRow("onlyLineBreaks") << QByteArray("\r\n").repeated(3000) + "\n\r\r\n\n" << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void WindowFaultsTest::openTakesAnyBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fit);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dessin.txt"));
    QVERIFY(putBytes(path, bytes));
    WindowState before(*Form);

    MessageBoxAnswerer boxes(fit ? QMessageBox::Ok : QMessageBox::Cancel);
    Form->Document->openPicture(path);
    QCOMPARE(boxes.Boxes.size(), qsizetype(1));
    QCOMPARE(boxes.Boxes[0].Text, kQuestion);

    std::vector<std::string> wanted = expectedLines(bytes);
    if (fit) {
        wanted.resize(std::min<size_t>(wanted.size(), 20));
        for (std::string& line : wanted) line.resize(std::min<size_t>(line.size(), 60));
    }
    const std::vector<std::string> got = Form->Model.Picture.Lines().All();
    QVERIFY2(got == wanted, firstDifference(got, wanted).constData());
    // Only the text changes: grid, brush, mode and the length limit stay.
    before.Text = Form->Model.Picture.Lines().Text();
    QVERIFY(WindowState(*Form) == before);
}

void WindowFaultsTest::saveRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missingFolder") << "missingFolder";
    QTest::newRow("folderChosenAsTheFile") << "folderChosenAsTheFile";
}

void WindowFaultsTest::saveRefused() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dossier")));
    QVERIFY(putBytes(dir.filePath(QStringLiteral("dossier/old.txt")), "old\r\n"));
    const QString path = kind == "missingFolder" ? dir.filePath(QStringLiteral("absent/dessin.txt"))
                                                 : dir.filePath(QStringLiteral("dossier"));
    const WindowState before(*Form);
    MessageBoxAnswerer boxes;
    Form->Document->savePicture(path);
    checkErrorBox(boxes, cannotCreate(path));
    QVERIFY(WindowState(*Form) == before);
    QCOMPARE(entries(dir.path()), QStringList{"dossier"});
    QCOMPARE(entries(dir.filePath(QStringLiteral("dossier"))), QStringList{"old.txt"});
    QCOMPARE(fileBytes(dir.filePath(QStringLiteral("dossier/old.txt"))), QByteArray("old\r\n"));
}

void WindowFaultsTest::saveKeepsLinkAndPermissions_data() {
    QTest::addColumn<QString>("name");  // the name saved to: the file or a link to it
    QTest::addColumn<int>("mode");
    QTest::newRow("symbolicLink") << "lien.txt" << 0644;
    QTest::newRow("mode0600") << "dessin.txt" << 0600;
    QTest::newRow("mode0640") << "dessin.txt" << 0640;
    QTest::newRow("linkToMode0600") << "lien.txt" << 0600;
}

void WindowFaultsTest::saveKeepsLinkAndPermissions() {
    QFETCH(QString, name);
    QFETCH(int, mode);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ailleurs")));
    const QString file = dir.filePath(QStringLiteral("ailleurs/dessin.txt"));
    QVERIFY(putBytes(file, "old\r\n"));
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), static_cast<mode_t>(mode)), 0);
    QVERIFY(QFile::link(QStringLiteral("ailleurs/dessin.txt"), dir.filePath("lien.txt")));
    const QString path = name == "lien.txt" ? dir.filePath(name) : file;

    MessageBoxAnswerer boxes;
    Form->Document->savePicture(path);
    QCOMPARE(boxes.Boxes.size(), qsizetype(0));
    QCOMPARE(fileBytes(file), QByteArray::fromStdString(Form->Model.Picture.Lines().Text()));
    QVERIFY(QFileInfo(dir.filePath("lien.txt")).isSymLink());
    QCOMPARE(QFileInfo(dir.filePath("lien.txt")).symLinkTarget(), QFileInfo(file).filePath());
    struct stat info {};
    QCOMPARE(::lstat(QFile::encodeName(file).constData(), &info), 0);
    QVERIFY(S_ISREG(info.st_mode));
    QCOMPARE(int(info.st_mode & 07777), mode);
    QCOMPARE(entries(dir.path()), (QStringList{"ailleurs", "lien.txt"}));
    QCOMPARE(entries(dir.filePath("ailleurs")), QStringList{"dessin.txt"});
}

// A disk that fills up part-way through a save of some 4 MB: the first write takes what fits.
void WindowFaultsTest::saveOnAFullDiskKeepsTheOldFile() {
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=1m") != 0)
        QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs here (%1): needs root")
                             .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });
    const QString path = dir.filePath(QStringLiteral("dessin.txt"));
    QVERIFY(putBytes(path, "old picture\r\n"));
    putPicture(*Form, 40000);
    const WindowState before(*Form);

    MessageBoxAnswerer boxes;
    Form->Document->savePicture(path);
    checkErrorBox(boxes, kStreamError);
    QVERIFY(WindowState(*Form) == before);
    QCOMPARE(fileBytes(path), QByteArray("old picture\r\n"));
    QCOMPARE(entries(dir.path()), QStringList{"dessin.txt"});

    // The same save of a picture that fits goes through: the failure was the disk's.
    putPicture(*Form, 3);
    boxes.Boxes.clear();
    Form->Document->savePicture(path);
    QCOMPARE(boxes.Boxes.size(), qsizetype(0));
    QCOMPARE(fileBytes(path), QByteArray::fromStdString(Form->Model.Picture.Lines().Text()));
}

// Root ignores permission bits, and a file-size limit must not reach the test program: these
// cases run window_file_probe, as the unprivileged user "nobody" when the tests run as root.
void WindowFaultsTest::inAProcessOfItsOwn_data() {
    QTest::addColumn<QString>("operation");  // "open" or "save"
    QTest::addColumn<QString>("name");       // in the folder "dossier"
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<int>("fileSizeLimit");  // 0 for none
    QTest::addColumn<QString>("message");    // "open" and "create" stand for the paths' messages

    QTest::newRow("readOnlyFolderOverAWritableFile") << "save"
                                                     << "old.txt" << 0555 << 0666 << 0 << "create";
    QTest::newRow("readOnlyFolderNewFile") << "save"
                                           << "new.txt" << 0555 << 0666 << 0 << "create";
    QTest::newRow("readOnlyFile") << "save"
                                  << "old.txt" << 0777 << 0444 << 0 << "create";
    QTest::newRow("unreadableFile") << "open"
                                    << "old.txt" << 0777 << 0200 << 0 << "open";
    // About 4 MB against a 1 MB limit: the first write takes 1 MB, the next one fails.
    QTest::newRow("fileSizeLimit") << "save"
                                   << "old.txt" << 0777 << 0666 << (1 << 20) << kStreamError;
}

void WindowFaultsTest::inAProcessOfItsOwn() {
    QFETCH(QString, operation);
    QFETCH(QString, name);
    QFETCH(int, folderMode);
    QFETCH(int, fileMode);
    QFETCH(int, fileSizeLimit);
    QFETCH(QString, message);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("dossier"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dossier")));
    const QString old = folder + "/old.txt";
    QVERIFY(putBytes(old, "old\r\n"));
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    QCOMPARE(::chmod(QFile::encodeName(old).constData(), static_cast<mode_t>(fileMode)), 0);
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), static_cast<mode_t>(folderMode)), 0);
    const QString path = folder + "/" + name;

    QStringList arguments;
    if (::geteuid() == 0) {
        // The picture files stay root's; "nobody" may write only where the modes let anyone.
        arguments << "--user"
                  << "65534";
    }
    if (fileSizeLimit > 0) arguments << "--fsize" << QString::number(fileSizeLimit);
    arguments << operation << path;
    if (operation == "save") arguments << "40000";
    QProcess probe;
    probe.start(QStringLiteral(WINDOW_FILE_PROBE), arguments);
    QVERIFY(probe.waitForFinished(60000));
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
             probe.readAllStandardError().constData());
    const QStringList said = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');

    const QString text = message == "open"     ? cannotOpen(path)
                         : message == "create" ? cannotCreate(path)
                                               : message;
    QCOMPARE(said.value(0), applicationTitle(QStringLiteral(WINDOW_FILE_PROBE)) + "|" +
                                QString::number(QMessageBox::Critical) + "|" + text);
    QCOMPARE(said.value(1), QStringLiteral("canvas unchanged"));
    QCOMPARE(said.size(), qsizetype(3));  // the two lines and the last line break
    QCOMPARE(::chmod(QFile::encodeName(old).constData(), 0644), 0);
    QCOMPARE(fileBytes(old), QByteArray("old\r\n"));
    QCOMPARE(entries(folder), QStringList{"old.txt"});
}

// What the program takes for its own write or read is what it wrote or read, never the file as
// it is a moment later: another program's change right after the save's rename or the read must
// show at the next Enregistrer, and a save whose folder could not be synced is still the
// program's own. An export over the picture's own file whose folder could not be synced has
// replaced the file all the same: the picture is then saved nowhere, as after any export over
// it. file_events changes or fails the file at that exact moment.
void WindowFaultsTest::ownWritesAndOtherProgramsChanges_data() {
    QTest::addColumn<QString>("event");  // FILE_EVENTS
    QTest::addColumn<QStringList>("steps");
    // "fit", "overwrite", "unsynced" and "exportUnsynced" stand for their boxes, "left" for a
    // picture unsaved and without a file after an export.
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("changedRightAfterTheSave")
        << "change-after-rename" << QStringList{"save", "3", "save"} << QStringList{"overwrite"};
    QTest::newRow("changedRightAfterTheRead")
        << "change-after-read" << QStringList{"open", "save"} << QStringList{"fit", "overwrite"};
    QTest::newRow("folderSyncFails") << "fail-folder-sync" << QStringList{"open", "save", "save"}
                                     << QStringList{"fit", "unsynced", "unsynced"};
    QTest::newRow("folderSyncFailsAtAnExportOverThePicture")
        << "fail-folder-sync" << QStringList{"open", "export", "save"}
        << QStringList{"fit", "exportUnsynced", "left", "unsynced"};
}

void WindowFaultsTest::ownWritesAndOtherProgramsChanges() {
    QFETCH(QString, event);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, boxes);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dessin.txt"));
    QVERIFY(putBytes(path, "old\r\n"));
    QStringList arguments = steps;
    arguments.insert(1, path);
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", QStringLiteral(FILE_EVENTS));
    environment.insert("FILE_EVENTS", event);
    environment.insert("FILE_EVENTS_PATH", path);
    // A sanitizer's runtime wants to come first among the libraries; the preload comes before.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") +
                                           QStringLiteral(":verify_asan_link_order=0"));
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(WINDOW_FILE_PROBE), arguments);
    QVERIFY(probe.waitForFinished(60000));
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
             probe.readAllStandardError().constData());
    QStringList said = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
    said.removeLast();  // after the last line break
    said.removeLast();  // whether the canvas changed

    const QString title = applicationTitle(QStringLiteral(WINDOW_FILE_PROBE));
    QStringList wanted;
    for (const QString& box : boxes) {
        if (box == "fit") {
            wanted << "Boîte message|" + QString::number(QMessageBox::NoIcon) + "|" + kQuestion;
        } else if (box == "overwrite") {
            wanted << "Vivurovad|" + QString::number(QMessageBox::Question) +
                          "|Le fichier « dessin.txt » a été modifié par un autre programme "
                          "depuis son ouverture. L'écraser ?";
        } else if (box == "exportUnsynced") {
            wanted << title + "|" + QString::number(QMessageBox::Critical) + "|L'export « " + path +
                          " » est écrit, mais pourrait ne pas survivre à une coupure de courant : "
                          "le dossier n'a pas pu être synchronisé.";
        } else if (box == "left") {
            wanted << "after the export: unsaved, no file";
        } else {
            wanted << title + "|" + QString::number(QMessageBox::Critical) +
                          "|Le dessin a été enregistré dans « " + path +
                          " », mais il pourrait ne pas survivre à une coupure de courant : le "
                          "dossier n'a pas pu être synchronisé.";
        }
    }
    QCOMPARE(said, wanted);
    QCOMPARE(entries(dir.path()), QStringList{"dessin.txt"});
}

QTEST_MAIN(WindowFaultsTest)
#include "window_faults_test.moc"
