// The whole window under the offscreen platform, on the largest grid (100 x 50): Blanchir
// from the click to the repainted frame (goal: within one 16 ms frame), figure previews
// (goal: under 1 ms a move, at 100 % and at 400 %), a label's typed character (goal: under
// 1 ms) and opening a 20 MB picture to its first paint.
//
// Both commands first ask a question. The figures that the goals speak of start once the
// question is answered (the user's click on OK), so they run what the command does after
// OK, word for word, then repaint the canvas at once. A second Blanchir figure includes
// the question box, answered by a zero-delay timer as soon as it shows.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <string>

#include "box_with_lines.h"
#include "tools/commands.h"
#include "tools/shapes.h"
#include "ui/export/text_file.h"
#include "ui/widgets/size_box.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/essai.h"
#include "ui/window/history_items.h"
#include "ui/window/label_typing.h"
#include "ui/window/selection_actions.h"
#include "ui/window/zoom_items.h"

using namespace viv::ui;

namespace {

// The window as the user leaves it after choosing the largest grid, with a full picture.
struct ShownWindow {
    TForm1 Form;

    ShownWindow() {
        Form.show();
        Form.SpinEdit1->setText(QStringLiteral("100"));
        Form.SpinEdit2->setText(QStringLiteral("50"));
        std::vector<std::string> lines;
        for (int row = 0; row < 50; ++row) {
            std::string line;
            for (int col = 0; col < 100; ++col) line += static_cast<char>(33 + (row + col) % 94);
            lines.push_back(line);
        }
        Form.Model.Picture.StartWith(std::move(lines));
        Form.tab->refreshChanged();
        QApplication::processEvents();
    }
};

// What Blanchir does once the question is answered OK (src/ui/window/side_panel.cpp).
void blanchirAfterOk(TForm1& form) {
    viv::BlankPicture(form.Model);
    form.tab->refreshChanged();
}

void BM_BlanchirClickToFrame(benchmark::State& state) {
    ShownWindow window;
    for (auto _ : state) {
        blanchirAfterOk(window.Form);
        window.Form.tab->repaint();
    }
}
BENCHMARK(BM_BlanchirClickToFrame)->Unit(benchmark::kMicrosecond);

// Édition > Annuler and Rétablir of Blanchir over the full picture, each from the menu's
// trigger to the repainted frame. Goal: within one 16 ms frame.
void BM_UndoRedoBlanchirToFrame(benchmark::State& state) {
    ShownWindow window;
    blanchirAfterOk(window.Form);
    for (auto _ : state) {
        window.Form.History->Annuler1->trigger();
        window.Form.tab->repaint();
        window.Form.History->Retablir1->trigger();
        window.Form.tab->repaint();
    }
    state.counters["per_step_us"] = benchmark::Counter(
        2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UndoRedoBlanchirToFrame)->Unit(benchmark::kMicrosecond);

// A preview move with a figure tool's button held: the window's pointer-move handler (the
// editor, the preview's cells, the status text) and the repaint of the old and new overlay,
// from the pointer event to the repainted frame. The pointer goes back and forth between two
// cells, so each move changes the whole figure. Goal: under 1 ms.
void previewMoves(benchmark::State& state, QToolButton* tool, viv::Cell press, viv::Cell a,
                  viv::Cell b, TForm1& form) {
    tool->click();
    const auto pixel = [](viv::Cell cell) {
        return QPoint(viv::CellLeft(cell.Col) + 4, viv::CellTop(cell.Row) + 7);
    };
    emit form.tab->pointerPressed(pixel(press).x(), pixel(press).y());
    bool toA = true;
    for (auto _ : state) {
        const QPoint at = pixel(toA ? a : b);
        emit form.tab->pointerMoved(at.x(), at.y());
        form.tab->repaint();
        toA = !toA;
    }
    form.Model.CancelDrag();
}

void BM_PreviewMoveFullGridBlock(benchmark::State& state) {
    ShownWindow window;
    previewMoves(state, window.Form.SpeedButton2, {0, 0}, {99, 49}, {98, 48}, window.Form);
}
BENCHMARK(BM_PreviewMoveFullGridBlock)->Unit(benchmark::kMicrosecond);

void BM_PreviewMoveCircleRadius50(benchmark::State& state) {
    ShownWindow window;
    previewMoves(state, window.Form.SpeedButton1, {50, 25}, {50, 75}, {50, 74}, window.Form);
}
BENCHMARK(BM_PreviewMoveCircleRadius50)->Unit(benchmark::kMicrosecond);

// Traits attachés: the 30 x 15 box with its eight lines dragged by the Sélection tool, the
// pointer going back and forth between two cells, so that each move lays all eight lines out
// again around the block's new place, from the pointer event to the repainted frame. Goal:
// under 1 ms.
void BM_MoveBoxWithEightAttachedLinesToFrame(benchmark::State& state) {
    ShownWindow window;
    TForm1& form = window.Form;
    form.Model.Picture.StartWith(bench::BoxWithLines());
    form.Model.Select.KeepLines = true;
    form.Selection->Selection1->trigger();
    const viv::CellBox box = bench::kBoxWithLines;
    const auto send = [&form](void (TabView::*signal)(int, int), viv::Cell cell) {
        emit(form.tab->*signal)(viv::CellLeft(cell.Col) + 4, viv::CellTop(cell.Row) + 7);
    };
    send(&TabView::pointerPressed, {box.Left, box.Top});
    send(&TabView::pointerMoved, {box.Right, box.Bottom});
    emit form.tab->pointerReleased(viv::CellLeft(box.Right) + 4, viv::CellTop(box.Bottom) + 7,
                                   Qt::NoModifier);
    send(&TabView::pointerPressed, {50, 25});
    if (!form.Model.Select.Floating || form.Model.Select.Floating->Lines.Runs().size() != 8) {
        state.SkipWithError("the box did not lift with its eight lines");
    }
    form.tab->repaint();
    bool toA = true;
    for (auto _ : state) {
        send(&TabView::pointerMoved, toA ? viv::Cell{53, 27} : viv::Cell{52, 26});
        form.tab->repaint();
        toA = !toA;
    }
    form.Model.CancelDrag();
}
BENCHMARK(BM_MoveBoxWithEightAttachedLinesToFrame)->Unit(benchmark::kMicrosecond);

// A character typed into a label, through the window's key handling (the label's keys come
// before the tools'), from the key event to the repainted frame. The caret goes back to the
// label's first column before it reaches the grid's edge, where typing stops. Goal: under
// 1 ms.
void BM_LabelCharacterToFrame(benchmark::State& state) {
    ShownWindow window;
    TForm1& form = window.Form;
    form.Labels->Etiquette1->trigger();
    emit form.tab->pointerPressed(viv::CellLeft(1), viv::CellTop(25));
    emit form.tab->pointerReleased(viv::CellLeft(1), viv::CellTop(25), Qt::NoModifier);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    int typed = 0;
    for (auto _ : state) {
        if (++typed % 90 == 0) QApplication::sendEvent(form.tab, &home);
        QApplication::sendEvent(form.tab, &letter);
        form.tab->repaint();
    }
    if (form.Model.Picture.Lines().Get(25).substr(1, 1) != "x") state.SkipWithError("not typed");
}
BENCHMARK(BM_LabelCharacterToFrame)->Unit(benchmark::kMicrosecond);
// Counts the paints of a widget, to show that every move was painted.
class PaintCounter : public QObject {
  public:
    using QObject::QObject;
    int Paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Paints;
        return QObject::eventFilter(watched, event);
    }
};

// The full-grid Pavé's preview at 400 %, from the canvas's own pointer events (through the
// zoom's mapping) to the repainted frame: the window's pending repaints run, as they do after
// a real move, and paint what changed, here every cell in sight (each a 32 x 60 glyph) but not
// the scroll bars. The window as the user leaves it after choosing the largest grid (its start
// size), and made large enough to show the whole canvas. Goal: under 1 ms.
void previewMovesAt400(benchmark::State& state, QSize windowSize) {
    ShownWindow window;
    TForm1& form = window.Form;
    if (windowSize.isValid()) form.resize(windowSize);
    for (int level = 1; level < 4; ++level) form.Zoom->ZoomAvant1->trigger();
    if (form.tab->zoom() != 4) state.SkipWithError("not at 400 %");
    form.SpeedButton2->click();
    TabView& view = *form.tab;
    QApplication::processEvents();  // the glyphs rendered at 400 % before the timing
    PaintCounter counter;
    view.installEventFilter(&counter);
    const auto send = [&view](QEvent::Type type, viv::Cell cell, Qt::MouseButton button) {
        const QPoint at = view.contentsRect().topLeft() - view.scrollOffset() +
                          QPoint(viv::CellLeft(cell.Col) * 4 + 16, viv::CellTop(cell.Row) * 4 + 30);
        QMouseEvent event(type, at, view.mapToGlobal(at), button, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    };
    send(QEvent::MouseButtonPress, {0, 0}, Qt::RightButton);
    QApplication::processEvents();
    counter.Paints = 0;
    bool toA = true;
    for (auto _ : state) {
        send(QEvent::MouseMove, toA ? viv::Cell{99, 49} : viv::Cell{98, 48}, Qt::NoButton);
        QApplication::processEvents();
        toA = !toA;
    }
    state.counters["paints_per_move"] =
        benchmark::Counter(counter.Paints, benchmark::Counter::kAvgIterations);
    form.Model.CancelDrag();
}

void BM_PreviewMoveFullGridBlockAt400(benchmark::State& state) {
    previewMovesAt400(state, QSize());
}
BENCHMARK(BM_PreviewMoveFullGridBlockAt400)->Unit(benchmark::kMicrosecond);

void BM_PreviewMoveFullGridBlockAt400WholeCanvas(benchmark::State& state) {
    previewMovesAt400(state, QSize(1000, 900));
}
BENCHMARK(BM_PreviewMoveFullGridBlockAt400WholeCanvas)->Unit(benchmark::kMicrosecond);

// Presses OK in the question box as soon as it shows.
void answerOkSoon() {
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box)
            box->button(QMessageBox::Ok)->click();
        else
            answerOkSoon();
    });
}

void BM_BlanchirWithQuestion(benchmark::State& state) {
    ShownWindow window;
    for (auto _ : state) {
        answerOkSoon();
        window.Form.BitBtn2->click();
        window.Form.tab->repaint();
    }
}
BENCHMARK(BM_BlanchirWithQuestion)->Unit(benchmark::kMicrosecond);

// A 20 MB picture of 78-character lines, written once.
QString bigPicture() {
    static QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("big.txt"));
    if (QFile::exists(name)) return name;
    std::string line(78, '=');
    for (size_t i = 0; i < line.size(); i += 7) line[i] = static_cast<char>('!' + i % 90);
    line += "\r\n";
    std::string text;
    while (text.size() < 20'000'000) text += line;
    QFile file(name);
    if (file.open(QIODevice::WriteOnly)) file.write(text.data(), static_cast<qint64>(text.size()));
    return name;
}

// openPicture up to its question: the picture is read, replaces the canvas and is shown
// whole (src/ui/window/document.cpp).
void BM_OpenTwentyMegabytesToFirstPaint(benchmark::State& state) {
    ShownWindow window;
    const QString name = bigPicture();
    for (auto _ : state) {
        LoadedPicture loaded = readPictureFile(name);
        if (!loaded.Error.isEmpty()) state.SkipWithError("cannot read the sample");
        viv::OpenPicture(window.Form.Model, std::move(loaded.Lines));
        window.Form.tab->refreshChanged();
        window.Form.tab->repaint();
    }
}
BENCHMARK(BM_OpenTwentyMegabytesToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
