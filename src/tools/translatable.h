#pragma once

// Marks a French text of the core that the window shows, so that the window can show it in the
// user's language: QT_TRANSLATE_NOOP(context, text) is the text itself, unchanged, and the
// window passes it through QCoreApplication::translate(context, text) where it shows it.
//
// The core has no Qt, but Qt's translation tools (lupdate) find only Qt's own macro names, so
// the core marks its texts with Qt's name, defined here as Qt defines it (the same tokens, so
// that a file that also includes Qt sees no redefinition). The contexts say where a text is
// shown or the file that holds them: "HistoryLabels" for the steps' names in Annuler and
// Rétablir, "TextComments" and "UnicodeLines" for the items of Exporter's lists.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
