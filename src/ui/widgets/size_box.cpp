#include "ui/widgets/size_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <optional>

namespace viv::ui {

namespace {

// The number a size box's text spells, or nothing when it spells none (or one an int cannot
// hold): leading spaces, an optional sign, then decimal digits or "$" and hexadecimal digits.
std::optional<int> parseSizeText(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == u'$') {
        base = 16;
        ++i;
    }
    if (i == text.size()) return std::nullopt;
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

// What the row box lets the user type: digits, signs and the decimal separator. The separator
// reads as no number, which is how the old boxes treated it too.
bool isTypeableText(const QString& text, int maxChars) {
    if (text.size() > maxChars) return false;
    const QString separator = QLocale().decimalPoint();
    return std::all_of(text.begin(), text.end(), [&](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || separator == c;
    });
}

bool isPrintable(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                          [](QChar c) { return c.isPrint() || c.isSurrogate(); });
}

// QAbstractSpinBox takes its repeat timings from the style; the boxes repeat after 400 ms and
// then every 100 ms whatever the style says.
class RepeatTimingStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_SpinBox_ClickAutoRepeatThreshold) return 400;
        if (hint == SH_SpinBox_ClickAutoRepeatRate) return 100;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One shared instance, owned by the application so that it outlives every box using it.
QStyle* repeatTimingStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new RepeatTimingStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

int readSizeValue(const QString& text, int minimum) {
    return parseSizeText(text).value_or(minimum);
}

SizeBox::SizeBox(int minimum, int maximum, int value, int maxChars, bool typingAllowed,
                 QWidget* parent)
    : QAbstractSpinBox(parent),
      Minimum(minimum),
      Maximum(maximum),
      MaxChars(maxChars),
      TypingAllowed(typingAllowed) {
    setStyle(repeatTimingStyle());
    // A spin box takes the focus from the wheel by default; these boxes ignore the wheel.
    setFocusPolicy(Qt::StrongFocus);
    // Read-only also shuts out paste, cut, Delete and middle-button paste; steps still write.
    lineEdit()->setReadOnly(!typingAllowed);
    lineEdit()->setText(QString::number(value));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        update();  // the arrows' enabled look follows the text
        emit changed();
    });
}

int SizeBox::value() const {
    return readSizeValue(text(), Minimum);
}

QString SizeBox::text() const {
    return lineEdit()->text();
}

void SizeBox::setText(const QString& text) {
    lineEdit()->setText(text);
}

QString SizeBox::steppedText(int steps) const {
    const long long stepped = static_cast<long long>(value()) + steps;
    return QString::number(std::clamp<long long>(stepped, Minimum, Maximum));
}

void SizeBox::stepBy(int steps) {
    setText(steppedText(steps));
    selectAll();
}

QAbstractSpinBox::StepEnabled SizeBox::stepEnabled() const {
    // A step that would write the text already there does nothing, so it is not offered.
    const QString current = text();
    StepEnabled enabled = StepNone;
    if (steppedText(1) != current) enabled |= StepUpEnabled;
    if (steppedText(-1) != current) enabled |= StepDownEnabled;
    return enabled;
}

QValidator::State SizeBox::validate(QString& input, int& /*pos*/) const {
    if (TypingAllowed && !isTypeableText(input, MaxChars)) return QValidator::Invalid;
    const std::optional<int> number = parseSizeText(input);
    const bool inRange = number && *number >= Minimum && *number <= Maximum;
    return inRange ? QValidator::Acceptable : QValidator::Intermediate;
}

void SizeBox::fixup(QString& /*input*/) const {}

bool SizeBox::acceptsTyped(const QKeyEvent& event) const {
    const QLineEdit* edit = lineEdit();
    QString result = edit->text();
    if (edit->hasSelectedText())
        result.replace(edit->selectionStart(), edit->selectedText().size(), event.text());
    else
        result.insert(edit->cursorPosition(), event.text());
    int pos = 0;
    return validate(result, pos) != QValidator::Invalid;
}

void SizeBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            QApplication::beep();
            event->accept();
            return;
        case Qt::Key_Escape:
            event->ignore();  // the window's cancel key
            return;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            event->ignore();  // a spin box would step by 10; the boxes step by 1 only
            return;
        default:
            break;
    }
    // Under X11 the spin box clears itself on Ctrl+U, past the read-only edit field.
    if (!TypingAllowed && event->key() == Qt::Key_U &&
        event->modifiers().testFlag(Qt::ControlModifier)) {
        event->accept();
        return;
    }
    const bool typed = isPrintable(event->text());
    if (!TypingAllowed && (typed || event->key() == Qt::Key_Backspace)) {
        QApplication::beep();
        event->accept();
        return;
    }
    if (TypingAllowed && typed && !acceptsTyped(*event)) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SizeBox::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

void SizeBox::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);

    // Only a move to another control of this window settles the number; a menu, a popup, a
    // dialog or another program taking the focus leaves the text as the user is typing it.
    switch (event->reason()) {
        case Qt::MouseFocusReason:
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason:
            break;
        default:
            return;
    }
    const QWidget* next = QApplication::focusWidget();
    if (!next || next == this || next->window() != window()) return;

    const std::optional<int> number = parseSizeText(text());
    if (number && (*number < Minimum || *number > Maximum))
        setText(QString::number(std::clamp(*number, Minimum, Maximum)));
}

}  // namespace viv::ui
