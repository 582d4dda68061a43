// A full year with HVAC of the largest project the engine holds (98 zones, 400 surfaces) and of
// a one-zone office, in process (input, set-up and the simulated year, with the hourly files off
// and on) and as a whole engine process started in an application folder as the desktop program
// starts it. With the hourly files on, a year should take at most twice its time without them
// plus a plain write of the bytes they hold (PlainWriteOfHourlyBytes).
#include <benchmark/benchmark.h>

#include "../tests/engine/loads/project_builder.h"
#include "../tests/engine/run/load_run_harness.h"
#include "support/engine_process.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using tarv::loadtest::LoadRun;
using tarv::loadtest::runParameters;

void noCheck(const tarv::RunState&, void*) {}

std::string inputOf(bool largest)
{
    return tarv::projecttest::engineInput(largest ? tarv::projecttest::largestProject()
                                                  : tarv::projecttest::oneZoneProject());
}

void InProcessYear(benchmark::State& state)
{
    const bool largest = state.range(0) == 1;
    const int hourly = static_cast<int>(state.range(1));
    const std::string input = inputOf(largest);
    for (auto _ : state) {
        state.PauseTiming();
        {
            LoadRun t(largest ? "bench-largest" : "bench-onezone");
            state.ResumeTiming();
            t.simulate(input, runParameters(3, 0, 1, 365, hourly), tarv::HourObserver{noCheck, nullptr});
            state.PauseTiming();
            if (t.run->bldg.NERR != 0 || t.run->bldg.NZONE < 1)
                state.SkipWithError("the project did not run");
        }
        state.ResumeTiming();
    }
}

// The hourly files of a year with hourly output on: the hourly energy, temperature and weather
// files and the debug trace, as the engine writes them.
constexpr const char* kHourlyFiles[] = {"Kcalc$.hry", "Ktemp$.hry", "Kweth$.hry", "Kcalc$.tst"};

// The same bytes the hourly files of a year hold, written plainly (64 KiB at a time) to files of
// their own in the same folder.
void PlainWriteOfHourlyBytes(benchmark::State& state)
{
    const bool largest = state.range(0) == 1;
    LoadRun t(largest ? "bench-plain-largest" : "bench-plain-onezone");
    t.simulate(inputOf(largest), runParameters(3, 0, 1, 365, 1), tarv::HourObserver{noCheck, nullptr});
    t.run->files.closeAll();
    std::vector<std::string> contents;
    std::size_t bytes = 0;
    for (const char* name : kHourlyFiles) {
        contents.push_back(t.read(name));
        bytes += contents.back().size();
    }
    for (auto _ : state) {
        for (std::size_t k = 0; k < contents.size(); ++k) {
            const std::string path = (t.folder().temp() / ("plain-" + std::to_string(k))).string();
            std::FILE* file = std::fopen(path.c_str(), "wb");
            if (!file) {
                state.SkipWithError("the plain file could not be opened");
                break;
            }
            std::setvbuf(file, nullptr, _IONBF, 0);
            const std::string& text = contents[k];
            constexpr std::size_t kChunk = 1 << 16;
            for (std::size_t at = 0; at < text.size(); at += kChunk)
                std::fwrite(text.data() + at, 1, std::min(kChunk, text.size() - at), file);
            std::fclose(file);
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void EngineProcessYear(benchmark::State& state)
{
    const bool largest = state.range(0) == 1;
    LoadRun t(largest ? "bench-process-largest" : "bench-process-onezone");
    const std::filesystem::path engine = t.folder().path() / "tarv-10d";
    std::filesystem::copy_file(std::filesystem::path(APP_DIR) / "tarv-10d", engine);
    t.write("Kcalc$.inp", inputOf(largest));
    t.write("Kcalc$.tmp", runParameters(3, 0));
    for (auto _ : state) {
        const testsupport::EngineProcessResult result = testsupport::runEngineProcess(engine, t.folder().temp());
        if (!result.exited || result.status != 0)
            state.SkipWithError("the engine did not end normally");
    }
}

}  // namespace

// Arguments: 1 the largest project, 0 the one-zone office; then 1 hourly files on, 0 off.
BENCHMARK(InProcessYear)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWriteOfHourlyBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineProcessYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
