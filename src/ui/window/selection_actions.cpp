/*
 * Carries out the commands on the selection, from the menu items, their single keys on the canvas,
 * and takeKey(). The selection lives in the editor model, and each paste ends in floatPasted().
 * takeKey(), turn() and the transparency item refresh the canvas after acting; copying, cutting
 * and pasting do not, so their caller has to. A refresh in turn runs showMode(), which brings the
 * items into line with the model.
 */
#include "ui/window/selection_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

#include "tools/selection_tool.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/pasted_data.h"
#include "ui/window/picture_canvas.h"

namespace viv::ui {

namespace {

// Single keys that act on the canvas alone, in draw mode (in text mode they type).
void giveCanvasKey(QAction* action, Qt::Key key, QWidget* canvas) {
    action->setShortcut(QKeySequence(key));
    // The key works only while the canvas has the keyboard, and for that the action must be among
    // the canvas's own as well as the menu's.
    action->setShortcutContext(Qt::WidgetShortcut);
    canvas->addAction(action);
}

}  // namespace

SelectionActions::SelectionActions(Editor& model, PictureCanvas& canvas, TabView* tab,
                                   QMenu* edition)
    : QObject(edition), Model(model), Canvas(canvas), Tab(tab) {
    edition->addSeparator();
    Selection1 = edition->addAction(tr("Sélection"));
    Selection1->setCheckable(true);
    CollageTransparent1 = edition->addAction(tr("Collage transparent"));
    CollageTransparent1->setCheckable(true);
    giveCanvasKey(CollageTransparent1, Qt::Key_T, tab);
    edition->addSeparator();
    RetournerH1 = edition->addAction(tr("Retourner horizontalement"));
    giveCanvasKey(RetournerH1, Qt::Key_H, tab);
    RetournerV1 = edition->addAction(tr("Retourner verticalement"));
    giveCanvasKey(RetournerV1, Qt::Key_V, tab);
    Pivoter1 = edition->addAction(tr("Pivoter d'un quart de tour"));
    giveCanvasKey(Pivoter1, Qt::Key_O, tab);

    // Listens to triggered, not toggled: the setChecked() in showMode() can emit toggled, which
    // would come back here and refresh again.
    connect(CollageTransparent1, &QAction::triggered, this, [this](bool on) {
        Model.Select.Transparent = on;
        Canvas.refresh();
    });
    connect(RetournerH1, &QAction::triggered, this, [this] { turn(BlockTurn::FlipHorizontally); });
    connect(RetournerV1, &QAction::triggered, this, [this] { turn(BlockTurn::FlipVertically); });
    connect(Pivoter1, &QAction::triggered, this, [this] { turn(BlockTurn::QuarterClockwise); });
    connect(&canvas, &PictureCanvas::refreshed, this, &SelectionActions::showMode);
}

void SelectionActions::showMode() {
    // The editor holds the choice; the check mark follows it.
    CollageTransparent1->setChecked(Model.Select.Transparent);
    // A disabled action's shortcut does not fire, which leaves T, H, V and O to be typed in text
    // mode.
    for (QAction* item : {CollageTransparent1, RetournerH1, RetournerV1, Pivoter1}) {
        item->setEnabled(Model.DrawMode);
    }
}

void SelectionActions::turn(BlockTurn turn) {
    if (!Model.DrawMode) return;
    if (!TurnSelection(Model, turn)) {
        Canvas.refuse(tr("%1 impossible : le bloc tourné sortirait de la grille")
                          .arg(QCoreApplication::translate("HistoryLabels", TurnName(turn))));
    }
    Canvas.refresh();
}

bool SelectionActions::takeKey(const QKeyEvent* key) {
    if (!Model.DrawMode || key->type() != QEvent::KeyPress) return false;
    // Keypad arrows and Enter carry KeypadModifier; with it masked off they pass the test for no
    // modifiers below. The standard sequences are tried before that test because they usually hold
    // Ctrl.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    bool taken = true;
    if (key->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (key->matches(QKeySequence::Copy)) {
        copy();
    } else if (key->matches(QKeySequence::Cut)) {
        cut();
    } else if (key->matches(QKeySequence::Paste)) {
        paste();
    } else if (modifiers != Qt::NoModifier) {
        return false;
    } else if (key->key() == Qt::Key_Delete) {
        DeleteSelection(Model, kDeleteStepName);
    } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        LandFloatingBlock(Model);
    } else if (key->key() == Qt::Key_Escape) {
        // When this gives false the key is not taken: there is no refresh, and the caller may use
        // Esc for something else.
        taken = EscapeFloatingBlock(Model);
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
        // With an empty selection box the arrows stay untaken. Otherwise Left, for one, moves the
        // selection by (-1, 0), one column back.
        if (arrow == std::end(kArrows) || Model.Select.Box.Empty()) return false;
        MoveSelection(Model, arrow->Col, arrow->Row);
    }
    if (taken) Canvas.refresh();
    return taken;
}

void SelectionActions::selectAll() {
    SelectWholeGrid(Model);
}

void SelectionActions::cut() {
    // When there was no block to copy, nothing is deleted and the clipboard keeps what it had.
    if (copy()) DeleteSelection(Model, kCutStepName);
}

bool SelectionActions::canPaste() {
    return holdsBlockOrText(QApplication::clipboard()->mimeData());
}

bool SelectionActions::copy() {
    const std::optional<Block> block = CopySelection(Model);
    if (!block) return false;
    // The clipboard takes ownership of the data, so nothing here deletes it.
    QApplication::clipboard()->setMimeData(blockMimeData(*block));
    return true;
}

void SelectionActions::paste() {
    paste(Tab->cellUnderPointer());
}

void SelectionActions::paste(std::optional<Cell> at) {
    floatPasted(blockToPaste(QApplication::clipboard()->mimeData()), at);
}

// Gives back what the conversion changed, so that the caller can word its own message; nullopt
// means refused or nothing to paste.
std::optional<Cp1252Conversion> SelectionActions::pasteText(const QString& text,
                                                            std::optional<Cell> at) {
    return floatPasted(textToPaste(text), at);
}

std::optional<Cp1252Conversion> SelectionActions::floatPasted(BlockPaste paste,
                                                              std::optional<Cell> at) {
    // Tested before emptiness: a refused paste has empty content too, and would otherwise end
    // without its reason being shown.
    if (!paste.Refusal.isEmpty()) {
        Canvas.refuse(paste.Refusal);
        return std::nullopt;
    }
    if (paste.Content.Empty()) return std::nullopt;
    // With no cell given, the block goes where it can be seen, at the first cell in view.
    PasteBlock(Model, std::move(paste.Content), at.value_or(Tab->firstCellInView()));
    if (paste.Converted.Changed()) Canvas.tell(pasteConversionText(paste.Converted));
    return paste.Converted;
}

}  // namespace viv::ui
