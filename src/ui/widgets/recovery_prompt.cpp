/*
 * Words and asks the question about an unsaved picture that was found, and turns the button
 * pressed into a RecoveryChoice. Nothing is recovered or deleted here; the caller acts on the
 * answer.
 */
#include "ui/widgets/recovery_prompt.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "ui/recovery/recovery_finder.h"

namespace viv::ui {

QString recoveryQuestion(const QDateTime& written) {
    // The French locale is fixed whatever the system's, while the pattern itself can be
    // translated. The quotes inside it keep "à" as literal text rather than format letters.
    const QString when =
        QLocale(QLocale::French)
            .toString(written.toLocalTime(),
                      QCoreApplication::translate("RecoveryPrompt", "dd/MM/yyyy 'à' HH:mm"));
    return QCoreApplication::translate(
               "RecoveryPrompt", "Un dessin non enregistré du %1 a été retrouvé. Le récupérer ?")
        .arg(when);
}

RecoveryChoice askAboutRecovery(QWidget* parent, const FoundRecovery& found) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Vivurovad"),
                    recoveryQuestion(found.Written), QMessageBox::NoButton, parent);
    // The mnemonics answer from the keyboard: R, S or P alone (R, D or L in English); Enter
    // recovers, Esc waits.
    QPushButton* recover = box.addButton(
        QCoreApplication::translate("RecoveryPrompt", "&Récupérer"), QMessageBox::AcceptRole);
    QPushButton* remove = box.addButton(QCoreApplication::translate("RecoveryPrompt", "&Supprimer"),
                                        QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(QCoreApplication::translate("RecoveryPrompt", "&Plus tard"),
                                       QMessageBox::RejectRole);
    box.setDefaultButton(recover);
    box.setEscapeButton(later);
    box.exec();
    // With custom buttons the answer is read by comparing pointers, not from exec()'s result.
    // Whatever is neither of the first two falls through to Later, so deletion takes an explicit
    // press.
    if (box.clickedButton() == recover) return RecoveryChoice::Recover;
    if (box.clickedButton() == remove) return RecoveryChoice::Delete;
    return RecoveryChoice::Later;
}

}  // namespace viv::ui
