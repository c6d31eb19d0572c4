// The drawing aids at the end of the Édition menu: the ASCII line style, with its key and
// its status text, and the character table.
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>

#include "ui/brush_box.h"
#include "ui/character_cells.h"
#include "ui/character_table.h"
#include "ui/essai.h"
#include "ui/tab_view.h"

void TForm1::createAidsItems() {
    Edition1->addSeparator();
    TraitsAscii1 = Edition1->addAction(QStringLiteral("Traits ASCII"));
    TraitsAscii1->setCheckable(true);
    // A alone is a letter everywhere else, so the key belongs to the canvas alone. There
    // it toggles the style in draw mode only: in text mode the canvas takes typed keys
    // before any shortcut, and A types.
    TraitsAscii1->setShortcut(QKeySequence(Qt::Key_A));
    TraitsAscii1->setShortcutContext(Qt::WidgetShortcut);
    tab->addAction(TraitsAscii1);
    TableCaracteres1 = Edition1->addAction(QStringLiteral("Table des caractères..."));

    StatusTraitsAscii = new QLabel(StatusBar1);
    StatusBar1->addPermanentWidget(StatusTraitsAscii);
    StatusTraitsAscii->hide();

    CharTable = new CharacterTable(this);
    const std::string brush = ComboBox1->brushBytes();
    if (brush.size() == 1) CharTable->noteBrush(static_cast<unsigned char>(brush.front()));

    connect(TraitsAscii1, &QAction::toggled, this, &TForm1::TraitsAscii1Click);
    connect(TableCaracteres1, &QAction::triggered, this, &TForm1::TableCaracteres1Click);
    connect(CharTable, &CharacterTable::chosen, this, &TForm1::CharTableChosen);
    // Every brush the box takes, from its list, typed, or from the table.
    connect(ComboBox1, &BrushBox::changed, this, [this] {
        const std::string bytes = ComboBox1->brushBytes();
        if (bytes.size() == 1) CharTable->noteBrush(static_cast<unsigned char>(bytes.front()));
    });
}

void TForm1::TraitsAscii1Click(bool on) {
    Model.AsciiStyle = on;
    StatusTraitsAscii->setText(on ? QStringLiteral("Traits ASCII") : QString());
    StatusTraitsAscii->setVisible(on);
}

void TForm1::TableCaracteres1Click() {
    CharTable->showBeside(this);
}

void TForm1::CharTableChosen(int code) {
    const QString character = codePageCharacter(static_cast<unsigned char>(code));
    if (Model.DrawMode) {
        // As if chosen in the brush box: its text changes, and the box's change handler
        // gives the picture its brush.
        const int item = ComboBox1->findText(character);
        if (item >= 0) ComboBox1->setCurrentIndex(item);
        ComboBox1->setEditText(character);
        return;
    }
    // Typed as by the keyboard, but as a step of its own: the click comes from another
    // window, and an undo takes back just that character.
    Model.EndStep();
    tab->typeText(character);
    Model.EndStep();
    updateEditActions();
}
