// The canvas on a high-density screen (run with QT_SCALE_FACTOR=2): cells of 16 x 30 device
// pixels whose glyphs are drawn at that size, not the ordinary screen's glyphs blown up.
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "support/rendered_picture.h"
#include "tools/commands.h"
#include "ui/widgets/tab_view.h"

using namespace viv::ui;

namespace {

// Letters with curves and diagonals, accents, the euro sign and an undefined byte's box.
const std::vector<std::string> kLines = {"@Wg&%", "a\xE9\x80\x81/", "#MjQ8"};
constexpr int kCols = 5;
constexpr int kRows = 3;

// The share of inked pixels that are neither white nor near black: the antialiased edge.
// Glyphs drawn at twice the size have twice the edge length on four times the ink, so half
// the share; the same glyphs blown up keep their share (pixel doubling) or raise it
// (smoothing).
double edgeShare(const QImage& image) {
    int ink = 0, edge = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            if (grey == 255) continue;
            ++ink;
            edge += grey > 64;
        }
    }
    return ink ? double(edge) / ink : 1.0;
}

bool allWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

}  // namespace

class TabViewDensityTest : public QObject {
    Q_OBJECT

  private slots:
    void cellsAreDrawnAtTheScreensDensity();
};

void TabViewDensityTest::cellsAreDrawnAtTheScreensDensity() {
    viv::Editor editor;
    viv::OpenPicture(editor, kLines);
    TabView view(editor);
    view.resize(488, 315);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.refreshChanged();
    QCOMPARE(view.devicePixelRatioF(), 2.0);

    QImage grabbed = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grabbed.devicePixelRatio(), 2.0);
    grabbed.setDevicePixelRatio(1);  // compared pixel for pixel from here on
    QCOMPARE(grabbed.size(), view.size() * 2);
    const QRect cells(view.contentsRect().topLeft() * 2, QSize(kCols * 16, kRows * 30));
    const QImage shown = grabbed.copy(cells);

    // The picture rendered directly at that size: the same pixels.
    const QImage direct = viv::test::renderPicture(kLines, 2).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(direct.size(), QSize(kCols * 16, kRows * 30));
    QCOMPARE(shown, direct);
    // The cells next to them are blank.
    QVERIFY(allWhite(grabbed.copy(cells.translated(cells.width(), 0))));

    // Drawn at ratio 2, not the ratio-1 glyphs doubled, and as sharp.
    const QImage ordinary =
        viv::test::renderPicture(kLines, 1).convertToFormat(QImage::Format_RGB32);
    QVERIFY(shown != ordinary.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QVERIFY(shown !=
            ordinary.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const double dense = edgeShare(shown);
    const double plain = edgeShare(ordinary);
    QVERIFY2(dense < plain * 0.8,
             qPrintable(
                 QStringLiteral("edge share %1 at ratio 2, %2 at ratio 1").arg(dense).arg(plain)));
}

QTEST_MAIN(TabViewDensityTest)
#include "tab_view_density_test.moc"
