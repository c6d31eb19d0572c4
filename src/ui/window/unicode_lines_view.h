#pragma once

#include <QObject>

#include "tools/unicode_lines.h"

class QAction;
class QMenu;

namespace viv::ui {

class ExportAndPrint;
class TabView;

// Affichage > Traits Unicode: the canvas shows the picture's lines as the export would write
// them in a Unicode style, drawn as the PNG draws them, so that the user sees what the export
// gives before making it. The style is the one last chosen in Exporter's Traits list, or
// Unicode fins while none (or ASCII) was chosen. A view setting only: the picture, its file,
// the tools, the selection and labels never hear of it; the item's state is kept in the
// settings, not with the picture.
class UnicodeLinesView : public QObject {
    Q_OBJECT

  public:
    // The item goes at the end of the menu `affichage`.
    UnicodeLinesView(TabView* tab, QMenu* affichage, const ExportAndPrint& output);

    QAction* TraitsUnicode1;

    // The style the canvas shows while the item is checked.
    viv::LineStyle shownStyle() const;

  private:
    void show();

    TabView* Tab;
    const ExportAndPrint& Output;
};

}  // namespace viv::ui
