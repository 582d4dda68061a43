// The zone editor's and the use-profile editor's refusals name the value they judge as its box
// holds it, in the box's units, and a range they tell is one the box takes: a set-point box takes
// no minus sign, so its range begins at 0; behind a light shelf the diffuse cell holds the shelf's
// depth in feet; the cooling efficiency is the box's SEER or COP. A zone of floor area 0, which the
// run leaves out, is not judged on the values the simulation never uses.
#include "zones/profile_editor_state.h"
#include "zones/zone_editor_state.h"

#include "gui/zones/zone_fixture.h"
#include "model/project/project_model.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace haldrix::zones {
namespace {

std::string hours(const std::string& first, const std::string& rest)
{
    std::string row = first;
    for (int h = 2; h <= profileHours; ++h)
        row += " " + rest;
    return row;
}

struct ZoneCase {
    const char* name;
    int units;
    std::vector<std::pair<int, std::string>> boxes;     // zone fields and their texts
    std::vector<std::pair<int, std::string>> rowOne;    // surface row 1's cells and their texts
    std::string refusal;                                // empty: OK stores the zone
};

TEST(MessagesInBoxUnits, TheZoneEditorNamesTheValueInTheUnitsOfItsBox)
{
    const ZoneCase cases[] = {
        {"light shelf depth", UnitSystem::IP, {}, {{BlindColumn, "5"}, {DiffuseColumn, "100.5"}},
         "The light shelf depth \"100.5\" of surface row 1 is outside 0 to 100 ft.  Please correct your input."},
        // The engine reads the depth in feet whatever the project's units.
        {"light shelf depth in an SI project", UnitSystem::SI, {}, {{BlindColumn, "5"}, {DiffuseColumn, "101"}},
         "The light shelf depth \"101\" of surface row 1 is outside 0 to 100 ft.  Please correct your input."},
        {"light shelf depth taken", UnitSystem::IP, {}, {{BlindColumn, "5"}, {DiffuseColumn, "100"}}, ""},
        {"diffuse transmittance", UnitSystem::IP, {}, {{BlindColumn, "1"}, {DiffuseColumn, "1.5"}},
         "The diffuse shade transmittance \"1.5\" of surface row 1 is outside 0 to 1.  Please correct your input."},
        // The grid takes no minus sign: the orientations it takes begin at 0.
        {"orientation", UnitSystem::IP, {}, {{OrientationColumn, "400"}},
         "The orientation \"400\" of surface row 1 is outside 0 to 360 degrees.  Please correct your input."},
        {"cooling SEER", UnitSystem::IP, {{ZoneField::CoolingEfficiency, "3.3"}}, {},
         "The cooling SEER \"3.3\" of zone 1-1 is outside 0 (the default) or 3.4 to 100.  Please correct your input."},
        {"cooling COP", UnitSystem::SI, {{ZoneField::CoolingEfficiency, "0.99"}}, {},
         "The cooling COP \"0.99\" of zone 1-1 is outside 0 (the default) or 1 to 29.3.  Please correct your input."},
        {"lighting power of a zone in the run", UnitSystem::IP,
         {{ZoneField::FloorArea, "100"}, {ZoneField::LightingPower, "150"}}, {},
         "The lighting power \"150\" of zone 1-1 is outside 0 to 100 W/sq.ft.  Please correct your input."},
        // A zone of floor area 0 is left out of the run: what the simulation never uses is not judged.
        {"lighting power of a zone left out", UnitSystem::IP,
         {{ZoneField::FloorArea, "0"}, {ZoneField::LightingPower, "150"}}, {}, ""},
        {"a zone left out, its cooling and its surfaces", UnitSystem::SI,
         {{ZoneField::FloorArea, "0"}, {ZoneField::CoolingEfficiency, "0.5"}},
         {{BlindColumn, "5"}, {DiffuseColumn, "500"}, {SlopeColumn, "200"}, {SeasonColumn, "X"}}, ""},
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScopedServices services;
        std::unique_ptr<ProjectModel> model = test::zoneProject(c.units);
        ZoneEditorState editor;
        editor.open(*model, 1);
        for (const auto& [field, text] : c.boxes)
            editor.editBox(field, text);
        for (const auto& [column, text] : c.rowOne)
            editor.editCell(1, column, text);
        const bool stored = editor.checkForCommit(*model);
        EXPECT_EQ(stored, c.refusal.empty()) << services.lastShown();
        if (!c.refusal.empty()) {
            EXPECT_EQ(services.lastShown(), c.refusal);
        }
    }
}

// A set-point box takes digits, points and blanks, no minus sign: the range told begins at 0.
TEST(MessagesInBoxUnits, TheSetPointRangeIsOneTheRowTakes)
{
    const struct {
        int units;
        const char* hour;
        std::string refusal;
    } cases[] = {
        {UnitSystem::IP, "151",
         "Hour 1 of the M-F row of slot 1 holds 151, outside the 0 to 150 F the simulation takes.  Please make "
         "necessary corrections"},
        {UnitSystem::SI, "66",
         "Hour 1 of the M-F row of slot 1 holds 66, outside the 0 to 65.8 C the simulation takes.  Please make "
         "necessary corrections"},
        {UnitSystem::IP, "0", ""},
        {UnitSystem::SI, "0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hour);
        test::ScopedServices services;
        std::unique_ptr<ProjectModel> model = test::zoneProject(c.units);
        // The project holds no profile: no other slot is stored, and no heating set point pairs with these.
        model->profiles.projectProfiles = {};
        ProfileEditorState profiles;
        profiles.open(*model, ProfileKind::CoolingThermostat, 1, 1);
        for (int day = 1; day <= dayTypeCount; ++day)
            profiles.editRow(rowOf(1, day), hours(day == 1 ? c.hour : "24", "24"));
        EXPECT_EQ(profiles.checkForStore(*model), c.refusal.empty()) << services.lastShown();
        if (!c.refusal.empty()) {
            EXPECT_EQ(services.lastShown(), c.refusal);
        }
    }
}

}  // namespace
}  // namespace haldrix::zones
