#pragma once

#include <QObject>

#include "tools/editor.h"

class QAbstractButton;
class QStatusBar;
class QWidget;

namespace viv::ui {

class BrushBox;
class KeyboardDrawing;
class PictureCanvas;
class TabView;
class ToolChoice;

// What a screen reader finds in the window: every control named, the tool buttons by the tool
// table (tools/tool_table.h) with a tooltip that gives the key choosing the tool; the canvas as a
// text (canvas_as_text.h); and the status bar's text as its accessible name, so that it can be read
// out (Qt paints a status message without telling assistive technology of it).
class ScreenReaderView : public QObject {
    Q_OBJECT

  public:
    struct Controls {
        QAbstractButton* DrawMode;
        QAbstractButton* TextMode;
        BrushBox* Brush;
        QWidget* Cols;
        QWidget* Rows;
    };

    ScreenReaderView(Editor& model, PictureCanvas& canvas, TabView* tab,
                     const KeyboardDrawing& keys, QStatusBar* status, const ToolChoice& tools,
                     Controls controls, QObject* parent);
};

}  // namespace viv::ui
