/*
 * Lays out the main window at fixed pixel positions and wires its controls to the parts that do
 * the work. Construction runs in a strict order: a fresh editor state, the controls, the menus,
 * the parts that take pointers to both, and last the tab order. The parts that change the picture
 * share one Model and one PictureCanvas: a click or key reaches a part, which changes Model and
 * has the canvas refresh. After construction, start() offers recovered pictures before it opens a
 * file, and closing the window is left to PictureDocument to decide.
 */
#include "ui/window/essai.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>

#include "tools/label_tool.h"
#include "tools/selection_tool.h"
#include "tools/shapes.h"
#include "ui/widgets/apropos.h"
#include "ui/widgets/brush_box.h"
#include "ui/widgets/character_table.h"
#include "ui/widgets/size_box.h"
#include "ui/widgets/status_bar.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/attached_lines_item.h"
#include "ui/window/clipboard_items.h"
#include "ui/window/crash_recovery.h"
#include "ui/window/document.h"
#include "ui/window/drawing_aids.h"
#include "ui/window/export_and_print.h"
#include "ui/window/file_changes.h"
#include "ui/window/held_drag_guard.h"
#include "ui/window/history_items.h"
#include "ui/window/keyboard_drawing.h"
#include "ui/window/label_typing.h"
#include "ui/window/picture_canvas.h"
#include "ui/window/recent_files_and_drops.h"
#include "ui/window/screen_reader_view.h"
#include "ui/window/selection_actions.h"
#include "ui/window/side_panel.h"
#include "ui/window/text_drops.h"
#include "ui/window/tool_choice.h"
#include "ui/window/unicode_lines_view.h"
#include "ui/window/window_keys.h"
#include "ui/window/zoom_items.h"

namespace viv::ui {

namespace {

// The size is in pixels, not points, so the text keeps its proportion to the fixed pixel boxes
// whatever the screen's resolution setting.
QFont sansFont(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The name is only the stem: "clear" becomes ":/pictures/clear.svg" in the program's resources.
// QIcon reports no error for a path that does not exist, so a misspelt name shows up only as a
// button without its picture.
QIcon picture(const char* name) {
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
    button->setFocusPolicy(Qt::NoFocus);
    // The group makes the buttons exclude each other but does not own them; the parent widget
    // deletes them.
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
    // QRect's bottom() is top + height - 1, so the two-pixel line fills the last two rows of the
    // box. For QRect(0, 64, 81, 10), bottom() is 73 and the line takes rows 72 and 73.
    auto* line = new QFrame(parent);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setGeometry(box.left(), box.bottom() - 1, box.width(), 2);
    return line;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Vivurovad"));
    setWindowIcon(picture("icon"));
    // Child widgets inherit this font and the grey palette below, so only controls that need
    // another size or weight set their own.
    setFont(sansFont(13));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);

    // The order matters: the member pointers have no value until the step that creates them.
    // composeParts dereferences the controls and the menu items, so it must follow createControls
    // and createMenu.
    FormCreate();
    createControls();
    createMenu();
    composeParts();
    setFocusOrder();

    resize(583, 400);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Comes after resize, since rect() must already have the final size. At 583 x 400 its centre
    // is (291, 199), which is subtracted from the centre of the screen area left free by panels.
    move(screen.center() - rect().center());
}

// The about window is a window of its own, not a child of this one (which would keep it in
// front of this one), so it is deleted here.
TForm1::~TForm1() {
    delete AboutBox;
}

// The window's creation: the picture, the brush, the grid, the mode and the tool as every start
// has them, which is a fresh editor's state.
void TForm1::FormCreate() {
    // Assigns into the existing member, so Model keeps its address; the canvas view and the parts
    // hold references to it.
    Model = viv::Editor();
}

void TForm1::createControls() {
    auto* client = new QWidget(this);
    setCentralWidget(client);

    // The mode buttons have a group apart from the tool buttons, so one mode and one tool can be
    // down at the same time.
    auto* modes = new QButtonGroup(this);
    // Neighbouring buttons overlap by one pixel so that their borders fall together: this one
    // covers columns 8 to 40 and the next starts at 40.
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

    // Needs the central widget set above, which it fetches again through centralWidget().
    createToolButtons();

    Bevel2 = bottomLine(client, QRect(0, 176, 81, 9));
    SpinEdit1 = new SizeBox(viv::Canvas::kMinCols, viv::Canvas::kMaxCols, viv::Canvas::kStartCols,
                            3, false, client);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setGeometry(8, 192, 65, 26);
    SpinEdit2 = new SizeBox(viv::Canvas::kMinRows, viv::Canvas::kMaxRows, viv::Canvas::kStartRows,
                            2, true, client);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setGeometry(8, 224, 65, 26);

    BitBtn1 = new QPushButton(picture("clear"), tr("CLEAR"), client);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(8, 256, 73, 33);
    BitBtn1->setFont(sansFont(9, true));
    BitBtn2 = new QPushButton(picture("blanchir"), tr("&Blanchir"), client);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(8, 288, 73, 33);
    BitBtn2->setFont(sansFont(11));
    // Enter clicks a picture button only while it has the focus; the window itself has
    // no default button.
    for (QPushButton* button : {BitBtn1, BitBtn2}) {
        button->setIconSize(QSize(16, 16));
        // Outside a dialog, autoDefault starts off and a push button ignores Enter even with the
        // focus; this turns the key on.
        button->setAutoDefault(true);
    }

    tab = new TabView(Model, client);
    tab->setObjectName(QStringLiteral("tab"));
    tab->setGeometry(80, 8, 488, 315);
    // The same constant is given to SpinEdit1 as its starting value, so the two must change
    // together.
    tab->setMaxLength(viv::Canvas::kStartCols);

    StatusBar1 = createStatusBar(this);
    AboutBox = new TAboutBox();
}

void TForm1::createToolButtons() {
    QWidget* client = centralWidget();
    auto* tools = ToolButtons = new QButtonGroup(this);
    butdroite = toolButton(client, tools, QRect(8, 80, 33, 33), "butdroite", "straight_line");
    butcourbe = toolButton(client, tools, QRect(40, 80, 33, 33), "butcourbe", "free_curve");
    // Checked here to match the freehand tool, with which composeParts pairs this button.
    butcourbe->setChecked(true);
    butrect = toolButton(client, tools, QRect(8, 112, 33, 33), "butrect", "rectangle");
    SpeedButton1 = toolButton(client, tools, QRect(40, 112, 33, 33), "SpeedButton1", "circle");
    SpeedButton2 =
        toolButton(client, tools, QRect(8, 144, 33, 33), "SpeedButton2", "filled_rectangle");
    SpeedButton3 =
        toolButton(client, tools, QRect(40, 144, 33, 33), "SpeedButton3", "paint_bucket");
}

// Only Quitter1 and Whataboutapropos1 are connected in this class. The other items are handed to
// the parts in composeParts, and N1 and Aide1 go along as menu positions known to them.
void TForm1::createMenu() {
    QMenuBar* MainMenu1 = menuBar();
    Fichier1 = MainMenu1->addMenu(tr("&Fichier"));
    Nouveau1 = Fichier1->addAction(tr("Nouveau"));
    N2 = Fichier1->addSeparator();
    Ouvrir1 = Fichier1->addAction(tr("Ouvrir"));
    Enregistrer1 = Fichier1->addAction(tr("Enregistrer"));
    N1 = Fichier1->addSeparator();
    Imprimer1 = Fichier1->addAction(tr("Imprimer"));
    N3 = Fichier1->addSeparator();
    Quitter1 = Fichier1->addAction(tr("Quitter"));
    Aide1 = MainMenu1->addMenu(tr("Aide"));
    Whataboutapropos1 = Aide1->addAction(tr("What about a propos.."));
}

void TForm1::setFocusOrder() {
    // Each call puts its second widget right after its first, so the chain must be built from
    // front to back. CLEAR comes before the size boxes although it is drawn below them, and the
    // speed buttons are absent because they take no focus.
    setTabOrder(tab, ComboBox1);
    setTabOrder(ComboBox1, BitBtn1);
    setTabOrder(BitBtn1, SpinEdit1);
    setTabOrder(SpinEdit1, SpinEdit2);
    setTabOrder(SpinEdit2, BitBtn2);
    tab->setFocus();
}

// The parts, each handed the controls it drives. The Édition menu's items come in the order
// the parts that add them are made: the history, the selection, the drawing aids.
void TForm1::composeParts() {
    // Made first because the parts below take it by reference. The same rule orders the rest: a
    // part must exist before another dereferences it.
    Canvas = new PictureCanvas(Model, tab, StatusBar1, this);
    Document = new PictureDocument(Model, *Canvas, this, Ouvrir1, Enregistrer1);
    Changes = new FileChanges(Model, *Canvas, *Document, StatusBar1, this);
    Recent = new RecentFilesAndDrops(*Document, this, Fichier1, Enregistrer1);
    Output = new ExportAndPrint(Model, *Document, this, Fichier1, N1, Imprimer1);
    Recovery = new CrashRecovery(Model, *Canvas, *Document, this, SpinEdit1, SpinEdit2);
    // findChildren searches recursively, so widgets nested inside the controls are listed too. The
    // list is a snapshot: a control added to the central widget after this line is not in it.
    QList<QWidget*> sideControls = centralWidget()->findChildren<QWidget*>();
    sideControls.removeAll(tab);
    // Creates the Édition menu, so it must precede the parts that receive Edition1.
    History = new HistoryItems(Model, *Canvas, menuBar(), Aide1, sideControls);
    Selection = new SelectionActions(Model, *Canvas, tab, History->Edition1);
    Clipboard =
        new ClipboardItems(Model, *Canvas, tab, *Selection, History->Edition1, History->Retablir1);
    Drops = new TextDrops(Model, *Canvas, tab, *Selection);
    Labels =
        new LabelTyping(Model, *Canvas, tab, menuBar(), History->Edition1, Selection->Selection1);
    // Each row ties a tool to a speed button or to a menu item, with nullptr for the one it lacks.
    // Selection and Labels must already exist, since their menu items are read here.
    Tools = new ToolChoice(Model, *Canvas, tab, boutdess, bouttext, ToolButtons,
                           {{LineTool, butdroite, nullptr},
                            {FreehandTool, butcourbe, nullptr},
                            {RectangleTool, butrect, nullptr},
                            {CircleTool, SpeedButton1, nullptr},
                            {BlockTool, SpeedButton2, nullptr},
                            {FillTool, SpeedButton3, nullptr},
                            {SelectionTool, nullptr, Selection->Selection1},
                            {LabelTool, nullptr, Labels->Etiquette1}},
                           this);
    Side = new SidePanel(Model, *Canvas, tab, this,
                         {ComboBox1, SpinEdit1, SpinEdit2, BitBtn1, BitBtn2, Nouveau1});
    // Side is not given the document, so the link is made here. Without it, a cleared picture
    // would still belong to its old file.
    connect(Side, &SidePanel::pictureCleared, Document, &PictureDocument::leaveFile);
    Aids = new DrawingAids(Model, *Canvas, tab, this, History->Edition1, StatusBar1, ComboBox1);
    Zoom = new ZoomItems(tab, menuBar(), Aide1, StatusBar1);
    // Follows ZoomItems because it needs that part's Affichage1 menu.
    LinesView = new UnicodeLinesView(tab, Zoom->Affichage1, *Output);
    DragGuard = new HeldDragGuard(*Canvas, this);
    AttachedLines = new AttachedLinesItem(Model, *Canvas, tab, History->Edition1,
                                          Selection->CollageTransparent1);
    std::vector<QWidget*> escapeFrom = {tab, ComboBox1, BitBtn1, BitBtn2};
    // The brush box's text field is a widget of its own, so it is listed beside the box. A combo
    // box has no line edit unless it is editable, hence the test.
    if (ComboBox1->lineEdit()) escapeFrom.push_back(ComboBox1->lineEdit());
    Keys = new WindowKeys(
        tab, escapeFrom, BitBtn1, [this] { return Canvas->cancelDrag(); },
        {[this](const QKeyEvent* key) { return Labels->takeKey(key); },
         [this](const QKeyEvent* key) { return Tools->takeKey(key); },
         [this](const QKeyEvent* key) { return Selection->takeKey(key); }},
        this);
    // After the window's keys, so that it sees the canvas's keys first (keyboard_drawing.h).
    KeyDrawing = new KeyboardDrawing(Model, *Canvas, tab, this);
    Speech = new ScreenReaderView(Model, *Canvas, tab, *KeyDrawing, StatusBar1, *Tools,
                                  {boutdess, bouttext, ComboBox1, SpinEdit1, SpinEdit2}, this);

    // The drawing is then in the window alone: quitting asks to save it, through the dialog,
    // and the export is not taken for another program's change of the picture's file.
    connect(Output, &ExportAndPrint::pictureFileReplaced, this, [this] {
        Model.MarkUnsaved();
        Document->leaveFile();
        Canvas->refresh();
    });
    // Goes through closeEvent, so Quitter asks the same question about unsaved changes as the
    // window's own close button.
    connect(Quitter1, &QAction::triggered, this, &QWidget::close);
    connect(Whataboutapropos1, &QAction::triggered, this, [this] {
        AboutBox->show();
        // show() does nothing for a window already open, so these two calls bring it back to the
        // front when it lies behind this one.
        AboutBox->raise();
        AboutBox->activateWindow();
    });
    // Comes last, once the parts are connected, so that those following the canvas's refreshed
    // signal start in step with Model; DrawingAids sets its check mark and status text this way.
    Canvas->refresh();
}

void TForm1::start(const QString& path) {
    // Recovery goes first so that the file cannot silently replace a recovered picture: that
    // picture counts as unsaved, and answering Annuler to the question keeps it and leaves the
    // file unopened.
    Recovery->offerRecoveredPictures();
    if (!path.isEmpty()) Document->openPictureAsked(path);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // mayClose may put a question and run a save before it returns. Ignoring the event keeps the
    // window open, which is what happens when the user cancels or the save fails.
    if (Document->mayClose()) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace viv::ui
