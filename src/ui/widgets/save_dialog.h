#pragma once

#include <QFileDialog>
#include <QString>

namespace viv::ui {

// Enregistrer's dialog: Qt's own save dialog, which asks before it closes on a file that exists,
// unless that file is the picture's own (the same file by device and inode, whatever path or
// link names it), so that the everyday Enregistrer then Enter asks nothing. Annuler keeps the
// dialog open with the name chosen.
class SaveDialog : public QFileDialog {
    Q_OBJECT

  public:
    explicit SaveDialog(QWidget* parent = nullptr);

    // The picture's own file, "" for none.
    void setPictureFile(const QString& path) { PictureFile = path; }

  public slots:
    void accept() override;

  private:
    QString PictureFile;
};

}  // namespace viv::ui
