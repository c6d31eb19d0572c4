// Affichage > Traits Unicode through the real main window: the item and its setting, the
// canvas drawn as the PNG export draws the lines (the same pixels), in the style last chosen in
// Exporter, the cells around a change repainted, and the picture never touched.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPaintEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "support/file_dialog_watcher.h"
#include "support/rendered_picture.h"
#include "tools/block.h"
#include "tools/commands.h"
#include "tools/selection_tool.h"
#include "ui/widgets/brush_box.h"
#include "ui/widgets/export_dialog.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/essai.h"
#include "ui/window/export_and_print.h"
#include "ui/window/picture_canvas.h"
#include "ui/window/unicode_lines_view.h"
#include "ui/window/view_only_commands.h"
#include "ui/window/zoom_items.h"

using namespace viv::ui;

namespace {

// The regions the canvas paints, as its paint events give them.
class PaintRecorder : public QObject {
  public:
    QRegion Painted;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) Painted += static_cast<QPaintEvent*>(event)->region();
        return QObject::eventFilter(watched, event);
    }
};

// A box with an arrow out of it and a hyphenated word: every kind of line cell, and a hyphen
// that stays.
const std::vector<std::string> kBox = {"+--+ a-b", "|  |->", "+--+"};

}  // namespace

class UnicodeLinesWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        QSettings().remove(QStringLiteral("UnicodeLines"));
        makeWindow();
    }
    void cleanup() {
        Form->Model.MarkSaved();
        Form.reset();
    }

    void theItemEndsAffichageUncheckedAsAViewCommand();
    void theCanvasShowsTheLinesAsThePngDrawsThem();
    void theStyleIsTheOneLastChosenInExporter();
    void thePictureAndItsHistoryStayAndTheItemIsKeptInTheSettings();
    void aChangeRepaintsTheCellsAroundIt();
    void aFloatingBlockShowsItsLinesAsTheExportGivesThem();

  private:
    void makeWindow() {
        Form = std::make_unique<TForm1>();
        Form->show();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        // The keyboard on the brush box: the canvas shows the picture alone, without the
        // keyboard cursor's outline, which it shows while it has the keyboard.
        Form->ComboBox1->setFocus();
    }
    QAction* item() const { return Form->LinesView->TraitsUnicode1; }
    QRect cellRect(int col, int row, int cols = 1, int rows = 1) const {
        return {Form->tab->contentsRect().topLeft() + QPoint(col * 8, row * 15),
                QSize(cols * 8, rows * 15)};
    }
    // What the canvas shows of the picture's first cells, as wide and tall as the image.
    QImage shown(QSize size) const {
        QApplication::processEvents();
        return Form->tab->grab()
            .toImage()
            .convertToFormat(QImage::Format_RGB32)
            .copy(QRect(cellRect(0, 0).topLeft(), size));
    }
    QImage rendered(const std::vector<std::string>& lines, viv::LineStyle style) const {
        return viv::test::renderPicture(lines, 1, style).convertToFormat(QImage::Format_RGB32);
    }
    void open(const std::vector<std::string>& lines) {
        viv::OpenPicture(Form->Model, lines);
        Form->Canvas->refresh();
    }
    void plot(int col, int row, const char* text) {
        Form->Model.Picture.BeginChange("plot");
        Form->Model.Picture.PlotCell(col, row, text);
        (void)Form->Model.Picture.EndChange();
        Form->Canvas->refresh();
    }
    // Exporter's dialog accepted with the Traits list on that item, to a text file.
    void exportWithTraits(int index) {
        QTemporaryDir folder;
        FileDialogWatcher watcher([&](QFileDialog& dialogShown) {
            auto* dialog = qobject_cast<ExportDialog*>(&dialogShown);
            if (!dialog) return true;
            dialog->LinesBox->setCurrentIndex(index);
            dialog->setDirectory(folder.path());
            dialog->selectFormat(ExportFormat::Text);
            dialog->selectFile(QStringLiteral("export"));
            dialog->accept();
            return false;
        });
        Form->Output->Exporter1->trigger();
        QCOMPARE(watcher.Dialogs, 1);
    }

    std::unique_ptr<TForm1> Form;
};

void UnicodeLinesWindowTest::theItemEndsAffichageUncheckedAsAViewCommand() {
    const QList<QAction*> items = Form->Zoom->Affichage1->actions();
    QCOMPARE(items.constLast(), item());
    QVERIFY(items.value(items.size() - 2)->isSeparator());
    QCOMPARE(item()->text(), QStringLiteral("Traits Unicode"));
    QVERIFY(item()->isCheckable());
    QVERIFY(!item()->isChecked());
    QVERIFY(isViewOnly(item()));
    QCOMPARE(Form->tab->lineStyle(), viv::LineStyle::Ascii);
}

void UnicodeLinesWindowTest::theCanvasShowsTheLinesAsThePngDrawsThem() {
    open(kBox);
    const QImage ascii = rendered(kBox, viv::LineStyle::Ascii);
    const QImage single = rendered(kBox, viv::LineStyle::Single);
    QVERIFY(ascii != single);
    QCOMPARE(shown(ascii.size()), ascii);

    item()->trigger();
    QCOMPARE(Form->tab->lineStyle(), viv::LineStyle::Single);
    QCOMPARE(shown(single.size()), single);
    // "┌" where the "+" is: its upright band runs down from the middle, its level one right.
    const QImage corner = shown(QSize(8, 15));
    QVERIFY(qGray(corner.pixel(3, 14)) < 128);
    QVERIFY(qGray(corner.pixel(7, 7)) < 128);
    QVERIFY(qGray(corner.pixel(0, 7)) > 128);
    QVERIFY(qGray(corner.pixel(3, 0)) > 128);

    // Zoomed, drawn at the zoom's size as the PNG at that scale, never the small lines blown
    // up.
    Form->Zoom->ZoomAvant1->trigger();
    const QImage twice = viv::test::renderPicture(kBox, 2, viv::LineStyle::Single)
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown(twice.size()), twice);
    Form->Zoom->TailleReelle1->trigger();

    item()->trigger();
    QCOMPARE(shown(ascii.size()), ascii);
}

void UnicodeLinesWindowTest::theStyleIsTheOneLastChosenInExporter() {
    open(kBox);
    item()->trigger();
    exportWithTraits(3);  // Unicode doubles
    QCOMPARE(Form->tab->lineStyle(), viv::LineStyle::Double);
    const QImage doubled = rendered(kBox, viv::LineStyle::Double);
    QCOMPARE(shown(doubled.size()), doubled);
    // ASCII chosen last: the view has nothing to show in it, and shows fine lines.
    exportWithTraits(0);
    QCOMPARE(Form->tab->lineStyle(), viv::LineStyle::Single);
    // Off, an export's choice shows nothing.
    item()->trigger();
    exportWithTraits(4);
    QCOMPARE(Form->tab->lineStyle(), viv::LineStyle::Ascii);
    item()->trigger();
    QCOMPARE(Form->tab->lineStyle(), viv::LineStyle::Heavy);
}

void UnicodeLinesWindowTest::thePictureAndItsHistoryStayAndTheItemIsKeptInTheSettings() {
    open(kBox);
    Form->Model.MarkSaved();
    const uint64_t revision = Form->Model.Picture.Revision();
    item()->trigger();
    QApplication::processEvents();
    QCOMPARE(Form->Model.Picture.Lines().All(), kBox);
    QCOMPARE(Form->Model.Picture.Revision(), revision);
    QVERIFY(!Form->Model.Modified());
    QCOMPARE(Form->Model.ShownLines(), kBox);
    QCOMPARE(QSettings().value(QStringLiteral("UnicodeLines")).toBool(), true);

    // The next window starts with it, and off is kept as well.
    Form->Model.MarkSaved();
    Form.reset();
    makeWindow();
    QVERIFY(item()->isChecked());
    QCOMPARE(Form->tab->lineStyle(), viv::LineStyle::Single);
    item()->trigger();
    QCOMPARE(QSettings().value(QStringLiteral("UnicodeLines")).toBool(), false);
}

// A "-" written beside a lone "+" makes it a line: the "+"'s cell is repainted with the cell
// written, though it did not change. Without the item only the written cell is.
void UnicodeLinesWindowTest::aChangeRepaintsTheCellsAroundIt() {
    open({"", "", "   +"});
    PaintRecorder recorder;
    Form->tab->installEventFilter(&recorder);
    QApplication::processEvents();

    recorder.Painted = QRegion();
    plot(5, 2, "-");
    QApplication::processEvents();
    QVERIFY(!recorder.Painted.intersects(cellRect(3, 2)));
    QVERIFY(recorder.Painted.contains(cellRect(5, 2)));

    item()->trigger();
    QApplication::processEvents();
    recorder.Painted = QRegion();
    plot(4, 2, "-");
    QApplication::processEvents();
    QVERIFY(recorder.Painted.contains(cellRect(3, 2)));
    QVERIFY(recorder.Painted.contains(cellRect(4, 2)));
    QVERIFY(recorder.Painted.contains(cellRect(5, 2)));
    // Not the whole canvas: the cells around the change alone.
    QVERIFY(!recorder.Painted.intersects(cellRect(10, 2)));
    QVERIFY(!recorder.Painted.intersects(cellRect(4, 5)));
    const std::vector<std::string> now = {"", "", "   +--"};
    const QImage single = rendered(now, viv::LineStyle::Single);
    QCOMPARE(shown(single.size()), single);
    Form->tab->removeEventFilter(&recorder);
}

// A floating block is part of what an export writes (ShownLines): its lines, and the lines
// beside it that join them, show as the export draws them, the block in the selection's
// colours; when the block moves on, the cells it joined are painted again as they now are.
void UnicodeLinesWindowTest::aFloatingBlockShowsItsLinesAsTheExportGivesThem() {
    open({"+"});
    item()->trigger();
    viv::PasteBlock(Form->Model, viv::BlockFromBytes("--").Content, {1, 0});
    Form->Canvas->refresh();
    QVERIFY(Form->tab->hasOverlay());
    const std::vector<std::string> landed = {"+--"};
    QCOMPARE(Form->Model.ShownLines(), landed);

    // The "+" ends the block's line: the PNG's level band across its whole cell.
    const QImage exported = rendered(landed, viv::LineStyle::Single);
    const QImage now = shown(exported.size());
    QCOMPARE(now.copy(0, 0, 8, 15), exported.copy(0, 0, 8, 15));
    // The block's cells: the same band, edge to edge, in the selection's colours (inside the
    // selection's dashed outline, which runs along the block's own edge).
    const QRgb ink = Form->tab->palette().color(QPalette::HighlightedText).rgb();
    const QRgb ground = Form->tab->palette().color(QPalette::Highlight).rgb();
    for (const int x : {9, 15, 16, 22}) {
        QCOMPARE(now.pixel(x, 7), ink);
        QCOMPARE(now.pixel(x, 3), ground);
    }

    PaintRecorder recorder;
    Form->tab->installEventFilter(&recorder);
    QApplication::processEvents();
    recorder.Painted = QRegion();
    QVERIFY(viv::MoveSelection(Form->Model, 3, 0));
    Form->Canvas->refresh();
    QApplication::processEvents();
    QVERIFY(recorder.Painted.contains(cellRect(0, 0)));
    Form->tab->removeEventFilter(&recorder);
    const std::vector<std::string> moved = {"+   --"};
    QCOMPARE(Form->Model.ShownLines(), moved);
    const QImage alone = rendered(moved, viv::LineStyle::Single);
    QCOMPARE(shown(alone.size()).copy(0, 0, 8, 15), alone.copy(0, 0, 8, 15));
}

QTEST_MAIN(UnicodeLinesWindowTest)
#include "unicode_lines_window_test.moc"
