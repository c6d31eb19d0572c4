#include "ui/window/history_items.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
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

// "Annuler : Trait droit", or the bare verb for a step without a name.
QString withStepName(const QString& verb, const std::string& name) {
    if (name.empty()) return verb;
    //: An Édition item and the name of the step it would undo or redo: "Annuler : Ligne".
    return QCoreApplication::translate("viv::ui::HistoryItems", "%1 : %2")
        .arg(verb, QCoreApplication::translate("HistoryLabels", name.c_str()));
}

}  // namespace

HistoryItems::HistoryItems(Editor& model, PictureCanvas& canvas, QMenuBar* menuBar, QMenu* before,
                           const QList<QWidget*>& keysFrom)
    : QObject(menuBar),
      Edition1(new QMenu(tr("&Édition"), menuBar)),
      Annuler1(Edition1->addAction(tr("Annuler"))),
      Retablir1(Edition1->addAction(tr("Rétablir"))),
      Model(model),
      Canvas(canvas) {
    menuBar->insertMenu(before->menuAction(), Edition1);
    QAction* undo = Annuler1;
    QAction* redo = Retablir1;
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
    Annuler1->setEnabled(undo.Enabled);
    Annuler1->setText(withStepName(tr("Annuler"), undo.Name));
    const HistoryItem redo = RedoItem(Model);
    Retablir1->setEnabled(redo.Enabled);
    Retablir1->setText(withStepName(tr("Rétablir"), redo.Name));
}

}  // namespace viv::ui
