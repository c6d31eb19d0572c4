// Drawing from the keyboard through the real main window: the keys on the focused canvas, the
// status bar, the cursor's outline, and what the keys leave to the window's other parts.
#include <QComboBox>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "support/canvas_pointer.h"
#include "support/message_box_answerer.h"
#include "tools/label_tool.h"
#include "tools/selection_tool.h"
#include "ui/widgets/brush_box.h"
#include "ui/widgets/size_box.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/essai.h"
#include "ui/window/history_items.h"
#include "ui/window/keyboard_drawing.h"

using namespace viv::ui;

class KeyboardDrawingWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        Form = std::make_unique<TForm1>();
        Form->show();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        Form->tab->setFocus();
        awayFromTheCanvas();
    }
    void cleanup() {
        QTest::mouseRelease(Form->tab, Qt::RightButton);  // Qt remembers held buttons
        Form->Model.MarkSaved();
        Form.reset();
    }

    void keysDrawARectangleWithItsPreviewAndSize();
    void theStatusBarShowsTheCursorsCell();
    void theOutlineShowsWhileTheCanvasHasTheKeysAndThePointerIsAway();
    void theCursorFollowsThePointerAndSaysWhenItMoves();
    void escapeCancelsTheKeysDragWithoutClearsQuestion();
    void aModalBoxEndsTheKeysDragKeepingWhatItDrew();
    void quittingWithTheKeysButtonHeldAsksToSaveTheirStroke();
    void theSelectionAndTheLabelKeepTheirArrows();
    void shiftArrowsSelectFromTheCursor();
    void zoomedTheCanvasScrollsToTheCursor();
    void arrowsLeaveThePointersFigureWhereThePointerHoldsIt();

  private:
    const viv::CanvasLines& lines() const { return Form->Model.Picture.Lines(); }
    KeyboardDrawing* keys() const { return Form->findChild<KeyboardDrawing*>(); }
    // The pointer over a control beside the canvas: the canvas gets its Leave.
    void awayFromTheCanvas() { QTest::mouseMove(Form->SpinEdit1, QPoint(2, 2)); }
    void press(Qt::Key key, int times = 1, Qt::KeyboardModifiers modifiers = {}) {
        for (int i = 0; i < times; ++i) QTest::keyClick(Form->tab, key, modifiers);
    }

    std::unique_ptr<TForm1> Form;
};

void KeyboardDrawingWindowTest::keysDrawARectangleWithItsPreviewAndSize() {
    press(Qt::Key_R);
    press(Qt::Key_Right, 2);
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    press(Qt::Key_Right, 5);
    press(Qt::Key_Down, 3);
    QVERIFY(Form->tab->hasOverlay());
    QCOMPARE(Form->tab->overlayGlyphAt(7, 4), int('='));
    QCOMPARE(Form->StatusBar1->currentMessage(), QStringLiteral("X: 7 Y: 4  (6 x 4)"));
    QCOMPARE(QString::fromLatin1(lines().Get(4)), QString());  // drawn at the release only

    press(Qt::Key_Space);
    QVERIFY(!Form->tab->hasOverlay());
    QCOMPARE(QString::fromLatin1(lines().Get(1)), QStringLiteral("  ======"));
    QCOMPARE(QString::fromLatin1(lines().Get(2)), QStringLiteral("  =    ="));
    QCOMPARE(QString::fromLatin1(lines().Get(4)), QStringLiteral("  ======"));
    QCOMPARE(Form->History->Annuler1->text(), QStringLiteral("Annuler : Rectangle"));
}

void KeyboardDrawingWindowTest::theStatusBarShowsTheCursorsCell() {
    press(Qt::Key_Right, 3);
    QCOMPARE(Form->StatusBar1->currentMessage(), QStringLiteral("X: 3 Y: 0"));
    press(Qt::Key_Down, 2);
    press(Qt::Key_Left);
    QCOMPARE(Form->StatusBar1->currentMessage(), QStringLiteral("X: 2 Y: 2"));
    QCOMPARE(keys()->cursorCell(), (viv::Cell{2, 2}));
    // Nothing drawn, and the arrows moved no text caret meanwhile.
    QVERIFY(!Form->History->Annuler1->isEnabled());
    QCOMPARE(Form->tab->caret(), QPoint(0, 0));
}

void KeyboardDrawingWindowTest::theOutlineShowsWhileTheCanvasHasTheKeysAndThePointerIsAway() {
    using Shown = std::optional<viv::Cell>;
    QCOMPARE(Form->tab->keyboardCursor(), Shown(viv::Cell{0, 0}));
    QTest::mouseMove(Form->tab, support::cellPoint(Form->tab, 6, 4));
    QCOMPARE(Form->tab->keyboardCursor(), Shown());
    awayFromTheCanvas();
    QCOMPARE(Form->tab->keyboardCursor(), Shown(viv::Cell{6, 4}));

    Form->ComboBox1->setFocus();
    QCOMPARE(Form->tab->keyboardCursor(), Shown());
    Form->tab->setFocus();
    QCOMPARE(Form->tab->keyboardCursor(), Shown(viv::Cell{6, 4}));

    // Only with the six drawing tools, in draw mode.
    press(Qt::Key_E);
    QCOMPARE(Form->tab->keyboardCursor(), Shown());
    press(Qt::Key_G);
    QCOMPARE(Form->tab->keyboardCursor(), Shown(viv::Cell{6, 4}));
    QTest::mouseClick(Form->bouttext, Qt::LeftButton);
    awayFromTheCanvas();
    Form->tab->setFocus();
    QCOMPARE(Form->tab->keyboardCursor(), Shown());
}

void KeyboardDrawingWindowTest::theCursorFollowsThePointerAndSaysWhenItMoves() {
    QSignalSpy moved(keys(), &KeyboardDrawing::cursorMoved);
    press(Qt::Key_Down);
    QCOMPARE(moved.size(), qsizetype(1));
    QCOMPARE(moved.at(0).at(0).value<viv::Cell>(), (viv::Cell{0, 1}));
    press(Qt::Key_Up);
    press(Qt::Key_Up);  // at the grid's top: it stays, and says nothing
    QCOMPARE(moved.size(), qsizetype(2));

    QTest::mouseMove(Form->tab, support::cellPoint(Form->tab, 40, 12));
    QCOMPARE(keys()->cursorCell(), (viv::Cell{40, 12}));
    QCOMPARE(moved.size(), qsizetype(3));
    awayFromTheCanvas();

    // The grid shrinks under the cursor: it stays on the grid.
    Form->SpinEdit1->stepBy(-30);  // 60 columns to 30
    QCOMPARE(keys()->cursorCell(), (viv::Cell{29, 12}));
    QCOMPARE(moved.size(), qsizetype(4));
    QCOMPARE(Form->tab->keyboardCursor(), std::optional(viv::Cell{29, 12}));
    // It stays there when the grid grows again: no key or pointer took it back to column 40.
    Form->SpinEdit1->stepBy(30);
    QCOMPARE(keys()->cursorCell(), (viv::Cell{29, 12}));
    QCOMPARE(moved.size(), qsizetype(4));
}

void KeyboardDrawingWindowTest::escapeCancelsTheKeysDragWithoutClearsQuestion() {
    MessageBoxAnswerer answerer(QMessageBox::Cancel);
    press(Qt::Key_B);
    press(Qt::Key_Space);
    press(Qt::Key_Right, 4);
    press(Qt::Key_Escape);
    QVERIFY(answerer.Boxes.isEmpty());
    QVERIFY(!Form->tab->hasOverlay());
    QVERIFY(!Form->History->Annuler1->isEnabled());
    // The arrows move the cursor only now.
    press(Qt::Key_Down);
    QVERIFY(!Form->tab->hasOverlay());
    QVERIFY(!Form->History->Annuler1->isEnabled());

    // Without the keys' press held Esc is CLEAR's key again.
    press(Qt::Key_Escape);
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
}

// No box takes the keys' release, as it takes a held pointer button's: the keys' drag ends as
// the canvas losing the keyboard ends it, what it drew kept as one step.
void KeyboardDrawingWindowTest::aModalBoxEndsTheKeysDragKeepingWhatItDrew() {
    press(Qt::Key_Space);
    press(Qt::Key_Right, 3);
    QCOMPARE(QString::fromLatin1(lines().Get(0)), QStringLiteral("===="));
    {
        MessageBoxAnswerer answerer(QMessageBox::Ok);
        QMessageBox::information(Form.get(), QStringLiteral("Boîte"), QStringLiteral("?"));
    }
    QVERIFY(!Form->Model.ButtonHeld);
    QCOMPARE(QString::fromLatin1(lines().Get(0)), QStringLiteral("===="));
    QCOMPARE(Form->History->Annuler1->text(), QStringLiteral("Annuler : Courbe libre"));
    press(Qt::Key_Right);
    QCOMPARE(QString::fromLatin1(lines().Get(0)), QStringLiteral("===="));
}

// The stroke the keys drew shows on the canvas: Quitter (as Ouvrir, a recent file or a drop)
// asks to save it rather than taking it back and finding nothing unsaved.
void KeyboardDrawingWindowTest::quittingWithTheKeysButtonHeldAsksToSaveTheirStroke() {
    QVERIFY(!Form->Model.Modified());
    press(Qt::Key_Space);
    press(Qt::Key_Right, 3);
    MessageBoxAnswerer answerer(QStringLiteral("Annuler"));
    QVERIFY(!Form->close());
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
    QCOMPARE(answerer.Boxes.constFirst().Text,
             QStringLiteral("Le dessin a été modifié. Enregistrer les modifications ?"));
    QCOMPARE(QString::fromLatin1(lines().Get(0)), QStringLiteral("===="));
}

void KeyboardDrawingWindowTest::theSelectionAndTheLabelKeepTheirArrows() {
    // The Sélection tool: the arrows move the selected cells, not the cursor.
    press(Qt::Key_Space);
    press(Qt::Key_Space);  // a freehand dot at (0, 0)
    press(Qt::Key_S);
    support::rightDrag(Form->tab, {0, 0}, {1, 1});
    awayFromTheCanvas();
    const viv::Cell before = keys()->cursorCell();
    press(Qt::Key_Right);
    QCOMPARE(Form->Model.Select.Box, (viv::CellBox{1, 0, 2, 1}));
    QCOMPARE(keys()->cursorCell(), before);
    QCOMPARE(Form->tab->keyboardCursor(), std::nullopt);
    press(Qt::Key_Return);  // lands the block, as before
    QCOMPARE(QString::fromLatin1(lines().Get(0)), QStringLiteral(" ="));

    // The label: its caret moves, and the keys draw nothing.
    press(Qt::Key_E);
    QTest::mouseClick(Form->tab, Qt::RightButton, {}, support::cellPoint(Form->tab, 5, 5));
    awayFromTheCanvas();
    press(Qt::Key_Right);
    QCOMPARE(Form->tab->labelCaret(), std::optional(viv::Cell{6, 5}));
    QCOMPARE(keys()->cursorCell(), (viv::Cell{5, 5}));
    press(Qt::Key_Space);
    // The label typed a space at its caret, (6, 5).
    QCOMPARE(QString::fromLatin1(lines().Get(5)), QString(7, u' '));
}

void KeyboardDrawingWindowTest::shiftArrowsSelectFromTheCursor() {
    press(Qt::Key_Right, 2);
    press(Qt::Key_Down, 3);
    press(Qt::Key_S);
    press(Qt::Key_Right, 3, Qt::ShiftModifier);
    press(Qt::Key_Down, 1, Qt::ShiftModifier);
    QCOMPARE(Form->Model.Select.Box, (viv::CellBox{2, 3, 5, 4}));
    QCOMPARE(Form->tab->selectionOutline(), QRect(2, 3, 4, 2));
    // Now the plain arrows move what they selected.
    press(Qt::Key_Left);
    QCOMPARE(Form->Model.Select.Box, (viv::CellBox{1, 3, 4, 4}));
}

void KeyboardDrawingWindowTest::zoomedTheCanvasScrollsToTheCursor() {
    Form->tab->setZoom(4);
    QCOMPARE(Form->tab->scrollOffset(), QPoint(0, 0));
    press(Qt::Key_Right, 40);
    press(Qt::Key_Down, 12);
    // The cursor's cell (40, 12) shows whole at 400 %: 32 x 60 pixels from the grid's corner.
    const QPoint offset = Form->tab->scrollOffset();
    QVERIFY(offset.x() > 0 && offset.y() > 0);
    const QRect cell(40 * 32 - offset.x(), 12 * 60 - offset.y(), 32, 60);
    QVERIFY(QRect(QPoint(0, 0), Form->tab->contentsRect().size()).contains(cell));
    // Back to the start: scrolled back as far as it needs.
    press(Qt::Key_Left, 40);
    press(Qt::Key_Up, 12);
    QCOMPARE(Form->tab->scrollOffset(), QPoint(0, 0));
}

// While the pointer's button holds a figure, the release draws it to the pointer's cell: an
// arrow moving its preview and size elsewhere would show what is not drawn.
void KeyboardDrawingWindowTest::arrowsLeaveThePointersFigureWhereThePointerHoldsIt() {
    press(Qt::Key_R);
    QTest::mousePress(Form->tab, Qt::RightButton, {}, support::cellPoint(Form->tab, 2, 2));
    QTest::mouseMove(Form->tab, support::cellPoint(Form->tab, 6, 4));
    QCOMPARE(Form->StatusBar1->currentMessage(), QStringLiteral("X: 6 Y: 4  (5 x 3)"));
    press(Qt::Key_Right, 3);
    press(Qt::Key_Down);
    QCOMPARE(Form->StatusBar1->currentMessage(), QStringLiteral("X: 6 Y: 4  (5 x 3)"));
    QCOMPARE(Form->tab->overlayGlyphAt(6, 4), int('='));
    QCOMPARE(Form->tab->overlayGlyphAt(9, 5), -1);
    QTest::mouseRelease(Form->tab, Qt::RightButton, {}, support::cellPoint(Form->tab, 6, 4));
    QCOMPARE(QString::fromLatin1(lines().Get(4)), QStringLiteral("  ====="));
    QCOMPARE(QString::fromLatin1(lines().Get(5)), QString());
}

QTEST_MAIN(KeyboardDrawingWindowTest)
#include "keyboard_drawing_window_test.moc"
