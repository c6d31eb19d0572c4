// The English face of the command line, the exports' messages, Exporter's lists and the
// history's step names, under a translator loaded from the English texts built at build time;
// with no translator the same calls give today's French, which the other tests check byte for
// byte.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <memory>
#include <string>
#include <vector>

#include "support/canvas_pointer.h"
#include "support/message_box_answerer.h"
#include "ui/export/command_line.h"
#include "ui/export/picture_export.h"
#include "ui/export/text_file.h"
#include "ui/widgets/export_dialog.h"
#include "ui/window/document.h"
#include "ui/window/essai.h"
#include "ui/window/history_items.h"

using namespace viv::ui;

namespace {

// The English texts installed while it lives.
class EnglishTexts {
  public:
    // A constructor cannot return a failure, so Loaded carries it and the tests check it before
    // comparing any text.
    EnglishTexts() {
        Loaded = Translator.load(QStringLiteral(ENGLISH_TEXTS_QM));
        if (Loaded) QCoreApplication::installTranslator(&Translator);
    }
    // Puts the French back for whatever runs next, also when a failed check leaves the test early.
    ~EnglishTexts() { QCoreApplication::removeTranslator(&Translator); }
    // The application holds a pointer to this object's own Translator, so a copy would not be the
    // one installed.
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;

    bool Loaded = false;

  private:
    QTranslator Translator;
};

// The texts in the order the user sees them; an empty box gives an empty list.
QStringList itemsOf(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items.append(box->itemText(i));
    return items;
}

}  // namespace

// Qt Test runs the private slots one by one, and calls a test once for each row that its namesake
// ending in _data adds. Each test installs its own EnglishTexts, so none depends on the language
// another left behind.
class EnglishTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void helpFollowsTheTranslatorOfTheMoment();
    void commandLineErrorsAreEnglish_data();
    void commandLineErrorsAreEnglish();
    void exportMessagesAreEnglish();
    void exporterListsAreEnglish();
    void stepNamesInTheEditMenuAreEnglish_data();
    void stepNamesInTheEditMenuAreEnglish();
    void conversionCountsAreEnglish_data();
    void conversionCountsAreEnglish();
    void everyTextHasItsEnglish();
};

// The options are described at each call: the program parses its command line once before any
// translator is installed, and again for the help and the complaints after.
void EnglishTextsTest::helpFollowsTheTranslatorOfTheMoment() {
    // Parsed with no translator on purpose: option descriptions kept from this call would still be
    // French in the help read below.
    QVERIFY(parseCommandLine({QStringLiteral("vivurovad"), QStringLiteral("--help")}).Do ==
            CommandLine::Action::ShowHelp);
    QVERIFY(commandLineHelp().contains(QStringLiteral("Affiche cette aide.")));
    {
        // Lives to the end of this block only, so the last check of the test sees the help return
        // to French.
        EnglishTexts english;
        QVERIFY(english.Loaded);
        const QString help = commandLineHelp();
        for (const char* part :
             {"Vivurovad: pictures made of characters, on a grid of cells.", "-h, --help",
              "Shows this help.", "Shows the program's version.", "--export <OUTPUT>",
              "Writes the picture of FILE to OUTPUT, with no window.", ".png, .svg, .html or .txt",
              "--scale <N>", "--comment <FORM>", "slashes (//), hash (#), dashes (--), semicolon",
              "block (/* */) or markdown (```).", "--lines <STYLE>", "double or heavy", "[FILE]",
              "When written in UTF-8"}) {
            // The inner parentheses make a QString first; without them two plain character
            // pointers would be added, which does not compile.
            QVERIFY2(help.contains(QString::fromUtf8(part)), qPrintable(part + ("\n" + help)));
        }
        // The spaces around "ou" matter: the English help holds "double", which contains those
        // letters.
        for (const char* french : {"Affiche", "Écrit", "FICHIER", "SORTIE", "FORME", " ou "}) {
            QVERIFY2(!help.contains(QString::fromUtf8(french)), qPrintable(french + ("\n" + help)));
        }
    }
    QVERIFY(commandLineHelp().contains(QStringLiteral("Affiche cette aide.")));
}

void EnglishTextsTest::commandLineErrorsAreEnglish_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    // Each complaint ends with this pointer to the help, so the rows give only what comes before
    // it.
    const QString help = QStringLiteral(" See “vivurovad --help”.");
    QTest::newRow("unknown option") << QStringList{"--nope"} << "Unknown option: --nope." + help;
    QTest::newRow("two files") << QStringList{"a.txt", "b.txt"}
                               << "One file at a time: b.txt is one too many." + help;
    // The value and the file are both there, so the absence of --export is all that is left to
    // complain about.
    QTest::newRow("--scale without --export")
        << QStringList{"--scale", "2", "a.txt"}
        << "The --scale option only goes with --export." + help;
    QTest::newRow("unknown line style")
        << QStringList{"--export", "x.png", "--lines", "thin", "a.txt"}
        << "Unknown line style: thin (choose from ascii, single, rounded, double or heavy)." + help;
    QTest::newRow("missing comment form")
        << QStringList{"--export", "x.txt", "--comment"}
        << "The comment form is missing after --comment: slashes, hash, dashes, semicolon, block "
           "or markdown." +
               help;
    // The form hash is a valid one; it is the .png output that makes the option refused.
    QTest::newRow("comment with an image")
        << QStringList{"--export", "x.png", "--comment", "hash", "a.txt"}
        << "The --comment option only goes with an export to UTF-8 text (OUTPUT in .txt), in the "
           "form slashes, hash, dashes, semicolon, block or markdown." +
               help;
    QTest::newRow("missing picture")
        << QStringList{"--export", "x.png"}
        << "The picture to export is missing, after --export OUTPUT." + help;
}

void EnglishTextsTest::commandLineErrorsAreEnglish() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    EnglishTexts english;
    QVERIFY(english.Loaded);
    // The program's name goes first, as in QCoreApplication::arguments(). The translator is
    // already installed here because Error comes out of the parse as finished text.
    const CommandLine command = parseCommandLine(QStringList{"vivurovad"} + arguments);
    QVERIFY(command.Do == CommandLine::Action::Malformed);
    QCOMPARE(command.Error, error);
}

void EnglishTextsTest::exportMessagesAreEnglish() {
    EnglishTexts english;
    QVERIFY(english.Loaded);
    // The folder does not exist either, so the read must fail.
    const QString missing = QStringLiteral("/nonexistent/folder/dessin.txt");
    QCOMPARE(readPictureFile(missing).Error, "Cannot open the file " + missing);
    QCOMPARE(cannotCreateFileMessage(missing), "Cannot create the file " + missing);
    QCOMPARE(commentRefusal({"ok", "a\\", "b"}, viv::CommentForm::Slashes),
             QStringLiteral("The comment slashes (//) cannot hold line 2 of the picture, which "
                            "ends in \\ and would join the next line to it: the form block "
                            "(/* */) can"));
    QCOMPARE(commentRefusal({"a */ b"}, viv::CommentForm::Block),
             QStringLiteral("The comment block (/* */) cannot hold line 1 of the picture, which "
                            "holds */ and would close it: the form slashes (//) can"));
}

void EnglishTextsTest::exporterListsAreEnglish() {
    EnglishTexts english;
    QVERIFY(english.Loaded);
    // Built once the translator is in place, since a combo box keeps the texts it was filled with.
    ExportDialog dialog;
    // The parentheses around the list keep the macro from taking its commas as separators between
    // arguments.
    QCOMPARE(itemsOf(dialog.CommentBox),
             (QStringList{"None", "// C, C++, Java, JavaScript", "# Shell, Python, YAML",
                          "-- SQL, Lua, Haskell", "; Lisp, assembly", "/* */ C block",
                          "Markdown block"}));
    QCOMPARE(itemsOf(dialog.LinesBox), (QStringList{"ASCII", "Unicode thin", "Unicode rounded",
                                                    "Unicode double", "Unicode heavy"}));
}

// Steps named by the core, by a tool's table, and by the window's own keys.
void EnglishTextsTest::stepNamesInTheEditMenuAreEnglish_data() {
    QTest::addColumn<QList<QKeyCombination>>("keys");  // after a line is drawn
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    // No further key: the step named is the drawn line itself.
    QTest::newRow("line tool") << QList<QKeyCombination>{} << "Line"
                               << "Trait droit";
    // S and Ctrl+A select the picture first, so that Delete has something to remove and makes a
    // step.
    QTest::newRow("Delete") << QList<QKeyCombination>{Qt::Key_S, Qt::CTRL | Qt::Key_A,
                                                      Qt::Key_Delete}
                            << "Delete"
                            << "Supprimer";
    // The same selection as for Delete, but the step must carry its own name, Cut.
    QTest::newRow("Ctrl+X") << QList<QKeyCombination>{Qt::Key_S, Qt::CTRL | Qt::Key_A,
                                                      Qt::CTRL | Qt::Key_X}
                            << "Cut"
                            << "Couper";
    QTest::newRow("flip") << QList<QKeyCombination>{Qt::Key_H} << "Flip Horizontally"
                          << "Retourner horizontalement";
}

// Works through the real window: draws a line, sends the row's keys, then reads the latest step's
// name in the undo item and, once undone, in the redo item.
void EnglishTextsTest::stepNamesInTheEditMenuAreEnglish() {
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QString, english);
    QFETCH(QString, french);
    // Declared before the window, so the English is there while the window is built and until it
    // is destroyed.
    EnglishTexts englishTexts;
    QVERIFY(englishTexts.Loaded);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.tab, Qt::Key_L);
    support::rightDrag(form.tab, {2, 2}, {9, 2});
    for (const QKeyCombination key : keys) {
        QTest::keyClick(form.tab, key.key(), key.keyboardModifiers());
    }
    // The step's name comes last in the item, after the word for undoing, so the end is compared;
    // the French name must not appear anywhere.
    const QString undo = form.History->Annuler1->text();
    QVERIFY2(undo.endsWith(english) && !undo.contains(french), qPrintable(undo));
    // Undoing moves the step over to the redo item, whose text is checked next.
    form.History->Annuler1->trigger();
    const QString redo = form.History->Retablir1->text();
    QVERIFY2(redo.endsWith(english) && !redo.contains(french), qPrintable(redo));
    form.Model.MarkSaved();  // nothing left to ask about
}

// What a UTF-8 file's conversion did, counted: French takes the singular for none and one,
// English for one alone ("0 characters").
void EnglishTextsTest::conversionCountsAreEnglish_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    // The é exists in Windows-1252, so it converts without being counted on either side.
    QTest::newRow("none of either")
        << QByteArray("caf\xC3\xA9")
        << "0 line characters turned into ASCII, 0 characters replaced with “?”"
        << "0 caractère de trait converti en ASCII, 0 caractère remplacé par « ? »";
    QTest::newRow("one of each")
        << QByteArray("\xE2\x94\x80\xE2\x9C\x93")  // ─✓
        << "1 line character turned into ASCII, 1 character replaced with “?”"
        << "1 caractère de trait converti en ASCII, 1 caractère remplacé par « ? »";
    // Characters are counted, not bytes or runs: twelve bytes in two pairs give 2 and 2.
    QTest::newRow("two of each")
        << QByteArray("\xE2\x94\x80\xE2\x94\x80\xE2\x9C\x93\xE2\x9C\x93")  // ──✓✓
        << "2 line characters turned into ASCII, 2 characters replaced with “?”"
        << "2 caractères de traits convertis en ASCII, 2 caractères remplacés par « ? »";
}

// Opens the same UTF-8 file in a new window twice, first in French, then in English, and compares
// the whole status bar message each time.
void EnglishTextsTest::conversionCountsAreEnglish() {
    QFETCH(QByteArray, file);
    QFETCH(QString, english);
    QFETCH(QString, french);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("utf8.txt"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    // Closed before it is opened as a picture, so that no bytes are still waiting in the buffer.
    out.close();
    for (const bool inEnglish : {false, true}) {
        // Stays null on the French pass. Declared before the window, it also outlives it on the
        // English one.
        std::unique_ptr<EnglishTexts> texts;
        if (inEnglish) texts = std::make_unique<EnglishTexts>();
        TForm1 form;
        // The button is found by its label, which changes with the language. The answerer must
        // exist before openPicture, during which the question comes up.
        MessageBoxAnswerer answerer(inEnglish ? QStringLiteral("Convert")
                                              : QStringLiteral("Convertir"));
        form.Document->openPicture(path);
        QCOMPARE(form.StatusBar1->currentMessage(),
                 inEnglish ? "File converted from UTF-8 to Windows-1252: " + english
                           : "Fichier converti d'UTF-8 en Windows-1252 : " + french);
        form.Model.MarkSaved();  // nothing left to ask about
    }
}

// lrelease leaves out an unfinished entry, so its French would show in an English window.
void EnglishTextsTest::everyTextHasItsEnglish() {
    QFile ts(QStringLiteral(ENGLISH_TEXTS_TS));
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    int messages = 0;
    // The text of the latest source element, kept so that a failure on its translation can say
    // which entry is at fault.
    QString source;
    bool numerus = false;  // the translation is in plural forms, each to be there
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"message") {
            // Set again at each message, so a plural entry does not affect the plain one after it.
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        }
        if (xml.name() == u"source") source = xml.readElementText();
        // One empty plural form is enough to fail, even if the others are filled in.
        if (xml.name() == u"numerusform") {
            QVERIFY2(!xml.readElementText().isEmpty(), qPrintable(source));
        }
        if (xml.name() != u"translation") continue;
        ++messages;
        // A finished entry has no type attribute; unfinished is one of its values, and any value
        // fails here.
        const QString type = xml.attributes().value(QStringLiteral("type")).toString();
        QVERIFY2(type.isEmpty(), qPrintable(source));
        // A plural translation holds child elements, on which readElementText would raise an
        // error; its forms are checked one by one above.
        if (!numerus) QVERIFY2(!xml.readElementText().isEmpty(), qPrintable(source));
    }
    // The loop also ends on malformed XML, so without this check a file cut short would pass on
    // its first entries.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // A file with no entry would otherwise pass without anything having been checked.
    QVERIFY(messages > 0);
}

QTEST_MAIN(EnglishTextsTest)
#include "english_texts_test.moc"
