#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "tools/editor.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QKeyEvent;

namespace viv::ui {

class TabView;

class PictureCanvas;

// The two modes and the eight tools: one table of each tool with its button or menu item,
// serving the buttons, the keys on the canvas, the check marks and the editor. A tool's name and
// key are the core's tool table's (tools/tool_table.h).
class ToolChoice : public QObject {
    Q_OBJECT

  public:
    struct ToolControl {
        Tool Which;
        QAbstractButton* Button;  // the side panel's button, or none
        QAction* Item;            // the Édition menu's item, or none
    };

    ToolChoice(Editor& model, PictureCanvas& canvas, TabView* tab, QAbstractButton* drawMode,
               QAbstractButton* textMode, QButtonGroup* toolButtons, std::vector<ToolControl> tools,
               QObject* parent);

    void choose(Tool tool);
    // A tool's key on the canvas in draw mode: as a click on its button. True when taken.
    bool takeKey(const QKeyEvent* key);
    // The buttons and the items show the editor's mode and tool, which the editor holds (the
    // Sélection tool has no button: while it is chosen, no tool button is down).
    void showChoice();
    // Each tool with its button or item, in the side panel's order.
    const std::vector<ToolControl>& controls() const { return Tools; }
    // The key that chooses a tool on the canvas in draw mode.
    static Qt::Key keyOf(Tool tool);
    // A tool's name in the user's language.
    static QString nameOf(Tool tool);

  private:
    // boutdessClick and bouttextClick; a tool button's click (butcourbeClick, butdroiteClick,
    // butrectClick, SpeedButton1Click to SpeedButton3Click) is choose(its tool).
    void chooseDrawMode();
    void chooseTextMode();

    Editor& Model;
    PictureCanvas& Canvas;
    TabView* Tab;
    QAbstractButton* DrawModeButton;
    QAbstractButton* TextModeButton;
    QButtonGroup* ToolButtons;
    const std::vector<ToolControl> Tools;
};

}  // namespace viv::ui
