/*
 * Asks one question in a modal box and waits for the answer: Enter gives OK, Esc or closing the
 * box gives Cancel.
 */
#include "ui/widgets/confirm_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace viv::ui {

bool ConfirmBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("ConfirmBox", "Boîte message"),
                    text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

}  // namespace viv::ui
