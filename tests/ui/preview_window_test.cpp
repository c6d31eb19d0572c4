// The figure preview, Esc during a drag and the tool keys, through the real main window.
#include <QApplication>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "support/canvas_pointer.h"
#include "support/message_box_answerer.h"
#include "tools/shapes.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/essai.h"
#include "ui/window/history_items.h"

using namespace viv::ui;

class PreviewWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // A new window for each test, so that no picture, tool or undo step carries over. The wait has
    // the window active before the tab takes the focus.
    void init() {
        Form = std::make_unique<TForm1>();
        Form->show();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        Form->tab->setFocus();
    }
    void cleanup() {
        QTest::mouseRelease(Form->tab, Qt::RightButton);  // Qt remembers held buttons
        // Must come before the reset, so that the window is destroyed with no change marked as
        // unsaved.
        Form->Model.MarkSaved();
        Form.reset();
    }

    void figureDragShowsThePreviewAndItsSize();
    void escapeDuringADragCancelsIt();
    void toolKeysChooseTheTool_data();
    void toolKeysChooseTheTool();
    void toolKeysTypeInTextMode();

  private:
    const viv::CanvasLines& lines() const { return Form->Model.Picture.Lines(); }

    // Made by init and destroyed by cleanup, so it is null between two tests.
    std::unique_ptr<TForm1> Form;
};

void PreviewWindowTest::figureDragShowsThePreviewAndItsSize() {
    QTest::keyClick(Form->tab, Qt::Key_L);
    QTest::mousePress(Form->tab, Qt::RightButton, {}, support::cellPoint(Form->tab, 3, 2));
    QTest::mouseMove(Form->tab, support::cellPoint(Form->tab, 17, 5));
    QVERIFY(Form->tab->hasOverlay());
    // The size counts both end cells: 17 - 3 + 1 = 15 columns and 5 - 2 + 1 = 4 rows.
    QCOMPARE(Form->StatusBar1->currentMessage(), QStringLiteral("X: 17 Y: 5  (15 x 4)"));
    // Only the press cell is in the picture while the button is held.
    QCOMPARE(QString::fromLatin1(lines().Get(2)), QStringLiteral("   ="));
    QCOMPARE(QString::fromLatin1(lines().Get(5)), QString());

    QTest::mouseRelease(Form->tab, Qt::RightButton, {}, support::cellPoint(Form->tab, 17, 5));
    QVERIFY(!Form->tab->hasOverlay());
    // The release draws the line to its last cell.
    QCOMPARE(lines().Get(5).size(), size_t{18});
    // Columns 0 to 17 make 18 characters, so the last one is the cell under the release.
    QCOMPARE(lines().Get(5).back(), '=');
}

void PreviewWindowTest::escapeDuringADragCancelsIt() {
    QTest::keyClick(Form->tab, Qt::Key_B);
    // Taken before the press, so that the comparison also covers what the press itself drew.
    const std::vector<std::string> before = lines().All();
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    QTest::mousePress(Form->tab, Qt::RightButton, {}, support::cellPoint(Form->tab, 2, 2));
    QTest::mouseMove(Form->tab, support::cellPoint(Form->tab, 9, 6));
    QTest::keyClick(Form->tab, Qt::Key_Escape);
    QVERIFY(!Form->tab->hasOverlay());
    QVERIFY(lines().All() == before);
    // The button comes up after the cancel: this release must not finish the figure that Esc
    // dropped.
    QTest::mouseRelease(Form->tab, Qt::RightButton, {}, support::cellPoint(Form->tab, 9, 6));
    QVERIFY(lines().All() == before);
    QVERIFY(answerer.Boxes.isEmpty());  // not CLEAR's question
    // A cancelled drag leaves nothing to undo.
    QVERIFY(!Form->History->Annuler1->isEnabled());

    // Without a held button Esc is CLEAR's key again.
    QTest::keyClick(Form->tab, Qt::Key_Escape);
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
}

// Each row gives a key, the object name of the button it must check, which findChild looks up, and
// the French name of the tool it must make active.
void PreviewWindowTest::toolKeysChooseTheTool_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("step");
    QTest::newRow("P") << int(Qt::Key_P) << "butcourbe"
                       << "Courbe libre";
    QTest::newRow("L") << int(Qt::Key_L) << "butdroite"
                       << "Trait droit";
    QTest::newRow("R") << int(Qt::Key_R) << "butrect"
                       << "Rectangle";
    QTest::newRow("B") << int(Qt::Key_B) << "SpeedButton2"
                       << "Pavé";
    QTest::newRow("C") << int(Qt::Key_C) << "SpeedButton1"
                       << "Cercle";
    QTest::newRow("G") << int(Qt::Key_G) << "SpeedButton3"
                       << "Remplissage";
}

void PreviewWindowTest::toolKeysChooseTheTool() {
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(QString, step);
    // Freehand is the tool at start, so the P row would pass without this even if the key did
    // nothing.
    if (button == "butcourbe") QTest::keyClick(Form->tab, Qt::Key_L);  // away from the start
    QTest::keyClick(Form->tab, static_cast<Qt::Key>(key));
    QVERIFY(Form->findChild<QToolButton*>(button)->isChecked());
    QCOMPARE(QString::fromUtf8(viv::ToolName(Form->Model.ActiveTool)), step);
}

// The letters are those of the six tool keys: in text mode they go into the picture and the tool
// stays as it was.
void PreviewWindowTest::toolKeysTypeInTextMode() {
    QTest::mouseClick(Form->bouttext, Qt::LeftButton);
    // The click was on the mode button, so the focus is given back to the tab before typing.
    Form->tab->setFocus();
    QTest::keyClicks(Form->tab, QStringLiteral("lrbcgp"));
    QCOMPARE(QString::fromLatin1(lines().Get(0)), QStringLiteral("lrbcgp"));
    QVERIFY(Form->Model.ActiveTool == &viv::FreehandTool);
}

QTEST_MAIN(PreviewWindowTest)
#include "preview_window_test.moc"
