// The figure preview and the tool keys: seeing a figure before the release lands it, and
// choosing a tool from the keyboard.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QToolButton>

#include "tools/preview.h"
#include "ui/essai.h"
#include "ui/tab_view.h"

bool TForm1::figureDragUnderWay() const {
    return Model.DrawMode && Model.ButtonHeld && viv::IsFigureTool(Model.ActiveTool);
}

void TForm1::showFigurePreview(viv::Cell at) {
    // Otherwise the overlay is the selection's, which refreshPicture shows after every
    // caller.
    if (!figureDragUnderWay()) return;
    if (Model.AsciiStyle) {
        // The release's Shift is not known yet: the head shows while Shift is held.
        const bool arrowHead = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
        const std::vector<viv::PreviewCell> styled = viv::AsciiFigurePreview(Model, at, arrowHead);
        if (!styled.empty()) {
            tab->setOverlay(styled);
            return;
        }
    }
    const std::string& brush = Model.Picture.Brush;
    // An empty brush writes nothing: its cells show as highlighted blanks.
    const int glyph = brush.empty() ? TabGlyphs::kEmpty : static_cast<unsigned char>(brush[0]);
    tab->setOverlay(viv::FigurePreview(Model, at), glyph);
}

bool TForm1::chooseToolByKey(const QKeyEvent* key) {
    if (!Model.DrawMode || key->type() != QEvent::KeyPress) return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    QToolButton* button = nullptr;
    switch (key->key()) {
        case Qt::Key_P:
            button = butcourbe;
            break;
        case Qt::Key_L:
            button = butdroite;
            break;
        case Qt::Key_R:
            button = butrect;
            break;
        case Qt::Key_B:
            button = SpeedButton2;
            break;
        case Qt::Key_C:
            button = SpeedButton1;
            break;
        case Qt::Key_G:
            button = SpeedButton3;
            break;
        default:
            return false;
    }
    // As a click: the button goes down and its handler runs.
    button->click();
    return true;
}
