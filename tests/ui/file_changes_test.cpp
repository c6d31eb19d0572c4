// A picture's file changed by another program, through the real main window: Enregistrer over
// it asks first, for each kind of change; the watch asks to read it again (Recharger, one
// step) or says that it went; the program's own saves set off nothing.
#include "ui/window/file_changes.h"

#include <sys/stat.h>
#include <utime.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemWatcher>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "support/canvas_pointer.h"
#include "support/file_dialog_watcher.h"
#include "support/folder_files.h"
#include "support/message_box_answerer.h"
#include "tools/selection_tool.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/document.h"
#include "ui/window/essai.h"
#include "ui/window/history_items.h"
#include "ui/window/picture_canvas.h"

using namespace viv::ui;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The bytes a save of the picture "ab" writes.
const QByteArray kSaved = "ab\r\n";

}  // namespace

class FileChangesTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        QVERIFY(Folder.isValid());
        Path = Folder.filePath(QStringLiteral("dessin.txt"));
        writeFile(Path, kSaved);
        Form = std::make_unique<TForm1>();
        Form->show();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        {
            MessageBoxAnswerer noFit(QMessageBox::Cancel);
            Form->Document->openPicture(Path);
        }
        // The questions wait for the window to be active; the fitting question's box was.
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }
    void cleanup() {
        Form->Model.MarkSaved();
        Form.reset();
        QFile::setPermissions(Path, QFile::ReadOwner | QFile::WriteOwner);
        QDir(Path).removeRecursively();
        QFile::remove(Path);
    }

    void enregistrerAsksOverAChangedFile_data();
    void enregistrerAsksOverAChangedFile();
    void ecraserWritesOverTheChange();
    void ownSavesAskNothing();
    void aChangeAsksToReloadAsOneStep();
    void ignorerAsksNothingUntilTheNextChange();
    void aRemovedFileIsSaidAndLeavesThePictureUnsaved();
    void reloadOverUnsavedChangesKeepsThemByDefault_data();
    void reloadOverUnsavedChangesKeepsThemByDefault();
    void nouveauLeavesTheFile_data();
    void nouveauLeavesTheFile();
    void enregistrerWritesARemovedFileBack();
    void enregistrerThroughALinkAsksOverAChangedFile();
    void aFloatingBlockCountsAsUnsavedForRecharger();
    void theQuestionWaitsForTheKeysButtonToBeReleased();

  private:
    // What the other program does to the file; the bytes it leaves there.
    QByteArray change(const QString& how) {
        if (how == "written in place") {
            writeFile(Path, "xy\r\n");
        } else if (how == "replaced by rename") {
            const QString other = Folder.filePath(QStringLiteral("autre.txt"));
            writeFile(other, kSaved);
            ::rename(QFile::encodeName(other).constData(), QFile::encodeName(Path).constData());
        } else if (how == "touched with the same bytes") {
            const utimbuf times{1000000000, 1000000000};
            ::utime(QFile::encodeName(Path).constData(), &times);
        } else if (how == "removed") {
            QFile::remove(Path);
        } else if (how == "made a folder") {
            QFile::remove(Path);
            QDir().mkdir(Path);
        } else if (how == "made unreadable") {
            QFile::setPermissions(Path, {});
        }
        return QByteArray::fromStdString(support::fileBytes(Path));
    }
    // A plot on the canvas that the file does not hold.
    void plot() {
        support::rightDrag(Form->tab, {5, 0}, {5, 0});
        QVERIFY(Form->Model.Modified());
    }
    // Waits until the event loop has seen the watch's news.
    void letTheWatchSee() { QTest::qWait(300); }

    QTemporaryDir Folder;
    QString Path;
    std::unique_ptr<TForm1> Form;
};

void FileChangesTest::enregistrerAsksOverAChangedFile_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("asks");
    QTest::newRow("written in place") << "written in place" << true;
    QTest::newRow("replaced by rename") << "replaced by rename" << true;
    QTest::newRow("touched with the same bytes") << "touched with the same bytes" << true;
    // Gone, it has nothing left to keep: the save writes it back, as Vim does.
    QTest::newRow("removed") << "removed" << false;
    QTest::newRow("made a folder") << "made a folder" << true;
    // Only its permissions changed: it is the same file with the same bytes.
    QTest::newRow("made unreadable") << "made unreadable" << false;
}

void FileChangesTest::enregistrerAsksOverAChangedFile() {
    QFETCH(QString, how);
    QFETCH(bool, asks);
    // Blocked so that only Enregistrer's check is tried here, not the watch's question.
    Form->Changes->findChild<QFileSystemWatcher*>()->blockSignals(true);
    const QByteArray left = change(how);
    MessageBoxAnswerer answerer(QStringLiteral("Annuler"));
    const bool saved = Form->Document->savePicture(Path);
    const qsizetype questions = std::count_if(
        answerer.Boxes.begin(), answerer.Boxes.end(),
        [](const MessageBoxAnswerer::Box& box) { return box.Buttons.contains("Écraser"); });
    QCOMPARE(questions, asks ? 1 : 0);
    if (!asks) return;
    const MessageBoxAnswerer::Box& box = answerer.Boxes.constFirst();
    QCOMPARE(box.Title, QStringLiteral("Vivurovad"));
    QCOMPARE(box.Text, QStringLiteral("Le fichier « dessin.txt » a été modifié par un autre "
                                      "programme depuis son ouverture. L'écraser ?"));
    QCOMPARE(box.Buttons, QStringList({"Écraser", "Annuler"}));
    QVERIFY(!saved);
    QCOMPARE(QByteArray::fromStdString(support::fileBytes(Path)), left);
}

void FileChangesTest::ecraserWritesOverTheChange() {
    Form->Changes->findChild<QFileSystemWatcher*>()->blockSignals(true);
    change("written in place");
    MessageBoxAnswerer answerer(QStringLiteral("Écraser"));
    QVERIFY(Form->Document->savePicture(Path));
    QCOMPARE(QByteArray::fromStdString(support::fileBytes(Path)), kSaved);
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
    // The file is now the program's own again.
    QVERIFY(Form->Document->savePicture(Path));
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
}

void FileChangesTest::ownSavesAskNothing() {
    MessageBoxAnswerer answerer(QStringLiteral("Annuler"));
    for (int i = 0; i < 3; ++i) {
        QVERIFY(Form->Document->savePicture(Path));
        letTheWatchSee();
    }
    // Saved elsewhere, the picture follows the new file; the old one may change freely.
    const QString other = Folder.filePath(QStringLiteral("copie.txt"));
    QVERIFY(Form->Document->savePicture(other));
    change("written in place");
    letTheWatchSee();
    QVERIFY(Form->Document->savePicture(other));
    QCOMPARE(answerer.Boxes.size(), qsizetype(0));
}

void FileChangesTest::aChangeAsksToReloadAsOneStep() {
    MessageBoxAnswerer answerer(QStringLiteral("Recharger"));
    const QString other = Folder.filePath(QStringLiteral("autre.txt"));
    writeFile(other, "nouveau\r\n");
    ::rename(QFile::encodeName(other).constData(), QFile::encodeName(Path).constData());
    QTRY_VERIFY(!answerer.Boxes.isEmpty());
    const MessageBoxAnswerer::Box& box = answerer.Boxes.constFirst();
    QCOMPARE(box.Title, QStringLiteral("Vivurovad"));
    QCOMPARE(box.Text, QStringLiteral("Le fichier « dessin.txt » a été modifié par un autre "
                                      "programme. Le recharger ?"));
    QCOMPARE(box.Buttons, QStringList({"Recharger", "Ignorer"}));
    QTRY_COMPARE(Form->Model.Picture.Lines().Get(0), std::string("nouveau"));
    QVERIFY(!Form->Model.Modified());
    QCOMPARE(Form->History->Annuler1->text(), QStringLiteral("Annuler : Recharger"));
    // Read again: the next change asks again, and Enregistrer writes without asking.
    letTheWatchSee();
    const qsizetype asked = answerer.Boxes.size();
    QVERIFY(Form->Document->savePicture(Path));
    letTheWatchSee();
    QCOMPARE(answerer.Boxes.size(), asked);
}

void FileChangesTest::ignorerAsksNothingUntilTheNextChange() {
    MessageBoxAnswerer answerer(QStringLiteral("Ignorer"));
    writeFile(Path, "un\r\n");
    QTRY_COMPARE(answerer.Boxes.size(), qsizetype(1));
    letTheWatchSee();
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
    QCOMPARE(Form->Model.Picture.Lines().Get(0), std::string("ab"));
    // The offscreen platform gives the window back no activation once a box has gone.
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    writeFile(Path, "deux\r\n");
    QTRY_COMPARE(answerer.Boxes.size(), qsizetype(2));
}

void FileChangesTest::aRemovedFileIsSaidAndLeavesThePictureUnsaved() {
    MessageBoxAnswerer answerer(QStringLiteral("Recharger"));
    QVERIFY(!Form->Model.Modified());
    QFile::remove(Path);
    QTRY_COMPARE(Form->StatusBar1->currentMessage(),
                 QStringLiteral("Le fichier « dessin.txt » n'existe plus."));
    QVERIFY(Form->Model.Modified());
    QCOMPARE(answerer.Boxes.size(), qsizetype(0));
}

// Key presses on the next message box, as a user answers it; its text and buttons kept. Boxes
// after it get Esc.
class KeysOnNextBox {
  public:
    explicit KeysOnNextBox(Qt::Key key) {
        QObject::connect(&Timer, &QTimer::timeout, [this, key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            if (First && box != First) {
                // Recharger's fitting question, not the one under test.
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            if (Text.isEmpty()) {
                First = box;
                Text = box->text();
                for (QAbstractButton* button : box->buttons()) Buttons.append(button->text());
            }
            // Again while the box stays: a key sent while it is still being shown can be lost.
            // Not at every tick: a mnemonic clicks after an animation that each press restarts.
            if (Sent.isValid() && !Sent.hasExpired(500)) return;
            Sent.start();
            if (key == Qt::Key_unknown) return box->buttons().value(0)->click();
            QTest::keyClick(box, key);
        });
        Timer.start(5);
    }
    QString Text;
    QStringList Buttons;

  private:
    QTimer Timer;
    QElapsedTimer Sent;
    QPointer<QMessageBox> First;
};

void FileChangesTest::reloadOverUnsavedChangesKeepsThemByDefault_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("reloads");
    QTest::newRow("Enter") << int(Qt::Key_Return) << false;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    // Qt::Key_unknown: Recharger's own button, clicked.
    QTest::newRow("Recharger's button") << int(Qt::Key_unknown) << true;
}

// Reloading over changes not saved would replace them, and Quitter would then no longer ask
// for them: the question says so, and only Recharger's own button or mnemonic reloads.
void FileChangesTest::reloadOverUnsavedChangesKeepsThemByDefault() {
    QFETCH(int, key);
    QFETCH(bool, reloads);
    plot();
    KeysOnNextBox answer{Qt::Key(key)};
    writeFile(Path, "xy\r\n");
    QTRY_VERIFY(!answer.Text.isEmpty());
    QCOMPARE(answer.Text, QStringLiteral("Le fichier « dessin.txt » a été modifié par un autre "
                                         "programme. Le recharger ? Vos modifications non "
                                         "enregistrées seront remplacées."));
    QCOMPARE(answer.Buttons, QStringList({"&Recharger", "&Ignorer"}));
    letTheWatchSee();
    QCOMPARE(Form->Model.Picture.Lines().Get(0),
             reloads ? std::string("xy") : std::string("ab   ="));
    QCOMPARE(Form->Model.Modified(), !reloads);
}

void FileChangesTest::nouveauLeavesTheFile_data() {
    QTest::addColumn<bool>("byNouveau");
    QTest::newRow("Nouveau") << true;
    QTest::newRow("CLEAR") << false;
}

// After Nouveau or CLEAR the picture belongs to no file: the quit question's Enregistrer goes
// through the save dialog, starting from the last name chosen there, and the file it had is
// neither written nor followed any more.
void FileChangesTest::nouveauLeavesTheFile() {
    QFETCH(bool, byNouveau);
    {
        MessageBoxAnswerer yes(QMessageBox::Ok);
        if (byNouveau) {
            Form->Nouveau1->trigger();
        } else {
            Form->BitBtn1->click();
        }
        QCOMPARE(yes.Boxes.size(), qsizetype(1));
    }
    QVERIFY(Form->Document->pictureFile().isEmpty());
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    plot();
    MessageBoxAnswerer answerer(QStringLiteral("Enregistrer"));
    writeFile(Path, "xy\r\n");
    letTheWatchSee();
    QCOMPARE(answerer.Boxes.size(), qsizetype(0));
    QString startedFrom;
    FileDialogWatcher dialogs([&startedFrom](QFileDialog& dialog) {
        startedFrom = dialog.selectedFiles().value(0);
        return true;
    });
    QVERIFY(!Form->Document->maySaveBeforeQuitting());
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
    QCOMPARE(dialogs.Dialogs, 1);
    QCOMPARE(QByteArray::fromStdString(support::fileBytes(Path)), QByteArray("xy\r\n"));
    QVERIFY(Form->Model.Modified());
}

void FileChangesTest::enregistrerWritesARemovedFileBack() {
    MessageBoxAnswerer answerer(QStringLiteral("Annuler"));
    QFile::remove(Path);
    QTRY_COMPARE(Form->StatusBar1->currentMessage(),
                 QStringLiteral("Le fichier « dessin.txt » n'existe plus."));
    QVERIFY(Form->Document->savePicture(Path));
    QCOMPARE(QByteArray::fromStdString(support::fileBytes(Path)), kSaved);
    QVERIFY(!Form->Model.Modified());
    // Written back, the file is the program's own again: its return is no change either.
    letTheWatchSee();
    QCOMPARE(answerer.Boxes.size(), qsizetype(0));
}

// The link leads to the same file: the other program's change there is at stake all the same.
void FileChangesTest::enregistrerThroughALinkAsksOverAChangedFile() {
    Form->Changes->findChild<QFileSystemWatcher*>()->blockSignals(true);
    const QByteArray left = change("written in place");
    const QString link = Folder.filePath(QStringLiteral("lien.txt"));
    QVERIFY(QFile::link(Path, link));
    MessageBoxAnswerer answerer(QStringLiteral("Annuler"));
    QVERIFY(!Form->Document->savePicture(link));
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
    QVERIFY(answerer.Boxes.constFirst().Buttons.contains("Écraser"));
    QCOMPARE(QByteArray::fromStdString(support::fileBytes(Path)), left);
    QFile::remove(link);
}

// A pasted block still floating is not in the history yet; Recharger would land it, then
// drop it with the rest.
void FileChangesTest::aFloatingBlockCountsAsUnsavedForRecharger() {
    viv::PasteBlock(Form->Model, viv::Block{1, 1, "x", {1}}, {3, 3});
    Form->Canvas->refresh();
    QVERIFY(Form->Model.Select.Floating.has_value());
    KeysOnNextBox answer{Qt::Key_Return};
    writeFile(Path, "xy\r\n");
    QTRY_VERIFY(!answer.Text.isEmpty());
    QVERIFY(answer.Text.endsWith(
        QStringLiteral("Vos modifications non enregistrées seront remplacées.")));
    letTheWatchSee();
    QVERIFY(Form->Model.Select.Floating.has_value());
    QCOMPARE(Form->Model.Picture.Lines().Get(0), std::string("ab"));
}

// The keyboard's drawing button held: the keys the user goes on pressing for the canvas
// (Space, Enter, the arrows) would answer a box that came up meanwhile, unseen, and the box
// would take back the stroke drawn so far. The question waits for the release, and then
// counts the stroke as the unsaved change it is.
void FileChangesTest::theQuestionWaitsForTheKeysButtonToBeReleased() {
    MessageBoxAnswerer answerer(QStringLiteral("Ignorer"));
    Form->tab->setFocus();
    QTest::keyClick(Form->tab, Qt::Key_Space);
    QTest::keyClick(Form->tab, Qt::Key_Down);
    QVERIFY(Form->Model.ButtonHeld);
    writeFile(Path, "xy\r\n");
    letTheWatchSee();
    QVERIFY(answerer.Boxes.isEmpty());
    QVERIFY(Form->Model.ButtonHeld);

    QTest::keyClick(Form->tab, Qt::Key_Space);
    QTRY_COMPARE(answerer.Boxes.size(), qsizetype(1));
    QCOMPARE(answerer.Boxes.constFirst().Text,
             QStringLiteral("Le fichier « dessin.txt » a été modifié par un autre programme. Le "
                            "recharger ? Vos modifications non enregistrées seront remplacées."));
    QVERIFY(Form->Model.Modified());
    QCOMPARE(Form->History->Annuler1->text(), QStringLiteral("Annuler : Trait libre"));
}

QTEST_MAIN(FileChangesTest)
#include "file_changes_test.moc"
