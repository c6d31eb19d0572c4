#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "tools/editor.h"
#include "ui/files/file_identity.h"

class QAction;
class QWidget;

namespace viv::ui {

class PictureCanvas;

// The picture's file: Ouvrir, Enregistrer, the quit guard and the desktop session's end;
// which file the picture came from and where each dialog starts.
class PictureDocument : public QObject {
    Q_OBJECT

  public:
    PictureDocument(Editor& model, PictureCanvas& canvas, QWidget* window, QAction* open,
                    QAction* save);

    // Ouvrir (Ouvrir1Click): with unsaved changes the quit guard's question first, then the
    // dialog, then openPicture.
    void openThroughDialog();
    // A file named on the command line, chosen among the recent files or dropped: with unsaved
    // changes the quit guard's question first (Annuler opens nothing), then openPicture.
    void openPictureAsked(const QString& path);
    // The work of Ouvrir once a path is known and nothing unsaved is at stake: the file's
    // picture replaces this one as one step; a file that seems written in UTF-8 (valid, with a
    // multi-byte sequence) then asks whether to convert it to Windows-1252 (a step of its own,
    // "Convertir", which leaves the picture unsaved); then the fitting question.
    void openPicture(const QString& path);
    // The picture's file read again as Ouvrir reads it, its questions included, as one
    // step "Recharger": changes not saved stay one Annuler away.
    void reloadPicture();
    // Enregistrer's dialog, then the save (Enregistrer1Click); true when the picture reached
    // the file. The dialog asks before it closes on an existing file other than the picture's
    // own (save_dialog.h).
    bool saveThroughDialog();
    // True when the picture, as the canvas shows it, reached the file.
    bool savePicture(const QString& path);
    // A window's close: true when the program may end (saved, not wanted, nothing to save, or
    // the user already let the desktop session end and the picture has not changed since).
    bool mayClose();
    // The quit guard: with unsaved changes, asks whether to save them first. True when the
    // program may end.
    bool maySaveBeforeQuitting();
    // The same question before another picture replaces this one; true when it may.
    bool maySaveBeforeReplacing() { return maySaveBeforeQuitting(); }
    // The desktop session is ending and lets the program ask: the quit guard's question. True
    // when the session may end; the window then closes without asking again, unless the
    // picture changes before it does.
    bool agreeToSessionEnd();
    // A picture recovered after a crash is unsaved: Enregistrer asks where, starting from the
    // file it came from.
    void takeRecoveredPicture(const QString& sourceName);
    // Nouveau and CLEAR: the picture now belongs to no file. Saving it goes through the
    // dialog, which offers no name (only the folder of the last one), never silently over the
    // file it had, and that file is no longer followed.
    void leaveFile();
    // The file the picture was last opened from or saved to; empty for a new picture.
    const QString& pictureFile() const { return PictureFile; }
    // That file as the program last read or wrote it, taken from the descriptor it read or
    // wrote: another program's change a moment later differs from it.
    const FileIdentity& pictureFileIdentity() const { return PictureFileIdentity; }

    // Asked before every save with the path it will write; false keeps the file as it is and
    // the save fails (a quit waiting on it is cancelled).
    using WriteCheck = std::function<bool(const QString& path)>;
    void setWriteCheck(WriteCheck check) { MayWrite = std::move(check); }

  signals:
    // The picture was opened from or saved to path.
    void fileChosen(const QString& path);
    // The picture no longer belongs to the file it was opened from or saved to.
    void fileLeft();

  private:
    void watchSessionEnd();
    // Ouvrir's work, the file's lines going into the picture by replace.
    void readPicture(const QString& path,
                     void (*replace)(Editor& editor, std::vector<std::string> lines));

    Editor& Model;
    PictureCanvas& Canvas;
    QWidget* Window;
    // The file names chosen last time in each dialog, where the next one starts.
    QString OpenFileName;
    QString SaveFileName;
    QString SaveFolder;  // where the save dialog starts when it offers no name
    QString PictureFile;
    FileIdentity PictureFileIdentity;
    // The user let the desktop session end without saving: the windows then close without
    // asking again, unless the picture changed since.
    bool QuitAgreed = false;
    WriteCheck MayWrite;
};

}  // namespace viv::ui
