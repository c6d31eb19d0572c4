#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include "tools/editor.h"
#include "ui/files/file_identity.h"

class QStatusBar;
class QWidget;

namespace viv::ui {

class PictureCanvas;
class PictureDocument;

// The picture's file changed by another program. The file's identity is remembered at every
// open and save. Enregistrer over that file, once it changed since, asks before writing
// ("L'écraser ?"), but writes a removed one back. While the program runs, the file is watched:
// a change asks once, when the window is next active (and the keyboard's drawing button is not
// held), whether to read it again (Recharger, one undoable step); a removal only says so in the
// status bar and leaves the picture unsaved. The program's own saves never set it off: what they
// write is the identity remembered.
class FileChanges : public QObject {
    Q_OBJECT

  public:
    FileChanges(Editor& model, PictureCanvas& canvas, PictureDocument& document, QStatusBar* status,
                QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The picture was opened from or saved to path.
    void follow(const QString& path);
    // The picture belongs to no file any more: nothing is followed.
    void leave();
    // Watches the file and its folder again: a replace by rename or a removal ends the
    // watch of the file itself, and the folder sees it come back.
    void watchAgain();
    void stopWatching();
    void lookAtTheFile();
    void askToReload();
    // The reload question, true for Recharger: as it is when nothing is unsaved, and with
    // Ignorer as its default when changes not saved would be replaced.
    bool askToReloadSaved() const;
    bool askToReplaceUnsavedChanges() const;
    bool mayWriteOver(const QString& path);
    QString fileName() const;

    Editor& Model;
    PictureCanvas& Canvas;
    PictureDocument& Document;
    QStatusBar* Status;
    QWidget* Window;
    QFileSystemWatcher Watcher;  // a child, so that tests can find it
    QString Path;                // the file followed; empty for none
    FileIdentity Known;          // as the program last read or wrote it
    FileIdentity Noticed;        // the last change the user was told of, or asked about
    bool ReloadPending = false;
    bool WaitsForRelease = false;  // asked while the keyboard's drawing button was held
    bool Asking = false;
};

}  // namespace viv::ui
