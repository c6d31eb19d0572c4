/*
 * Forms the program's title from its executable's name and puts it on a modal error box.
 */
#include "ui/widgets/app_title.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace viv::ui {

QString applicationTitle(const QString& executablePath) {
    // A name without a dot stays whole; one that starts with a dot gives an empty title.
    const QString name = QFileInfo(executablePath).fileName().section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

void showApplicationError(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical,
                    applicationTitle(QCoreApplication::applicationFilePath()), message + u'.',
                    QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace viv::ui
