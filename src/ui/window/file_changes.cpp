#include "ui/window/file_changes.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

#include "ui/files/same_file.h"
#include "ui/window/document.h"
#include "ui/window/picture_canvas.h"

namespace viv::ui {

namespace {

FileIdentity identityOf(const QString& path) {
    return IdentityOf(QFile::encodeName(path).constData());
}

bool sameFile(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// A question with two answers; true for the first.
bool ask(QWidget* window, const QString& text, const QString& yes, const QString& no,
         bool yesByDefault) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Vivurovad"), text, QMessageBox::NoButton,
                    window);
    QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton* noButton = box.addButton(no, QMessageBox::RejectRole);
    box.setDefaultButton(yesByDefault ? yesButton : noButton);
    box.setEscapeButton(noButton);
    box.exec();
    return box.clickedButton() == yesButton;
}

}  // namespace

FileChanges::FileChanges(Editor& model, PictureCanvas& canvas, PictureDocument& document,
                         QStatusBar* status, QWidget* window)
    : QObject(window),
      Model(model),
      Canvas(canvas),
      Document(document),
      Status(status),
      Window(window),
      Watcher(this) {
    connect(&document, &PictureDocument::fileChosen, this, &FileChanges::follow);
    connect(&document, &PictureDocument::fileLeft, this, &FileChanges::leave);
    document.setWriteCheck([this](const QString& path) { return mayWriteOver(path); });
    connect(&Watcher, &QFileSystemWatcher::fileChanged, this, &FileChanges::lookAtTheFile);
    connect(&Watcher, &QFileSystemWatcher::directoryChanged, this, &FileChanges::lookAtTheFile);
    // The window's activation, and what ends a wait: a release, a box closed.
    qApp->installEventFilter(this);
    // The keys' release (or their drag's end) shows on the canvas.
    connect(&canvas, &PictureCanvas::refreshed, this, [this] {
        if (Waiting) tryAgainSoon();
    });
}

void FileChanges::follow(const QString& path) {
    if (!Path.isEmpty() && !sameFile(path, Path)) stopWatching();
    Path = path;
    // What the program read or wrote, not the file a moment later, which another program may
    // have changed already.
    Known = Noticed = Document.pictureFileIdentity();
    ReloadPending = Waiting = false;
    watchAgain();
}

void FileChanges::leave() {
    Path.clear();
    ReloadPending = Waiting = false;
    stopWatching();
}

void FileChanges::stopWatching() {
    if (!Watcher.files().isEmpty()) Watcher.removePaths(Watcher.files());
    if (!Watcher.directories().isEmpty()) Watcher.removePaths(Watcher.directories());
}

// Only what the watch dropped is added again: a path taken off and put back at once can lose
// the news of its next change.
void FileChanges::watchAgain() {
    if (Path.isEmpty()) return;
    if (!Watcher.files().contains(Path) && QFileInfo(Path).isFile()) Watcher.addPath(Path);
    const QString folder = QFileInfo(Path).absolutePath();
    if (!Watcher.directories().contains(folder)) Watcher.addPath(folder);
}

void FileChanges::lookAtTheFile() {
    // A recovered picture has no file any more: the one it came from is not followed.
    if (Path.isEmpty() || Document.pictureFile().isEmpty() ||
        !sameFile(Document.pictureFile(), Path)) {
        Path.clear();
        stopWatching();
        return;
    }
    const FileIdentity now = identityOf(Path);
    watchAgain();
    // The program's own save, a change already told of, or the folder's other files.
    if (now == Known || now == Noticed) return;
    Noticed = now;
    if (!now.Exists) {
        ReloadPending = Waiting = false;
        Model.MarkUnsaved();
        Canvas.refresh();
        Status->showMessage(tr("Le fichier « %1 » n'existe plus.").arg(fileName()));
        return;
    }
    ReloadPending = true;
    // While one of the program's boxes is open the window is not the active one, yet the user
    // is at it: the question comes once that box has closed.
    if (Window->isActiveWindow() || mustWait()) tryAgainSoon();
}

bool FileChanges::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowActivate:
            if (watched == Window && ReloadPending) tryAgainSoon();
            break;
        case QEvent::MouseButtonRelease:
            if (Waiting) tryAgainSoon();
            break;
        case QEvent::Hide:
            if (Waiting && watched->isWidgetType() &&
                static_cast<const QWidget*>(watched)->isModal()) {
                tryAgainSoon();
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

bool FileChanges::mustWait() const {
    return Canvas.dragUnderWay() || QApplication::activeModalWidget() != nullptr;
}

// Queued: a box that is hiding is still the active modal one, and a release reaches the canvas
// after this filter sees it.
void FileChanges::tryAgainSoon() {
    QTimer::singleShot(0, this, &FileChanges::askToReload);
}

void FileChanges::askToReload() {
    // A window closed meanwhile (Quitter's question answered) is asked nothing.
    if (!ReloadPending || Asking || !Window->isVisible()) return;
    Waiting = mustWait();
    if (Waiting) return;
    ReloadPending = false;
    Asking = true;
    // No button is held (mustWait): a drag the editor still counts lost its release elsewhere,
    // and what it drew is kept, one step that the question counts as unsaved.
    Canvas.endDragKept();
    // A block still floating is unsaved work too: reloading would land it, then drop it.
    const bool unsaved = Model.Modified() || Model.Select.Floating.has_value();
    const bool reload = unsaved ? askToReplaceUnsavedChanges() : askToReloadSaved();
    Asking = false;
    if (reload) {
        // Reads the file as it is now, whatever changed while the question was shown.
        Document.reloadPicture();
    } else {
        // Nothing more until the file changes again.
        Noticed = identityOf(Path);
        ReloadPending = false;
    }
}

bool FileChanges::askToReloadSaved() const {
    return ask(Window,
               tr("Le fichier « %1 » a été modifié par un autre programme. Le recharger ?")
                   .arg(fileName()),
               tr("Recharger"), tr("Ignorer"), true);
}

// Reloading would replace the changes not saved (Annuler could bring them back, but Quitter
// would then no longer ask for them): Enter and Esc keep them, Recharger takes its own button
// or its mnemonic.
bool FileChanges::askToReplaceUnsavedChanges() const {
    return ask(Window,
               tr("Le fichier « %1 » a été modifié par un autre programme. Le recharger ? Vos "
                  "modifications non enregistrées seront remplacées.")
                   .arg(fileName()),
               tr("&Recharger"), tr("&Ignorer"), false);
}

bool FileChanges::mayWriteOver(const QString& path) {
    // Only the file the picture came from or went to: a recovered picture has none.
    if (Path.isEmpty() || Document.pictureFile().isEmpty()) return true;
    // A link to the file, or another spelling of its path, writes over that same file.
    const bool ourFile = sameFile(path, Path) || IsSameFile(QFile::encodeName(path).constData(),
                                                            QFile::encodeName(Path).constData());
    if (!ourFile) return true;
    const FileIdentity now = identityOf(Path);
    // A removed file has nothing left to protect: the save writes it back, as Vim does.
    if (now == Known || !now.Exists) return true;
    return ask(Window,
               tr("Le fichier « %1 » a été modifié par un autre programme depuis son "
                  "ouverture. L'écraser ?")
                   .arg(fileName()),
               tr("Écraser"), tr("Annuler"), false);
}

QString FileChanges::fileName() const {
    return QFileInfo(Path).fileName();
}

}  // namespace viv::ui
