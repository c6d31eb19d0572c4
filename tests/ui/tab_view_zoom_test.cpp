// The canvas zoomed, under the offscreen platform, driven by real events: the mapping between
// widget pixels and cells both ways at every level with a scroll offset, each cell drawn at
// its size and repainted alone, and what is drawn per cell (overlay, outline, caret) following
// the zoom.
#include <QApplication>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/rendered_picture.h"
#include "ui/widgets/tab_view.h"

using namespace viv::ui;

namespace {

// Records what each paint was asked to cover.
class RecordingTabView : public TabView {
  public:
    using TabView::TabView;
    QRegion Painted;

  protected:
    void paintEvent(QPaintEvent* event) override {
        Painted += event->region();
        TabView::paintEvent(event);
    }
};

void hover(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// A wheel turn of `angle` eighths of a degree over the widget; whether it was taken.
bool turnWheel(QWidget* widget, QPoint at, int angle, Qt::KeyboardModifiers modifiers) {
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    wheel.ignore();
    QApplication::sendEvent(widget, &wheel);
    return wheel.isAccepted();
}

int floorDiv(int value, int step) {
    return value >= 0 ? value / step : -((-value + step - 1) / step);
}

bool isDark(QRgb pixel) {
    return qGray(pixel) < 128;
}

}  // namespace

class TabViewZoomTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<viv::Editor> Model;
    std::unique_ptr<QWidget> Window;
    RecordingTabView* View = nullptr;

    QPoint origin() const { return View->contentsRect().topLeft(); }
    QScrollBar* bar(Qt::Orientation orientation) const {
        for (QScrollBar* found : View->findChildren<QScrollBar*>()) {
            if (found->orientation() == orientation) return found;
        }
        return nullptr;
    }
    // The widget rectangle of a cell, worked out here from the zoom and the offset.
    QRect expectedCell(int col, int row, int zoom) const {
        const QPoint offset = View->scrollOffset();
        return {origin().x() + col * 8 * zoom - offset.x(),
                origin().y() + row * 15 * zoom - offset.y(), 8 * zoom, 15 * zoom};
    }
    QRegion paintedAfter(const std::function<void()>& change) {
        QApplication::processEvents();
        View->Painted = QRegion();
        change();
        QApplication::processEvents();
        return View->Painted;
    }
    void plot(int col, int row, const char* text) {
        Model->Picture.BeginChange("plot");
        Model->Picture.PlotCell(col, row, text);
        (void)Model->Picture.EndChange();
        View->refreshChanged();
    }
    QImage grab() const { return View->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  private slots:
    void init() {
        Model = std::make_unique<viv::Editor>();
        Window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(Window.get());
        View = new RecordingTabView(*Model);
        View->setFixedSize(488, 315);
        layout->addWidget(View);
        Window->show();
        QApplication::setActiveWindow(Window.get());
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        View->setFocus(Qt::OtherFocusReason);
    }

    void cleanup() {
        Window.reset();
        Model.reset();
    }

    void unzoomedShowsNoScrollBars() {
        QCOMPARE(View->zoom(), 1);
        QVERIFY(!bar(Qt::Horizontal)->isVisible());
        QVERIFY(!bar(Qt::Vertical)->isVisible());
        View->setZoom(2);
        QVERIFY(bar(Qt::Horizontal)->isVisible());
        QVERIFY(bar(Qt::Vertical)->isVisible());
        // The grid's 60 x 20 cells of 16 x 30 pixels, scrolled by whole cells to the last one.
        const QScrollBar* across = bar(Qt::Horizontal);
        const QScrollBar* down = bar(Qt::Vertical);
        QCOMPARE(across->maximum(), (60 * 16 - across->pageStep() + 15) / 16 * 16);
        QCOMPARE(down->maximum(), (20 * 30 - down->pageStep() + 29) / 30 * 30);
        QCOMPARE(across->pageStep() + down->width(), View->contentsRect().width());
        View->setZoom(1);
        QVERIFY(!bar(Qt::Horizontal)->isVisible());
        QVERIFY(!bar(Qt::Vertical)->isVisible());
        QCOMPARE(View->scrollOffset(), QPoint(0, 0));
    }

    void mappingBothWaysAtEachLevel_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QPoint>("scroll");  // set through the scroll bars when zoomed
        QTest::newRow("100 %, scrolled to the caret") << 1 << QPoint();
        QTest::newRow("200 %") << 2 << QPoint(3 * 16 + 5, 2 * 30 + 11);
        QTest::newRow("300 %") << 3 << QPoint(7 * 24 + 1, 5 * 45 + 44);
        QTest::newRow("400 %") << 4 << QPoint(20 * 32 + 31, 10 * 60);
    }
    void mappingBothWaysAtEachLevel() {
        QFETCH(int, zoom);
        QFETCH(QPoint, scroll);
        Model->Picture.GridCols = 100;
        Model->Picture.GridRows = 40;
        Model->Picture.StartWith(std::vector<std::string>(40, std::string(100, 'x')));
        View->refreshChanged();
        View->setZoom(zoom);
        // The caret scrolls at every level (at 100 % nothing else does), the scroll bars
        // when zoomed; the caret then hides so that its blinking repaints nothing.
        Model->ChooseTextMode();
        View->setReadOnly(false);
        QTest::keyClick(View, Qt::Key_End, Qt::ControlModifier);
        View->clearFocus();
        if (zoom > 1) {
            bar(Qt::Horizontal)->setValue(scroll.x());
            bar(Qt::Vertical)->setValue(scroll.y());
            QCOMPARE(View->scrollOffset(), scroll);
        }
        const QPoint offset = View->scrollOffset();
        QVERIFY(offset.x() > 0 && offset.y() > 0);

        // Widget pixel to grid pixel at 100 %, and so to the cell.
        QSignalSpy moved(View, &TabView::pointerMoved);
        const QPoint points[] = {origin(), origin() + QPoint(8 * zoom - 1, 15 * zoom - 1),
                                 origin() + QPoint(8 * zoom, 15 * zoom),
                                 origin() + QPoint(201, 97)};
        for (const QPoint& at : points) {
            hover(View, at);
            const QPoint grid(floorDiv(at.x() - origin().x() + offset.x(), zoom),
                              floorDiv(at.y() - origin().y() + offset.y(), zoom));
            QCOMPARE(moved.constLast(), (QList<QVariant>{grid.x(), grid.y()}));
        }

        // Cell to widget rectangle: a changed cell repaints exactly its rectangle.
        const int col = offset.x() / (8 * zoom) + 3;
        const int row = offset.y() / (15 * zoom) + 2;
        const QRegion painted = paintedAfter([&] { plot(col, row, "#"); });
        QCOMPARE(painted.boundingRect(), expectedCell(col, row, zoom));
        // The pointer over it finds it.
        hover(View, expectedCell(col, row, zoom).center());
        const QList<QVariant> last = moved.constLast();
        QCOMPARE(viv::PixelToCell(last[0].toInt(), last[1].toInt()), (viv::Cell{col, row}));
    }

    // Left of and above the grid the pointer stays negative at every level: the division
    // rounds down, as a scrolled-back view at 100 % reports it.
    void pixelsLeftOfTheGridStayLeftOfIt() {
        View->setZoom(3);
        QSignalSpy moved(View, &TabView::pointerMoved);
        hover(View, origin() + QPoint(-1, -4));
        QCOMPARE(moved.constLast(), (QList<QVariant>{-1, -2}));
        hover(View, origin() + QPoint(2, 3));
        QCOMPARE(moved.constLast(), (QList<QVariant>{0, 1}));
    }

    void aCellAt400IsItsGlyphDrawnAtThatSizeAndRepaintedAlone() {
        const std::vector<std::string> lines = {"", " @Wg\xE9", "  &%"};
        Model->Picture.StartWith(lines);
        View->refreshChanged();
        View->setZoom(4);
        QApplication::processEvents();

        const QImage rendered =
            viv::test::renderPicture(lines, 4).convertToFormat(QImage::Format_RGB32);
        const QRect picture(origin(), rendered.size());
        const QImage shown = grab().copy(picture);
        QCOMPARE(shown, rendered);
        // Not the 100 % glyphs blown up.
        const QImage small =
            viv::test::renderPicture(lines, 1).convertToFormat(QImage::Format_RGB32);
        QVERIFY(shown != small.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        QVERIFY(shown !=
                small.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

        const QRegion painted = paintedAfter([&] { plot(3, 2, "@"); });
        const QRect cell = expectedCell(3, 2, 4);
        QCOMPARE(cell, QRect(origin() + QPoint(96, 120), QSize(32, 60)));
        QCOMPARE(painted, QRegion(cell));
        const QImage at = viv::test::renderPicture({"@"}, 4).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(grab().copy(cell), at);
    }

    void overlayOutlineAndCaretFollowTheZoom() {
        View->setZoom(3);
        // The overlay: its cell whole, highlighted, and nothing else repainted.
        const QRegion overlaid = paintedAfter([&] { View->setOverlay({{4, 2}}, '#'); });
        const QRect cell = expectedCell(4, 2, 3);
        QCOMPARE(overlaid, QRegion(cell));
        const QRgb highlight = View->palette().color(QPalette::Highlight).rgb();
        QImage image = grab();
        QCOMPARE(image.pixel(cell.topLeft()), highlight);
        QCOMPARE(image.pixel(cell.bottomRight()), highlight);
        QCOMPARE(image.pixel(cell.bottomRight() + QPoint(1, 1)), qRgb(255, 255, 255));
        View->setOverlay(std::vector<viv::Cell>{}, 0);

        // The outline: three pixels thick inside the box's edge cells, dashed, and nothing of
        // it outside them.
        const QRect box = expectedCell(2, 1, 3).united(expectedCell(6, 3, 3));
        const QRegion outlined =
            paintedAfter([&] { View->setSelectionOutline(QRect(2, 1, 5, 3)); });
        QVERIFY(box.contains(outlined.boundingRect()));
        image = grab();
        int dark = 0, light = 0;
        // Along the top edge, between the side edges' strips.
        for (int x = box.left() + 3; x <= box.right() - 3; ++x) {
            const QRgb edge = image.pixel(x, box.top());
            QVERIFY(edge == qRgb(0, 0, 0) || edge == qRgb(255, 255, 255));
            (edge == qRgb(0, 0, 0) ? dark : light)++;
            QCOMPARE(image.pixel(x, box.top() + 1), edge);
            QCOMPARE(image.pixel(x, box.top() + 2), edge);
            QCOMPARE(image.pixel(x, box.top() + 3), qRgb(255, 255, 255));
            QCOMPARE(image.pixel(x, box.top() - 1), qRgb(255, 255, 255));
        }
        QVERIFY2(dark > light && light > 0,
                 qPrintable(QStringLiteral("%1 dark, %2 light").arg(dark).arg(light)));
        View->setSelectionOutline(QRect());

        // The caret: a bar of two pixels at 100 %, six here, the cell's height.
        Model->ChooseTextMode();
        View->setReadOnly(false);
        Model->Picture.StartWith({"", "  "});
        View->refreshChanged();
        QTest::keyClick(View, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(View->caret(), QPoint(2, 1));
        const QRect caretCell = expectedCell(2, 1, 3);
        QTRY_VERIFY(isDark(grab().pixel(caretCell.topLeft())));
        image = grab();
        for (int y = caretCell.top(); y <= caretCell.bottom(); ++y) {
            QVERIFY(isDark(image.pixel(caretCell.left() + 5, y)));
            QVERIFY(!isDark(image.pixel(caretCell.left() + 6, y)));
        }
    }

    void textSelectionByDragFollowsTheZoom() {
        Model->ChooseTextMode();
        View->setReadOnly(false);
        Model->Picture.StartWith({"abcdef", "ghijkl"});
        View->refreshChanged();
        View->setZoom(2);
        // From the gap before cell (1, 0) to the gap before cell (4, 1), just short of it.
        const QPoint from = expectedCell(1, 0, 2).topLeft() + QPoint(3, 10);
        const QPoint to = expectedCell(4, 1, 2).topLeft() + QPoint(-4, 10);
        QTest::mousePress(View, Qt::LeftButton, {}, from);
        QTest::mouseMove(View, to);
        QTest::mouseRelease(View, Qt::LeftButton, {}, to);
        QCOMPARE(View->selectedText(), QStringLiteral("bcdef\r\nghij"));
    }

    void zoomingKeepsTheAnchoredPointUnderIt() {
        Model->Picture.StartWith(std::vector<std::string>(20, std::string(60, 'x')));
        View->refreshChanged();
        QSignalSpy moved(View, &TabView::pointerMoved);
        const QPoint anchor = origin() + QPoint(250, 140);
        hover(View, anchor);
        const QList<QVariant> before = moved.constLast();
        View->setZoom(3, anchor);
        hover(View, anchor);
        QCOMPARE(moved.constLast(), before);
        View->setZoom(2, anchor);
        hover(View, anchor);
        QCOMPARE(moved.constLast(), before);

        // Without an anchor, the top-left cell stays where it is.
        bar(Qt::Horizontal)->setValue(5 * 16);
        bar(Qt::Vertical)->setValue(4 * 30);
        View->setZoom(4);
        QCOMPARE(View->scrollOffset(), QPoint(5 * 32, 4 * 60));
        // Back at 100 % the whole grid fits: no scroll is left.
        View->setZoom(1);
        QCOMPARE(View->scrollOffset(), QPoint(0, 0));

        // Zooming out near the grid's start, the point moves as far as it must: there is
        // nothing to scroll to before the first cell.
        View->setZoom(4);
        View->setZoom(2, origin() + QPoint(200, 100));
        QCOMPARE(View->scrollOffset(), QPoint(0, 0));
    }

    // High-resolution wheels report a notch in parts: the parts add up, a notch a level.
    void ctrlWheelCountsWholeNotches() {
        QSignalSpy turned(View, &TabView::zoomWheelTurned);
        const QPoint at = origin() + QPoint(100, 50);
        for (int i = 0; i < 5; ++i) QVERIFY(turnWheel(View, at, 40, Qt::ControlModifier));
        QCOMPARE(turned.count(), 1);
        QCOMPARE(turned.at(0), (QList<QVariant>{1, at}));
        // The last 80 are not lost, but a turn the other way starts afresh.
        QVERIFY(turnWheel(View, at, -60, Qt::ControlModifier));
        QVERIFY(turnWheel(View, at, -60, Qt::ControlModifier));
        QCOMPARE(turned.count(), 2);
        QCOMPARE(turned.at(1), (QList<QVariant>{-1, at}));
        QVERIFY(turnWheel(View, at, 360, Qt::ControlModifier));
        QCOMPARE(turned.at(2), (QList<QVariant>{3, at}));
    }

    void plainWheelScrollsOnlyWhenZoomed() {
        QVERIFY(!turnWheel(View, origin() + QPoint(100, 50), -120, Qt::NoModifier));
        QCOMPARE(View->scrollOffset(), QPoint(0, 0));
        View->setZoom(2);
        QVERIFY(turnWheel(View, origin() + QPoint(100, 50), -120, Qt::NoModifier));
        QVERIFY(View->scrollOffset().y() > 0);
        QCOMPARE(View->scrollOffset().x(), 0);
    }

    // A window narrower than the canvas cuts it off: zoomed, the scroll bars stay in sight.
    void scrollBarsStayWithinTheWindow() {
        auto* parent = new QWidget;
        parent->resize(300, 200);
        View->setParent(parent);
        View->move(10, 10);
        View->show();
        parent->show();
        QVERIFY(QTest::qWaitForWindowExposed(parent));
        View->setZoom(2);
        const QRect seen = QRect(QPoint(), parent->size());
        for (QScrollBar* shown : {bar(Qt::Horizontal), bar(Qt::Vertical)}) {
            QVERIFY(shown->isVisible());
            QVERIFY(seen.contains(shown->geometry().translated(View->pos())));
        }
        parent->resize(400, 250);
        QCOMPARE(bar(Qt::Vertical)->geometry().right() + View->pos().x(), 399);
        delete parent;
        View = nullptr;
    }
};

QTEST_MAIN(TabViewZoomTest)
#include "tab_view_zoom_test.moc"
