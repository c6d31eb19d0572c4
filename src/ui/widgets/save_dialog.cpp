#include "ui/widgets/save_dialog.h"

#include <QFileInfo>

#include "ui/export/picture_export.h"
#include "ui/widgets/file_dialog_place.h"
#include "ui/widgets/replace_question.h"

namespace viv::ui {

SaveDialog::SaveDialog(QWidget* parent) : QFileDialog(parent) {
    setOption(QFileDialog::DontUseNativeDialog);
    placeOnScreenWhenShown(this);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setDefaultSuffix(QStringLiteral("txt"));
    // Asked here instead, so that the picture's own file is written without a question.
    setOption(QFileDialog::DontConfirmOverwrite);
}

void SaveDialog::accept() {
    const QString path = selectedFiles().value(0);
    // A folder's name goes into the folder, as Qt's dialog does: nothing to ask yet.
    const QFileInfo file(path);
    const bool replacesAnotherFile =
        !path.isEmpty() && file.exists() && !file.isDir() && !replacesThePicture(path, PictureFile);
    if (replacesAnotherFile && !agreeToReplaceExistingFile(this, path)) return;
    QFileDialog::accept();
}

}  // namespace viv::ui
