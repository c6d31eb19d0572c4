/*
 * Turns the program's arguments into a CommandLine value saying what to do, or what is wrong with
 * them, without opening a picture or printing anything. The options are declared once, in
 * describe, which both the parsing and the help text go through, so the two list the same options.
 * parseCommandLine then checks in a fixed order: syntax, help and version, the number of files,
 * the options that need --export, and last the export's own details. The first complaint ends the
 * parsing, and each one is wrapped by malformed, which adds the pointer to the help.
 */
#include "ui/export/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <optional>
#include <string_view>

#include "ui/export/picture_export.h"

namespace viv::ui {

namespace {

// The options are made at each call rather than once: the first parse comes before any
// translator is installed, the help and the complaints after.
QCommandLineOption helpOption() {
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                              QCoreApplication::translate("CommandLine", "Affiche cette aide."));
}

QCommandLineOption versionOption() {
    return QCommandLineOption(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Affiche la version du programme."));
}

QCommandLineOption exportOption() {
    // The third argument names the value, and having one is what makes the option take a value at
    // all; the help and version options have none.
    return QCommandLineOption(
        QStringLiteral("export"),
        QCoreApplication::translate("CommandLine",
                                    "Écrit le dessin de FICHIER dans SORTIE, sans fenêtre. "
                                    "Le format suit le suffixe de SORTIE : .png, .svg, .html ou "
                                    ".txt (texte UTF-8)."),
        QCoreApplication::translate("CommandLine", "SORTIE"));
}

QCommandLineOption scaleOption() {
    return QCommandLineOption(
        QStringLiteral("scale"),
        QCoreApplication::translate("CommandLine",
                                    "Échelle de l'image PNG, de 1 à 4 : une cellule fait 8 x 15 "
                                    "pixels à l'échelle 1 (par défaut)."),
        QStringLiteral("N"));
}

// "a, b, c ou d": the last two joined by the language's "or".
QString listOf(QStringList words) {
    // Needs at least one word, as takeLast on an empty list is not allowed, and two to read well.
    // For a, b and c, the last is c, the rest joins to "a, b", and the result is "a, b ou c".
    const QString last = words.takeLast();
    return QCoreApplication::translate("CommandLine", "%1 ou %2")
        .arg(words.join(QStringLiteral(", ")), last);
}

// The forms --comment takes, "slashes, hash, ... ou markdown", or each followed by its marker.
enum class Markers { Left, Shown };
QString commentWords(Markers markers) {
    QStringList words;
    for (const viv::CommentStyle& style : viv::kCommentStyles) {
        // A style without a word cannot be typed after --comment, so it is not offered as a
        // choice.
        if (style.Word.empty()) continue;
        words.append(
            markers == Markers::Shown
                ? commentFormShown(style.Form)
                : QString::fromUtf8(style.Word.data(), static_cast<qsizetype>(style.Word.size())));
    }
    return listOf(words);
}

QCommandLineOption commentOption() {
    return QCommandLineOption(
        QStringLiteral("comment"),
        QCoreApplication::translate("CommandLine",
                                    "Écrit le texte UTF-8 (SORTIE en .txt) en commentaire de code, "
                                    "de la FORME : %1.")
            .arg(commentWords(Markers::Shown)),
        QCoreApplication::translate("CommandLine", "FORME"));
}

// The styles --lines takes, "ascii, single, ... ou heavy".
QString lineStyleWords() {
    // Built from the same table that the help and the complaints about --lines draw on, so a style
    // added there shows up in each of them.
    QStringList words;
    for (const viv::LineStyleName& style : viv::kLineStyles)
        words.append(
            QString::fromUtf8(style.Word.data(), static_cast<qsizetype>(style.Word.size())));
    return listOf(words);
}

QCommandLineOption linesOption() {
    return QCommandLineOption(
        QStringLiteral("lines"),
        QCoreApplication::translate("CommandLine",
                                    "Écrit les traits du dessin (- | + et les pointes < > ^ v) en "
                                    "caractères Unicode de boîte, quel que soit le format, du "
                                    "STYLE : %1 (ascii, par défaut, les laisse tels quels).")
            .arg(lineStyleWords()),
        QCoreApplication::translate("CommandLine", "STYLE"));
}

QString missingLineStyle() {
    return QCoreApplication::translate("CommandLine",
                                       "Il manque le style des traits après --lines : %1.")
        .arg(lineStyleWords());
}

// Our own help and version options rather than Qt's, whose descriptions Qt's French
// translation leaves in English; the help also leaves out Qt's own options.
void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Vivurovad : des dessins faits de caractères, sur une grille de cellules."));
    parser.addOption(helpOption());
    parser.addOption(versionOption());
    parser.addOption(exportOption());
    parser.addOption(scaleOption());
    parser.addOption(commentOption());
    parser.addOption(linesOption());
    // This only feeds the help text: the parser enforces neither the presence nor the number of
    // positional arguments, so parseCommandLine counts them itself.
    parser.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "FICHIER"),
        QCoreApplication::translate("CommandLine",
                                    "Le dessin (fichier texte) à ouvrir, ou à exporter avec "
                                    "--export. Écrit en UTF-8, il fait demander à l'ouverture "
                                    "s'il faut le convertir en Windows-1252 ; --export en lit les "
                                    "octets tels quels."),
        QCoreApplication::translate("CommandLine", "[FICHIER]"));
}

// The parser reports option names without their dashes. One letter gets one dash and longer names
// two: "x" becomes "-x" and "scal" becomes "--scal".
QString asTyped(const QString& optionName) {
    return (optionName.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + optionName;
}

CommandLine malformed(const QString& error) {
    // Starts from a fresh value, so nothing read before the error, such as the file or the export
    // target, reaches the caller.
    CommandLine command;
    command.Do = CommandLine::Action::Malformed;
    command.Error =
        QCoreApplication::translate("CommandLine", "%1 Voir « vivurovad --help ».").arg(error);
    return command;
}

QString missingCommentForm() {
    return QCoreApplication::translate("CommandLine",
                                       "Il manque la forme du commentaire après --comment : %1.")
        .arg(commentWords(Markers::Left));
}

// --comment's form, or (Error not empty) what makes the command line malformed: a missing or
// unknown word, or SORTIE in another format than UTF-8 text. Every complaint lists the forms.
struct CommentChoice {
    viv::CommentForm Form = viv::CommentForm::None;
    QString Error;
};
// The word is checked before the output's format. With "hash" and "dessin.png" the word passes and
// the .png is what gets refused; an unknown word with the same output is reported as unknown.
CommentChoice commentChoiceOf(const QString& word, const QString& exportTo) {
    // Reached with "--comment=" or an explicit empty argument, which the parser accepts as a
    // value. An option with nothing after it fails earlier, in parser.parse.
    if (word.isEmpty()) return {viv::CommentForm::None, missingCommentForm()};
    const std::optional<viv::CommentForm> form = viv::CommentFormOfWord(word.toStdString());
    if (!form) {
        return {viv::CommentForm::None,
                QCoreApplication::translate("CommandLine",
                                            "Forme de commentaire inconnue : %1 (au choix : %2).")
                    .arg(word, commentWords(Markers::Left))};
    }
    if (exportFormatOfName(exportTo) != ExportFormat::Text) {
        return {viv::CommentForm::None,
                QCoreApplication::translate("CommandLine",
                                            "L'option --comment ne va qu'avec un export en texte "
                                            "UTF-8 (SORTIE en .txt), sous la forme %1.")
                    .arg(commentWords(Markers::Left))};
    }
    return {*form, QString()};
}

// QCommandLineParser's own complaint about a missing value names no choices: --comment's and
// --lines's have to.
bool lacksItsValue(const QStringList& arguments, QStringView option) {
    // Looking at the last argument is enough, because anywhere else the option takes the next
    // argument as its value. The size test keeps the program's own name, the first argument, from
    // being taken for an option.
    return arguments.size() > 1 && arguments.last() == option;
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    // parse only returns false on an error, where process would print a message and exit; here the
    // caller decides what to do with the complaint.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        // Unknown options are reported ahead of missing values, and only the first one is named.
        if (!unknown.isEmpty())
            return malformed(QCoreApplication::translate("CommandLine", "Option inconnue : %1.")
                                 .arg(asTyped(unknown.first())));
        if (lacksItsValue(arguments, u"--comment")) return malformed(missingCommentForm());
        if (lacksItsValue(arguments, u"--lines")) return malformed(missingLineStyle());
        // Other failures keep Qt's wording, such as --export at the end of the line without its
        // value.
        return malformed(parser.errorText());
    }

    CommandLine command;
    // The parser looks options up by name, so a newly made helpOption finds the one added in
    // describe. Help wins over version, and both win over the checks below: "--help a.txt b.txt"
    // shows the help instead of complaining about b.txt.
    if (parser.isSet(helpOption())) {
        command.Do = CommandLine::Action::ShowHelp;
        return command;
    }
    if (parser.isSet(versionOption())) {
        command.Do = CommandLine::Action::ShowVersion;
        return command;
    }
    const QStringList files = parser.positionalArguments();
    // files[1] is the first file too many: for "a.txt b.txt c.txt" the message names b.txt.
    if (files.size() > 1)
        return malformed(QCoreApplication::translate("CommandLine",
                                                     "Un seul fichier à la fois : %1 est de trop.")
                             .arg(files[1]));
    // value(0) gives an empty string when no file was named, which is accepted here and refused
    // only for an export.
    command.File = files.value(0);
    // Without --export the other export options are refused rather than ignored, so a forgotten
    // --export is noticed.
    if (!parser.isSet(exportOption())) {
        if (parser.isSet(scaleOption()))
            return malformed(QCoreApplication::translate(
                "CommandLine", "L'option --scale ne va qu'avec --export."));
        if (parser.isSet(commentOption()))
            return malformed(QCoreApplication::translate(
                "CommandLine", "L'option --comment ne va qu'avec --export."));
        if (parser.isSet(linesOption()))
            return malformed(QCoreApplication::translate(
                "CommandLine", "L'option --lines ne va qu'avec --export."));
        // Do keeps its default here, and File may be empty.
        return command;
    }
    command.ExportTo = parser.value(exportOption());
    // Before the missing picture: "--comment FICHIER" without a form took the picture for one.
    if (parser.isSet(commentOption())) {
        // ExportTo has to be set by now, since the form is checked against its suffix. When
        // --comment is repeated, value returns the last one, and only that one is checked.
        const CommentChoice comment =
            commentChoiceOf(parser.value(commentOption()), command.ExportTo);
        if (!comment.Error.isEmpty()) return malformed(comment.Error);
        command.Comment = comment.Form;
    }
    // Before the missing picture too: "--lines FICHIER" took the picture for a style. Each
    // word given is checked, the last one applying: a wrong one is never passed over.
    for (const QString& word : parser.values(linesOption())) {
        // As with --comment, this catches "--lines=" and an explicit empty argument, which parse
        // lets through.
        if (word.isEmpty()) return malformed(missingLineStyle());
        const std::optional<viv::LineStyle> style = viv::LineStyleOfWord(word.toStdString());
        if (!style) {
            return malformed(QCoreApplication::translate(
                                 "CommandLine", "Style de traits inconnu : %1 (au choix : %2).")
                                 .arg(word, lineStyleWords()));
        }
        command.Lines = *style;
    }
    // An export cannot do without a picture, unlike a plain start. This comes last so that a file
    // name swallowed by --comment or --lines is reported as a wrong word instead.
    if (command.File.isEmpty())
        return malformed(QCoreApplication::translate(
            "CommandLine", "Il manque le dessin à exporter, après --export SORTIE."));
    // Set only after the checks above have passed, so a command marked Export always has a
    // picture's name.
    command.Do = CommandLine::Action::Export;
    // The scale is handed on as typed, with "1" when the option is absent; it is neither converted
    // to a number nor compared with the range in the help here.
    command.Scale = parser.isSet(scaleOption()) ? parser.value(scaleOption()) : QStringLiteral("1");
    return command;
}

QString commandLineHelp() {
    // A described parser is enough for the help text; no arguments need to be parsed first.
    QCommandLineParser parser;
    describe(parser);
    return parser.helpText();
}

QString versionLine() {
    // Both parts are read from the application's static properties at the call, so they must be
    // set before it. They are joined by a single space.
    return QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion();
}

}  // namespace viv::ui
