#pragma once

#include <QObject>

#include "tools/editor.h"

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;

namespace viv::ui {

class PictureCanvas;
class TabView;

// The Étiquette tool in the window: its Édition item (which the tool choice serves, with the
// key E) and, while a label is under way, the canvas's keys: typed characters, Enter, Home,
// the arrows, Backspace and Esc, and the text an input method composed (a dead key and its
// letter). A menu's command ends the label, except those that only change the view.
class LabelTyping : public QObject {
    Q_OBJECT

  public:
    // The item goes right after `after`, the Sélection tool's item.
    LabelTyping(Editor& model, PictureCanvas& canvas, TabView* tab, QMenuBar* menuBar,
                QMenu* edition, QAction* after);

    // A key on the canvas; true when the label took it. With no label under way, none.
    bool takeKey(const QKeyEvent* key);

    QAction* Etiquette1;

  private:
    // Typed text: each character into the label, a character with no Windows-1252 byte
    // refused with a beep and its reason.
    void type(const QString& text);

    Editor& Model;
    PictureCanvas& Canvas;
};

}  // namespace viv::ui
