// A project file holding a wall or window type in use, or a use profile, with a value the type
// picker's OK or the use-profile editor's OK refuses: the run refuses it before the engine starts,
// in the form's words with where to mend it, and writes no engine input; a type no zone uses is
// not in the engine input and runs.
#include "gui/support/sample_in_engine.h"
#include "gui/zones/zone_fixture.h"
#include "model/files/engine_input_limits.h"
#include "model/files/project_open.h"
#include "model/files/project_save.h"
#include "model/files/type_profile_checks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace haldrix {
namespace {

class TypesAndProfilesEngineRuns : public ::testing::TestWithParam<const char*> {};

int firstSlot(const ProjectModel& m, bool walls, bool inUse)
{
    for (int k = 1; k <= fileTypeSlots; ++k) {
        const int used = walls ? m.envelope.wallTypes[static_cast<std::size_t>(k)].inUse
                               : m.envelope.windowTypes[static_cast<std::size_t>(k)].inUse;
        const bool held = !(walls ? m.envelope.wallTypes[static_cast<std::size_t>(k)].id
                                  : m.envelope.windowTypes[static_cast<std::size_t>(k)].id)
                               .empty();
        if ((used == 1) == inUse && held)
            return k;
    }
    ADD_FAILURE() << "no such type slot";
    return 1;
}

TEST_P(TypesAndProfilesEngineRuns, TheRunRefusesAFileValueTheFormsRefuse)
{
    const struct {
        const char* what;
        std::function<std::string(ProjectModel&)> plant;  // the refusal expected; empty: it runs
    } cases[] = {
        {"a wall type's U-factor",
         [](ProjectModel& m) {
             const int slot = firstSlot(m, true, true);
             m.envelope.wallTypes[static_cast<std::size_t>(slot)].uFactor = "50";
             return "The U-factor \"50\" of wall type " + std::to_string(slot) + " is outside " +
                    engineRangeText(EngineValue::WallUFactor, m.identity.unitSystem) +
                    ".  Please correct it in the wall types of Zone Description before the run.";
         }},
        {"a window type's SHGC",
         [](ProjectModel& m) {
             const int slot = firstSlot(m, false, true);
             m.envelope.windowTypes[static_cast<std::size_t>(slot)].shgc = "1.5";
             return "The SHGC \"1.5\" of window type " + std::to_string(slot) + " is outside " +
                    engineRangeText(EngineValue::SolarHeatGain, m.identity.unitSystem) +
                    ".  Please correct it in the window types of Zone Description before the run.";
         }},
        // A file's signed number is a number: below the range, it is told the range.
        {"a window type's U-factor below its range",
         [](ProjectModel& m) {
             const int slot = firstSlot(m, false, true);
             m.envelope.windowTypes[static_cast<std::size_t>(slot)].uFactor = "-0.5";
             return "The U-factor \"-0.5\" of window type " + std::to_string(slot) + " is outside " +
                    engineRangeText(EngineValue::WindowUFactor, m.identity.unitSystem) +
                    ".  Please correct it in the window types of Zone Description before the run.";
         }},
        // Written as the file holds it, a value is read from the ten columns after its key; the run
        // of an SI project writes it as the same number within them.
        {"a wall type's time lag past the columns read",
         [](ProjectModel& m) {
             const int slot = firstSlot(m, true, true);
             m.envelope.wallTypes[static_cast<std::size_t>(slot)].timeLag = "3.000000000";
             if (m.identity.unitSystem == UnitSystem::SI)
                 return std::string();
             return "The time lag \"3.000000000\" of wall type " + std::to_string(slot) +
                    " is longer than the 10 characters the simulation reads.  Please correct it in the wall types "
                    "of Zone Description before the run.";
         }},
        {"an occupancy row past the columns read",
         [](ProjectModel& m) {
             std::string row(123 - 24 * 4 - 23, ' ');
             for (int h = 0; h < 24; ++h)
                 row += h == 0 ? "50.5" : " 50.5";
             m.profiles.projectProfiles[ProfileKind::Occupancy][1].dayRows[2] = row;
             return std::string("In the occupancy profiles, the Sat row of slot 1 is 123 characters long, past the 122 "
                                "the simulation reads of a row.  Please correct it in the occupancy profiles of Zone "
                                "Description before the run.");
         }},
        {"a thermostat slot no zone names",
         [](ProjectModel& m) {
             test::storeThermostat(m, ProfileKind::CoolingThermostat, 9, "200");
             return "In the cooling thermostat profiles, hour 1 of the M-F row of slot 9 holds 200, outside the " +
                    engineRangeText(EngineValue::SetPoint, m.identity.unitSystem) +
                    " the simulation takes.  Please correct it in the cooling thermostat profiles of Zone "
                    "Description before the run.";
         }},
        // A type no zone uses is not in the engine input: what the forms would refuse of it waits
        // for them.
        {"a wall type no zone uses",
         [](ProjectModel& m) {
             m.envelope.wallTypes[static_cast<std::size_t>(firstSlot(m, true, false))].uFactor = "50";
             return std::string();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::SampleInEngine sample(GetParam());
        const std::string refusal = c.plant(*sample.model);
        const int units = sample.model->identity.unitSystem;
        SaveProjectAs(*sample.model, sample.app.file("temp/edited.inp"), units);
        sample.expectRunOfFile("temp/edited.inp", refusal);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSamples, TypesAndProfilesEngineRuns,
                         ::testing::Values(test::officeSample, test::schoolSample));

}  // namespace
}  // namespace haldrix
