/*
 * Draws the canvas's lines in a Unicode style while a menu item is checked, and in ASCII
 * otherwise. A toggle of the item and a new style chosen for the export both lead to show, which
 * works the style out afresh.
 */
#include "ui/window/unicode_lines_view.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

#include "ui/widgets/tab_view.h"
#include "ui/window/export_and_print.h"
#include "ui/window/view_only_commands.h"

namespace viv::ui {

namespace {

const QString kKey = QStringLiteral("UnicodeLines");

}  // namespace

UnicodeLinesView::UnicodeLinesView(TabView* tab, QMenu* affichage, const ExportAndPrint& output)
    : QObject(affichage),
      TraitsUnicode1(new QAction(tr("Traits Unicode"), affichage)),
      Tab(tab),
      Output(output) {
    TraitsUnicode1->setCheckable(true);
    // Restored before toggled is connected, so that reading the setting does not write it back;
    // the show at the end of the constructor applies it.
    TraitsUnicode1->setChecked(QSettings().value(kKey, false).toBool());
    markViewOnly(TraitsUnicode1);
    affichage->addSeparator();
    affichage->addAction(TraitsUnicode1);
    connect(TraitsUnicode1, &QAction::toggled, this, [this](bool on) {
        QSettings().setValue(kKey, on);
        show();
    });
    connect(&Output, &ExportAndPrint::linesChosen, this, [this] { show(); });
    show();
}

// ASCII would make the checked item look as if it did nothing, so Single stands in for it.
viv::LineStyle UnicodeLinesView::shownStyle() const {
    const viv::LineStyle chosen = Output.lastLines();
    return chosen == viv::LineStyle::Ascii ? viv::LineStyle::Single : chosen;
}

void UnicodeLinesView::show() {
    Tab->setLineStyle(TraitsUnicode1->isChecked() ? shownStyle() : viv::LineStyle::Ascii);
}

}  // namespace viv::ui
