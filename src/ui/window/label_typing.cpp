#include "ui/window/label_typing.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <iterator>

#include "tools/label_tool.h"
#include "ui/render/cp1252_text.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/menu_place.h"
#include "ui/window/picture_canvas.h"
#include "ui/window/view_only_commands.h"

namespace viv::ui {

LabelTyping::LabelTyping(Editor& model, PictureCanvas& canvas, TabView* tab, QMenuBar* menuBar,
                         QMenu* edition, QAction* after)
    : QObject(edition),
      Etiquette1(new QAction(tr("Étiquette"), edition)),
      Model(model),
      Canvas(canvas) {
    Etiquette1->setCheckable(true);
    edition->insertAction(actionAfter(edition, after), Etiquette1);
    // Any command but the view's ends the label: those that change the picture end its step
    // themselves; this ends it after the others too (an export, the about window). The zoom
    // leaves it going, so that the letters typed next still go into it.
    connect(menuBar, &QMenuBar::triggered, this, [this](const QAction* command) {
        if (!isViewOnly(command) && EndLabel(Model)) Canvas.refresh();
    });
    // Composed characters come whole, by this way rather than as keys, and are typed as keys'
    // characters are: the same refusals.
    connect(tab, &TabView::textComposedWhileReadOnly, this, [this](const QString& text) {
        if (!LabelUnderWay(Model)) return;
        type(text);
        Canvas.refresh();
    });
}

bool LabelTyping::takeKey(const QKeyEvent* key) {
    if (!LabelUnderWay(Model) || key->type() != QEvent::KeyPress) return false;
    struct LabelKey {
        Qt::Key Key;
        bool (*Act)(EditorState& editor);
    };
    static constexpr LabelKey kKeys[] = {
        {Qt::Key_Escape, EndLabel},
        {Qt::Key_Return, LabelNewLine},
        {Qt::Key_Enter, LabelNewLine},
        {Qt::Key_Home, LabelHome},
        {Qt::Key_Backspace, LabelBackspace},
        {Qt::Key_Left, [](EditorState& editor) { return MoveLabelCaret(editor, -1, 0); }},
        {Qt::Key_Right, [](EditorState& editor) { return MoveLabelCaret(editor, 1, 0); }},
        {Qt::Key_Up, [](EditorState& editor) { return MoveLabelCaret(editor, 0, -1); }},
        {Qt::Key_Down, [](EditorState& editor) { return MoveLabelCaret(editor, 0, 1); }},
    };
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const auto labelKey = std::find_if(std::begin(kKeys), std::end(kKeys),
                                       [key](const LabelKey& k) { return k.Key == key->key(); });
    if (plain && labelKey != std::end(kKeys)) {
        // A caret that cannot go further, a Backspace at the first column: a beep.
        if (!labelKey->Act(Model)) QApplication::beep();
    } else if (TabView::isTypedText(key)) {
        type(key->text());
    } else {
        return false;
    }
    Canvas.refresh();
    return true;
}

void LabelTyping::type(const QString& text) {
    for (const char32_t character : text.toStdU32String()) {
        // An input method's text is not filtered as keys are: a control character would put a
        // byte into a cell that no saved file gives back.
        if (QChar::category(character) == QChar::Other_Control) return QApplication::beep();
        const std::optional<std::string> byte = toCp1252(QString::fromUcs4(&character, 1));
        if (!byte) return Canvas.refuse(notInCp1252Text(character));
        // At the grid's last column typing has stopped.
        if (!TypeIntoLabel(Model, byte->front())) return QApplication::beep();
    }
}

}  // namespace viv::ui
