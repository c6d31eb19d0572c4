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
// a change asks once, when the window is next active, whether to read it again (Recharger, one
// undoable step); a removal only says so in the status bar and leaves the picture unsaved. The
// program's own saves never set it off: what they write is the identity remembered.
//
// The question waits while a drag is under way, the pointer's or the keys': the box would take
// the release, or the keys meant for the canvas would answer it unseen, and the stroke would be
// taken back. It waits too while another box of the program is open (a save question, a file
// dialog, Exporter), rather than coming up on top of it; it asks once the way is clear.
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
    // A drag under way or another of the program's boxes open: the question waits.
    bool mustWait() const;
    // Tries the question again once whatever made it wait may have ended.
    void tryAgainSoon();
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
    bool Waiting = false;  // the question came while it had to wait (mustWait)
    bool Asking = false;
};

}  // namespace viv::ui
