// A project file whose weather statistics, design temperatures or demand rates the engine reads and
// runs as they stand opens, passes the weather form's, the economics form's and the demand-charge
// form's OK with nothing changed, is saved again to the byte, and runs from the run dialog: a
// statistics line is read by its six-column fields (a blank field is 0, ".00001" fills its field),
// the run judges the design temperatures it writes (the file's own), not those the statistics
// would give, and demand rates may begin in column 11, where the engine reads them from.
#include "gui/support/sample_in_engine.h"
#include "definition/economics_rules.h"
#include "model/files/project_save.h"
#include "model/project/weather_choice.h"
#include "weather/weather_form_state.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace haldrix {
namespace {

// The sample with the first line that begins with `begins` changed: its first `from` becomes `to`,
// or the whole line becomes `to` where `from` is empty.
struct LineChange {
    const char* sample;
    const char* begins;
    std::string from;
    std::string to;
};

std::string changedSample(const test::SampleInEngine& sample, const LineChange& c)
{
    std::string text;
    bool changed = false;
    for (std::string line : readTextLines(sample.app.file(std::string("sample/") + c.sample))) {
        if (!changed && line.rfind(c.begins, 0) == 0) {
            if (c.from.empty()) {
                line = c.to;
            } else {
                const std::size_t at = line.find(c.from);
                EXPECT_NE(at, std::string::npos) << line;
                if (at != std::string::npos)
                    line.replace(at, c.from.size(), c.to);
            }
            changed = true;
        }
        text += line + "\r\n";
    }
    EXPECT_TRUE(changed) << c.begins;
    return text;
}

TEST(WeatherLinesEngineRuns, AFileTheEngineRunsOpensConfirmsUnchangedAndRuns)
{
    const std::string officeMaximum = "DB Max:     75.7  75.8  77.3  82.1  84.6  87.2  87.9";
    const LineChange cases[] = {
        // A blank month, 0 to the engine.
        {test::officeSample, "Ave Std:", "Ave Std:     7.1", "Ave Std:        "},
        {test::schoolSample, "DP Std:", "DP Std:      5.6", "DP Std:         "},
        // A value of six characters, no blank before it.
        {test::officeSample, "Wind:", "  10.7", ".00001"},
        {test::schoolSample, "Wind:", "   4.6   4.9", ".00001   4.9"},
        {test::schoolSample, "DB Max:", "  -2.2", "-2.225"},
        // A line that ends after November: December is 0.
        {test::schoolSample, "DP Std:", "", "DP Std:      5.6   5.6     5   4.7   4.4   3.6   3.1   3.1   3.9   4.2   4.7"},
        // Statistics that give a summer design dry bulb of 142 F (and 146.3 F), above the most the
        // simulation takes, while the file's own design temperatures are what the run writes.
        {test::officeSample, "DB Max:", officeMaximum, officeMaximum.substr(0, officeMaximum.size() - 6) + " 138.8"},
        {test::schoolSample, "DB Max:", "  25.7  28.2", "  25.7  58.2"},
        // Demand rates from column 11.
        {test::officeSample, "DemChgRate", "", "DemChgRate100 8.5 400 10.25"},
    };
    for (const LineChange& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + ": " + c.to);
        test::SampleInEngine sample(c.sample);
        const std::string file = changedSample(sample, c);
        sample.app.write("changed.inp", file);
        sample.reopen("changed.inp");
        ProjectModel& m = *sample.model;
        ASSERT_GT(m.zoning.zoneCount, 0) << "the file opens";

        WeatherFormState weather;
        weather.load();
        weather.showProject(m);
        const auto choice = weather.choice(m);
        ASSERT_TRUE(std::holds_alternative<WeatherChoice>(choice)) << std::get<WeatherRefusal>(choice).text;
        commitWeatherChoice(m, std::get<WeatherChoice>(choice));
        EconomicsFormState economics;
        economics.open(m);
        if (m.economy.demandStepCount > 0) {
            DemandChargeFormState demand;
            demand.open(m);
            EXPECT_FALSE(demand.confirm(m).has_value());
        }
        const std::optional<EconomicsNotice> economicsRefusal = economics.confirm(m);
        EXPECT_FALSE(economicsRefusal.has_value()) << economicsRefusal->text;

        SaveProjectAs(m, sample.app.file("again.inp"), m.identity.unitSystem);
        EXPECT_EQ(sample.app.read("again.inp"), file) << "saved to the byte";

        const test::SampleInEngine::RunFormCheck run = sample.checkThroughRunForm();
        EXPECT_EQ(run.refusal, "");
        EXPECT_EQ(run.engine.status, 0) << run.engine.errors;
        EXPECT_EQ(run.engine.errors, "");
    }
}

// A blank month the engine refuses as 0 is refused before the run, in the weather form's words.
TEST(WeatherLinesEngineRuns, ABlankMonthTheEngineRefusesIsRefusedBeforeTheRun)
{
    test::SampleInEngine sample(test::officeSample);
    sample.app.write("changed.inp",
                     changedSample(sample, {test::officeSample, "DB Ave:", "DB Ave:       68", "DB Ave:         "}));
    sample.expectRunOfFile("changed.inp", "January: the mean dew point 59.3 Deg. F is above the mean dry bulb 0 Deg. F."
                                          "  Please correct it in the weather data of Project Information before the "
                                          "run.");
}

// A choice that keeps the statistics keeps the project's design temperatures and is judged with
// them; one that changes a statistic takes the design temperatures the statistics give, and the
// weather form's OK judges those.
TEST(WeatherLinesEngineRuns, TheWeatherFormJudgesTheDesignTemperaturesTheProjectWillHold)
{
    test::SampleInEngine sample(test::officeSample);
    const std::string maximum = "DB Max:     75.7  75.8  77.3  82.1  84.6  87.2  87.9";
    sample.app.write("changed.inp", changedSample(sample, {test::officeSample, "DB Max:", maximum,
                                                           maximum.substr(0, maximum.size() - 6) + " 138.8"}));
    sample.reopen("changed.inp");
    const ProjectModel& m = *sample.model;
    WeatherFormState weather;
    weather.load();
    weather.showProject(m);
    EXPECT_TRUE(std::holds_alternative<WeatherChoice>(weather.choice(m)));
    weather.boxes().site.monthly[0][0] = "68.5";  // January's mean dry bulb
    const auto choice = weather.choice(m);
    ASSERT_TRUE(std::holds_alternative<WeatherRefusal>(choice));
    EXPECT_EQ(std::get<WeatherRefusal>(choice).text,
              "The statistics give a summer design dry bulb of 142 Deg. F, outside -60 to 140 Deg. F." +
                  std::string(weatherRefusedByTheSimulation));
}

}  // namespace
}  // namespace haldrix
