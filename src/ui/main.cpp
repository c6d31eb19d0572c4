#include <QApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

#include "ui/essai.h"
#include "ui/text_file.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Qt's own French texts, so that the standard buttons read "Annuler" and the file
    // dialogs speak French like the rest of the program.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_fr"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        app.installTranslator(&qtTexts);
    }
    ignoreFileSizeSignal();

    // The main window creates the about window, hidden, and deletes it; closing the main
    // window ends the program even while the about window is shown.
    TForm1 Form1;
    Form1.show();
    // Once the window is up, so the question about a picture left by a crash has it behind.
    QTimer::singleShot(0, &Form1, &TForm1::offerRecoveredPictures);
    return app.exec();
}
