// A project file whose zone holds a coded value the simulation cannot look up (an HVAC system
// beyond the project's HVAC table, a heating type, a lamp type or a profile slot beyond its table or
// one the project does not hold, a thermostat missing in a run that needs one, an answer other than
// Yes or No) or an answer the simulation reads as Yes without the daylighting it needs: the run
// refuses it before the engine starts, naming the zone and the value, and writes no engine input;
// the zone's one check names it alike, and the zone editor's OK, which judges what the user
// changes, takes the zone as it holds it. In either units; 0 for no occupancy
// profile, which the simulation takes, runs, and so does a thermostat of 0 in a passive run and a
// system of an HVAC table longer than the shipped one.
#include "gui/support/sample_in_engine.h"
#include "model/files/project_open.h"
#include "model/files/project_save.h"
#include "model/files/zone_checks.h"
#include "support/scoped_services.h"
#include "zones/zone_editor_state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace haldrix {
namespace {

using Edits = std::vector<std::pair<std::string, std::string>>;

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

// The sample with each edit made to its first zone's lines, saved as temp/edited.inp.
void writeEdited(test::SampleInEngine& sample, const char* name, const Edits& edits)
{
    std::string file = sample.app.read("sample/" + std::string(name));
    for (const auto& [from, to] : edits) {
        const std::size_t at = file.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        file.replace(at, from.size(), to);
    }
    sample.app.write("temp/edited.inp", file);
}

TEST(ZoneCodesEngineRuns, TheRunRefusesACodedValueTheSimulationCannotLookUp)
{
    const char* office = test::officeSample;
    const char* school = test::schoolSample;  // SI units
    const std::string daylightRule = "In zone 1-1, daylighting depth or target footcandles cannot be 0 if daylight is "
                                     "used: its daylighting depth is \"0\" and its target illuminance ";
    const std::string daylightRuleSi = "In zone 1-1, daylighting depth or target lux cannot be 0 if daylight is "
                                       "used: its daylighting depth is \"0\" and its target illuminance ";
    const std::string thermostatNeeded = ", which every run but a passive one needs.";
    const struct {
        const char* sample;
        Edits edits;
        std::string refusal;  // empty: it runs
        bool okRefuses = true;  // the zone editor's OK refuses it too (else it gives the box a value of its own)
    } cases[] = {
        {office, {{"HVAC Type 4", "HVAC Type 99"}},
         "The HVAC system type \"99\" of zone 1-1 is none of the systems 1 to 15 of the project's HVAC table."},
        {office, {{"HVAC Type 4", "HVAC Type 16"}},
         "The HVAC system type \"16\" of zone 1-1 is none of the systems 1 to 15 of the project's HVAC table."},
        {school, {{"HVAC Type 4", "HVAC Type 16"}},
         "The HVAC system type \"16\" of zone 1-1 is none of the systems 1 to 15 of the project's HVAC table."},
        {office, {{"HVAC Type 4", "HVAC Type "}},
         "The HVAC system type of zone 1-1 is not given: it must be one of the systems 1 to 15 of the project's HVAC "
         "table.",
         false},
        {office, {{"Htg. Type 1", "Htg. Type 7"}}, "The heating type \"7\" of zone 1-1 is none of the types 1 to 3."},
        {school, {{"Htg. Type 1", "Htg. Type "}},
         "The heating type of zone 1-1 is not given: it must be one of the types 1 to 3.", false},
        {office, {{"Lite Type 5", "Lite Type 99"}},
         "The lamp type \"99\" of zone 1-1 is none of 0 (no lamps) and the types 1 to 9."},
        {office, {{"Occ. Prof 1", "Occ. Prof 13"}},
         "The occupancy profile \"13\" of zone 1-1 is none of 0 (none) and the slots 1 to 12."},
        {office, {{"Occ. Prof 1", "Occ. Prof 5"}},
         "The occupancy profile \"5\" of zone 1-1 is none of the occupancy profiles the project holds (slot 1)."},
        {school, {{"Fan Prof  3", "Fan Prof  2"}},
         "The fan profile \"2\" of zone 1-1 is none of the fan profiles the project holds (slots 1 and 3)."},
        {office, {{"Clg. Stat 1", "Clg. Stat 0"}},
         "The cooling thermostat profile \"0\" of zone 1-1 is none of the slots 1 to 12" + thermostatNeeded, false},
        {school, {{"Htg. Stat 3", "Htg. Stat "}},
         "The heating thermostat profile of zone 1-1 is not given: it must be one of the slots 1 to 12" +
             thermostatNeeded,
         false},
        {office, {{"Nat. Vent No", "Nat. Vent Maybe"}},
         "The natural ventilation answer \"Maybe\" of zone 1-1 is none of Yes and No.", false},
        // The simulation reads an answer by its first letter in either case: YES and y are Yes.
        {office, {{"Daylight  No", "Daylight  YES"}, {"DL Depth  12", "DL Depth  0"}}, daylightRule + "\"40\"."},
        {school, {{"Daylight  No", "Daylight  y"}, {"DL Depth  3.7", "DL Depth  0"}}, daylightRuleSi + "\"431\"."},
        {office, {{"Occ. Prof 1", "Occ. Prof 0"}}, ""},
        {office, {{"Nat. Vent No", "Nat. Vent yes"}}, ""},
        {school, {{"Daylight  No", "Daylight  Y"}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + ": " + c.edits.back().second);
        test::ScopedServices services;
        test::SampleInEngine sample(c.sample);
        writeEdited(sample, c.sample, c.edits);
        sample.expectRunOfFile("temp/edited.inp",
                               c.refusal.empty() ? "" : c.refusal + "  Please correct it in Zone Description before the run.");
        if (c.refusal.empty() || !c.okRefuses)
            continue;
        // The zone's one check names it as the run does; the zone editor's OK, which judges what
        // the user changes, takes the zone as it holds it, and the run names it until it is corrected.
        const auto fault = storedZoneFault(*sample.model, 1);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->roadStatement, c.refusal);
        zones::ZoneEditorState editor;
        editor.open(*sample.model, 1);
        EXPECT_TRUE(editor.checkForCommit(*sample.model)) << services.lastShown();
    }
}

// A profile of none (0, blank or -0), which the simulation runs without, opened in the zone editor
// and confirmed with OK without an edit, is kept as the file holds it, to the byte, whatever the
// building type's default slot: OK never refuses, nor fills in, a slot the user left alone. A
// thermostat of none the run names before the engine starts (only a passive run does without one);
// the editor gives it the type's default slot only where the project holds that slot.
TEST(ZoneCodesEngineRuns, AProfileOfNoneIsKeptByTheZonesOkAndRunsAsTheFileHoldsIt)
{
    const struct {
        const char* key;
        int field;
        int kind;
        const char* name;  // a thermostat's, which the run needs; else empty
    } profiles[] = {
        {"Occ. Prof ", ZoneField::OccupancyProfile, ProfileKind::Occupancy, ""},
        {"HW.  Prof ", ZoneField::HotWaterProfile, ProfileKind::HotWater, ""},
        {"Lite Prof ", ZoneField::LightingProfile, ProfileKind::Lights, ""},
        {"Recep.Prof", ZoneField::ReceptacleProfile, ProfileKind::Receptacles, ""},
        {"Fan Prof  ", ZoneField::FanProfile, ProfileKind::Fans, ""},
        {"Clg. Stat ", ZoneField::CoolingStatProfile, ProfileKind::CoolingThermostat, "cooling thermostat profile"},
        {"Htg. Stat ", ZoneField::HeatingStatProfile, ProfileKind::HeatingThermostat, "heating thermostat profile"},
    };
    for (const char* sample : {test::officeSample, test::schoolSample}) {
        const std::string slot = sample == test::officeSample ? "1" : "3";
        for (const auto& profile : profiles) {
            for (const std::string none : {"0", "", "-0"}) {
                SCOPED_TRACE(std::string(sample) + ": " + profile.key + none);
                test::ScopedServices services;
                test::SampleInEngine run(sample);
                writeEdited(run, sample, {{profile.key + slot + "\r", profile.key + none + "\r"}});
                const std::string thermostat = profile.name;
                const std::string refusal =
                    thermostat.empty() ? ""
                    : none.empty()
                        ? "The " + thermostat + " of zone 1-1 is not given: it must be one of the slots 1 to 12"
                        : "The " + thermostat + " \"" + none + "\" of zone 1-1 is none of the slots 1 to 12";
                run.expectRunOfFile("temp/edited.inp",
                                    refusal.empty() ? ""
                                                    : refusal + ", which every run but a passive one needs.  Please "
                                                                "correct it in Zone Description before the run.");

                ProjectModel& model = *run.model;
                ASSERT_EQ(model.zoning.zones[1].fields[at(profile.field)], none);
                SaveProjectAs(model, run.app.file("temp/before.inp"), model.identity.unitSystem);
                zones::ZoneEditorState editor;
                editor.open(model, 1);
                ASSERT_TRUE(editor.checkForCommit(model)) << services.lastShown();
                editor.commit(model);
                const std::string& kept = model.zoning.zones[1].fields[at(profile.field)];
                if (kept == none) {
                    SaveProjectAs(model, run.app.file("temp/after.inp"), model.identity.unitSystem);
                    EXPECT_TRUE(run.app.read("temp/after.inp") == run.app.read("temp/before.inp"))
                        << "OK changed the file";
                    continue;
                }
                // A thermostat the run needs takes a slot the project holds.
                EXPECT_FALSE(thermostat.empty()) << kept;
                const auto given = integerOf(numberOf(kept));
                ASSERT_TRUE(given && *given >= 1 && *given <= profileSlotCount) << kept;
                EXPECT_FALSE(model.profiles.projectProfiles[at(profile.kind)][at(*given)].slotNumber.empty()) << kept;
            }
        }
    }
}

// What only a passive run does without, and what a longer HVAC table holds, is taken.
TEST(ZoneCodesEngineRuns, APassiveRunTakesNoThermostatAndALongerTableItsSystems)
{
    test::ScopedServices services;
    test::SampleInEngine sample(test::officeSample);
    writeEdited(sample, test::officeSample, {{"Clg. Stat 1", "Clg. Stat 0"}, {"Htg. Stat 1", "Htg. Stat "}});
    sample.reopen("temp/edited.inp");
    sample.model->session.runType = RunType::PassiveComfort;
    PreparedRun prepared = prepareRun(*sample.model, sample.runFormEntries());
    ASSERT_TRUE(prepared.plan) << prepared.refusal.text;
    abandonRun(*sample.model, *prepared.plan);

    // System 16 of an HVAC table edited to hold it.
    std::string table = sample.app.read("Codes/HVAC-Eff-90.txt");
    const std::size_t last = table.rfind("15, ");
    ASSERT_NE(last, std::string::npos);
    table += "16" + table.substr(last + 2);
    sample.app.write("temp/HVAC-Eff-90.txt", table);
    writeEdited(sample, test::officeSample, {{"HVAC Type 4", "HVAC Type 16"}});
    sample.expectRunOfFile("temp/edited.inp", "");
}

}  // namespace
}  // namespace haldrix
