#pragma once

#include <QObject>
#include <QString>

#include "tools/editor.h"
#include "ui/export/picture_export.h"

class QAction;
class QMenu;
class QWidget;

namespace viv::ui {

class PictureDocument;

// Exporter and Imprimer: the picture as the canvas shows it, written for other programs or
// printed. Neither is a save: the picture keeps its file and its unsaved state, but for an
// export agreed to over its own file, after which it is saved nowhere (pictureFileReplaced).
class ExportAndPrint : public QObject {
    Q_OBJECT

  public:
    // Exporter... goes into fileMenu before the item `before`; the document tells the picture's
    // own file, which an export replaces only after a plain question.
    ExportAndPrint(const Editor& model, const PictureDocument& document, QWidget* window,
                   QMenu* fileMenu, QAction* before, QAction* printItem);

    QAction* Exporter1;

    // Exporter's dialog (which asks before replacing a file, and refuses a comment form that
    // cannot carry the picture), then the export.
    void exportThroughDialog();
    // Exporter's work once the dialog has given a path, a format, a PNG scale and a comment
    // form for text; true when the file holds the export (an error box still says so when its
    // folder could not be synced), else the save's error box was shown (or the comment form's
    // refusal) and the file is as it was.
    bool exportPictureTo(const QString& path, ExportFormat format, int scale,
                         viv::CommentForm comment = viv::CommentForm::None,
                         viv::LineStyle lines = viv::LineStyle::Ascii);

    // The style of lines chosen in Exporter's last dialog, ASCII before any.
    viv::LineStyle lastLines() const { return ExportLines; }

  signals:
    // An export, agreed to, replaced the picture's own file (its folder synced or not): the
    // picture is saved nowhere now.
    void pictureFileReplaced();
    // Exporter's dialog was accepted with a style of lines (the same one perhaps).
    void linesChosen(viv::LineStyle style);

  private:
    const Editor& Model;
    const PictureDocument& Document;
    QWidget* Window;
    // Exporter's last file, PNG scale, comment form and lines, where its next dialog starts.
    QString ExportFileName;
    int ExportScale = 1;
    viv::CommentForm ExportComment = viv::CommentForm::None;
    viv::LineStyle ExportLines = viv::LineStyle::Ascii;
};

}  // namespace viv::ui
