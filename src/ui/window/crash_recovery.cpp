#include "ui/window/crash_recovery.h"

#include <QWidget>
#include <chrono>

#include "tools/commands.h"
#include "ui/recovery/recovery_file.h"
#include "ui/recovery/recovery_finder.h"
#include "ui/recovery/recovery_keeper.h"
#include "ui/widgets/recovery_prompt.h"
#include "ui/widgets/size_box.h"
#include "ui/window/document.h"
#include "ui/window/picture_canvas.h"

namespace viv::ui {

namespace {
// At most this much work is lost in a crash.
constexpr std::chrono::seconds kRecoveryInterval(10);
}  // namespace

CrashRecovery::CrashRecovery(Editor& model, PictureCanvas& canvas, PictureDocument& document,
                             QWidget* window, SizeBox* cols, SizeBox* rows)
    : QObject(window),
      Model(model),
      Canvas(canvas),
      Document(document),
      Window(window),
      Cols(cols),
      Rows(rows),
      Keeper(new RecoveryKeeper(recoveryFolder(), kRecoveryInterval, this)) {
    // A block still floating is part of the picture the user sees: the copy holds it landed.
    Keeper->setPictureSource([this] { return &Model.ShownLines(); });
    Keeper->setGridSource([this] {
        return RecoveryGrid{Model.Picture.GridCols, Model.Picture.GridRows};
    });
    connect(&document, &PictureDocument::fileChosen, Keeper, &RecoveryKeeper::setSourceName);
    connect(&document, &PictureDocument::fileLeft, Keeper,
            [this] { Keeper->setSourceName(QString()); });
    connect(&canvas, &PictureCanvas::refreshed, this, &CrashRecovery::tell);
}

void CrashRecovery::tell(bool changed) {
    const bool modified = Model.Modified();
    if (modified && (changed || !Due)) {
        Keeper->pictureChanged();
    } else if (!modified && Due) {
        Keeper->pictureSaved();
    }
    Due = modified;
}

void CrashRecovery::offerRecoveredPictures() {
    for (const FoundRecovery& found : findOrphanedRecoveries(recoveryFolder())) {
        switch (askAboutRecovery(Window, found)) {
            case RecoveryChoice::Recover: {
                std::optional<std::vector<std::string>> lines = readRecoveredLines(found);
                // Taken over first, so the picture is never without a copy on the side.
                if (!lines || !Keeper->adoptRecovery(found)) break;
                // The grid it was drawn on first, as the user sets it, so that no cell of it
                // lies hidden outside a smaller grid. An older file has none: the grid stays.
                if (found.Grid) {
                    Cols->setText(QString::number(found.Grid->Cols));
                    Rows->setText(QString::number(found.Grid->Rows));
                }
                OpenPicture(Model, std::move(*lines));
                Document.takeRecoveredPicture(found.SourceName);
                Keeper->setSourceName(found.SourceName);
                Due = false;
                Canvas.refresh();
                return;
            }
            case RecoveryChoice::Delete:
                // A file that cannot be removed is offered again next time.
                (void)removeRecovery(found);
                break;
            case RecoveryChoice::Later:
                break;
        }
    }
}

}  // namespace viv::ui
