/*
 * Asks before a file is overwritten, with a general form taking any text and a second that words
 * it for an existing file. Both only return the answer; the caller does the writing.
 */
#include "ui/widgets/replace_question.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace viv::ui {

bool agreeToReplace(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Vivurovad"), text, QMessageBox::NoButton,
                    parent);
    QPushButton* replace = box.addButton(
        QCoreApplication::translate("ReplaceQuestion", "&Remplacer"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("ReplaceQuestion", "Annuler"),
                                        QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // Esc and closing the box count as the cancel button, so they give false.
    return box.clickedButton() == replace;
}

bool agreeToReplaceExistingFile(QWidget* parent, const QString& path) {
    // Only the file's name is shown: "/a/plan.txt" appears as "plan.txt".
    return agreeToReplace(
        parent, QCoreApplication::translate("ReplaceQuestion",
                                            "Le fichier « %1 » existe déjà. Le remplacer ?")
                    .arg(QFileInfo(path).fileName()));
}

}  // namespace viv::ui
