// A long random drive of the whole window: pointer presses, moves and releases with every
// button anywhere (far outside the canvas too), typing and editing keys, mode and tool
// buttons, brush and grid size changes, and the three commands with their questions
// answered at random. The picture's invariants are checked after every step; built with
// the sanitizers it also shows that no step crashes, reads out of bounds or leaks.
//
// The seed is printed; VIVUROVAD_SOAK_SEED and VIVUROVAD_SOAK_STEPS replay or lengthen a run.

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/message_box_answerer.h"
#include "ui/widgets/brush_box.h"
#include "ui/widgets/size_box.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/essai.h"

using namespace viv::ui;

namespace {

// A fixed default makes a plain run draw the same random numbers every time, so a failure comes
// back on a rerun.
constexpr unsigned kDefaultSeed = 20251215;
constexpr int kDefaultSteps = 5000;

// The fallback is used both when the variable is unset and when its text is not an integer,
// because ok is false in either case. A set value of 0 counts as given; 0 or a negative number of
// steps makes the main loop run no step.
int settingFromEnvironment(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// The handler that was installed before dropSizeHintWarnings. Null until the first init(), and
// whatever is not dropped is passed on to it.
QtMessageHandler TestLogHandler = nullptr;

// The offscreen platform warns at every window resize that it cannot pass size hints on;
// thousands of size changes would bury the test's own output.
void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Both conditions must hold, so other warnings, and messages of another severity with this
    // text, still reach the log.
    if (type == QtWarningMsg && text.contains(QLatin1String("propagateSizeHints"))) return;
    TestLogHandler(type, context, text);
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void randomDriveKeepsThePictureSound();

  private:
    // Both ends are included and first must not exceed last. The random choices of the steps all
    // come through here, so their order is part of what a seed replays: an added or removed call
    // shifts every later choice.
    int pick(int first, int last) { return std::uniform_int_distribution(first, last)(Random); }
    // True for rolls 1 to percent: chance(5) passes on 1 to 5 out of 100, chance(100) would always
    // pass.
    bool chance(int percent) { return pick(1, 100) <= percent; }
    // The array is taken by reference so that N is deduced; for three items the index runs from 0
    // to 2. The result refers into the caller's array and must not outlive it.
    template <typename T, size_t N>
    const T& pickFrom(const T (&items)[N]) {
        return items[pick(0, static_cast<int>(N) - 1)];
    }

    QPoint pointerPosition();
    void pointerStep();
    void keyStep();
    void typeCharacter(QWidget* target, const QString& text);
    void modeStep();
    void toolStep();
    void brushStep();
    void sizeStep();
    void commandStep();
    void releaseEveryButton();

    QString brokenInvariant(const std::vector<std::string>& before, bool drawModeBefore,
                            bool pointerStepTaken) const;

    std::mt19937 Random;
    std::unique_ptr<TForm1> Form;
    // Answers the questions the commands raise. Its answer has to be set before the action that
    // asks, and Boxes grows by one with each question, which commandStep relies on.
    MessageBoxAnswerer Answerer;
    // The buttons the test has pressed and not yet released. pointerStep updates it beside each
    // press and release, and chooses from it what may come next.
    Qt::MouseButtons Held;
    bool Released = false;       // the step released a button over the canvas
    std::deque<QString> Recent;  // the last steps, shown when an invariant breaks
};

void SoakTest::init() {
    // Installed once only: a second call would return dropSizeHintWarnings itself as the previous
    // handler, and forwarding to it would then recurse without end.
    if (!TestLogHandler) TestLogHandler = qInstallMessageHandler(dropSizeHintWarnings);
    Form = std::make_unique<TForm1>();
    Form->show();
    // Focus changes and key input need an active window, so no step runs before the window has
    // become active.
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
}

void SoakTest::cleanup() {
    // The releases are sent to the canvas, so they must come before the form is destroyed.
    releaseEveryButton();
    Form.reset();
}

void SoakTest::randomDriveKeepsThePictureSound() {
    const auto seed =
        static_cast<unsigned>(settingFromEnvironment("VIVUROVAD_SOAK_SEED", kDefaultSeed));
    const int steps = settingFromEnvironment("VIVUROVAD_SOAK_STEPS", kDefaultSteps);
    qInfo("soak: seed %u, %d steps", seed, steps);
    Random.seed(seed);

    for (int step = 0; step < steps; ++step) {
        // A full copy, since the step changes the picture in place and brokenInvariant compares
        // the lines before and after.
        const std::vector<std::string> before = Form->Model.Picture.Lines().All();
        const bool drawModeBefore = Form->Model.DrawMode;
        // Only pointerStep sets this, so it has to be cleared here or an old release would count
        // for later steps.
        Released = false;
        // One roll shares out the steps: 45 in 100 are pointer steps, 25 keys, 5 mode, 5 tool, 7
        // brush, 9 size and 4 commands.
        const int kind = pick(1, 100);
        const bool pointer = kind <= 45;
        if (pointer) {
            pointerStep();
        } else if (kind <= 70) {
            keyStep();
        } else if (kind <= 75) {
            modeStep();
        } else if (kind <= 80) {
            toolStep();
        } else if (kind <= 87) {
            brushStep();
        } else if (kind <= 96) {
            sizeStep();
        } else {
            commandStep();
        }
        // A failed QCOMPARE inside a step function returns from that function only; this check
        // ends the drive as well.
        if (QTest::currentTestFailed()) return;
        // Handling events on every fourth step only lets several changes pile up before a repaint;
        // steps 0, 4, 8 and so on do it.
        if (step % 4 == 0) QCoreApplication::processEvents();  // paints what changed

        const QString broken = brokenInvariant(before, drawModeBefore, pointer);
        if (!broken.isEmpty()) {
            // Recent is trimmed to 12 entries after each sound step, so the trail shows up to 12
            // earlier entries plus those of the failing step.
            QStringList trail(Recent.begin(), Recent.end());
            // The last arg() call takes both texts at once, so a percent sign with a digit inside
            // the first is not mistaken for the place of the second.
            QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3\nlast steps:\n  %4")
                                 .arg(seed)
                                 .arg(step)
                                 .arg(broken, trail.join(QStringLiteral("\n  ")))));
        }
        while (Recent.size() > 12) Recent.pop_front();
    }
    releaseEveryButton();
    QCoreApplication::processEvents();
    // In drawing mode no button may still count as held once all are released. In text mode
    // ButtonHeld is not judged.
    QVERIFY(!Form->Model.ButtonHeld || !Form->Model.DrawMode);
    const viv::Canvas& picture = Form->Model.Picture;
    qInfo("soak: %d questions answered; ends with %d lines, %d x %d grid, %zu bytes",
          static_cast<int>(Answerer.Boxes.size()), picture.Lines().Count(), picture.GridCols,
          picture.GridRows, picture.Lines().Text().size());
}

// Mostly inside the grid, sometimes just around the canvas, sometimes far away on any side.
QPoint SoakTest::pointerPosition() {
    const viv::Canvas& picture = Form->Model.Picture;
    QPoint at;
    const int where = pick(1, 100);
    if (where <= 70) {
        // The bounds follow the current grid and reach one step past it: with 20 columns and 20
        // rows, x goes up to 21 * 8 = 168 and y up to 21 * 15 = 315.
        at = {pick(0, (picture.GridCols + 1) * 8), pick(0, (picture.GridRows + 1) * 15)};
    } else if (where <= 85) {
        at = {pick(-60, Form->tab->width() + 60), pick(-60, Form->tab->height() + 60)};
    } else if (where <= 97) {
        at = {pick(-5000, 5000), pick(-5000, 5000)};
    } else {
        at = {pick(-100000, 100000), pick(-100000, 100000)};
    }
    // QTest reads the point (0, 0) as "the widget's centre".
    return at.isNull() ? QPoint(1, 0) : at;
}

// Presses, moves or releases, with the impossible choices redirected. A press of a button already
// held becomes a release, and a release with nothing held becomes a hover, so the canvas never
// gets a second press of the same button without a release between.
void SoakTest::pointerStep() {
    static constexpr Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton,
                                                  Qt::MiddleButton};
    const Qt::MouseButton button = pickFrom(buttons);
    const QPoint at = pointerPosition();
    const int action = pick(1, 3);
    if (action == 1 && !Held.testFlag(button)) {
        Recent.push_back(
            QStringLiteral("press %1 at %2,%3").arg(int(button)).arg(at.x()).arg(at.y()));
        Held |= button;
        QTest::mousePress(Form->tab, button, {}, at);
    } else if (action == 2 || Held == Qt::NoButton) {
        Recent.push_back(QStringLiteral("move to %1,%2").arg(at.x()).arg(at.y()));
        if (Held != Qt::NoButton) {
            QTest::mouseMove(Form->tab, at);
        } else {
            // A hover: QTest would only move the cursor, so the event is built by hand.
            QMouseEvent hover(QEvent::MouseMove, at, Form->tab->mapToGlobal(at), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(Form->tab, &hover);
        }
    } else {
        Qt::MouseButton release = button;
        // Something is held here, but perhaps not the button picked. The loop has no break, so the
        // last held button in array order is taken: with left and right down and middle picked,
        // right is released.
        if (!Held.testFlag(release)) {
            for (Qt::MouseButton held : buttons) {
                if (Held.testFlag(held)) release = held;
            }
        }
        Recent.push_back(
            QStringLiteral("release %1 at %2,%3").arg(int(release)).arg(at.x()).arg(at.y()));
        Held &= ~Qt::MouseButtons(release);
        QTest::mouseRelease(Form->tab, release, {}, at);
        Released = true;
    }
}

// A character typed with its text, as a keyboard layout would send it.
void SoakTest::typeCharacter(QWidget* target, const QString& text) {
    // Qt's codes for the basic letters are those of the capitals, so 'a' is sent as Key_A while
    // the text keeps its small letter. The text must hold at least one character.
    const auto key = static_cast<Qt::Key>(text.at(0).toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, target, key, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, target, key, text, Qt::NoModifier);
}

void SoakTest::keyStep() {
    struct Key {
        Qt::Key Code;
        Qt::KeyboardModifiers Modifiers;
    };
    static const Key keys[] = {
        {Qt::Key_Backspace, {}},
        {Qt::Key_Delete, {}},
        {Qt::Key_Left, {}},
        {Qt::Key_Right, {}},
        {Qt::Key_Up, {}},
        {Qt::Key_Down, {}},
        {Qt::Key_Home, {}},
        {Qt::Key_End, {}},
        {Qt::Key_PageUp, {}},
        {Qt::Key_PageDown, {}},
        {Qt::Key_Return, {}},
        {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Insert, {}},
        {Qt::Key_Escape, {}},
        {Qt::Key_Left, Qt::ShiftModifier},
        {Qt::Key_Down, Qt::ShiftModifier},
        {Qt::Key_End, Qt::ShiftModifier},
        {Qt::Key_Home, Qt::ControlModifier},
        {Qt::Key_End, Qt::ControlModifier},
        {Qt::Key_A, Qt::ControlModifier},
        {Qt::Key_C, Qt::ControlModifier},
        {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_V, Qt::ControlModifier},
    };
    // Mostly plain ASCII; then characters of the code page beyond ASCII, and ones it lacks.
    static const QString others = QStringLiteral("éà€ß\u2013ÿ\u0416\u4e2d");

    // Brush and size steps take the focus away; this brings it back now and then. The keys below
    // are addressed to the canvas either way, so both situations are exercised.
    if (chance(5)) Form->tab->setFocus(Qt::MouseFocusReason);
    if (chance(55)) {
        const QString text = chance(85) ? QString(QChar(pick(32, 126)))
                                        : QString(others.at(pick(0, int(others.size()) - 1)));
        Recent.push_back(QStringLiteral("type '%1'").arg(text));
        if (chance(90)) {
            typeCharacter(Form->tab, text);
        } else {
            // A commit string arrives without any key press, the way an input method delivers
            // composed text, and so takes another path into the canvas than typeCharacter.
            QInputMethodEvent composed;
            composed.setCommitString(text);
            QApplication::sendEvent(Form->tab, &composed);
        }
        return;
    }
    const Key& key = pickFrom(keys);
    Recent.push_back(
        QStringLiteral("key %1 modifiers %2").arg(int(key.Code)).arg(int(key.Modifiers)));
    // Esc clicks CLEAR, which asks first.
    Answerer.setAnswer(chance(50) ? QMessageBox::Ok : QMessageBox::Cancel);
    QTest::keyClick(Form->tab, key.Code, key.Modifiers);
}

void SoakTest::modeStep() {
    // The button may already be the checked one, so clicking the current mode again is covered
    // too.
    QToolButton* mode = chance(50) ? Form->boutdess : Form->bouttext;
    Recent.push_back(QStringLiteral("mode %1").arg(mode->objectName()));
    QTest::mouseClick(mode, Qt::LeftButton);
}

void SoakTest::toolStep() {
    QToolButton* const tools[] = {Form->butcourbe,    Form->butdroite,    Form->butrect,
                                  Form->SpeedButton1, Form->SpeedButton2, Form->SpeedButton3};
    QToolButton* tool = pickFrom(tools);
    Recent.push_back(QStringLiteral("tool %1").arg(tool->objectName()));
    QTest::mouseClick(tool, Qt::LeftButton);
}

void SoakTest::brushStep() {
    BrushBox* box = Form->ComboBox1;
    const int how = pick(1, 4);
    if (how == 1) {
        // From the list: index 0 is the space, 6 the en dash.
        const int index = pick(0, box->count() - 1);
        Recent.push_back(QStringLiteral("brush item %1").arg(index));
        box->setCurrentIndex(index);
        return;
    }
    box->setFocus(Qt::MouseFocusReason);
    // With the old text selected, the next key replaces or deletes it instead of adding to it.
    box->lineEdit()->selectAll();
    if (how == 2) {
        Recent.push_back(QStringLiteral("brush emptied"));
        QTest::keyClick(box, chance(50) ? Qt::Key_Backspace : Qt::Key_Delete);
        return;
    }
    static const QString typed = QStringLiteral(" #*.\u2013é€\u0416");
    const QString text = how == 3 ? QString(typed.at(pick(0, int(typed.size()) - 1)))
                                  : QString(QChar(pick(32, 126)));
    Recent.push_back(QStringLiteral("brush typed '%1'").arg(text));
    typeCharacter(box, text);
}

void SoakTest::sizeStep() {
    if (chance(40)) {
        // The column box takes its value from the arrows only.
        SizeBox* columns = Form->SpinEdit1;
        if (chance(50)) {
            // One in five goes up to 100 either way, enough to overshoot the limits: 100 more from
            // 20 would be 120, yet brokenInvariant still demands 20 to 100 columns.
            const int steps = chance(20) ? pick(-100, 100) : pick(-3, 3);
            Recent.push_back(QStringLiteral("columns step %1").arg(steps));
            columns->stepBy(steps);
        } else {
            static constexpr Qt::Key arrows[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                                                 Qt::Key_PageDown};
            const Qt::Key arrow = pickFrom(arrows);
            Recent.push_back(QStringLiteral("columns key %1").arg(int(arrow)));
            columns->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(columns, arrow);
        }
        return;
    }
    // Numbers inside, on and just outside the limits of 20 and 50 rows, along with signs, an empty
    // text and a text that is no number.
    static const char* const typed[] = {"5",  "-",  "",   "0",   "-3", "+",  "20",  "50", "33",
                                        "21", "49", "99", "100", "19", "$2", "-50", "7",  "45"};
    SizeBox* rows = Form->SpinEdit2;
    const QString text = QString::fromLatin1(pickFrom(typed));
    Recent.push_back(QStringLiteral("rows typed '%1'").arg(text));
    rows->setFocus(Qt::MouseFocusReason);
    rows->selectAll();
    // An empty text would send no key at all, so Backspace deletes the selection instead.
    if (text.isEmpty()) {
        QTest::keyClick(rows, Qt::Key_Backspace);
    } else {
        // Typed key by key, so "45" passes through "4" on the way. When the box is not left
        // afterwards, an unfinished or out-of-range text may remain in it, and GridRows must still
        // be within 20 to 50.
        QTest::keyClicks(rows, text);
    }
    if (chance(50)) {
        // Leaving the box for another control clamps its number.
        Recent.push_back(QStringLiteral("rows left"));
        Form->tab->setFocus(Qt::TabFocusReason);
    }
}

void SoakTest::commandStep() {
    const bool ok = chance(50);
    // Set beforehand, because the command blocks on its question and leaves no later moment to
    // choose the answer.
    Answerer.setAnswer(ok ? QMessageBox::Ok : QMessageBox::Cancel);
    const qsizetype answeredBefore = Answerer.Boxes.size();
    const int which = pick(1, 3);
    Recent.push_back(QStringLiteral("command %1 answered %2").arg(which).arg(ok ? "OK" : "Cancel"));
    if (which == 1) {
        QTest::mouseClick(Form->BitBtn1, Qt::LeftButton);
    } else if (which == 2) {
        Form->Nouveau1->trigger();
    } else {
        QTest::mouseClick(Form->BitBtn2, Qt::LeftButton);
    }
    // Each command asks exactly once, and only returns once it has been answered.
    QCOMPARE(Answerer.Boxes.size(), answeredBefore + 1);
}

// Leaves no button down at the end of a drive or before the form goes. It neither sets Released
// nor adds to Recent, and it clears Held even when there is no form to send a release to.
void SoakTest::releaseEveryButton() {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (Held.testFlag(button) && Form) QTest::mouseRelease(Form->tab, button, {}, QPoint(1, 1));
    }
    Held = Qt::NoButton;
}

// Returns an empty string when all is well, otherwise the first broken rule. The general rules
// come first; those on drawing follow, and apply only if the mode was drawing both before and
// after the step.
QString SoakTest::brokenInvariant(const std::vector<std::string>& before, bool drawModeBefore,
                                  bool pointerStepTaken) const {
    const viv::Editor& model = Form->Model;
    const viv::Canvas& picture = model.Picture;
    if (picture.Lines().Count() < 1) return QStringLiteral("the picture has no line");
    if (picture.GridCols < 20 || picture.GridCols > 100)
        return QStringLiteral("GridCols is %1").arg(picture.GridCols);
    if (picture.GridRows < 20 || picture.GridRows > 50)
        return QStringLiteral("GridRows is %1").arg(picture.GridRows);
    // Compared after every step, so each way of changing the brush box, emptying it included, must
    // have reached the picture by then.
    if (picture.Brush != Form->ComboBox1->brushBytes())
        return QStringLiteral("the brush is not the brush box's '%1'")
            .arg(Form->ComboBox1->currentText());
    // The canvas must be read-only exactly while drawing, when keys are not meant to edit its
    // text.
    if (model.DrawMode != Form->boutdess->isChecked() || model.DrawMode != Form->tab->isReadOnly())
        return QStringLiteral("the mode buttons, the canvas and the model disagree on the mode");
    // In text mode lines may grow and change freely, so the rules below do not apply.
    if (!model.DrawMode) return {};
    // Releasing any one button must end the hold, even if another is still down.
    if (Released && model.ButtonHeld) return QStringLiteral("ButtonHeld after a release");

    // Drawing writes only grid cells: within the grid rows a line grows to GridCols at
    // most, and a line below the grid never changes.
    if (!drawModeBefore) return {};
    const std::vector<std::string>& after = picture.Lines().All();
    const auto cols = static_cast<size_t>(picture.GridCols);
    for (size_t row = 0; row < after.size() && row < static_cast<size_t>(picture.GridRows); ++row) {
        // A row that did not exist before counts as length 0. With 80 columns, a line of 30 may
        // grow to 80, while one already 120 long may keep its length but not reach 121.
        const size_t old = row < before.size() ? before[row].size() : 0;
        if (after[row].size() > std::max(old, cols))
            return QStringLiteral("line %1 grew from %2 to %3 past %4 columns")
                .arg(row)
                .arg(old)
                .arg(after[row].size())
                .arg(cols);
    }
    // Only pointer steps are held to this; the other kinds of step may alter lines below the grid.
    if (pointerStepTaken) {
        for (size_t row = static_cast<size_t>(picture.GridRows); row < before.size(); ++row) {
            // The size test comes first, so a line that has vanished is reported and not read past
            // the end of the vector.
            if (row >= after.size() || after[row] != before[row])
                return QStringLiteral("line %1, below the grid, changed").arg(row);
        }
        // Drawing may fill the picture up to the grid's height: with 25 rows, 10 lines may become
        // 25, but 40 must not become 41.
        if (after.size() > std::max(before.size(), static_cast<size_t>(picture.GridRows)))
            return QStringLiteral("a plot added lines below the grid");
    }
    return {};
}

// Supplies main() with a QApplication. The moc file is included after it because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(SoakTest)
#include "soak_test.moc"
