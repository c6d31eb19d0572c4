// The window in the language the user's locale asks for, chosen as the program chooses it at
// start (systemUiLanguage, then useUiLanguage). ctest runs this program twice: under an English
// locale (LANGUAGE=en over a French LANG) and under the C locale, EXPECTED_UI_LANGUAGE saying
// which language each run must find ("en" or "fr").
#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "support/message_box_answerer.h"
#include "ui/language/ui_language.h"
#include "ui/window/essai.h"

using namespace viv::ui;

namespace {

// What the window shows in one language.
struct WindowTexts {
    QStringList MenuBar;
    QStringList FileMenu;
    // The question CLEAR asks: its text and Qt's own OK and Cancel buttons.
    QString ClearQuestion;
    QStringList ClearButtons;
    // The question quitting asks over unsaved changes: its text and its buttons in the order
    // the box shows them, the second keeping the window open.
    QString QuitQuestion;
    QStringList QuitButtons;
};

const WindowTexts kFrench = {
    {"&Fichier", "&Édition", "&Affichage", "Aide"},
    {"Nouveau", "Ouvrir", "Fichiers récents", "Enregistrer", "Exporter...", "Imprimer", "Quitter"},
    "EFFACER votre chef-d'oeuvre ??",
    {"OK", "Annuler"},
    "Le dessin a été modifié. Enregistrer les modifications ?",
    {"Enregistrer", "Annuler", "Ne pas enregistrer"},
};

const WindowTexts kEnglish = {
    {"&File", "&Edit", "&View", "Help"},
    {"New", "Open", "Recent Files", "Save", "Export...", "Print", "Quit"},
    "ERASE your masterpiece??",
    {"OK", "Cancel"},
    "The picture has been changed. Save the changes?",
    {"Save", "Cancel", "Don't Save"},
};

const WindowTexts& textsOf(UiLanguage language) {
    return language == UiLanguage::English ? kEnglish : kFrench;
}

QStringList menuBarTitles(const TForm1& form) {
    QStringList titles;
    for (const QAction* menu : form.menuBar()->actions()) titles.append(menu->text());
    return titles;
}

QStringList itemTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* item : menu->actions()) {
        if (!item->isSeparator()) texts.append(item->text());
    }
    return texts;
}

// The menus, then CLEAR's question (answered OK, which leaves the picture unsaved), then
// the question on quitting (answered by its cancel button, which keeps the window open).
void checkWindowSpeaks(const WindowTexts& expected) {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(menuBarTitles(form), expected.MenuBar);
    QCOMPARE(itemTexts(form.Fichier1), expected.FileMenu);

    {
        MessageBoxAnswerer answerer(QMessageBox::Ok);
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        QCOMPARE(answerer.Boxes.size(), qsizetype(1));
        QCOMPARE(answerer.Boxes[0].Text, expected.ClearQuestion);
        QCOMPARE(answerer.Boxes[0].Buttons, expected.ClearButtons);
    }
    form.Model.MarkUnsaved();
    {
        MessageBoxAnswerer answerer(expected.QuitButtons.value(1));
        form.close();
        QCOMPARE(answerer.Boxes.size(), qsizetype(1));
        QCOMPARE(answerer.Boxes[0].Text, expected.QuitQuestion);
        QCOMPARE(answerer.Boxes[0].Buttons, expected.QuitButtons);
    }
    QVERIFY(form.isVisible());
    form.Model.MarkSaved();
}

}  // namespace

class LanguageWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();

    void localeChoosesTheLanguage();
    void windowSpeaksTheLocalesLanguage();
    void aLaterChoiceReplacesTheTexts();

  private:
    UiLanguage Expected = UiLanguage::French;
};

void LanguageWindowTest::initTestCase() {
    const QByteArray expected = qgetenv("EXPECTED_UI_LANGUAGE");
    QVERIFY2(expected == "en" || expected == "fr", "EXPECTED_UI_LANGUAGE must be en or fr");
    Expected = expected == "en" ? UiLanguage::English : UiLanguage::French;
}

void LanguageWindowTest::cleanup() {
    useUiLanguage(Expected);
}

void LanguageWindowTest::localeChoosesTheLanguage() {
    QCOMPARE(systemUiLanguage(), Expected);
}

void LanguageWindowTest::windowSpeaksTheLocalesLanguage() {
    useUiLanguage(systemUiLanguage());
    checkWindowSpeaks(textsOf(Expected));
}

void LanguageWindowTest::aLaterChoiceReplacesTheTexts() {
    for (const UiLanguage language :
         {UiLanguage::English, UiLanguage::French, UiLanguage::English}) {
        useUiLanguage(language);
        checkWindowSpeaks(textsOf(language));
        if (QTest::currentTestFailed()) return;
    }
}

QTEST_MAIN(LanguageWindowTest)
#include "language_window_test.moc"
