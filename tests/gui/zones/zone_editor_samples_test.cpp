// The shipped samples through the zone editor in a session of either units: every zone opened and
// closed with OK, without an edit, leaves the project and the engine input as they were, byte for
// byte (surface areas keep their decimals whatever the session's units).
#include "zones/zone_editor_state.h"
#include "zones/zone_step.h"

#include "gui/support/app_copy.h"
#include "model/files/engine_input.h"
#include "model/files/project_open.h"
#include "model/files/project_save.h"
#include "model/project/project_model.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace haldrix::zones {
namespace {

struct Opening {
    const char* sample;
    int sessionUnits;  // the units chosen at start-up
};

void PrintTo(const Opening& opening, std::ostream* out)
{
    *out << opening.sample << (opening.sessionUnits == UnitSystem::SI ? " in an SI session" : " in an I-P session");
}

class ZoneEditorOnSamples : public ::testing::TestWithParam<Opening> {
protected:
    // The project and the engine input as they stand, saved under `name`.
    std::string saved(const std::string& name)
    {
        SaveProjectAs(*model, app.file(name), model->identity.unitSystem);
        return app.read(name);
    }
    // The sample opened in a session of the parameter's units.
    void openSampleInSession()
    {
        const Opening opening = GetParam();
        applyStartupDefaults(*model);
        model->appPath = app.path();
        model->identity.unitSystem = opening.sessionUnits;
        model->identity.unitDecimals = opening.sessionUnits == UnitSystem::SI ? 1 : 0;
        OpenProject(*model, ProjectSource::Sample, app.file(std::string("sample/") + opening.sample));
    }
    std::string engineInput()
    {
        EXPECT_FALSE(WriteEngineInput(*model, fixedWeatherSeed).empty());
        return app.read("temp/Kcalc$.inp");
    }

    test::ScopedServices services;
    test::AppCopy app;
    std::unique_ptr<ProjectModel> model = std::make_unique<ProjectModel>();
};

TEST_P(ZoneEditorOnSamples, OkWithoutAnEditOnEveryZoneLeavesTheProjectByteIdentical)
{
    openSampleInSession();
    // The engine input first: it gives the project the run's weather seed, which a save then keeps.
    const std::string inputBefore = engineInput();
    const std::string projectBefore = saved("before.inp");

    ZoneEditorState state;
    ASSERT_GT(model->zoning.zoneCount, 0);
    for (int zone = 1; zone <= model->zoning.zoneCount; ++zone) {
        SCOPED_TRACE("zone " + model->zoning.zones[static_cast<std::size_t>(zone)].number);
        state.open(*model, zone);
        ASSERT_TRUE(state.checkForCommit(*model)) << services.lastShown();
        state.commit(*model);
    }

    EXPECT_EQ(engineInput(), inputBefore);
    EXPECT_EQ(saved("after.inp"), projectBefore);
}

// A project file may hold a zone's values in other forms than the editor writes them: an outdoor air
// without a blank after its code ("CS.43", as a save in the other units writes it) or with a
// trailing zero, answers the simulation reads as Yes ("Y", "YES") or No (a blank, "N"), and a zone
// number with blanks or tabs around it or between its numbers (" 1-1", "1 3"). The editor shows each
// answer as the simulation reads it, and the zone step and OK without an edit keep each value as the
// file holds it, to the byte.
TEST_P(ZoneEditorOnSamples, OkWithoutAnEditKeepsAZonesValuesAsTheFileHoldsThem)
{
    openSampleInSession();
    ASSERT_GE(model->zoning.zoneCount, 4);
    const char* outdoorAir[] = {"CS.43", "CP 20.0", "PA50", "CS 0.5 "};
    const struct {
        const char *naturalVentilation, *daylighting, *economizer;
    } answers[] = {{"", "", "No"}, {"N", "Y", "YES"}, {"no", "yes", "y"}, {" No", " Yes", "n"}};
    for (int zone = 1; zone <= 4; ++zone) {
        ZoneRecord& held = model->zoning.zones[static_cast<std::size_t>(zone)];
        held.fields[ZoneField::OutdoorAir] = outdoorAir[zone - 1];
        held.fields[ZoneField::DaylitDepth] = "12";
        held.fields[ZoneField::TargetIlluminance] = "40";
        const std::string number = held.number;
        const std::string written[] = {" " + number, number + "\t",
                                       number.substr(0, number.find('-')) + " " + number.substr(number.find('-') + 1),
                                       "+" + number};
        held.fields[ZoneField::Number] = written[zone - 1];
        held.naturalVentilation = answers[zone - 1].naturalVentilation;
        held.daylighting = answers[zone - 1].daylighting;
        held.economizer = answers[zone - 1].economizer;
    }
    const std::string projectBefore = saved("odd.inp");
    model = std::make_unique<ProjectModel>();
    applyStartupDefaults(*model);
    model->appPath = app.path();
    OpenProject(*model, ProjectSource::File, app.file("odd.inp"));

    ASSERT_FALSE(prepareZoneData(*model).refused) << services.lastShown();
    ZoneEditorState state;
    for (int zone = 1; zone <= model->zoning.zoneCount; ++zone) {
        SCOPED_TRACE("zone " + model->zoning.zones[static_cast<std::size_t>(zone)].number);
        state.open(*model, zone);
        if (zone <= 4) {
            EXPECT_EQ(state.answer(Answer::NaturalVentilation), "No");
            EXPECT_EQ(state.answer(Answer::Daylighting), zone == 1 ? "No" : "Yes");
            EXPECT_EQ(state.answer(Answer::Economizer), zone == 2 || zone == 3 ? "Yes" : "No");
            EXPECT_EQ(state.boxEnabled(ZoneField::DaylitDepth), zone != 1);
        }
        ASSERT_TRUE(state.checkForCommit(*model)) << services.lastShown();
        state.commit(*model);
    }
    EXPECT_TRUE(saved("after.inp") == projectBefore) << "OK changed the file";
    for (int zone = 1; zone <= 4; ++zone)
        EXPECT_EQ(model->zoning.zones[static_cast<std::size_t>(zone)].fields[ZoneField::OutdoorAir], outdoorAir[zone - 1]);
}

INSTANTIATE_TEST_SUITE_P(Samples, ZoneEditorOnSamples,
                         ::testing::Values(Opening{"School-Minneapolis.inp", UnitSystem::IP},
                                           Opening{"School-Minneapolis.inp", UnitSystem::SI},
                                           Opening{"Office-Miami.inp", UnitSystem::SI},
                                           Opening{"Office-Miami.inp", UnitSystem::IP}),
                         [](const ::testing::TestParamInfo<Opening>& opening) {
                             return std::string(opening.param.sample).substr(0, 6) +
                                    (opening.param.sessionUnits == UnitSystem::SI ? "InSI" : "InIP");
                         });

}  // namespace
}  // namespace haldrix::zones
