// Whatever the run dialog lets through runs in the engine: each sample (I-P and SI) is run from
// the dialog with its year, design temperatures and comfort limits at and beyond the bounds the
// simulation takes. Execute either refuses the entries naming the box and the range, and no engine
// runs, or starts the run, and the engine's input check ends with status 0.
#include "model/files/run_flow.h"

#include "gui/support/sample_in_engine.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <string>

namespace haldrix {
namespace {

class RunEntriesEngineRuns : public ::testing::TestWithParam<const char*> {
protected:
    test::ScopedServices services;
    test::SampleInEngine sample{GetParam()};
};

struct Entries {
    std::string year;                   // empty: as the dialog shows it
    std::array<std::string, 3> design;  // empty: as the dialog shows them
    std::string lower, upper;           // empty: as the dialog shows them
    std::string refusal;                // empty: the run starts and the engine takes it
};

TEST_P(RunEntriesEngineRuns, EveryEntryExecuteLetsThroughRuns)
{
    const int units = sample.model->identity.unitSystem;
    const bool si = units == UnitSystem::SI;
    const auto bounds = [units](EngineValue value) { return test::boundaryTexts(value, units); };
    const auto outside = [units](const std::string& box, const std::string& text, EngineValue value) {
        return "The " + box + " box holds \"" + text + "\", outside the " + engineRangeText(value, units) +
               " the simulation takes.";
    };
    const test::BoundaryTexts dry = bounds(EngineValue::SummerDesignDryBulb);
    const test::BoundaryTexts wet = bounds(EngineValue::DesignWetBulb);
    const test::BoundaryTexts winter = bounds(EngineValue::WinterDesignDryBulb);
    const test::BoundaryTexts comfort = bounds(EngineValue::ComfortLimit);
    const std::string years = "outside the years 1900 to 2100 the simulation takes.";
    const std::vector<Entries> cases = {
        {"1900", {}, "", "", ""},
        {"2100", {}, "", "", ""},
        {"19", {}, "", "", ""},
        {" ", {}, "", "", "The Year box is empty."},
        {"0", {}, "", "", ""},
        {"1899", {}, "", "", "The Year box holds \"1899\", " + years},
        {"2101", {}, "", "", "The Year box holds \"2101\", " + years},
        // A year of the calendar is a whole year.
        {"2019.0", {}, "", "", ""},
        {"2019.5", {}, "", "", "The Year box holds \"2019.5\", which is no whole year."},
        // The design temperatures at their lowest and highest together, in their order.
        {"", {dry.taken[0], wet.taken[0], winter.taken[0]}, "", "", ""},
        {"", {dry.taken[1], wet.taken[1], winter.taken[1]}, "", "", ""},
        {"", {dry.refused[0], wet.taken[1], winter.taken[1]}, "", "",
         outside("Summer Dry-Bulb", dry.refused[0], EngineValue::SummerDesignDryBulb)},
        {"", {dry.taken[1], wet.refused[0], winter.taken[1]}, "", "",
         outside("Summer Wet-Bulb", wet.refused[0], EngineValue::DesignWetBulb)},
        {"", {dry.taken[1], wet.taken[1], winter.refused[0]}, "", "",
         outside("Winter Dry-Bulb", winter.refused[0], EngineValue::WinterDesignDryBulb)},
        {"", {test::steppedText(dry.taken[0], -1), wet.taken[0], winter.taken[0]}, "", "",
         outside("Summer Dry-Bulb", test::steppedText(dry.taken[0], -1), EngineValue::SummerDesignDryBulb)},
        {"", {dry.taken[0], test::steppedText(wet.taken[0], -1), winter.taken[0]}, "", "",
         outside("Summer Wet-Bulb", test::steppedText(wet.taken[0], -1), EngineValue::DesignWetBulb)},
        {"", {dry.taken[0], wet.taken[0], test::steppedText(winter.taken[0], -1)}, "", "",
         outside("Winter Dry-Bulb", test::steppedText(winter.taken[0], -1), EngineValue::WinterDesignDryBulb)},
        {"", {"30", "31", "10"}, "", "", "The Summer Wet-Bulb 31 lies above the Summer Dry-Bulb 30."},
        {"", {"30", "20", "31"}, "", "", "The Winter Dry-Bulb 31 lies above the Summer Dry-Bulb 30."},
        // The comfort band: its widest, and an upper limit of 0 for the default band.
        {"", {}, comfort.taken[0], comfort.taken[1], ""},
        {"", {}, comfort.taken[1], comfort.taken[1], ""},
        {"", {}, "500", "0", ""},
        {"", {}, test::steppedText(comfort.taken[0], -1), comfort.taken[1], outside("Lower Limit", test::steppedText(comfort.taken[0], -1), EngineValue::ComfortLimit)},
        {"", {}, comfort.taken[0], comfort.refused[0], outside("Upper Limit", comfort.refused[0], EngineValue::ComfortLimit)},
        {"", {}, si ? "25" : "75", si ? "24" : "74",
         si ? "The Lower Limit 25 lies above the Upper Limit 24." : "The Lower Limit 75 lies above the Upper Limit 74."},
    };
    for (const Entries& c : cases) {
        SCOPED_TRACE("year \"" + c.year + "\", design " + c.design[0] + " " + c.design[1] + " " + c.design[2] +
                     ", comfort " + c.lower + " to " + c.upper);
        RunEntries entries = sample.runFormEntries();
        if (!c.year.empty())  // else the project's year, as the dialog shows it
            entries.year = c.year;
        for (std::size_t k = 0; k < 3; ++k)
            if (!c.design[k].empty())
                entries.designTemps[k] = c.design[k];
        if (!c.lower.empty())
            entries.lowerLimit = c.lower;
        if (!c.upper.empty())
            entries.upperLimit = c.upper;
        const test::SampleInEngine::RunFormCheck run = sample.checkThroughRunForm(entries);
        if (!c.refusal.empty()) {
            EXPECT_NE(run.refusal.find(c.refusal), std::string::npos) << run.refusal;
            continue;
        }
        EXPECT_EQ(run.refusal, "");
        EXPECT_EQ(run.engine.status, 0) << run.engine.errors;
        EXPECT_EQ(run.engine.errors, "");
    }
}

INSTANTIATE_TEST_SUITE_P(BothSamples, RunEntriesEngineRuns, ::testing::Values(test::officeSample, test::schoolSample));

}  // namespace
}  // namespace haldrix
