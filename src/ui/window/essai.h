#pragma once

#include <QMainWindow>
#include <QString>

#include "tools/editor.h"

class QAction;
class QButtonGroup;
class QFrame;
class QMenu;
class QPushButton;
class QStatusBar;
class QToolButton;

namespace viv::ui {

class AttachedLinesItem;
class BrushBox;
class ClipboardItems;
class CrashRecovery;
class DrawingAids;
class ExportAndPrint;
class FileChanges;
class HeldDragGuard;
class HistoryItems;
class KeyboardDrawing;
class LabelTyping;
class PictureCanvas;
class PictureDocument;
class RecentFilesAndDrops;
class ScreenReaderView;
class SelectionActions;
class TextDrops;
class SidePanel;
class SizeBox;
class TAboutBox;
class TabView;
class ToolChoice;
class UnicodeLinesView;
class WindowKeys;
class ZoomItems;

// The main window `Form1`: it builds the controls and the menus, and composes the parts that
// drive them (src/ui/window/), each handed the controls it drives. The program's whole drawing
// state is Model.
//
// Window size: "the window" here is the Qt window geometry, which holds the menu bar, the
// controls and the status bar but not the window manager's title bar and borders. The
// start size (583 x 400) and the sizes set by the size boxes are all given to it, so the
// controls keep a little more room than the old window's client area had.
class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    viv::Editor Model;

    QToolButton* boutdess;
    QToolButton* bouttext;
    BrushBox* ComboBox1;
    QFrame* Bevel1;
    QToolButton* butdroite;
    QToolButton* butcourbe;
    QToolButton* butrect;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QButtonGroup* ToolButtons;
    QFrame* Bevel2;
    SizeBox* SpinEdit1;
    SizeBox* SpinEdit2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    TabView* tab;
    QStatusBar* StatusBar1;

    QMenu* Fichier1;
    QAction* Nouveau1;
    QAction* N2;
    QAction* Ouvrir1;
    QAction* Enregistrer1;
    QAction* N1;
    QAction* Imprimer1;
    QAction* N3;
    QAction* Quitter1;
    QMenu* Aide1;
    QAction* Whataboutapropos1;

    TAboutBox* AboutBox;

    // The parts; those that add menu items or windows build them.
    PictureCanvas* Canvas;
    PictureDocument* Document;
    FileChanges* Changes;
    ToolChoice* Tools;
    SelectionActions* Selection;
    ClipboardItems* Clipboard;
    TextDrops* Drops;
    LabelTyping* Labels;
    HistoryItems* History;
    ExportAndPrint* Output;
    RecentFilesAndDrops* Recent;
    CrashRecovery* Recovery;
    SidePanel* Side;
    DrawingAids* Aids;
    WindowKeys* Keys;
    ZoomItems* Zoom;
    UnicodeLinesView* LinesView;
    HeldDragGuard* DragGuard;
    AttachedLinesItem* AttachedLines;
    KeyboardDrawing* KeyDrawing;
    ScreenReaderView* Speech;

    // The start once the window is shown: the offer of recovered pictures, then the file
    // named on the command line (if path is not empty) opened as Ouvrir opens it: over a
    // recovered picture, which is unsaved, it first asks whether to save it.
    void start(const QString& path);
    void FormCreate();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createControls();
    void createToolButtons();
    void createMenu();
    void composeParts();
    void setFocusOrder();
};

}  // namespace viv::ui
