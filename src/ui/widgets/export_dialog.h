#pragma once

#include <QFileDialog>
#include <functional>

#include "ui/export/picture_export.h"

class QComboBox;
class QSpinBox;

namespace viv::ui {

// Exporter's dialog: Qt's own save dialog (so that it can be placed like the others) with a type
// list of the four formats and, under it, the PNG scale (1 to 4) and the comment form of UTF-8
// text, each enabled only while its type is chosen, and the style of the picture's lines
// (Traits: ASCII or one of the Unicode styles, tools/unicode_lines.h) for every type. The format
// follows the name's suffix when it names one, else the chosen type, whose suffix a name without
// one gets. Before it closes on a file: a comment form that cannot carry the picture is said in an
// error box; then a file that exists is replaced only if the user agrees, asked plainly when it is
// the picture's own file. Either refusal keeps the dialog open, for another name or form.
class ExportDialog : public QFileDialog {
    Q_OBJECT

  public:
    explicit ExportDialog(QWidget* parent = nullptr);

    // The type list shows this format (and the scale only counts for PNG).
    void selectFormat(ExportFormat format);
    void setScale(int scale);
    int scale() const;
    // The form the comment list shows, whatever the type.
    void setComment(viv::CommentForm form);
    viv::CommentForm comment() const;
    // The style the Traits list shows, for every type.
    void setLines(viv::LineStyle style);
    viv::LineStyle lines() const;

    // The picture's own file, "" for none: replacing it asks "« NAME » est le fichier du
    // dessin : l'exporter ici remplacera le dessin enregistré par un export. Continuer ?",
    // whatever path or link names it; any other file that exists, "Le fichier « NAME » existe
    // déjà. Le remplacer ?". Remplacer or Annuler, Annuler by default.
    void setPictureFile(const QString& path);
    // Why a comment form cannot carry the picture (commentRefusal), "" when it can.
    using CommentCheck = std::function<QString(viv::CommentForm form)>;
    void setCommentCheck(CommentCheck check);

    // After the dialog was accepted: the file to write, its format and, for UTF-8 text chosen
    // by the type list, its comment form (None for any other export).
    QString chosenPath() const;
    ExportFormat chosenFormat() const;
    viv::CommentForm chosenComment() const;

    QSpinBox* ScaleBox;
    QComboBox* CommentBox;
    QComboBox* LinesBox;

  public slots:
    // The suffix of the type chosen last goes to a bare name, however the type was chosen.
    void accept() override;

  private:
    ExportFormat typeFormat() const;
    void typeChosen();
    // The questions of accept(); true to go on.
    bool commentCarriesThePicture();
    bool mayReplace(const QString& path);

    QString PictureFile;
    CommentCheck CommentRefusal;
};

}  // namespace viv::ui
