// The zoom through the real main window: the Affichage menu, its keys and its greyed items, the
// level in the status bar, Ctrl with the wheel, drawing and the status text when zoomed, and the
// zoom left out of the picture and its history.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <memory>

#include "ui/widgets/tab_view.h"
#include "ui/window/essai.h"
#include "ui/window/history_items.h"
#include "ui/window/zoom_items.h"

using namespace viv::ui;

// Each test drives a freshly built TForm1 with simulated keys, clicks, drags and wheel events,
// then reads the result back from the canvas widget, the status bar, the menu actions and the
// model. Qt Test calls init before and cleanup after every test slot, so zoom level, picture and
// history never carry over from one test to the next. Within a test the steps do build on each
// other, and an expected level depends on the keys sent before it. Mouse positions come from
// cellPoint, which must be given the zoom level in force at that moment.
class ZoomWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        Form = std::make_unique<TForm1>();
        Form->show();
        // Shortcuts fire only in the active window, so the Ctrl keys would do nothing before this
        // wait succeeds.
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        Form->tab->setFocus();
    }
    void cleanup() {
        // A failed check returns from the test at once, perhaps between a press and its release,
        // but cleanup still runs and lets go of the button.
        QTest::mouseRelease(Form->tab, Qt::RightButton);  // Qt remembers held buttons
        Form->Model.MarkSaved();
        Form.reset();
    }

    void affichageSitsBeforeAideWithItsKeys();
    void keysStepThroughTheLevelsAndTheWindowKeepsItsSize();
    void ctrlWheelZoomsAroundThePointer();
    void aDragAt300DrawsTheCellsUnderThePointer();
    void zoomIsNoPartOfThePictureNorOfItsHistory();

  private:
    const viv::CanvasLines& lines() const { return Form->Model.Picture.Lines(); }
    ZoomItems& zoom() const { return *Form->Zoom; }
    // Items enabled: Zoom avant, Zoom arrière, Taille réelle.
    QList<bool> enabledItems() const {
        return {zoom().ZoomAvant1->isEnabled(), zoom().ZoomArriere1->isEnabled(),
                zoom().TailleReelle1->isEnabled()};
    }
    // The middle of a cell on the canvas scrolled to its start, at that zoom.
    QPoint cellPoint(int col, int row, int level) const {
        // A cell is 8 by 15 pixels at 100 % and grows with the level. Cell (2, 1) at level 3 gives
        // x = 2*24 + 12 = 60 and y = 1*45 + 21 = 66, counted from inside the frame. Once the
        // canvas is scrolled, the same point lies over another cell.
        return Form->tab->contentsRect().topLeft() +
               QPoint(col * 8 * level + 4 * level, row * 15 * level + 7 * level);
    }
    void key(int keyCode) { QTest::keyClick(Form->tab, Qt::Key(keyCode), Qt::ControlModifier); }

    std::unique_ptr<TForm1> Form;
};

void ZoomWindowTest::affichageSitsBeforeAideWithItsKeys() {
    QStringList titles;
    // The '&' marks the mnemonic letter in a menu title and is dropped before comparing.
    for (QAction* menu : Form->menuBar()->actions()) titles.append(menu->text().remove(u'&'));
    QCOMPARE(titles, (QStringList{"Fichier", "Édition", "Affichage", "Aide"}));
    QStringList items;
    for (QAction* item : zoom().Affichage1->actions()) items.append(item->text());
    // The empty text is the separator between the zoom items and the last one.
    QCOMPARE(items,
             (QStringList{"Zoom avant", "Zoom arrière", "Taille réelle", "", "Traits Unicode"}));
    QCOMPARE(zoom().ZoomAvant1->shortcuts(),
             (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl++")),
                                  QKeySequence(QStringLiteral("Ctrl+="))}));
    QCOMPARE(zoom().ZoomArriere1->shortcut(), QKeySequence(QStringLiteral("Ctrl+-")));
    QCOMPARE(zoom().TailleReelle1->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));

    // Every start is at 100 %: nothing to zoom out of, no level shown.
    QCOMPARE(zoom().level(), 1);
    QCOMPARE(Form->tab->zoom(), 1);
    QCOMPARE(enabledItems(), (QList<bool>{true, false, false}));
    // isVisible is true only when the parents are shown too, so this check relies on init having
    // shown the window.
    QVERIFY(!zoom().StatusZoom->isVisible());
    QVERIFY(Form->StatusBar1->isAncestorOf(zoom().StatusZoom));
}

void ZoomWindowTest::keysStepThroughTheLevelsAndTheWindowKeepsItsSize() {
    const QSize window = Form->size();
    const QRect canvas = Form->tab->geometry();
    struct Step {
        int key;
        int level;
        QList<bool> enabled;
    };
    // Each row starts from the level the row before it left. The second Ctrl+= at 4 and the Ctrl+-
    // at 1 must change nothing, and Ctrl+0 goes from 3 straight to 1.
    const Step steps[] = {
        {Qt::Key_Equal, 2, {true, true, true}},   {Qt::Key_Plus, 3, {true, true, true}},
        {Qt::Key_Equal, 4, {false, true, true}},  {Qt::Key_Equal, 4, {false, true, true}},
        {Qt::Key_Minus, 3, {true, true, true}},   {Qt::Key_0, 1, {true, false, false}},
        {Qt::Key_Minus, 1, {true, false, false}}, {Qt::Key_Plus, 2, {true, true, true}},
        {Qt::Key_Minus, 1, {true, false, false}},
    };
    for (const Step& step : steps) {
        key(step.key);
        const QString where = QStringLiteral("after %1 to %2").arg(step.key).arg(step.level);
        QVERIFY2(zoom().level() == step.level, qPrintable(where));
        QCOMPARE(Form->tab->zoom(), step.level);
        QCOMPARE(enabledItems(), step.enabled);
        QCOMPARE(zoom().StatusZoom->isVisible(), step.level != 1);
        // At 100 % the label is hidden, so its text is left unchecked there.
        if (step.level != 1) {
            QCOMPARE(zoom().StatusZoom->text(), QStringLiteral("%1 %").arg(step.level * 100));
        }
        // Showing or hiding the level label must not push the layout and resize the window or the
        // canvas.
        QCOMPARE(Form->size(), window);
        QCOMPARE(Form->tab->geometry(), canvas);
    }
    // The menu's items are the keys' actions.
    zoom().ZoomAvant1->trigger();
    zoom().ZoomAvant1->trigger();
    QCOMPARE(zoom().StatusZoom->text(), QStringLiteral("300 %"));
    zoom().TailleReelle1->trigger();
    QCOMPARE(Form->tab->zoom(), 1);
    QCOMPARE(Form->size(), window);
    // In text mode the keys are not typed.
    QTest::mouseClick(Form->bouttext, Qt::LeftButton);
    Form->tab->setFocus();
    key(Qt::Key_Equal);
    QCOMPARE(Form->tab->zoom(), 2);
    QCOMPARE(lines().Get(0), std::string());
}

void ZoomWindowTest::ctrlWheelZoomsAroundThePointer() {
    // The point stays fixed for the whole test, so the cell found under it shows whether the zoom
    // kept its anchor.
    const QPoint at = cellPoint(30, 12, 1);
    auto wheel = [&](int angle) {
        QWheelEvent event(at, Form->tab->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Form->tab, &event);
    };
    auto hoveredCell = [&] {
        // Moving to the same point makes the status bar report the cell under it at the current
        // zoom and scroll.
        QTest::mouseMove(Form->tab, at);
        return Form->StatusBar1->currentMessage();
    };
    QCOMPARE(hoveredCell(), QStringLiteral("X: 30 Y: 12"));
    // One wheel notch is 120, so 60 is half a step: the first leaves the level at 1 and the second
    // completes the step to 2.
    wheel(60);
    QCOMPARE(zoom().level(), 1);
    wheel(60);
    QCOMPARE(zoom().level(), 2);
    QCOMPARE(zoom().StatusZoom->text(), QStringLiteral("200 %"));
    QCOMPARE(hoveredCell(), QStringLiteral("X: 30 Y: 12"));
    wheel(240);
    QCOMPARE(zoom().level(), 4);
    QCOMPARE(hoveredCell(), QStringLiteral("X: 30 Y: 12"));
    // Cell 30 starts at x = 30*32 = 960 at level 4 while the pointer is still near x = 244, so the
    // canvas must have scrolled.
    QVERIFY(Form->tab->scrollOffset().x() > 0);
    // Five notches down from level 4, where three already reach 1: the surplus must be ignored.
    wheel(-120 * 5);
    QCOMPARE(zoom().level(), 1);
    QVERIFY(!zoom().StatusZoom->isVisible());
    QCOMPARE(Form->tab->scrollOffset(), QPoint(0, 0));
}

void ZoomWindowTest::aDragAt300DrawsTheCellsUnderThePointer() {
    key(Qt::Key_Equal);
    key(Qt::Key_Equal);
    QCOMPARE(Form->tab->zoom(), 3);
    QTest::keyClick(Form->tab, Qt::Key_R);  // the rectangle
    QTest::mousePress(Form->tab, Qt::RightButton, {}, cellPoint(2, 1, 3));
    QTest::mouseMove(Form->tab, cellPoint(6, 3, 3));
    // The size counts both end cells: 6 - 2 + 1 = 5 columns and 3 - 1 + 1 = 3 rows.
    QCOMPARE(Form->StatusBar1->currentMessage(), QStringLiteral("X: 6 Y: 3  (5 x 3)"));
    // The preview shows on the cells the release will draw.
    QCOMPARE(Form->tab->overlayGlyphAt(6, 3), int('='));
    // Column 7 is just past the right edge, and -1 means the preview has no glyph there.
    QCOMPARE(Form->tab->overlayGlyphAt(7, 3), -1);
    QTest::mouseRelease(Form->tab, Qt::RightButton, {}, cellPoint(6, 3, 3));
    // Rows 0 and 4 border the rectangle; if either held text, the drag would have been mapped to
    // the wrong rows.
    QCOMPARE(QString::fromLatin1(lines().Get(0)), QString());
    QCOMPARE(QString::fromLatin1(lines().Get(1)), QStringLiteral("  ====="));
    QCOMPARE(QString::fromLatin1(lines().Get(2)), QStringLiteral("  =   ="));
    QCOMPARE(QString::fromLatin1(lines().Get(3)), QStringLiteral("  ====="));
    QCOMPARE(QString::fromLatin1(lines().Get(4)), QString());
}

void ZoomWindowTest::zoomIsNoPartOfThePictureNorOfItsHistory() {
    QTest::keyClick(Form->tab, Qt::Key_L);
    QTest::mousePress(Form->tab, Qt::RightButton, {}, cellPoint(1, 1, 1));
    QTest::mouseRelease(Form->tab, Qt::RightButton, {}, cellPoint(5, 1, 1));
    // Drawing the line modified the picture, so it is marked saved here; otherwise the Modified
    // check after zooming could not pass.
    Form->Model.MarkSaved();
    const uint64_t revision = Form->Model.Picture.Revision();
    const QString undo = Form->History->Annuler1->text();
    QCOMPARE(undo, QStringLiteral("Annuler : Trait droit"));

    key(Qt::Key_Equal);
    key(Qt::Key_Equal);
    key(Qt::Key_Minus);
    QCOMPARE(Form->tab->zoom(), 2);
    QCOMPARE(Form->Model.Picture.Revision(), revision);
    QVERIFY(!Form->Model.Modified());
    QCOMPARE(Form->History->Annuler1->text(), undo);
    // An undone step would enable Retablir1, so this shows that Ctrl+- did not go through the
    // history.
    QVERIFY(!Form->History->Retablir1->isEnabled());

    // Annuler takes back the line, not a zoom.
    Form->History->Annuler1->trigger();
    QCOMPARE(lines().Get(1), std::string());
    QCOMPARE(Form->tab->zoom(), 2);
    QCOMPARE(zoom().StatusZoom->text(), QStringLiteral("200 %"));
}

// Creates the QApplication the widgets need and runs the private slots. The moc include below is
// needed because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(ZoomWindowTest)
#include "zoom_window_test.moc"
