// What another program's clipboard data and a drop's data give, over Qt Core alone: the paste
// in draw mode (the block's own type first, else the text, or a refusal) and the dropped file.
#include "ui/window/pasted_data.h"

#include <gtest/gtest.h>

#include <QMimeData>
#include <QTemporaryDir>
#include <memory>

#include "canvas/canvas_lines.h"
#include "tools/editor.h"
#include "tools/selection_tool.h"
#include "ui/export/text_file.h"

using namespace viv::ui;

namespace {

const QString kCellsType = QStringLiteral("application/x-vivurovad-cells");

// The lines of a picture with the block landed on it, and the same lines saved and read back.
struct RoundTrip {
    std::vector<std::string> Landed;
    std::vector<std::string> Reopened;
};
RoundTrip landSaveAndReopen(viv::Block block) {
    viv::Editor editor;
    editor.Picture.StartWith({"+--+", "|  |", "+--+"});
    viv::PasteBlock(editor, std::move(block), {1, 1});
    EXPECT_TRUE(viv::LandFloatingBlock(editor));
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dessin.txt"));
    EXPECT_EQ(writePictureFile(path, viv::JoinLines(editor.LinesToSave())), QString());
    return {editor.Picture.Lines().All(), readPictureFile(path).Lines};
}

QString dropOf(const QByteArray& uriList) {
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), uriList);
    return droppedFile(&data);
}

}  // namespace

// Found by the fuzzer: a file URL need not be absolute, and its path may hold a NUL. Such a
// path opened a file of the program's working folder, or (cut at the NUL by the file calls)
// another file than the one the path names; the drop now passes over them to the next URL.
TEST(DroppedFile, FirstAbsoluteLocalPathWithoutNul) {
    const struct {
        const char* UriList;
        const char* File;
    } cases[] = {
        {"file:///home/someone/dessin%20%C3%A9t%C3%A9.txt\r\n", "/home/someone/dessin été.txt"},
        {"# a comment\r\nhttps://example.org/a.txt\r\nfile:///tmp/b.txt\r\n", "/tmp/b.txt"},
        {"file:name.txt\nfile:///tmp/d.txt", "/tmp/d.txt"},
        {"file::@/x\nfile:///tmp/e.txt", "/tmp/e.txt"},
        {"file:///tmp/a.txt%00.png\nfile:///tmp/f.txt", "/tmp/f.txt"},
        {"file:name.txt", ""},
        {"file:///tmp/a.txt%00", ""},
        {"https://example.org/a.txt", ""},
        {"", ""},
    };
    for (const auto& drop : cases) {
        EXPECT_EQ(dropOf(drop.UriList), QString::fromUtf8(drop.File)) << drop.UriList;
    }
    EXPECT_TRUE(droppedFile(nullptr).isEmpty());
}

TEST(BlockToPaste, OwnTypeFirstThenTextElseNothing) {
    QMimeData both;
    both.setText(QStringLiteral("not this"));
    both.setData(kCellsType, QByteArray("\x81\xE9\n|", 4));
    const BlockPaste exact = blockToPaste(&both);
    EXPECT_TRUE(exact.Refusal.isEmpty());
    EXPECT_EQ(viv::BlockBytes(exact.Content), "\x81\xE9\n|");

    QMimeData latin1;  // what an X client offering STRING gives: every character below U+0100
    latin1.setText(QString::fromLatin1("caf\xE9 \xAB\n\xFF"));
    EXPECT_EQ(viv::BlockBytes(blockToPaste(&latin1).Content), "caf\xE9 \xAB\n\xFF");

    QMimeData none;
    none.setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    EXPECT_FALSE(holdsBlockOrText(&none));
    EXPECT_TRUE(blockToPaste(&none).Content.Empty());
    EXPECT_TRUE(blockToPaste(&none).Refusal.isEmpty());
    EXPECT_TRUE(blockToPaste(nullptr).Content.Empty());
}

TEST(BlockToPaste, RefusalsSayWhy) {
    // Characters the code page lacks refuse nothing: each lands as "?", counted. U+0085, a C1
    // control of Latin-1, has no byte in Windows-1252.
    QMimeData lacking;
    lacking.setText(QString::fromLatin1("a\x85") + QChar(0x2713));
    const BlockPaste replaced = blockToPaste(&lacking);
    EXPECT_TRUE(replaced.Refusal.isEmpty());
    EXPECT_EQ(viv::BlockBytes(replaced.Content), "a??");
    EXPECT_EQ(replaced.Converted.Replaced, 2);

    QMimeData huge;
    huge.setData(kCellsType, QByteArray(5'000, '\n') + QByteArray(5'000, '#'));
    EXPECT_EQ(blockToPaste(&huge).Refusal,
              QStringLiteral("Collage impossible : bloc trop grand (5000 × 5001 cases)"));
}

// A picture's file drops every NUL and ends a line at a lone CR: a cell holding either would
// come back otherwise. Neither form of the data lands one; a CR LF is a line break, as an LF,
// and the text's last one adds no row. Whatever lands saves and reopens to the same cells.
TEST(BlockToPaste, OnlyWhatTheFileGivesBackLands) {
    const QString nul =
        QStringLiteral("Collage impossible : le texte contient un caractère nul (U+0000)");
    const QString loneCr =
        QStringLiteral("Collage impossible : le texte contient un retour chariot seul (U+000D)");
    const struct {
        const char* Name;
        QByteArray Bytes;
        QString Refusal;        // empty when it lands
        std::string FromCells;  // the block's bytes, from the program's own type
        std::string FromText;   // and from text
    } cases[] = {
        {"LF", "ab\ncd\n", {}, "ab\ncd\n", "ab\ncd"},
        {"CR LF", "ab\r\ncd\r\n", {}, "ab\ncd\n", "ab\ncd"},
        {"NUL", QByteArray("a\0b", 3), nul, {}, {}},
        {"NUL ending a row", QByteArray("ab\0\ncd", 6), nul, {}, {}},
        {"lone CR", "ab\rcd", loneCr, {}, {}},
        {"lone CR at the end", "ab\r", loneCr, {}, {}},
        {"CR before a CR LF", "ab\r\r\ncd", loneCr, {}, {}},
    };
    for (const auto& c : cases) {
        QMimeData cells;
        cells.setData(kCellsType, c.Bytes);
        QMimeData text;
        text.setText(QString::fromLatin1(c.Bytes));
        for (const auto& [form, data, wanted] :
             {std::tuple{"cells", &cells, c.FromCells}, std::tuple{"text", &text, c.FromText}}) {
            SCOPED_TRACE(std::string(c.Name) + " as " + form);
            BlockPaste paste = blockToPaste(data);
            EXPECT_EQ(paste.Refusal.toStdString(), c.Refusal.toStdString());
            if (!paste.Refusal.isEmpty()) {
                EXPECT_TRUE(paste.Content.Empty());
                continue;
            }
            EXPECT_EQ(viv::BlockBytes(paste.Content), wanted);
            const RoundTrip trip = landSaveAndReopen(std::move(paste.Content));
            EXPECT_EQ(trip.Reopened, trip.Landed);
        }
    }
}

// The copied block's data comes back as the same block, through either form.
TEST(BlockToPaste, CopiedDataPastesTheSameBlock) {
    const viv::Block block = viv::BlockFromBytes("\x8D/\n \xE9 x").Content;
    const std::unique_ptr<QMimeData> data(blockMimeData(block));
    EXPECT_EQ(blockToPaste(data.get()).Content, block);
    QMimeData textOnly;
    textOnly.setText(data->text());
    EXPECT_EQ(viv::BlockBytes(blockToPaste(&textOnly).Content), "\x8D/\n \xE9 x");
}

// What the status bar says of what a paste's conversion changed, alone and after a paste that
// found no comment: the lines turned into ASCII and the characters written as "?", each counted
// in the singular below two, both in one message, and nothing said of a count of 0.
TEST(PasteStatus, CountsWhatTheConversionChanged) {
    struct Case {
        int Turned;
        int Replaced;
        QString Counts;  // after "Collage : "
    };
    const Case cases[] = {
        {0, 0, QString()},
        {1, 0, QStringLiteral("1 caractère de trait converti en ASCII")},
        {3, 0, QStringLiteral("3 caractères de traits convertis en ASCII")},
        {0, 1, QStringLiteral("1 caractère remplacé par ?")},
        {0, 2, QStringLiteral("2 caractères remplacés par ?")},
        {3, 2,
         QStringLiteral(
             "3 caractères de traits convertis en ASCII ; 2 caractères remplacés par ?")},
    };
    const QString none = QStringLiteral("Collage : aucun commentaire trouvé, texte collé tel quel");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Counts.toStdString());
        const viv::Cp1252Conversion converted{each.Turned, each.Replaced};
        EXPECT_EQ(pasteConversionText(converted),
                  each.Counts.isEmpty() ? QString() : QStringLiteral("Collage : ") + each.Counts);
        EXPECT_EQ(noCommentFoundText(converted),
                  each.Counts.isEmpty() ? none : none + QStringLiteral(" ; ") + each.Counts);
    }
}
