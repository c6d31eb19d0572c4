/*
 * Builds the main window and turns its controls' events into operations on Model, which holds the
 * picture, the mode and the tool. The constructor makes the controls first, then the menus, then
 * the connections, because the later steps use pointers set by the earlier ones. Pointer events
 * from the canvas go to Model first, and refreshPicture then brings the canvas, the selection
 * overlay, the Édition menu and the recovery keeper up to date. Keys on the watched controls pass
 * through eventFilter before the control sees them. Closing passes through closeEvent, which may
 * refuse.
 */
#include "ui/essai.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>

#include "tools/preview.h"
#include "tools/shapes.h"
#include "ui/apropos.h"
#include "ui/brush_box.h"
#include "ui/size_box.h"
#include "ui/status_bar.h"
#include "ui/tab_view.h"

namespace {

// The size is in pixels, not points, so that text keeps fitting the fixed pixel geometry given to
// the controls whatever the screen's DPI. If the family is not installed, Qt substitutes another
// one.
QFont sansFont(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QIcon picture(const char* name) {
    // A path starting with :/ is looked up in Qt's resources, not on disk: "pencil" gives
    // :/pictures/pencil.svg.
    return QIcon(QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name)));
}

// A speed button: one of an exclusive group, never takes the keyboard focus, and (being
// a tool button) answers the left button only. Clicking it while it is down keeps it
// down and still reports the click.
QToolButton* speedButton(QWidget* parent, QButtonGroup* group, const QRect& place,
                         const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setCheckable(true);
    // The filter for tool and selection keys acts on keys sent to the canvas, so a canvas that has
    // the focus must keep it when a button is clicked.
    button->setFocusPolicy(Qt::NoFocus);
    group->addButton(button);
    return button;
}

QToolButton* toolButton(QWidget* parent, QButtonGroup* group, const QRect& place, const char* name,
                        const char* pictureName) {
    QToolButton* button = speedButton(parent, group, place, name);
    button->setIcon(picture(pictureName));
    button->setIconSize(QSize(20, 20));
    return button;
}

// A bevel that shows only its bottom line: a sunken line along the bottom of its box.
QFrame* bottomLine(QWidget* parent, const QRect& box) {
    auto* line = new QFrame(parent);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // QRect::bottom() is top + height - 1, so the line fills the last two pixel rows of the box:
    // for top 64 and height 10, bottom() is 73 and the line covers rows 72 and 73.
    line->setGeometry(box.left(), box.bottom() - 1, box.width(), 2);
    return line;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Vivurovad"));
    setWindowIcon(picture("icon"));
    setFont(sansFont(13));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);

    // createAidsItems reads tab, ComboBox1 and StatusBar1 while it builds its menu items, so the
    // controls must exist before the menus do.
    createControls();
    createMenu();
    refreshRecentFilesMenu();
    // Needs the controls and the menu actions in place, since each connection takes its sender's
    // pointer as it is at this moment.
    connectHandlers();
    setFocusOrder();
    watchEscape();
    watchSessionEnd();
    startRecovery();
    setAcceptDrops(true);

    FormCreate();
    refreshPicture();

    AboutBox = new TAboutBox();

    // The size is set before the move because rect() must already be the final one. On a free area
    // of 1920 x 1080 at the origin, the centres are (959, 539) and (291, 199), so the window goes
    // to (668, 340).
    resize(583, 400);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.center() - rect().center());
}

// The about window is a window of its own, not a child of this one (which would keep it in
// front of this one), so it is deleted here.
TForm1::~TForm1() {
    delete AboutBox;
}

void TForm1::FormCreate() {
    Model.ButtonHeld = false;
    // The start mode and tool are set twice: here in Model, and as the checked buttons boutdess
    // and butcourbe. setChecked emits no clicked signal, so neither place updates the other, and a
    // new default must be changed in both.
    Model.DrawMode = true;
    // Assigned as a string: GCC 12 warns falsely (-Wrestrict) on assigning the literal here.
    Model.Picture.Brush = std::string("=");
    Model.Picture.GridRows = viv::Canvas::kStartRows;
    Model.Picture.GridCols = viv::Canvas::kStartCols;
    Model.Picture.ResetCanvas(0);
    Model.ActiveTool = viv::FreehandTool;
    // Read as overlapping pairs, the five values give (0, 1), (1, 0), (0, -1) and (-1, 0): the
    // four side neighbours of a cell, without diagonals.
    Model.FillDirections = {0, 1, 0, -1, 0};
}

void TForm1::createControls() {
    auto* client = new QWidget(this);
    setCentralWidget(client);

    // The mode buttons and the tool buttons are in separate groups. A QButtonGroup is exclusive by
    // default, so with a single group, choosing a mode would release the chosen tool.
    auto* modes = new QButtonGroup(this);
    // Neighbouring buttons are 33 pixels wide but placed 32 apart, so they share one column of
    // pixels: this one covers columns 8 to 40 and the next starts at 40. The tool buttons overlap
    // the same way, in both directions.
    boutdess = speedButton(client, modes, QRect(8, 8, 33, 25), "boutdess");
    boutdess->setIcon(picture("pencil"));
    boutdess->setIconSize(QSize(16, 16));
    boutdess->setChecked(true);
    bouttext = speedButton(client, modes, QRect(40, 8, 33, 25), "bouttext");
    bouttext->setText(QStringLiteral("A"));
    bouttext->setFont(sansFont(24));

    ComboBox1 = new BrushBox(client);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(8, 40, 65, 23);
    Bevel1 = bottomLine(client, QRect(0, 64, 81, 10));

    createToolButtons();

    Bevel2 = bottomLine(client, QRect(0, 176, 81, 9));
    // The limits 20 to 100 here, and 20 to 50 for SpinEdit2, are repeated as kMinCols, kMaxCols,
    // kMinRows and kMaxRows, against which the change handlers test each value. Change both places
    // together, or a size the box allows will be ignored.
    SpinEdit1 = new SizeBox(20, 100, 60, 3, false, client);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setGeometry(8, 192, 65, 26);
    SpinEdit2 = new SizeBox(20, 50, 20, 2, true, client);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setGeometry(8, 224, 65, 26);

    BitBtn1 = new QPushButton(picture("clear"), QStringLiteral("CLEAR"), client);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(8, 256, 73, 33);
    BitBtn1->setFont(sansFont(9, true));
    BitBtn2 = new QPushButton(picture("blanchir"), QStringLiteral("&Blanchir"), client);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(8, 288, 73, 33);
    BitBtn2->setFont(sansFont(11));
    // Enter clicks a picture button only while it has the focus; the window itself has
    // no default button.
    for (QPushButton* button : {BitBtn1, BitBtn2}) {
        button->setIconSize(QSize(16, 16));
        button->setAutoDefault(true);
    }

    tab = new TabView(Model, client);
    tab->setObjectName(QStringLiteral("tab"));
    // The size follows the rule in SpinEdit1Change and SpinEdit2Change, one cell more than the
    // grid each way: with cells of 8 x 15, 60 columns give 61 x 8 = 488 and 20 rows give 21 x 15 =
    // 315.
    tab->setGeometry(80, 8, 488, 315);
    tab->setMaxLength(viv::Canvas::kStartCols);

    StatusBar1 = createStatusBar(this);
}

void TForm1::createToolButtons() {
    QWidget* client = centralWidget();
    auto* tools = ToolButtons = new QButtonGroup(this);
    butdroite = toolButton(client, tools, QRect(8, 80, 33, 33), "butdroite", "straight_line");
    butcourbe = toolButton(client, tools, QRect(40, 80, 33, 33), "butcourbe", "free_curve");
    butcourbe->setChecked(true);
    butrect = toolButton(client, tools, QRect(8, 112, 33, 33), "butrect", "rectangle");
    SpeedButton1 = toolButton(client, tools, QRect(40, 112, 33, 33), "SpeedButton1", "circle");
    SpeedButton2 =
        toolButton(client, tools, QRect(8, 144, 33, 33), "SpeedButton2", "filled_rectangle");
    SpeedButton3 =
        toolButton(client, tools, QRect(40, 144, 33, 33), "SpeedButton3", "paint_bucket");
}

void TForm1::createMenu() {
    QMenuBar* MainMenu1 = menuBar();
    Fichier1 = MainMenu1->addMenu(QStringLiteral("&Fichier"));
    Nouveau1 = Fichier1->addAction(QStringLiteral("Nouveau"));
    Fichier1->addSeparator();
    Ouvrir1 = Fichier1->addAction(QStringLiteral("Ouvrir"));
    FichiersRecents1 = Fichier1->addMenu(QStringLiteral("Fichiers récents"));
    Enregistrer1 = Fichier1->addAction(QStringLiteral("Enregistrer"));
    Exporter1 = Fichier1->addAction(QStringLiteral("Exporter..."));
    Fichier1->addSeparator();
    Imprimer1 = Fichier1->addAction(QStringLiteral("Imprimer"));
    Fichier1->addSeparator();
    Quitter1 = Fichier1->addAction(QStringLiteral("Quitter"));
    // Called between the two addMenu calls because the menu bar shows its menus in the order they
    // were added.
    createEditMenu();
    Aide1 = MainMenu1->addMenu(QStringLiteral("Aide"));
    Whataboutapropos1 = Aide1->addAction(QStringLiteral("What about a propos.."));
}

// createAidsItems connects its own items, and also listens to BrushBox::changed for the character
// table. Repeating those connections here would run their handlers twice for each signal.
void TForm1::connectHandlers() {
    connect(tab, &TabView::pointerPressed, this, &TForm1::tabMouseDown);
    connect(tab, &TabView::pointerMoved, this, &TForm1::tabMouseMove);
    connect(tab, &TabView::pointerReleased, this, &TForm1::tabMouseUp);
    connect(tab, &TabView::focusLostToWindowControl, this, &TForm1::tabExit);
    connect(tab, &TabView::textEdited, this, &TForm1::tabChange);

    connect(boutdess, &QToolButton::clicked, this, &TForm1::boutdessClick);
    connect(bouttext, &QToolButton::clicked, this, &TForm1::bouttextClick);
    connect(butcourbe, &QToolButton::clicked, this, &TForm1::butcourbeClick);
    connect(butdroite, &QToolButton::clicked, this, &TForm1::butdroiteClick);
    connect(butrect, &QToolButton::clicked, this, &TForm1::butrectClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);

    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(ComboBox1, &BrushBox::changed, this, &TForm1::ComboBox1Change);
    connect(SpinEdit1, &SizeBox::changed, this, &TForm1::SpinEdit1Change);
    connect(SpinEdit2, &SizeBox::changed, this, &TForm1::SpinEdit2Change);

    connect(Nouveau1, &QAction::triggered, this, &TForm1::Nouveau1Click);
    connect(Ouvrir1, &QAction::triggered, this, &TForm1::Ouvrir1Click);
    connect(Enregistrer1, &QAction::triggered, this, &TForm1::Enregistrer1Click);
    connect(Exporter1, &QAction::triggered, this, &TForm1::Exporter1Click);
    // aboutToShow is emitted before the menu appears, so the list is read afresh at each opening.
    connect(Fichier1, &QMenu::aboutToShow, this, &TForm1::refreshRecentFilesMenu);
    connect(Imprimer1, &QAction::triggered, this, &TForm1::Imprimer1Click);
    // Connected to close() and not to the application's quit, so that the menu item goes through
    // closeEvent and its question about unsaved changes.
    connect(Quitter1, &QAction::triggered, this, &QWidget::close);
    connect(Whataboutapropos1, &QAction::triggered, this, &TForm1::Whataboutapropos1Click);
    connect(Annuler1, &QAction::triggered, this, &TForm1::Annuler1Click);
    connect(Retablir1, &QAction::triggered, this, &TForm1::Retablir1Click);
}

void TForm1::setFocusOrder() {
    // Each call puts its second widget right after its first, so the calls must stay in chain
    // order. Without them Tab would follow the order of creation, with the canvas last.
    setTabOrder(tab, ComboBox1);
    setTabOrder(ComboBox1, BitBtn1);
    setTabOrder(BitBtn1, SpinEdit1);
    setTabOrder(SpinEdit1, SpinEdit2);
    setTabOrder(SpinEdit2, BitBtn2);
    tab->setFocus();
}

// BitBtn1 is the window's cancel button: Esc clicks it from the controls where the old
// window let it through (the canvas, the brush box with its list closed, the two picture
// buttons). An open list is its own popup window and so never reaches this filter.
void TForm1::watchEscape() {
    for (QWidget* control : {static_cast<QWidget*>(tab), static_cast<QWidget*>(ComboBox1),
                             static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(BitBtn2)}) {
        control->installEventFilter(this);
    }
    // lineEdit() is null when a combo box is not editable.
    if (ComboBox1->lineEdit()) ComboBox1->lineEdit()->installEventFilter(this);
}

// The order of the tests decides what Esc does: it first cancels a drag, then goes to the
// selection if the canvas has a use for it, and only then clicks BitBtn1. Returning true keeps the
// key from the control.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked out because it tells where the key sits, not that a modifier
        // is held; Esc with Shift, Ctrl or Alt is not plain.
        const bool plainEscape = key->key() == Qt::Key_Escape &&
                                 (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // Not while a drag holds the pointer. The held button itself is asked, not
        // ButtonHeld, which stays set when a release lands outside the canvas.
        const bool dragging = QGuiApplication::mouseButtons() != Qt::NoButton;
        // CancelDrag changes the model, so it stands last and runs only for a plain Esc with a
        // button down. If it returns false the key goes on to the tests below, but the last one
        // still refuses it during a drag.
        if (plainEscape && dragging && Model.CancelDrag()) {
            refreshPicture();
            return true;
        }
        // Must come before the click on BitBtn1: handleSelectionKey takes Esc while a block is
        // floating, and the same press would otherwise also ask to clear the picture.
        if (watched == tab && (chooseToolByKey(key) || handleSelectionKey(key))) return true;
        if (plainEscape && !dragging) {
            // click() runs the same path as the mouse, so BitBtn1Click still asks for confirmation
            // before it clears.
            BitBtn1->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::tabMouseDown(int x, int y) {
    Model.PointerDown(x, y);
    showFigurePreview(viv::PixelToCell(x, y));
    refreshPicture();
}

void TForm1::tabMouseMove(int x, int y) {
    std::string text = Model.PointerMove(x, y);
    // The figure's size is added to the readout only while a button is held in draw mode;
    // PointerMove has run by then, so the text describes the updated model.
    if (Model.DrawMode && Model.ButtonHeld)
        text += viv::FigureSizeText(Model, viv::PixelToCell(x, y));
    const QString status = QString::fromStdString(text);
    // Pointer moves come in quick succession, and many can give the same text; comparing first
    // leaves the status bar alone until the text differs.
    if (StatusBar1->currentMessage() != status) StatusBar1->showMessage(status);
    showFigurePreview(viv::PixelToCell(x, y));
    refreshPicture();
}

void TForm1::tabMouseUp(int x, int y, Qt::KeyboardModifiers modifiers) {
    Model.PointerUp(x, y, modifiers.testFlag(Qt::ShiftModifier));
    refreshPicture();
}

void TForm1::tabExit() {
    Model.FocusLost();
    refreshPicture();
}

void TForm1::tabChange() {
    refreshPicture();
}

void TForm1::boutdessClick() {
    Model.ChooseDrawMode();
    // The canvas's read-only state has to follow the mode: typing is open in text mode and closed
    // in draw mode. bouttextClick does the reverse, and any new way to switch modes must set both.
    tab->setReadOnly(true);
    refreshPicture();
}

void TForm1::bouttextClick() {
    Model.ChooseTextMode();
    tab->setReadOnly(false);
    refreshPicture();
}

// Call this after any operation that may have changed the picture. It compares the picture's
// revision with the one seen at the last call: if 7 was seen and the revision is now 9, changed is
// true and 9 is stored, so a second call without an edit finds no change. The display steps run in
// either case, because the selection can move while the picture stays the same.
void TForm1::refreshPicture() {
    const bool changed = Model.Picture.Revision() != SeenRevision;
    SeenRevision = Model.Picture.Revision();
    // The agreement to quit without saving covered the picture as it was then; a later edit
    // withdraws it, and closing asks again.
    if (changed) QuitAgreed = false;
    tab->refreshChanged();
    showSelection();
    updateEditActions();
    tellRecovery(changed);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The agreement is tested first, so the question is skipped once it has been given. Ignoring
    // the event keeps the window open.
    if (QuitAgreed || maySaveBeforeQuitting()) {
        event->accept();
    } else {
        event->ignore();
    }
}

// The tool buttons go through chooseTool and do not set Model.ActiveTool themselves, because a
// change of tool also has to drop the selection and update what the buttons and the Sélection item
// show.
void TForm1::butcourbeClick() {
    chooseTool(viv::FreehandTool);
}
void TForm1::butdroiteClick() {
    chooseTool(viv::LineTool);
}
void TForm1::butrectClick() {
    chooseTool(viv::RectangleTool);
}
// The names of the three SpeedButtons do not tell their tools, so these handlers must agree with
// the pictures set in createToolButtons: circle with CircleTool, filled_rectangle with BlockTool,
// paint_bucket with FillTool.
void TForm1::SpeedButton1Click() {
    chooseTool(viv::CircleTool);
}
void TForm1::SpeedButton2Click() {
    chooseTool(viv::BlockTool);
}
void TForm1::SpeedButton3Click() {
    chooseTool(viv::FillTool);
}
