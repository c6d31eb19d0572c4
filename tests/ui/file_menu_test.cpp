// The Fichier menu's newer ways in and out, driven through the real main window: Exporter and
// its dialog, Fichiers récents, a dropped file, and the file named on the command line. Each
// way in must open exactly as Ouvrir does (its question, its error box, its undo step).
#include <unistd.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/file_dialog_watcher.h"
#include "support/message_box_answerer.h"
#include "support/rendered_picture.h"
#include "tools/commands.h"
#include "ui/widgets/export_dialog.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/document.h"
#include "ui/window/essai.h"
#include "ui/window/export_and_print.h"
#include "ui/window/history_items.h"
#include "ui/window/picture_canvas.h"
#include "ui/window/recent_files.h"
#include "ui/window/recent_files_and_drops.h"

using namespace viv::ui;

Q_DECLARE_METATYPE(viv::CommentForm)

namespace {

const QString kQuestion = QStringLiteral("Adapter le fichier a la bonne taille?");

bool putFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// 30 lines of 80 letters, a row's letter telling the rows apart: larger than the grid.
QByteArray bigPicture() {
    QByteArrayList lines;
    for (int row = 0; row < 30; ++row) lines.append(QByteArray(80, char('A' + row % 26)));
    return lines.join("\r\n");
}

// The same picture fitted to the 60 x 20 grid, rows joined by "\n".
QString bigPictureFitted() {
    QStringList lines;
    for (int row = 0; row < 20; ++row) lines.append(QString(60, QChar(u'A' + row % 26)));
    return lines.join(u'\n');
}

QString pictureOf(const TForm1& form) {
    QStringList lines;
    for (const std::string& line : form.Model.Picture.Lines().All())
        lines.append(QString::fromLatin1(line));
    return lines.join(u'\n');
}

QStringList itemTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* item : menu->actions())
        texts.append(item->isSeparator() ? "-" : item->text());
    return texts;
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A widget as a failed comparison can show it once its dialog is gone.
QString nameOf(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return QStringLiteral("button ") + button->text();
    return widget ? widget->objectName() : QStringLiteral("none");
}

// The widgets Tab goes to after `from`, in order, up to `count` of them: those that take the
// focus by Tab, whether enabled or not (a disabled one is passed over then).
QStringList tabStopsAfter(QWidget* from, int count) {
    QStringList stops;
    for (QWidget* w = from->nextInFocusChain(); w != from && stops.size() < count;
         w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible())
            stops.append(nameOf(w));
    }
    return stops;
}

}  // namespace

class FileMenuTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void fichierKeepsItsItemsWithTheNewOnesInPlace();
    void exporterWritesWhatTheDialogChose_data();
    void exporterWritesWhatTheDialogChose();
    void exporterStartsFromTheLastExportAndOffersTheScaleForPngOnly();
    void exporterWritesTheCommentFormOfTextOnly_data();
    void exporterWritesTheCommentFormOfTextOnly();
    void theCommentListServesTextAloneAndStartsFromTheLastForm();
    void theTraitsListServesEveryTypeAndStartsFromTheLastChoice();
    void exportFailureShowsTheSavesErrorBox();
    void exporterAsksBeforeReplacingAFile_data();
    void exporterAsksBeforeReplacingAFile();
    void exporterRefusesACommentFormThatCannotCarryThePicture();
    void enregistrerAsksBeforeReplacingAnotherFile_data();
    void enregistrerAsksBeforeReplacingAnotherFile();
    void afterNouveauOrClearEnregistrerOffersOnlyTheFolder_data();
    void afterNouveauOrClearEnregistrerOffersOnlyTheFolder();
    void openedAndSavedFilesAreListedNewestFirst();
    void theListKeepsTheEightNewest();
    void aRecentFileOpensAsOuvrirOpens();
    void aMissingRecentFileShowsOuvrirsErrorAndLeavesTheList();
    void aDroppedFileOpensAsOuvrirOpensAndOfSeveralTheFirst();
    void dropsWithoutALocalFileAreRefused();
    void theFileNamedAtStartOpensWithTheQuestion();
    void anUnreadableFileAtStartShowsOuvrirsErrorOverAnEmptyPicture();

  private:
    // Opens the Fichier menu as a user does, which brings Fichiers récents up to date.
    void showFichier();

    std::unique_ptr<TForm1> Form;
    QTemporaryDir Folder;
};

void FileMenuTest::init() {
    QSettings().clear();
    QVERIFY(Folder.isValid());
    Form = std::make_unique<TForm1>();
    Form->show();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
}

void FileMenuTest::cleanup() {
    if (Form) Form->Model.MarkSaved();  // nothing left to ask about
    Form.reset();
    for (const QString& name : entries(Folder.path())) QDir(Folder.path()).remove(name);
}

void FileMenuTest::showFichier() {
    Form->Fichier1->popup(Form->mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(Form->Fichier1));
    Form->Fichier1->close();
}

void FileMenuTest::fichierKeepsItsItemsWithTheNewOnesInPlace() {
    QCOMPARE(itemTexts(Form->Fichier1),
             (QStringList{"Nouveau", "-", "Ouvrir", "Fichiers récents", "Enregistrer",
                          "Exporter...", "-", "Imprimer", "-", "Quitter"}));
    QCOMPARE(Form->Fichier1->actions().at(3), Form->Recent->FichiersRecents1->menuAction());
    // Nothing opened or saved yet: an empty list, and a menu that cannot be opened.
    QVERIFY(Form->Recent->FichiersRecents1->actions().isEmpty());
    QVERIFY(!Form->Recent->FichiersRecents1->menuAction()->isEnabled());
}

void FileMenuTest::exporterWritesWhatTheDialogChose_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");
    const QString png = QStringLiteral("Image PNG (*.png)");
    const QString svg = QStringLiteral("Image SVG (*.svg)");
    QTest::newRow("PNG type, bare name, scale 3")
        << png << "image" << 3 << "image.png" << QByteArray("\x89PNG");
    QTest::newRow("SVG type, bare name")
        << svg << "vecteur" << 1 << "vecteur.svg" << QByteArray("<?xml");
    QTest::newRow("HTML type") << "Page HTML (*.html)"
                               << "page" << 1 << "page.html" << QByteArray("<!DOCTYPE html>");
    QTest::newRow("text type") << "Texte UTF-8 (*.txt)"
                               << "texte" << 1 << "texte.txt" << QByteArray("a\xC3\xA9\n<\n");
    QTest::newRow("the name's suffix wins over the type")
        << png << "page.html" << 1 << "page.html" << QByteArray("<!DOCTYPE html>");
    QTest::newRow("an unknown suffix follows the type")
        << svg << "dessin.jpg" << 1 << "dessin.jpg" << QByteArray("<?xml");
}

void FileMenuTest::exporterWritesWhatTheDialogChose() {
    QFETCH(QString, type);
    QFETCH(QString, typed);
    QFETCH(int, scale);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    const std::vector<std::string> lines = {"a\xE9", "<"};
    viv::OpenPicture(Form->Model, lines);
    QVERIFY(Form->Model.Modified());

    FileDialogWatcher watcher([&](QFileDialog& shown) {
        auto* dialog = qobject_cast<ExportDialog*>(&shown);
        if (!dialog) return true;
        dialog->setDirectory(Folder.path());
        dialog->selectNameFilter(type);
        dialog->ScaleBox->setValue(scale);
        dialog->selectFile(typed);
        dialog->accept();
        return false;
    });
    Form->Output->Exporter1->trigger();
    QCOMPARE(watcher.Dialogs, 1);

    QCOMPARE(entries(Folder.path()), QStringList{written});
    const QByteArray bytes = contentOf(Folder.filePath(written));
    QVERIFY2(bytes.startsWith(start), bytes.left(40).constData());
    if (start.startsWith("\x89PNG")) {
        QImage image;
        QVERIFY(image.loadFromData(bytes, "PNG"));
        QCOMPARE(image.size(), QSize(2 * 8 * scale, 2 * 15 * scale));
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
                 viv::test::renderPicture(lines, scale).convertToFormat(QImage::Format_RGB32));
    }
    // An export is no save: the picture is as unsaved as it was, and listed nowhere.
    QVERIFY(Form->Model.Modified());
    QVERIFY(recentFiles().isEmpty());
}

void FileMenuTest::exporterStartsFromTheLastExportAndOffersTheScaleForPngOnly() {
    QStringList shownFiles;
    QList<int> shownScales;
    QList<bool> scaleEnabled;
    int round = 0;
    FileDialogWatcher watcher([&](QFileDialog& shown) {
        auto* dialog = qobject_cast<ExportDialog*>(&shown);
        if (!dialog) return true;
        shownFiles.append(dialog->selectedFiles().value(0));
        shownScales.append(dialog->scale());
        scaleEnabled.append(dialog->ScaleBox->isEnabled());
        if (round++ == 0) {
            dialog->setDirectory(Folder.path());
            dialog->ScaleBox->setValue(2);
            dialog->selectFile(QStringLiteral("premier.png"));
            dialog->accept();
            return false;
        }
        dialog->selectFormat(ExportFormat::Svg);
        scaleEnabled.append(dialog->ScaleBox->isEnabled());
        dialog->selectFormat(ExportFormat::Png);
        scaleEnabled.append(dialog->ScaleBox->isEnabled());
        return true;  // cancelled
    });
    Form->Output->Exporter1->trigger();
    Form->Output->Exporter1->trigger();
    QCOMPARE(watcher.Dialogs, 2);
    QCOMPARE(shownFiles.value(1), Folder.filePath(QStringLiteral("premier.png")));
    QCOMPARE(shownScales, (QList<int>{1, 2}));
    QCOMPARE(scaleEnabled, (QList<bool>{true, true, false, true}));
    QCOMPARE(entries(Folder.path()), QStringList{"premier.png"});
}

void FileMenuTest::exporterWritesTheCommentFormOfTextOnly_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<viv::CommentForm>("form");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("bytes");  // the file's bytes, or an SVG's first ones
    const QString text = QStringLiteral("Texte UTF-8 (*.txt)");
    const QByteArray plain = "a\xC3\xA9  \n\n<\n";
    QTest::newRow("hash") << text << viv::CommentForm::Hash << "script"
                          << "script.txt" << QByteArray("# a\xC3\xA9\n#\n# <\n");
    QTest::newRow("block") << text << viv::CommentForm::Block << "bloc.txt"
                           << "bloc.txt" << QByteArray("/*\n * a\xC3\xA9\n *\n * <\n */\n");
    QTest::newRow("Aucun is the plain text") << text << viv::CommentForm::None << "brut"
                                             << "brut.txt" << plain;
    QTest::newRow("an SVG name has no comment") << text << viv::CommentForm::Slashes << "image.svg"
                                                << "image.svg" << QByteArray("<?xml");
    QTest::newRow("a .txt name under the PNG type is plain text")
        << "Image PNG (*.png)" << viv::CommentForm::Slashes << "nom.txt"
        << "nom.txt" << plain;
}

void FileMenuTest::exporterWritesTheCommentFormOfTextOnly() {
    QFETCH(QString, type);
    QFETCH(viv::CommentForm, form);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, bytes);
    viv::OpenPicture(Form->Model, {"a\xE9  ", "", "<", ""});

    FileDialogWatcher watcher([&](QFileDialog& shown) {
        auto* dialog = qobject_cast<ExportDialog*>(&shown);
        if (!dialog) return true;
        dialog->setDirectory(Folder.path());
        dialog->selectNameFilter(type);
        // Chosen while the list is enabled, as a user can, before the type changes.
        dialog->selectFormat(ExportFormat::Text);
        dialog->setComment(form);
        dialog->selectNameFilter(type);
        dialog->selectFile(typed);
        dialog->accept();
        return false;
    });
    Form->Output->Exporter1->trigger();
    QCOMPARE(watcher.Dialogs, 1);

    QCOMPARE(entries(Folder.path()), QStringList{written});
    const QByteArray content = contentOf(Folder.filePath(written));
    if (written.endsWith(QLatin1String(".svg"))) {
        QVERIFY2(content.startsWith(bytes), content.left(40).constData());
    } else {
        QCOMPARE(content, bytes);
    }
}

void FileMenuTest::theCommentListServesTextAloneAndStartsFromTheLastForm() {
    viv::OpenPicture(Form->Model, {"x"});
    QStringList items;
    QList<bool> enabled;
    QStringList shownForms;
    QString label;
    QStringList tabStops, expectedTabStops;
    int round = 0;
    FileDialogWatcher watcher([&](QFileDialog& shown) {
        auto* dialog = qobject_cast<ExportDialog*>(&shown);
        if (!dialog) return true;
        shownForms.append(dialog->CommentBox->currentText());
        enabled.append(dialog->CommentBox->isEnabled());
        if (round++ > 0) return true;  // cancelled
        for (int i = 0; i < dialog->CommentBox->count(); ++i)
            items.append(dialog->CommentBox->itemText(i));
        for (const QLabel* shownLabel : dialog->findChildren<QLabel*>()) {
            if (shownLabel->buddy() == dialog->CommentBox) label = shownLabel->text();
        }
        // After the type list: the scale, the comment form, the lines, then the buttons.
        tabStops = tabStopsAfter(dialog->findChild<QComboBox*>("fileTypeCombo"), 4);
        expectedTabStops = {nameOf(dialog->ScaleBox), nameOf(dialog->CommentBox),
                            nameOf(dialog->LinesBox),
                            nameOf(dialog->findChild<QDialogButtonBox*>()->buttons().value(0))};
        dialog->selectFormat(ExportFormat::Text);
        enabled.append(dialog->CommentBox->isEnabled());
        dialog->selectFormat(ExportFormat::Html);
        enabled.append(dialog->CommentBox->isEnabled());
        dialog->selectFormat(ExportFormat::Text);
        dialog->CommentBox->setCurrentIndex(6);
        dialog->setDirectory(Folder.path());
        dialog->selectFile(QStringLiteral("premier"));
        dialog->accept();
        return false;
    });
    Form->Output->Exporter1->trigger();
    Form->Output->Exporter1->trigger();
    QCOMPARE(watcher.Dialogs, 2);
    QCOMPARE(items, (QStringList{"Aucun", "// C, C++, Java, JavaScript", "# Shell, Python, YAML",
                                 "-- SQL, Lua, Haskell", "; Lisp, assembleur", "/* */ Bloc C",
                                 "Bloc Markdown"}));
    QCOMPARE(label, QStringLiteral("&Commentaire"));
    QCOMPARE(tabStops, expectedTabStops);
    // Off under the first type (PNG), on for text alone; the next dialog starts from the last
    // export, text in Markdown.
    QCOMPARE(enabled, (QList<bool>{false, true, false, true}));
    QCOMPARE(shownForms, (QStringList{"Aucun", "Bloc Markdown"}));
    QCOMPARE(contentOf(Folder.filePath(QStringLiteral("premier.txt"))), "```\nx\n```\n");
}

void FileMenuTest::theTraitsListServesEveryTypeAndStartsFromTheLastChoice() {
    viv::OpenPicture(Form->Model, {"+-+ a-b", "| |->", "+-+"});
    QStringList items;
    QList<bool> enabled;
    QStringList shown;
    QString label;
    bool altT = false;
    int round = 0;
    FileDialogWatcher watcher([&](QFileDialog& dialogShown) {
        auto* dialog = qobject_cast<ExportDialog*>(&dialogShown);
        if (!dialog) return true;
        shown.append(dialog->LinesBox->currentText());
        if (round++ > 1) return true;  // cancelled
        if (items.isEmpty()) {
            for (int i = 0; i < dialog->LinesBox->count(); ++i)
                items.append(dialog->LinesBox->itemText(i));
            for (const QLabel* shownLabel : dialog->findChildren<QLabel*>()) {
                if (shownLabel->buddy() == dialog->LinesBox) label = shownLabel->text();
            }
            // Alt+T reaches the list from another control of the dialog.
            QApplication::setActiveWindow(dialog);
            auto* typeList = dialog->findChild<QComboBox*>("fileTypeCombo");
            typeList->setFocus();
            QTest::keyClick(typeList, Qt::Key_T, Qt::AltModifier);
            altT = QApplication::focusWidget() == dialog->LinesBox;
            for (ExportFormat format :
                 {ExportFormat::Png, ExportFormat::Svg, ExportFormat::Html, ExportFormat::Text}) {
                dialog->selectFormat(format);
                enabled.append(dialog->LinesBox->isEnabled());
            }
        }
        dialog->setDirectory(Folder.path());
        // The first export in "Unicode arrondis", the second in the style it starts from.
        if (round == 1) dialog->LinesBox->setCurrentIndex(2);
        dialog->selectFormat(ExportFormat::Text);
        dialog->selectFile(round == 1 ? QStringLiteral("premier") : QStringLiteral("second"));
        dialog->accept();
        return false;
    });
    Form->Output->Exporter1->trigger();
    Form->Output->Exporter1->trigger();
    Form->Output->Exporter1->trigger();
    QCOMPARE(watcher.Dialogs, 3);
    QCOMPARE(items, (QStringList{"ASCII", "Unicode fins", "Unicode arrondis", "Unicode doubles",
                                 "Unicode épais"}));
    QCOMPARE(label, QStringLiteral("&Traits"));
    QVERIFY(altT);
    QCOMPARE(enabled, (QList<bool>{true, true, true, true}));
    QCOMPARE(shown, (QStringList{"ASCII", "Unicode arrondis", "Unicode arrondis"}));
    QCOMPARE(Form->Output->lastLines(), viv::LineStyle::Rounded);
    const QByteArray rounded = "╭─╮ a-b\n│ │─▶\n╰─╯\n";
    QCOMPARE(contentOf(Folder.filePath(QStringLiteral("premier.txt"))), rounded);
    QCOMPARE(contentOf(Folder.filePath(QStringLiteral("second.txt"))), rounded);
}

void FileMenuTest::exportFailureShowsTheSavesErrorBox() {
    const QString path = QStringLiteral("/nonexistent-folder/dessin.png");
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    QVERIFY(!Form->Output->exportPictureTo(path, ExportFormat::Png, 1));
    QVERIFY(!Form->Document->savePicture(path));
    QCOMPARE(answerer.Boxes.size(), qsizetype(2));
    QCOMPARE(answerer.Boxes[0].Text, "Ne peut créer le fichier " + path + ".");
    // The same box as Enregistrer's.
    QCOMPARE(answerer.Boxes[0].Text, answerer.Boxes[1].Text);
    QCOMPARE(answerer.Boxes[0].Title, answerer.Boxes[1].Title);
    QCOMPARE(answerer.Boxes[0].Icon, QMessageBox::Critical);
    QCOMPARE(answerer.Boxes[0].Buttons, answerer.Boxes[1].Buttons);
}

void FileMenuTest::exporterAsksBeforeReplacingAFile_data() {
    QTest::addColumn<QString>("typed");     // in the dialog, under the text type
    QTest::addColumn<QString>("answer");    // to the question, if one comes
    QTest::addColumn<QString>("question");  // "" for none
    QTest::addColumn<QString>("target");    // the file the export goes to, through any link
    QTest::addColumn<bool>("written");
    const QString exists = QStringLiteral("Le fichier « %1 » existe déjà. Le remplacer ?");
    const QString pictures = QStringLiteral(
        "« %1 » est le fichier du dessin : l'exporter ici remplacera le dessin enregistré par un "
        "export. Continuer ?");
    QTest::newRow("a new file") << "nouveau.txt"
                                << "Annuler" << QString() << "nouveau.txt" << true;
    QTest::newRow("another file, kept")
        << "ancien.txt"
        << "Annuler" << exists.arg("ancien.txt") << "ancien.txt" << false;
    QTest::newRow("another file, replaced")
        << "ancien.txt"
        << "Remplacer" << exists.arg("ancien.txt") << "ancien.txt" << true;
    QTest::newRow("the picture's file, kept")
        << "dessin.txt"
        << "Annuler" << pictures.arg("dessin.txt") << "dessin.txt" << false;
    QTest::newRow("the picture's file named without its suffix, kept")
        << "dessin"
        << "Annuler" << pictures.arg("dessin.txt") << "dessin.txt" << false;
    QTest::newRow("the picture's file by a hard link, kept")
        << "lien-dur.txt"
        << "Annuler" << pictures.arg("lien-dur.txt") << "dessin.txt" << false;
    QTest::newRow("the picture's file by a symbolic link, replaced")
        << "lien.txt"
        << "Remplacer" << pictures.arg("lien.txt") << "dessin.txt" << true;
}

// Exporter never replaces a file unasked, and asks plainly when the file holds the picture
// itself, whatever name or link the dialog was given: Annuler (the default) writes nothing and
// leaves the dialog open for another name; Remplacer writes, and a picture whose own file now
// holds an export is saved nowhere: it counts as unsaved.
void FileMenuTest::exporterAsksBeforeReplacingAFile() {
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(QString, question);
    QFETCH(QString, target);
    QFETCH(bool, written);
    viv::OpenPicture(Form->Model, {"a\xE9", "<"});
    const QString picture = Folder.filePath(QStringLiteral("dessin.txt"));
    QVERIFY(Form->Document->savePicture(picture));
    const QByteArray saved = contentOf(picture);
    QVERIFY(putFile(Folder.filePath(QStringLiteral("ancien.txt")), "ancien\n"));
    QVERIFY(QFile::link(QStringLiteral("dessin.txt"), Folder.filePath(QStringLiteral("lien.txt"))));
    QCOMPARE(::link(QFile::encodeName(picture).constData(),
                    QFile::encodeName(Folder.filePath(QStringLiteral("lien-dur.txt"))).constData()),
             0);
    const QByteArray before = contentOf(Folder.filePath(target));

    bool stayedOpen = false;
    int round = 0;
    FileDialogWatcher watcher([&](QFileDialog& shown) {
        auto* dialog = qobject_cast<ExportDialog*>(&shown);
        if (!dialog) return true;
        if (round++ > 0) {
            stayedOpen = true;
            return true;  // cancelled
        }
        dialog->setDirectory(Folder.path());
        dialog->selectFormat(ExportFormat::Text);
        dialog->selectFile(typed);
        dialog->accept();
        return false;
    });
    MessageBoxAnswerer answerer(answer);
    Form->Output->Exporter1->trigger();

    QCOMPARE(watcher.Dialogs, 1);
    if (question.isEmpty()) {
        QCOMPARE(answerer.Boxes.size(), qsizetype(0));
    } else {
        QCOMPARE(answerer.Boxes.size(), qsizetype(1));
        QCOMPARE(answerer.Boxes[0].Text, question);
        QCOMPARE(answerer.Boxes[0].Buttons, (QStringList{"Remplacer", "Annuler"}));
        QCOMPARE(answerer.Boxes[0].Default, QStringLiteral("Annuler"));
        QCOMPARE(answerer.Boxes[0].Icon, QMessageBox::Warning);
    }
    QCOMPARE(stayedOpen, !written);
    const QByteArray now = contentOf(Folder.filePath(target));
    if (written) {
        QCOMPARE(now, QByteArray("a\xC3\xA9\n<\n"));
    } else {
        QCOMPARE(now, before);
    }
    // Saved as long as its file holds it.
    QCOMPARE(contentOf(picture) == saved, !Form->Model.Modified());
    // The export is the program's own write: once the window is back, no question blames
    // another program for it, and a picture whose file holds an export belongs to no file.
    const qsizetype asked = answerer.Boxes.size();
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    QTest::qWait(400);
    QCOMPARE(answerer.Boxes.size(), asked);
    QCOMPARE(Form->Document->pictureFile().isEmpty(), contentOf(picture) != saved);
    // Saved again through the refresh, so that the recovery copy the wait let the unsaved
    // picture write goes too, and the next tests find no picture to recover.
    Form->Model.MarkSaved();
    Form->Canvas->refresh();
}

// A comment form that cannot carry the picture is said in a box, with the first line at fault
// and a form that can; nothing is written and the dialog stays open, where another form does.
void FileMenuTest::exporterRefusesACommentFormThatCannotCarryThePicture() {
    viv::OpenPicture(Form->Model, {"a */", "b\\"});
    const QString refusal = QStringLiteral(
        "Le commentaire block (/* */) ne peut contenir la ligne 1 du dessin, qui contient */ et "
        "le fermerait : la forme markdown (```) le peut.");
    int round = 0;
    FileDialogWatcher watcher([&](QFileDialog& shown) {
        auto* dialog = qobject_cast<ExportDialog*>(&shown);
        if (!dialog) return true;
        if (round++ == 0) {
            dialog->setDirectory(Folder.path());
            dialog->selectFormat(ExportFormat::Text);
            dialog->setComment(viv::CommentForm::Block);
            dialog->selectFile(QStringLiteral("bloc.txt"));
        } else {
            dialog->setComment(viv::CommentForm::Markdown);
        }
        dialog->accept();
        return false;
    });
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    Form->Output->Exporter1->trigger();
    QCOMPARE(watcher.Dialogs, 1);
    QCOMPARE(round, 2);
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
    QCOMPARE(answerer.Boxes[0].Text, refusal);
    QCOMPARE(answerer.Boxes[0].Icon, QMessageBox::Critical);
    QCOMPARE(entries(Folder.path()), QStringList{"bloc.txt"});
    QCOMPARE(contentOf(Folder.filePath(QStringLiteral("bloc.txt"))), "```\na */\nb\\\n```\n");

    // Exporter's own work refuses it too, whatever asked for it.
    const QString slashes = Folder.filePath(QStringLiteral("barres.txt"));
    QVERIFY(
        !Form->Output->exportPictureTo(slashes, ExportFormat::Text, 1, viv::CommentForm::Slashes));
    QCOMPARE(answerer.Boxes.size(), qsizetype(2));
    QCOMPARE(answerer.Boxes[1].Text,
             QStringLiteral("Le commentaire slashes (//) ne peut contenir la ligne 2 du dessin, "
                            "qui finit par \\ et lui joindrait la ligne suivante : la forme "
                            "markdown (```) le peut."));
    QVERIFY(!QFile::exists(slashes));
}

void FileMenuTest::enregistrerAsksBeforeReplacingAnotherFile_data() {
    QTest::addColumn<QString>("typed");   // in the dialog
    QTest::addColumn<QString>("answer");  // to the question, if one comes
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QString>("target");  // the file the save goes to, through any link
    QTest::addColumn<bool>("written");
    QTest::newRow("a new file") << "nouveau.txt"
                                << "Annuler" << false << "nouveau.txt" << true;
    QTest::newRow("another file, kept") << "ancien.txt"
                                        << "Annuler" << true << "ancien.txt" << false;
    QTest::newRow("another file named without its suffix, kept")
        << "ancien"
        << "Annuler" << true << "ancien.txt" << false;
    QTest::newRow("another file, replaced") << "ancien.txt"
                                            << "Remplacer" << true << "ancien.txt" << true;
    QTest::newRow("the picture's own file") << "dessin.txt"
                                            << "Annuler" << false << "dessin.txt" << true;
    QTest::newRow("the picture's own file by a hard link")
        << "lien-dur.txt"
        << "Annuler" << false << "lien-dur.txt" << true;
    QTest::newRow("the picture's own file by a symbolic link")
        << "lien.txt"
        << "Annuler" << false << "dessin.txt" << true;
}

// Enregistrer's dialog replaces another file that exists only if the user agrees, Annuler (the
// default) leaving the dialog open with the name chosen; the picture's own file, whatever name
// or link leads to it, is written without a question, so that Enregistrer then Enter asks
// nothing.
void FileMenuTest::enregistrerAsksBeforeReplacingAnotherFile() {
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(bool, asks);
    QFETCH(QString, target);
    QFETCH(bool, written);
    const QString picture = Folder.filePath(QStringLiteral("dessin.txt"));
    QVERIFY(putFile(picture, "avant\r\n"));
    {
        MessageBoxAnswerer noFit(QMessageBox::Cancel);
        Form->Document->openPicture(picture);
    }
    viv::OpenPicture(Form->Model, {"neuf"});
    QVERIFY(putFile(Folder.filePath(QStringLiteral("ancien.txt")), "ancien\n"));
    QVERIFY(QFile::link(QStringLiteral("dessin.txt"), Folder.filePath(QStringLiteral("lien.txt"))));
    QCOMPARE(::link(QFile::encodeName(picture).constData(),
                    QFile::encodeName(Folder.filePath(QStringLiteral("lien-dur.txt"))).constData()),
             0);
    const QByteArray before = contentOf(Folder.filePath(target));

    QString nameAfterTheQuestion;
    int round = 0;
    FileDialogWatcher watcher([&](QFileDialog& dialog) {
        if (round++ > 0) {
            nameAfterTheQuestion = QFileInfo(dialog.selectedFiles().value(0)).fileName();
            return true;  // cancelled
        }
        dialog.setDirectory(Folder.path());
        dialog.selectFile(typed);
        QMetaObject::invokeMethod(&dialog, "accept");
        return false;
    });
    MessageBoxAnswerer answerer(answer);
    const bool saved = Form->Document->saveThroughDialog();

    QCOMPARE(watcher.Dialogs, 1);
    QCOMPARE(answerer.Boxes.size(), qsizetype(asks ? 1 : 0));
    if (asks) {
        const MessageBoxAnswerer::Box& box = answerer.Boxes[0];
        QCOMPARE(box.Title, QStringLiteral("Vivurovad"));
        QCOMPARE(box.Text, QStringLiteral("Le fichier « ancien.txt » existe déjà. Le remplacer ?"));
        QCOMPARE(box.Buttons, (QStringList{"Remplacer", "Annuler"}));
        QCOMPARE(box.Default, QStringLiteral("Annuler"));
    }
    QCOMPARE(saved, written);
    // Kept: the dialog stayed open on the name chosen.
    QCOMPARE(nameAfterTheQuestion, written ? QString() : target);
    QCOMPARE(contentOf(Folder.filePath(target)), written ? QByteArray("neuf") : before);
    QCOMPARE(Form->Model.Modified(), !written);
}

void FileMenuTest::afterNouveauOrClearEnregistrerOffersOnlyTheFolder_data() {
    QTest::addColumn<bool>("byNouveau");
    QTest::newRow("Nouveau") << true;
    QTest::newRow("CLEAR") << false;
}

// The name the dialog kept belonged to the picture that is gone: offered again, Enter would
// write the new picture over that file. The dialog starts in its folder, with no name.
void FileMenuTest::afterNouveauOrClearEnregistrerOffersOnlyTheFolder() {
    QFETCH(bool, byNouveau);
    const QString first = Folder.filePath(QStringLiteral("premier.txt"));
    {
        FileDialogWatcher saveFirst([&](QFileDialog& dialog) {
            dialog.selectFile(first);
            QMetaObject::invokeMethod(&dialog, "accept");
            return false;
        });
        QVERIFY(Form->Document->saveThroughDialog());
    }
    {
        MessageBoxAnswerer yes(QMessageBox::Ok);
        if (byNouveau) {
            Form->Nouveau1->trigger();
        } else {
            Form->BitBtn1->click();
        }
    }
    QStringList offered;
    QString folder;
    FileDialogWatcher look([&](QFileDialog& dialog) {
        offered = dialog.selectedFiles();
        folder = dialog.directory().absolutePath();
        return true;  // cancelled
    });
    QVERIFY(!Form->Document->saveThroughDialog());
    QCOMPARE(look.Dialogs, 1);
    QCOMPARE(folder, QDir(Folder.path()).absolutePath());
    // Qt gives the folder itself as the selection when no name is typed.
    for (const QString& file : offered) QVERIFY2(!file.endsWith("premier.txt"), qPrintable(file));
}

void FileMenuTest::openedAndSavedFilesAreListedNewestFirst() {
    const QString opened = Folder.filePath(QStringLiteral("ouvert.txt"));
    const QString saved = Folder.filePath(QStringLiteral("enregistré & co.txt"));
    QVERIFY(putFile(opened, "=="));
    MessageBoxAnswerer answerer(QMessageBox::Cancel);
    Form->Document->openPicture(opened);
    QVERIFY(Form->Document->savePicture(saved));
    QCOMPARE(recentFiles(), (QStringList{saved, opened}));
    Form->Document->openPicture(opened);  // again: back to the top, once
    QCOMPARE(recentFiles(), (QStringList{opened, saved}));

    showFichier();
    QVERIFY(Form->Recent->FichiersRecents1->menuAction()->isEnabled());
    // "&" would be taken for a mnemonic: it is doubled, and shown as one.
    QCOMPARE(itemTexts(Form->Recent->FichiersRecents1),
             (QStringList{opened, QString(saved).replace(u'&', QStringLiteral("&&"))}));
}

void FileMenuTest::theListKeepsTheEightNewest() {
    for (int i = 1; i <= 10; ++i) rememberRecentFile(Folder.filePath(QString::number(i)));
    // A relative name counts as the file it names.
    rememberRecentFile(QDir(QDir::currentPath()).relativeFilePath(Folder.filePath("9")));
    QStringList expected;
    expected << Folder.filePath("9") << Folder.filePath("10");
    for (int i = 8; i >= 3; --i) expected << Folder.filePath(QString::number(i));
    QCOMPARE(recentFiles(), expected);
}

void FileMenuTest::aRecentFileOpensAsOuvrirOpens() {
    const QString path = Folder.filePath(QStringLiteral("grand.txt"));
    QVERIFY(putFile(path, bigPicture()));
    rememberRecentFile(path);
    showFichier();
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    Form->Recent->FichiersRecents1->actions().value(0)->trigger();
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
    QCOMPARE(answerer.Boxes[0].Text, kQuestion);
    QCOMPARE(pictureOf(*Form), bigPictureFitted());
    // One step for the opening and one for the fitting, as after Ouvrir.
    Form->History->Annuler1->trigger();
    QCOMPARE(Form->Model.Picture.Lines().Count(), 30);
}

void FileMenuTest::aMissingRecentFileShowsOuvrirsErrorAndLeavesTheList() {
    const QString kept = Folder.filePath(QStringLiteral("reste.txt"));
    const QString missing = Folder.filePath(QStringLiteral("parti.txt"));
    QVERIFY(putFile(kept, "x"));
    rememberRecentFile(kept);
    rememberRecentFile(missing);
    viv::OpenPicture(Form->Model, {"avant"});
    Form->Model.MarkSaved();
    showFichier();
    QCOMPARE(itemTexts(Form->Recent->FichiersRecents1), (QStringList{missing, kept}));

    MessageBoxAnswerer answerer(QMessageBox::Ok);
    Form->Recent->FichiersRecents1->actions().value(0)->trigger();
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
    QCOMPARE(answerer.Boxes[0].Text, "Ne peut ouvrir le fichier " + missing + ".");
    QCOMPARE(answerer.Boxes[0].Icon, QMessageBox::Critical);
    QCOMPARE(pictureOf(*Form), QStringLiteral("avant"));
    QCOMPARE(recentFiles(), QStringList{kept});
    showFichier();
    QCOMPARE(itemTexts(Form->Recent->FichiersRecents1), QStringList{kept});
}

// Sent to the canvas, as a drop lands there: the canvas takes no drops, so the event goes up
// to the window.
void FileMenuTest::aDroppedFileOpensAsOuvrirOpensAndOfSeveralTheFirst() {
    const QString first = Folder.filePath(QStringLiteral("premier.txt"));
    const QString second = Folder.filePath(QStringLiteral("second.txt"));
    QVERIFY(putFile(first, bigPicture()));
    QVERIFY(putFile(second, "second"));
    QMimeData data;
    data.setUrls({QUrl(QStringLiteral("https://example.invalid/dessin.txt")),
                  QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    const QPointF at = QRectF(Form->tab->rect()).center();

    // A file manager proposing a move: the window takes a copy, never the file itself.
    const Qt::DropActions either = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at.toPoint(), either, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(Form->tab, &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(at, either, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(Form->tab, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(drop.dropAction(), Qt::CopyAction);

    // The opening waits for the drop to be over.
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    QCOMPARE(answerer.Boxes.size(), qsizetype(0));
    QTRY_COMPARE(answerer.Boxes.size(), qsizetype(1));
    QCOMPARE(answerer.Boxes[0].Text, kQuestion);
    QCOMPARE(pictureOf(*Form), bigPictureFitted());
    QCOMPARE(recentFiles(), QStringList{first});
    // Opened, then fitted: the picture is the file's fitted, and unsaved only by the fitting.
    Form->History->Annuler1->trigger();
    QVERIFY(!Form->Model.Modified());
}

void FileMenuTest::dropsWithoutALocalFileAreRefused() {
    QMimeData text;
    text.setText(QStringLiteral("/etc/hostname"));
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.invalid/dessin.txt"))});
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(QStringLiteral("/etc/hostname"))});
    // Text off the canvas (on the canvas it is pasted: selection_window_test.cpp), a web
    // address, and a file that may only be moved (taking it would delete it).
    const struct {
        QMimeData* Data;
        Qt::DropActions Actions;
        QWidget* Onto;
    } refused[] = {{&text, Qt::CopyAction, Form.get()},
                   {&web, Qt::CopyAction, Form->tab},
                   {&file, Qt::MoveAction, Form->tab}};
    for (const auto& [data, actions, onto] : refused) {
        QDragEnterEvent enter(QPoint(100, 100), actions, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(onto, &enter);
        QVERIFY(!enter.isAccepted());
        QDropEvent drop(QPointF(100, 100), actions, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form.get(), &drop);
        QVERIFY(!drop.isAccepted());
    }
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    QTest::qWait(100);
    QCOMPARE(answerer.Boxes.size(), qsizetype(0));
    QVERIFY(!Form->Model.Modified());
}

void FileMenuTest::theFileNamedAtStartOpensWithTheQuestion() {
    const QString path = Folder.filePath(QStringLiteral("demarrage.txt"));
    QVERIFY(putFile(path, bigPicture()));
    MessageBoxAnswerer answerer(QMessageBox::Cancel);
    Form->start(path);
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
    QCOMPARE(answerer.Boxes[0].Text, kQuestion);
    // Cancel keeps the file whole.
    QCOMPARE(pictureOf(*Form), QString::fromLatin1(bigPicture()).replace("\r\n", "\n"));
    QVERIFY(!Form->Model.Modified());
    QCOMPARE(recentFiles(), QStringList{path});
}

void FileMenuTest::anUnreadableFileAtStartShowsOuvrirsErrorOverAnEmptyPicture() {
    const QString path = Folder.filePath(QStringLiteral("absent.txt"));
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    Form->start(path);
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
    QCOMPARE(answerer.Boxes[0].Text, "Ne peut ouvrir le fichier " + path + ".");
    QCOMPARE(answerer.Boxes[0].Icon, QMessageBox::Critical);
    QCOMPARE(pictureOf(*Form), QString(19, u'\n'));
    QVERIFY(!Form->Model.Modified());
    QVERIFY(recentFiles().isEmpty());
}

QTEST_MAIN(FileMenuTest)
#include "file_menu_test.moc"
