// The Édition menu's undo and redo, and the guard that keeps unsaved work from being
// lost on quitting.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>

#include "ui/essai.h"
#include "ui/tab_view.h"

namespace {

bool isHistoryKey(const QKeyEvent* key) {
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
           key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           key->keyCombination() ==
               QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

// Stops a control from claiming the undo and redo keys for itself: a shortcut override
// left unaccepted lets the window's shortcut have the key.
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

void TForm1::createEditMenu() {
    Edition1 = menuBar()->addMenu(QStringLiteral("&Édition"));
    Annuler1 = Edition1->addAction(QStringLiteral("Annuler"));
    Annuler1->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Z));
    Retablir1 = Edition1->addAction(QStringLiteral("Rétablir"));
    Retablir1->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::Key_Y),
                             QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z)});
    keepHistoryKeysFromLineEdits();
    createSelectionItems();
    createAidsItems();
}

// The brush box and the size boxes edit their text in line edits, which would take
// Ctrl+Z and Ctrl+Y for their own undo: the keys undo the picture wherever the focus is.
void TForm1::keepHistoryKeysFromLineEdits() {
    auto* guard = new HistoryKeysToWindow(this);
    for (QWidget* child : centralWidget()->findChildren<QWidget*>()) {
        if (child != tab && child->focusPolicy() != Qt::NoFocus) child->installEventFilter(guard);
    }
}

void TForm1::updateEditActions() {
    // The selection and its turns belong to draw mode; text mode has its own selection.
    for (QAction* item : {Selection1, CollageTransparent1, RetournerH1, RetournerV1, Pivoter1}) {
        item->setEnabled(Model.DrawMode);
    }
    // A pasted block that floats is the next thing an undo takes away.
    static const std::string kPasteStep = viv::kPasteStepName;
    const bool pasteFloats = Model.Select.Floating && !Model.Select.Floating->Lifted;
    const bool canUndo = Model.Steps.CanUndo() || Model.Picture.ChangeTouched() || pasteFloats;
    const std::string& undoName = pasteFloats                     ? kPasteStep
                                  : Model.Picture.ChangeTouched() ? Model.Picture.OpenChangeName()
                                                                  : Model.Steps.UndoName();
    Annuler1->setEnabled(canUndo);
    Annuler1->setText(withStepName(QStringLiteral("Annuler"), canUndo ? undoName : std::string()));
    // A step still open is closed by the next undo, which drops what could be redone.
    const bool canRedo =
        Model.Steps.CanRedo() && !Model.Picture.ChangeTouched() && !Model.Select.Floating;
    Retablir1->setEnabled(canRedo);
    Retablir1->setText(
        withStepName(QStringLiteral("Rétablir"), canRedo ? Model.Steps.RedoName() : std::string()));
}

void TForm1::Annuler1Click() {
    Model.Undo();
    refreshPicture();
}

void TForm1::Retablir1Click() {
    Model.Redo();
    refreshPicture();
}

bool TForm1::maySaveBeforeQuitting() {
    Model.EndStep();
    if (!Model.Modified()) return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Vivurovad"),
                    QStringLiteral("Le dessin a été modifié. Enregistrer les modifications ?"),
                    QMessageBox::NoButton, this);
    // The mnemonics answer from the keyboard: E or N alone, Esc for Annuler.
    QPushButton* save = box.addButton(QStringLiteral("&Enregistrer"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QStringLiteral("&Ne pas enregistrer"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == discard) return true;
    if (box.clickedButton() != save) return false;
    // A save that is cancelled or fails keeps the program running with the picture.
    return PictureFile.isEmpty() ? saveThroughDialog() : savePicture(PictureFile);
}

// The end of the desktop session asks as Quitter does; a cancelled or failed save cancels
// the session's end where the session manager lets the program ask at all.
void TForm1::watchSessionEnd() {
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (!manager.allowsInteraction()) return;
        QuitAgreed = maySaveBeforeQuitting();
        if (!QuitAgreed) manager.cancel();
        manager.release();
    });
}
