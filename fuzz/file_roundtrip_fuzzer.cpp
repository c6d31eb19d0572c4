// Any file's bytes through the program's own read, into the canvas, out through its own save
// and back in: the lines must come back the same, and every byte but NUL and the line breaks
// must survive in order.
#include <stdlib.h>
#include <unistd.h>

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/canvas.h"
#include "fuzz_support.h"
#include "ui/export/text_file.h"

using namespace viv::ui;

namespace {

using fuzz::Expect;
using fuzz::Fail;

// One folder for the whole run, in memory where there is one: each save syncs to disk.
class ScratchFolder {
  public:
    ScratchFolder() {
        Path = fuzz::MakeScratchFolder();
        Input = Path + "/input.txt";
        Saved = Path + "/saved.txt";
    }
    ~ScratchFolder() {
        ::unlink(Input.c_str());
        ::unlink(Saved.c_str());
        ::rmdir(Path.c_str());
    }

    std::string Path;
    std::string Input;
    std::string Saved;
};

ScratchFolder& Scratch() {
    static ScratchFolder folder;
    return folder;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The rule for reading, written out plainly: NULs are dropped first, then CR LF, a lone CR and
// a lone LF each end a line.
std::vector<std::string> ExpectedLines(std::string_view bytes) {
    std::vector<std::string> lines(1);
    bool afterCr = false;
    for (const char c : bytes) {
        if (c == '\0') continue;
        if (c == '\n' && afterCr) {
            afterCr = false;
            continue;
        }
        afterCr = c == '\r';
        if (c == '\r' || c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

std::string WithoutBreaksOrNul(std::string_view bytes) {
    std::string kept;
    for (const char c : bytes) {
        if (c != '\0' && c != '\r' && c != '\n') kept += c;
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ScratchFolder& scratch = Scratch();
    fuzz::WriteBytes(scratch.Input, bytes);

    const LoadedPicture read = readPictureFile(QString::fromStdString(scratch.Input));
    Expect(read.Error.isEmpty(), "a regular file could not be read");
    Expect(read.Lines == ExpectedLines(bytes), "the lines read differ from the file's lines");
    std::string joined;
    for (const std::string& line : read.Lines) joined += line;
    Expect(joined == WithoutBreaksOrNul(bytes), "a byte was lost, added or moved");

    viv::Canvas canvas;
    canvas.StartWith(read.Lines);
    const std::string text = canvas.Lines().Text();
    Expect(text == viv::JoinLines(read.Lines), "the canvas text is not its lines joined");

    const QString error = writePictureFile(QString::fromStdString(scratch.Saved), text);
    Expect(error.isEmpty(), "the save failed");
    Expect(ReadBytes(scratch.Saved) == text, "the saved file is not the canvas text");

    const LoadedPicture reread = readPictureFile(QString::fromStdString(scratch.Saved));
    Expect(reread.Error.isEmpty(), "the saved file could not be read");
    Expect(reread.Lines == read.Lines, "reading the saved file gave other lines");
    return 0;
}
