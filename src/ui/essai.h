#pragma once

#include <QMainWindow>
#include <QString>

#include "tools/block.h"
#include "tools/editor.h"
#include "ui/picture_export.h"

class BrushBox;
class CharacterTable;
class QAction;
class QKeyEvent;
class RecoveryKeeper;
class QButtonGroup;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QToolButton;
class SizeBox;
class TAboutBox;
class TabView;

// The main window `Form1`: the canvas, the brush, mode, tool and size controls, the two
// canvas commands and the file menu. It holds the program's whole state in Model and
// only translates the controls' events into the editor's operations.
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
    QAction* Ouvrir1;
    QMenu* FichiersRecents1;
    QAction* Enregistrer1;
    QAction* Exporter1;
    QAction* Imprimer1;
    QAction* Quitter1;
    QMenu* Edition1;
    QAction* Annuler1;
    QAction* Retablir1;
    QAction* Selection1;
    QAction* CollageTransparent1;
    QAction* RetournerH1;
    QAction* RetournerV1;
    QAction* Pivoter1;
    QAction* TraitsAscii1;
    QAction* TableCaracteres1;
    QMenu* Aide1;
    QAction* Whataboutapropos1;

    TAboutBox* AboutBox;
    CharacterTable* CharTable;
    // Shows "Traits ASCII" in the status bar while the style is on, apart from the
    // pointer readout in the bar's own message.
    QLabel* StatusTraitsAscii;

    void FormCreate();

    // The canvas.
    void tabMouseDown(int x, int y);
    void tabMouseMove(int x, int y);
    // Shift held at the release ends an ASCII-style line with an arrow head.
    void tabMouseUp(int x, int y, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void tabExit();
    void tabChange();

    // Mode and tool buttons.
    void boutdessClick();
    void bouttextClick();
    void butcourbeClick();
    void butdroiteClick();
    void butrectClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

    // Whole-canvas commands, brush and grid size.
    void BitBtn1Click();
    void Nouveau1Click();
    void BitBtn2Click();
    void ComboBox1Change();
    void SpinEdit1Change();
    void SpinEdit2Change();

    // The history: undo and redo of the picture's steps.
    void Annuler1Click();
    void Retablir1Click();

    // The selection: the Sélection tool (also key S), Collage transparent (key T) and the
    // turns (keys H, V, O), on the canvas in draw mode.
    void Selection1Click();
    void CollageTransparent1Click(bool on);
    void turnSelection(viv::BlockTurn turn);

    // The drawing aids: the ASCII line style (also key A on the canvas in draw mode) and
    // the character table, whose click sets the brush in draw mode and types at the caret
    // in text mode.
    void TraitsAscii1Click(bool on);
    void TableCaracteres1Click();
    void CharTableChosen(int code);

    // Files, printing and the about window.
    void Ouvrir1Click();
    void Enregistrer1Click();
    void Exporter1Click();
    void Imprimer1Click();
    void Whataboutapropos1Click();

    // The work of Ouvrir and Enregistrer once the dialog has given a path.
    void openPicture(const QString& path);
    // True when the picture reached the file.
    bool savePicture(const QString& path);
    // Enregistrer's dialog, then the save; true when the picture reached the file.
    bool saveThroughDialog();
    // Exporter's work once the dialog has given a path, a format and a PNG scale; true when
    // the file was written, else the save's error box was shown.
    bool exportPictureTo(const QString& path, ExportFormat format, int scale);
    // A file of the Fichiers récents menu: opened as Ouvrir opens it; one that no longer
    // exists leaves the list (and Ouvrir's error says so).
    void openRecentFile(const QString& path);
    // Fills the Fichiers récents menu from the list kept in the settings, which another
    // running window may have changed; the menu is disabled while the list is empty.
    void refreshRecentFilesMenu();

    // At start: offers back a picture that a program which ended without saving left in
    // its recovery file.
    void offerRecoveredPictures();
    // The start once the window is shown: the offer of recovered pictures, then the file
    // named on the command line (if path is not empty) opened as Ouvrir opens it. Opening it
    // over a recovered picture asks nothing more than Ouvrir would: the recovered picture
    // stays one Annuler away, as any picture that Ouvrir replaces.
    void start(const QString& path);

    // The quit guard: with unsaved changes, asks whether to save them first. True when
    // the program may end (saved, not wanted, or nothing to save).
    bool maySaveBeforeQuitting();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A file dropped on the window opens as Ouvrir opens it; of several, the first.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void createControls();
    void createToolButtons();
    void createMenu();
    void connectHandlers();
    void setFocusOrder();
    void watchEscape();
    void createEditMenu();
    void createAidsItems();
    void keepHistoryKeysFromLineEdits();
    void watchSessionEnd();
    void startRecovery();
    // Tells the recovery keeper whether the picture differs from the saved one; changed
    // says the picture changed since the last call.
    void tellRecovery(bool changed);
    // The figure a release would draw, shown above the picture while a figure tool's
    // button is held. Otherwise the overlay is the selection's, which refreshPicture shows.
    bool figureDragUnderWay() const;
    void showFigurePreview(viv::Cell at);
    // P, L, R, B, C, G on the canvas in draw mode: the tool's button goes down.
    bool chooseToolByKey(const QKeyEvent* key);
    void createSelectionItems();
    // Another tool drops the selection; the buttons and the Sélection item show the choice.
    void chooseTool(viv::Tool tool);
    void showToolChoice();
    // The selection's outline and its floating block above the picture.
    void showSelection();
    // The selection's keys on the canvas in draw mode: the arrows, Enter, Delete, Esc with a
    // block floating, Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+V. True when the key was taken.
    bool handleSelectionKey(const QKeyEvent* key);
    // Ctrl+C: true when something was selected and went to the clipboard.
    bool copySelection();
    void pasteClipboard();
    // A beep and the reason in the status bar.
    void refuse(const QString& message);
    // After every change of the picture: repaints what changed and brings the Édition
    // menu up to date.
    void refreshPicture();
    void updateEditActions();

    // The file names chosen last time in each dialog, where the next one starts.
    QString OpenFileName;
    QString SaveFileName;
    // Exporter's last file and PNG scale, where its next dialog starts.
    QString ExportFileName;
    int ExportScale = 1;
    // The file the picture was last opened from or saved to; empty for a new picture.
    QString PictureFile;
    // The user let the desktop session end without saving: the windows then close
    // without asking again, unless the picture changed since.
    bool QuitAgreed = false;
    // Keeps a copy of an unsaved picture on the side, against a crash.
    RecoveryKeeper* Recovery = nullptr;
    bool RecoveryDue = false;  // the keeper was last told of unsaved changes
    // The picture's revision at the last refresh.
    uint64_t SeenRevision = 0;
};
