/*
 * Sends keys, clicks, wheel turns and focus changes to the size boxes and the brush box, and
 * checks their text, their focus and what they report. Each box sits in a small window; its
 * changed signal runs a lambda that records or counts the report, while keys it does not take go
 * on to the window, which records them too. A box must be shown, in an active window and focused
 * before keys are sent to it. Tests that put a text in a size box clear the record afterwards, so
 * that only the input under test is counted.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>
#include <string>
#include <vector>

#include "ui/widgets/brush_box.h"
#include "ui/widgets/size_box.h"

using namespace viv::ui;

namespace {

// The second argument is what unreadable text gives, not a lower bound: "-3" stays -3 and "99"
// stays 99. A leading space or plus sign is accepted, but "35 " and "5x" give 20, as does a number
// too big for an int. After a dollar sign the digits are hexadecimal: "$1F" is 1 * 16 + 15 = 31.
TEST(ReadSizeValue, ReadsDecimalAndHexNumbersAndFallsBackToMinimum) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"20", 20},  {" 35", 35}, {"+7", 7},   {"-3", -3},   {"$1F", 31},
        {"$", 20},   {"", 20},    {"abc", 20}, {"5x", 20},   {"99", 99},
        {"35 ", 20}, {"-", 20},   {"1,5", 20}, {"$ff", 255}, {"99999999999", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readSizeValue(QString::fromLatin1(c.text), 20), c.expected);
    }
}

// A window holding one box and a plain edit to take the focus from it. Keys the box lets
// through land in the window's own keyPressEvent, which records them.
class Panel : public QWidget {
  public:
    Panel() {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Other);
    }
    void keyPressEvent(QKeyEvent* event) override { ReachedWindow.push_back(event->key()); }

    // Member initialisers run before the constructor's body, so the edit exists when the layout
    // takes it. The panel owns it as its parent.
    QLineEdit* Other = new QLineEdit(this);
    std::vector<int> ReachedWindow;
};

class SizeBoxTest : public testing::Test {
  protected:
    // The row box (typing allowed) or the column box (arrows only), shown and focused, with
    // every value it reports recorded.
    SizeBox* makeBox(bool rows) {
        // The arguments are the minimum, the maximum, the starting value, the most characters that
        // can be typed, whether typing is allowed, and the parent, which owns the box.
        Box = rows ? new SizeBox(20, 50, 20, 2, true, &Window)
                   : new SizeBox(20, 100, 60, 3, false, &Window);
        Box->setFixedSize(65, 26);
        Window.layout()->addWidget(Box);
        // The value is read while the signal is being delivered, so the box must already hold its
        // new value when it reports.
        QObject::connect(Box, &SizeBox::changed, [this] { Reported.push_back(Box->value()); });
        Window.show();
        QApplication::setActiveWindow(&Window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
        Box->setFocus(Qt::TabFocusReason);
        return Box;
    }

    // Asks the style where it draws the arrow, so the clicks do not depend on one style's layout.
    // The option takes its rectangle from the box, so the box must have its size by now; the point
    // is in the box's own coordinates.
    QPoint arrowCentre(QStyle::SubControl arrow) const {
        QStyleOptionSpinBox option;
        option.initFrom(Box);
        option.subControls = QStyle::SC_All;
        return Box->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, Box).center();
    }

    Panel Window;
    SizeBox* Box = nullptr;
    std::vector<int> Reported;
};

TEST_F(SizeBoxTest, ConstructionReportsNothing) {
    makeBox(true);
    EXPECT_EQ(Box->text(), "20");
    EXPECT_TRUE(Reported.empty());
}

// The limits are not applied while typing: the first key gives 5, below the minimum of 20, and it
// is reported as it stands.
TEST_F(SizeBoxTest, TypingReportsEveryKeystrokeEvenOutOfRange) {
    makeBox(true);
    Box->selectAll();
    QTest::keyClick(Box, Qt::Key_5);
    QTest::keyClick(Box, Qt::Key_0);
    EXPECT_EQ(Box->text(), "50");
    EXPECT_EQ(Reported, (std::vector<int>{5, 50}));
}

// "4" reports 4, "a" is refused, "4-" is no number and so reports the minimum 20, and "7" would be
// a third character. Backspace brings back "4" and reports 4 again.
TEST_F(SizeBoxTest, RowBoxRefusesLettersAndAThirdCharacter) {
    makeBox(true);
    Box->setText(QString());
    Reported.clear();
    QTest::keyClicks(Box, "4a-7");
    EXPECT_EQ(Box->text(), "4-");
    QTest::keyClick(Box, Qt::Key_Backspace);
    EXPECT_EQ(Box->text(), "4");
    EXPECT_EQ(Reported, (std::vector<int>{4, 20, 4}));
}

TEST_F(SizeBoxTest, ColumnBoxRefusesTypingBackspaceAndPaste) {
    makeBox(false);
    // With 25 waiting on the clipboard, a paste that got through would show in the text and the
    // reports.
    QApplication::clipboard()->setText("25");
    QTest::keyClicks(Box, "12");
    QTest::keyClick(Box, Qt::Key_Backspace);
    QTest::keyClick(Box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(Box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Box->text(), "60");
    EXPECT_TRUE(Reported.empty());
}

TEST_F(SizeBoxTest, LeavingForAnotherControlClampsOnlyNumbers) {
    struct Case {
        const char* text;
        const char* after;
        int value;
        std::vector<int> reported;
    };
    // A number outside 20 to 50 is rewritten and reported once. "-" and the empty text stay as
    // they are, while value() gives 20 without a report. "$FF" is set by code, past the
    // two-character typing limit: read whole it is 255 and becomes 50, whereas a cut "$F" would be
    // 15 and become 20.
    const Case cases[] = {
        {"99", "50", 50, {50}}, {"5", "20", 20, {20}}, {"-", "-", 20, {}},
        {"", "", 20, {}},       {"35", "35", 35, {}},  {"$FF", "50", 50, {50}},
    };
    makeBox(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The previous case left the focus in the other edit, and only a box that has the focus
        // can lose it.
        Box->setFocus(Qt::TabFocusReason);
        Box->setText(QString::fromLatin1(c.text));
        Reported.clear();
        Window.Other->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(Box->text(), c.after);
        EXPECT_EQ(Box->value(), c.value);
        EXPECT_EQ(Reported, c.reported);
    }
}

TEST_F(SizeBoxTest, FocusTakenByAPopupOrAnotherWindowLeavesTheText) {
    makeBox(true);
    Box->setText("99");
    Reported.clear();
    for (const Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        // The event is sent by hand to give the box the exact reason; 99 is above the maximum, so
        // a clamp would show.
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(Box, &out);
    }
    EXPECT_EQ(Box->text(), "99");
    EXPECT_TRUE(Reported.empty());
}

TEST_F(SizeBoxTest, StepsWriteTheClampedValue) {
    struct Case {
        const char* text;
        int key;
        const char* after;
    };
    // A step reads the text, moves by one, then clamps to 20 to 100. Empty text counts as 20, so
    // Up gives 21; "250" goes to 249 and then 100; "$40" is 64, so Up writes 65 in decimal.
    const Case cases[] = {
        {"60", Qt::Key_Up, "61"},     {"60", Qt::Key_Down, "59"}, {"100", Qt::Key_Up, "100"},
        {"20", Qt::Key_Down, "20"},   {"", Qt::Key_Up, "21"},     {"", Qt::Key_Down, "20"},
        {"250", Qt::Key_Down, "100"}, {"$40", Qt::Key_Up, "65"},
    };
    makeBox(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.key == Qt::Key_Up ? " up" : " down"));
        Box->setText(QString::fromLatin1(c.text));
        Reported.clear();
        QTest::keyClick(Box, c.key);
        EXPECT_EQ(Box->text(), c.after);
        // A report follows the text, not the value: Down on an empty box writes "20" and reports
        // once, though the value was 20 before, while Up at "100" reports nothing.
        EXPECT_EQ(Reported.size(), QString(c.text) == c.after ? 0u : 1u);
    }
}

TEST_F(SizeBoxTest, ArrowClickStepsOnceAndTakesTheFocus) {
    makeBox(false);
    // The focus is moved away first, so that the click has to bring it back.
    Window.Other->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(Box, Qt::LeftButton, {}, arrowCentre(QStyle::SC_SpinBoxUp));
    EXPECT_EQ(Box->text(), "61");
    EXPECT_TRUE(Box->hasFocus());
    QTest::mouseClick(Box, Qt::LeftButton, {}, arrowCentre(QStyle::SC_SpinBoxDown));
    EXPECT_EQ(Reported, (std::vector<int>{61, 60}));
}

TEST_F(SizeBoxTest, UpArrowAtTheMaximumChangesNothing) {
    makeBox(false);
    Box->setText("100");
    Reported.clear();
    QTest::mouseClick(Box, Qt::LeftButton, {}, arrowCentre(QStyle::SC_SpinBoxUp));
    QTest::keyClick(Box, Qt::Key_Up);
    EXPECT_EQ(Box->text(), "100");
    EXPECT_TRUE(Reported.empty());
}

TEST_F(SizeBoxTest, HeldArrowStepsAtOnceThenRepeatsAfterADelay) {
    makeBox(false);
    QElapsedTimer held;
    std::vector<qint64> stepTimes;
    // Adds to the fixture's own recording the time of each step, in milliseconds from just before
    // the press.
    QObject::connect(Box, &SizeBox::changed, [&] { stepTimes.push_back(held.elapsed()); });
    const QPoint up = arrowCentre(QStyle::SC_SpinBoxUp);
    held.start();
    QTest::mousePress(Box, Qt::LeftButton, {}, up);
    QTest::qWait(1000);
    QTest::mouseRelease(Box, Qt::LeftButton, {}, up);
    // Only lower bounds: a busy machine may deliver timers late, never much early.
    ASSERT_GE(stepTimes.size(), 3u);
    EXPECT_LT(stepTimes[0], stepTimes[1]);
    EXPECT_GE(stepTimes[1], 350);
    // Each report must stand for exactly one step: four reports, for example, mean 64.
    EXPECT_EQ(Box->value(), 60 + static_cast<int>(stepTimes.size()));
}

TEST_F(SizeBoxTest, EnterIsSwallowedAndEscReachesTheWindow) {
    for (const bool rows : {true, false}) {
        SCOPED_TRACE(rows ? "rows" : "columns");
        makeBox(rows);
        // 7 is below the minimum, so the unchanged text also shows that Enter does not clamp.
        Box->setText("7");
        Reported.clear();
        Window.ReachedWindow.clear();
        QTest::keyClick(Box, Qt::Key_Return);
        QTest::keyClick(Box, Qt::Key_Escape);
        EXPECT_EQ(Box->text(), "7");
        EXPECT_TRUE(Reported.empty());
        EXPECT_EQ(Window.ReachedWindow, std::vector<int>{Qt::Key_Escape});
        // Deleting the box takes it out of the window and its layout, so the next pass tests its
        // own box alone.
        delete Box;
    }
}

// The size boxes change only by their arrows, the Up and Down keys and typing; the brush box
// only by typing and its list. The wheel over any of them, and PageUp and PageDown in them (a
// spin box would step by 10, a combo box would move through its items), leave the text, report
// nothing, and the wheel leaves the focus where it was.
TEST(SideBoxesTest, WheelAndPageKeysChangeNothing) {
    Panel window;
    // 35 and 60 lie at least ten away from both limits, so a step of 1 or 10 in either direction
    // would change the text instead of being hidden by a clamp.
    auto* rows = new SizeBox(20, 50, 35, 2, true, &window);
    auto* columns = new SizeBox(20, 100, 60, 3, false, &window);
    auto* brush = new BrushBox(&window);
    int reports = 0;
    for (QWidget* box : {static_cast<QWidget*>(rows), static_cast<QWidget*>(columns),
                         static_cast<QWidget*>(brush)}) {
        window.layout()->addWidget(box);
    }
    QObject::connect(rows, &SizeBox::changed, [&] { ++reports; });
    QObject::connect(columns, &SizeBox::changed, [&] { ++reports; });
    QObject::connect(brush, &BrushBox::changed, [&] { ++reports; });
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    struct Box {
        const char* name;
        QWidget* widget;
        // A function, because the size boxes give their text by text() and the brush box by
        // currentText().
        std::function<QString()> text;
    };
    const Box boxes[] = {
        {"row box", rows, [&] { return rows->text(); }},
        {"column box", columns, [&] { return columns->text(); }},
        {"brush box", brush, [&] { return brush->currentText(); }},
    };
    struct Input {
        const char* name;
        int wheelDelta;  // 0 for a key
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Input inputs[] = {
        {"wheel up", 120, Qt::Key_unknown, {}},
        {"wheel down", -120, Qt::Key_unknown, {}},
        {"Ctrl+wheel up", 120, Qt::Key_unknown, Qt::ControlModifier},
        {"PageUp", 0, Qt::Key_PageUp, {}},
        {"PageDown", 0, Qt::Key_PageDown, {}},
    };
    for (const Box& box : boxes) {
        for (const Input& input : inputs) {
            SCOPED_TRACE(std::string(box.name) + ", " + input.name);
            const QString before = box.text();
            reports = 0;
            if (input.wheelDelta != 0) {
                const QPointF centre = QRectF(box.widget->rect()).center();
                // The empty point is the pixel delta; the turn itself is in the angle delta, where
                // 120 is one notch of a common wheel. sendEvent returns after the box has handled
                // the event, so the checks below need no wait.
                QWheelEvent wheel(centre, box.widget->mapToGlobal(centre), QPoint(),
                                  QPoint(0, input.wheelDelta), Qt::NoButton, input.modifiers,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(box.widget, &wheel);
                // Qt gives the focus to the control under a turning wheel when its policy asks
                // for it (the end-to-end test turns a real wheel).
                EXPECT_NE(box.widget->focusPolicy(), Qt::WheelFocus);
            } else {
                box.widget->setFocus(Qt::TabFocusReason);
                QTest::keyClick(box.widget, input.key, input.modifiers);
            }
            EXPECT_EQ(box.text(), before);
            EXPECT_EQ(reports, 0);
        }
    }
}

// QTest::keyClicks only knows ASCII; this types any character.
void typeChar(QWidget* widget, QChar c) {
    // The key code comes from the capital and the text from the character itself: for é, the key
    // is U+00C9 and the text é.
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), {});
}

class BrushBoxTest : public testing::Test {
  protected:
    BrushBoxTest() {
        Window.layout()->addWidget(Box);
        QObject::connect(Box, &BrushBox::changed,
                         [this] { Reported.push_back(Box->brushBytes()); });
        Window.show();
        QApplication::setActiveWindow(&Window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
        Box->setFocus(Qt::TabFocusReason);
        // The box takes one character at most, so "=" must be selected for the first typed
        // character to replace it.
        Box->lineEdit()->selectAll();
    }

    Panel Window;
    BrushBox* Box = new BrushBox(&Window);
    std::vector<std::string> Reported;
};

TEST_F(BrushBoxTest, HoldsTheSeventeenBrushesAndStartsWithEquals) {
    // The order matters as well as the set: the other tests pick "#" as item 4 and the en dash as
    // item 6, counting from 0.
    const QString expected = QStringLiteral(" =X@#~\u2013|o/\\[]%_<>");
    ASSERT_EQ(Box->count(), expected.size());
    for (int i = 0; i < Box->count(); ++i) EXPECT_EQ(Box->itemText(i), QString(expected[i]));
    EXPECT_EQ(Box->brushBytes(), "=");
    EXPECT_EQ(Box->maxVisibleItems(), 17);
    EXPECT_TRUE(Reported.empty());
}

TEST_F(BrushBoxTest, ChoosingAnItemSetsTheTextThenReports) {
    Box->showPopup();
    QAbstractItemView* list = Box->view();
    // The list must be on screen before its item can be located and clicked. The item's rectangle
    // is in the viewport's coordinates, so the click goes to the viewport.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QPoint hash = list->visualRect(list->model()->index(4, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, hash);
    // One entry, already holding the new brush: the text is set before the signal, and a choice
    // reports once.
    EXPECT_EQ(Reported, std::vector<std::string>{"#"});

    Box->setCurrentIndex(6);
    EXPECT_EQ(Box->brushBytes(), "\x96");  // the en dash
}

TEST_F(BrushBoxTest, TypingReplacesTheBrushWithinTheCodePage) {
    // A refused character must leave both "=" and its selection, since é then replaces it. Of the
    // four keys only é and Backspace change the text, hence two reports, the second one empty.
    typeChar(Box, u'Ж');
    EXPECT_EQ(Box->currentText(), "=");
    typeChar(Box, u'é');
    EXPECT_EQ(Box->brushBytes(), "\xE9");
    QTest::keyClick(Box, Qt::Key_X);  // one character at most
    EXPECT_EQ(Box->brushBytes(), "\xE9");
    QTest::keyClick(Box, Qt::Key_Backspace);
    EXPECT_EQ(Box->brushBytes(), "");
    EXPECT_EQ(Reported, (std::vector<std::string>{"\xE9", ""}));
}

TEST_F(BrushBoxTest, PasteOutsideTheCodePageIsRefused) {
    QApplication::clipboard()->setText(QStringLiteral("Ж"));
    // Paste has to pass the same check as typing; the selected "=" would otherwise be replaced.
    QTest::keyClick(Box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Box->currentText(), "=");
    EXPECT_TRUE(Reported.empty());
}

TEST_F(BrushBoxTest, EscWithTheListClosedReachesTheWindow) {
    QTest::keyClick(Box, Qt::Key_Escape);
    EXPECT_EQ(Window.ReachedWindow, std::vector<int>{Qt::Key_Escape});
}

}  // namespace

int main(int argc, char** argv) {
    // Google Test takes its own flags out of argv first, and Qt gets the rest. The QApplication
    // must exist before the tests run, since they create widgets.
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
