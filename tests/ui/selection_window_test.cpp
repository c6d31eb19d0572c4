// The Sélection tool through the real main window: its Édition items and keys, the outline
// and the floating block above the picture, the block clipboard in both its forms, and the
// refusals with their status messages.
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "support/canvas_pointer.h"
#include "support/message_box_answerer.h"
#include "tools/commands.h"
#include "tools/selection_tool.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/clipboard_items.h"
#include "ui/window/drawing_aids.h"
#include "ui/window/essai.h"
#include "ui/window/history_items.h"
#include "ui/window/selection_actions.h"
#include "ui/window/zoom_items.h"

using namespace viv::ui;

class SelectionWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        Form = std::make_unique<TForm1>();
        Form->show();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        Form->tab->setFocus();
        viv::OpenPicture(Form->Model, {"ab/cd", "x(y)", "", "\x81\xE9-|"});
        Form->Model.MarkSaved();
        Form->History->Annuler1->trigger();  // a no-op that repaints, as any menu item does
        QApplication::clipboard()->clear();
    }
    void cleanup() {
        QTest::mouseRelease(Form->tab, Qt::RightButton);  // Qt remembers held buttons
        Form->Model.MarkSaved();
        Form.reset();
    }

    void editMenuHoldsTheSelectionItems();
    void keySChoosesTheToolAndNoButtonStaysDown();
    void singleKeysTypeInTextMode();
    void dragSelectsWithAnOutlineAndCtrlASelectsTheGrid();
    void copyGivesTextAndExactBytes();
    void pastedTextFloatsAtThePointerUntilEnter();
    void exactBytesComeBackThroughThePrivateType();
    void pasteOfTextTheCodePageLacksLandsAsQuestionMarks();
    void bothModesPasteTextAlike_data();
    void bothModesPasteTextAlike();
    void pastedUnicodeLinesComeInAsAsciiLines_data();
    void pastedUnicodeLinesComeInAsAsciiLines();
    void pasteOfABlockTooLargeIsRefused();
    void arrowsMoveEscapeLandsDeleteBlanks();
    void turnKeysAndARefusedTurn();
    void escapeWithoutABlockIsStillClear();
    void clipboardItemsFollowRetablir();
    void clipboardItemsActOnTheSelectionInDrawMode();
    void clipboardItemsActOnTheTextInTextMode();
    void pasteFloatsAtThePointerOrTheFirstCellInView_data();
    void pasteFloatsAtThePointerOrTheFirstCellInView();
    void collerUnCommentaireTakesTheMarkersOff_data();
    void textDroppedOnTheCanvasIsPastedAsCollerPastes_data();
    void textDroppedOnTheCanvasIsPastedAsCollerPastes();
    void collerUnCommentaireTakesTheMarkersOff();
    void collerUnCommentaireRefusesWhatCollerRefuses_data();
    void collerUnCommentaireRefusesWhatCollerRefuses();
    void ctrlShiftVFloatsAtThePointerWhereAClosedMenuStood();

  private:
    QByteArray line(int row) const {
        return QByteArray::fromStdString(Form->Model.Picture.Lines().Get(row));
    }

    std::unique_ptr<TForm1> Form;
};

void SelectionWindowTest::editMenuHoldsTheSelectionItems() {
    struct Item {
        QAction* Action;
        const char* Text;
        Qt::Key Key;
        bool Checkable;
    };
    const Item expected[] = {
        {Form->Selection->Selection1, "Sélection", Qt::Key_S, true},
        {Form->Selection->CollageTransparent1, "Collage transparent", Qt::Key_T, true},
        {Form->Selection->RetournerH1, "Retourner horizontalement", Qt::Key_H, false},
        {Form->Selection->RetournerV1, "Retourner verticalement", Qt::Key_V, false},
        {Form->Selection->Pivoter1, "Pivoter d'un quart de tour", Qt::Key_O, false},
    };
    const QList<QAction*> items = Form->History->Edition1->actions();
    for (const Item& item : expected) {
        QVERIFY(items.contains(item.Action));
        QCOMPARE(item.Action->text(), QString::fromUtf8(item.Text));
        QCOMPARE(item.Action->shortcut(), QKeySequence(item.Key));
        QCOMPARE(item.Action->isCheckable(), item.Checkable);
    }
    QVERIFY(items.indexOf(Form->Selection->Selection1) > items.indexOf(Form->History->Retablir1));
    QVERIFY(items.indexOf(Form->Selection->Pivoter1) < items.indexOf(Form->Aids->TraitsAscii1));
}

void SelectionWindowTest::keySChoosesTheToolAndNoButtonStaysDown() {
    QTest::keyClick(Form->tab, Qt::Key_S);
    QVERIFY(Form->Selection->Selection1->isChecked());
    QCOMPARE(Form->ToolButtons->checkedButton(), nullptr);
    QVERIFY(Form->Model.ActiveTool == &viv::SelectionTool);

    support::rightDrag(Form->tab, {0, 0}, {1, 1});
    QVERIFY(!Form->tab->selectionOutline().isNull());
    QTest::keyClick(Form->tab, Qt::Key_L);
    QVERIFY(!Form->Selection->Selection1->isChecked());
    QVERIFY(Form->butdroite->isChecked());
    QVERIFY2(Form->tab->selectionOutline().isNull(), "another tool drops the selection");

    Form->Selection->Selection1->trigger();
    QVERIFY(Form->Selection->Selection1->isChecked());
    QCOMPARE(Form->ToolButtons->checkedButton(), nullptr);
}

void SelectionWindowTest::singleKeysTypeInTextMode() {
    Form->bouttext->click();
    Form->tab->setFocus();
    QTest::keyClicks(Form->tab, "sthvo");
    QCOMPARE(line(0), QByteArray("sthvoab/cd"));
    QVERIFY(!Form->Selection->Selection1->isChecked());
    QVERIFY(!Form->Selection->CollageTransparent1->isChecked());
    QVERIFY(!Form->Selection->Pivoter1->isEnabled());
}

void SelectionWindowTest::dragSelectsWithAnOutlineAndCtrlASelectsTheGrid() {
    QTest::keyClick(Form->tab, Qt::Key_S);
    QTest::mousePress(Form->tab, Qt::RightButton, {}, support::cellPoint(Form->tab, 5, 3));
    QTest::mouseMove(Form->tab, support::cellPoint(Form->tab, 2, 1));
    QCOMPARE(Form->StatusBar1->currentMessage(), QStringLiteral("X: 2 Y: 1  (4 x 3)"));
    QTest::mouseRelease(Form->tab, Qt::RightButton, {}, support::cellPoint(Form->tab, 2, 1));
    QCOMPARE(Form->tab->selectionOutline(), QRect(2, 1, 4, 3));
    QCOMPARE(Form->History->Annuler1->text(),
             QStringLiteral("Annuler : Ouvrir"));  // selecting is no step
    support::rightDrag(Form->tab, {40, 10}, {40, 10});
    QVERIFY2(Form->tab->selectionOutline().isNull(), "a click outside drops it");

    QTest::keyClick(Form->tab, Qt::Key_P);
    QTest::keyClick(Form->tab, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(Form->Selection->Selection1->isChecked());
    QCOMPARE(Form->tab->selectionOutline(), QRect(0, 0, 60, 20));
}

void SelectionWindowTest::copyGivesTextAndExactBytes() {
    QTest::keyClick(Form->tab, Qt::Key_S);
    support::rightDrag(Form->tab, {0, 2}, {3, 3});
    QTest::keyClick(Form->tab, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(data->text(), QString::fromUtf8("\n\u0081\u00E9-|"));
    QCOMPARE(data->data(QStringLiteral("application/x-vivurovad-cells")),
             QByteArray("\n\x81\xE9-|"));
    QCOMPARE(line(3), QByteArray("\x81\xE9-|"));  // a copy changes nothing
    QCOMPARE(Form->History->Annuler1->text(), QStringLiteral("Annuler : Ouvrir"));
}

void SelectionWindowTest::pastedTextFloatsAtThePointerUntilEnter() {
    QApplication::clipboard()->setText(QStringLiteral("é/\r\n y\r\n"));
    QTest::mouseMove(Form->tab, support::cellPoint(Form->tab, 6, 1));
    QTest::keyClick(Form->tab, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(Form->Selection->Selection1->isChecked());
    QCOMPARE(Form->tab->overlayGlyphAt(6, 1), 0xE9);
    QCOMPARE(Form->tab->overlayGlyphAt(7, 1), int('/'));
    QCOMPARE(Form->tab->overlayGlyphAt(7, 2), int('y'));
    QCOMPARE(Form->tab->selectionOutline(), QRect(6, 1, 2, 2));
    QCOMPARE(line(1), QByteArray("x(y)"));  // nothing written while it floats
    QCOMPARE(Form->History->Annuler1->text(), QStringLiteral("Annuler : Coller"));

    QTest::keyClick(Form->tab, Qt::Key_H);  // turns the floating block
    QCOMPARE(Form->tab->overlayGlyphAt(6, 1), int('\\'));
    QTest::keyClick(Form->tab, Qt::Key_Return);
    QVERIFY(!Form->tab->hasOverlay());
    QCOMPARE(line(1), QByteArray("x(y)  \\\xE9"));
    QCOMPARE(line(2), QByteArray("      y "));  // the flipped row's space lands too
    QCOMPARE(Form->History->Annuler1->text(), QStringLiteral("Annuler : Coller"));
    Form->History->Annuler1->trigger();
    QCOMPARE(line(1), QByteArray("x(y)"));
    QCOMPARE(line(2), QByteArray());
}

void SelectionWindowTest::exactBytesComeBackThroughThePrivateType() {
    auto* data = new QMimeData;
    data->setText(QStringLiteral("not this"));
    data->setData(QStringLiteral("application/x-vivurovad-cells"), QByteArray("\x8D\x90\n\x9D"));
    QApplication::clipboard()->setMimeData(data);
    QTest::mouseMove(Form.get(), QPoint(1, 1));  // off the canvas: the first cell in view
    QTest::keyClick(Form->tab, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(Form->tab, Qt::Key_Return);
    QCOMPARE(line(0), QByteArray("\x8D\x90/cd"));
    QCOMPARE(line(1), QByteArray("\x9D(y)"));
}

// A character the code page lacks refuses nothing: the block floats with a "?" in its place, as
// Ouvrir's conversion from UTF-8 writes it, and the status bar counts them.
void SelectionWindowTest::pasteOfTextTheCodePageLacksLandsAsQuestionMarks() {
    QApplication::clipboard()->setText(QStringLiteral("a\u2713b\u2713\u2580"));
    QTest::mouseMove(Form.get(), QPoint(1, 1));  // off the canvas: the first cell in view
    QTest::keyClick(Form->tab, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(Form->Model.Select.Floating);
    QCOMPARE(Form->tab->overlayGlyphAt(1, 0), int('?'));
    QCOMPARE(Form->StatusBar1->currentMessage(),
             QStringLiteral("Collage : 3 caractères remplacés par ?"));
    QTest::keyClick(Form->tab, Qt::Key_Return);
    QCOMPARE(line(0), QByteArray("a?b??"));
}

// Draw mode and text mode take another program's text by one rule: the same text is refused in
// both, the status bar saying why, or lands in both as the same cells, the status bar saying
// the same of what its conversion changed.
void SelectionWindowTest::bothModesPasteTextAlike_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QByteArray>("landed");  // the picture's rows, joined by "\n"
    QTest::addColumn<QString>("status");
    QTest::newRow("plain") << QStringLiteral("ab\ncd") << QByteArray("ab\ncd") << QString();
    QTest::newRow("CR LF") << QStringLiteral("ab\r\ncd") << QByteArray("ab\ncd") << QString();
    QTest::newRow("Unicode lines")
        << QStringLiteral("┌─┐\r\n│é│") << QByteArray("+-+\n|\xE9|")
        << QStringLiteral("Collage : 5 caractères de traits convertis en ASCII");
    QTest::newRow("a character the code page lacks")
        << QStringLiteral("a日b") << QByteArray("a?b")
        << QStringLiteral("Collage : 1 caractère remplacé par ?");
    QTest::newRow("characters the code page lacks, a lone surrogate one of them")
        << QStringLiteral("\u0100\n") + QChar(0xD800) + QStringLiteral("\u20AC")
        << QByteArray("?\n?\x80") << QStringLiteral("Collage : 2 caractères remplacés par ?");
    QTest::newRow("Unicode lines and a character the code page lacks")
        << QStringLiteral("─日─┐") << QByteArray("-?-+")
        << QStringLiteral(
               "Collage : 3 caractères de traits convertis en ASCII ; 1 caractère remplacé par ?");
    QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("日") << QByteArray()
                         << QStringLiteral(
                                "Collage impossible : le texte contient un caractère nul (U+0000)");
    QTest::newRow("lone CR")
        << QStringLiteral("a\rb") << QByteArray()
        << QStringLiteral("Collage impossible : le texte contient un retour chariot seul (U+000D)");
}

void SelectionWindowTest::bothModesPasteTextAlike() {
    QFETCH(QString, clipboard);
    QFETCH(QByteArray, landed);
    QFETCH(QString, status);
    QApplication::clipboard()->setText(clipboard);
    QTest::mouseMove(Form.get(), QPoint(1, 1));  // off the canvas: the first cell in view
    struct Pasted {
        QByteArray Landed;
        QString Status;
    };
    const auto pasteIn = [this](bool textMode) {
        viv::OpenPicture(Form->Model, {});
        Form->Model.MarkSaved();
        if (textMode) Form->bouttext->click();
        Form->StatusBar1->clearMessage();
        Form->Clipboard->Coller1->trigger();
        if (Form->Model.Select.Floating) QTest::keyClick(Form->tab, Qt::Key_Return);
        QByteArray rows;
        for (const std::string& row : Form->Model.Picture.Lines().All()) {
            rows += (rows.isEmpty() ? "" : "\n") + QByteArray::fromStdString(row);
        }
        return Pasted{rows, Form->StatusBar1->currentMessage()};
    };
    const Pasted drawn = pasteIn(false);
    QCOMPARE(drawn.Landed, landed);
    QCOMPARE(drawn.Status, status);
    const Pasted typed = pasteIn(true);
    QCOMPARE(typed.Landed, drawn.Landed);
    QCOMPARE(typed.Status, drawn.Status);
}

// A diagram copied from another editor: its box-drawing characters and arrow heads land as
// the picture's ASCII lines in either mode, the status bar counting them; é, which the code page
// holds, stays itself.
void SelectionWindowTest::pastedUnicodeLinesComeInAsAsciiLines_data() {
    QTest::addColumn<bool>("textMode");
    QTest::newRow("draw mode, a floating block") << false;
    QTest::newRow("text mode, at the caret") << true;
}

void SelectionWindowTest::pastedUnicodeLinesComeInAsAsciiLines() {
    QFETCH(bool, textMode);
    viv::OpenPicture(Form->Model, {});
    Form->Model.MarkSaved();
    QApplication::clipboard()->setText(QStringLiteral("┌─é─┐\r\n│ ═▶│\r\n╰───╯"));
    if (textMode) {
        Form->bouttext->click();
        Form->Clipboard->Coller1->trigger();
    } else {
        QTest::mouseMove(Form.get(), QPoint(1, 1));  // off the canvas: the first cell in view
        Form->Clipboard->Coller1->trigger();
        QTest::keyClick(Form->tab, Qt::Key_Return);
    }
    QCOMPARE(line(0), QByteArray("+-\xE9-+"));
    QCOMPARE(line(1), QByteArray("| ->|"));
    QCOMPARE(line(2), QByteArray("+---+"));
    QCOMPARE(Form->StatusBar1->currentMessage(),
             QStringLiteral("Collage : 13 caractères de traits convertis en ASCII"));

    // Text without such lines says nothing of them.
    Form->StatusBar1->clearMessage();
    QApplication::clipboard()->setText(QStringLiteral("+-+"));
    Form->Clipboard->Coller1->trigger();
    QCOMPARE(Form->StatusBar1->currentMessage(), QString());
    if (!textMode) QTest::keyClick(Form->tab, Qt::Key_Escape);
}

// Another program's two megabytes, a million line breaks then a row of a million bytes: the
// block would have a million million cells, and is refused rather than made.
void SelectionWindowTest::pasteOfABlockTooLargeIsRefused() {
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/x-vivurovad-cells"),
                  QByteArray(1'000'000, '\n') + QByteArray(1'000'000, 'x'));
    QApplication::clipboard()->setMimeData(data);
    QTest::keyClick(Form->tab, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!Form->Model.Select.Floating);
    QCOMPARE(Form->StatusBar1->currentMessage(),
             QStringLiteral("Collage impossible : bloc trop grand (1000000 × 1000001 cases)"));
    QCOMPARE(line(0), QByteArray("ab/cd"));
}

// Esc after the arrows moved the selection lands the move, one step that Annuler takes back:
// the move the user made is not thrown away.
void SelectionWindowTest::arrowsMoveEscapeLandsDeleteBlanks() {
    QTest::keyClick(Form->tab, Qt::Key_S);
    support::rightDrag(Form->tab, {0, 0}, {1, 1});
    QTest::keyClick(Form->tab, Qt::Key_Right);
    QTest::keyClick(Form->tab, Qt::Key_Down);
    QCOMPARE(Form->tab->selectionOutline(), QRect(1, 1, 2, 2));
    QCOMPARE(Form->tab->overlayGlyphAt(1, 1), int('a'));
    QCOMPARE(line(0), QByteArray("  /cd"));
    QTest::keyClick(Form->tab, Qt::Key_Escape);
    QVERIFY(!Form->Model.Select.Floating);
    QCOMPARE(line(0), QByteArray("  /cd"));
    QCOMPARE(line(1), QByteArray(" ab)"));
    QCOMPARE(line(2), QByteArray(" x("));
    QCOMPARE(Form->tab->selectionOutline(), QRect(1, 1, 2, 2));
    QCOMPARE(Form->History->Annuler1->text(), QStringLiteral("Annuler : Déplacer"));
    Form->History->Annuler1->trigger();
    QCOMPARE(line(0), QByteArray("ab/cd"));
    QCOMPARE(line(1), QByteArray("x(y)"));
    Form->History->Retablir1->trigger();
    QCOMPARE(line(1), QByteArray(" ab)"));

    support::rightDrag(Form->tab, {1, 1}, {2, 2});
    QTest::keyClick(Form->tab, Qt::Key_Delete);
    QCOMPARE(line(1), QByteArray("   )"));
    QCOMPARE(line(2), QByteArray("   "));
    QCOMPARE(Form->History->Annuler1->text(), QStringLiteral("Annuler : Supprimer"));

    QTest::keyClick(Form->tab, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("  \n  "));
    QCOMPARE(Form->History->Annuler1->text(),
             QStringLiteral("Annuler : Supprimer"));  // nothing changed
}

void SelectionWindowTest::turnKeysAndARefusedTurn() {
    QTest::keyClick(Form->tab, Qt::Key_S);
    support::rightDrag(Form->tab, {0, 0}, {4, 1});
    QTest::keyClick(Form->tab, Qt::Key_H);
    QCOMPARE(line(0), QByteArray("dc\\ba"));
    QCOMPARE(line(1), QByteArray(" (y)x"));
    QCOMPARE(Form->History->Annuler1->text(),
             QStringLiteral("Annuler : Retourner horizontalement"));
    QTest::keyClick(Form->tab, Qt::Key_V);
    QCOMPARE(line(0), QByteArray(" (y)x"));
    QCOMPARE(line(1), QByteArray("dc/ba"));

    support::rightDrag(Form->tab, {30, 10},
                       {30, 10});           // nothing selected: the whole 60 x 20 grid, which a
    QTest::keyClick(Form->tab, Qt::Key_O);  // quarter turn cannot hold
    QCOMPARE(Form->StatusBar1->currentMessage(),
             QStringLiteral("Pivoter d'un quart de tour impossible : le bloc tourné sortirait "
                            "de la grille"));
    QCOMPARE(Form->History->Annuler1->text(), QStringLiteral("Annuler : Retourner verticalement"));
}

void SelectionWindowTest::escapeWithoutABlockIsStillClear() {
    QTest::keyClick(Form->tab, Qt::Key_S);
    support::rightDrag(Form->tab, {0, 0}, {1, 1});
    MessageBoxAnswerer answerer(QMessageBox::Cancel);
    QTest::keyClick(Form->tab, Qt::Key_Escape);
    QCOMPARE(answerer.Boxes.size(), qsizetype(1));
}

void SelectionWindowTest::clipboardItemsFollowRetablir() {
    const ClipboardItems& clipboard = *Form->Clipboard;
    const struct {
        QAction* Action;
        const char* Text;
        QKeySequence::StandardKey Key;
    } expected[] = {
        {clipboard.Couper1, "Couper", QKeySequence::Cut},
        {clipboard.Copier1, "Copier", QKeySequence::Copy},
        {clipboard.Coller1, "Coller", QKeySequence::Paste},
        {clipboard.ToutSelectionner1, "Tout sélectionner", QKeySequence::SelectAll},
    };
    const QList<QAction*> items = Form->History->Edition1->actions();
    qsizetype previous = items.indexOf(Form->History->Retablir1);
    for (const auto& item : expected) {
        QCOMPARE(item.Action->text(), QString::fromUtf8(item.Text));
        QCOMPARE(item.Action->shortcut(), QKeySequence(item.Key));
        QVERIFY(items.indexOf(item.Action) > previous);
        previous = items.indexOf(item.Action);
    }
    QVERIFY(previous < items.indexOf(Form->Selection->Selection1));
}

void SelectionWindowTest::clipboardItemsActOnTheSelectionInDrawMode() {
    const ClipboardItems& clipboard = *Form->Clipboard;
    QVERIFY(!clipboard.Couper1->isEnabled());
    QVERIFY(!clipboard.Copier1->isEnabled());
    QVERIFY(!clipboard.Coller1->isEnabled());
    QVERIFY(clipboard.ToutSelectionner1->isEnabled());

    QTest::keyClick(Form->tab, Qt::Key_S);
    support::rightDrag(Form->tab, {0, 0}, {1, 1});
    QVERIFY(clipboard.Couper1->isEnabled());
    clipboard.Copier1->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ab\nx("));
    QVERIFY(clipboard.Coller1->isEnabled());
    clipboard.Couper1->trigger();
    QCOMPARE(line(0), QByteArray("  /cd"));
    QCOMPARE(Form->History->Annuler1->text(), QStringLiteral("Annuler : Couper"));
    clipboard.Coller1->trigger();
    QVERIFY(Form->Model.Select.Floating.has_value());
    QTest::keyClick(Form->tab, Qt::Key_Escape);
    clipboard.ToutSelectionner1->trigger();
    QCOMPARE(Form->tab->selectionOutline(),
             QRect(0, 0, viv::Canvas::kStartCols, viv::Canvas::kStartRows));
}

void SelectionWindowTest::clipboardItemsActOnTheTextInTextMode() {
    const ClipboardItems& clipboard = *Form->Clipboard;
    Form->bouttext->click();
    QVERIFY(!clipboard.Copier1->isEnabled());
    clipboard.ToutSelectionner1->trigger();
    QVERIFY(clipboard.Copier1->isEnabled());
    clipboard.Copier1->trigger();
    QCOMPARE(QApplication::clipboard()->text(), Form->tab->selectedText());
    QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("ab/cd\r\nx(y)")));
    QVERIFY(clipboard.Coller1->isEnabled());
    clipboard.Couper1->trigger();
    QCOMPARE(line(0), QByteArray());
    QCOMPARE(Form->Model.Picture.Lines().Count(), 1);
    clipboard.Coller1->trigger();
    clipboard.Coller1->trigger();
    QCOMPARE(line(0), QByteArray("ab/cd"));
    QCOMPARE(line(3), QByteArray("\x81\xE9-|ab/cd"));
    QCOMPARE(line(4), QByteArray("x(y)"));
    QApplication::clipboard()->clear();
    QVERIFY(!clipboard.Coller1->isEnabled());
}

// Coller and Ctrl+V float the block at the canvas cell under the pointer, and with the pointer
// off the canvas at the top-left cell in view. Coller clicked in its menu: the pointer is on the
// item, whatever canvas cell lies under the menu. The canvas at 300 %, scrolled so that the
// top-left cell in view is (7, 4).
void SelectionWindowTest::pasteFloatsAtThePointerOrTheFirstCellInView_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("pointerOnCanvas");
    QTest::addColumn<QPoint>("at");
    const QPoint pointer(22, 6), firstInView(7, 4);
    QTest::newRow("Coller clicked over the canvas") << "click" << false << firstInView;
    QTest::newRow("Coller by keys, pointer on the canvas") << "keys" << true << pointer;
    QTest::newRow("Coller by keys, pointer off it") << "keys" << false << firstInView;
    QTest::newRow("Ctrl+V, pointer on the canvas") << "ctrl+v" << true << pointer;
    QTest::newRow("Ctrl+V, pointer off it") << "ctrl+v" << false << firstInView;
}

void SelectionWindowTest::pasteFloatsAtThePointerOrTheFirstCellInView() {
    QFETCH(QString, how);
    QFETCH(bool, pointerOnCanvas);
    QFETCH(QPoint, at);
    QApplication::clipboard()->setText(QStringLiteral("ab"));
    Form->Zoom->ZoomAvant1->trigger();
    Form->Zoom->ZoomAvant1->trigger();
    QCOMPARE(Form->tab->zoom(), 3);
    for (QScrollBar* bar : Form->tab->findChildren<QScrollBar*>()) {
        // Part of a cell scrolled past: the cell under the corner is the first in view.
        bar->setValue(bar->orientation() == Qt::Horizontal ? 7 * 8 * 3 + 5 : 4 * 15 * 3 + 2);
    }
    const QPoint canvasOrigin = Form->tab->contentsRect().topLeft();
    if (pointerOnCanvas) {
        // (22, 6): 15 cells right of (7, 4) and 2 down, each 24 x 45 pixels, less the scroll.
        QTest::mouseMove(Form->tab, canvasOrigin + QPoint(15 * 24 + 12 - 5, 2 * 45 + 22 - 2));
        QCOMPARE(Form->tab->cellUnderPointer(), std::optional(viv::Cell{22, 6}));
    } else {
        QTest::mouseMove(Form.get(), QPoint(1, 1));  // the menu bar
    }

    QMenu* edition = Form->History->Edition1;
    QAction* coller = Form->Clipboard->Coller1;
    if (how == "ctrl+v") {
        QTest::keyClick(Form->tab, Qt::Key_V, Qt::ControlModifier);
    } else if (how == "click") {
        edition->popup(Form->tab->mapToGlobal(canvasOrigin + QPoint(100, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(edition));
        const QPoint item = edition->actionGeometry(coller).center();
        QTest::mouseMove(edition, item);
        QVERIFY(Form->tab->cellUnderPointer().has_value());  // the item lies over the canvas
        QTest::mouseClick(edition, Qt::LeftButton, {}, item);
    } else {
        edition->popup(Form->mapToGlobal(QPoint(0, 30)));
        QVERIFY(QTest::qWaitForWindowExposed(edition));
        QVERIFY(!edition->geometry().contains(QCursor::pos()));
        edition->setActiveAction(coller);
        QTest::keyClick(edition, Qt::Key_Return);
    }
    QVERIFY(!edition->isVisible());
    QVERIFY(Form->Model.Select.Floating.has_value());
    const viv::Cell floating = Form->Model.Select.Floating->At;
    QCOMPARE(QPoint(floating.Col, floating.Row), at);
    QTest::keyClick(Form->tab, Qt::Key_Escape);
}

// Coller un commentaire, right after Coller, pastes a picture exported as a comment back without
// its markers, its Unicode lines made ASCII as Coller makes them; text that is no comment is
// pasted as it is, the status bar saying so. In draw mode by its key on the canvas (the block
// then floats at the pointer and Enter lands it), in text mode from the menu.
void SelectionWindowTest::collerUnCommentaireTakesTheMarkersOff_data() {
    QTest::addColumn<bool>("textMode");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QByteArray>("landed");  // rows 0 and 1, joined by "\n"
    QTest::addColumn<QString>("status");
    const QString noComment =
        QStringLiteral("Collage : aucun commentaire trouvé, texte collé tel quel");
    for (const bool textMode : {false, true}) {
        const char* mode = textMode ? "text mode" : "draw mode";
        QTest::addRow("%s, slashes indented", mode)
            << textMode << QStringLiteral("    // +-+\r\n    //\r\n    // |\u00E9|\r\n")
            << QByteArray("+-+\n") << QString();
        QTest::addRow("%s, block", mode) << textMode << QStringLiteral("/*\n * a\n *  b\n */\n")
                                         << QByteArray("a\n b") << QString();
        QTest::addRow("%s, markdown with Unicode lines", mode)
            << textMode << QStringLiteral("````\n┌─┐\n└─┘\n````") << QByteArray("+-+\n+-+")
            << QStringLiteral("Collage : 6 caractères de traits convertis en ASCII");
        QTest::addRow("%s, no comment", mode)
            << textMode << QStringLiteral("# a\nb│") << QByteArray("# a\nb|")
            << noComment + QStringLiteral(" ; 1 caractère de trait converti en ASCII");
        // A lone surrogate, which no character is, comes in as the "?" Coller writes for it,
        // counted, not as a "?" the way through the markers would make without a word.
        QTest::addRow("%s, a lone surrogate in a comment", mode)
            << textMode << QStringLiteral("// a") + QChar(0xD800) + QStringLiteral("b\n")
            << QByteArray("a?b\n") << QStringLiteral("Collage : 1 caractère remplacé par ?");
        QTest::addRow("%s, no comment, a line and a character the code page lacks", mode)
            << textMode << QStringLiteral("a─日") << QByteArray("a-?\n")
            << noComment + QStringLiteral(
                               " ; 1 caractère de trait converti en ASCII ; 1 caractère "
                               "remplacé par ?");
    }
}

void SelectionWindowTest::collerUnCommentaireTakesTheMarkersOff() {
    QFETCH(bool, textMode);
    QFETCH(QString, clipboard);
    QFETCH(QByteArray, landed);
    QFETCH(QString, status);
    const QList<QAction*> items = Form->History->Edition1->actions();
    QAction* item = Form->Clipboard->CollerUnCommentaire1;
    QCOMPARE(item->text(), QStringLiteral("Coller un commentaire"));
    QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+V")));
    QCOMPARE(items.indexOf(item), items.indexOf(Form->Clipboard->Coller1) + 1);

    viv::OpenPicture(Form->Model, {});
    Form->Model.MarkSaved();
    QApplication::clipboard()->setText(clipboard);
    if (!textMode) QTest::mouseMove(Form->tab, support::cellPoint(Form->tab, 0, 0));
    Form->StatusBar1->clearMessage();
    if (textMode) {
        Form->bouttext->click();
        item->trigger();
    } else {
        QTest::keyClick(Form->tab, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Form->Model.Select.Floating.has_value());
        QTest::keyClick(Form->tab, Qt::Key_Return);
    }
    QCOMPARE(line(0) + "\n" + line(1), landed);
    QCOMPARE(Form->StatusBar1->currentMessage(), status);
}

// Text dropped from another program: in draw mode a block floating at the cell it was dropped
// on, in text mode typed at the caret, its Unicode lines made ASCII; the program it came from
// keeps it (a copy, even when a move is proposed).
void SelectionWindowTest::textDroppedOnTheCanvasIsPastedAsCollerPastes_data() {
    QTest::addColumn<bool>("textMode");
    QTest::addColumn<QByteArray>("row2");
    QTest::addColumn<QByteArray>("row3");
    QTest::newRow("draw mode, at the cell dropped on")
        << false << QByteArray("     +-+") << QByteArray("     |\xE9|");
    QTest::newRow("text mode, at the caret") << true << QByteArray("+-+") << QByteArray("|\xE9|");
}

void SelectionWindowTest::textDroppedOnTheCanvasIsPastedAsCollerPastes() {
    QFETCH(bool, textMode);
    QFETCH(QByteArray, row2);
    QFETCH(QByteArray, row3);
    viv::OpenPicture(Form->Model, {"", "", ""});
    Form->Model.MarkSaved();
    if (textMode) {
        Form->bouttext->click();
        QTest::mouseClick(Form->tab, Qt::LeftButton, {}, support::cellPoint(Form->tab, 0, 2));
        QCOMPARE(Form->tab->caret(), QPoint(0, 2));
    }
    QMimeData data;
    data.setText(QStringLiteral("┌─┐\n│é│"));
    const QPointF at = support::cellPoint(Form->tab, 5, 2);
    const Qt::DropActions either = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at.toPoint(), either, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(Form->tab, &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(at, either, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(Form->tab, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
    QCOMPARE(Form->StatusBar1->currentMessage(),
             QStringLiteral("Collage : 5 caractères de traits convertis en ASCII"));
    if (!textMode) {
        QVERIFY(Form->Model.Select.Floating.has_value());
        QTest::keyClick(Form->tab, Qt::Key_Return);
    }
    QCOMPARE(line(2), row2);
    QCOMPARE(line(3), row3);
}

// A comment holding what Coller refuses is refused as a whole, the markers taken off or not:
// nothing floats or is typed, and in either mode the status bar says why.
void SelectionWindowTest::collerUnCommentaireRefusesWhatCollerRefuses_data() {
    QTest::addColumn<bool>("textMode");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("status");
    for (const bool textMode : {false, true}) {
        const char* mode = textMode ? "text mode" : "draw mode";
        QTest::addRow("%s, a NUL in a comment", mode)
            << textMode << QStringLiteral("# a") + QChar(0) + QStringLiteral("b")
            << QStringLiteral("Collage impossible : le texte contient un caractère nul (U+0000)");
        QTest::addRow("%s, a lone CR in a comment", mode)
            << textMode << QStringLiteral("// a\rb")
            << QStringLiteral(
                   "Collage impossible : le texte contient un retour chariot seul (U+000D)");
    }
}

void SelectionWindowTest::collerUnCommentaireRefusesWhatCollerRefuses() {
    QFETCH(bool, textMode);
    QFETCH(QString, clipboard);
    QFETCH(QString, status);
    QApplication::clipboard()->setText(clipboard);
    if (textMode) Form->bouttext->click();
    Form->StatusBar1->clearMessage();
    Form->Clipboard->CollerUnCommentaire1->trigger();
    QVERIFY(!Form->Model.Select.Floating.has_value());
    QCOMPARE(line(0), QByteArray("ab/cd"));
    QCOMPARE(Form->StatusBar1->currentMessage(), status);
    QVERIFY(!Form->Model.Modified());
}

// Ctrl+Shift+V on the canvas floats the block at the pointer, as Ctrl+V does, also where the
// Édition menu stood when it was last shown: that place tells of an item clicked in the menu, not
// of a key pressed long after it closed.
void SelectionWindowTest::ctrlShiftVFloatsAtThePointerWhereAClosedMenuStood() {
    QApplication::clipboard()->setText(QStringLiteral("// ab"));
    QMenu* edition = Form->History->Edition1;
    edition->popup(Form->tab->mapToGlobal(support::cellPoint(Form->tab, 1, 1)));
    QVERIFY(QTest::qWaitForWindowExposed(edition));
    const QRect shown = edition->geometry();
    QTest::keyClick(edition, Qt::Key_Escape);
    QVERIFY(!edition->isVisible());
    QCoreApplication::processEvents();

    QTest::mouseMove(Form->tab, support::cellPoint(Form->tab, 4, 3));
    QVERIFY(shown.contains(QCursor::pos()));
    QCOMPARE(Form->tab->cellUnderPointer(), std::optional(viv::Cell{4, 3}));
    QTest::keyClick(Form->tab, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(Form->Model.Select.Floating.has_value());
    const viv::Cell floating = Form->Model.Select.Floating->At;
    QCOMPARE(QPoint(floating.Col, floating.Row), QPoint(4, 3));
    QTest::keyClick(Form->tab, Qt::Key_Escape);
}

QTEST_MAIN(SelectionWindowTest)
#include "selection_window_test.moc"
