// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the parser, the tick, the bar scales, the clock's reading and the save, and the heap
// allocations of a tick.
#include "FileCalls.h"
#include "clock/BarScales.h"
#include "clock/ClockTick.h"
#include "clock/TimeOfDay.h"
#include "clock/TimeText.h"
#include "fixtures/Days.h"
#include "schedule/ScheduleFile.h"
#include "system/WallClock.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <unistd.h>

namespace {

std::atomic<std::size_t> heapAllocations{0};

} // namespace

// Every allocation of the program is counted, so a benchmark can report those of its loop.
void* operator new(std::size_t size) {
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace urokolad {
namespace {

// Reports the allocations made since `before`, per iteration of the benchmark's loop.
void ReportAllocations(benchmark::State& state, std::size_t before) {
    const auto allocations = static_cast<double>(heapAllocations.load() - before);
    state.counters["allocations_per_call"] = allocations / static_cast<double>(state.iterations());
}

void ParseValid(benchmark::State& state, const char* text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseTimeText(text));
    }
}
BENCHMARK_CAPTURE(ParseValid, lesson_time, "8:45");
BENCHMARK_CAPTURE(ParseValid, full_form, " 11:35:20.250 PM ");

// The message of a failure is built on the heap; the counter shows it.
void ParseInvalid(benchmark::State& state, const char* text) {
    const std::size_t allocationsBefore = heapAllocations.load();
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(ParseTimeText(text));
        } catch (const EConvertError& error) {
            benchmark::DoNotOptimize(error.what());
        }
    }
    ReportAllocations(state, allocationsBefore);
}
BENCHMARK_CAPTURE(ParseInvalid, empty, "");
BENCHMARK_CAPTURE(ParseInvalid, minute_sixty, "7:60");

void Tick(benchmark::State& state, double now) {
    const TDaySheet sheet = testing::ExampleDay();
    TClockDisplay display;
    WarningFlag warningGiven = WarningFlag::Armed;
    int warnings = 0;
    const auto tick = [&] { EvaluateTick(sheet, now, 45, warningGiven, display, [&] { ++warnings; }); };
    tick(); // The display now holds its texts.

    const std::size_t allocationsBefore = heapAllocations.load();
    for (auto _ : state) {
        tick();
        benchmark::DoNotOptimize(display);
    }
    ReportAllocations(state, allocationsBefore);
}
BENCHMARK_CAPTURE(Tick, in_a_lesson, TimeOfDay(12, 0));
BENCHMARK_CAPTURE(Tick, in_a_break, TimeOfDay(11, 35));
BENCHMARK_CAPTURE(Tick, outside_the_day, TimeOfDay(20, 0));

void SetScales(benchmark::State& state) {
    const TDaySheet sheet = testing::ExampleDay();
    BarScales scales;
    for (auto _ : state) {
        SetBarScales(sheet, scales);
        benchmark::DoNotOptimize(scales);
    }
}
BENCHMARK(SetScales);

// The clock's reading that each tick makes, time zone looked at again included.
void ReadClock(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(CurrentTimeOfDay());
    }
}
BENCHMARK(ReadClock);

// A whole save, flushed to the disk under the system's temporary folder.
void Save(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "save-benchmark-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = folder + "/data.txt";
    const TScheduleTable table{};
    const std::unique_ptr<FileCalls> files = SystemFileCalls();
    for (auto _ : state) {
        SaveScheduleFile(table, path, *files);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(Save)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace urokolad

BENCHMARK_MAIN();
