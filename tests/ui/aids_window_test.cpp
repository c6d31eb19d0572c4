// The drawing aids driven through the real main window: the Édition menu's "Traits ASCII"
// with its key A and status text, strokes drawn in that style, and the character table
// with its codes, hover text, clicks in both modes and Esc.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/canvas_pointer.h"
#include "ui/widgets/brush_box.h"
#include "ui/widgets/character_cells.h"
#include "ui/widgets/character_table.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/drawing_aids.h"
#include "ui/window/essai.h"
#include "ui/window/history_items.h"

using namespace viv::ui;

namespace {

// Each byte becomes the code point of the same value, so 0xE9 reads as é, but 0x80 becomes U+0080
// and not the euro sign. Checks on bytes from 0x80 to 0x9F therefore compare raw std::string
// values instead.
QString bytes(const std::string& text) {
    return QString::fromLatin1(text);
}

// A move with no button held, which only mouse tracking reports.
void hover(QWidget* widget, QPoint at) {
    // The event is built by hand and sent straight to the widget. sendEvent returns once it has
    // been handled, so a test can read the status bar or the code label on its very next line.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

}  // namespace

// Every test runs against a real TForm1 that init builds and cleanup destroys, so the style, brush
// and undo steps a test leaves in one form are not met by the next. The helpers reach the picture
// through Form->Model and the table through Form->Aids; tests that use clickCode open the table
// first.
class AidsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void editMenuEndsWithTheAidsAfterASeparator();
    void keyATogglesTheStyleOnTheCanvasInDrawModeOnly();
    void statusBarShowsTheStyleBesideThePointerReadout();
    void strokesFollowTheStyleAndUndoExactly();
    void previewShowsTheStyleCharacters();

    void tableOpensAsASmallWindowBesideTheMainOne();
    void tableStaysOnTheScreenWithNoRoomBeside();
    void tableHoldsThePrintableCharactersSixteenARow();
    void hoveringShowsCodeAndCharacter_data();
    void hoveringShowsCodeAndCharacter();
    void clickInDrawModeMakesTheBrush();
    void recentBrushesKeepTheLastEight();
    void clickInTextModeTypesAtTheCaretAsOneStep();
    void escapeClosesTheTableAndItReopensInPlace();

  private:
    QToolButton* button(const char* name) const {
        // Finds the tool by its Qt object name, and gives null when no child button bears it, so a
        // renamed button shows up at the click that uses it.
        return Form->findChild<QToolButton*>(QLatin1String(name));
    }
    QString line(int row) const { return bytes(Form->Model.Picture.Lines().Get(row)); }
    CharacterTable* openTable() {
        // Goes through the menu action, as a user would, and returns the table the aids already
        // hold: CharTable exists, hidden, before the first opening.
        Form->Aids->TableCaracteres1->trigger();
        return Form->Aids->CharTable;
    }
    // Clicks a character of the table with the left button.
    void clickCode(unsigned char code) {
        // A code's position in codes() is also its box number for cellRect. A QVERIFY that fails
        // here leaves only this helper: the test is marked as failed, yet its remaining lines
        // still run.
        CharacterCells* cells = Form->Aids->CharTable->Characters;
        const auto& codes = cells->codes();
        const auto at = std::find(codes.begin(), codes.end(), code);
        QVERIFY(at != codes.end());
        QTest::mouseClick(cells, Qt::LeftButton, {},
                          cells->cellRect(static_cast<int>(at - codes.begin())).center());
    }

    std::unique_ptr<TForm1> Form;
};

void AidsWindowTest::init() {
    Form = std::make_unique<TForm1>();
    Form->show();
    // Key clicks and focus changes need an active window, so no test body starts before the window
    // manager has made the form active.
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
}

void AidsWindowTest::cleanup() {
    if (Form) Form->Model.MarkSaved();  // nothing left to ask about on closing
    Form.reset();
}

void AidsWindowTest::editMenuEndsWithTheAidsAfterASeparator() {
    const QList<QAction*> items = Form->History->Edition1->actions();
    // The items are counted from the end, so entries added higher in the menu don't disturb the
    // test. This check keeps the index size - 3 from going below zero.
    QVERIFY(items.size() >= 3);
    QVERIFY(items.at(items.size() - 3)->isSeparator());
    QCOMPARE(items.at(items.size() - 2), Form->Aids->TraitsAscii1);
    QCOMPARE(items.at(items.size() - 1), Form->Aids->TableCaracteres1);
    QCOMPARE(Form->Aids->TraitsAscii1->text(), QStringLiteral("Traits ASCII"));
    QCOMPARE(Form->Aids->TableCaracteres1->text(), QStringLiteral("Table des caractères..."));
    QVERIFY(Form->Aids->TraitsAscii1->isCheckable());
    QVERIFY(!Form->Aids->TraitsAscii1->isChecked());
    QVERIFY(!Form->Model.AsciiStyle);
    QCOMPARE(Form->Aids->TraitsAscii1->shortcut(), QKeySequence(Qt::Key_A));
}

void AidsWindowTest::keyATogglesTheStyleOnTheCanvasInDrawModeOnly() {
    Form->tab->setFocus();
    QTest::keyClick(Form->tab, Qt::Key_A);
    QVERIFY(Form->Aids->TraitsAscii1->isChecked());
    QVERIFY(Form->Model.AsciiStyle);
    QTest::keyClick(Form->tab, Qt::Key_A);
    QVERIFY(!Form->Model.AsciiStyle);

    // In the brush box A is a brush.
    Form->ComboBox1->setFocus();
    // The key goes to whichever widget took the focus, so the test doesn't depend on whether the
    // box or an editor inside it receives typing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, {});
    QVERIFY(!Form->Model.AsciiStyle);

    // In text mode A types, and the style stays as it was.
    QTest::mouseClick(Form->bouttext, Qt::LeftButton);
    Form->tab->setFocus();
    QTest::keyClick(Form->tab, Qt::Key_A);
    QVERIFY(!Form->Model.AsciiStyle);
    QCOMPARE(line(0), QStringLiteral("a"));
    // In text mode only the key is given over to typing; the action itself still works. The style
    // goes on here, and the next A lengthens the line to "aa" without switching it off.
    Form->Aids->TraitsAscii1->trigger();
    QTest::keyClick(Form->tab, Qt::Key_A);
    QVERIFY(Form->Model.AsciiStyle);
    QCOMPARE(line(0), QStringLiteral("aa"));

    // Back in draw mode the key toggles again.
    QTest::mouseClick(Form->boutdess, Qt::LeftButton);
    Form->tab->setFocus();
    // The style was left on by the trigger in text mode, so this one press must turn it off, and
    // the line must stay "aa" because nothing is typed.
    QTest::keyClick(Form->tab, Qt::Key_A);
    QVERIFY(!Form->Aids->TraitsAscii1->isChecked());
    QCOMPARE(line(0), QStringLiteral("aa"));
}

void AidsWindowTest::statusBarShowsTheStyleBesideThePointerReadout() {
    QLabel* status = Form->Aids->StatusTraitsAscii;
    QVERIFY(!status->isVisible());
    Form->Aids->TraitsAscii1->trigger();
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), QStringLiteral("Traits ASCII"));
    // The style has a label of its own inside the status bar, while the pointer readout is the
    // bar's current message. A hover can thus replace the message and leave the label, and hiding
    // the label leaves the message.
    QCOMPARE(status->parentWidget(), Form->StatusBar1);

    hover(Form->tab, support::cellPoint(Form->tab, 7, 3));
    QCOMPARE(Form->StatusBar1->currentMessage(), QStringLiteral("X: 7 Y: 3"));
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), QStringLiteral("Traits ASCII"));

    Form->Aids->TraitsAscii1->trigger();
    QVERIFY(!status->isVisible());
    QCOMPARE(status->text(), QString());
    QCOMPARE(Form->StatusBar1->currentMessage(), QStringLiteral("X: 7 Y: 3"));
}

void AidsWindowTest::strokesFollowTheStyleAndUndoExactly() {
    // Off: the brush, even with Shift.
    QTest::mouseClick(button("butdroite"), Qt::LeftButton);
    // Columns 1 to 5 of row 0 get the brush: one leading space, then five "=". With the style off,
    // Shift adds no arrow head.
    support::rightDrag(Form->tab, {1, 0}, {5, 0}, Qt::ShiftModifier);
    QCOMPARE(line(0), QStringLiteral(" ====="));

    Form->Aids->TraitsAscii1->trigger();
    QTest::mouseClick(button("butrect"), Qt::LeftButton);
    // Corners (1,2) and (5,5) give a box with sides in columns 1 and 5 and edges in rows 2 and 5.
    // The next two strokes each touch one of these sides.
    support::rightDrag(Form->tab, {1, 2}, {5, 5});
    QTest::mouseClick(button("butdroite"), Qt::LeftButton);
    // The stroke starts on the box's right side, so column 5 turns from "|" to "+", columns 6 to 8
    // are "-" and column 9 takes the ">".
    support::rightDrag(Form->tab, {5, 3}, {9, 3},
                       Qt::ShiftModifier);          // an arrow out of the box's side
    // Drawn upwards, it ends on the bottom edge: (3,5) turns from "-" to "+", and rows 6 to 8 hold
    // "|".
    support::rightDrag(Form->tab, {3, 8}, {3, 5});  // a line up into its bottom
    QStringList picture;
    for (int row = 2; row <= 8; ++row) picture.append(line(row));
    QCOMPARE(picture.join(u'\n'), QStringLiteral(" +---+\n"
                                                 " |   +--->\n"
                                                 " |   |\n"
                                                 " +-+-+\n"
                                                 "   |\n"
                                                 "   |\n"
                                                 "   |"));
    QCOMPARE(Form->History->Annuler1->text(), QStringLiteral("Annuler : Trait droit"));
    // The first undo takes back the vertical line and the second the arrow. The box must get its
    // own characters back where the strokes had put a "+", not blanks, and row 8 must be empty
    // again.
    Form->History->Annuler1->trigger();
    Form->History->Annuler1->trigger();
    QCOMPARE(line(3), QStringLiteral(" |   |"));
    QCOMPARE(line(5), QStringLiteral(" +---+"));
    QCOMPARE(line(8), QString());
}

void AidsWindowTest::previewShowsTheStyleCharacters() {
    Form->Aids->TraitsAscii1->trigger();
    QTest::mouseClick(button("butrect"), Qt::LeftButton);
    support::rightDrag(Form->tab, {1, 2}, {5, 5});
    QTest::mouseClick(button("butdroite"), Qt::LeftButton);
    // The press alone already writes to the picture: the side at (5,3) becomes "+". What the move
    // adds is held in the overlay until the release.
    QTest::mousePress(Form->tab, Qt::RightButton, {}, support::cellPoint(Form->tab, 5, 3));
    QTest::mouseMove(Form->tab, support::cellPoint(Form->tab, 9, 3));
    TabView* view = Form->tab;
    const QString shown = QString(QChar(view->overlayGlyphAt(5, 3))) +
                          QChar(view->overlayGlyphAt(6, 3)) + QChar(view->overlayGlyphAt(9, 3));
    QCOMPARE(shown, QStringLiteral("+--"));  // the join with the side, then the line
    // -1 means the overlay has nothing at that cell; the stroke ends at column 9, so column 10 is
    // free.
    QCOMPARE(view->overlayGlyphAt(10, 3), -1);
    QCOMPARE(line(3), QStringLiteral(" |   +"));  // only the press's mark has landed
    QTest::mouseRelease(Form->tab, Qt::RightButton, {}, support::cellPoint(Form->tab, 9, 3));
    QVERIFY(!view->hasOverlay());
    QCOMPARE(line(3), QStringLiteral(" |   +----"));

    // The block keeps the brush, in the preview as on release.
    QTest::mouseClick(button("SpeedButton2"), Qt::LeftButton);
    QTest::mousePress(Form->tab, Qt::RightButton, {}, support::cellPoint(Form->tab, 20, 2));
    QTest::mouseMove(Form->tab, support::cellPoint(Form->tab, 24, 4));
    // (22,3) lies inside the block from (20,2) to (24,4). It shows the brush "=" although the
    // ASCII style is still on.
    QCOMPARE(view->overlayGlyphAt(22, 3), int('='));
    QTest::mouseRelease(Form->tab, Qt::RightButton, {}, support::cellPoint(Form->tab, 24, 4));
}

void AidsWindowTest::tableOpensAsASmallWindowBesideTheMainOne() {
    // A main window at the screen's left edge leaves room on its right.
    const QRect screen = Form->screen()->availableGeometry();
    Form->resize(300, Form->height());
    Form->move(screen.topLeft() + QPoint(0, 40));
    QVERIFY(!Form->Aids->CharTable->isVisible());
    CharacterTable* table = openTable();
    // Frame positions and sizes can be relied on only once the window system has shown the window,
    // so the geometry checks wait for that.
    QVERIFY(QTest::qWaitForWindowExposed(table));
    QVERIFY(table->isWindow());
    QCOMPARE(table->windowTitle(), QStringLiteral("Table des caractères"));
    QCOMPARE(table->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(Form->isVisible());
    QVERIFY(screen.contains(table->frameGeometry()));
    QVERIFY(table->frameGeometry().left() > Form->frameGeometry().right());
    QCOMPARE(table->frameGeometry().top(), Form->frameGeometry().top());
    QVERIFY(table->width() < 400);

    // The main window goes on working while the table stays open.
    support::rightDrag(Form->tab, {2, 2}, {2, 2});
    QCOMPARE(line(2), QStringLiteral("  ="));
    QVERIFY(table->isVisible());
}

void AidsWindowTest::tableStaysOnTheScreenWithNoRoomBeside() {
    const QRect screen = Form->screen()->availableGeometry();
    // The form fills the screen but for 20 pixels on each side, too little for the table. It may
    // then cover the form, but its whole frame must stay on the screen.
    Form->setGeometry(screen.adjusted(20, 20, -20, -20));
    CharacterTable* table = openTable();
    QVERIFY(QTest::qWaitForWindowExposed(table));
    QVERIFY(screen.contains(table->frameGeometry()));
}

void AidsWindowTest::tableHoldsThePrintableCharactersSixteenARow() {
    CharacterCells* cells = openTable()->Characters;
    const std::vector<unsigned char>& codes = cells->codes();
    // 0x20 to 0xFF is 224 codes; the six left out below bring it to 218.
    QCOMPARE(codes.size(), size_t{218});
    QCOMPARE(int(codes.front()), 0x20);
    QCOMPARE(int(codes.back()), 0xFF);
    QVERIFY(std::is_sorted(codes.begin(), codes.end()));
    std::vector<int> leftOut;
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
    // never end.
    for (int code = 0x20; code <= 0xFF; ++code) {
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) leftOut.push_back(code);
    }
    // 0x7F is the delete control; the other five are the bytes that Windows-1252 leaves undefined.
    QCOMPARE(leftOut, (std::vector<int>{0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D}));

    QCOMPARE(cells->columns(), 16);
    // Boxes are numbered from 0 along the rows: 15 is the last of the first row, and 16 starts the
    // second under box 0.
    QCOMPARE(cells->cellRect(15).top(), cells->cellRect(0).top());
    QCOMPARE(cells->cellRect(16).left(), cells->cellRect(0).left());
    QVERIFY(cells->cellRect(16).top() > cells->cellRect(0).top());
    QCOMPARE(cells->height(), 14 * CharacterCells::kBoxHeight + 1);  // 13 full rows and 10
    QCOMPARE(cells->font().family(), Form->tab->font().family());
    QCOMPARE(cells->font().pixelSize(), Form->tab->font().pixelSize());
}

void AidsWindowTest::hoveringShowsCodeAndCharacter_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // The label is "0x", two upper-case hex digits, a space and the character, so the space's own
    // row ends in two spaces. Bytes are read as Windows-1252: 0x80 is the euro sign.
    QTest::newRow("e acute") << 0xE9 << QStringLiteral("0xE9 é");
    QTest::newRow("space") << 0x20 << QStringLiteral("0x20  ");
    QTest::newRow("euro") << 0x80 << QStringLiteral("0x80 €");
    QTest::newRow("en dash") << 0x96 << QStringLiteral("0x96 –");
    QTest::newRow("y diaeresis") << 0xFF << QStringLiteral("0xFF ÿ");
    QTest::newRow("letter") << 0x41 << QStringLiteral("0x41 A");
}

void AidsWindowTest::hoveringShowsCodeAndCharacter() {
    QFETCH(int, code);
    QFETCH(QString, text);
    CharacterTable* table = openTable();
    CharacterCells* cells = table->Characters;
    const auto& codes = cells->codes();
    const int index = static_cast<int>(std::find(codes.begin(), codes.end(), code) - codes.begin());
    // A code that isn't in the table would give the end position, 218, and the test stops here.
    QVERIFY(index < 218);
    QCOMPARE(table->CodeLabel->text(), QString());
    hover(cells, cells->cellRect(index).center());
    QCOMPARE(table->CodeLabel->text(), text);
    // Past the last character of the last row: nothing.
    hover(cells, cells->cellRect(218).center());
    QCOMPARE(table->CodeLabel->text(), QString());
    // The recent brushes tell theirs too.
    hover(table->RecentBrushes, table->RecentBrushes->cellRect(0).center());
    QCOMPARE(table->CodeLabel->text(), QStringLiteral("0x3D ="));
}

void AidsWindowTest::clickInDrawModeMakesTheBrush() {
    openTable();
    clickCode(0xE9);
    QCOMPARE(Form->ComboBox1->currentText(), QStringLiteral("é"));
    QCOMPARE(bytes(Form->Model.Picture.Brush), QStringLiteral("\u00e9"));
    QVERIFY(Form->Model.Steps.UndoName().empty());  // choosing a brush changes no picture
    support::rightDrag(Form->tab, {4, 1}, {4, 1});
    QCOMPARE(line(1), QStringLiteral("    \u00e9"));

    // A character of the box's list is chosen there as an item.
    clickCode('X');
    // The index is compared as well as the text, since an editable box can show "X" without having
    // that item selected.
    QCOMPARE(Form->ComboBox1->currentIndex(), Form->ComboBox1->findText(QStringLiteral("X")));
    QCOMPARE(bytes(Form->Model.Picture.Brush), QStringLiteral("X"));
    clickCode(0x80);
    QCOMPARE(Form->ComboBox1->currentText(), QStringLiteral("€"));
    QCOMPARE(Form->Model.Picture.Brush, std::string("\x80"));

    // A press on one character and a release on another chooses nothing.
    CharacterCells* cells = Form->Aids->CharTable->Characters;
    // The press is on box 0 and the release on box 1. The brush must still be 0x80, taken from
    // neither box.
    QTest::mousePress(cells, Qt::LeftButton, {}, cells->cellRect(0).center());
    QTest::mouseRelease(cells, Qt::LeftButton, {}, cells->cellRect(1).center());
    QCOMPARE(Form->Model.Picture.Brush, std::string("\x80"));
}

void AidsWindowTest::recentBrushesKeepTheLastEight() {
    CharacterCells* recent = openTable()->RecentBrushes;
    QCOMPARE(recent->codes(), (std::vector<unsigned char>{
                                  '=',
                              }));
    // After "g" the row is g f e d c b a =, which is full. The second "b" only moves to the front;
    // "h" then pushes out "=", and "i" pushes out "a".
    for (const unsigned char code : {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'b', 'h', 'i'}) {
        clickCode(code);
    }
    // Newest first, each once: "b" came back to the front, "=" and "a" fell off the end.
    QCOMPARE(recent->codes(), (std::vector<unsigned char>{'i', 'h', 'b', 'g', 'f', 'e', 'd', 'c'}));
    // A brush typed into the box counts, and a click on the row makes it the brush again.
    Form->ComboBox1->setFocus();
    // Ctrl+A selects the box's text, so "#" replaces the brush instead of being added to it. The
    // row becomes # i h b g f e d, which puts "b" in box 3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("#"));
    QCOMPARE(int(recent->codes().front()), int('#'));
    QTest::mouseClick(recent, Qt::LeftButton, {}, recent->cellRect(3).center());  // "b"
    QCOMPARE(Form->Model.Picture.Brush, std::string("b"));
    QCOMPARE(recent->codes(), (std::vector<unsigned char>{'b', '#', 'i', 'h', 'g', 'f', 'e', 'd'}));
}

void AidsWindowTest::clickInTextModeTypesAtTheCaretAsOneStep() {
    openTable();
    QTest::mouseClick(Form->bouttext, Qt::LeftButton);
    Form->tab->setFocus();
    QTest::keyClicks(Form->tab, QStringLiteral("abc"));
    // The caret goes back to column 2, so "x" lands before "c" and makes "abxc". The two table
    // clicks then insert at columns 3 and 4, leaving the caret at 5.
    QTest::keyClick(Form->tab, Qt::Key_Left);
    QTest::keyClicks(Form->tab, QStringLiteral("x"));
    clickCode(0xE9);
    clickCode(0x80);
    QCOMPARE(Form->Model.Picture.Brush, std::string("="));  // the brush is left alone
    // The literal is split before "c" because a hex escape takes every hex digit after it: "\x80c"
    // would be read as one number.
    QCOMPARE(Form->Model.Picture.Lines().Get(0), std::string("abx\xE9\x80"
                                                             "c"));
    QCOMPARE(Form->tab->caret(), QPoint(5, 0));
    QCOMPARE(Form->History->Annuler1->text(), QStringLiteral("Annuler : Frappe"));

    // Each click is a step of its own, apart from the typing before it.
    Form->History->Annuler1->trigger();
    QCOMPARE(Form->Model.Picture.Lines().Get(0), std::string("abx\xE9"
                                                             "c"));
    Form->History->Annuler1->trigger();
    QCOMPARE(line(0), QStringLiteral("abxc"));
    // The third undo removes only "x": the Left key ended the run of typing that made "abc". The
    // two redos then bring back "x" and é, but not the euro sign.
    Form->History->Annuler1->trigger();
    QCOMPARE(line(0), QStringLiteral("abc"));
    Form->History->Retablir1->trigger();
    Form->History->Retablir1->trigger();
    QCOMPARE(Form->Model.Picture.Lines().Get(0), std::string("abx\xE9"
                                                             "c"));
}

void AidsWindowTest::escapeClosesTheTableAndItReopensInPlace() {
    CharacterTable* table = openTable();
    QVERIFY(QTest::qWaitForWindowExposed(table));
    // A spot away from where the table opened, so that reopening there can't be mistaken for being
    // placed beside the form again.
    const QPoint place(table->x() - 30, table->y() + 20);
    table->move(place);
    QTest::keyClick(table, Qt::Key_Escape);
    QVERIFY(!table->isVisible());
    QVERIFY(Form->isVisible());
    QCOMPARE(Form->Model.Picture.Lines().Get(19), std::string());  // not CLEAR's Esc

    openTable();
    QVERIFY(table->isVisible());
    // The pointer taken before closing is used again, so Esc must hide the table and not delete
    // it.
    QCOMPARE(table->pos(), place);
}

QTEST_MAIN(AidsWindowTest)
#include "aids_window_test.moc"
