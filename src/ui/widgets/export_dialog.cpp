/*
 * Extends Qt's save dialog with three settings and its own checks before closing. The chosen type
 * drives the default suffix and which settings are enabled, through typeChosen(), while the format
 * finally exported may come from the typed name instead. accept() refreshes the suffix, reads the
 * path, then runs the comment check and the replace question; a refusal returns without reaching
 * Qt's accept, so the dialog stays open. The picture's path and the comment check have to be set
 * beforehand to have any effect.
 */
#include "ui/widgets/export_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <array>
#include <string>
#include <utility>

#include "ui/widgets/app_title.h"
#include "ui/widgets/replace_question.h"

namespace viv::ui {

namespace {

struct ExportType {
    ExportFormat Format;
    const char* Name;  // UTF-8, in the user's language through nameOf
};

// In the type list's order.
constexpr std::array<ExportType, 4> kTypes = {{
    {ExportFormat::Png, QT_TRANSLATE_NOOP("viv::ui::ExportDialog", "Image PNG")},
    {ExportFormat::Svg, QT_TRANSLATE_NOOP("viv::ui::ExportDialog", "Image SVG")},
    {ExportFormat::Html, QT_TRANSLATE_NOOP("viv::ui::ExportDialog", "Page HTML")},
    {ExportFormat::Text, QT_TRANSLATE_NOOP("viv::ui::ExportDialog", "Texte UTF-8")},
}};

// The table holds source text only marked for translation; the lookup happens here at each call,
// in the context the table names.
QString nameOf(const ExportType& type) {
    return QCoreApplication::translate("viv::ui::ExportDialog", type.Name);
}

// The same text fills the type list and is compared in typeFormat() and selectFormat(), so a
// change here reaches them all.
QString filterOf(const ExportType& type) {
    return QStringLiteral("%1 (*.%2)").arg(nameOf(type), suffixOf(type.Format));
}

}  // namespace

ExportDialog::ExportDialog(QWidget* parent) : QFileDialog(parent) {
    // A native dialog has no Qt layout or child widgets, and the added rows and tab order below
    // rely on both.
    setOption(QFileDialog::DontUseNativeDialog);
    setWindowTitle(tr("Exporter"));
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // Our own question rather than Qt's: in the program's language whatever Qt's are, and
    // plainer when the file is the picture's own.
    setOption(QFileDialog::DontConfirmOverwrite);
    setOption(QFileDialog::HideNameFilterDetails);
    QStringList filters;
    for (const ExportType& type : kTypes) filters.append(filterOf(type));
    setNameFilters(filters);

    ScaleBox = new QSpinBox(this);
    ScaleBox->setObjectName(QStringLiteral("ScaleBox"));
    ScaleBox->setRange(kMinExportScale, kMaxExportScale);
    ScaleBox->setSuffix(QStringLiteral(" x"));
    auto* label = new QLabel(tr("Échelle PNG :"), this);
    label->setBuddy(ScaleBox);

    CommentBox = new QComboBox(this);
    CommentBox->setObjectName(QStringLiteral("CommentBox"));
    for (const viv::CommentStyle& style : viv::kCommentStyles) {
        // The enum value travels as item data, so comment() depends neither on the list's order
        // nor on the translated label.
        CommentBox->addItem(
            QCoreApplication::translate("TextComments", std::string(style.Label).c_str()),
            static_cast<int>(style.Form));
    }
    auto* commentLabel = new QLabel(tr("&Commentaire"), this);
    commentLabel->setBuddy(CommentBox);

    LinesBox = new QComboBox(this);
    LinesBox->setObjectName(QStringLiteral("LinesBox"));
    for (const viv::LineStyleName& style : viv::kLineStyles) {
        LinesBox->addItem(
            QCoreApplication::translate("UnicodeLines", std::string(style.Label).c_str()),
            static_cast<int>(style.Style));
    }
    auto* linesLabel = new QLabel(tr("&Traits"), this);
    linesLabel->setBuddy(LinesBox);

    // Qt's own dialog lays its controls on a grid: the scale and the comment take a row each
    // under the type list, and come after it when tabbing, before the buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        // Read once, before anything is added, because each new row raises rowCount().
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(ScaleBox, row, 1);
        grid->addWidget(commentLabel, row + 1, 0);
        grid->addWidget(CommentBox, row + 1, 1);
        grid->addWidget(linesLabel, row + 2, 0);
        grid->addWidget(LinesBox, row + 2, 1);
    }
    // The name is the one Qt's own dialog gives its type list; if it is not found, the tab order
    // stays as it was.
    if (auto* typeList = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        setTabOrder(typeList, ScaleBox);
        setTabOrder(ScaleBox, CommentBox);
        setTabOrder(CommentBox, LinesBox);
    }

    connect(this, &QFileDialog::filterSelected, this, &ExportDialog::typeChosen);
    // The signal reports the user's choices, so the initial type is applied by hand, as
    // selectFormat() also does.
    typeChosen();
}

void ExportDialog::selectFormat(ExportFormat format) {
    for (const ExportType& type : kTypes) {
        if (type.Format == format) selectNameFilter(filterOf(type));
    }
    typeChosen();
}

void ExportDialog::setScale(int scale) {
    ScaleBox->setValue(scale);
}

int ExportDialog::scale() const {
    return ScaleBox->value();
}

void ExportDialog::setComment(viv::CommentForm form) {
    // A form missing from the list gives index -1, which clears the selection, and comment() then
    // reads 0.
    CommentBox->setCurrentIndex(CommentBox->findData(static_cast<int>(form)));
}

viv::CommentForm ExportDialog::comment() const {
    return static_cast<viv::CommentForm>(CommentBox->currentData().toInt());
}

void ExportDialog::setLines(viv::LineStyle style) {
    LinesBox->setCurrentIndex(LinesBox->findData(static_cast<int>(style)));
}

viv::LineStyle ExportDialog::lines() const {
    return static_cast<viv::LineStyle>(LinesBox->currentData().toInt());
}

QString ExportDialog::chosenPath() const {
    // value(0) gives an empty path when nothing is selected, where indexing would fail.
    return selectedFiles().value(0);
}

ExportFormat ExportDialog::chosenFormat() const {
    // With PNG as the type, a name ending in the SVG suffix still exports SVG; the type decides
    // only when the name settles nothing.
    return exportFormatOfName(chosenPath()).value_or(typeFormat());
}

viv::CommentForm ExportDialog::chosenComment() const {
    // Both must say text: a text name typed while PNG is the type exports text, but the comment
    // list was disabled, so its value is not used.
    if (typeFormat() != ExportFormat::Text || chosenFormat() != ExportFormat::Text)
        return viv::CommentForm::None;
    return comment();
}

ExportFormat ExportDialog::typeFormat() const {
    // The type list shows the names alone (HideNameFilterDetails), and Qt gives back either
    // the name or the whole filter depending on its version.
    const QString chosen = selectedNameFilter();
    for (const ExportType& type : kTypes) {
        if (chosen == filterOf(type) || chosen == nameOf(type)) return type.Format;
    }
    // A filter matching no entry counts as the first type, PNG.
    return kTypes[0].Format;
}

void ExportDialog::setPictureFile(const QString& path) {
    PictureFile = path;
}

void ExportDialog::setCommentCheck(CommentCheck check) {
    CommentRefusal = std::move(check);
}

void ExportDialog::accept() {
    // Must precede chosenPath(): Qt adds the default suffix when it returns the selected files,
    // and the checks below need the final name.
    typeChosen();
    // A folder's name goes into the folder, as Qt's dialog does: nothing to ask yet.
    const QString path = chosenPath();
    // The comment is checked first, so nobody is asked to replace a file for an export that cannot
    // go ahead. An empty path skips both checks.
    if (!path.isEmpty() && !QFileInfo(path).isDir() &&
        (!commentCarriesThePicture() || !mayReplace(path))) {
        return;
    }
    QFileDialog::accept();
}

bool ExportDialog::commentCarriesThePicture() {
    // With no check set, every form is accepted.
    const QString refusal = CommentRefusal ? CommentRefusal(chosenComment()) : QString();
    if (refusal.isEmpty()) return true;
    showApplicationError(this, refusal);
    return false;
}

bool ExportDialog::mayReplace(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists()) return true;
    // Tested before the general question, which would otherwise also catch the picture's own file,
    // since it exists.
    if (replacesThePicture(path, PictureFile)) {
        return agreeToReplace(this,
                              tr("« %1 » est le fichier du dessin : l'exporter ici remplacera le "
                                 "dessin enregistré par un export. Continuer ?")
                                  .arg(file.fileName()));
    }
    return agreeToReplaceExistingFile(this, path);
}

void ExportDialog::typeChosen() {
    // Follows the type list rather than the typed name, so a suffix typed by hand does not enable
    // or disable the settings.
    const ExportFormat format = typeFormat();
    setDefaultSuffix(suffixOf(format));
    ScaleBox->setEnabled(format == ExportFormat::Png);
    CommentBox->setEnabled(format == ExportFormat::Text);
}

}  // namespace viv::ui
