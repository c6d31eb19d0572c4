#include "ui/window/history_items.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

#include "tools/history_labels.h"
#include "ui/window/picture_canvas.h"

namespace viv::ui {

namespace {

bool isHistoryKey(const QKeyEvent* key) {
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
           key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           key->keyCombination() ==
               QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

// Stops a control from claiming the undo and redo keys for itself (the brush box and the size
// boxes edit their text in line edits, which would take Ctrl+Z and Ctrl+Y for their own undo):
// a shortcut override left unaccepted lets the window's shortcut have the key.
class HistoryKeysToWindow : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            isHistoryKey(static_cast<QKeyEvent*>(event))) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// "Annuler : Ligne", or the bare verb for a step without a name.
QString withStepName(const QString& verb, const std::string& name) {
    if (name.empty()) return verb;
    return verb + QStringLiteral(" : ") + QString::fromStdString(name);
}

}  // namespace

HistoryItems::HistoryItems(Editor& model, PictureCanvas& canvas, QAction* undo, QAction* redo,
                           const QList<QWidget*>& keysFrom, QObject* parent)
    : QObject(parent), Model(model), Canvas(canvas), Undo(undo), Redo(redo) {
    undo->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Z));
    redo->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::Key_Y),
                        QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z)});
    auto* guard = new HistoryKeysToWindow(this);
    for (QWidget* control : keysFrom) {
        if (control->focusPolicy() != Qt::NoFocus) control->installEventFilter(guard);
    }
    connect(undo, &QAction::triggered, this, [this] {
        Model.Undo();
        Canvas.refresh();
    });
    connect(redo, &QAction::triggered, this, [this] {
        Model.Redo();
        Canvas.refresh();
    });
    connect(&canvas, &PictureCanvas::refreshed, this, &HistoryItems::showSteps);
}

void HistoryItems::showSteps() {
    const HistoryItem undo = UndoItem(Model);
    Undo->setEnabled(undo.Enabled);
    Undo->setText(withStepName(QStringLiteral("Annuler"), undo.Name));
    const HistoryItem redo = RedoItem(Model);
    Redo->setEnabled(redo.Enabled);
    Redo->setText(withStepName(QStringLiteral("Rétablir"), redo.Name));
}

}  // namespace viv::ui
