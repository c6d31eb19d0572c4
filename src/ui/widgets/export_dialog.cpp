#include "ui/widgets/export_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <array>

namespace viv::ui {

namespace {

struct ExportType {
    ExportFormat Format;
    const char16_t* Name;
};

// In the type list's order.
constexpr std::array<ExportType, 4> kTypes = {{
    {ExportFormat::Png, u"Image PNG"},
    {ExportFormat::Svg, u"Image SVG"},
    {ExportFormat::Html, u"Page HTML"},
    {ExportFormat::Text, u"Texte UTF-8"},
}};

QString nameOf(const ExportType& type) {
    return QString::fromUtf16(type.Name);
}

QString filterOf(const ExportType& type) {
    return QStringLiteral("%1 (*.%2)").arg(nameOf(type), suffixOf(type.Format));
}

}  // namespace

ExportDialog::ExportDialog(QWidget* parent) : QFileDialog(parent) {
    setOption(QFileDialog::DontUseNativeDialog);
    setWindowTitle(QStringLiteral("Exporter"));
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setOption(QFileDialog::DontConfirmOverwrite);
    setOption(QFileDialog::HideNameFilterDetails);
    QStringList filters;
    for (const ExportType& type : kTypes) filters.append(filterOf(type));
    setNameFilters(filters);

    ScaleBox = new QSpinBox(this);
    ScaleBox->setObjectName(QStringLiteral("ScaleBox"));
    ScaleBox->setRange(kMinExportScale, kMaxExportScale);
    ScaleBox->setSuffix(QStringLiteral(" x"));
    auto* label = new QLabel(QStringLiteral("Échelle PNG :"), this);
    label->setBuddy(ScaleBox);
    // Qt's own dialog lays its controls on a grid: the scale takes a row under the type list.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(ScaleBox, row, 1);
    }

    connect(this, &QFileDialog::filterSelected, this, &ExportDialog::typeChosen);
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

QString ExportDialog::chosenPath() const {
    return selectedFiles().value(0);
}

ExportFormat ExportDialog::chosenFormat() const {
    return exportFormatOfName(chosenPath()).value_or(typeFormat());
}

ExportFormat ExportDialog::typeFormat() const {
    // The type list shows the names alone (HideNameFilterDetails), and Qt gives back either
    // the name or the whole filter depending on its version.
    const QString chosen = selectedNameFilter();
    for (const ExportType& type : kTypes) {
        if (chosen == filterOf(type) || chosen == nameOf(type)) return type.Format;
    }
    return kTypes[0].Format;
}

void ExportDialog::accept() {
    typeChosen();
    QFileDialog::accept();
}

void ExportDialog::typeChosen() {
    const ExportFormat format = typeFormat();
    setDefaultSuffix(suffixOf(format));
    ScaleBox->setEnabled(format == ExportFormat::Png);
}

}  // namespace viv::ui
