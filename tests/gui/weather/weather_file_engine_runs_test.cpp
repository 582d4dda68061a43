// A project file whose weather summary holds what the weather form's OK refuses (a site or a
// monthly statistic outside the range the simulation takes): the run refuses it before the engine
// starts, in the form's words with where to mend it, and writes no engine input.
#include "gui/support/sample_in_engine.h"
#include "model/files/project_open.h"
#include "model/files/project_save.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace haldrix {
namespace {

TEST(WeatherFileEngineRuns, TheRunRefusesAFileWeatherTheFormRefuses)
{
    const struct {
        int units;
        const char* from;
        const char* to;
        const char* refusal;
    } cases[] = {
        {UnitSystem::IP, "  25.8 80.27", "  95.8 80.27", "The latitude 95.8 degrees is outside -90 to 90 degrees."},
        {UnitSystem::SI, "  25.8 80.27", "  95.8 80.27", "The latitude 95.8 degrees is outside -90 to 90 degrees."},
        {UnitSystem::IP, "Wind:        9.7", "Wind:       -9.7",
         "January: the mean wind speed -9.7 Miles/hr. is outside 0 to 100 Miles/hr."},
        {UnitSystem::IP, "DB Ave:       68", "DB Ave:      168",
         "January: the mean dry bulb 168 Deg. F is outside -100 to 130 Deg. F."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.to) + (c.units == UnitSystem::SI ? " in SI" : " in IP"));
        test::SampleInEngine sample(test::officeSample);
        SaveProjectAs(*sample.model, sample.app.file("temp/units.inp"), c.units);
        std::string file = sample.app.read("temp/units.inp");
        const std::size_t at = file.find(c.from);
        ASSERT_NE(at, std::string::npos);
        file.replace(at, std::string(c.from).size(), c.to);
        sample.app.write("temp/edited.inp", file);
        sample.expectRunOfFile("temp/edited.inp", std::string(c.refusal) +
                                                      "  Please correct it in the weather data of Project "
                                                      "Information before the run.");
    }
}

}  // namespace
}  // namespace haldrix
