#include "ui/window/drawing_aids.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>

#include "ui/render/cp1252_text.h"
#include "ui/widgets/brush_box.h"
#include "ui/widgets/character_table.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/picture_canvas.h"

namespace viv::ui {

DrawingAids::DrawingAids(Editor& model, PictureCanvas& canvas, TabView* tab, QWidget* window,
                         QMenu* edition, QStatusBar* status, BrushBox* brush)
    : QObject(window), Model(model), Canvas(canvas), Tab(tab), Brush(brush) {
    edition->addSeparator();
    TraitsAscii1 = edition->addAction(tr("Traits ASCII"));
    TraitsAscii1->setCheckable(true);
    // A alone is a letter everywhere else, so the key belongs to the canvas alone. There it
    // toggles the style in draw mode only: in text mode the canvas takes typed keys before any
    // shortcut, and A types.
    TraitsAscii1->setShortcut(QKeySequence(Qt::Key_A));
    TraitsAscii1->setShortcutContext(Qt::WidgetShortcut);
    tab->addAction(TraitsAscii1);
    TableCaracteres1 = edition->addAction(tr("Table des caractères..."));

    StatusTraitsAscii = new QLabel(status);
    status->addPermanentWidget(StatusTraitsAscii);
    StatusTraitsAscii->hide();

    CharTable = new CharacterTable(window);
    const std::string bytes = Brush->brushBytes();
    if (bytes.size() == 1) CharTable->noteBrush(static_cast<unsigned char>(bytes.front()));

    connect(TraitsAscii1, &QAction::triggered, this, &DrawingAids::setAsciiStyle);
    // The editor holds the style; the check mark and the status text follow it.
    connect(&canvas, &PictureCanvas::refreshed, this, &DrawingAids::showStyle);
    connect(TableCaracteres1, &QAction::triggered, this,
            [this, window] { CharTable->showBeside(window); });
    connect(CharTable, &CharacterTable::chosen, this, &DrawingAids::characterChosen);
    // Every brush the box takes, from its list, typed, or from the table.
    connect(Brush, &BrushBox::changed, this, [this] {
        const std::string chosen = Brush->brushBytes();
        if (chosen.size() == 1) CharTable->noteBrush(static_cast<unsigned char>(chosen.front()));
    });
}

void DrawingAids::setAsciiStyle(bool on) {
    Model.AsciiStyle = on;
    Canvas.refresh();
}

void DrawingAids::showStyle() {
    const bool on = Model.AsciiStyle;
    TraitsAscii1->setChecked(on);
    StatusTraitsAscii->setText(on ? tr("Traits ASCII") : QString());
    StatusTraitsAscii->setVisible(on);
}

void DrawingAids::characterChosen(int code) {
    const QString character = fromCp1252(static_cast<unsigned char>(code));
    if (Model.DrawMode) {
        // As if chosen in the brush box: its text changes, and the box's change handler gives
        // the picture its brush.
        const int item = Brush->findText(character);
        if (item >= 0) Brush->setCurrentIndex(item);
        Brush->setEditText(character);
        return;
    }
    // Typed as by the keyboard, but as a step of its own: the click comes from another window,
    // and an undo takes back just that character.
    Model.EndStep();
    Tab->typeText(character);
    Model.EndStep();
    Canvas.refresh();
}

}  // namespace viv::ui
