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
#include <functional>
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
    void theQuestionWaitsForTheDragsRelease_data();
    void theQuestionWaitsForTheDragsRelease();
    void theQuestionWaitsForOuvrirsDialogToClose();
    void aBoxKeepsTheKeysStrokeWhateverThePointersButton();
    void aBoxKeepsAStrokeWhoseReleaseTheCanvasMissed();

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

void FileChangesTest::theQuestionWaitsForTheDragsRelease_data() {
    QTest::addColumn<QString>("drag");
    QTest::addColumn<QString>("stepName");
    QTest::addColumn<bool>("buttonHeld");
    QTest::addColumn<QStringList>("rows");
    const QStringList moved = {"  ", "", "   ab"};
    QTest::newRow("pointer, freehand") << "pointer, freehand"
                                       << "Courbe libre" << true << QStringList{"ab   =", "     ="};
    QTest::newRow("pointer, line") << "pointer, line"
                                   << "Trait droit" << true << QStringList{"ab", "  ====="};
    QTest::newRow("pointer, moved selection") << "pointer, moved selection"
                                              << "Déplacer" << true << moved;
    QTest::newRow("keys, freehand") << "keys, freehand"
                                    << "Courbe libre" << true << QStringList{"=b", "="};
    QTest::newRow("keys, line") << "keys, line"
                                << "Trait droit" << true << QStringList{"ab", "====="};
    // The arrows move a selection with no button held: the question comes at once, and must
    // not take the move back.
    QTest::newRow("keys, moved selection") << "keys, moved selection"
                                           << "Déplacer" << false << moved;
}

// A box that came up mid-drag would take the stroke back (the pointer's release goes to it), or
// be answered unseen by the keys meant for the canvas. The question waits for the release, then
// counts the stroke, kept whole as one step.
void FileChangesTest::theQuestionWaitsForTheDragsRelease() {
    QFETCH(QString, drag);
    QFETCH(QString, stepName);
    QFETCH(bool, buttonHeld);
    QFETCH(QStringList, rows);
    viv::ui::TabView* canvas = Form->tab;
    canvas->setFocus();
    const auto at = [canvas](int col, int row) { return support::cellPoint(canvas, col, row); };
    const auto key = [canvas](Qt::Key which, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(canvas, which, modifiers);
    };
    const bool selection = drag.endsWith("moved selection");
    if (selection) {
        key(Qt::Key_S);
        if (drag.startsWith("pointer")) support::rightDrag(canvas, {0, 0}, {1, 0});
    }
    if (drag.startsWith("keys") && drag.endsWith("line")) key(Qt::Key_L);
    if (drag == "pointer, line") key(Qt::Key_L);

    // The drag, up to its release.
    std::function<void()> release;
    if (drag == "pointer, freehand") {
        QTest::mousePress(canvas, Qt::RightButton, {}, at(5, 0));
        QTest::mouseMove(canvas, at(5, 1));
        release = [=] { QTest::mouseRelease(canvas, Qt::RightButton, {}, at(5, 1)); };
    } else if (drag == "pointer, line") {
        QTest::mousePress(canvas, Qt::RightButton, {}, at(2, 1));
        QTest::mouseMove(canvas, at(6, 1));
        release = [=] { QTest::mouseRelease(canvas, Qt::RightButton, {}, at(6, 1)); };
    } else if (drag == "pointer, moved selection") {
        QTest::mousePress(canvas, Qt::RightButton, {}, at(0, 0));
        QTest::mouseMove(canvas, at(3, 2));
        release = [=] { QTest::mouseRelease(canvas, Qt::RightButton, {}, at(3, 2)); };
    } else if (drag == "keys, freehand") {
        key(Qt::Key_Space);
        key(Qt::Key_Down);
        release = [=] { key(Qt::Key_Space); };
    } else if (drag == "keys, line") {
        key(Qt::Key_Down);
        key(Qt::Key_Space);
        for (int i = 0; i < 4; ++i) key(Qt::Key_Right);
        release = [=] { key(Qt::Key_Space); };
    } else {
        key(Qt::Key_Right, Qt::ShiftModifier);
        for (Qt::Key step :
             {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}) {
            key(step);
        }
        release = [=] { key(Qt::Key_Return); };  // lands the block
    }
    QCOMPARE(Form->Model.ButtonHeld, buttonHeld);

    MessageBoxAnswerer answerer(QStringLiteral("Ignorer"));
    writeFile(Path, "xy\r\n");
    letTheWatchSee();
    if (buttonHeld) {
        QVERIFY(answerer.Boxes.isEmpty());
        QVERIFY(Form->Model.ButtonHeld);
    }
    release();
    QTRY_COMPARE(answerer.Boxes.size(), qsizetype(1));
    QVERIFY(answerer.Boxes.constFirst().Text.endsWith(
        QStringLiteral("Vos modifications non enregistrées seront remplacées.")));
    QCOMPARE(Form->History->Annuler1->text(), QStringLiteral("Annuler : ") + stepName);

    // Saved whole, over the other program's change.
    MessageBoxAnswerer overwrite(QStringLiteral("Écraser"));
    QVERIFY(Form->Document->savePicture(Path));
    const QStringList saved =
        QString::fromLatin1(QByteArray::fromStdString(support::fileBytes(Path)))
            .split(QStringLiteral("\r\n"));
    QCOMPARE(saved.mid(0, rows.size()), rows);
    // One step: a single Annuler gives the picture as it was opened.
    Form->History->Annuler1->trigger();
    QCOMPARE(Form->Model.Picture.Lines().Get(0), std::string("ab"));
    QCOMPARE(Form->Model.Picture.Lines().Get(1), std::string());
    QCOMPARE(Form->Model.Picture.Lines().Get(2), std::string());
}

// Another box of the program is open: the question does not come up on top of it, and asks
// once it has closed.
void FileChangesTest::theQuestionWaitsForOuvrirsDialogToClose() {
    MessageBoxAnswerer answerer(QStringLiteral("Ignorer"));
    qsizetype boxesWhileOpen = -1;
    QElapsedTimer sinceTheChange;
    FileDialogWatcher dialogs([&](QFileDialog&) {
        if (!sinceTheChange.isValid()) {
            writeFile(Path, "xy\r\n");
            sinceTheChange.start();
        }
        if (!sinceTheChange.hasExpired(500)) return false;
        boxesWhileOpen = answerer.Boxes.size();
        return true;  // cancelled
    });
    Form->Ouvrir1->trigger();
    QCOMPARE(dialogs.Dialogs, 1);
    QCOMPARE(boxesWhileOpen, qsizetype(0));
    QTRY_COMPARE(answerer.Boxes.size(), qsizetype(1));
    QCOMPARE(answerer.Boxes.constFirst().Text,
             QStringLiteral("Le fichier « dessin.txt » a été modifié par un autre programme. Le "
                            "recharger ?"));
    letTheWatchSee();
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
}

// Whether the keys hold the drag is the keyboard's pen's to say: a pointer button held
// elsewhere in the window meanwhile does not make the drag the pointer's, which a box would
// take back. Here the quit question counts the keys' stroke as unsaved.
void FileChangesTest::aBoxKeepsTheKeysStrokeWhateverThePointersButton() {
    Form->Changes->findChild<QFileSystemWatcher*>()->blockSignals(true);
    Form->tab->setFocus();
    QTest::keyClick(Form->tab, Qt::Key_Space);
    QTest::keyClick(Form->tab, Qt::Key_Down);
    QVERIFY(Form->Model.ButtonHeld);
    QTest::mousePress(Form->StatusBar1, Qt::LeftButton);
    MessageBoxAnswerer answerer(QStringLiteral("Annuler"));
    const bool mayQuit = Form->Document->maySaveBeforeQuitting();
    QTest::mouseRelease(Form->StatusBar1, Qt::LeftButton);
    QVERIFY(!mayQuit);
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
    QVERIFY(Form->Model.Modified());
    QCOMPARE(Form->Model.Picture.Lines().Get(1), std::string("="));
    QCOMPARE(Form->History->Annuler1->text(), QStringLiteral("Annuler : Courbe libre"));
}

// The pointer's release landed where the canvas did not see it (a menu took it): no button is
// held, the stroke shows, and the quit question must count it rather than take it back.
void FileChangesTest::aBoxKeepsAStrokeWhoseReleaseTheCanvasMissed() {
    Form->Changes->findChild<QFileSystemWatcher*>()->blockSignals(true);
    QTest::mousePress(Form->tab, Qt::RightButton, {}, support::cellPoint(Form->tab, 5, 1));
    QTest::mouseMove(Form->tab, support::cellPoint(Form->tab, 5, 2));
    QTest::mouseRelease(Form->StatusBar1, Qt::RightButton);
    QVERIFY(Form->Model.ButtonHeld);
    MessageBoxAnswerer answerer(QStringLiteral("Annuler"));
    QVERIFY(!Form->Document->maySaveBeforeQuitting());
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
    QCOMPARE(Form->Model.Picture.Lines().Get(2), std::string("     ="));
    QCOMPARE(Form->History->Annuler1->text(), QStringLiteral("Annuler : Courbe libre"));
}

QTEST_MAIN(FileChangesTest)
#include "file_changes_test.moc"
