// What the program does at start about pictures left by a crash, on its own, for the end-to-end
// test: finds them in recoveryFolder(), asks about each and does what the answer says, then ends
// cleanly. It tells what happened in the file named by $RECOVERY_PROBE_REPORT, a line each:
//   "button <text> <x> <y>"   the centre of each button of a question, on the screen, once shown
//   "Recover <the picture's text in hex>", "Delete" or "Later"   for each answer
//   "end"
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <string>
#include <vector>

#include "canvas/canvas_lines.h"
#include "ui/recovery_file.h"
#include "ui/recovery_finder.h"
#include "ui/recovery_keeper.h"
#include "ui/recovery_prompt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFile report(qEnvironmentVariable("RECOVERY_PROBE_REPORT"));
    if (!report.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 2;
    const auto say = [&report](const QString& line) {
        report.write((line + u'\n').toUtf8());
        report.flush();
    };

    // Where the buttons are, so that the test can click them with the real pointer.
    QPointer<QMessageBox> told;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == told) return;
        told = box;
        for (QAbstractButton* button : box->buttons()) {
            const QPoint centre = button->mapToGlobal(button->rect().center());
            say(QStringLiteral("button %1 %2 %3")
                    .arg(button->text())
                    .arg(centre.x())
                    .arg(centre.y()));
        }
    });
    watch.start(100);

    const QString folder = recoveryFolder();
    RecoveryKeeper keeper(folder, std::chrono::seconds(10));
    std::vector<std::string> picture;
    keeper.setPictureSource([&picture] { return &picture; });
    for (const FoundRecovery& found : findOrphanedRecoveries(folder)) {
        switch (askAboutRecovery(nullptr, found)) {
            case RecoveryChoice::Recover: {
                std::optional<std::vector<std::string>> lines = readRecoveredLines(found);
                if (!lines || !keeper.adoptRecovery(found)) {
                    say(QStringLiteral("failed"));
                    break;
                }
                picture = std::move(*lines);
                keeper.pictureChanged();
                const std::string text = viv::JoinLines(picture);
                say(QStringLiteral("Recover ") +
                    QString::fromLatin1(
                        QByteArray(text.data(), static_cast<qsizetype>(text.size())).toHex()));
                break;
            }
            case RecoveryChoice::Delete:
                say(removeRecovery(found) ? QStringLiteral("Delete") : QStringLiteral("failed"));
                break;
            case RecoveryChoice::Later:
                say(QStringLiteral("Later"));
                break;
        }
    }
    say(QStringLiteral("end"));
    return 0;
}
