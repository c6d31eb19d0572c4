// The Étiquette tool through the real main window: its item and key, the caret's outline,
// letters that choose tools typed while a label is under way, Esc, the refusal of a
// character the code page lacks, composed characters, the view's commands that leave it
// going, and the label's one step.
#include <QApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>
#include <memory>

#include "support/canvas_pointer.h"
#include "support/message_box_answerer.h"
#include "tools/commands.h"
#include "tools/label_tool.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/essai.h"
#include "ui/window/history_items.h"
#include "ui/window/label_typing.h"
#include "ui/window/selection_actions.h"
#include "ui/window/zoom_items.h"

using namespace viv::ui;

class LabelWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        Form = std::make_unique<TForm1>();
        Form->show();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        Form->tab->setFocus();
        viv::OpenPicture(Form->Model, {"+---+", "|   |", "+---+"});
        Form->Model.MarkSaved();
        Form->History->Annuler1->trigger();  // a no-op that repaints, as any menu item does
    }
    void cleanup() {
        Form->Model.MarkSaved();
        Form.reset();
    }

    void itemFollowsSelectionAndKeyEChoosesIt();
    void clickShowsTheCaretAndTypingWritesUnderIt();
    void toolKeysTypeWhileALabelIsUnderWay();
    void escapeEndsTheLabelThenIsClear();
    void aCharacterTheCodePageLacksIsRefused();
    void composedTextTypesIntoTheLabel_data();
    void composedTextTypesIntoTheLabel();
    void viewCommandsLeaveTheLabelGoing();
    void oneLabelIsOneUndo();

  private:
    QByteArray line(int row) const {
        return QByteArray::fromStdString(Form->Model.Picture.Lines().Get(row));
    }
    // What the canvas tells an input method (a compose table, a dead key's sequence) when
    // asked whether it takes composed text.
    bool takesComposedText() const {
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(Form->tab, &query);
        return query.value(Qt::ImEnabled).toBool();
    }
    void commit(const QString& text) {
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QApplication::sendEvent(Form->tab, &composed);
    }
    void clickCell(int col, int row) {
        QTest::mouseClick(Form->tab, Qt::LeftButton, {}, support::cellPoint(Form->tab, col, row));
    }

    std::unique_ptr<TForm1> Form;
};

void LabelWindowTest::itemFollowsSelectionAndKeyEChoosesIt() {
    QAction* item = Form->Labels->Etiquette1;
    QCOMPARE(item->text(), QStringLiteral("Étiquette"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_E));
    QVERIFY(item->isCheckable());
    const QList<QAction*> items = Form->History->Edition1->actions();
    QCOMPARE(items.indexOf(item), items.indexOf(Form->Selection->Selection1) + 1);

    QTest::keyClick(Form->tab, Qt::Key_E);
    QVERIFY(item->isChecked());
    QVERIFY(Form->Model.ActiveTool == &viv::LabelTool);
    QVERIFY(!Form->butcourbe->isChecked());
    QTest::keyClick(Form->tab, Qt::Key_L);
    QVERIFY(!item->isChecked());
    QVERIFY(Form->butdroite->isChecked());
    item->trigger();
    QVERIFY(item->isChecked());
}

void LabelWindowTest::clickShowsTheCaretAndTypingWritesUnderIt() {
    Form->Labels->Etiquette1->trigger();
    QCOMPARE(Form->tab->labelCaret(), std::nullopt);
    clickCell(1, 1);
    QCOMPARE(Form->tab->labelCaret(), std::optional(viv::Cell{1, 1}));
    QCOMPARE(line(1), QByteArray("|   |"));  // the caret is never written
    QTest::keyClicks(Form->tab, "ok");
    QCOMPARE(line(1), QByteArray("|ok |"));
    QCOMPARE(Form->tab->labelCaret(), std::optional(viv::Cell{3, 1}));
    QTest::keyClick(Form->tab, Qt::Key_Backspace);
    QTest::keyClick(Form->tab, Qt::Key_Return);
    QTest::keyClick(Form->tab, Qt::Key_Z);
    QCOMPARE(line(1), QByteArray("|o  |"));
    QCOMPARE(line(2), QByteArray("+z--+"));
    Form->bouttext->click();
    QCOMPARE(Form->tab->labelCaret(), std::nullopt);
}

void LabelWindowTest::toolKeysTypeWhileALabelIsUnderWay() {
    Form->Labels->Etiquette1->trigger();
    clickCell(0, 4);
    QTest::keyClicks(Form->tab, "PLRBCGSATHVOE plrbcgsathvoe");
    QCOMPARE(line(4), QByteArray("PLRBCGSATHVOE plrbcgsathvoe"));
    QVERIFY(Form->Model.ActiveTool == &viv::LabelTool);
    QVERIFY(!Form->Model.AsciiStyle);
    QVERIFY(!Form->Selection->CollageTransparent1->isChecked());
    QTest::keyClick(Form->tab, Qt::Key_Escape);
    QTest::keyClick(Form->tab, Qt::Key_L);  // the label has ended: L chooses again
    QVERIFY(Form->butdroite->isChecked());
    QCOMPARE(line(4), QByteArray("PLRBCGSATHVOE plrbcgsathvoe"));
}

void LabelWindowTest::escapeEndsTheLabelThenIsClear() {
    Form->Labels->Etiquette1->trigger();
    clickCell(1, 1);
    QTest::keyClicks(Form->tab, "x");
    MessageBoxAnswerer answerer(QMessageBox::Cancel);
    QTest::keyClick(Form->tab, Qt::Key_Escape);
    QCOMPARE(answerer.Boxes.size(), qsizetype(0));
    QCOMPARE(Form->tab->labelCaret(), std::nullopt);
    QTest::keyClick(Form->tab, Qt::Key_Y);  // no label: nothing typed
    QCOMPARE(line(1), QByteArray("|x  |"));
    QTest::keyClick(Form->tab, Qt::Key_Escape);
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
}

void LabelWindowTest::aCharacterTheCodePageLacksIsRefused() {
    Form->Labels->Etiquette1->trigger();
    clickCell(1, 1);
    for (const QString& typed : {QStringLiteral("é"), QStringLiteral("→")}) {
        QTest::sendKeyEvent(QTest::Click, Form->tab, Qt::Key_unknown, typed, Qt::NoModifier);
    }
    QCOMPARE(line(1), QByteArray("|\xE9  |"));
    QCOMPARE(Form->StatusBar1->currentMessage(),
             QStringLiteral("« → » (U+2192) n'existe pas en Windows-1252"));
    QCOMPARE(Form->tab->labelCaret(), std::optional(viv::Cell{2, 1}));
}

// A dead key and a letter, a compose sequence or an input method's choice arrive as committed
// text, never as a key: the label takes it as it takes typed keys, a character at a time.
void LabelWindowTest::composedTextTypesIntoTheLabel_data() {
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("caretCol");
    const QString refusal = QStringLiteral("« ő » (U+0151) n'existe pas en Windows-1252");
    QTest::newRow("circumflex") << QStringLiteral("ê") << QByteArray("|\xEA  |") << QString() << 2;
    QTest::newRow("diaeresis") << QStringLiteral("ë") << QByteArray("|\xEB  |") << QString() << 2;
    QTest::newRow("two at once") << QStringLiteral("ôû") << QByteArray("|\xF4\xFB |") << QString()
                                 << 3;
    QTest::newRow("outside the code page")
        << QStringLiteral("ő") << QByteArray("|   |") << refusal << 1;
    QTest::newRow("written up to the refused one")
        << QStringLiteral("âő") << QByteArray("|\xE2  |") << refusal << 2;
}

void LabelWindowTest::composedTextTypesIntoTheLabel() {
    QFETCH(QString, committed);
    QFETCH(QByteArray, row);
    QFETCH(QString, status);
    QFETCH(int, caretCol);
    QVERIFY(!takesComposedText());  // draw mode and no label: no input method
    Form->Labels->Etiquette1->trigger();
    clickCell(1, 1);
    QVERIFY(takesComposedText());
    commit(committed);
    QCOMPARE(line(1), row);
    QCOMPARE(Form->StatusBar1->currentMessage(), status);
    QCOMPARE(Form->tab->labelCaret(), std::optional(viv::Cell{caretCol, 1}));
    QTest::keyClick(Form->tab, Qt::Key_Escape);  // the label ends
    QVERIFY(!takesComposedText());
    commit(QStringLiteral("é"));  // no label: nothing written
    QCOMPARE(line(1), row);
}

// Zooming only changes how the picture shows: the letters typed next still go into the label
// (h and t would otherwise flip the picture and switch Collage transparent).
void LabelWindowTest::viewCommandsLeaveTheLabelGoing() {
    const auto ctrlKey = [this](Qt::Key key) {
        return [this, key] { QTest::keyClick(Form->tab, key, Qt::ControlModifier); };
    };
    const auto ctrlWheel = [this](int angle) {
        return [this, angle] {
            const QPoint at = support::cellPoint(Form->tab, 20, 10);
            QWheelEvent wheel(at, Form->tab->mapToGlobal(at), QPoint(), QPoint(0, angle),
                              Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(Form->tab, &wheel);
        };
    };
    const struct {
        const char* Name;
        std::function<void()> View;
        int Level;  // the zoom after it
    } views[] = {
        {"Ctrl++", ctrlKey(Qt::Key_Plus), 2},
        {"Ctrl+=", ctrlKey(Qt::Key_Equal), 3},
        {"Ctrl+-", ctrlKey(Qt::Key_Minus), 2},
        {"Ctrl+0", ctrlKey(Qt::Key_0), 1},
        {"Zoom avant chosen", [this] { Form->Zoom->ZoomAvant1->trigger(); }, 2},
        {"Zoom arrière chosen", [this] { Form->Zoom->ZoomArriere1->trigger(); }, 1},
        {"Ctrl and the wheel away", ctrlWheel(120), 2},
        {"Taille réelle chosen", [this] { Form->Zoom->TailleReelle1->trigger(); }, 1},
        {"Ctrl and the wheel back", ctrlWheel(-120), 1},
    };
    Form->Labels->Etiquette1->trigger();
    clickCell(1, 5);
    QByteArray typed = " ";
    for (const auto& view : views) {
        view.View();
        QVERIFY2(Form->tab->zoom() == view.Level, view.Name);
        QVERIFY2(Form->tab->hasFocus(), view.Name);
        QTest::keyClicks(Form->tab, "ht");
        typed += "ht";
        QVERIFY2(line(5) == typed, view.Name);
    }
    QCOMPARE(line(1), QByteArray("|   |"));  // never flipped
    QVERIFY(!Form->Selection->CollageTransparent1->isChecked());
    QCOMPARE(Form->tab->labelCaret(), std::optional(viv::Cell{int(typed.size()), 5}));
    Form->History->Annuler1->trigger();  // a command that is not the view's ends it
    QCOMPARE(Form->tab->labelCaret(), std::nullopt);
}

void LabelWindowTest::oneLabelIsOneUndo() {
    Form->Labels->Etiquette1->trigger();
    clickCell(1, 1);
    QTest::keyClicks(Form->tab, "ab");
    QTest::keyClick(Form->tab, Qt::Key_Return);
    QTest::keyClicks(Form->tab, "c");
    QCOMPARE(Form->History->Annuler1->text(), QStringLiteral("Annuler : Étiquette"));
    clickCell(0, 5);  // ends it and begins the next
    QTest::keyClicks(Form->tab, "d");
    QTest::keyClick(Form->tab, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(line(5), QByteArray());
    QCOMPARE(line(1), QByteArray("|ab |"));
    Form->History->Annuler1->trigger();
    QCOMPARE(line(1), QByteArray("|   |"));
    QCOMPARE(line(2), QByteArray("+---+"));
    QVERIFY(!Form->Model.Modified());
}

QTEST_MAIN(LabelWindowTest)
#include "label_window_test.moc"
