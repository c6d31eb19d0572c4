#include "ui/language/ui_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace viv::ui {

namespace {

// The program's English, compiled from translations/*.ts while building (src/ui/language).
const QString kEnglishTexts = QStringLiteral(":/translations/vivurovad_en.qm");

// What useUiLanguage installed: its own texts and Qt's, owned by the application.
QPointer<QTranslator> ProgramTexts;
QPointer<QTranslator> QtTexts;

void drop(QPointer<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

// Loaded and installed, or deleted and null when there is nothing to load.
QTranslator* installed(QTranslator* translator, bool loaded) {
    if (!loaded) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

}  // namespace

UiLanguage uiLanguageFor(const QStringList& uiLanguages) {
    if (uiLanguages.isEmpty()) return UiLanguage::French;
    const QString& first = uiLanguages.constFirst();
    const bool english = first.startsWith(QLatin1String("en"), Qt::CaseInsensitive) &&
                         (first.size() == 2 || first.at(2) == u'-' || first.at(2) == u'_');
    return english ? UiLanguage::English : UiLanguage::French;
}

UiLanguage systemUiLanguage() {
    return uiLanguageFor(QLocale::system().uiLanguages());
}

void useUiLanguage(UiLanguage language) {
    drop(ProgramTexts);
    drop(QtTexts);
    QCoreApplication* app = QCoreApplication::instance();
    if (language == UiLanguage::English) {
        auto* texts = new QTranslator(app);
        ProgramTexts = installed(texts, texts->load(kEnglishTexts));
        return;
    }
    // Qt's French: the standard buttons read "Annuler", the file dialogs speak French like the
    // rest of the program, and so do the command line's headings and errors.
    auto* qt = new QTranslator(app);
    QtTexts = installed(qt, qt->load(QStringLiteral("qtbase_fr"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

}  // namespace viv::ui
