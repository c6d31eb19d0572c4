// Painting the canvas control. Goals: the whole 100 x 50 grid under 2 ms, and under 1 ms with
// Traits Unicode on a grid of boxes; one freehand move, from the pointer event to the
// repainted cell, under 1 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "tools/editor.h"
#include "ui/widgets/tab_view.h"

using namespace viv::ui;

namespace {

constexpr int kCols = 100;
constexpr int kRows = 50;

// A grid full of varied characters, so every glyph copy reads a different cell.
std::vector<std::string> FullGrid() {
    std::vector<std::string> lines;
    for (int row = 0; row < kRows; ++row) {
        std::string line;
        for (int col = 0; col < kCols; ++col) line += static_cast<char>(33 + (row + col) % 94);
        lines.push_back(line);
    }
    return lines;
}

// The canvas as the window lays it out for the largest grid, shown offscreen.
struct ShownCanvas {
    viv::Editor Model;
    TabView View{Model};

    explicit ShownCanvas(std::vector<std::string> lines) {
        Model.Picture.GridCols = kCols;
        Model.Picture.GridRows = kRows;
        Model.Picture.StartWith(std::move(lines));
        View.setFixedSize((kCols + 1) * viv::kCellWidth, (kRows + 1) * viv::kCellHeight);
        QObject::connect(&View, &TabView::pointerPressed, &View, [this](int x, int y) {
            Model.PointerDown(x, y);
            View.refreshChanged();
        });
        QObject::connect(&View, &TabView::pointerMoved, &View, [this](int x, int y) {
            Model.PointerMove(x, y);
            View.refreshChanged();
        });
        QObject::connect(&View, &TabView::pointerReleased, &View, [this](int x, int y) {
            Model.PointerUp(x, y);
            View.refreshChanged();
        });
        View.show();
        View.refreshChanged();
        QApplication::processEvents();
    }
};

void BM_FullGridRepaint(benchmark::State& state) {
    ShownCanvas canvas(FullGrid());
    for (auto _ : state) canvas.View.repaint();
}
BENCHMARK(BM_FullGridRepaint)->Unit(benchmark::kMicrosecond);

void BM_FullGridRenderToImage(benchmark::State& state) {
    ShownCanvas canvas(FullGrid());
    QImage image(canvas.View.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        canvas.View.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FullGridRenderToImage)->Unit(benchmark::kMicrosecond);

// A grid of boxes 5 columns by 5 rows with their lines on every cell's border, so that a
// third of the cells are line cells (corners, tees and crosses among them).
std::vector<std::string> GridOfBoxes() {
    std::vector<std::string> lines;
    for (int row = 0; row < kRows; ++row) {
        std::string line;
        for (int col = 0; col < kCols; ++col) {
            const bool across = row % 5 == 0, upright = col % 5 == 0;
            line += across && upright ? '+' : across ? '-' : upright ? '|' : ' ';
        }
        lines.push_back(line);
    }
    return lines;
}

// Affichage > Traits Unicode: every line cell's shape read from its neighbours and copied
// from the drawn lines.
void BM_FullGridRepaintUnicodeLines(benchmark::State& state) {
    ShownCanvas canvas(GridOfBoxes());
    canvas.View.setLineStyle(viv::LineStyle::Single);
    canvas.View.repaint();
    for (auto _ : state) canvas.View.repaint();
}
BENCHMARK(BM_FullGridRepaintUnicodeLines)->Unit(benchmark::kMicrosecond);

// The same grid of boxes without it, for comparison.
void BM_FullGridRepaintBoxes(benchmark::State& state) {
    ShownCanvas canvas(GridOfBoxes());
    for (auto _ : state) canvas.View.repaint();
}
BENCHMARK(BM_FullGridRepaintBoxes)->Unit(benchmark::kMicrosecond);

// Only the visible cells are read: a 5 MB first line and 20 MB of lines paint as fast
// as the small grid.
void BM_HugeTextRepaint(benchmark::State& state) {
    std::vector<std::string> lines(200'000, std::string(100, 'x'));
    lines.front() = std::string(5'000'000, '#');
    ShownCanvas canvas(std::move(lines));
    for (auto _ : state) canvas.View.repaint();
}
BENCHMARK(BM_HugeTextRepaint)->Unit(benchmark::kMicrosecond);

// A right-button drag with the freehand tool: each move goes through the event, the
// editor and the repaint of the one dirty cell.
void BM_FreehandMove(benchmark::State& state) {
    ShownCanvas canvas(FullGrid());
    TabView& view = canvas.View;
    const QPoint origin = view.contentsRect().topLeft();
    auto send = [&](QEvent::Type type, QPoint cell, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPoint at = origin + QPoint(cell.x() * 8 + 3, cell.y() * 15 + 7);
        QMouseEvent event(type, at, view.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    };
    send(QEvent::MouseButtonPress, {0, 0}, Qt::RightButton, Qt::RightButton);
    int step = 0;
    for (auto _ : state) {
        ++step;
        send(QEvent::MouseMove, {step % kCols, (step / kCols) % kRows}, Qt::NoButton,
             Qt::RightButton);
        QApplication::processEvents();
    }
    send(QEvent::MouseButtonRelease, {0, 0}, Qt::RightButton, Qt::NoButton);
    QApplication::processEvents();
}
BENCHMARK(BM_FreehandMove)->Unit(benchmark::kMicrosecond);

}  // namespace
