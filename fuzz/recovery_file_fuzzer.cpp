// Recovery files, the one file the program reads without the user choosing it. The first byte
// picks the case:
//   even: the rest is a recovery file's bytes, however damaged. Reading it must not crash, a
//         grid it gives must lie within the size boxes' range, and what it gives, written
//         again, must come back the same (a file without a grid gets one on the way).
//   odd:  the rest makes a picture (lines split at NUL, with no line breaks, as a canvas holds
//         them), a source name, a time and a grid; written and read back, all four must come
//         back exactly.
#include <stdlib.h>
#include <unistd.h>

#include <QDateTime>
#include <QString>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/canvas_lines.h"
#include "fuzz_support.h"
#include "ui/recovery/recovery_file.h"

using namespace viv::ui;

namespace {

using fuzz::Expect;
using fuzz::Fail;

// One folder for the whole run, in memory where there is one: each write syncs to disk.
class ScratchFolder {
  public:
    ScratchFolder() {
        Path = QString::fromLocal8Bit(fuzz::MakeScratchFolder().c_str());
        Names = RecoveryFileNames::fresh(Path);
    }
    ~ScratchFolder() {
        for (const QString& name : {Names.Recovery, Names.Temporary, Names.Lock})
            ::unlink(name.toLocal8Bit().constData());
        ::rmdir(Path.toLocal8Bit().constData());
    }

    QString Path;
    RecoveryFileNames Names;
};

ScratchFolder& Scratch() {
    static ScratchFolder folder;
    return folder;
}

void WriteBytes(const QString& path, std::string_view bytes) {
    fuzz::WriteBytes(path.toLocal8Bit().toStdString(), bytes);
}

bool InRange(RecoveryGrid grid) {
    return grid.Cols >= viv::Canvas::kMinCols && grid.Cols <= viv::Canvas::kMaxCols &&
           grid.Rows >= viv::Canvas::kMinRows && grid.Rows <= viv::Canvas::kMaxRows;
}

RecoveryContent WriteAndRead(const QString& sourceName, const QDateTime& written, RecoveryGrid grid,
                             std::string_view text) {
    const std::atomic<bool> never = false;
    const RecoveryWriteResult result =
        writeRecoveryFile(Scratch().Names, sourceName, written, grid, text, never);
    Expect(result.Result == RecoveryWriteResult::Outcome::Written, "the write failed");
    std::optional<RecoveryContent> content = readRecoveryFile(Scratch().Names.Recovery);
    Expect(content.has_value(), "a file just written does not read back");
    return *content;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);

    if (data[0] % 2 == 0) {
        WriteBytes(Scratch().Names.Recovery, rest);
        const std::optional<RecoveryContent> read = readRecoveryFile(Scratch().Names.Recovery);
        if (!read) return 0;
        Expect(!read->Grid || InRange(*read->Grid), "a grid out of the range was read");
        const RecoveryGrid grid = read->Grid.value_or(RecoveryGrid{60, 20});
        const RecoveryContent again =
            WriteAndRead(read->SourceName, read->Written, grid, read->Text);
        Expect(again.SourceName == read->SourceName, "the source name changed on a second write");
        Expect(again.Written == read->Written, "the time changed on a second write");
        Expect(again.Grid == grid, "the grid changed on a second write");
        Expect(again.Text == read->Text, "the picture changed on a second write");
        return 0;
    }

    // [8 bytes of time][1 byte: source name length][source name][picture bytes]
    if (rest.size() < 9) return 0;
    uint64_t milliseconds = 0;
    std::memcpy(&milliseconds, rest.data(), 8);
    // Every grid the size boxes allow, taken from the time's bytes.
    const RecoveryGrid grid{viv::Canvas::kMinCols + static_cast<int>(milliseconds % 81),
                            viv::Canvas::kMinRows + static_cast<int>(milliseconds / 81 % 31)};
    milliseconds %= 253402300800000ULL;  // up to the end of the year 9999
    const size_t nameLength =
        std::min<size_t>(static_cast<unsigned char>(rest[8]), rest.size() - 9);
    const std::string_view name = rest.substr(9, nameLength);
    std::string picture(rest.substr(9 + nameLength));
    for (char& c : picture)
        if (c == '\r' || c == '\n') c = ' ';
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        const size_t end = picture.find('\0', start);
        lines.emplace_back(picture.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }

    const QString sourceName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    const QDateTime written = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(milliseconds));
    std::string text(pictureTextSize(lines), '\0');
    copyPictureText(lines, text.data());
    Expect(text == viv::JoinLines(lines), "the copied text is not the lines joined by CR LF");
    const RecoveryContent read = WriteAndRead(sourceName, written, grid, text);
    Expect(read.SourceName == sourceName, "the source name did not come back");
    Expect(read.Written == written, "the time did not come back");
    Expect(read.Grid == grid, "the grid did not come back");
    Expect(viv::SplitLines(read.Text) == lines, "the picture did not come back line for line");
    return 0;
}
