// Bad input to `vivurovad --export`: each case's exit code (1 for a file or a value at fault, an
// output that is the picture itself, or a comment form that cannot carry the picture; 2 for a
// malformed command line), its one French line on stderr, nothing on stdout, and the folder
// exactly as it was: no output file, no leftover of the atomic write, an existing output and the
// picture untouched, whatever its name. Then an output written on a folder that cannot be
// synced: exit code 1 and its line, the output in place.
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include "support/folder_files.h"
#include "support/program_run.h"

namespace {

using support::entries;

const QByteArray kKept = "une sortie d'avant, à garder\n";

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool putFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool hardLink(const QString& file, const QString& link) {
    return ::link(QFile::encodeName(file).constData(), QFile::encodeName(link).constData()) == 0;
}

// Every file's bytes by name (through links), so that a file written over in place, or a link
// replaced by a file, shows.
QMap<QString, QByteArray> contentsOf(const QString& folder) {
    QMap<QString, QByteArray> contents;
    for (const QString& name : entries(folder)) {
        const QString path = QDir(folder).filePath(name);
        contents[name] = QFileInfo(path).isSymLink() ? "-> " + contentOf(path) : contentOf(path);
    }
    return contents;
}

}  // namespace

class CommandLineFaultsTest : public QObject {
    Q_OBJECT

  private slots:
    void refusesBadInput_data();
    void refusesBadInput();
    void writtenOnAFolderThatCannotBeSynced_data();
    void writtenOnAFolderThatCannotBeSynced();
};

void CommandLineFaultsTest::refusesBadInput_data() {
    QTest::addColumn<QStringList>("arguments");    // "%D" stands for the case's folder
    QTest::addColumn<int>("fileSizeLimitBlocks");  // ulimit -f for the run; 0 for none
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");  // stderr's one line, without its line break

    const QString picture = QStringLiteral("%D/dessin.txt");
    auto row = [&](const char* name, QStringList arguments, int exitCode, const char* message,
                   int fileSizeLimit = 0) {
        QTest::newRow(name) << arguments << fileSizeLimit << exitCode << QString::fromUtf8(message);
    };
    row("missing picture", {"--export", "%D/x.png", "%D/absent.txt"}, 1,
        "vivurovad: Ne peut ouvrir le fichier %D/absent.txt.");
    row("picture is a folder", {"--export", "%D/x.txt", "%D/dossier.svg"}, 1,
        "vivurovad: Ne peut ouvrir le fichier %D/dossier.svg.");
    row("existing output kept when the picture is unreadable",
        {"--export", "%D/garde.png", "%D/absent.txt"}, 1,
        "vivurovad: Ne peut ouvrir le fichier %D/absent.txt.");
    row("output in a missing folder", {"--export", "%D/absent/x.png", picture}, 1,
        "vivurovad: Ne peut créer le fichier %D/absent/x.png.");
    row("output is a folder", {"--export", "%D/dossier.svg", picture}, 1,
        "vivurovad: Ne peut créer le fichier %D/dossier.svg.");
    row("output cut by the file-size limit", {"--export", "%D/x.txt", picture}, 1,
        "vivurovad: Erreur à l'enregistrement de flux dans le fichier %D/x.txt.", 1);
    row("existing output kept when the write fails", {"--export", "%D/garde.png", picture}, 1,
        "vivurovad: Erreur à l'enregistrement de flux dans le fichier %D/garde.png.", 1);
    row("unknown suffix", {"--export", "%D/x.jpg", picture}, 1,
        "vivurovad: Format inconnu pour le fichier %D/x.jpg : son nom doit finir par .png, .svg, "
        ".html ou .txt.");
    row("no suffix", {"--export", "%D/png", picture}, 1,
        "vivurovad: Format inconnu pour le fichier %D/png : son nom doit finir par .png, .svg, "
        ".html ou .txt.");
    row("htm is not html", {"--export", "%D/x.htm", picture}, 1,
        "vivurovad: Format inconnu pour le fichier %D/x.htm : son nom doit finir par .png, .svg, "
        ".html ou .txt.");
    // "%2" is quoted as typed, not taken for a place of the message.
    for (const char* scale : {"0", "5", "deux", "1.5", "-1", " 2", "", "%2"}) {
        const QByteArray name = "scale \"" + QByteArray(scale) + '"';
        const QByteArray message =
            "vivurovad: Échelle invalide : " + QByteArray(scale) + " (un nombre entier de 1 à 4).";
        row(name.constData(), {"--export", "%D/x.png", "--scale", scale, picture}, 1,
            message.constData());
    }
    row("no picture after --export", {"--export", "%D/x.png"}, 2,
        "vivurovad: Il manque le dessin à exporter, après --export SORTIE. Voir « vivurovad "
        "--help ».");
    row("--export without its value", {"--export"}, 2,
        "vivurovad: Valeur manquante après \"--export\". Voir « vivurovad --help ».");
    row("unknown option", {"--couleur", "rouge", picture}, 2,
        "vivurovad: Option inconnue : --couleur. Voir « vivurovad --help ».");
    row("unknown short option", {"-x", picture}, 2,
        "vivurovad: Option inconnue : -x. Voir « vivurovad --help ».");
    row("two pictures", {"--export", "%D/x.png", picture, "%D/autre.txt"}, 2,
        "vivurovad: Un seul fichier à la fois : %D/autre.txt est de trop. Voir « vivurovad "
        "--help ».");
    row("--scale without --export", {"--scale", "2", picture}, 2,
        "vivurovad: L'option --scale ne va qu'avec --export. Voir « vivurovad --help ».");

    // --comment: each complaint lists the forms.
    const QByteArray forms = "slashes, hash, dashes, semicolon, block ou markdown";
    const QByteArray notText =
        "vivurovad: L'option --comment ne va qu'avec un export en texte "
        "UTF-8 (SORTIE en .txt), sous la forme " +
        forms + ". Voir « vivurovad --help ».";
    const QByteArray missing =
        "vivurovad: Il manque la forme du commentaire après --comment : " + forms +
        ". Voir « vivurovad --help ».";
    auto unknownForm = [&](const char* word) {
        return "vivurovad: Forme de commentaire inconnue : " + QByteArray(word) +
               " (au choix : " + forms + "). Voir « vivurovad --help ».";
    };
    row("--comment with a PNG", {"--export", "%D/x.png", "--comment", "hash", picture}, 2,
        notText.constData());
    row("--comment with an SVG", {"--export", "%D/x.svg", picture, "--comment=block"}, 2,
        notText.constData());
    row("--comment with an unknown suffix", {"--export", "%D/x.jpg", "--comment", "hash", picture},
        2, notText.constData());
    row("existing output kept on a --comment with a PNG",
        {"--export", "%D/garde.png", "--comment", "slashes", picture}, 2, notText.constData());
    row("unknown comment form", {"--export", "%D/x.txt", "--comment", "xml", picture}, 2,
        unknownForm("xml").constData());
    row("comment form in capitals", {"--export", "%D/x.txt", "--comment", "HASH", picture}, 2,
        unknownForm("HASH").constData());
    row("comment form left out, the picture taken for it",
        {"--export", "%D/x.txt", "--comment", picture}, 2,
        unknownForm("%D/dessin.txt").constData());
    row("--comment last, without its form", {"--export", "%D/x.txt", picture, "--comment"}, 2,
        missing.constData());
    row("--comment= with an empty form", {"--export", "%D/x.txt", "--comment=", picture}, 2,
        missing.constData());
    row("--comment without --export", {"--comment", "hash", picture}, 2,
        "vivurovad: L'option --comment ne va qu'avec --export. Voir « vivurovad --help ».");

    // --lines, with any format: each complaint lists the styles.
    const QByteArray styles = "ascii, single, rounded, double ou heavy";
    const QByteArray missingStyle =
        "vivurovad: Il manque le style des traits après --lines : " + styles +
        ". Voir « vivurovad --help ».";
    auto unknownStyle = [&](const char* word) {
        return "vivurovad: Style de traits inconnu : " + QByteArray(word) +
               " (au choix : " + styles + "). Voir « vivurovad --help ».";
    };
    row("unknown line style", {"--export", "%D/x.png", "--lines", "bold", picture}, 2,
        unknownStyle("bold").constData());
    row("line style in capitals", {"--export", "%D/x.svg", "--lines=Single", picture}, 2,
        unknownStyle("Single").constData());
    row("existing output kept on an unknown line style",
        {"--export", "%D/garde.txt", "--lines", "fins", picture}, 2,
        unknownStyle("fins").constData());
    row("line style left out, the picture taken for it",
        {"--export", "%D/x.html", "--lines", picture}, 2,
        unknownStyle("%D/dessin.txt").constData());
    row("--lines last, without its style", {"--export", "%D/x.txt", picture, "--lines"}, 2,
        missingStyle.constData());
    row("--lines= with an empty style", {"--export", "%D/x.png", "--lines=", picture}, 2,
        missingStyle.constData());
    // Given twice, each style is checked, not only the last.
    row("an unknown line style before a known one",
        {"--export", "%D/garde.txt", "--lines", "fins", "--lines", "single", picture}, 2,
        unknownStyle("fins").constData());
    row("an empty line style before a known one",
        {"--export", "%D/x.png", "--lines=", "--lines=double", picture}, 2,
        missingStyle.constData());
    row("--lines without --export", {"--lines", "single", picture}, 2,
        "vivurovad: L'option --lines ne va qu'avec --export. Voir « vivurovad --help ».");

    // The picture is never its own export, by whatever name: it would be lost to UTF-8 text.
    auto itself = [](const char* out, const char* file) {
        return QByteArray("vivurovad: ") + out + " est le fichier " + file +
               " lui-même : il ne sera pas remplacé.";
    };
    row("output is the picture", {"--export", picture, picture}, 1,
        itself("%D/dessin.txt", "%D/dessin.txt").constData());
    row("output is the picture by another path", {"--export", "%D/../%B/dessin.txt", picture}, 1,
        itself("%D/../%B/dessin.txt", "%D/dessin.txt").constData());
    row("output is a hard link to the picture", {"--export", "%D/lien-dur.txt", picture}, 1,
        itself("%D/lien-dur.txt", "%D/dessin.txt").constData());
    row("output is a symbolic link to the picture", {"--export", "%D/lien.txt", picture}, 1,
        itself("%D/lien.txt", "%D/dessin.txt").constData());
    row("picture through a symbolic link to the output", {"--export", picture, "%D/lien.txt"}, 1,
        itself("%D/dessin.txt", "%D/lien.txt").constData());
    row("output is the picture, in a comment form",
        {"--export", picture, "--comment=hash", picture}, 1,
        itself("%D/dessin.txt", "%D/dessin.txt").constData());

    // A comment form that cannot carry the picture: the first line at fault and a form that can.
    row("slashes and a line ending in a backslash",
        {"--export", "%D/garde.txt", "--comment", "slashes", "%D/oblique.txt"}, 1,
        "vivurovad: Le commentaire slashes (//) ne peut contenir la ligne 2 du dessin, qui finit "
        "par \\ et lui joindrait la ligne suivante : la forme block (/* */) le peut.");
    row("slashes and a trigraph of a backslash",
        {"--export", "%D/x.txt", "--comment", "slashes", "%D/trigraphe.txt"}, 1,
        "vivurovad: Le commentaire slashes (//) ne peut contenir la ligne 1 du dessin, qui finit "
        "par ?\?/ et lui joindrait la ligne suivante : la forme block (/* */) le peut.");
    row("slashes and a Java line break",
        {"--export", "%D/x.txt", "--comment", "slashes", "%D/java.txt"}, 1,
        "vivurovad: Le commentaire slashes (//) ne peut contenir la ligne 1 du dessin, qui "
        "contient \\u000A et le fermerait : la forme block (/* */) le peut.");
    row("semicolon and a line ending in a backslash",
        {"--export", "%D/x.txt", "--comment", "semicolon", "%D/oblique.txt"}, 1,
        "vivurovad: Le commentaire semicolon (;) ne peut contenir la ligne 2 du dessin, qui finit "
        "par \\ et lui joindrait la ligne suivante : la forme hash (#) le peut.");
    row("block and the end of a comment",
        {"--export", "%D/garde.txt", "--comment=block", "%D/fin.txt"}, 1,
        "vivurovad: Le commentaire block (/* */) ne peut contenir la ligne 3 du dessin, qui "
        "contient */ et le fermerait : la forme slashes (//) le peut.");
    row("block, and slashes cannot either",
        {"--export", "%D/x.txt", "--comment=block", "%D/deux.txt"}, 1,
        "vivurovad: Le commentaire block (/* */) ne peut contenir la ligne 1 du dessin, qui "
        "contient */ et le fermerait : la forme markdown (```) le peut.");
    row("slashes, and block cannot either",
        {"--export", "%D/x.txt", "--comment=slashes", "%D/deux.txt"}, 1,
        "vivurovad: Le commentaire slashes (//) ne peut contenir la ligne 2 du dessin, qui finit "
        "par \\ et lui joindrait la ligne suivante : la forme markdown (```) le peut.");
}

void CommandLineFaultsTest::refusesBadInput() {
    QFETCH(QStringList, arguments);
    QFETCH(int, fileSizeLimitBlocks);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A picture whose every export is well past one 1,024-byte block, a PNG included (its
    // characters vary, so that it does not compress to almost nothing); a folder; an earlier
    // output.
    QByteArray picture;
    for (int row = 0; row < 60; ++row) {
        for (int col = 0; col < 40; ++col) picture += char('!' + (row * 7 + col * col) % 90);
        picture += "\r\n";
    }
    QVERIFY(putFile(folder.filePath(QStringLiteral("dessin.txt")), picture));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("dossier.svg")));
    QVERIFY(putFile(folder.filePath(QStringLiteral("garde.png")), kKept));
    QVERIFY(putFile(folder.filePath(QStringLiteral("garde.txt")), kKept));
    // The picture under two more names.
    QVERIFY(hardLink(folder.filePath(QStringLiteral("dessin.txt")),
                     folder.filePath(QStringLiteral("lien-dur.txt"))));
    QVERIFY(QFile::link(QStringLiteral("dessin.txt"), folder.filePath(QStringLiteral("lien.txt"))));
    // Pictures that some comment forms cannot carry: a line ending in a backslash (then spaces
    // and a tab, which the export trims), a trigraph of one, a Java escape of a line break, the
    // end of a block comment, and both of the last kinds.
    QVERIFY(putFile(folder.filePath(QStringLiteral("oblique.txt")), "x\r\n /\\ \t \r\nfin\r\n"));
    QVERIFY(putFile(folder.filePath(QStringLiteral("trigraphe.txt")), "a ?\?/\r\n"));
    QVERIFY(putFile(folder.filePath(QStringLiteral("java.txt")), "x \\u000A y\r\n"));
    QVERIFY(putFile(folder.filePath(QStringLiteral("fin.txt")), "a\r\n\\/\r\n / */ \r\n"));
    QVERIFY(putFile(folder.filePath(QStringLiteral("deux.txt")), "*/\r\n\\\r\n"));
    const QStringList before = entries(folder.path());
    const QMap<QString, QByteArray> contentsBefore = contentsOf(folder.path());

    arguments.replaceInStrings(QStringLiteral("%D"), folder.path());
    arguments.replaceInStrings(QStringLiteral("%B"), QDir(folder.path()).dirName());
    message.replace(QStringLiteral("%D"), folder.path());
    message.replace(QStringLiteral("%B"), QDir(folder.path()).dirName());
    QStringList wrapper;
    if (fileSizeLimitBlocks > 0) {
        wrapper = {"bash", "-c",
                   QStringLiteral("ulimit -f %1; exec \"$@\"").arg(fileSizeLimitBlocks), "bash"};
    }
    const ProgramRun run =
        runProgram(QStringLiteral(VIVUROVAD_PROGRAM), arguments, folder.path(), wrapper);

    QCOMPARE(QString::fromUtf8(run.Err), message + u'\n');
    QCOMPARE(run.Out, QByteArray());
    QCOMPARE(run.ExitCode, exitCode);
    QCOMPARE(entries(folder.path()), before);
    QCOMPARE(contentOf(folder.filePath(QStringLiteral("garde.png"))), kKept);
    QCOMPARE(contentsOf(folder.path()), contentsBefore);
}

// A folder whose sync fails after the rename (file_events): SORTIE is written, but might not
// survive a power cut, which a build script must hear of through the exit code.
void CommandLineFaultsTest::writtenOnAFolderThatCannotBeSynced_data() {
    QTest::addColumn<QString>("output");  // SORTIE's name in the case's folder
    QTest::newRow("new text") << "x.txt";
    QTest::newRow("PNG over an earlier output") << "garde.png";
}

void CommandLineFaultsTest::writtenOnAFolderThatCannotBeSynced() {
    QFETCH(QString, output);
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    QVERIFY(folder.isValid() && elsewhere.isValid());
    const QByteArray picture = "  ====\r\n  =  = \xe9t\xe9\r\n  ====\r\n";
    const QString file = folder.filePath(QStringLiteral("dessin.txt"));
    QVERIFY(putFile(file, picture));
    QVERIFY(putFile(folder.filePath(QStringLiteral("garde.png")), kKept));
    QStringList after = entries(folder.path()) << output;
    after.removeDuplicates();
    after.sort();

    // What the same export writes where the folder syncs.
    const QString expected = elsewhere.filePath(output);
    const ProgramRun synced = runProgram(QStringLiteral(VIVUROVAD_PROGRAM),
                                         {"--export", expected, file}, elsewhere.path());
    QCOMPARE(synced.ExitCode, 0);

    const QString sortie = folder.filePath(output);
    const QStringList preloaded = {
        "env", "LD_PRELOAD=" FILE_EVENTS, "FILE_EVENTS=fail-folder-sync",
        // A sanitizer's runtime checks that it is the first library loaded; the preload is.
        "ASAN_OPTIONS=" + qEnvironmentVariable("ASAN_OPTIONS") + ":verify_asan_link_order=0"};
    const ProgramRun run = runProgram(QStringLiteral(VIVUROVAD_PROGRAM), {"--export", sortie, file},
                                      folder.path(), preloaded);

    QCOMPARE(QString::fromUtf8(run.Err),
             "vivurovad: L'export « " + sortie +
                 " » est écrit, mais pourrait ne pas survivre à une coupure de courant : le "
                 "dossier n'a pas pu être synchronisé.\n");
    QCOMPARE(run.Out, QByteArray());
    QCOMPARE(run.ExitCode, 1);
    QCOMPARE(contentOf(sortie), contentOf(expected));
    QCOMPARE(entries(folder.path()), after);
    QCOMPARE(contentOf(file), picture);
}

QTEST_GUILESS_MAIN(CommandLineFaultsTest)
#include "command_line_faults_test.moc"
