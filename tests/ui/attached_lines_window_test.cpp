// Traits attachés through the real main window: its Édition item and key K, the choice kept
// in the settings across windows, and a drag of a box that takes its arrow along in one step.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <memory>

#include "support/canvas_pointer.h"
#include "tools/commands.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/attached_lines_item.h"
#include "ui/window/essai.h"
#include "ui/window/history_items.h"
#include "ui/window/selection_actions.h"

using namespace viv::ui;

// QTEST_MAIN runs the private slots as tests, with init before and cleanup after each one, so
// every test starts with emptied settings and its own window. A test that needs a second window
// calls cleanup and openWindow itself, which leaves the settings alone.
class AttachedLinesWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        QSettings().clear();  // the first start
        openWindow();
    }
    void cleanup() {
        QTest::mouseRelease(Form->tab, Qt::RightButton);  // Qt remembers held buttons
        Form->Model.MarkSaved();
        Form.reset();
    }

    void itemFollowsCollageTransparentAndIsOffAtTheFirstStart();
    void keyKTogglesOnTheCanvasInDrawModeOnly();
    void theChoiceIsKeptForTheNextWindow();
    void aDragTakesTheArrowAlongInOneStep();

  private:
    void openWindow() {
        // The new window is built before the assignment drops the old one, so a test that wants
        // one window at a time calls cleanup first.
        Form = std::make_unique<TForm1>();
        Form->show();
        // Shortcuts such as K work in the active window, so the tests must not send keys before
        // this.
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        Form->tab->setFocus();
    }
    QAction* item() const { return Form->AttachedLines->TraitsAttaches1; }
    QByteArray line(int row) const {
        return QByteArray::fromStdString(Form->Model.Picture.Lines().Get(row));
    }

    std::unique_ptr<TForm1> Form;
};

void AttachedLinesWindowTest::itemFollowsCollageTransparentAndIsOffAtTheFirstStart() {
    QCOMPARE(item()->text(), QStringLiteral("Traits attachés"));
    QVERIFY(item()->isCheckable());
    QCOMPARE(item()->shortcut(), QKeySequence(Qt::Key_K));
    const QList<QAction*> items = Form->History->Edition1->actions();
    // Both positions are taken in the same menu, so the item must come directly below Collage
    // transparent.
    QCOMPARE(items.indexOf(item()), items.indexOf(Form->Selection->CollageTransparent1) + 1);
    QVERIFY(!item()->isChecked());
    QVERIFY(!Form->Model.Select.KeepLines);
}

void AttachedLinesWindowTest::keyKTogglesOnTheCanvasInDrawModeOnly() {
    QTest::keyClick(Form->tab, Qt::Key_K);
    QVERIFY(item()->isChecked());
    QVERIFY(Form->Model.Select.KeepLines);
    QTest::keyClick(Form->tab, Qt::Key_K);
    QVERIFY(!Form->Model.Select.KeepLines);

    // In text mode K types, and the item is greyed.
    QTest::mouseClick(Form->bouttext, Qt::LeftButton);
    Form->tab->setFocus();
    QTest::keyClick(Form->tab, Qt::Key_K);
    QCOMPARE(line(0), QByteArray("k"));
    QVERIFY(!Form->Model.Select.KeepLines);
    QVERIFY(!item()->isEnabled());

    QTest::mouseClick(Form->boutdess, Qt::LeftButton);
    Form->tab->setFocus();
    QVERIFY(item()->isEnabled());
    QTest::keyClick(Form->tab, Qt::Key_K);
    QVERIFY(item()->isChecked());
    // The k typed earlier is still alone on the line: back in draw mode the key toggled the item
    // and wrote nothing.
    QCOMPARE(line(0), QByteArray("k"));
}

void AttachedLinesWindowTest::theChoiceIsKeptForTheNextWindow() {
    item()->trigger();
    QVERIFY(Form->Model.Select.KeepLines);
    cleanup();
    openWindow();
    QVERIFY(item()->isChecked());
    QVERIFY(Form->Model.Select.KeepLines);

    // The second round stores "off" over a stored "on", which differs from settings that hold no
    // choice yet.
    item()->trigger();
    cleanup();
    openWindow();
    QVERIFY(!item()->isChecked());
    QVERIFY(!Form->Model.Select.KeepLines);
}

void AttachedLinesWindowTest::aDragTakesTheArrowAlongInOneStep() {
    viv::OpenPicture(Form->Model, {"+--+      +--+", "|  |----->|  |", "+--+      +--+"});
    Form->Model.MarkSaved();
    QTest::keyClick(Form->tab, Qt::Key_K);
    QTest::keyClick(Form->tab, Qt::Key_S);
    support::rightDrag(Form->tab, {10, 0}, {13, 2});
    // The first drag spans the right box, columns 10 to 13 and rows 0 to 2. This one starts inside
    // it and goes from {11, 1} to {13, 4}: 2 columns right and 3 rows down, so the box's corner
    // lands on column 12, row 3.
    support::rightDrag(Form->tab, {11, 1}, {13, 4});
    QCOMPARE(line(0), QByteArray("+--+          "));
    // The arrow keeps its start at column 4, turns down at column 7 and reaches the moved box on
    // row 4.
    QCOMPARE(line(1), QByteArray("|  |---+      "));
    QCOMPARE(line(2), QByteArray("+--+   |      "));
    QCOMPARE(line(3), QByteArray("       |    +--+"));
    QCOMPARE(line(4), QByteArray("       +--->|  |"));
    QCOMPARE(line(5), QByteArray("            +--+"));
    QCOMPARE(Form->History->Annuler1->text(), QStringLiteral("Annuler : Déplacer"));
    // One undo must restore box and arrow together: row 1 is straight again and row 4, below the
    // three-row picture, is empty.
    Form->History->Annuler1->trigger();
    QCOMPARE(line(1), QByteArray("|  |----->|  |"));
    QCOMPARE(line(4), QByteArray());
}

QTEST_MAIN(AttachedLinesWindowTest)
#include "attached_lines_window_test.moc"
