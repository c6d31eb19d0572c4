// What another program's clipboard data and a drop's data give the program: any bytes, under
// the block's own type (application/x-vivurovad-cells), as UTF-8 text, as Latin-1 text (what
// an X client offering STRING gives) or as a URI list, read by the same functions the window
// calls (ui/window/pasted_data.h), then pasted in draw mode (the floating block, landed or
// given up) or in text mode (as TabView::paste does it: converted by the rule of every paste,
// tools/cp1252_from_unicode.h, a NUL or lone CR refused, then PasteBytes).
//
// After each input: a refused paste changes nothing; a pasted block floats on the grid with
// its exact bytes, lands within the grid and nowhere else, and undo gives back the picture
// and redo the pasted one; a text-mode paste makes no line longer than the grid unless one
// was already; text is refused for a NUL or a lone CR in both modes or in neither, and
// converted alike; a picture a paste wrote saves and reopens to the same cells; a dropped file
// is an absolute path with no NUL in it, which a file call would otherwise cut short.
#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QMimeData>
#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "canvas/canvas_lines.h"
#include "fuzz_support.h"
#include "tools/cp1252_from_unicode.h"
#include "tools/editor.h"
#include "tools/selection_tool.h"
#include "ui/window/pasted_data.h"

namespace {

using Lines = std::vector<std::string>;
using fuzz::Expect;

constexpr size_t kMaxPictureText = 300;

enum class DataFormat : uint8_t {
    Cells,
    Utf8Text,
    Latin1Text,
    CellsAndText,
    UriList,
    kMaxValue = UriList
};
enum class Ending : uint8_t { Land, Cancel, MoveThenLand, TurnThenLand, kMaxValue = TurnThenLand };

const QString kCellsType = QStringLiteral("application/x-vivurovad-cells");

size_t Longest(const Lines& lines) {
    size_t longest = 0;
    for (const std::string& line : lines) longest = std::max(longest, line.size());
    return longest;
}

class Session {
  public:
    explicit Session(FuzzedDataProvider& in) {
        Model.Picture.GridCols =
            in.ConsumeIntegralInRange(viv::Canvas::kMinCols, viv::Canvas::kMaxCols);
        Model.Picture.GridRows =
            in.ConsumeIntegralInRange(viv::Canvas::kMinRows, viv::Canvas::kMaxRows);
        // A picture opened without fitting may have lines past the grid; as every file gives
        // it, it has no NUL.
        std::string picture = in.ConsumeRandomLengthString(kMaxPictureText);
        std::erase(picture, '\0');
        Model.Picture.StartWith(viv::SplitLines(picture));
        Model.Picture.TakeDirty();
        Kind = in.ConsumeEnum<DataFormat>();
        TextMode = in.ConsumeBool();
        Model.Select.Transparent = in.ConsumeBool();
        Pointer = {in.ConsumeIntegralInRange(-5, Model.Picture.GridCols + 5),
                   in.ConsumeIntegralInRange(-5, Model.Picture.GridRows + 5)};
        Caret = {in.ConsumeIntegralInRange(-2, 60), in.ConsumeIntegralInRange(-2, 120)};
        Anchor = {in.ConsumeIntegralInRange(-2, 60), in.ConsumeIntegralInRange(-2, 120)};
        End = in.ConsumeEnum<Ending>();
        Step = {in.ConsumeIntegralInRange(-1, 1), in.ConsumeIntegralInRange(-1, 1)};
        const std::string bytes = in.ConsumeRemainingBytesAsString();
        Bytes = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
        First = Now();
    }

    void Run() {
        QMimeData data;
        switch (Kind) {
            case DataFormat::Cells:
                data.setData(kCellsType, Bytes);
                break;
            case DataFormat::Utf8Text:
                data.setData(QStringLiteral("text/plain"), Bytes);
                break;
            case DataFormat::Latin1Text:
                data.setText(QString::fromLatin1(Bytes));
                break;
            case DataFormat::CellsAndText:
                data.setData(kCellsType, Bytes);
                data.setText(QStringLiteral("not this"));
                break;
            case DataFormat::UriList:
                data.setData(QStringLiteral("text/uri-list"), Bytes);
                return Drop(data);
        }
        if (TextMode) {
            PasteText(data);
        } else {
            PasteBlock(data);
        }
    }

  private:
    const Lines& Now() const { return Model.Picture.Lines().All(); }

    void Drop(const QMimeData& data) const {
        const QString path = viv::ui::droppedFile(&data);
        if (path.isEmpty()) return;
        Expect(path.startsWith(u'/'), "a dropped file's path is not absolute");
        Expect(!path.contains(QChar(u'\0')), "a dropped file's path holds a NUL");
    }

    void PasteBlock(const QMimeData& data) {
        viv::ui::BlockPaste paste = viv::ui::blockToPaste(&data);
        if (!paste.Refusal.isEmpty()) {
            Expect(paste.Content.Empty(), "a refused paste has a block");
            return;
        }
        if (Kind == DataFormat::Cells || Kind == DataFormat::CellsAndText) {
            // Exact but for CR LF, a line break as the LF alone.
            QByteArray exact = Bytes;
            exact.replace("\r\n", "\n");
            Expect(paste.Content.Empty() || viv::BlockBytes(paste.Content) == exact.toStdString(),
                   "the block's own type lost bytes");
        }
        const viv::Block block = paste.Content;
        viv::PasteBlock(Model, std::move(paste.Content), Pointer);
        if (block.Empty()) {
            Expect(!Model.Select.Floating.has_value(), "an empty block floats");
            return;
        }
        CheckFloating();
        Expect(Now() == First, "a floating block wrote");
        switch (End) {
            case Ending::Cancel:
                Expect(viv::CancelFloatingBlock(Model), "a floating block could not be given up");
                Expect(Now() == First, "a block given up left its writes");
                Expect(!Model.Steps.CanUndo(), "a block given up left a step");
                return;
            case Ending::MoveThenLand:
                viv::MoveSelection(Model, Step.Col, Step.Row);
                CheckFloating();
                break;
            case Ending::TurnThenLand:
                viv::TurnSelection(Model, static_cast<viv::BlockTurn>((Step.Col + 1) % 3));
                CheckFloating();
                break;
            case Ending::Land:
                break;
        }
        const viv::FloatingBlock floating = *Model.Select.Floating;
        Expect(viv::LandFloatingBlock(Model), "a floating block could not land");
        CheckLanded(floating);
        CheckSavedAndReopened();
        CheckUndoRedo();
    }

    // The block floats with at least one cell on the grid, the selection its cells there.
    void CheckFloating() const {
        const viv::Canvas& picture = Model.Picture;
        const viv::FloatingBlock& block = *Model.Select.Floating;
        const viv::CellBox shown =
            viv::ClipToGrid(block.Cells(), picture.GridCols, picture.GridRows);
        Expect(!shown.Empty(), "a pasted block floats off the grid");
        Expect(Model.Select.Box == shown, "the selection is not the block's cells on the grid");
    }

    // Every cell of the grid under the block holds the block's byte where the block covers
    // it; every other cell, and everything past the grid, is as before.
    void CheckLanded(const viv::FloatingBlock& block) const {
        const viv::Canvas& picture = Model.Picture;
        const Lines& now = Now();
        Expect(now.size() <= std::max<size_t>(First.size(), static_cast<size_t>(picture.GridRows)),
               "a landed block added lines below the grid", static_cast<long long>(now.size()));
        const auto cell = [](const Lines& lines, size_t row, size_t col) -> int {
            if (row >= lines.size() || col >= lines[row].size()) return -1;  // nothing
            return static_cast<unsigned char>(lines[row][col]);
        };
        const size_t rows = std::max(now.size(), First.size());
        for (size_t row = 0; row < rows; ++row) {
            const size_t before = row < First.size() ? First[row].size() : 0;
            const size_t after = row < now.size() ? now[row].size() : 0;
            Expect(after <= std::max(before, static_cast<size_t>(picture.GridCols)),
                   "a landed block made a line longer than the grid", static_cast<long long>(row),
                   static_cast<long long>(after));
            for (size_t col = 0; col < std::max(before, after); ++col) {
                const int was = cell(First, row, col);
                const int is = cell(now, row, col);
                const viv::Cell at{static_cast<int>(col), static_cast<int>(row)};
                const bool inGrid = picture.InGrid(at.Col, at.Row);
                const int blockCol = at.Col - block.At.Col;
                const int blockRow = at.Row - block.At.Row;
                const bool covered =
                    inGrid && block.Cells().Contains(at) &&
                    block.Content.Holds(blockCol, blockRow) &&
                    !(Model.Select.Transparent && block.Content.ByteAt(blockCol, blockRow) == ' ');
                if (covered) {
                    Expect(is == block.Content.ByteAt(blockCol, blockRow),
                           "a landed block's cell does not hold its byte", at.Col, at.Row);
                } else if (was != is) {
                    // Only a space may appear, padding a short line up to a covered cell.
                    Expect(inGrid && was == -1 && is == ' ',
                           "a cell the block does not cover changed", at.Col, at.Row);
                }
            }
        }
    }

    void PasteText(const QMimeData& data) {
        Model.ChooseTextMode();
        Model.Text.Caret = Caret;
        Model.Text.Anchor = Anchor;
        viv::ClampCursorToText(Model);
        First = Now();
        const QString text = data.hasText() ? data.text() : QString();
        if (text.isEmpty()) return;
        const std::u32string unicode = text.toStdU32String();
        const viv::Cp1252Text converted = viv::Cp1252FromUnicode(unicode);
        // Draw mode decides over the same text by the same rule: it refuses what text mode
        // refuses, for the same reason, converts what it takes alike, and refuses nothing else
        // but a block too large to make.
        const viv::ui::BlockPaste drawn = viv::ui::textToPaste(text);
        if (!converted.Pastable()) {
            Expect(drawn.Refusal == viv::ui::unkeptRefusalText(converted.Unkept),
                   "draw mode does not refuse a text as text mode does");
            return;  // the status bar says why
        }
        if (drawn.Refusal.isEmpty()) {
            Expect(drawn.Converted == converted.Converted,
                   "draw mode converts a text otherwise than text mode");
        } else {
            Expect(viv::BlockFromText(unicode).Oversize(),
                   "draw mode refuses a text that text mode takes, and not for its size");
        }
        const int maxLength = Model.Picture.GridCols;
        const viv::EditStatus status = viv::PasteBytes(Model, converted.Bytes, maxLength);
        if (status != viv::EditStatus::Done) {
            Expect(Now() == First, "a refused paste wrote");
            return;
        }
        Expect(Longest(Now()) <= std::max(Longest(First), static_cast<size_t>(maxLength)),
               "a pasted text made a line longer than the grid",
               static_cast<long long>(Longest(Now())));
        CheckSavedAndReopened();
        CheckUndoRedo();
    }

    // The picture saved (lines joined by CR LF) and read back as readPictureFile reads it:
    // every NUL dropped, then a line ended at each CR LF, LF and lone CR.
    void CheckSavedAndReopened() const {
        std::string saved = viv::JoinLines(Now());
        std::erase(saved, '\0');
        Expect(viv::SplitLines(saved) == Now(), "a pasted picture does not reopen to its cells");
    }

    void CheckUndoRedo() {
        Model.EndStep();
        const Lines pasted = Now();
        if (pasted == First) return;  // the same bytes again make no step
        Expect(Model.Steps.CanUndo(), "a paste that wrote left no step");
        Model.Undo();
        Expect(Now() == First, "undoing the paste did not give back the picture");
        Model.Redo();
        Expect(Now() == pasted, "redoing the paste did not give it back");
    }

    viv::Editor Model;
    Lines First;
    DataFormat Kind = DataFormat::Cells;
    bool TextMode = false;
    viv::Cell Pointer;
    viv::TextPos Caret;
    viv::TextPos Anchor;
    Ending End = Ending::Land;
    viv::Cell Step;
    QByteArray Bytes;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    Session session(in);
    session.Run();
    return 0;
}
