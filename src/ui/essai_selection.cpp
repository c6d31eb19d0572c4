// The Sélection tool in the window: its Édition items and keys, the block clipboard, and the
// selection's outline and floating block above the picture.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QToolButton>
#include <algorithm>

#include "tools/selection_tool.h"
#include "ui/essai.h"
#include "ui/tab_view.h"

namespace {

// Beside the plain text, a copied block's exact bytes: a copy and paste within the program
// keeps every byte, the five the code page leaves undefined included.
const QString kBlockMimeType = QStringLiteral("application/x-vivurovad-cells");

// Single keys that act on the canvas alone, in draw mode (in text mode they type).
void giveCanvasKey(QAction* action, Qt::Key key, QWidget* canvas) {
    // The same action sits in the Édition menu and on the canvas. With Qt::WidgetShortcut the key
    // fires only while a widget holding the action has the focus, so a plain letter typed in a
    // size box stays text. Without addAction below, the canvas would not answer to the key at all.
    action->setShortcut(QKeySequence(key));
    action->setShortcutContext(Qt::WidgetShortcut);
    canvas->addAction(action);
}

// Names the refused character, its code point and how many were refused. The code is padded to
// four hex digits, then upper-cased: for α, the value 0x3b1 becomes "U+03b1", then "U+03B1".
QString refusedPasteMessage(const viv::PastedText& pasted) {
    const QString character = QString::fromUcs4(&pasted.Refused, 1);
    const QString code = QStringLiteral("U+%1")
                             .arg(static_cast<uint>(pasted.Refused), 4, 16, QLatin1Char('0'))
                             .toUpper();
    const QString count = pasted.RefusedCount == 1
                              ? QStringLiteral("1 caractère refusé")
                              : QStringLiteral("%1 caractères refusés").arg(pasted.RefusedCount);
    return QStringLiteral("Collage impossible : « %1 » (%2) n'existe pas en Windows-1252 ; %3")
        .arg(character, code, count);
}

}  // namespace

// Called from createEditMenu once Edition1 exists; the canvas must exist too, since each item is
// added to it. updateEditActions later disables these items outside draw mode, which also silences
// their single-letter keys.
void TForm1::createSelectionItems() {
    Edition1->addSeparator();
    Selection1 = Edition1->addAction(QStringLiteral("Sélection"));
    Selection1->setCheckable(true);
    giveCanvasKey(Selection1, Qt::Key_S, tab);
    CollageTransparent1 = Edition1->addAction(QStringLiteral("Collage transparent"));
    CollageTransparent1->setCheckable(true);
    giveCanvasKey(CollageTransparent1, Qt::Key_T, tab);
    Edition1->addSeparator();
    RetournerH1 = Edition1->addAction(QStringLiteral("Retourner horizontalement"));
    giveCanvasKey(RetournerH1, Qt::Key_H, tab);
    RetournerV1 = Edition1->addAction(QStringLiteral("Retourner verticalement"));
    giveCanvasKey(RetournerV1, Qt::Key_V, tab);
    Pivoter1 = Edition1->addAction(QStringLiteral("Pivoter d'un quart de tour"));
    giveCanvasKey(Pivoter1, Qt::Key_O, tab);

    // Selection1 listens to triggered, which setChecked does not emit: showToolChoice can set the
    // check mark without choosing the tool again. The transparent item listens to toggled, so its
    // flag follows the check mark however it changes.
    connect(Selection1, &QAction::triggered, this, &TForm1::Selection1Click);
    connect(CollageTransparent1, &QAction::toggled, this, &TForm1::CollageTransparent1Click);
    connect(RetournerH1, &QAction::triggered, this,
            [this] { turnSelection(viv::BlockTurn::FlipHorizontally); });
    connect(RetournerV1, &QAction::triggered, this,
            [this] { turnSelection(viv::BlockTurn::FlipVertically); });
    connect(Pivoter1, &QAction::triggered, this,
            [this] { turnSelection(viv::BlockTurn::QuarterClockwise); });
}

void TForm1::Selection1Click() {
    // Picking the item while it is checked makes Qt uncheck it first; chooseTool ends up in
    // showToolChoice, which checks it again.
    chooseTool(viv::SelectionTool);
}

void TForm1::CollageTransparent1Click(bool on) {
    Model.Select.Transparent = on;
    showSelection();
}

void TForm1::turnSelection(viv::BlockTurn turn) {
    if (!Model.DrawMode) return;
    if (!viv::TurnSelection(Model, turn)) {
        refuse(QStringLiteral("%1 impossible : le bloc tourné sortirait de la grille")
                   .arg(QString::fromUtf8(viv::TurnName(turn))));
    }
    refreshPicture();
}

void TForm1::chooseTool(viv::Tool tool) {
    // Done while the old tool is still the active one. Choosing the selection tool again skips
    // this, so the present selection survives.
    if (tool != viv::SelectionTool) viv::DropSelection(Model);
    Model.ActiveTool = tool;
    showToolChoice();
    refreshPicture();
}

// The Sélection tool has no button: while it is chosen, no tool button is down.
void TForm1::showToolChoice() {
    const bool selecting = Model.ActiveTool == viv::SelectionTool;
    Selection1->setChecked(selecting);
    if (selecting && ToolButtons->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for that one change and put back at once.
        ToolButtons->setExclusive(false);
        ToolButtons->checkedButton()->setChecked(false);
        ToolButtons->setExclusive(true);
    }
}

void TForm1::showSelection() {
    const viv::CellBox& box = Model.Select.Box;
    // A null rectangle means no outline, for an empty box and in text mode alike. Otherwise the
    // rectangle counts cells, not pixels: a box at column 2, row 1, three wide and two high gives
    // QRect(2, 1, 3, 2).
    tab->setSelectionOutline(box.Empty() || !Model.DrawMode
                                 ? QRect()
                                 : QRect(box.Left, box.Top, box.Cols(), box.Rows()));
    if (figureDragUnderWay()) return;  // the figure's preview holds the overlay
    const std::vector<viv::PreviewCell> floating = viv::FloatingCells(Model);
    // An empty list is still passed on when an overlay is showing, since that is what wipes a
    // block that has landed or been cancelled. With neither, the canvas is left alone.
    if (!floating.empty() || tab->hasOverlay()) tab->setOverlay(floating);
}

void TForm1::refuse(const QString& message) {
    QApplication::beep();
    StatusBar1->showMessage(message);
}

// Returns true when the key was used here and the picture refreshed; false leaves it to the
// caller. The standard sequences are tested before the modifier check because they carry modifiers
// themselves, Ctrl+C for instance.
bool TForm1::handleSelectionKey(const QKeyEvent* key) {
    if (!Model.DrawMode || key->type() != QEvent::KeyPress) return false;
    // Keys of the numeric pad carry KeypadModifier; left in, it would make the pad's Enter and
    // arrows look modified and be turned away below.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    bool taken = true;
    if (key->matches(QKeySequence::SelectAll)) {
        viv::SelectWholeGrid(Model);
        showToolChoice();
    } else if (key->matches(QKeySequence::Copy)) {
        copySelection();
    } else if (key->matches(QKeySequence::Cut)) {
        // The cells go only once the copy has succeeded, so Couper without a selection changes
        // neither the clipboard nor the picture.
        if (copySelection()) viv::DeleteSelection(Model, "Couper");
    } else if (key->matches(QKeySequence::Paste)) {
        pasteClipboard();
    } else if (modifiers != Qt::NoModifier) {
        return false;
    } else if (key->key() == Qt::Key_Delete) {
        viv::DeleteSelection(Model, "Supprimer");
    } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        viv::LandFloatingBlock(Model);
    } else if (key->key() == Qt::Key_Escape) {
        // With no floating block to cancel, Escape is not taken and stays free for the caller.
        taken = viv::CancelFloatingBlock(Model);
    } else {
        static constexpr struct {
            Qt::Key Key;
            int Col, Row;
        } kArrows[] = {{Qt::Key_Left, -1, 0},
                       {Qt::Key_Right, 1, 0},
                       {Qt::Key_Up, 0, -1},
                       {Qt::Key_Down, 0, 1}};
        const auto arrow = std::find_if(std::begin(kArrows), std::end(kArrows),
                                        [key](const auto& a) { return a.Key == key->key(); });
        // Without a selection the arrows are handed back. With one, each press moves it a single
        // cell: Left is (-1, 0), Down is (0, 1).
        if (arrow == std::end(kArrows) || Model.Select.Box.Empty()) return false;
        viv::MoveSelection(Model, arrow->Col, arrow->Row);
    }
    if (taken) refreshPicture();
    return taken;
}

bool TForm1::copySelection() {
    const std::optional<viv::Block> block = viv::CopySelection(Model);
    // Leaves before the clipboard is touched, so what was copied earlier stays there.
    if (!block) return false;
    // No delete is needed: the clipboard takes ownership in setMimeData.
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(viv::BlockUtf8(*block)));
    data->setData(kBlockMimeType, QByteArray::fromStdString(viv::BlockBytes(*block)));
    QApplication::clipboard()->setMimeData(data);
    return true;
}

// Puts the clipboard's block into the picture but does not refresh it; handleSelectionKey does
// that after the call.
void TForm1::pasteClipboard() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data) return;
    viv::Block block;
    // The program's own format goes first because it holds the bytes as they were. The text beside
    // it would have to be converted, and may be refused.
    if (data->hasFormat(kBlockMimeType)) {
        block = viv::BlockFromBytes(data->data(kBlockMimeType).toStdString());
    } else if (data->hasText()) {
        viv::PastedText pasted = viv::BlockFromText(data->text().toStdU32String());
        // One refused character stops the whole paste: the message is shown and the model is not
        // touched.
        if (!pasted.Accepted()) return refuse(refusedPasteMessage(pasted));
        block = std::move(pasted.Content);
    }
    if (block.Empty()) return;
    // At the cell under the pointer; the grid's first cell when the pointer is elsewhere.
    viv::PasteBlock(Model, std::move(block), tab->cellUnderPointer().value_or(viv::Cell{}));
    showToolChoice();
}
