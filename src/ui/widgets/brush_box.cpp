#include "ui/widgets/brush_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <QWheelEvent>

#include "canvas/canvas.h"
#include "ui/render/canvas_font.h"
#include "ui/render/cp1252_text.h"

namespace viv::ui {

namespace {

// The ready brushes, in the list's order. The en dash is byte 150 of the picture's code page.
const QString BrushItems = QStringLiteral(" =X@#~\u2013|o/\\[]%_<>");

// Keeps out what typing cannot bring in either: pasted or composed characters the picture's
// code page cannot hold. Nothing is ever changed into another character.
class CodePageValidator : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& input, int& /*pos*/) const override {
        return toCp1252(input) ? Acceptable : Invalid;
    }
};

}  // namespace

BrushBox::BrushBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // A combo box takes the focus from the wheel by default; this one ignores the wheel.
    setFocusPolicy(Qt::StrongFocus);
    for (const QChar item : BrushItems) addItem(QString(item));
    setMaxVisibleItems(count());
    setCurrentIndex(findText(fromCp1252(viv::Canvas::kStartBrush)));
    lineEdit()->setMaxLength(1);
    lineEdit()->setValidator(new CodePageValidator(lineEdit()));

    setFont(canvasFont());

    // The edit field's text is the brush: typing, deleting and choosing an item all end there.
    connect(this, &QComboBox::editTextChanged, this, &BrushBox::changed);
}

std::string BrushBox::brushBytes() const {
    return toCp1252(currentText()).value_or(std::string());
}

void BrushBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->ignore();  // the window's cancel key; an open list takes Esc before we see it
        return;
    }
    // A combo box moves through its items on these; the brush box does not. (An open list is
    // its own popup and still pages through its items.)
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0).isSurrogate());
    if (printable && !toCp1252(typed)) {
        QApplication::beep();
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void BrushBox::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

}  // namespace viv::ui
