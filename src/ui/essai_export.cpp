// Exporter: the picture written for other programs, as PNG, SVG, HTML or UTF-8 text.
#include "ui/app_title.h"
#include "ui/essai.h"
#include "ui/export_dialog.h"
#include "ui/file_dialog_place.h"
#include "ui/picture_export.h"

void TForm1::Exporter1Click() {
    ExportDialog dialog(this);
    placeOnScreenWhenShown(&dialog);
    dialog.setScale(ExportScale);
    if (!ExportFileName.isEmpty()) {
        dialog.selectFormat(exportFormatOfName(ExportFileName).value_or(ExportFormat::Png));
        dialog.selectFile(ExportFileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.chosenPath().isEmpty()) return;
    ExportFileName = dialog.chosenPath();
    ExportScale = dialog.scale();
    exportPictureTo(ExportFileName, dialog.chosenFormat(), ExportScale);
}

// An export is not a save: the picture keeps its file and its unsaved state.
bool TForm1::exportPictureTo(const QString& path, ExportFormat format, int scale) {
    const QString error = exportPicture(Model.ShownLines(), path, format, scale);
    if (error.isEmpty()) return true;
    showApplicationError(this, error);
    return false;
}
