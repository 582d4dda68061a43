// The building matrix a project file brings, judged before the run as the simulation reads it: a
// level's number of floors and room height (in SI as the run converts it), a level of zones standing
// for no whole floor, and a zone without its zone line are refused, naming the level or the zone, and
// no engine input is written. (The sweep of one-value changes holds the verdict to the engine's.)
#include "gui/support/sample_in_engine.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <string>

namespace haldrix {
namespace {

struct Case {
    const char* sample;
    const char* after;     // the line the edited line follows
    const char* line;      // the edited line's beginning, up to its value
    const char* value;
    std::string refusal;
};

TEST(BuildingMatrixChecks, ALevelOrZoneTheSimulationRefusesIsRefusedBeforeTheRun)
{
    const std::string inTheSketch = "  Please correct it in the building sketch before the run.";
    const Case cases[] = {
        {test::schoolSample, "BUILDING MATRIX", "No. of Flrs :", " 500",
         "Level 1 has 500 floors (Num. Flrs./ Level); the simulation takes 0 to 200 floors." + inTheSketch},
        {test::schoolSample, "BUILDING MATRIX", "Room Height :", " 500",
         "Level 1 has a ceiling height of 500 (CeilingHt./ Floor); the simulation takes 0.9 to 152 m." +
             inTheSketch},
        {test::officeSample, "BUILDING MATRIX", "Room Height :", " 501",
         "Level 1 has a ceiling height of 501 (CeilingHt./ Floor); the simulation takes 3 to 500 ft." + inTheSketch},
        {test::officeSample, "BUILDING MATRIX", "No. of Flrs :", " 0",
         "Level 1 has 0 floors (Num. Flrs./ Level); a level with zones stands for at least one floor." + inTheSketch},
        {test::officeSample, "ZONES", "Zone No.  ", "1-99",
         "Zone 1-99 has no zone line in level 1 of the building sketch, from which the simulation takes its "
         "floors and room height: the level holds the lines of zones 1 to 25.  Please correct the zone number in "
         "the project file before the run."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + ": " + c.line + c.value);
        test::ScopedServices services;
        test::SampleInEngine sample(c.sample);
        std::string file = sample.app.read("sample/" + std::string(c.sample));
        const std::size_t after = file.find(c.after);
        ASSERT_NE(after, std::string::npos);
        const std::size_t line = file.find(std::string("\r\n") + c.line, after) + 2;
        file.replace(line, file.find("\r\n", line) - line, std::string(c.line) + c.value);
        sample.app.write("temp/edited.inp", file);
        sample.expectRunOfFile("temp/edited.inp", c.refusal);
    }
}

}  // namespace
}  // namespace haldrix
