#include "ui/window/attached_lines_item.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QSettings>

#include "ui/widgets/tab_view.h"
#include "ui/window/menu_place.h"
#include "ui/window/picture_canvas.h"

namespace viv::ui {

namespace {

const QString kKey = QStringLiteral("TraitsAttaches");

}  // namespace

AttachedLinesItem::AttachedLinesItem(Editor& model, PictureCanvas& canvas, TabView* tab,
                                     QMenu* edition, QAction* after)
    : QObject(edition), Model(model), Canvas(canvas) {
    TraitsAttaches1 = new QAction(tr("Traits attachés"), edition);
    TraitsAttaches1->setCheckable(true);
    edition->insertAction(actionAfter(edition, after), TraitsAttaches1);
    // K alone is a letter everywhere else: the key belongs to the canvas, where it types in
    // text mode and while a label is under way, the canvas taking typed keys first.
    TraitsAttaches1->setShortcut(QKeySequence(Qt::Key_K));
    TraitsAttaches1->setShortcutContext(Qt::WidgetShortcut);
    tab->addAction(TraitsAttaches1);

    Model.Select.KeepLines = QSettings().value(kKey, false).toBool();
    connect(TraitsAttaches1, &QAction::triggered, this, &AttachedLinesItem::setKeepLines);
    connect(&canvas, &PictureCanvas::refreshed, this, &AttachedLinesItem::showChoice);
    showChoice();
}

void AttachedLinesItem::setKeepLines(bool on) {
    Model.Select.KeepLines = on;
    QSettings().setValue(kKey, on);
    Canvas.refresh();
}

void AttachedLinesItem::showChoice() {
    TraitsAttaches1->setChecked(Model.Select.KeepLines);
    TraitsAttaches1->setEnabled(Model.DrawMode);
}

}  // namespace viv::ui
