// The Édition menu's undo and redo and the guard on quitting, driven through the real
// main window.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "support/canvas_pointer.h"
#include "support/message_box_answerer.h"
#include "ui/widgets/brush_box.h"
#include "ui/widgets/size_box.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/document.h"
#include "ui/window/essai.h"
#include "ui/window/history_items.h"

using namespace viv::ui;

namespace {

// Latin-1 maps each byte to one character, so comparing the results compares the raw bytes of a
// line, and a failed QCOMPARE can print them.
QString bytes(const std::string& text) {
    return QString::fromLatin1(text);
}

// Answers the next modal dialog by a callback, and remembers the box's texts.
class DialogAnswerer {
  public:
    // Has to be built before the action that opens the dialog: a modal dialog keeps the caller
    // waiting in its own event loop, and the timer still fires there to give the answer. One
    // answerer serves several dialogs in turn.
    explicit DialogAnswerer(std::function<void(QWidget*)> answer) : Answer(std::move(answer)) {
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // The same dialog can still be up at the next tick. Comparing with Last keeps it from
            // being recorded and answered twice.
            if (!modal || !modal->isVisible() || modal == Last) return;
            Last = modal;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                // The texts are taken before Answer runs, as answering may close the box and end
                // its life. Dialogs of other kinds are answered too but leave no entry here.
                Titles.append(box->windowTitle());
                Texts.append(box->text());
                for (QAbstractButton* button : box->buttons()) {
                    Buttons.append(button->text().remove(u'&'));
                }
            }
            Answer(modal);
        });
        Timer.start(1);
    }
    // Titles and Texts get one entry per message box, in order of appearance. Buttons is one flat
    // list over the boxes met, without mnemonics.
    QStringList Titles, Texts, Buttons;

  private:
    std::function<void(QWidget*)> Answer;
    // A QPointer turns null when its dialog is destroyed, so a later dialog that happens to get
    // the same address is not mistaken for one already answered.
    QPointer<QWidget> Last;
    // Declared last, so destroyed first: no tick can reach Answer or Last once they are gone.
    QTimer Timer;
};

// Clicks the button of a message box whose text, without its mnemonic, is the given one.
std::function<void(QWidget*)> clickButton(const QString& text) {
    // The text is captured by value because the returned function is called long after this one
    // has returned.
    return [text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return;
        for (QAbstractButton* button : box->buttons()) {
            if (button->text().remove(u'&') == text) {
                button->click();
                return;
            }
        }
        // With no matching button the box is still closed, so a wrong label shows up as a failed
        // check and not as a test that waits forever.
        box->reject();
    };
}

}  // namespace

// Qt Test calls init and cleanup around each test function, and around each row of those with a
// _data function, so every case starts from a fresh window in Form. The cases act through the
// window's own buttons, keys and menu items, then check the picture's lines and the state of the
// history items.
class HistoryWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void editMenuSitsBetweenFichierAndAide();
    void eachStepIsNamedInTheMenu_data();
    void eachStepIsNamedInTheMenu();
    void undoAndRedoGiveBackTheExactBytes();
    void historyKeysWorkWhereverTheFocusIs_data();
    void historyKeysWorkWhereverTheFocusIs();
    void typingInTextModeIsOneStepPerBurst();

    void quittingUnchangedAsksNothing();
    void quitGuardAnswers_data();
    void quitGuardAnswers();
    void aFailedSaveCancelsTheQuit();
    void anyChangeAfterTheSessionEndAsksAgain_data();
    void anyChangeAfterTheSessionEndAsksAgain();

  private:
    // Searches by object name through the whole form, so the tool names in the data rows must
    // match the object names exactly.
    QToolButton* button(const char* name) const {
        return Form->findChild<QToolButton*>(QLatin1String(name));
    }
    // Closes the window as Quitter does; true when it closed.
    bool quit() {
        Form->Quitter1->trigger();
        return !Form->isVisible();
    }
    // This is the live picture, not a snapshot: a test that compares before and after copies All()
    // first.
    const viv::CanvasLines& lines() const { return Form->Model.Picture.Lines(); }

    std::unique_ptr<TForm1> Form;
};

void HistoryWindowTest::init() {
    Form = std::make_unique<TForm1>();
    Form->show();
    // Key presses and focus changes depend on the window being active, so no test starts before
    // that.
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
}

void HistoryWindowTest::cleanup() {
    if (Form) Form->Model.MarkSaved();  // nothing left to ask about
    Form.reset();
}

void HistoryWindowTest::editMenuSitsBetweenFichierAndAide() {
    QStringList titles;
    for (QAction* menu : Form->menuBar()->actions()) titles.append(menu->text().remove(u'&'));
    QCOMPARE(titles, (QStringList{"Fichier", "Édition", "Affichage", "Aide"}));
    QCOMPARE(Form->History->Annuler1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    // The order counts: the list is compared in sequence, and Qt treats the first shortcut as the
    // primary one.
    QCOMPARE(Form->History->Retablir1->shortcuts(),
             (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                  QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    // The items of the older menus keep no shortcut.
    for (QMenu* menu : {Form->Fichier1, Form->Aide1}) {
        for (QAction* item : menu->actions()) QVERIFY(item->shortcut().isEmpty());
    }
    // With no step to undo or redo, the items show the bare verb, without " : " and a step name,
    // and are disabled.
    QCOMPARE(Form->History->Annuler1->text(), QStringLiteral("Annuler"));
    QVERIFY(!Form->History->Annuler1->isEnabled());
    QCOMPARE(Form->History->Retablir1->text(), QStringLiteral("Rétablir"));
    QVERIFY(!Form->History->Retablir1->isEnabled());
}

// The action is either the object name of a tool button or one of "CLEAR", "Blanchir" and "draw
// mode", which the test handles in branches of their own. The name is what the menu must show
// after "Annuler : ".
void HistoryWindowTest::eachStepIsNamedInTheMenu_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    QTest::newRow("freehand") << "butcourbe"
                              << "Courbe libre";
    QTest::newRow("line") << "butdroite"
                          << "Trait droit";
    QTest::newRow("rectangle") << "butrect"
                               << "Rectangle";
    QTest::newRow("circle") << "SpeedButton1"
                            << "Cercle";
    QTest::newRow("block") << "SpeedButton2"
                           << "Pavé";
    QTest::newRow("fill") << "SpeedButton3"
                          << "Remplissage";
    QTest::newRow("clear") << "CLEAR"
                           << "Effacer";
    QTest::newRow("blanchir") << "Blanchir"
                              << "Blanchir";
    QTest::newRow("draw mode") << "draw mode"
                               << "Mode dessin";
}

void HistoryWindowTest::eachStepIsNamedInTheMenu() {
    QFETCH(QString, action);
    QFETCH(QString, name);
    const std::vector<std::string> before = lines().All();
    MessageBoxAnswerer ok(QMessageBox::Ok);
    if (action == "CLEAR") {
        Form->BitBtn1->click();
    } else if (action == "Blanchir") {
        Form->BitBtn2->click();
    } else if (action == "draw mode") {
        // Going back to drawing needs text mode first. Two steps result, "Frappe" and then the
        // mode change, and the menu must name the later one.
        QTest::mouseClick(Form->bouttext, Qt::LeftButton);
        // Typed text, as one step.
        Form->Model.BeginStep("Frappe");
        Form->Model.Picture.ReplaceLines(std::vector<std::string>(25, std::string(80, 'x')));
        Form->Model.EndStep();
        QTest::mouseClick(Form->boutdess, Qt::LeftButton);
    } else {
        QTest::mouseClick(button(action.toLatin1().constData()), Qt::LeftButton);
        if (action == "SpeedButton3") {  // room to spread
            // The blanking is a closed step of its own, so the fill that follows is the newest
            // step and gives the menu its name.
            Form->Model.BeginStep("Blanchir");
            Form->Model.Picture.ResetCanvas(1);
            Form->Model.EndStep();
        }
        support::rightDrag(Form->tab, {5, 5}, {9, 7});
    }
    QCOMPARE(Form->History->Annuler1->text(), "Annuler : " + name);
    QVERIFY(Form->History->Annuler1->isEnabled());
    const std::vector<std::string> after = lines().All();
    // The drawing and clearing rows must alter the lines, otherwise undo and redo would be tested
    // on nothing. The mode change is let off this check.
    QVERIFY(after != before || action == "draw mode");

    Form->History->Annuler1->trigger();
    QCOMPARE(Form->History->Retablir1->text(), "Rétablir : " + name);
    QVERIFY(Form->History->Retablir1->isEnabled());
    Form->History->Retablir1->trigger();
    QVERIFY(lines().All() == after);
    QCOMPARE(Form->History->Annuler1->text(), "Annuler : " + name);
}

void HistoryWindowTest::undoAndRedoGiveBackTheExactBytes() {
    // A line over a ragged picture: undone, the cells past each line's end hold nothing
    // again, not spaces.
    Form->Model.Picture.StartWith({"ab", "", "abcdefgh"});
    // Makes the ragged picture the saved state, so that undoing must clear Modified() and redoing
    // must set it again.
    Form->Model.MarkSaved();
    Form->tab->refreshChanged();
    QTest::mouseClick(button("butdroite"), Qt::LeftButton);
    support::rightDrag(Form->tab, {0, 0}, {12, 4});
    // The drag ends on row 4, so the three lines must have grown to at least five, rows 0 to 4. A
    // count of 20 is accepted too.
    QVERIFY(lines().Count() == 20 || lines().Count() == 5);
    const std::vector<std::string> drawn = lines().All();

    Form->History->Annuler1->trigger();
    QCOMPARE(lines().Count(), 3);
    QCOMPARE(bytes(lines().Get(0)), QStringLiteral("ab"));
    QCOMPARE(bytes(lines().Get(1)), QString());
    QCOMPARE(bytes(lines().Get(2)), QStringLiteral("abcdefgh"));
    QVERIFY(!Form->Model.Modified());

    Form->History->Retablir1->trigger();
    QVERIFY(lines().All() == drawn);
    QVERIFY(Form->Model.Modified());
}

void HistoryWindowTest::historyKeysWorkWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("canvas") << "tab";
    QTest::newRow("brush box") << "ComboBox1";
    QTest::newRow("column box") << "SpinEdit1";
    QTest::newRow("row box") << "SpinEdit2";
}

void HistoryWindowTest::historyKeysWorkWhereverTheFocusIs() {
    QFETCH(QString, focus);
    // A drag that starts and ends on the same cell leaves a single mark, here on row 3, and makes
    // one step to undo.
    support::rightDrag(Form->tab, {3, 3}, {3, 3});
    const std::vector<std::string> drawn = lines().All();
    auto* control = Form->centralWidget()->findChild<QWidget*>(focus);
    QVERIFY(control);
    control->setFocus();
    // A control may hand its focus to another widget, so the keys go to whichever one really holds
    // it.
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    // Edit fields commonly have their own undo on the same keys. The unchanged brush text at the
    // end shows that the keys did not edit the box.
    const QString brushText = Form->ComboBox1->currentText();

    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(bytes(lines().Get(3)), QString());
    QTest::keyClick(target, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(lines().All() == drawn);
    // Undone once more so that the second redo shortcut, Ctrl+Shift+Z, has something to bring
    // back.
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(lines().All() == drawn);
    QCOMPARE(Form->ComboBox1->currentText(), brushText);
}

void HistoryWindowTest::typingInTextModeIsOneStepPerBurst() {
    QTest::mouseClick(Form->bouttext, Qt::LeftButton);
    Form->tab->setFocus();
    // Three letters and a Backspace leave "ab" as one step. After Home, "z" is inserted in front,
    // giving "zab" as a second step. The first undo returns to "ab", the second to an empty line,
    // and then nothing is left to undo, so entering text mode added no step.
    QTest::keyClicks(Form->tab, QStringLiteral("abc"));
    QTest::keyClick(Form->tab, Qt::Key_Backspace);
    QCOMPARE(Form->History->Annuler1->text(), QStringLiteral("Annuler : Frappe"));
    QTest::keyClick(Form->tab, Qt::Key_Home);  // a caret key ends the burst
    QTest::keyClicks(Form->tab, QStringLiteral("z"));
    QCOMPARE(bytes(lines().Get(0)), QStringLiteral("zab"));

    QTest::keyClick(Form->tab, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(bytes(lines().Get(0)), QStringLiteral("ab"));
    QTest::keyClick(Form->tab, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(bytes(lines().Get(0)), QString());
    QVERIFY(!Form->History->Annuler1->isEnabled());
    QVERIFY(!Form->Model.Modified());
}

void HistoryWindowTest::quittingUnchangedAsksNothing() {
    support::rightDrag(Form->tab, {3, 3}, {3, 3});
    Form->History->Annuler1->trigger();  // back to the start: unchanged
    // Should the question appear after all, it is answered by "Annuler": quit() then returns false
    // and the test fails without hanging.
    DialogAnswerer answerer(clickButton(QStringLiteral("Annuler")));
    QVERIFY(quit());
    QVERIFY(answerer.Texts.isEmpty());
}

void HistoryWindowTest::quitGuardAnswers_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("quits");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Enregistrer") << "Enregistrer" << true << true;
    QTest::newRow("Ne pas enregistrer") << "Ne pas enregistrer" << true << false;
    QTest::newRow("Annuler") << "Annuler" << false << false;
}

void HistoryWindowTest::quitGuardAnswers() {
    QFETCH(QString, answer);
    QFETCH(bool, quits);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dessin.txt"));
    // Saved before the drawing, so the file holds the picture without the mark and the drawing
    // alone makes it modified.
    QVERIFY(Form->Document->savePicture(path));  // the picture has a file: Enregistrer saves there
    support::rightDrag(Form->tab, {4, 1}, {4, 1});

    DialogAnswerer answerer(clickButton(answer));
    QCOMPARE(quit(), quits);
    QCOMPARE(answerer.Titles, QStringList{QStringLiteral("Vivurovad")});
    QCOMPARE(
        answerer.Texts,
        QStringList{QStringLiteral("Le dessin a été modifié. Enregistrer les modifications ?")});
    QCOMPARE(answerer.Buttons.size(), qsizetype(3));
    for (const char* text : {"Enregistrer", "Ne pas enregistrer", "Annuler"}) {
        QVERIFY(answerer.Buttons.contains(QString::fromUtf8(text)));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The mark is at column 4, row 1: a saved file begins with an empty row 0, a CR LF, four
    // spaces and then "=". Without a save the earlier content must still be there.
    QCOMPARE(file.readAll().startsWith(QByteArray("\r\n    =")), saved);
    // The window object outlives its closing, since Form owns it, so the model can still be read.
    // Leaving without saving keeps it modified.
    QCOMPARE(Form->Model.Modified(), !saved);
}

void HistoryWindowTest::aFailedSaveCancelsTheQuit() {
    support::rightDrag(Form->tab, {4, 1}, {4, 1});
    // No file yet: Enregistrer opens the save dialog; a folder that does not exist makes
    // the save fail, and the error box is answered.
    DialogAnswerer answerer([](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // The two message boxes are told apart by their buttons: the error box has one, the
            // question three.
            if (box->buttons().size() == 1) {
                box->buttons().constFirst()->click();  // the error box
            } else {
                clickButton(QStringLiteral("Enregistrer"))(modal);
            }
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialog->selectFile(QStringLiteral("/nonexistent-folder/dessin.txt"));
            // QFileDialog::accept is a protected slot, so it is called by name through the
            // meta-object system.
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    QVERIFY(!quit());
    QVERIFY(Form->isVisible());
    QVERIFY(Form->Model.Modified());
    // Three dialogs appear, but only the question and the error box are message boxes and so
    // recorded. The size is checked first because Texts[1] is read next.
    QCOMPARE(answerer.Texts.size(), qsizetype(2));
    QVERIFY(answerer.Texts[1].startsWith(QStringLiteral("Ne peut créer le fichier ")));
}

// The user let the desktop session end without saving, and the session went on: the window
// then closes without asking, unless the picture changed since, however it changed (typed in
// text mode, where the canvas view takes the repaint record first, or drawn).
void HistoryWindowTest::anyChangeAfterTheSessionEndAsksAgain_data() {
    QTest::addColumn<bool>("typed");
    QTest::newRow("typed in text mode") << true;
    QTest::newRow("drawn") << false;
}

void HistoryWindowTest::anyChangeAfterTheSessionEndAsksAgain() {
    QFETCH(bool, typed);
    support::rightDrag(Form->tab, {4, 1}, {4, 1});
    {
        // Each answerer lives in its own block: two alive at once would both poll for, and answer,
        // the same dialog.
        DialogAnswerer answerer(clickButton(QStringLiteral("Ne pas enregistrer")));
        QVERIFY(Form->Document->agreeToSessionEnd());
        QCOMPARE(answerer.Texts.size(), qsizetype(1));
    }
    {
        DialogAnswerer answerer(clickButton(QStringLiteral("Annuler")));
        // Asks the guard directly without closing the window, which the change below still needs.
        // A question here would get "Annuler" and be recorded in Texts.
        QVERIFY(Form->Document->mayClose());
        QVERIFY2(answerer.Texts.isEmpty(), "agreed: closing asks nothing more");
    }
    if (typed) {
        QTest::mouseClick(Form->bouttext, Qt::LeftButton);
        Form->tab->setFocus();
        QTest::keyClicks(Form->tab, QStringLiteral("x"));
    } else {
        support::rightDrag(Form->tab, {6, 2}, {6, 2});
    }
    // The new change must cancel the earlier agreement: the question comes back exactly once, and
    // "Annuler" keeps the window open.
    DialogAnswerer answerer(clickButton(QStringLiteral("Annuler")));
    QVERIFY(!quit());
    QCOMPARE(
        answerer.Texts,
        QStringList{QStringLiteral("Le dessin a été modifié. Enregistrer les modifications ?")});
}

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
