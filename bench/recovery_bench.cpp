// A recovery write of a 20 MB picture, in two shapes: 200,000 lines of 100 bytes and one line of
// 20 MB. Goal: no pointer event waits more than 16 ms for it, so the UI thread's part must stay
// well under that; the worker's part may take longer, since it runs beside the event loop.
//
// BM_RecoveryCopy*: the UI thread's part, the copy of the picture's text into the buffer the
//   worker made ready. BM_RecoveryCopyAsStrings200kLines is the copy the keeper does not make,
//   for comparison: 200,000 fresh strings, here on a warm heap; on a cold one (the first write of
//   a run) page faults made it 100 to 250 ms on the development machine.
// BM_RecoveryWrite*: the worker's part, checksum, write and sync to the disk (so the disk counts
//   as much as the code).
// BM_RecoveryLongestStall*: a whole write cycle of a keeper, from the change to the written
//   signal, with a 1 ms timer ticking on the UI thread; the counter longest_stall_ms is the longest
//   gap between two ticks, the longest a pointer event could have waited.
//   BM_RecoveryLongestStallWithoutWrite is the floor: the same ticks for 60 ms with no write, what
//   the machine's scheduler alone costs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/recovery/recovery_file.h"
#include "ui/recovery/recovery_keeper.h"

using namespace viv::ui;

namespace {

using Lines = std::vector<std::string>;

const Lines& shortLines() {
    static const Lines lines = [] {
        std::string line(100, '=');
        for (size_t i = 0; i < line.size(); i += 7) line[i] = static_cast<char>('!' + i % 90);
        return Lines(200000, line);
    }();
    return lines;
}

const Lines& oneLongLine() {
    static const Lines lines{std::string(20'000'000, '#')};
    return lines;
}

void copyBenchmark(benchmark::State& state, const Lines& picture) {
    const size_t size = pictureTextSize(picture);
    std::string buffer(size, '\0');
    for (auto _ : state) {
        // Sized at each write, as the keeper does to see whether the buffer is large enough.
        if (pictureTextSize(picture) > buffer.size()) state.SkipWithError("wrong size");
        copyPictureText(picture, buffer.data());
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

void BM_RecoveryCopy200kLines(benchmark::State& state) {
    copyBenchmark(state, shortLines());
}
BENCHMARK(BM_RecoveryCopy200kLines)->Unit(benchmark::kMillisecond);

void BM_RecoveryCopyOneLine20MB(benchmark::State& state) {
    copyBenchmark(state, oneLongLine());
}
BENCHMARK(BM_RecoveryCopyOneLine20MB)->Unit(benchmark::kMillisecond);

void BM_RecoveryCopyAsStrings200kLines(benchmark::State& state) {
    const Lines& picture = shortLines();
    for (auto _ : state) {
        Lines copy = picture;
        benchmark::DoNotOptimize(copy.data());
        state.PauseTiming();
        copy = {};
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 20'000'000);
}
BENCHMARK(BM_RecoveryCopyAsStrings200kLines)->Unit(benchmark::kMillisecond);

void writeBenchmark(benchmark::State& state, const Lines& picture) {
    QTemporaryDir folder;
    const RecoveryFileNames names = RecoveryFileNames::fresh(folder.path());
    std::string text(pictureTextSize(picture), '\0');
    copyPictureText(picture, text.data());
    const std::atomic<bool> never = false;
    for (auto _ : state) {
        const RecoveryWriteResult result =
            writeRecoveryFile(names, QStringLiteral("/home/u/dessin.txt"),
                              QDateTime::currentDateTimeUtc(), {100, 50}, text, never);
        if (result.Result != RecoveryWriteResult::Outcome::Written)
            state.SkipWithError("cannot write the recovery file");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 20'000'000);
}

void BM_RecoveryWrite200kLines(benchmark::State& state) {
    writeBenchmark(state, shortLines());
}
BENCHMARK(BM_RecoveryWrite200kLines)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RecoveryWriteOneLine20MB(benchmark::State& state) {
    writeBenchmark(state, oneLongLine());
}
BENCHMARK(BM_RecoveryWriteOneLine20MB)->Unit(benchmark::kMillisecond)->UseRealTime();

// The longest gap between two ticks of a 1 ms timer while start() runs and the loop turns.
void measureStalls(benchmark::State& state, QEventLoop& loop, const std::function<void()>& start) {
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QElapsedTimer sinceTick;
    qint64 longestNs = 0;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestNs = std::max(longestNs, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });
    for (auto _ : state) {
        ticks.start(1);
        sinceTick.start();
        start();
        loop.exec();
        ticks.stop();
    }
    state.counters["longest_stall_ms"] = static_cast<double>(longestNs) / 1e6;
}

void stallBenchmark(benchmark::State& state, const Lines& picture) {
    QTemporaryDir folder;
    RecoveryKeeper keeper(folder.path(), std::chrono::milliseconds(0));
    keeper.setPictureSource([&picture] { return &picture; });
    QEventLoop loop;
    QObject::connect(&keeper, &RecoveryKeeper::recoveryWritten, &loop, &QEventLoop::quit);
    QObject::connect(&keeper, &RecoveryKeeper::recoveryWriteFailed, &loop, &QEventLoop::quit);
    // Each cycle makes its buffer anew, as the first write of a run does: the keeper frees it
    // after each write.
    measureStalls(state, loop, [&keeper] { keeper.pictureChanged(); });
}

void BM_RecoveryLongestStallWithoutWrite(benchmark::State& state) {
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    measureStalls(state, loop, [&end] { end.start(60); });
}
BENCHMARK(BM_RecoveryLongestStallWithoutWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RecoveryLongestStall200kLines(benchmark::State& state) {
    stallBenchmark(state, shortLines());
}
BENCHMARK(BM_RecoveryLongestStall200kLines)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RecoveryLongestStallOneLine20MB(benchmark::State& state) {
    stallBenchmark(state, oneLongLine());
}
BENCHMARK(BM_RecoveryLongestStallOneLine20MB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
