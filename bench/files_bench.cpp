// Reading and saving big pictures: a 20 MB file of short lines and a single 5 MB line must each
// take well under a second.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "canvas/canvas_lines.h"
#include "ui/export/text_file.h"

using namespace viv::ui;

namespace {

constexpr size_t kBigFile = 20 * 1000 * 1000;
constexpr size_t kLongLine = 5 * 1000 * 1000;

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// A file of size bytes made of lines `lineLength` long, ended by CR LF, written once.
QString sampleFile(size_t size, size_t lineLength) {
    const QString name =
        folder().filePath(QStringLiteral("sample-%1-%2.txt").arg(size).arg(lineLength));
    if (QFile::exists(name)) return name;
    std::string line(lineLength, '=');
    for (size_t i = 0; i < lineLength; i += 7) line[i] = static_cast<char>('!' + i % 90);
    line += "\r\n";
    std::string text;
    text.reserve(size + line.size());
    while (text.size() < size) text += line;
    text.resize(size);
    QFile file(name);
    if (file.open(QIODevice::WriteOnly)) file.write(text.data(), static_cast<qint64>(text.size()));
    return name;
}

void readBenchmark(benchmark::State& state, size_t size, size_t lineLength) {
    const QString name = sampleFile(size, lineLength);
    size_t lines = 0;
    for (auto _ : state) {
        const LoadedPicture picture = readPictureFile(name);
        if (!picture.Error.isEmpty()) state.SkipWithError("cannot read the sample");
        lines = picture.Lines.size();
        benchmark::DoNotOptimize(picture.Lines.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

void BM_ReadPicture20MB(benchmark::State& state) {
    readBenchmark(state, kBigFile, 78);
}
BENCHMARK(BM_ReadPicture20MB)->Unit(benchmark::kMillisecond);

void BM_ReadOneLine5MB(benchmark::State& state) {
    readBenchmark(state, kLongLine, kLongLine);
}
BENCHMARK(BM_ReadOneLine5MB)->Unit(benchmark::kMillisecond);

// Includes the syncs of the file and its folder, so the figure depends on the disk as much as
// on the code.
void BM_SavePicture20MB(benchmark::State& state) {
    const std::string text = viv::JoinLines(readPictureFile(sampleFile(kBigFile, 78)).Lines);
    const QString name = folder().filePath(QStringLiteral("saved.txt"));
    for (auto _ : state) {
        if (!writePictureFile(name, text).isEmpty()) state.SkipWithError("cannot save");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SavePicture20MB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
