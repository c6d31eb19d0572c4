#include <QFileDialog>

#include "tools/commands.h"
#include "ui/app_title.h"
#include "ui/apropos.h"
#include "ui/confirm_box.h"
#include "ui/essai.h"
#include "ui/file_dialog_place.h"
#include "ui/picture_printer.h"
#include "ui/recent_files.h"
#include "ui/recovery_keeper.h"
#include "ui/tab_view.h"
#include "ui/text_file.h"

namespace {

// Qt's own dialog, wherever a desktop offers its native one: only Qt's can be placed, and its
// type list can show the filters' names without their patterns.
void useQtDialog(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    placeOnScreenWhenShown(&dialog);
}

}  // namespace

void TForm1::Ouvrir1Click() {
    QFileDialog dialog(this);
    useQtDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The file is not checked here: a missing one is reported when it is read.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The type list reads "Fichier texte" and "Tout fichier"; the patterns still filter.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(
        {QStringLiteral("Fichier texte (*.txt)"), QStringLiteral("Tout fichier (*)")});
    if (!OpenFileName.isEmpty()) dialog.selectFile(OpenFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    OpenFileName = dialog.selectedFiles().constFirst();
    openPicture(OpenFileName);
}

void TForm1::openPicture(const QString& path) {
    LoadedPicture loaded = readPictureFile(path);
    if (!loaded.Error.isEmpty()) {
        showApplicationError(this, loaded.Error);
        return;
    }
    viv::OpenPicture(Model, std::move(loaded.Lines));
    Model.MarkSaved();
    PictureFile = path;
    rememberRecentFile(path);
    Recovery->setSourceName(path);
    // Shown whole first, so the user sees what the question is about.
    refreshPicture();
    if (ConfirmBox(this, QStringLiteral("Adapter le fichier a la bonne taille?"))) {
        viv::FitPicture(Model);
        refreshPicture();
    }
}

void TForm1::Enregistrer1Click() {
    saveThroughDialog();
}

bool TForm1::saveThroughDialog() {
    QFileDialog dialog(this);
    useQtDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!SaveFileName.isEmpty()) dialog.selectFile(SaveFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    SaveFileName = dialog.selectedFiles().constFirst();
    return savePicture(SaveFileName);
}

bool TForm1::savePicture(const QString& path) {
    const QString error = writePictureFile(path, viv::JoinLines(Model.LinesToSave()));
    if (!error.isEmpty()) {
        showApplicationError(this, error);
        return false;
    }
    Model.MarkSaved();
    PictureFile = path;
    rememberRecentFile(path);
    Recovery->setSourceName(path);
    updateEditActions();
    tellRecovery(false);
    return true;
}

void TForm1::Imprimer1Click() {
    printPicture(this, Model.ShownLines());
}

void TForm1::Whataboutapropos1Click() {
    AboutBox->show();
    AboutBox->raise();
    AboutBox->activateWindow();
}
