// The window's side of crash recovery: what the keeper is told, and the offer at start of a
// picture that a program which ended without saving left behind.
#include <chrono>

#include "tools/commands.h"
#include "tools/selection_tool.h"
#include "ui/essai.h"
#include "ui/recovery_file.h"
#include "ui/recovery_finder.h"
#include "ui/recovery_keeper.h"
#include "ui/recovery_prompt.h"

namespace {
// At most this much work is lost in a crash.
constexpr std::chrono::seconds kRecoveryInterval(10);
}  // namespace

void TForm1::startRecovery() {
    Recovery = new RecoveryKeeper(recoveryFolder(), kRecoveryInterval, this);
    // A block still floating is part of the picture the user sees: the copy holds it landed.
    Recovery->setPictureSource([this] { return &Model.ShownLines(); });
}

void TForm1::tellRecovery(bool changed) {
    const bool modified = Model.Modified();
    if (modified && (changed || !RecoveryDue)) {
        Recovery->pictureChanged();
    } else if (!modified && RecoveryDue) {
        Recovery->pictureSaved();
    }
    RecoveryDue = modified;
}

// Newest first; the window holds one picture, so once one is recovered the others wait
// for a later start.
void TForm1::offerRecoveredPictures() {
    for (const FoundRecovery& found : findOrphanedRecoveries(recoveryFolder())) {
        switch (askAboutRecovery(this, found)) {
            case RecoveryChoice::Recover: {
                std::optional<std::vector<std::string>> lines = readRecoveredLines(found);
                // Taken over first, so the picture is never without a copy on the side.
                if (!lines || !Recovery->adoptRecovery(found)) break;
                viv::OpenPicture(Model, std::move(*lines));
                // Unsaved: Enregistrer asks where, starting from the file it came from.
                PictureFile.clear();
                SaveFileName = found.SourceName;
                Recovery->setSourceName(found.SourceName);
                RecoveryDue = false;
                refreshPicture();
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

void TForm1::start(const QString& path) {
    offerRecoveredPictures();
    if (!path.isEmpty()) openPicture(path);
}
