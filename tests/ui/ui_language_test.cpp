#include "ui/language/ui_language.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <ostream>

namespace viv::ui {
// Names the language in a failure.
void PrintTo(UiLanguage language, std::ostream* out) {
    *out << (language == UiLanguage::English ? "English" : "French");
}
}  // namespace viv::ui

using viv::ui::UiLanguage;
using viv::ui::uiLanguageFor;

namespace {

// The user's UI languages as QLocale::uiLanguages() gives them for a locale, and the language
// the program then speaks: English only when English comes first.
TEST(UiLanguageTest, EnglishOnlyWhenTheFirstLanguageIsEnglish) {
    struct Case {
        const char* Name;
        QStringList UiLanguages;
        UiLanguage Expected;
    };
    const Case cases[] = {
        {"LANGUAGE=en", {"en", "en-Latn-US", "en-US"}, UiLanguage::English},
        {"LANG=en_GB.UTF-8", {"en-GB", "en-Latn-GB"}, UiLanguage::English},
        {"underscore form", {"en_US"}, UiLanguage::English},
        {"upper case", {"EN-AU"}, UiLanguage::English},
        {"LANG=fr_FR.UTF-8", {"fr-FR", "fr-Latn-FR", "fr"}, UiLanguage::French},
        {"C and POSIX", {"C"}, UiLanguage::French},
        {"LANG=de_DE.UTF-8", {"de-DE", "de-Latn-DE", "de"}, UiLanguage::French},
        {"French before English", {"fr", "fr-FR", "en", "en-US"}, UiLanguage::French},
        {"German before English", {"de-DE", "en-GB"}, UiLanguage::French},
        {"no language at all", {}, UiLanguage::French},
        {"a language whose code starts with en", {"enm"}, UiLanguage::French},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        EXPECT_EQ(uiLanguageFor(each.UiLanguages), each.Expected);
    }
}

}  // namespace
