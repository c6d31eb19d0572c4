#include "ui/window/file_changes.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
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

// The keyboard's drawing button held (keyboard_drawing.h): a drag under way that no pointer
// button holds. The keys the user goes on pressing for the canvas (Space, Enter, the arrows)
// would answer a box that came up meanwhile unseen, and the box would take the stroke back.
bool keysHoldADrag(const Editor& model) {
    return model.DrawMode && model.ButtonHeld && QGuiApplication::mouseButtons() == Qt::NoButton;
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
    window->installEventFilter(this);
    // The keys' release (or their drag's end) lets a question that waited for it come up.
    connect(&canvas, &PictureCanvas::refreshed, this, [this] {
        if (!WaitsForRelease || keysHoldADrag(Model)) return;
        WaitsForRelease = false;
        QTimer::singleShot(0, this, &FileChanges::askToReload);
    });
}

void FileChanges::follow(const QString& path) {
    if (!Path.isEmpty() && !sameFile(path, Path)) stopWatching();
    Path = path;
    // What the program read or wrote, not the file a moment later, which another program may
    // have changed already.
    Known = Noticed = Document.pictureFileIdentity();
    ReloadPending = false;
    watchAgain();
}

void FileChanges::leave() {
    Path.clear();
    ReloadPending = false;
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
        ReloadPending = false;
        Model.MarkUnsaved();
        Canvas.refresh();
        Status->showMessage(tr("Le fichier « %1 » n'existe plus.").arg(fileName()));
        return;
    }
    ReloadPending = true;
    if (Window->isActiveWindow()) QTimer::singleShot(0, this, &FileChanges::askToReload);
}

bool FileChanges::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && ReloadPending) {
        QTimer::singleShot(0, this, &FileChanges::askToReload);
    }
    return QObject::eventFilter(watched, event);
}

void FileChanges::askToReload() {
    if (!ReloadPending || Asking) return;
    if (keysHoldADrag(Model)) {
        WaitsForRelease = true;
        return;
    }
    ReloadPending = false;
    Asking = true;
    // A drag under way ends before anything is decided: the box would end it anyway.
    Canvas.endDragForABox();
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
