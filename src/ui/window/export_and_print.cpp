/*
 * Connects two menu items to the lines the editor currently shows: one exports them to a file, the
 * other prints them. An export has two stages: the dialog starts from the choices kept in this
 * object, then its accepted answers replace them and go to exportPictureTo, which writes the file
 * and reports the outcome.
 */
#include "ui/window/export_and_print.h"

#include <QAction>
#include <QMenu>

#include "ui/widgets/app_title.h"
#include "ui/widgets/export_dialog.h"
#include "ui/widgets/file_dialog_place.h"
#include "ui/widgets/picture_printer.h"
#include "ui/window/document.h"

namespace viv::ui {

ExportAndPrint::ExportAndPrint(const Editor& model, const PictureDocument& document,
                               QWidget* window, QMenu* fileMenu, QAction* before,
                               QAction* printItem)
    : QObject(window),
      Exporter1(new QAction(tr("Exporter..."), fileMenu)),
      Model(model),
      Document(document),
      Window(window) {
    fileMenu->insertAction(before, Exporter1);
    connect(Exporter1, &QAction::triggered, this, &ExportAndPrint::exportThroughDialog);
    // ShownLines is called at each trigger, so the print has the picture as it is then, not as it
    // was at construction.
    connect(printItem, &QAction::triggered, this,
            [this] { printPicture(Window, Model.ShownLines()); });
}

void ExportAndPrint::exportThroughDialog() {
    ExportDialog dialog(Window);
    placeOnScreenWhenShown(&dialog);
    dialog.setScale(ExportScale);
    dialog.setComment(ExportComment);
    dialog.setLines(ExportLines);
    dialog.setPictureFile(Document.pictureFile());
    dialog.setCommentCheck(
        [this](viv::CommentForm form) { return commentRefusal(Model.ShownLines(), form); });
    if (!ExportFileName.isEmpty()) {
        // PNG stands in when the remembered name gives no format.
        dialog.selectFormat(exportFormatOfName(ExportFileName).value_or(ExportFormat::Png));
        dialog.selectFile(ExportFileName);
    }
    // Leaving here keeps the earlier choices and emits nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.chosenPath().isEmpty()) return;
    // Stored before the write, so a failed export still leaves these choices for the next dialog.
    ExportFileName = dialog.chosenPath();
    ExportScale = dialog.scale();
    ExportComment = dialog.comment();
    ExportLines = dialog.lines();
    emit linesChosen(ExportLines);
    exportPictureTo(ExportFileName, dialog.chosenFormat(), ExportScale, dialog.chosenComment(),
                    ExportLines);
}

bool ExportAndPrint::exportPictureTo(const QString& path, ExportFormat format, int scale,
                                     viv::CommentForm comment, viv::LineStyle lines) {
    // Settled before the write, while path is still as the export found it.
    const bool ontoThePicture = replacesThePicture(path, Document.pictureFile());
    const ExportWrite written =
        exportPicture(Model.ShownLines(), path, format, scale, comment, lines);
    // Replaced even where the folder could not be synced. Said before the error box, whose
    // event loop would let the file's watch take the export for another program's change.
    if (written.Written && ontoThePicture) emit pictureFileReplaced();
    if (!written.Error.isEmpty()) showApplicationError(Window, written.Error);
    return written.Written;
}

}  // namespace viv::ui
