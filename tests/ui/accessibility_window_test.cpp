// What assistive technology finds in the main window, through Qt's accessibility interfaces:
// the controls' names and tooltips, the canvas as a text with its caret, how a change of the
// picture is told, and the status bar's text. (Qt hands events to assistive technology only
// while a platform bridge listens, which the offscreen platform has not: the end-to-end test
// tests/e2e/accessibility_test.py receives them over AT-SPI.)
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/canvas_pointer.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/canvas_as_text.h"
#include "ui/window/essai.h"
#include "ui/window/picture_canvas.h"

using namespace viv::ui;

namespace {}  // namespace

class AccessibilityWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void controlsHaveNamesAndTooltips_data();
    void controlsHaveNamesAndTooltips();
    void aToolTipsKeyChoosesItsTool();

    void canvasIsATextNamedDessin();
    void canvasTextIsWhatTheCellsShow_data();
    void canvasTextIsWhatTheCellsShow();
    void caretIsWhereTheUserIs_data();
    void caretIsWhereTheUserIs();
    void aFloatingBlockIsInTheTextAsItShows();
    void changeIsTheStretchBetweenWhatTheTextsShare_data();
    void changeIsTheStretchBetweenWhatTheTextsShare();
    void statusBarTextIsItsName();

  private:
    // The pointer over a cell with no button held, as a hover reaches the canvas.
    void hover(int col, int row);
    void openPicture(const QStringList& lines);
    QAccessibleInterface* canvas() const {
        return QAccessible::queryAccessibleInterface(Form->tab);
    }
    QAccessibleTextInterface* canvasText() const { return canvas()->textInterface(); }

    std::unique_ptr<TForm1> Form;
};

void AccessibilityWindowTest::init() {
    Form = std::make_unique<TForm1>();
    Form->show();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
}

void AccessibilityWindowTest::cleanup() {
    Form.reset();
}

void AccessibilityWindowTest::hover(int col, int row) {
    const QPoint at = support::cellPoint(Form->tab, col, row);
    QMouseEvent move(QEvent::MouseMove, at, Form->tab->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Form->tab, &move);
}

void AccessibilityWindowTest::openPicture(const QStringList& lines) {
    std::vector<std::string> bytes;
    for (const QString& line : lines) bytes.push_back(line.toLatin1().toStdString());
    Form->Model.BeginStep("Ouvrir");
    Form->Model.Picture.ReplaceLines(bytes);
    Form->Model.EndStep();
    Form->Canvas->refresh();
}

void AccessibilityWindowTest::controlsHaveNamesAndTooltips_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tooltip");
    struct Row {
        const char* Control;
        const char* Name;
        const char* Tooltip;
    };
    const Row rows[] = {
        {"butdroite", "Trait droit", "Trait droit (L)"},
        {"butcourbe", "Courbe libre", "Courbe libre (P)"},
        {"butrect", "Rectangle", "Rectangle (R)"},
        {"SpeedButton1", "Cercle", "Cercle (C)"},
        {"SpeedButton2", "Pavé", "Pavé (B)"},
        {"SpeedButton3", "Remplissage", "Remplissage (G)"},
        {"boutdess", "Mode dessin", "Mode dessin"},
        {"bouttext", "Mode texte", "Mode texte"},
        {"ComboBox1", "Pinceau", "Pinceau"},
        {"SpinEdit1", "Colonnes", "Colonnes"},
        {"SpinEdit2", "Lignes", "Lignes"},
    };
    for (const Row& row : rows) {
        QTest::newRow(row.Control)
            << QString(row.Control) << QString(row.Name) << QString(row.Tooltip);
    }
}

// As assistive technology reads them: the brush box too, which Qt would name by its text.
void AccessibilityWindowTest::controlsHaveNamesAndTooltips() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, tooltip);
    auto* widget = Form->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(widget->toolTip(), tooltip);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), tooltip);
}

// The key a tooltip shows is the one that chooses the tool on the canvas.
void AccessibilityWindowTest::aToolTipsKeyChoosesItsTool() {
    const QList<QAbstractButton*> tools = Form->ToolButtons->buttons();
    QCOMPARE(tools.size(), 6);
    for (QAbstractButton* button : tools) {
        const QString tip = button->toolTip();
        const qsizetype open = tip.lastIndexOf(u'(');
        QVERIFY2(open > 0 && tip.endsWith(u')'), qPrintable(tip));
        const QKeySequence key(tip.mid(open + 1, tip.size() - open - 2));
        QCOMPARE(key.count(), 1);
        // From another tool, so that the key has something to change.
        QAbstractButton* other = button == Form->butcourbe ? Form->butdroite : Form->butcourbe;
        other->click();
        QVERIFY(!button->isChecked());
        QTest::keyClick(Form->tab, key[0].key());
        QVERIFY2(button->isChecked(), qPrintable(tip));
    }
}

void AccessibilityWindowTest::canvasIsATextNamedDessin() {
    QAccessibleInterface* accessible = canvas();
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Dessin"));
    QVERIFY(accessible->textInterface());
    QVERIFY(accessible->state().multiLine);
    QVERIFY(accessible->state().readOnly);  // draw mode: the tools write, not typing
    QTest::mouseClick(Form->bouttext, Qt::LeftButton);
    QVERIFY(!accessible->state().readOnly);
    QVERIFY(accessible->state().editable);
    // A fresh canvas: the grid's 20 empty lines.
    QCOMPARE(canvasText()->text(0, -1), QString(19, u'\n'));
}

void AccessibilityWindowTest::canvasTextIsWhatTheCellsShow_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");
    QTest::newRow("lines of their own lengths")
        << QStringList{"", "  +--+", "  |ab|  x", "  +--+"} << "\n  +--+\n  |ab|  x\n  +--+";
    QTest::newRow("the code page's letters")
        << QStringList{QString::fromLatin1("\xe9t\xe9"), QString::fromLatin1("\x96\x80")}
        << QStringLiteral("été\n–€");
    // A control byte shows as a space, an undefined byte as a small upright box.
    QTest::newRow("bytes shown as other characters")
        << QStringList{QString::fromLatin1("a\tb\x81")} << QStringLiteral("a b\u25AF");
}

void AccessibilityWindowTest::canvasTextIsWhatTheCellsShow() {
    QFETCH(QStringList, lines);
    QFETCH(QString, text);
    openPicture(lines);
    QCOMPARE(canvasText()->text(0, -1), text);
    QCOMPARE(canvasText()->characterCount(), text.size());
    QCOMPARE(canvasText()->text(2, 4), text.mid(2, 2));
}

void AccessibilityWindowTest::caretIsWhereTheUserIs_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<int>("offset");
    // Over "\n  +--+\n  |ab|  x\n  +--+".
    QTest::newRow("pointer over a character") << "hover" << QPoint(3, 2) << 11;
    QTest::newRow("pointer past its line's end") << "hover" << QPoint(12, 1) << 7;
    QTest::newRow("pointer below the last line") << "hover" << QPoint(4, 9) << 24;
    QTest::newRow("pointer pressed") << "press" << QPoint(8, 2) << 16;
    QTest::newRow("keyboard cursor: Right, Right, Down") << "arrows" << QPoint(3, 2) << 23;
    QTest::newRow("label caret, two typed") << "label" << QPoint(2, 3) << 22;
    QTest::newRow("text caret") << "text" << QPoint(3, 2) << 11;
    QTest::newRow("text caret after Down") << "text down" << QPoint(3, 2) << 21;
}

void AccessibilityWindowTest::caretIsWhereTheUserIs() {
    QFETCH(QString, how);
    QFETCH(QPoint, cell);
    QFETCH(int, offset);
    openPicture({"", "  +--+", "  |ab|  x", "  +--+"});
    const QPoint at = support::cellPoint(Form->tab, cell.x(), cell.y());
    if (how == "hover") {
        hover(cell.x(), cell.y());
    } else if (how == "press") {
        QTest::mousePress(Form->tab, Qt::RightButton, {}, at);
        QTest::mouseRelease(Form->tab, Qt::RightButton, {}, at);
    } else if (how == "arrows") {
        hover(cell.x(), cell.y());
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
            QTest::keyClick(Form->tab, key);
    } else if (how == "label") {
        QTest::keyClick(Form->tab, Qt::Key_E);
        QTest::mouseClick(Form->tab, Qt::LeftButton, {}, at);
        QTest::keyClicks(Form->tab, QStringLiteral("ok"));
        hover(10, 10);  // the pointer elsewhere: the label's caret still counts
    } else {
        QTest::mouseClick(Form->bouttext, Qt::LeftButton);
        QTest::mouseClick(Form->tab, Qt::LeftButton, {}, at - QPoint(viv::kCellWidth / 2 - 1, 0));
        if (how == "text down") QTest::keyClick(Form->tab, Qt::Key_Down);
    }
    QCOMPARE(canvasText()->cursorPosition(), offset);
}

// A pasted block floats over the picture until it lands, and the canvas shows it there: the
// text is what the canvas shows, as a save (which lands it first) would write it.
void AccessibilityWindowTest::aFloatingBlockIsInTheTextAsItShows() {
    openPicture({"", "  +--+"});
    QApplication::clipboard()->setText(QStringLiteral("xy\r\nz\r\n"));
    QTest::mouseMove(Form->tab, support::cellPoint(Form->tab, 3, 1));
    QTest::keyClick(Form->tab, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(Form->Model.Select.Floating);
    QCOMPARE(canvasText()->text(0, -1), QStringLiteral("\n  +xy+\n   z"));
    QCOMPARE(canvasText()->characterCount(), 12);
    QCOMPARE(canvas()->text(QAccessible::Value), QStringLiteral("\n  +xy+\n   z"));
    // Moved by an arrow, it is read where it now floats.
    QTest::keyClick(Form->tab, Qt::Key_Left);
    QCOMPARE(canvasText()->text(0, -1), QStringLiteral("\n  xy-+\n  z"));
    QTest::keyClick(Form->tab, Qt::Key_Escape);  // given up: the picture alone again
    QVERIFY(!Form->Model.Select.Floating);
    QCOMPARE(canvasText()->text(0, -1), QStringLiteral("\n  +--+"));
}

void AccessibilityWindowTest::changeIsTheStretchBetweenWhatTheTextsShare_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("inserted");
    struct Row {
        const char* Name;
        const char* Before;
        const char* After;
        int Position;
        const char* Removed;
        const char* Inserted;
    };
    const Row rows[] = {
        {"one cell drawn", "\n  |ab|", "\n  |=b|", 4, "a", "="},
        {"a line lengthened", "ab\ncd", "ab  =\ncd", 2, "", "  ="},
        {"a line joined", "ab\ncd", "abcd", 2, "\n", ""},
        // Where a character repeats, the stretch starts after all that the starts share, and
        // the ends are never taken as sharing what the starts already do.
        {"within a run", "====", "=====", 4, "", "="},
        {"a repeat taken off", "abab", "ab", 2, "ab", ""},
        {"whole text replaced", "abc", "xyz", 0, "abc", "xyz"},
        {"from empty", "", "ab", 0, "", "ab"},
        {"no change", "ab\ncd", "ab\ncd", 5, "", ""},
    };
    for (const Row& row : rows) {
        QTest::newRow(row.Name) << QString(row.Before) << QString(row.After) << row.Position
                                << QString(row.Removed) << QString(row.Inserted);
    }
}

void AccessibilityWindowTest::changeIsTheStretchBetweenWhatTheTextsShare() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, position);
    QFETCH(QString, removed);
    QFETCH(QString, inserted);
    const TextChange change = ChangeBetween(before, after);
    QCOMPARE(change.Position, position);
    QCOMPARE(change.Removed, removed);
    QCOMPARE(change.Inserted, inserted);
    // Applied to the old text, it gives the new one.
    QCOMPARE(QString(before).replace(position, removed.size(), inserted), after);
}

void AccessibilityWindowTest::statusBarTextIsItsName() {
    hover(7, 3);
    QCOMPARE(Form->StatusBar1->currentMessage(), QStringLiteral("X: 7 Y: 3"));
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(Form->StatusBar1);
    QCOMPARE(status->text(QAccessible::Name), QStringLiteral("X: 7 Y: 3"));
    Form->Canvas->tell(QStringLiteral("Blanchi"));
    QCOMPARE(status->text(QAccessible::Name), QStringLiteral("Blanchi"));
}

QTEST_MAIN(AccessibilityWindowTest)
#include "accessibility_window_test.moc"
