// The canvas control under the offscreen platform, driven by real events.
#include "ui/widgets/tab_view.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace viv::ui;

namespace {

// Records what each paint was asked to cover.
class RecordingTabView : public TabView {
  public:
    using TabView::TabView;
    // Grows with each paint and never shrinks by itself, so a test assigns an empty region just
    // before the change it wants to measure.
    QRegion Painted;

  protected:
    void paintEvent(QPaintEvent* event) override {
        Painted += event->region();
        TabView::paintEvent(event);
    }
};

// The whole string travels in one key event with key code 0, unlike QTest::keyClicks, which sends
// one event per character. sendEvent returns after delivery, so results can be checked at once.
void sendText(QWidget* widget, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// Delivered straight to the widget with no button held, so the point may lie outside the grid,
// where real cursor movement would be harder to arrange.
void hover(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

bool isDark(QRgb pixel) {
    return qGray(pixel) < 128;
}

}  // namespace

// Each slot, and each data row, runs between its own init() and cleanup(), so text, caret, scroll
// offset and mode never carry over from one test to the next.
class TabViewTest : public QObject {
    Q_OBJECT

  private:
    // Declared before Window because the view is built on a reference to this editor: members die
    // in reverse order, so the view goes first here too.
    std::unique_ptr<viv::Editor> Model;
    std::unique_ptr<QWidget> Window;
    // Owned by Window through its layout, as is Other; both pointers dangle once cleanup() has
    // run, until the next init() sets them.
    RecordingTabView* View = nullptr;
    QLineEdit* Other = nullptr;

    const viv::CanvasLines& lines() { return Model->Picture.Lines(); }
    // Cell (0, 0) starts here, inside any frame. At 100 % the cell (col, row) lies at this point
    // plus (col * 8, row * 15).
    QPoint origin() const { return View->contentsRect().topLeft(); }
    // Changing the picture is not enough: refreshChanged() has the view catch up with it, so every
    // direct change to the model here is followed by that call.
    void setText(const char* text) {
        Model->Picture.StartWith(viv::SplitLines(text));
        View->refreshChanged();
    }
    void textMode() {
        Model->ChooseTextMode();
        View->setReadOnly(false);
    }

  private slots:
    void init() {
        Model = std::make_unique<viv::Editor>();
        Window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(Window.get());
        View = new RecordingTabView(*Model);
        // The default grid of 60 x 20 cells needs 480 x 300 pixels, so it fits without scrolling.
        View->setFixedSize(488, 315);
        Other = new QLineEdit;
        layout->addWidget(View);
        layout->addWidget(Other);
        Window->show();
        QApplication::setActiveWindow(Window.get());
        // Key focus needs an active window; the wait keeps setFocus() below from running too
        // early. A failed check here makes QTest skip the test function.
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        View->setFocus(Qt::OtherFocusReason);
        QVERIFY(View->hasFocus());
    }

    void cleanup() {
        // The view refers to the editor, so the window that owns it must go first.
        Window.reset();
        Model.reset();
    }

    // The bytes become a, b, E9, 96; Left puts the caret between the last two and Backspace
    // removes E9, leaving the caret at column 2. The four edits are a, b, the pair and Backspace.
    void typingInsertsCodePageBytesAndSwallowsEnter() {
        textMode();
        QSignalSpy edited(View, &TabView::textEdited);
        QTest::keyClicks(View, "ab");
        sendText(View, QStringLiteral("é–"));
        QTest::keyClick(View, Qt::Key_Return);
        QTest::keyClick(View, Qt::Key_Left);
        QTest::keyClick(View, Qt::Key_Backspace);
        QCOMPARE(lines().Get(0), std::string("ab\x96"));
        // An Enter that was taken as a line break would have made this 21.
        QCOMPARE(lines().Count(), 20);
        QCOMPARE(edited.count(), 4);  // "é–" arrives as one text: one edit
        QCOMPARE(View->caret(), QPoint(2, 0));
    }

    void charactersOutsideTheCodePageAreRefused() {
        textMode();
        QTest::keyClicks(View, "a");
        // Created after the "a" is typed, so that accepted edit is not counted.
        QSignalSpy edited(View, &TabView::textEdited);
        sendText(View, QStringLiteral("Ж"));
        // One bad character refuses the whole text: the "x" before it must not go in either.
        sendText(View, QStringLiteral("xЖ"));
        QCOMPARE(lines().Get(0), std::string("a"));
        QCOMPARE(edited.count(), 0);
    }

    // With a limit of 3 the "d" is dropped. Insert then switches to overwriting, where "XY"
    // replaces "ab" on the full line without lengthening it.
    void maxLengthLimitsTypingNotOverwriting() {
        textMode();
        View->setMaxLength(3);
        QTest::keyClicks(View, "abcd");
        QCOMPARE(lines().Get(0), std::string("abc"));
        QTest::keyClick(View, Qt::Key_Home);
        QTest::keyClick(View, Qt::Key_Insert);
        QTest::keyClicks(View, "XY");
        QCOMPARE(lines().Get(0), std::string("XYc"));
    }

    // Does not call textMode(): the test relies on the view being read-only as init() leaves it.
    void readOnlyIgnoresEditingKeys() {
        setText("abc");
        QTest::keyClicks(View, "x");
        QTest::keyClick(View, Qt::Key_Delete);
        QTest::keyClick(View, Qt::Key_Backspace);
        QCOMPARE(lines().Get(0), std::string("abc"));
    }

    void escapeIsLeftToTheWindow() {
        textMode();
        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
        // Events are constructed accepted, so the flag is cleared first; it would then be set only
        // by a handler claiming the key.
        override.ignore();
        QApplication::sendEvent(View, &override);
        QVERIFY(!override.isAccepted());
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(View, &press);
        QVERIFY(!press.isAccepted());
    }

    void dragSelectsAndClipboardRoundTrips() {
        textMode();
        // The literal is split because a hex escape takes every hex digit after it: written
        // together, \x96b would be read as one escape.
        setText(
            "a\xE9\x96"
            "b\r\nxyz");
        // From the gap before cell (1, 0) to the gap before cell (2, 1).
        const QPoint from = origin() + QPoint(1 * 8 + 1, 7);
        // The x of 14 is nearer to the gap at 16 than to the one at 8, so the selection ends
        // before column 2; the y of 22 falls in row 1.
        const QPoint to = origin() + QPoint(2 * 8 - 2, 15 + 7);
        QTest::mousePress(View, Qt::LeftButton, {}, from);
        QTest::mouseMove(View, to);
        QTest::mouseRelease(View, Qt::LeftButton, {}, to);
        QCOMPARE(View->selectedText(), QStringLiteral("é–b\r\nxy"));

        QTest::keyClick(View, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("é–b\r\nxy"));

        // Moving to the end also drops the selection, so the paste appends instead of replacing
        // the copied text.
        QTest::keyClick(View, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(View, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(lines().Text(), std::string("a\xE9\x96"
                                             "b\r\nxyz\xE9\x96"
                                             "b\r\nxy"));

        // Refused whole, the reason told: a NUL or a lone CR, which the picture's file could not
        // give back. A CR LF is a line break, as an LF.
        QSignalSpy refusals(View, &TabView::pasteRefused);
        QSignalSpy conversions(View, &TabView::pastedTextConverted);
        const std::string before = lines().Text();
        // In the second text the first CR is lone, since only the second one pairs with the LF.
        // The third is built with an explicit length of 3, as its NUL would otherwise end it.
        for (const auto& [refused, why] :
             {std::pair{QStringLiteral("1\r2"), viv::UnkeptByte::LoneCr},
              std::pair{QStringLiteral("1\r\r\n2"), viv::UnkeptByte::LoneCr},
              std::pair{QStringView(u"1\u00002", 3).toString(), viv::UnkeptByte::Nul}}) {
            QGuiApplication::clipboard()->setText(refused);
            // With everything selected, a paste that deleted the selection before refusing would
            // show up as lost text.
            QTest::keyClick(View, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(View, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(lines().Text(), before);
            QCOMPARE(refusals.count(), 1);
            // takeFirst() empties the spy again, so the count of 1 holds for each round and the
            // final count of 0 is meaningful.
            QCOMPARE(refusals.takeFirst().at(0).value<viv::UnkeptByte>(), why);
        }
        QCOMPARE(conversions.count(), 0);
        // A character the code page lacks refuses nothing: it goes in as "?", counted.
        QGuiApplication::clipboard()->setText(QStringLiteral("1\n2Ж"));
        QTest::keyClick(View, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(View, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(lines().Text(), std::string("1\r\n2?"));
        QCOMPARE(conversions.count(), 1);
        QCOMPARE(conversions.takeFirst().at(0).value<viv::Cp1252Conversion>(),
                 (viv::Cp1252Conversion{0, 1}));
        QCOMPARE(refusals.count(), 0);
        // Both kinds of break give the same text, and the break at the end is kept.
        for (const QString& breaks : {QStringLiteral("1\r\n2\r\n"), QStringLiteral("1\n2\n")}) {
            QGuiApplication::clipboard()->setText(breaks);
            QTest::keyClick(View, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(View, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(lines().Text(), std::string("1\r\n2\r\n"));
        }
    }

    void pointerSignalsCarryGridPixels() {
        QSignalSpy pressed(View, &TabView::pointerPressed);
        QSignalSpy moved(View, &TabView::pointerMoved);
        QSignalSpy released(View, &TabView::pointerReleased);
        const QPoint at = origin() + QPoint(20, 31);
        for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
            QTest::mousePress(View, button, {}, at);
            QTest::mouseRelease(View, button, {}, at);
        }
        // From x = 20, 22 pixels to the left gives -2: positions left of the grid are reported as
        // negative, not clamped to 0.
        hover(View, at + QPoint(-22, 0));
        QCOMPARE(pressed.count(), 3);
        QCOMPARE(released.count(), 3);
        QCOMPARE(pressed.at(0), (QList<QVariant>{20, 31}));
        QCOMPARE(moved.constLast(), (QList<QVariant>{-2, 31}));
    }

    void scrollingFollowsTheCaretAndShiftsPointerPixels() {
        textMode();
        // 100 x 40 cells take 800 x 600 pixels, more than the view in both directions, so a caret
        // at the end forces both offsets above zero.
        Model->Picture.StartWith(std::vector<std::string>(40, std::string(100, 'x')));
        View->refreshChanged();
        QTest::keyClick(View, Qt::Key_End, Qt::ControlModifier);
        const QPoint offset = View->scrollOffset();
        // Scrolling goes by whole cells, 8 pixels across and 15 down.
        QVERIFY(offset.x() > 0 && offset.x() % 8 == 0);
        QVERIFY(offset.y() > 0 && offset.y() % 15 == 0);

        QSignalSpy moved(View, &TabView::pointerMoved);
        hover(View, origin() + QPoint(3, 4));
        QCOMPARE(moved.constLast(), (QList<QVariant>{offset.x() + 3, offset.y() + 4}));

        // Cut down by the program: caret and view come back inside the text.
        Model->Picture.BeginChange("cut");
        // The caret stood at the end of the 40 long lines; with only "ab" left it must land at (2,
        // 0), and the offset must return to zero.
        Model->Picture.ReplaceLines(viv::SplitLines("ab"));
        (void)Model->Picture.EndChange();
        View->refreshChanged();
        QCOMPARE(View->caret(), QPoint(2, 0));
        QCOMPARE(View->scrollOffset(), QPoint(0, 0));
    }

    // Focus really moves to the line edit in every row; only the reason given differs, so the
    // report has to depend on the reason.
    void focusLossReportsOnlyMovesWithinTheWindow_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("reports");
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << 1;
        QTest::newRow("Mouse") << int(Qt::MouseFocusReason) << 1;
        QTest::newRow("Popup") << int(Qt::PopupFocusReason) << 0;
        QTest::newRow("ActiveWindow") << int(Qt::ActiveWindowFocusReason) << 0;
    }
    void focusLossReportsOnlyMovesWithinTheWindow() {
        QFETCH(int, reason);
        QFETCH(int, reports);
        QSignalSpy lost(View, &TabView::focusLostToWindowControl);
        Other->setFocus(static_cast<Qt::FocusReason>(reason));
        QVERIFY(Other->hasFocus());
        QCOMPARE(lost.count(), reports);
    }

    void focusClearedReportsNothing() {
        QSignalSpy lost(View, &TabView::focusLostToWindowControl);
        View->clearFocus();
        QCOMPARE(lost.count(), 0);
    }

    void onePlotRepaintsOnlyItsCell() {
        // Three empty lines, then ten spaces in row 3: the cell plotted later already exists, so
        // the line's length does not change.
        setText("\r\n\r\n\r\n          ");
        QTRY_VERIFY(!View->Painted.isEmpty());
        // Lets late paints from showing the window and setting the text arrive before the record
        // is cleared; they would otherwise widen the measured region.
        QTest::qWait(20);
        View->Painted = QRegion();
        Model->Picture.BeginChange("plot");
        Model->Picture.PlotCell(5, 3, "=");
        (void)Model->Picture.EndChange();
        View->refreshChanged();
        // Repaints come through the event loop, so this check spins it until one has arrived.
        QTRY_VERIFY(!View->Painted.isEmpty());
        const QRect cell(origin() + QPoint(5 * 8, 3 * 15), QSize(8, 15));
        QCOMPARE(View->Painted.boundingRect(), cell);
    }

    void glyphsStayInTheirCells() {
        // "=" at (1, 0), a byte with no character at (3, 0), a space at (5, 0).
        setText(" = \x81  ");
        const QImage image = View->grab().toImage();
        // Uses widget coordinates as image pixels, which holds at a device pixel ratio of 1.
        // QRect's bottom() and right() are the last pixels inside, hence the <= in both loops.
        auto darkIn = [&](int col) {
            const QRect cell(origin() + QPoint(col * 8, 0), QSize(8, 15));
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    if (isDark(image.pixel(x, y))) return true;
                }
            }
            return false;
        };
        QVERIFY(darkIn(1));
        QVERIFY(darkIn(3));
        // Columns 0 and 2 flank the "=", so ink spilling over either side of its cell would be
        // caught here.
        QVERIFY(!darkIn(0));
        QVERIFY(!darkIn(2));
        QVERIFY(!darkIn(5));
        QCOMPARE(lines().Get(0), std::string(" = \x81  "));
    }
};

QTEST_MAIN(TabViewTest)
#include "tab_view_test.moc"
