// The other ways to open a picture: the Fichiers récents menu and a file dropped on the window.
// Both end in openPicture, so that they open exactly as Ouvrir does.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "ui/essai.h"
#include "ui/recent_files.h"

namespace {

// The first local file among the dropped URLs; empty when there is none.
QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) return url.toLocalFile();
    }
    return {};
}

// The file is read, never taken: the drop is a copy even when the file manager proposes a
// move, which it would carry out by deleting the file.
bool acceptAsCopy(QDropEvent* event) {
    if (!(event->possibleActions() & Qt::CopyAction) || droppedFile(event->mimeData()).isEmpty())
        return false;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

// A path as a menu item's text: "&" would be taken for a mnemonic.
QString menuText(const QString& path) {
    return QString(path).replace(u'&', QStringLiteral("&&"));
}

}  // namespace

void TForm1::refreshRecentFilesMenu() {
    FichiersRecents1->clear();
    const QStringList files = recentFiles();
    for (const QString& path : files) {
        QAction* item = FichiersRecents1->addAction(menuText(path));
        connect(item, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    FichiersRecents1->menuAction()->setEnabled(!files.isEmpty());
}

void TForm1::openRecentFile(const QString& path) {
    if (!QFileInfo::exists(path)) forgetRecentFile(path);
    openPicture(path);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    acceptAsCopy(event);
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    acceptAsCopy(event);
}

void TForm1::dropEvent(QDropEvent* event) {
    if (!acceptAsCopy(event)) return;
    const QString path = droppedFile(event->mimeData());
    // Once the drop is over: the program the file came from waits for its end, and opening
    // may ask the fitting question, whose box runs an event loop of its own.
    QMetaObject::invokeMethod(
        this, [this, path] { openPicture(path); }, Qt::QueuedConnection);
}
