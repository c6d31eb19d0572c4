// The Étiquette tool through the real main window: its item and key, the caret's outline,
// letters that choose tools typed while a label is under way, Esc, the refusal of a
// character the code page lacks, and the label's one step.
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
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
    void oneLabelIsOneUndo();

  private:
    QByteArray line(int row) const {
        return QByteArray::fromStdString(Form->Model.Picture.Lines().Get(row));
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
