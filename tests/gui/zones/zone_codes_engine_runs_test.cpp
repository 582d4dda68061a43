// A project file whose zone holds a coded value the simulation cannot look up (an HVAC system, a
// heating type, a lamp type or a profile slot beyond its table, an answer other than Yes or No):
// the run refuses it before the engine starts, naming the zone and the value, and writes no engine
// input; 0 for no occupancy profile, which the simulation takes, runs.
#include "gui/support/sample_in_engine.h"
#include "model/files/project_open.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace haldrix {
namespace {

TEST(ZoneCodesEngineRuns, TheRunRefusesACodedValueTheSimulationCannotLookUp)
{
    const struct {
        const char* from;
        const char* to;
        const char* refusal;  // empty: it runs
    } cases[] = {
        {"HVAC Type 4", "HVAC Type 99", "The HVAC system type \"99\" of zone 1-1 is none of the systems 1 to 20."},
        {"Htg. Type 1", "Htg. Type 7", "The heating type \"7\" of zone 1-1 is none of the types 1 to 3."},
        {"Lite Type 5", "Lite Type 99",
         "The lamp type \"99\" of zone 1-1 is none of 0 (no lamps) and the types 1 to 9."},
        {"Occ. Prof 1", "Occ. Prof 13",
         "The occupancy profile \"13\" of zone 1-1 is none of 0 (none) and the slots 1 to 12."},
        {"Nat. Vent No", "Nat. Vent Maybe", "The natural ventilation answer \"Maybe\" of zone 1-1 is none of Yes and No."},
        {"Occ. Prof 1", "Occ. Prof 0", ""},
        {"Nat. Vent No", "Nat. Vent yes", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        test::SampleInEngine sample(test::officeSample);
        std::string file = sample.app.read("sample/" + std::string(test::officeSample));
        const std::size_t at = file.find(c.from);
        ASSERT_NE(at, std::string::npos);
        file.replace(at, std::string(c.from).size(), c.to);
        sample.app.write("temp/edited.inp", file);
        sample.expectRunOfFile("temp/edited.inp",
                               std::string(c.refusal).empty()
                                   ? ""
                                   : std::string(c.refusal) + "  Please correct it in Zone Description before the run.");
    }
}

}  // namespace
}  // namespace haldrix
