// `vivurovad --export OUT FILE` run as a build script runs it, with no display: each format
// from one small picture, read back as another program would read it (the PNG decoded, the SVG
// parsed as XML, the HTML and the text as bytes); --help and --version.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/rendered_picture.h"
#include "ui/render/tab_view_glyphs.h"

using namespace viv::ui;

namespace {

// A drawn cell, a space, "<", "&" and ">"; é, € and the five undefined bytes; an empty line
// inside; two empty lines at the end, which the export leaves out: 7 columns by 4 rows.
const QByteArray kPicture = "#  <&>\r\n\xE9\x80\x81\x8D\x8F\x90\x9D\r\n\r\nx\r\n\r\n";
const std::vector<std::string> kLines = {"#  <&>", "\xE9\x80\x81\x8D\x8F\x90\x9D", "", "x", "", ""};
constexpr int kCols = 7;
constexpr int kRows = 4;
// The second line as shown in UTF-8: é, €, then five U+25AF boxes.
const QByteArray kSecondLine =
    "\xC3\xA9\xE2\x82\xAC"
    "\xE2\x96\xAF\xE2\x96\xAF\xE2\x96\xAF\xE2\x96\xAF\xE2\x96\xAF";

// For the comment forms: trailing spaces, which a comment leaves out, an empty line inside, é
// and €, and trailing empty lines (no line ends in a backslash, which slashes cannot carry).
const QByteArray kCommented = "  /\\/  \r\n\r\n|\xE9\x80|  \r\nx\r\n\r\n\r\n";
const QByteArray kAccents = "|\xC3\xA9\xE2\x82\xAC|";
// For the forms that carry every picture: runs of backquotes, a line ending in a backslash and
// the end of a C comment.
const QByteArray kPointed = "``` ````\r\na\\\r\n*/\r\n";
// For the line styles: a box with a hyphenated word beside it and an arrow out of it.
const QByteArray kBox = "+--+ a-b\r\n|  |->\r\n+--+\r\n";

enum class Check { Png, Svg, Html, Text };

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QImage cellOf(const QImage& image, int scale, int col, int row) {
    return image.copy(col * 8 * scale, row * 15 * scale, 8 * scale, 15 * scale);
}

int darkPixels(const QImage& cell) {
    int dark = 0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) dark += qGray(cell.pixel(x, y)) < 128;
    return dark;
}

bool allWhite(const QImage& cell) {
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (cell.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

}  // namespace

Q_DECLARE_METATYPE(Check)

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void exportsEachFormat_data();
    void exportsEachFormat();
    void exportsEachCommentForm_data();
    void exportsEachCommentForm();
    void exportsTheLinesInEachFormat_data();
    void exportsTheLinesInEachFormat();
    void replacesAnExistingFile();
    void builtInGlyphsAreTheCanvasFontsAtScaleOne();
    void helpAndVersion_data();
    void helpAndVersion();

  private:
    void checkPng(const QString& path, int scale);
    void checkSvg(const QString& path);
    void checkHtml(const QString& path);
    void checkText(const QString& path);

    QTemporaryDir Folder;
    QString Picture;
};

void CommandLineTest::initTestCase() {
    QVERIFY(Folder.isValid());
    Picture = Folder.filePath(QStringLiteral("dessin.txt"));
    QFile file(Picture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(kPicture), kPicture.size());
    QFile commented(Folder.filePath(QStringLiteral("commentaire.txt")));
    QVERIFY(commented.open(QIODevice::WriteOnly));
    QCOMPARE(commented.write(kCommented), kCommented.size());
    QFile box(Folder.filePath(QStringLiteral("boite.txt")));
    QVERIFY(box.open(QIODevice::WriteOnly));
    QCOMPARE(box.write(kBox), kBox.size());
    QFile pointed(Folder.filePath(QStringLiteral("piquants.txt")));
    QVERIFY(pointed.open(QIODevice::WriteOnly));
    QCOMPARE(pointed.write(kPointed), kPointed.size());
}

void CommandLineTest::exportsEachFormat_data() {
    QTest::addColumn<QString>("out");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Check>("check");
    QTest::addColumn<int>("scale");
    QTest::newRow("png") << "dessin.png" << QStringList() << Check::Png << 1;
    QTest::newRow("png at scale 2") << "x2.png" << QStringList{"--scale", "2"} << Check::Png << 2;
    QTest::newRow("png at scale 4, option after the file")
        << "x4.png" << QStringList{"--scale=4"} << Check::Png << 4;
    QTest::newRow("suffix in capitals") << "MAJ.PNG" << QStringList() << Check::Png << 1;
    QTest::newRow("svg") << "dessin.svg" << QStringList() << Check::Svg << 1;
    QTest::newRow("svg ignores a scale")
        << "s.svg" << QStringList{"--scale", "3"} << Check::Svg << 1;
    QTest::newRow("html") << "dessin.final.html" << QStringList() << Check::Html << 1;
    QTest::newRow("text") << "dessin-utf8.txt" << QStringList() << Check::Text << 1;
}

void CommandLineTest::exportsEachFormat() {
    QFETCH(QString, out);
    QFETCH(QStringList, options);
    QFETCH(Check, check);
    QFETCH(int, scale);
    const QString path = Folder.filePath(out);
    QStringList arguments{"--export", path};
    // One row puts its option after the file: options may come anywhere.
    if (options.value(0).startsWith(QLatin1String("--scale="))) {
        arguments << Picture << options;
    } else {
        arguments << options << Picture;
    }
    const ProgramRun run = runProgram(QStringLiteral(VIVUROVAD_PROGRAM), arguments, Folder.path());
    QCOMPARE(run.Err, QByteArray());
    QCOMPARE(run.Out, QByteArray());
    QCOMPARE(run.ExitCode, 0);
    switch (check) {
        case Check::Png:
            checkPng(path, scale);
            break;
        case Check::Svg:
            checkSvg(path);
            break;
        case Check::Html:
            checkHtml(path);
            break;
        case Check::Text:
            checkText(path);
            break;
    }
}

void CommandLineTest::checkPng(const QString& path, int scale) {
    const QByteArray bytes = contentOf(path);
    QVERIFY(bytes.startsWith("\x89PNG\r\n\x1A\n"));
    QImage image;
    QVERIFY(image.loadFromData(bytes, "PNG"));
    image.convertTo(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(kCols * 8 * scale, kRows * 15 * scale));
    // A drawn cell has ink; a space and a cell past its line's end are white.
    QVERIFY(darkPixels(cellOf(image, scale, 0, 0)) > 4 * scale * scale);
    QVERIFY(allWhite(cellOf(image, scale, 1, 0)));
    QVERIFY(allWhite(cellOf(image, scale, 6, 0)));
    QVERIFY(allWhite(cellOf(image, scale, 0, 2)));
    // An undefined byte shows its box, as on the canvas.
    QVERIFY(darkPixels(cellOf(image, scale, 2, 1)) > 10 * scale);
    // Every pixel as the canvas's glyphs draw it at that scale.
    QCOMPARE(image, viv::test::renderPicture(kLines, scale).convertToFormat(QImage::Format_RGB32));
}

// The glyphs built into the program, which a scale-1 export copies, are those the canvas font
// renders on this machine: the export looks as the window does.
void CommandLineTest::builtInGlyphsAreTheCanvasFontsAtScaleOne() {
    TabGlyphs builtIn;
    builtIn.useBuiltIn();
    TabGlyphs rendered;
    rendered.buildOnly(1, {Qt::black, Qt::white, Qt::white, Qt::black}, std::bitset<256>().set());
    QCOMPARE(builtIn.normalAtlas().size(), rendered.normalAtlas().size());
    QCOMPARE(builtIn.normalAtlas(), rendered.normalAtlas());
    QVERIFY(darkPixels(builtIn.normalAtlas()) > 1000);
}

void CommandLineTest::checkSvg(const QString& path) {
    QXmlStreamReader xml(contentOf(path));
    QStringList texts;
    QString width, height, background;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"svg") {
            width = xml.attributes().value(QStringLiteral("width")).toString();
            height = xml.attributes().value(QStringLiteral("height")).toString();
        } else if (xml.name() == u"rect") {
            background = xml.attributes().value(QStringLiteral("fill")).toString();
        } else if (xml.name() == u"text") {
            texts.append(xml.readElementText());
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(width, QString::number(kCols * 8));
    QCOMPARE(height, QString::number(kRows * 15));
    QCOMPARE(background, QStringLiteral("white"));
    QCOMPARE(texts, (QStringList{"#  <&>", QString::fromUtf8(kSecondLine), "", "x"}));
}

void CommandLineTest::checkHtml(const QString& path) {
    const QByteArray page = contentOf(path);
    QVERIFY(page.startsWith("<!DOCTYPE html>\n"));
    QVERIFY(page.contains("<meta charset=\"utf-8\">"));
    QVERIFY(page.contains("<title>dessin.final</title>"));
    const qsizetype start = page.indexOf("<pre>\n") + 6;
    QCOMPARE(page.mid(start, page.indexOf("</pre>") - start),
             "#  &lt;&amp;&gt;\n" + kSecondLine + "\n\nx");
    QVERIFY(page.endsWith("</html>\n"));
}

void CommandLineTest::checkText(const QString& path) {
    QCOMPARE(contentOf(path), "#  <&>\n" + kSecondLine + "\n\nx\n");
}

void CommandLineTest::exportsEachCommentForm_data() {
    QTest::addColumn<QString>("out");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("picture");  // the picture file; commentaire.txt when empty
    QTest::newRow("slashes") << "c.txt" << QStringList{"--comment", "slashes"}
                             << "//   /\\/\n//\n// " + kAccents + "\n// x\n"
                             << QString();
    QTest::newRow("hash") << "sh.txt" << QStringList{"--comment", "hash"}
                          << "#   /\\/\n#\n# " + kAccents + "\n# x\n"
                          << QString();
    QTest::newRow("dashes") << "sql.txt" << QStringList{"--comment", "dashes"}
                            << "--   /\\/\n--\n-- " + kAccents + "\n-- x\n"
                            << QString();
    QTest::newRow("semicolon, suffix in capitals")
        << "LISP.TXT" << QStringList{"--comment", "semicolon"}
        << ";   /\\/\n;\n; " + kAccents + "\n; x\n"
        << QString();
    QTest::newRow("block, with a scale that text ignores")
        << "bloc.txt" << QStringList{"--comment=block", "--scale", "3"}
        << "/*\n *   /\\/\n *\n * " + kAccents + "\n * x\n */\n"
        << QString();
    QTest::newRow("markdown") << "md.txt" << QStringList{"--comment", "markdown"}
                              << "```\n  /\\/\n\n" + kAccents + "\nx\n```\n"
                              << QString();
    // A fence longer than the longest run of backquotes inside, which cannot close it.
    QTest::newRow("markdown around backquotes")
        << "md-piquant.txt" << QStringList{"--comment", "markdown"}
        << QByteArray("`````\n``` ````\na\\\n*/\n`````\n") << "piquants.txt";
    QTest::newRow("hash around anything")
        << "sh-piquant.txt" << QStringList{"--comment", "hash"}
        << QByteArray("# ``` ````\n# a\\\n# */\n") << "piquants.txt";
    QTest::newRow("dashes around anything")
        << "sql-piquant.txt" << QStringList{"--comment", "dashes"}
        << QByteArray("-- ``` ````\n-- a\\\n-- */\n") << "piquants.txt";
}

// Options after the picture, as they may come anywhere; the bytes exactly.
void CommandLineTest::exportsEachCommentForm() {
    QFETCH(QString, out);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, text);
    QFETCH(QString, picture);
    const QString path = Folder.filePath(out);
    if (picture.isEmpty()) picture = QStringLiteral("commentaire.txt");
    const ProgramRun run = runProgram(
        QStringLiteral(VIVUROVAD_PROGRAM),
        QStringList{"--export", path, Folder.filePath(picture)} + options, Folder.path());
    QCOMPARE(run.Err, QByteArray());
    QCOMPARE(run.Out, QByteArray());
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(contentOf(path), text);
}

// --lines with every format: the text ones byte for byte (or the picture's part of them), the
// PNG by the box's corner drawn where the "+" is, in the style's place.
void CommandLineTest::exportsTheLinesInEachFormat_data() {
    QTest::addColumn<QString>("out");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("expected");  // the text, or a part of the page or image
    QTest::newRow("text, single") << "fins.txt" << QStringList{"--lines", "single"}
                                  << QByteArray("┌──┐ a-b\n│  │─▶\n└──┘\n");
    QTest::newRow("text, ascii") << "ascii.txt" << QStringList{"--lines=ascii"}
                                 << QByteArray("+--+ a-b\n|  |->\n+--+\n");
    QTest::newRow("hash comment, rounded")
        << "arrondis.txt" << QStringList{"--comment", "hash", "--lines", "rounded"}
        << QByteArray("# ╭──╮ a-b\n# │  │─▶\n# ╰──╯\n");
    QTest::newRow("block comment, double")
        << "doubles.txt" << QStringList{"--lines", "double", "--comment=block"}
        << QByteArray("/*\n * ╔══╗ a-b\n * ║  ║═▶\n * ╚══╝\n */\n");
    QTest::newRow("markdown, heavy")
        << "epais.txt" << QStringList{"--comment=markdown", "--lines=heavy"}
        << QByteArray("```\n┏━━┓ a-b\n┃  ┃━▶\n┗━━┛\n```\n");
    QTest::newRow("html, single") << "fins.html" << QStringList{"--lines", "single"}
                                  << QByteArray("<pre>\n┌──┐ a-b\n│  │─▶\n└──┘</pre>");
    QTest::newRow("svg, heavy") << "epais.svg" << QStringList{"--lines", "heavy"}
                                << QByteArray("y=\"27\">┃  ┃━▶</text>");
    QTest::newRow("png, single, scale 2")
        << "fins.png" << QStringList{"--lines", "single", "--scale", "2"} << QByteArray("single");
    QTest::newRow("png, double") << "doubles.png" << QStringList{"--lines", "double"}
                                 << QByteArray("double");
}

void CommandLineTest::exportsTheLinesInEachFormat() {
    QFETCH(QString, out);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, expected);
    const QString path = Folder.filePath(out);
    const ProgramRun run = runProgram(
        QStringLiteral(VIVUROVAD_PROGRAM),
        QStringList{"--export", path} + options + QStringList{Folder.filePath("boite.txt")},
        Folder.path());
    QCOMPARE(run.Err, QByteArray());
    QCOMPARE(run.ExitCode, 0);
    const QByteArray bytes = contentOf(path);
    if (out.endsWith(QLatin1String(".txt"))) {
        QCOMPARE(bytes, expected);
    } else if (!out.endsWith(QLatin1String(".png"))) {
        QVERIFY2(bytes.contains(expected), bytes.constData());
    } else {
        QImage image;
        QVERIFY(image.loadFromData(bytes, "PNG"));
        const int scale = options.contains(QStringLiteral("2")) ? 2 : 1;
        QCOMPARE(image.size(), QSize(8 * 8 * scale, 3 * 15 * scale));
        // The top-left "+" is a corner: its level band runs to the right edge, its upright one
        // to the bottom edge, and nothing reaches the left or the top edge.
        const QImage corner = cellOf(image, scale, 0, 0);
        const auto dark = [&corner](int x, int y) { return qGray(corner.pixel(x, y)) < 128; };
        const int band = expected == "double" ? 6 * scale : 7 * scale;  // the upper band
        const int upright = expected == "double" ? 2 * scale : 3 * scale;
        QVERIFY(dark(8 * scale - 1, band));
        QVERIFY(dark(upright, 15 * scale - 1));
        QVERIFY(!dark(0, band));
        QVERIFY(!dark(upright, 0));
        // The word's hyphen stays a glyph: not the line's band across the whole cell.
        const QImage hyphen = cellOf(image, scale, 6, 0);
        QVERIFY(qGray(hyphen.pixel(0, 7 * scale)) > 128 ||
                qGray(hyphen.pixel(8 * scale - 1, 7 * scale)) > 128);
    }
}

void CommandLineTest::replacesAnExistingFile() {
    const QString path = Folder.filePath(QStringLiteral("ancien.txt"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("un ancien contenu bien plus long que le nouveau\n");
    old.close();
    const ProgramRun run =
        runProgram(QStringLiteral(VIVUROVAD_PROGRAM), {"--export", path, Picture}, Folder.path());
    QCOMPARE(run.Err, QByteArray());
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(contentOf(path), "#  <&>\n" + kSecondLine + "\n\nx\n");
}

void CommandLineTest::helpAndVersion_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
    const QStringList help{"Utilisation : ",
                           "[FICHIER]",
                           "--export <SORTIE>",
                           "--scale <N>",
                           ".png, .svg, .html ou",
                           "Affiche cette aide.",
                           "--comment <FORME>",
                           "slashes (//), hash (#), dashes (--),",
                           "block (/* */) ou markdown (```)",
                           "--lines <STYLE>",
                           "ascii, single, rounded, double ou heavy",
                           "UTF-8, il fait demander",
                           "tels quels."};
    QTest::newRow("--help") << QStringList{"--help"} << help;
    QTest::newRow("-h") << QStringList{"-h"} << help;
    QTest::newRow("--help wins over an export")
        << QStringList{"--export", "x.png", "--help", "dessin.txt"} << help;
    QTest::newRow("--version") << QStringList{"--version"}
                               << QStringList{"vivurovad " VIVUROVAD_VERSION "\n"};
    QTest::newRow("-v") << QStringList{"-v"} << QStringList{"vivurovad " VIVUROVAD_VERSION "\n"};
}

void CommandLineTest::helpAndVersion() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    const ProgramRun run = runProgram(QStringLiteral(VIVUROVAD_PROGRAM), arguments, Folder.path());
    QCOMPARE(run.Err, QByteArray());
    QCOMPARE(run.ExitCode, 0);
    const QString out = QString::fromUtf8(run.Out);
    for (const QString& part : expected) QVERIFY2(out.contains(part), qPrintable(out));
    if (expected.size() == 1) QCOMPARE(out, expected.first());
    // Nothing was exported.
    QVERIFY(!QFile::exists(Folder.filePath(QStringLiteral("x.png"))));
}

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
