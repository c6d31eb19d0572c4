#pragma once

#include <QAction>

namespace viv::ui {

// A command that changes only how the picture shows (Zoom avant, Zoom arrière, Taille réelle),
// never the picture, the tool nor the work under way: a label goes on through it, where any
// other command ends it. The one mark that tells the two kinds apart.
inline constexpr const char* kViewOnlyCommand = "vivurovadViewOnlyCommand";

inline void markViewOnly(QAction* command) {
    command->setProperty(kViewOnlyCommand, true);
}

inline bool isViewOnly(const QAction* command) {
    return command->property(kViewOnlyCommand).toBool();
}

}  // namespace viv::ui
