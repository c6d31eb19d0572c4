#pragma once

#include <QAbstractSpinBox>
#include <QString>

namespace viv::ui {

// Reads a size box's text: leading spaces, optional sign, decimal digits; or "$" and hex digits.
// Anything else reads as `minimum`. Never clamps.
int readSizeValue(const QString& text, int minimum);

// A grid size box (`SpinEdit1`, `SpinEdit2`): an edit field with up and down arrows whose text
// is the truth, not a bounded value. The text may stand outside the range or not be a number at
// all while the user types; only a step or leaving the box for another control of the window
// brings a number back into the range. Every change of the text is reported by changed().
// Only the arrows, the Up and Down keys and typing change it: the mouse wheel and PageUp and
// PageDown do nothing, and the wheel never takes the focus.
class SizeBox : public QAbstractSpinBox {
    Q_OBJECT

  public:
    // With typingAllowed false the box takes its value from the arrows only.
    SizeBox(int minimum, int maximum, int value, int maxChars, bool typingAllowed,
            QWidget* parent = nullptr);

    int value() const;  // readSizeValue(text(), minimum)
    int minimum() const { return Minimum; }
    int maximum() const { return Maximum; }
    QString text() const;
    // Reports changed() only if the text differs.
    void setText(const QString& text);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    // Never rewrites the text: out-of-range and half-typed texts stay as the user left them.
    void fixup(QString& input) const override;

  signals:
    void changed();

  protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    QString steppedText(int steps) const;
    bool acceptsTyped(const QKeyEvent& event) const;

    int Minimum;
    int Maximum;
    int MaxChars;
    bool TypingAllowed;
};

}  // namespace viv::ui
