/*
 * Drives the real main window, TForm1, with synthetic clicks, keys and drags, then checks the
 * picture in its model, the widgets' states and the boxes and dialogs it opens. A test acts on the
 * widgets or on the Document and Canvas objects behind them, and reads the result through
 * picture(), which is the same canvas the window draws. Picture text is turned into QString by the
 * helpers at the top, so that a failed comparison prints something readable. Message boxes and
 * file dialogs hold up the call that opens them, so the object that answers or watches them has to
 * exist before the trigger.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "canvas/canvas_lines.h"
#include "support/canvas_pointer.h"
#include "support/file_dialog_watcher.h"
#include "support/message_box_answerer.h"
#include "support/recovery_bytes.h"
#include "ui/widgets/app_title.h"
#include "ui/widgets/apropos.h"
#include "ui/widgets/brush_box.h"
#include "ui/widgets/size_box.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/document.h"
#include "ui/window/essai.h"
#include "ui/window/picture_canvas.h"

using namespace viv::ui;

namespace {

// Canvas bytes as text that a failing comparison can print.
QString bytes(const std::string& text) {
    // Latin-1 gives each byte the code point of the same number, so two results are equal exactly
    // when the bytes are. Byte 0x96 becomes U+0096, not the en dash it stands for in Windows-1252.
    return QString::fromLatin1(text);
}

// The first count lines joined by "\n", so that a failure shows the picture.
QString topLines(const viv::Canvas& canvas, int count) {
    // The separator goes between lines only, so count lines hold count - 1 breaks.
    // rightDragDrawsWithTheChosenTool counts back the same way, breaks plus one, to know how many
    // lines to compare.
    std::string picture;
    for (int i = 0; i < count; ++i) {
        if (i > 0) picture += '\n';
        picture += canvas.Lines().Get(i);
    }
    return bytes(picture);
}

// Takes the count from the canvas itself, so a comparison also fails on surplus lines at the
// bottom.
QString allLines(const viv::Canvas& canvas) {
    return topLines(canvas, canvas.Lines().Count());
}

// Joins expected lines the way topLines joins the canvas's, so that the two can be compared
// directly.
QString linesOf(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines) text.append(bytes(line));
    return text.join(u'\n');
}

// The text of count + 1 empty lines, as the canvas joins them: 20 empty lines are 19 breaks, with
// none after the last.
std::string lineBreaks(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "\r\n";
    return text;
}

// The control of the window that holds the focus (an edit field inside a box counts as
// the box).
QWidget* focusedControl(const TForm1& form) {
    // Climbs from the focused widget to the ancestor that sits directly in the central widget.
    // With no focus, or a focus outside the central widget, the climb runs out of parents and the
    // result is null.
    QWidget* focus = QApplication::focusWidget();
    while (focus && focus->parentWidget() != form.centralWidget()) focus = focus->parentWidget();
    return focus;
}

// The names a file dialog lists in its folder, sorted.
QStringList listedNames(const QFileDialog& dialog) {
    // The list is found by the object name it has inside Qt's own file dialog. Where there is no
    // such child the result is an empty list, not a crash.
    const auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    if (!view) return names;
    // The model is a tree of folders and the view shows the children of one node, so rows are
    // counted and read under that node, not at the top.
    const QModelIndex folder = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(folder); ++row)
        names << view->model()->index(row, 0, folder).data().toString();
    // Sorted here so that the expected lists don't depend on the order the view shows.
    names.sort();
    return names;
}

QStringList typeListTexts(const QFileDialog& dialog) {
    const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QStringList texts;
    // The null test sits in the loop condition, so a missing list gives no texts.
    for (int i = 0; types && i < types->count(); ++i) texts << types->itemText(i);
    return texts;
}

}  // namespace

// Qt Test runs the private slots as tests; one ending in _data fills the table for the slot named
// without it. init and cleanup run around each row as well, so rows of a table don't share a
// window. The helpers below are outside the slots section because they would otherwise run as
// tests.
class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startState();
    void controlsSitAtTheirPlaces_data();
    void controlsSitAtTheirPlaces();
    void focusOrder();
    void statusBarRunsAlongTheBottom();

    void rightDragDrawsWithTheChosenTool_data();
    void rightDragDrawsWithTheChosenTool();
    void statusFollowsThePointerInTextMode();
    void statusTextOutlivesAMenuHover();
    void drawModeCutsTypedTextToTheGrid();
    void pencilClickedAgainCutsAgain();
    void focusLossEndsTheDrag();

    void clearAsksThenEmpties_data();
    void clearAsksThenEmpties();
    void escapeDuringADragAsksNothing();
    void blanchirOnAFreshCanvas_data();
    void blanchirOnAFreshCanvas();
    void blanchirKeepsWhatLiesOutsideTheGrid();
    void brushBoxSetsTheBrush();

    void sizeBoxesResizeCanvasAndWindow_data();
    void sizeBoxesResizeCanvasAndWindow();
    void rowBoxIgnoresHalfTypedSizes();
    void recoveredPictureComesBackOnItsGrid_data();
    void recoveredPictureComesBackOnItsGrid();

    void openAsksToFit_data();
    void openAsksToFit();
    void openOfUtf8AsksToConvertFirst_data();
    void openOfUtf8AsksToConvertFirst();
    void openFailureLeavesTheCanvas();
    void saveWritesTheCanvasText();
    void saveFailureIsReported();
    void fileDialogsSitAThirdOfTheWayDown_data();
    void fileDialogsSitAThirdOfTheWayDown();
    void openDialogNamesItsTypesWithoutPatternsAndStillFilters();

    void aboutBoxShowsAndHides();
    void aboutBoxIsAWindowOfItsOwn();
    void quitterClosesTheWindow();

  private:
    // Pixel position of the middle of a cell, in tab's own coordinates.
    // A right-button drag through cells (column, row): press, moves, release.
    void rightDrag(const QList<QPoint>& path);
    // Finds a button by its object name, which lets the data tables name tools as text. The result
    // is null when no button has the name.
    QToolButton* button(const char* name) const {
        return Form->findChild<QToolButton*>(QLatin1String(name));
    }
    // Refers into the current window's model, so the reference is good only while that window
    // lives. Calling this again after Form is replaced gives the new window's canvas.
    viv::Canvas& picture() const { return Form->Model.Picture; }

    // Owned here and replaced by init. A test may replace or reset it itself: cleanup's reset does
    // nothing on an empty pointer.
    std::unique_ptr<TForm1> Form;
};

// Qt Test calls this once, before the first init, so no window is made outside the test mode.
void WindowTest::initTestCase() {
    // The file dialogs remember their last folder in Qt's settings; keep the user's apart.
    QStandardPaths::setTestModeEnabled(true);
}

void WindowTest::init() {
    Form = std::make_unique<TForm1>();
    Form->show();
    // Keyboard focus belongs to the active window. Until this one is active
    // QApplication::focusWidget() can be null, and the tests that send keys to it would have no
    // target.
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
}

void WindowTest::cleanup() {
    Form.reset();
}

// The first point is the press, the last the release, and those between are moves. Two points
// therefore send no move: {5, 0} twice is a plain click on one cell. To have a move on the final
// cell, repeat it, as {1, 1}, {3, 4}, {3, 4}. The path must not be empty.
void WindowTest::rightDrag(const QList<QPoint>& path) {
    QTest::mousePress(Form->tab, Qt::RightButton, {},
                      support::cellPoint(Form->tab, path.front().x(), path.front().y()));
    // Stops one short of the end, because the last point belongs to the release.
    for (qsizetype i = 1; i + 1 < path.size(); ++i) {
        QTest::mouseMove(Form->tab, support::cellPoint(Form->tab, path[i].x(), path[i].y()));
    }
    QTest::mouseRelease(Form->tab, Qt::RightButton, {},
                        support::cellPoint(Form->tab, path.back().x(), path.back().y()));
}

void WindowTest::startState() {
    QCOMPARE(picture().Lines().Count(), 20);
    // Twenty empty lines, not one empty text: the 19 breaks show that the rows exist before
    // anything is drawn.
    QCOMPARE(bytes(picture().Lines().Text()), bytes(lineBreaks(19)));
    QCOMPARE(picture().GridCols, 60);
    QCOMPARE(picture().GridRows, 20);
    QCOMPARE(Form->ComboBox1->currentText(), QStringLiteral("="));
    QCOMPARE(bytes(picture().Brush), QStringLiteral("="));
    QVERIFY(Form->boutdess->isChecked());
    QVERIFY(Form->butcourbe->isChecked());
    QVERIFY(Form->Model.DrawMode);
    QVERIFY(Form->tab->isReadOnly());
    // The typing limit is the grid's width of 60 columns.
    QCOMPARE(Form->tab->maxLength(), 60);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form->tab));
    QCOMPARE(Form->windowTitle(), QStringLiteral("Vivurovad"));
    QVERIFY(!Form->windowIcon().pixmap(32, 32).isNull());
    QCOMPARE(Form->size(), QSize(583, 400));
    QVERIFY(!Form->AboutBox->isVisible());
}

// Places are in the central widget's coordinates, which the test makes sure of by checking the
// parent first.
void WindowTest::controlsSitAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("boutdess") << "boutdess" << QRect(8, 8, 33, 25);
    QTest::newRow("bouttext") << "bouttext" << QRect(40, 8, 33, 25);
    QTest::newRow("ComboBox1") << "ComboBox1" << QRect(8, 40, 65, 23);
    QTest::newRow("butdroite") << "butdroite" << QRect(8, 80, 33, 33);
    QTest::newRow("butcourbe") << "butcourbe" << QRect(40, 80, 33, 33);
    QTest::newRow("butrect") << "butrect" << QRect(8, 112, 33, 33);
    QTest::newRow("SpeedButton1") << "SpeedButton1" << QRect(40, 112, 33, 33);
    QTest::newRow("SpeedButton2") << "SpeedButton2" << QRect(8, 144, 33, 33);
    QTest::newRow("SpeedButton3") << "SpeedButton3" << QRect(40, 144, 33, 33);
    QTest::newRow("SpinEdit1") << "SpinEdit1" << QRect(8, 192, 65, 26);
    QTest::newRow("SpinEdit2") << "SpinEdit2" << QRect(8, 224, 65, 26);
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(8, 256, 73, 33);
    QTest::newRow("BitBtn2") << "BitBtn2" << QRect(8, 288, 73, 33);
    // One cell more than the grid each way: (60 + 1) * 8 = 488 wide and (20 + 1) * 15 = 315 high.
    QTest::newRow("tab") << "tab" << QRect(80, 8, 488, 315);
}

void WindowTest::controlsSitAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    auto* control = Form->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), Form->centralWidget());
    QCOMPARE(control->geometry(), place);
}

// Starts from the canvas, which has the focus in a new window, and goes once round: the sixth Tab
// comes back to it.
void WindowTest::focusOrder() {
    const QList<QWidget*> expected = {Form->ComboBox1, Form->BitBtn1, Form->SpinEdit1,
                                      Form->SpinEdit2, Form->BitBtn2, Form->tab};
    for (QWidget* next : expected) {
        // The key goes to whichever widget has the focus now, perhaps a field inside a box;
        // focusedControl then maps that field back to its box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedControl(*Form), next);
    }
}

void WindowTest::statusBarRunsAlongTheBottom() {
    QVERIFY(Form->StatusBar1->isSizeGripEnabled());
    for (const int rows : {20, 33}) {  // the row box changes the window's height
        Form->SpinEdit2->setText(QString::number(rows));
        // The bar is laid out again after the window changes height, which may take a turn of the
        // event loop, hence the retry. At 33 rows the window is 590 high, so the bar's top is at
        // 590 - 19 = 571.
        QTRY_COMPARE(Form->StatusBar1->geometry(),
                     QRect(0, Form->height() - 19, Form->width(), 19));
    }
}

void WindowTest::rightDragDrawsWithTheChosenTool_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QList<QPoint>>("path");
    QTest::addColumn<QString>("expected");
    // Freehand marks the cell of each event: columns 1 and 2 in row 1, then 3 and 4 in row 2.
    QTest::newRow("freehand") << "butcourbe" << QList<QPoint>{{1, 1}, {2, 1}, {3, 2}, {4, 2}}
                              << "\n ==\n   ==\n";
    QTest::newRow("line") << "butdroite" << QList<QPoint>{{1, 1}, {3, 1}, {5, 1}} << "\n =====\n\n";
    // Only the press and release cells shape the rectangle, here columns 1 to 4 and rows 1 to 3.
    // The move through {2, 2} must leave no trace of a smaller one.
    QTest::newRow("rectangle") << "butrect" << QList<QPoint>{{1, 1}, {2, 2}, {4, 3}}
                               << "\n ====\n =  =\n ====";
    // Pressed at the centre and released one row below: the circle reaches one row up and down,
    // and two columns to either side.
    QTest::newRow("circle") << "SpeedButton1" << QList<QPoint>{{4, 3}, {4, 4}}
                            << "\n\n   ===\n  =   =\n   ===";
    // The block fills columns 1 to 3 but rows 1 and 2 only; the release row, 3, stays empty.
    QTest::newRow("block") << "SpeedButton2" << QList<QPoint>{{1, 1}, {3, 3}} << "\n ===\n ===\n";
    // Filling from column 2 of an empty row paints columns 0 to 2 of that row and leaves its
    // neighbours empty.
    QTest::newRow("fill") << "SpeedButton3" << QList<QPoint>{{2, 1}, {2, 1}} << "\n===\n\n";
}

void WindowTest::rightDragDrawsWithTheChosenTool() {
    QFETCH(QString, tool);
    QFETCH(QList<QPoint>, path);
    QFETCH(QString, expected);
    // Tools are chosen with the left button and used with the right one.
    QTest::mouseClick(button(qPrintable(tool)), Qt::LeftButton);
    QVERIFY(button(qPrintable(tool))->isChecked());
    rightDrag(path);
    // "\n =====\n\n" has three breaks, so four lines are compared, the last two of them empty.
    const int rows = static_cast<int>(expected.count(u'\n')) + 1;
    QCOMPARE(topLines(picture(), rows), expected);
    QVERIFY(!Form->Model.ButtonHeld);
}

void WindowTest::statusFollowsThePointerInTextMode() {
    QTest::mouseClick(Form->bouttext, Qt::LeftButton);
    QVERIFY(!Form->Model.DrawMode);
    QVERIFY(!Form->tab->isReadOnly());
    QTest::mousePress(Form->tab, Qt::RightButton, {}, support::cellPoint(Form->tab, 1, 1));
    QTest::mouseMove(Form->tab, support::cellPoint(Form->tab, 3, 4));
    // Read before the release, so the text can only come from the press or the move.
    QCOMPARE(Form->StatusBar1->currentMessage(), QStringLiteral("X: 3 Y: 4"));
    QTest::mouseRelease(Form->tab, Qt::RightButton, {}, support::cellPoint(Form->tab, 3, 4));
    // Five lines, all empty: in text mode a right drag reports its cell but draws nothing.
    QCOMPARE(topLines(picture(), 5), QStringLiteral("\n\n\n\n"));
}

// Qt shows a menu item's status tip in the window's status bar while the pointer is over the
// item, and no item has one: the pointer's cell would give way to an empty text.
void WindowTest::statusTextOutlivesAMenuHover() {
    // The last cell is given twice so that a move reaches it before the release.
    rightDrag({{1, 1}, {3, 4}, {3, 4}});
    const QString status = QStringLiteral("X: 3 Y: 4");
    QCOMPARE(Form->StatusBar1->currentMessage(), status);

    QMenuBar* bar = Form->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(Form->Fichier1->menuAction()).center());
    QVERIFY(QTest::qWaitForWindowExposed(Form->Fichier1));
    for (QAction* item : {Form->Nouveau1, Form->Ouvrir1, Form->Quitter1}) {
        QTest::mouseMove(Form->Fichier1, Form->Fichier1->actionGeometry(item).center());
        // Waits until the menu has taken the item as its active one; checked earlier, the status
        // bar might not have met the hover yet.
        QTRY_COMPARE(Form->Fichier1->activeAction(), item);
        QCOMPARE(Form->StatusBar1->currentMessage(), status);
    }
    // A tip sent as a QAction sends it, empty or not, from the menu bar up to the window.
    for (const QString& tip : {QString(), QStringLiteral("Ouvrir un fichier")}) {
        QStatusTipEvent event(tip);
        QApplication::sendEvent(bar, &event);
        QCOMPARE(Form->StatusBar1->currentMessage(), status);
    }
    Form->Fichier1->close();
    QCOMPARE(Form->StatusBar1->currentMessage(), status);

    // Ignoring the tips must not freeze the bar: the next drag still puts its own cell there.
    rightDrag({{7, 2}, {7, 2}, {7, 2}});
    QCOMPARE(Form->StatusBar1->currentMessage(), QStringLiteral("X: 7 Y: 2"));
}

void WindowTest::drawModeCutsTypedTextToTheGrid() {
    std::vector<std::string> lines(30, std::string(90, 'x'));
    lines[0].clear();
    picture().StartWith(lines);
    // The picture was replaced behind the canvas widget's back, so the widget is told to catch up
    // before it gets keys.
    Form->tab->refreshChanged();
    QTest::mouseClick(Form->bouttext, Qt::LeftButton);
    QTest::keyClicks(Form->tab, "ab");
    QCOMPARE(bytes(picture().Lines().Get(0)), QStringLiteral("ab"));
    QTest::mouseClick(Form->boutdess, Qt::LeftButton);
    QVERIFY(Form->Model.DrawMode);
    QVERIFY(Form->tab->isReadOnly());
    // Back in draw mode the 30 lines are cut to 20 and those of 90 characters to 60. "ab" is
    // shorter than the grid and stays as it is, without padding.
    QCOMPARE(picture().Lines().Count(), 20);
    QCOMPARE(bytes(picture().Lines().Get(0)), QStringLiteral("ab"));
    QCOMPARE(bytes(picture().Lines().Get(19)), QString(60, u'x'));
}

void WindowTest::pencilClickedAgainCutsAgain() {
    picture().StartWith(std::vector<std::string>(25, std::string(70, 'x')));
    // The pencil is already chosen here, so the cut has to come from the click itself and not from
    // a change of mode: 25 lines of 70 become 20 of 60.
    QTest::mouseClick(Form->boutdess, Qt::LeftButton);
    QVERIFY(Form->boutdess->isChecked());
    QCOMPARE(picture().Lines().Count(), 20);
    QCOMPARE(bytes(picture().Lines().Get(0)), QString(60, u'x'));
}

void WindowTest::focusLossEndsTheDrag() {
    QTest::mousePress(Form->tab, Qt::RightButton, {}, support::cellPoint(Form->tab, 1, 1));
    QVERIFY(Form->Model.ButtonHeld);
    // Tab is pressed while the right button is still down, which moves the focus away in the
    // middle of the drag.
    QTest::keyClick(Form->tab, Qt::Key_Tab);
    QCOMPARE(focusedControl(*Form), static_cast<QWidget*>(Form->ComboBox1));
    QVERIFY(!Form->Model.ButtonHeld);
    QTest::mouseMove(Form->tab, support::cellPoint(Form->tab, 3, 1));
    QTest::mouseRelease(Form->tab, Qt::RightButton, {}, support::cellPoint(Form->tab, 6, 1));
    // The move after the focus loss draws nothing; the release still arrives as one.
    QCOMPARE(bytes(picture().Lines().Get(1)), QStringLiteral(" =    ="));
}

void WindowTest::clearAsksThenEmpties_data() {
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("ok");
    // "button" and "menu" click; any other trigger is a control that Esc is pressed on.
    for (const char* trigger : {"button", "menu", "tab", "ComboBox1", "BitBtn1", "BitBtn2"}) {
        QTest::addRow("%s OK", trigger) << trigger << true;
        QTest::addRow("%s Cancel", trigger) << trigger << false;
    }
}

void WindowTest::clearAsksThenEmpties() {
    QFETCH(QString, trigger);
    QFETCH(bool, ok);
    // A wider grid leaves the typing limit alone for now. The limit checked at the end shows
    // whether clearing went ahead: 80 after OK, still 60 after Cancel.
    Form->SpinEdit1->setText(QStringLiteral("80"));
    // Puts a mark in the picture, so that the Cancel rows have something that must survive.
    rightDrag({{5, 0}, {5, 0}});
    const std::string before = picture().Lines().Text();
    MessageBoxAnswerer answerer(ok ? QMessageBox::Ok : QMessageBox::Cancel);
    if (trigger == u"button") {
        QTest::mouseClick(Form->BitBtn1, Qt::LeftButton);
    } else if (trigger == u"menu") {
        Form->Nouveau1->trigger();
    } else {
        Form->findChild<QWidget*>(trigger)->setFocus();
        // Sent to the focused widget, not to the named control, since a box may hand its focus to
        // the field inside it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
    QCOMPARE(answerer.Boxes[0].Title, QStringLiteral("Boîte message"));
    QCOMPARE(answerer.Boxes[0].Text, QStringLiteral("EFFACER votre chef-d'oeuvre ??"));
    QCOMPARE(answerer.Boxes[0].Icon, QMessageBox::NoIcon);
    if (ok) {
        // Clearing doesn't give back the text of a new window exactly: the twentieth line holds
        // one space after the 19 breaks.
        QCOMPARE(bytes(picture().Lines().Text()), bytes(lineBreaks(19) + " "));
        QCOMPARE(Form->tab->maxLength(), 80);
    } else {
        QCOMPARE(bytes(picture().Lines().Text()), bytes(before));
        QCOMPARE(Form->tab->maxLength(), 60);
    }
}

void WindowTest::escapeDuringADragAsksNothing() {
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    QTest::mousePress(Form->tab, Qt::RightButton, {}, support::cellPoint(Form->tab, 2, 2));
    QTest::keyClick(Form->tab, Qt::Key_Escape);
    QTest::mouseRelease(Form->tab, Qt::RightButton, {}, support::cellPoint(Form->tab, 2, 2));
    // Shift+Esc, with no drag going on, must not ask either.
    QTest::keyClick(Form->tab, Qt::Key_Escape, Qt::ShiftModifier);
    // Gives a box that opens late the time to appear, so that the empty list means something.
    QTest::qWait(30);
    QVERIFY(answerer.Boxes.isEmpty());
    // Esc cancelled the drag instead: the press cell is taken back.
    QCOMPARE(bytes(picture().Lines().Get(2)), QString());
}

void WindowTest::blanchirOnAFreshCanvas_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("button") << false;
    QTest::newRow("Alt+B") << true;
}

void WindowTest::blanchirOnAFreshCanvas() {
    QFETCH(bool, byKey);
    // A brush other than the starting "=", to show that blanking leaves the chosen brush alone.
    picture().Brush = "#";
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    if (byKey) {
        QTest::keyClick(Form.get(), Qt::Key_B, Qt::AltModifier);
    } else {
        QTest::mouseClick(Form->BitBtn2, Qt::LeftButton);
    }
    // A mnemonic clicks its button after a short animation.
    QTRY_COMPARE(answerer.Boxes.size(), qsizetype(1));
    QCOMPARE(answerer.Boxes[0].Text, QStringLiteral("BLANCHIR votre chef-d'oeuvre ??"));
    // Blanking writes spaces into the grid's cells, so the empty lines of a new window become 20
    // lines of 60 spaces.
    QCOMPARE(allLines(picture()), linesOf(std::vector<std::string>(20, std::string(60, ' '))));
    QCOMPARE(bytes(picture().Brush), QStringLiteral("#"));
    QCOMPARE(Form->Model.Anchor, (viv::Cell{0, 0}));
}

void WindowTest::blanchirKeepsWhatLiesOutsideTheGrid() {
    // Five lines and ten columns more than the grid, so that there is text on both sides of its
    // edge.
    const std::vector<std::string> full(25, std::string(70, 'x'));
    picture().StartWith(full);
    {
        // Kept in a block so that this answerer is gone before the one that says OK is made.
        MessageBoxAnswerer answerer(QMessageBox::Cancel);
        QTest::mouseClick(Form->BitBtn2, Qt::LeftButton);
        QCOMPARE(allLines(picture()), linesOf(full));
    }
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    QTest::mouseClick(Form->BitBtn2, Qt::LeftButton);
    std::vector<std::string> expected = full;
    for (int i = 0; i < 20; ++i) expected[i] = std::string(60, ' ') + std::string(10, 'x');
    QCOMPARE(allLines(picture()), linesOf(expected));
}

void WindowTest::brushBoxSetsTheBrush() {
    Form->ComboBox1->setFocus();
    // Selects the current brush so that the typed character replaces it.
    Form->ComboBox1->lineEdit()->selectAll();
    QTest::keyClicks(Form->ComboBox1, "#");
    QCOMPARE(bytes(picture().Brush), QStringLiteral("#"));
    Form->ComboBox1->setCurrentIndex(6);  // the en dash, byte 0x96
    // Both sides are U+0096 here, since bytes() keeps the byte's number. An en dash in the literal
    // would not match.
    QCOMPARE(bytes(picture().Brush), QStringLiteral("\x96"));
    rightDrag({{0, 0}, {0, 0}});
    QCOMPARE(bytes(picture().Lines().Get(0)), QStringLiteral("\x96"));
}

// The canvas is one cell larger than the grid: 75 * 8 = 600 for 74 columns, 34 * 15 = 510 for 33
// rows. The window follows it, 95 wider (600 + 95 = 695, 168 + 95 = 263) or 80 higher (510 + 80 =
// 590), until 75 columns or 34 rows, where it is back at its starting 583 by 400 while the canvas
// keeps growing.
void WindowTest::sizeBoxesResizeCanvasAndWindow_data() {
    QTest::addColumn<bool>("columns");
    QTest::addColumn<int>("value");
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QSize>("window");
    QTest::newRow("74 columns") << true << 74 << QSize(600, 315) << QSize(695, 400);
    QTest::newRow("75 columns") << true << 75 << QSize(608, 315) << QSize(583, 400);
    QTest::newRow("20 columns") << true << 20 << QSize(168, 315) << QSize(263, 400);
    QTest::newRow("33 rows") << false << 33 << QSize(488, 510) << QSize(583, 590);
    QTest::newRow("34 rows") << false << 34 << QSize(488, 525) << QSize(583, 400);
}

void WindowTest::sizeBoxesResizeCanvasAndWindow() {
    QFETCH(bool, columns);
    QFETCH(int, value);
    QFETCH(QSize, canvas);
    QFETCH(QSize, window);
    (columns ? Form->SpinEdit1 : Form->SpinEdit2)->setText(QString::number(value));
    // The new size is there as soon as the box's text changes, without waiting for Enter or a loss
    // of focus.
    QCOMPARE(columns ? picture().GridCols : picture().GridRows, value);
    QCOMPARE(Form->tab->size(), canvas);
    QCOMPARE(Form->size(), window);
    // The text is left alone by a size change.
    QCOMPARE(picture().Lines().Count(), 20);
}

// The row box applies a number as it is typed, but only one in its range of 20 to 50. Anything
// else stays in the box as text and the grid keeps its last good size.
void WindowTest::rowBoxIgnoresHalfTypedSizes() {
    Form->SpinEdit2->setFocus();
    Form->SpinEdit2->selectAll();
    QTest::keyClicks(Form->SpinEdit2, "5");
    QCOMPARE(Form->SpinEdit2->text(), QStringLiteral("5"));
    QCOMPARE(picture().GridRows, 20);
    QCOMPARE(Form->tab->height(), 315);
    // The second digit makes "50", which is in range and takes effect at once.
    QTest::keyClicks(Form->SpinEdit2, "0");
    QCOMPARE(picture().GridRows, 50);

    for (const char* halfTyped : {"-", "-3", "", "0"}) {
        Form->SpinEdit2->setText(QString::fromLatin1(halfTyped));
        QCOMPARE(picture().GridRows, 50);
    }

    Form->SpinEdit2->selectAll();
    QTest::keyClicks(Form->SpinEdit2, "33");
    QCOMPARE(picture().GridRows, 33);
    Form->SpinEdit2->selectAll();
    // Both steps are refused, "9" as too small and "99" as too large, so the grid keeps the 33
    // typed before.
    QTest::keyClicks(Form->SpinEdit2, "99");
    QCOMPARE(picture().GridRows, 33);
    // Leaving the box clamps the number, which then becomes the grid's size.
    Form->BitBtn2->setFocus(Qt::TabFocusReason);
    QCOMPARE(Form->SpinEdit2->text(), QStringLiteral("50"));
    QCOMPARE(picture().GridRows, 50);
}

// A picture left by a crash, in a recovery file made from its documented format: it comes back
// on the grid it was drawn on, set through the size boxes, so that the canvas shows every cell
// of it; an older file without its grid leaves the grid as it is, and a size out of the range is
// brought into it.
void WindowTest::recoveredPictureComesBackOnItsGrid_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("grid");  // the file's grid line after "grid "
    QTest::addColumn<QSize>("comesBackOn");
    QTest::newRow("drawnOn100x50") << 2 << "100 50" << QSize(100, 50);
    QTest::newRow("drawnOn73x41") << 2 << "73 41" << QSize(73, 41);
    // An older file carries no grid, so the new window's own 60 by 20 stays.
    QTest::newRow("olderFileWithoutItsGrid") << 1 << QString() << QSize(60, 20);
    // The two sizes are brought into range separately: 400 columns become 100, and 0 rows become
    // 20.
    QTest::newRow("sizesPastTheRange") << 2 << "400 0" << QSize(100, 20);
}

void WindowTest::recoveredPictureComesBackOnItsGrid() {
    QFETCH(int, version);
    QFETCH(QString, grid);
    QFETCH(QSize, comesBackOn);
    QTemporaryDir state;
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    // A failing check returns from the test at once; the guard puts the variable back on that way
    // out too, so later tests don't see this folder.
    const auto restore = qScopeGuard([&] { qputenv("XDG_STATE_HOME", oldState); });
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    QVERIFY(QDir(state.path()).mkpath(QStringLiteral("vivurovad")));
    // Cells past column 60 and row 20, and one inside every grid.
    const QList<QPoint> cells = {{3, 2}, {75, 10}, {40, 33}, {99, 49}};
    // One line per row of the largest grid, with the marked rows filled in below and the others
    // left empty.
    std::vector<std::string> lines(50);
    for (const QPoint& cell : cells) {
        std::string& line = lines[static_cast<size_t>(cell.y())];
        // Padding to the cell's column makes the mark land on it: for {3, 2} the line becomes
        // three spaces and "#".
        line.resize(static_cast<size_t>(cell.x()), ' ');
        line += '#';
    }
    support::RecoveryHeader header{.Version = version};
    // Version 1 has no grid, so the header's field is left at its default.
    if (version > 1) header.Grid = grid.toStdString();
    QFile file(
        state.filePath(QStringLiteral("vivurovad/recovery-4242-0123456789abcdef.vivurovad")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const std::string recovery = support::recoveryFileBytes(header, viv::JoinLines(lines));
    QCOMPARE(file.write(recovery.data(), qint64(recovery.size())), qint64(recovery.size()));
    // Closing writes out what is still buffered, before the window looks for the file.
    file.close();

    // init built its window before the recovery file existed, so a new one takes its place.
    Form = std::make_unique<TForm1>();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    {
        MessageBoxAnswerer answerer(QStringLiteral("Récupérer"));
        // An empty path stands for a start without a file to open; the one box expected is the
        // offer to recover.
        Form->start(QString());
        QCOMPARE(answerer.Boxes.size(), qsizetype(1));
    }
    // The whole text comes back even when the grid is smaller: marks outside the grid are still in
    // the picture, only not shown.
    QCOMPARE(bytes(picture().Lines().Text()), bytes(viv::JoinLines(lines)));
    QCOMPARE(QSize(picture().GridCols, picture().GridRows), comesBackOn);
    QCOMPARE(Form->SpinEdit1->text(), QString::number(comesBackOn.width()));
    QCOMPARE(Form->SpinEdit2->text(), QString::number(comesBackOn.height()));
    QCOMPARE(Form->tab->size(), QSize((comesBackOn.width() + 1) * viv::kCellWidth,
                                      (comesBackOn.height() + 1) * viv::kCellHeight));
    const QImage shown = Form->tab->grab().toImage();
    for (const QPoint& cell : cells) {
        const QRect area(Form->tab->contentsRect().topLeft() +
                             QPoint(viv::CellLeft(cell.x()), viv::CellTop(cell.y())),
                         QSize(viv::kCellWidth, viv::kCellHeight));
        // Counts dark pixels inside the cell; any at all means the mark was drawn.
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (shown.rect().contains(x, y) && qGray(shown.pixel(x, y)) < 128) ++ink;
        // All four marks show on 100 by 50; {3, 2} and {40, 33} on 73 by 41; {3, 2} and {75, 10}
        // on 100 by 20; {3, 2} alone on 60 by 20.
        const bool inGrid = cell.x() < comesBackOn.width() && cell.y() < comesBackOn.height();
        QVERIFY2((ink > 0) == inGrid, qPrintable(QStringLiteral("cell %1, %2: %3 dark pixels")
                                                     .arg(cell.x())
                                                     .arg(cell.y())
                                                     .arg(ink)));
    }
    // Annuler takes the picture back, not the grid, as after a size the user chose.
    Form->Model.Undo();
    // The undo went straight to the model, so the canvas and the boxes get their chance to follow
    // before the sizes are compared.
    Form->Canvas->refresh();
    QCOMPARE(QSize(picture().GridCols, picture().GridRows), comesBackOn);
    QCOMPARE(Form->SpinEdit1->text(), QString::number(comesBackOn.width()));
}

void WindowTest::openAsksToFit_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void WindowTest::openAsksToFit() {
    QFETCH(bool, ok);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grand.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Thirty lines of 80, past the grid both ways, so fitting has to cut both lines and columns.
    for (int i = 0; i < 30; ++i) file.write(QByteArray(80, 'o') + "\r\n");
    file.close();

    MessageBoxAnswerer answerer(ok ? QMessageBox::Ok : QMessageBox::Cancel);
    // Called directly with a path, which leaves the file dialog out of the test.
    Form->Document->openPicture(path);
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
    QCOMPARE(answerer.Boxes[0].Text, QStringLiteral("Adapter le fichier a la bonne taille?"));
    const int rows = ok ? 20 : 31;  // the file's last line break starts one more, empty line
    QCOMPARE(picture().Lines().Count(), rows);
    QCOMPARE(bytes(picture().Lines().Get(0)), QString(ok ? 60 : 80, u'o'));
    QCOMPARE(bytes(picture().Lines().Get(19)), QString(ok ? 60 : 80, u'o'));
}

// A file another editor wrote in UTF-8 (valid, with a multi-byte sequence) asks, before the
// fitting question, whether to convert it; plain ASCII and Windows-1252 bytes, which are not
// UTF-8, open as they always did, asking only to fit.
void WindowTest::openOfUtf8AsksToConvertFirst_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("status");
    const QByteArray utf8 =
        "\xEF\xBB\xBF\xE2\x95\xAD\xE2\x94\x80\xE2\x95\xAE\r\n"  // BOM ╭─╮
        "\xE2\x94\x82\xC3\xA9\xE2\x94\x82\xE2\x9C\x93\r\n"      // │é│✓
        "\xE2\x95\xB0\xE2\x94\x80\xE2\x95\xAF";                 // ╰─╯
    // Eight line characters become ASCII: three in the first row, two in the second, three in the
    // last. é exists in Windows-1252 and stays, the tick doesn't and becomes "?", and the byte
    // order mark goes without being counted.
    QTest::newRow("UTF-8, Convertir")
        << utf8 << "Convertir" << true << "+-+\n|\u00E9|?\n+-+"
        << "Fichier converti d'UTF-8 en Windows-1252 : 8 caractères de traits convertis en "
           "ASCII, 1 caractère remplacé par « ? »";
    // Kept as they are, the bytes show one character each, the three of the byte order mark
    // included.
    QTest::newRow("UTF-8, Garder les octets")
        << utf8 << "Garder les octets" << true << QString::fromLatin1(utf8).replace("\r\n", "\n")
        << "";
    QTest::newRow("plain ASCII") << QByteArray("+-+\r\n| |") << "Convertir" << false << "+-+\n| |"
                                 << "";
    // E2 94 80 alone would be valid UTF-8, but E9 followed by a space isn't, and one bad sequence
    // is enough to treat the file as Windows-1252.
    QTest::newRow("Windows-1252, not UTF-8")
        << QByteArray("caf\xE9 \xE2\x94\x80") << "Convertir" << false
        << QString::fromLatin1("caf\xE9 \xE2\x94\x80") << "";
}

void WindowTest::openOfUtf8AsksToConvertFirst() {
    QFETCH(QByteArray, file);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(QString, lines);
    QFETCH(QString, status);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schéma.txt"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();

    // Clears any earlier text, so that an empty status afterwards means the opening itself
    // reported nothing.
    Form->StatusBar1->clearMessage();
    MessageBoxAnswerer answerer(answer);
    Form->Document->openPicture(path);
    // The conversion question comes first and the fitting one last, which is why the two are read
    // from the two ends of the list.
    QCOMPARE(answerer.Boxes.size(), qsizetype(asked ? 2 : 1));
    QCOMPARE(answerer.Boxes.last().Text, QStringLiteral("Adapter le fichier a la bonne taille?"));
    if (asked) {
        const MessageBoxAnswerer::Box& question = answerer.Boxes.first();
        QCOMPARE(question.Text, QStringLiteral("Le fichier « schéma.txt » semble écrit en UTF-8. "
                                               "Le convertir en Windows-1252 ?"));
        QCOMPARE(question.Buttons, QStringList({"Convertir", "Garder les octets"}));
        QCOMPARE(question.Default, QStringLiteral("Convertir"));
    }
    QCOMPARE(allLines(picture()), lines);
    QCOMPARE(Form->StatusBar1->currentMessage(), status);
    // Converted, the picture is no longer its file's bytes: unsaved, one Annuler from them.
    const bool converted = !status.isEmpty();
    QCOMPARE(Form->Model.Modified(), converted);
    QCOMPARE(Form->Model.Steps.UndoName(), converted ? "Convertir" : "Ouvrir");
    Form->Model.MarkSaved();
}

void WindowTest::openFailureLeavesTheCanvas() {
    // Draws a mark first, so that an emptied canvas would be noticed after the failure.
    rightDrag({{3, 3}, {3, 3}});
    const std::string before = picture().Lines().Text();
    const QString path = QStringLiteral("/nonexistent-folder/dessin.txt");
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    Form->Document->openPicture(path);
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
    // The error box is titled from the program's own path, unlike the questions, which have a
    // fixed title.
    QCOMPARE(answerer.Boxes[0].Title, applicationTitle(QCoreApplication::applicationFilePath()));
    QCOMPARE(answerer.Boxes[0].Text, "Ne peut ouvrir le fichier " + path + ".");
    QCOMPARE(answerer.Boxes[0].Icon, QMessageBox::Critical);
    QCOMPARE(bytes(picture().Lines().Text()), bytes(before));
}

void WindowTest::saveWritesTheCanvasText() {
    rightDrag({{5, 0}, {5, 0}});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dessin.txt"));
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    Form->Document->savePicture(path);
    QVERIFY(answerer.Boxes.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The drawn line is padded with spaces up to the mark but not after it, and the 19 breaks join
    // 20 lines with none at the end of the file.
    QCOMPARE(file.readAll(), QByteArray("     =") + QByteArray("\r\n").repeated(19));
}

void WindowTest::saveFailureIsReported() {
    // The folder doesn't exist, so the file can't be created there.
    const QString path = QStringLiteral("/nonexistent-folder/dessin.txt");
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    Form->Document->savePicture(path);
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
    QCOMPARE(answerer.Boxes[0].Text, "Ne peut créer le fichier " + path + ".");
    QCOMPARE(answerer.Boxes[0].Icon, QMessageBox::Critical);
}

void WindowTest::fileDialogsSitAThirdOfTheWayDown_data() {
    QTest::addColumn<bool>("open");
    QTest::newRow("Ouvrir") << true;
    QTest::newRow("Enregistrer") << false;
}

void WindowTest::fileDialogsSitAThirdOfTheWayDown() {
    QFETCH(bool, open);
    // Away from the screen's middle, where Qt would centre a dialog on its parent window.
    Form->move(0, 0);
    QRect place;
    // The place is noted while the dialog is open and compared once the trigger has returned, when
    // the dialog is gone.
    FileDialogWatcher watcher([&](QFileDialog& dialog) {
        place = dialog.frameGeometry();
        return true;
    });
    (open ? Form->Ouvrir1 : Form->Enregistrer1)->trigger();
    QCOMPARE(watcher.Dialogs, 1);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // A dialog as large as the screen would leave no spare room for the position to be worked out
    // from.
    QVERIFY(place.width() < screen.width() && place.height() < screen.height());
    // Half the spare width and a third of the spare height, both rounded down. A dialog of 600 by
    // 400 on a screen of 1920 by 1080 would sit at 1320 / 2 = 660 and 680 / 3 = 226.
    QCOMPARE(place.topLeft(),
             QPoint((screen.width() - place.width()) / 2, (screen.height() - place.height()) / 3));
}

// The type list shows the filters' names; the patterns behind them still choose the files.
void WindowTest::openDialogNamesItsTypesWithoutPatternsAndStillFilters() {
    QTemporaryDir dir;
    // Both files are empty; only their names matter to the filters.
    for (const char* name : {"dessin.txt", "image.dat"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QStringList types;
    QStringList listedForAll;
    QStringList listedForText;
    // The callback is called repeatedly while the dialog is open, and stage remembers how far it
    // has got. Returning false asks for another call, true ends the watch.
    int stage = 0;
    FileDialogWatcher watcher([&](QFileDialog& dialog) {
        const QStringList filters = dialog.nameFilters();
        switch (stage) {
            case 0:
                types = typeListTexts(dialog);
                dialog.setDirectory(dir.path());
                // Filters are selected by their full text with the pattern, which nameFilters()
                // still gives although the type list shows the names alone.
                dialog.selectNameFilter(filters.value(1));
                stage = 1;
                return false;
            case 1:
                // The folder is read in the background: wait until both files are listed.
                listedForAll = listedNames(dialog);
                // Going on too early would make the text filter look right just because image.dat
                // had not been read yet.
                if (listedForAll.size() < 2) return false;
                dialog.selectNameFilter(filters.value(0));
                stage = 2;
                return false;
            default:
                listedForText = listedNames(dialog);
                // The filter may take effect later than its selection, so the wait ends only when
                // a single name is left.
                return listedForText.size() == 1;
        }
    });
    Form->Ouvrir1->trigger();
    QCOMPARE(watcher.Dialogs, 1);
    QCOMPARE(types, QStringList({"Fichier texte", "Tout fichier"}));
    QCOMPARE(listedForAll, QStringList({"dessin.txt", "image.dat"}));
    QCOMPARE(listedForText, QStringList({"dessin.txt"}));
}

void WindowTest::aboutBoxShowsAndHides() {
    TAboutBox* about = Form->AboutBox;
    Form->Whataboutapropos1->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QVERIFY(!about->isModal());
    QCOMPARE(about->windowTitle(), QStringLiteral("A propos"));
    QCOMPARE(about->size(), QSize(352, 213));
    QVERIFY(about->Memo1->isReadOnly());
    const QStringList lines = about->Memo1->toPlainText().split(u'\n');
    // Forty-four lines, so the last is lines[43], and it holds one space rather than nothing.
    QCOMPARE(lines.size(), qsizetype(44));
    QCOMPARE(lines[2], QStringLiteral("destiné"));
    QCOMPARE(lines[12], QStringLiteral("-il faut utiliser le bouton droit pour dessiner ."));
    QCOMPARE(lines[37], QStringLiteral(":-)"));
    QCOMPARE(lines[38], QStringLiteral("Vivurovad 1.0.0"));
    QCOMPARE(lines[39], QStringLiteral("Sources : le dépôt du projet Vivurovad"));
    QCOMPARE(lines[43], QStringLiteral(" "));

    QTest::mouseClick(about->OKButton, Qt::LeftButton);
    QVERIFY(!about->isVisible());
    // Moved while hidden, to an offset that can't be its old place: being shown again must keep
    // the position instead of placing the window anew.
    const QPoint movedTo = about->pos() + QPoint(17, 9);
    about->move(movedTo);
    Form->Whataboutapropos1->trigger();
    QVERIFY(about->isVisible());
    QCOMPARE(about->pos(), movedTo);
    // Closing by the window's frame has to hide the box like its button does, without deleting it,
    // since the pointer is still used below.
    about->close();
    QVERIFY(!about->isVisible());
    QCOMPARE(Form->AboutBox, about);
    QVERIFY(Form->isVisible());
}

// A dialog owned by the main window would stay in front of it on most window managers.
void WindowTest::aboutBoxIsAWindowOfItsOwn() {
    // A QPointer turns null when its object is destroyed, which is what the last check relies on.
    QPointer<TAboutBox> about = Form->AboutBox;
    // Without a parent Qt won't delete the box along with the main window by itself, so that it
    // goes too is checked separately at the end.
    QCOMPARE(about->parentWidget(), nullptr);
    QCOMPARE(about->windowType(), Qt::Window);
    Form->Whataboutapropos1->trigger();
    QVERIFY(QTest::qWaitForWindowActive(about));
    // The native window handle exists only once the box has been shown, so this can't be checked
    // earlier.
    QCOMPARE(about->windowHandle()->transientParent(), nullptr);

    // The main window comes in front of it; the menu brings it to the front again.
    Form->raise();
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    QVERIFY(about->isVisible());
    Form->Whataboutapropos1->trigger();
    QVERIFY(QTest::qWaitForWindowActive(about));

    // It goes with the main window.
    Form.reset();
    QVERIFY(about.isNull());
}

void WindowTest::quitterClosesTheWindow() {
    // Quitter ends the event loop, as closing the window does, even with the about window
    // shown.
    Form->Whataboutapropos1->trigger();
    // Runs on the first turn of the loop started below. Triggered before exec(), the quit would
    // find no running loop to end.
    QTimer::singleShot(0, Form.get(), [this] { Form->Quitter1->trigger(); });
    // If Quitter fails to end the loop, this ends it after five seconds with code 1, so the test
    // fails on the comparison instead of hanging.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!Form->isVisible());
}

// Supplies main(), which makes the application object and runs the slots above. The .moc include
// that follows is needed because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
