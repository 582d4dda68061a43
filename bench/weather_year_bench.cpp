// A weather-only simulated year through the clock: synthetic weather from monthly statistics and
// a recorded TMY2 year, each with every weather report and the hourly weather file written.
#include <benchmark/benchmark.h>

#include "../tests/engine/run/weather_only_run.h"
#include "support/files.h"
#include "weather/recorded_weather.h"

namespace {

using tarv::clocktest::WeatherOnlyRun;

void runYear(benchmark::State& state, bool recorded)
{
    std::string recordedYear;
    if (recorded) {
        try {
            recordedYear = testsupport::realDataFile("12839.tm2").string();
        } catch (const testsupport::MissingFixture& missing) {
            state.SkipWithError(missing.what());
            return;
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        {
            WeatherOnlyRun t(recorded ? "bench-recorded" : "bench-synthetic");
            t.run->runctl.IHRLY = static_cast<int>(state.range(0));
            if (recorded)
                t.useRecordedFile(recordedYear, tarv::kTmy2);
            t.open();
            state.ResumeTiming();
            tarv::WETHER(*t.run);
            t.run->files.closeAll();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

void SyntheticWeatherYear(benchmark::State& state) { runYear(state, false); }
void RecordedWeatherYear(benchmark::State& state) { runYear(state, true); }

}  // namespace

// Argument: 1 writes the hourly weather file (8,760 lines), 0 leaves it out.
BENCHMARK(SyntheticWeatherYear)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordedWeatherYear)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
