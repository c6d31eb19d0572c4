/*
 * Pins down how Windows-1252 bytes become Qt text and go back, and how a picture's bytes are shown
 * on the canvas. Every byte must convert to one character and return unchanged. The shown form may
 * differ from the converted one: controls become blanks and undefined bytes boxes. Text with a
 * character outside the code page gives no bytes at all.
 */
#include "ui/render/cp1252_text.h"

#include <gtest/gtest.h>

#include <string>

using namespace viv::ui;

namespace {

TEST(Cp1252Text, EachByteIsItsCodePageCharacter) {
    struct Case {
        const char* what;
        unsigned char byte;
        char16_t character;
    };
    const Case cases[] = {
        {"ASCII", 'A', u'A'},
        {"euro sign", 0x80, u'\u20AC'},
        {"en dash, one of the brushes", 0x96, u'\u2013'},
        {"Latin-1", 0xE9, u'\u00E9'},
        {"undefined: its C1 control, as Windows does", 0x81, u'\u0081'},
        {"control", 0x01, u'\u0001'},
        {"last byte", 0xFF, u'\u00FF'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fromCp1252(c.byte), QString(QChar(c.character)));
        // Set between two letters, the byte must leave its neighbours and their order alone: 0x80
        // gives x€y. The cast is needed because braces refuse to narrow an unsigned char.
        const std::string bytes{'x', static_cast<char>(c.byte), 'y'};
        EXPECT_EQ(fromCp1252(bytes), QStringLiteral("x") + QChar(c.character) + u'y');
    }
}

TEST(Cp1252Text, EveryByteComesBackThroughQtText) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const QString text = fromCp1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(toCp1252(text), all);
}

TEST(Cp1252Text, ShownCharactersFollowTheCanvas) {
    struct Case {
        const char* what;
        std::string bytes;
        QString shown;
    };
    // The first row gives its length, 4, because it starts with a zero byte, where a plain literal
    // would end at once.
    const Case cases[] = {
        {"controls are blank", std::string("\x00\x01\x1F\x7F", 4), QStringLiteral("    ")},
        {"the five undefined bytes are boxes", "\x81\x8D\x8F\x90\x9D",
         QStringLiteral("\u25AF\u25AF\u25AF\u25AF\u25AF")},
        {"characters are themselves", "a \x80\x96\xE9\xA0",
         QStringLiteral("a \u20AC\u2013\u00E9\u00A0")},
        {"one cell a byte, in order", "\x01x\x81", QStringLiteral(" x\u25AF")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shownCharacters(c.bytes), c.shown);
    }
    EXPECT_EQ(shownCharacters(""), QString());
}

TEST(Cp1252Text, TextOutsideTheCodePageHasNoBytes) {
    EXPECT_EQ(toCp1252(QStringLiteral("d\u00e9j\u00e0 \u2013")), std::string("d\xe9j\xe0 \x96"));
    // Empty text converts to an empty string, which is not the nullopt of a refusal.
    EXPECT_EQ(toCp1252(QString()), std::string());
    EXPECT_EQ(toCp1252(QStringLiteral("ok \u0416")), std::nullopt);            // Cyrillic
    EXPECT_EQ(toCp1252(QString::fromUtf8("\xF0\x9F\x99\x82")), std::nullopt);  // beyond 16 bits
    EXPECT_EQ(toCp1252(QString(QChar(0xD800))), std::nullopt);                 // a lone surrogate
}

}  // namespace
