#pragma once

#include <QStringList>

namespace viv::ui {

// The language of the program's texts. The sources are written in French, so French needs
// no translation of the program's own; English comes from translations/vivurovad_en.ts, built
// into the program.
enum class UiLanguage { French, English };

// English when the first of the user's UI languages (QLocale::uiLanguages(), which follows
// LANGUAGE, then LC_ALL, LC_MESSAGES and LANG) is English: "en", "en-GB", "en_US"...; French
// for every other language, and for the C and POSIX locales ("C"), whose users asked for none.
UiLanguage uiLanguageFor(const QStringList& uiLanguages);

// The language the system's locale asks for, as above.
UiLanguage systemUiLanguage();

// Installs the program's texts in `language`, and Qt's own (the standard buttons, the file
// dialogs) to match: Qt's French from Qt's translations folder, while Qt's English is built in.
// Needs the application object; call it before any text is made. A later call replaces what an
// earlier one installed.
void useUiLanguage(UiLanguage language);

}  // namespace viv::ui
