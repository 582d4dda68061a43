// A full year with HVAC of the largest project the engine holds (98 zones, 400 surfaces) and of
// a one-zone office, in process (input, set-up and the simulated year, with the hourly files off
// and on) and as a whole engine process started in an application folder as the desktop program
// starts it.
#include <benchmark/benchmark.h>

#include "../tests/engine/loads/project_builder.h"
#include "../tests/engine/run/load_run_harness.h"
#include "support/engine_process.h"

#include <filesystem>
#include <string>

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
BENCHMARK(EngineProcessYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
