#pragma once

#include <QAction>
#include <QList>
#include <QMenu>

namespace viv::ui {

// The item after `after` in a menu, where a part's items go to stand right behind it; none
// (the end of the menu) when `after` is the last or not there.
inline QAction* actionAfter(const QMenu* menu, const QAction* after) {
    const QList<QAction*> actions = menu->actions();
    const qsizetype at = actions.indexOf(after);
    return at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr;
}

}  // namespace viv::ui
