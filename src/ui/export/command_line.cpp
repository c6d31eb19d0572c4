#include "ui/export/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

namespace viv::ui {

namespace {

const QCommandLineOption& helpOption() {
    static const QCommandLineOption option({QStringLiteral("h"), QStringLiteral("help")},
                                           QStringLiteral("Affiche cette aide."));
    return option;
}

const QCommandLineOption& versionOption() {
    static const QCommandLineOption option({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Affiche la version du programme."));
    return option;
}

const QCommandLineOption& exportOption() {
    static const QCommandLineOption option(
        QStringLiteral("export"),
        QStringLiteral("Écrit le dessin de FICHIER dans SORTIE, sans fenêtre. Le format suit le "
                       "suffixe de SORTIE : .png, .svg, .html ou .txt (texte UTF-8)."),
        QStringLiteral("SORTIE"));
    return option;
}

const QCommandLineOption& scaleOption() {
    static const QCommandLineOption option(
        QStringLiteral("scale"),
        QStringLiteral("Échelle de l'image PNG, de 1 à 4 : une cellule fait 8 x 15 pixels à "
                       "l'échelle 1 (par défaut)."),
        QStringLiteral("N"));
    return option;
}

// Our own help and version options rather than Qt's, whose descriptions Qt's French
// translation leaves in English; the help also leaves out Qt's own options.
void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Vivurovad : des dessins faits de caractères, sur une grille de cellules."));
    parser.addOption(helpOption());
    parser.addOption(versionOption());
    parser.addOption(exportOption());
    parser.addOption(scaleOption());
    parser.addPositionalArgument(
        QStringLiteral("FICHIER"),
        QStringLiteral("Le dessin (fichier texte) à ouvrir, ou à exporter avec --export."),
        QStringLiteral("[FICHIER]"));
}

QString asTyped(const QString& optionName) {
    return (optionName.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + optionName;
}

CommandLine malformed(const QString& error) {
    CommandLine command;
    command.Do = CommandLine::Action::Malformed;
    command.Error = error + QStringLiteral(" Voir « vivurovad --help ».");
    return command;
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return malformed(QStringLiteral("Option inconnue : %1.").arg(asTyped(unknown.first())));
        return malformed(parser.errorText());
    }

    CommandLine command;
    if (parser.isSet(helpOption())) {
        command.Do = CommandLine::Action::ShowHelp;
        return command;
    }
    if (parser.isSet(versionOption())) {
        command.Do = CommandLine::Action::ShowVersion;
        return command;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return malformed(
            QStringLiteral("Un seul fichier à la fois : %1 est de trop.").arg(files[1]));
    command.File = files.value(0);
    if (!parser.isSet(exportOption())) {
        if (parser.isSet(scaleOption()))
            return malformed(QStringLiteral("L'option --scale ne va qu'avec --export."));
        return command;
    }
    if (command.File.isEmpty())
        return malformed(QStringLiteral("Il manque le dessin à exporter, après --export SORTIE."));
    command.Do = CommandLine::Action::Export;
    command.ExportTo = parser.value(exportOption());
    command.Scale = parser.isSet(scaleOption()) ? parser.value(scaleOption()) : QStringLiteral("1");
    return command;
}

QString commandLineHelp() {
    QCommandLineParser parser;
    describe(parser);
    return parser.helpText();
}

QString versionLine() {
    return QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion();
}

}  // namespace viv::ui
