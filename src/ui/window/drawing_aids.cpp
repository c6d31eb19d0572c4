#include "ui/window/drawing_aids.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>

#include "ui/render/cp1252_text.h"
#include "ui/widgets/brush_box.h"
#include "ui/widgets/character_table.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/picture_canvas.h"

namespace viv::ui {

DrawingAids::DrawingAids(Editor& model, PictureCanvas& canvas, TabView* tab, QWidget* window,
                         Controls controls)
    : QObject(window), Model(model), Canvas(canvas), Tab(tab), Aids(controls) {
    // A alone is a letter everywhere else, so the key belongs to the canvas alone. There it
    // toggles the style in draw mode only: in text mode the canvas takes typed keys before any
    // shortcut, and A types.
    Aids.AsciiStyle->setShortcut(QKeySequence(Qt::Key_A));
    Aids.AsciiStyle->setShortcutContext(Qt::WidgetShortcut);
    tab->addAction(Aids.AsciiStyle);
    Aids.AsciiStyleStatus->hide();

    const std::string brush = Aids.Brush->brushBytes();
    if (brush.size() == 1) Aids.Table->noteBrush(static_cast<unsigned char>(brush.front()));

    connect(Aids.AsciiStyle, &QAction::toggled, this, &DrawingAids::setAsciiStyle);
    connect(Aids.ShowTable, &QAction::triggered, this, [this, window] {
        Aids.Table->showBeside(window);
    });
    connect(Aids.Table, &CharacterTable::chosen, this, &DrawingAids::characterChosen);
    // Every brush the box takes, from its list, typed, or from the table.
    connect(Aids.Brush, &BrushBox::changed, this, [this] {
        const std::string bytes = Aids.Brush->brushBytes();
        if (bytes.size() == 1) Aids.Table->noteBrush(static_cast<unsigned char>(bytes.front()));
    });
}

void DrawingAids::setAsciiStyle(bool on) {
    Model.AsciiStyle = on;
    Aids.AsciiStyleStatus->setText(on ? QStringLiteral("Traits ASCII") : QString());
    Aids.AsciiStyleStatus->setVisible(on);
}

void DrawingAids::characterChosen(int code) {
    const QString character = fromCp1252(static_cast<unsigned char>(code));
    if (Model.DrawMode) {
        // As if chosen in the brush box: its text changes, and the box's change handler gives
        // the picture its brush.
        const int item = Aids.Brush->findText(character);
        if (item >= 0) Aids.Brush->setCurrentIndex(item);
        Aids.Brush->setEditText(character);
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
