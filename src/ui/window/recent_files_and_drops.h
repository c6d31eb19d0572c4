#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace viv::ui {

class PictureDocument;

// The other ways to open a picture: the Fichiers récents menu and a file dropped on the window.
// Both open exactly as Ouvrir does. Every file opened or saved goes first in the list.
class RecentFilesAndDrops : public QObject {
    Q_OBJECT

  public:
    // Its submenu "Fichiers récents" goes into fileMenu before the item `before`, and shows the
    // list again each time fileMenu opens: another running window may have changed it.
    RecentFilesAndDrops(PictureDocument& document, QWidget* window, QMenu* fileMenu,
                        QAction* before);

    QMenu* FichiersRecents1;

    // Fills the menu from the list kept in the settings; disabled while the list is empty.
    void refreshMenu();

  protected:
    // The window's drag and drop events: of several files, the first opens.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // One that no longer exists leaves the list (and Ouvrir's error says so).
    void openRecentFile(const QString& path);

    PictureDocument& Document;
};

}  // namespace viv::ui
