#include "ui/window/recent_files_and_drops.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>

#include "ui/window/document.h"
#include "ui/window/pasted_data.h"
#include "ui/window/recent_files.h"

namespace viv::ui {

namespace {

// The file is read, never taken: the drop is a copy even when the file manager proposes a
// move, which it would carry out by deleting the file.
bool acceptAsCopy(QDropEvent* event) {
    if (!(event->possibleActions() & Qt::CopyAction) || droppedFile(event->mimeData()).isEmpty()) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

// A path as a menu item's text: "&" would be taken for a mnemonic.
QString menuText(const QString& path) {
    return QString(path).replace(u'&', QStringLiteral("&&"));
}

}  // namespace

RecentFilesAndDrops::RecentFilesAndDrops(PictureDocument& document, QWidget* window,
                                         QMenu* fileMenu, QAction* before)
    : QObject(window),
      FichiersRecents1(new QMenu(tr("Fichiers récents"), fileMenu)),
      Document(document) {
    fileMenu->insertMenu(before, FichiersRecents1);
    connect(fileMenu, &QMenu::aboutToShow, this, &RecentFilesAndDrops::refreshMenu);
    connect(&document, &PictureDocument::fileChosen, this, &rememberRecentFile);
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    refreshMenu();
}

void RecentFilesAndDrops::refreshMenu() {
    FichiersRecents1->clear();
    const QStringList files = recentFiles();
    for (const QString& path : files) {
        QAction* item = FichiersRecents1->addAction(menuText(path));
        connect(item, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    FichiersRecents1->menuAction()->setEnabled(!files.isEmpty());
}

void RecentFilesAndDrops::openRecentFile(const QString& path) {
    if (!QFileInfo::exists(path)) forgetRecentFile(path);
    Document.openPictureAsked(path);
}

bool RecentFilesAndDrops::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            acceptAsCopy(static_cast<QDropEvent*>(event));
            return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!acceptAsCopy(drop)) return true;
            const QString path = droppedFile(drop->mimeData());
            // Once the drop is over: the program the file came from waits for its end, and
            // opening may ask about unsaved changes and the fitting question, whose boxes run
            // event loops of their own.
            QMetaObject::invokeMethod(
                this, [this, path] { Document.openPictureAsked(path); }, Qt::QueuedConnection);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace viv::ui
