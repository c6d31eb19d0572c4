/*
 * Keeps the mode buttons, the tool buttons and the menu items in step with the editor, which alone
 * holds the mode and the tool. A click, a menu item or a key changes the editor and then refreshes
 * the canvas; the canvas's refreshed signal runs showChoice, which sets the controls from the
 * editor. The handlers therefore set no check mark themselves.
 */
#include "ui/window/tool_choice.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

#include "tools/tool_table.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/picture_canvas.h"

namespace viv::ui {

ToolChoice::ToolChoice(Editor& model, PictureCanvas& canvas, TabView* tab,
                       QAbstractButton* drawMode, QAbstractButton* textMode,
                       QButtonGroup* toolButtons, std::vector<ToolControl> tools, QObject* parent)
    : QObject(parent),
      Model(model),
      Canvas(canvas),
      Tab(tab),
      DrawModeButton(drawMode),
      TextModeButton(textMode),
      ToolButtons(toolButtons),
      Tools(std::move(tools)) {
    connect(drawMode, &QAbstractButton::clicked, this, &ToolChoice::chooseDrawMode);
    connect(textMode, &QAbstractButton::clicked, this, &ToolChoice::chooseTextMode);
    for (const ToolControl& tool : Tools) {
        const Tool which = tool.Which;
        if (tool.Button) {
            connect(tool.Button, &QAbstractButton::clicked, this, [this, which] { choose(which); });
        }
        if (tool.Item) {
            // A letter alone types everywhere else, so the key belongs to the canvas alone;
            // in text mode the canvas takes typed keys before any shortcut.
            tool.Item->setShortcut(QKeySequence(keyOf(which)));
            tool.Item->setShortcutContext(Qt::WidgetShortcut);
            // Qt::WidgetShortcut answers only for the widgets an action was added to, while they
            // have the focus; this makes the canvas one of them.
            tab->addAction(tool.Item);
            connect(tool.Item, &QAction::triggered, this, [this, which] { choose(which); });
        }
    }
    connect(&canvas, &PictureCanvas::refreshed, this, &ToolChoice::showChoice);
}

// A click on a mode's button, even the one already down, ends a text selection under way.
void ToolChoice::chooseDrawMode() {
    Model.ChooseDrawMode();
    // Set even when the mode does not change, unlike in showChoice, which calls setReadOnly only
    // on a difference.
    Tab->setReadOnly(true);
    Canvas.refresh();
}

void ToolChoice::chooseTextMode() {
    Model.ChooseTextMode();
    Tab->setReadOnly(false);
    Canvas.refresh();
}

void ToolChoice::choose(Tool tool) {
    Model.ChooseTool(tool);
    Canvas.refresh();
}

void ToolChoice::showChoice() {
    DrawModeButton->setChecked(Model.DrawMode);
    TextModeButton->setChecked(!Model.DrawMode);
    if (Tab->isReadOnly() != Model.DrawMode) Tab->setReadOnly(Model.DrawMode);
    for (const ToolControl& tool : Tools) {
        // The items belong to draw mode; text mode has its own selection.
        if (tool.Item) tool.Item->setEnabled(Model.DrawMode);
        if (tool.Item) tool.Item->setChecked(Model.ActiveTool == tool.Which);
        // This only presses a button. A tool that has none, just an item, leaves the former tool's
        // button down, which the end of this method releases.
        if (tool.Button && Model.ActiveTool == tool.Which) tool.Button->setChecked(true);
    }
    QAbstractButton* down = ToolButtons->checkedButton();
    const bool buttonShowsTool =
        std::any_of(Tools.begin(), Tools.end(), [this, down](const ToolControl& tool) {
            return tool.Button == down && tool.Which == Model.ActiveTool;
        });
    if (down && !buttonShowsTool) {
        // An exclusive group refuses to release its checked button, so the rule is lifted for this
        // one change and put back at once.
        ToolButtons->setExclusive(false);
        down->setChecked(false);
        ToolButtons->setExclusive(true);
    }
}

// Shift is let through, since the key's code is the same with or without it. False leaves the key
// to whoever asks next.
bool ToolChoice::takeKey(const QKeyEvent* key) {
    if (!Model.DrawMode || key->type() != QEvent::KeyPress) return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const auto tool = std::find_if(Tools.begin(), Tools.end(), [key](const ToolControl& t) {
        // A tool with only a menu item is passed over here: its key comes through the item's
        // shortcut.
        return t.Button && keyOf(t.Which) == key->key();
    });
    if (tool == Tools.end()) return false;
    // As a click: the button goes down and its handler runs.
    tool->Button->click();
    return true;
}

// The table's key is cast as it stands, so it must be Qt's code: for a letter, the ASCII code of
// its capital. A tool without an entry gives Key_unknown.
Qt::Key ToolChoice::keyOf(Tool tool) {
    const ToolEntry* entry = EntryOf(tool);
    return entry ? Qt::Key(entry->Key) : Qt::Key_unknown;
}

QString ToolChoice::nameOf(Tool tool) {
    return QCoreApplication::translate("HistoryLabels", ToolName(tool));
}

}  // namespace viv::ui
