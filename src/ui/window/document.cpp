#include "ui/window/document.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>

#include "tools/commands.h"
#include "ui/export/text_file.h"
#include "ui/widgets/app_title.h"
#include "ui/widgets/confirm_box.h"
#include "ui/widgets/file_dialog_place.h"
#include "ui/widgets/save_dialog.h"
#include "ui/window/picture_canvas.h"

namespace viv::ui {

namespace {

// Qt's own dialog, wherever a desktop offers its native one: only Qt's can be placed, and its
// type list can show the filters' names without their patterns.
void useQtDialog(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    placeOnScreenWhenShown(&dialog);
}

// Another editor's UTF-8 file: its box-drawing lines and accented letters show as two or three
// odd characters each until converted. Converting is the default; Esc keeps the bytes, which
// is what opening did before it asked.
bool mayConvertFromUtf8(QWidget* window, const QString& path) {
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("Vivurovad"),
        QCoreApplication::translate("viv::ui::PictureDocument",
                                    "Le fichier « %1 » semble écrit en UTF-8. Le convertir en "
                                    "Windows-1252 ?")
            .arg(QFileInfo(path).fileName()),
        QMessageBox::NoButton, window);
    QPushButton* convert =
        box.addButton(QCoreApplication::translate("viv::ui::PictureDocument", "Convertir"),
                      QMessageBox::AcceptRole);
    QPushButton* keep =
        box.addButton(QCoreApplication::translate("viv::ui::PictureDocument", "Garder les octets"),
                      QMessageBox::RejectRole);
    box.setDefaultButton(convert);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == convert;
}

// "1 caractère remplacé", "3 caractères remplacés": French takes the singular below two, English
// for one alone ("0 characters"). The French rule chooses the source text, and the count also
// goes to the translation, whose plural forms follow its own language's rule.
QString turnedToAsciiText(int count) {
    return (count < 2 ? QCoreApplication::translate("viv::ui::PictureDocument",
                                                    "%1 caractère de trait converti en ASCII",
                                                    nullptr, count)
                      : QCoreApplication::translate("viv::ui::PictureDocument",
                                                    "%1 caractères de traits convertis en ASCII",
                                                    nullptr, count))
        .arg(count);
}

QString replacedText(int count) {
    return (count < 2
                ? QCoreApplication::translate("viv::ui::PictureDocument",
                                              "%1 caractère remplacé par « ? »", nullptr, count)
                : QCoreApplication::translate("viv::ui::PictureDocument",
                                              "%1 caractères remplacés par « ? »", nullptr, count))
        .arg(count);
}

QString convertedFromUtf8Text(const Cp1252Conversion& counts) {
    return QCoreApplication::translate("viv::ui::PictureDocument",
                                       "Fichier converti d'UTF-8 en Windows-1252 : %1, %2")
        .arg(turnedToAsciiText(counts.TurnedToAscii), replacedText(counts.Replaced));
}

}  // namespace

PictureDocument::PictureDocument(Editor& model, PictureCanvas& canvas, QWidget* window,
                                 QAction* open, QAction* save)
    : QObject(window), Model(model), Canvas(canvas), Window(window) {
    connect(open, &QAction::triggered, this, &PictureDocument::openThroughDialog);
    connect(save, &QAction::triggered, this, &PictureDocument::saveThroughDialog);
    // Any change since the user let the session end brings the question back.
    connect(&canvas, &PictureCanvas::refreshed, this, [this](bool changed) {
        if (changed) QuitAgreed = false;
    });
    watchSessionEnd();
}

void PictureDocument::openThroughDialog() {
    if (!maySaveBeforeReplacing()) return;
    QFileDialog dialog(Window);
    useQtDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The file is not checked here: a missing one is reported when it is read.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The type list reads "Fichier texte" and "Tout fichier"; the patterns still filter.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters({tr("Fichier texte (*.txt)"), tr("Tout fichier (*)")});
    if (!OpenFileName.isEmpty()) dialog.selectFile(OpenFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    OpenFileName = dialog.selectedFiles().constFirst();
    openPicture(OpenFileName);
}

void PictureDocument::openPictureAsked(const QString& path) {
    if (maySaveBeforeReplacing()) openPicture(path);
}

void PictureDocument::openPicture(const QString& path) {
    readPicture(path, OpenPicture);
}

void PictureDocument::reloadPicture() {
    if (!PictureFile.isEmpty()) readPicture(PictureFile, ReloadPicture);
}

void PictureDocument::readPicture(const QString& path,
                                  void (*replace)(Editor& editor, std::vector<std::string> lines)) {
    LoadedPicture loaded = readPictureFile(path);
    if (!loaded.Error.isEmpty()) {
        showApplicationError(Window, loaded.Error);
        return;
    }
    replace(Model, std::move(loaded.Lines));
    Model.MarkSaved();
    PictureFile = path;
    PictureFileIdentity = loaded.Identity;
    emit fileChosen(path);
    // Shown whole first, so the user sees what the question is about.
    Canvas.refresh();
    // A step of its own over the bytes as read: Annuler gives them back, and the picture is
    // unsaved, its file no longer what it holds.
    if (loaded.LooksLikeUtf8 && mayConvertFromUtf8(Window, path)) {
        const Cp1252Conversion counts = ConvertFromUtf8(Model);
        Canvas.refresh();
        Canvas.tell(convertedFromUtf8Text(counts));
    }
    if (ConfirmBox(Window, tr("Adapter le fichier a la bonne taille?"))) {
        FitPicture(Model);
        Canvas.refresh();
    }
}

bool PictureDocument::saveThroughDialog() {
    SaveDialog dialog(Window);
    dialog.setPictureFile(PictureFile);
    if (!SaveFileName.isEmpty()) {
        dialog.selectFile(SaveFileName);
    } else if (!SaveFolder.isEmpty()) {
        dialog.setDirectory(SaveFolder);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    SaveFileName = dialog.selectedFiles().constFirst();
    return savePicture(SaveFileName);
}

bool PictureDocument::savePicture(const QString& path) {
    if (MayWrite && !MayWrite(path)) return false;
    // A block still floating lands first, so the file holds what the canvas shows.
    FileIdentity written;
    const QString error = writePictureFile(path, JoinLines(Model.LinesToSave()), &written);
    // The file holds the picture, also when the message says its folder could not be synced.
    if (written.Exists) {
        Model.MarkSaved();
        PictureFile = path;
        PictureFileIdentity = written;
        emit fileChosen(path);
    }
    Canvas.refresh();
    if (!error.isEmpty()) showApplicationError(Window, error);
    return written.Exists;
}

bool PictureDocument::mayClose() {
    return QuitAgreed || maySaveBeforeQuitting();
}

bool PictureDocument::maySaveBeforeQuitting() {
    // A drag under way ends first: the box would end it anyway (taken back when the pointer
    // holds it, kept when the keys do, so that what they drew counts as unsaved).
    Canvas.endDragForABox();
    Model.EndStep();
    if (!Model.Modified()) return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Vivurovad"),
                    tr("Le dessin a été modifié. Enregistrer les modifications ?"),
                    QMessageBox::NoButton, Window);
    // The mnemonics answer from the keyboard: E or N alone (S or N in English), Esc for Annuler.
    QPushButton* save = box.addButton(tr("&Enregistrer"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("&Ne pas enregistrer"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("Annuler"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == discard) return true;
    if (box.clickedButton() != save) return false;
    // A save that is cancelled or fails keeps the program running with the picture.
    return PictureFile.isEmpty() ? saveThroughDialog() : savePicture(PictureFile);
}

bool PictureDocument::agreeToSessionEnd() {
    QuitAgreed = maySaveBeforeQuitting();
    return QuitAgreed;
}

void PictureDocument::takeRecoveredPicture(const QString& sourceName) {
    PictureFile.clear();
    SaveFileName = sourceName;
    emit fileLeft();
}

// The name the save dialog kept belonged to the picture that is gone: offered to this one, a
// slip of Enter would write over that picture's file. Its folder stays.
void PictureDocument::leaveFile() {
    const QString lastName = SaveFileName.isEmpty() ? PictureFile : SaveFileName;
    if (!lastName.isEmpty()) SaveFolder = QFileInfo(lastName).absolutePath();
    SaveFileName.clear();
    PictureFile.clear();
    emit fileLeft();
}

// The end of the desktop session asks as Quitter does; a cancelled or failed save cancels
// the session's end where the session manager lets the program ask at all.
void PictureDocument::watchSessionEnd() {
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (!manager.allowsInteraction()) return;
        if (!agreeToSessionEnd()) manager.cancel();
        manager.release();
    });
}

}  // namespace viv::ui
