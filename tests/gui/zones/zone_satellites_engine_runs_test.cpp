// Whatever the zone editor's satellites let through runs in the engine: the ventilation rate form,
// the wall and window type picker and the use-profile editor of zone 1-1 of each sample (I-P and
// SI) take values at the bounds the simulation takes and one step beyond them. OK either refuses
// the value naming it and the range, or stores it, and once the zone editor's OK has stored the
// zone the engine's input check of the project ends with status 0.
#include "zones/profile_editor_state.h"
#include "zones/type_picker_state.h"
#include "zones/ventilation_rate_state.h"
#include "zones/zone_editor_state.h"

#include "gui/support/sample_in_engine.h"
#include "gui/zones/zone_fixture.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace haldrix::zones {
namespace {

constexpr int zone = 1;

class ZoneSatellitesEngineRuns : public ::testing::TestWithParam<const char*> {
protected:
    // Every edit goes into the loaded sample's model, and each case restores what it changed so
    // the next case starts from the sample as loaded.
    ProjectModel& model() { return *sample.model; }
    // The unit system selects which bounds boundaryTexts and engineRangeText produce, so typed
    // texts and expected messages are in the project's own units.
    int units() { return model().identity.unitSystem; }

    // The zone editor's OK of zone 1-1 as the satellite left it, and the engine's check.
    void expectZoneRuns()
    {
        // An ASSERT inside this helper returns only from the helper, so a failed check still lets
        // the caller restore the model before its next case.
        ASSERT_TRUE(editor.checkForCommit(model())) << services.lastShown();
        // commit runs only after checkForCommit accepted the zone, so the engine check below sees
        // exactly what the editor's OK would store.
        editor.commit(model());
        const test::EngineCheck check = sample.check();
        // Both a zero status and an empty error text are required; the errors are streamed only to
        // explain a nonzero status.
        EXPECT_EQ(check.status, 0) << check.errors;
        EXPECT_EQ(check.errors, "");
    }

    // Every refusal is compared against lastShown, the last message these services received.
    test::ScopedServices services;
    test::SampleInEngine sample{GetParam()};
    // One editor serves every case; each case reopens it on zone 1-1 so it reads the model as just
    // restored.
    ZoneEditorState editor;
};

TEST_P(ZoneSatellitesEngineRuns, EveryVentilationRateOkLetsThroughRuns)
{
    // Indexed by row: row 0 is checked against the per-person range, row 1 the per-area range and
    // row 2 the percent range.
    const EngineValue ranges[ventilationRows] = {EngineValue::OutdoorAirPerPerson, EngineValue::OutdoorAirPerArea,
                                                 EngineValue::OutdoorAirPercent};
    for (int row = 0; row < ventilationRows; ++row) {
        // cases pairs each boundary text, at a bound or one step beyond it, with whether the
        // engine takes it.
        const test::BoundaryTexts texts = test::boundaryTexts(ranges[row], units());
        const std::vector<std::pair<std::string, bool>> cases = texts.cases();
        for (const auto& [text, taken] : cases) {
            SCOPED_TRACE(std::string(ventilationCode(row)) + " typed \"" + text + "\"");
            // A copy of the zone so a stored case can be undone once the engine has checked it.
            const ZoneRecord before = model().zoning.zones[zone];
            editor.open(model(), zone);
            VentilationRateState entry;
            entry.open(editor.boxText(ZoneField::OutdoorAir));
            // The row is cleared so the typed keys build the text from nothing.
            entry.edit(row, "");
            // typeKeys feeds the text one character at a time through keyPress and hands each
            // shown text back through edit, as typing in the box would.
            test::typeKeys("", text, [&](char c) { return entry.keyPress(row, c); },
                           [&](const std::string& shown) { entry.edit(row, shown); });
            // No value means the form refused the input and showed why.
            const std::optional<std::string> value = entry.outdoorAirValue(units());
            if (!taken) {
                EXPECT_FALSE(value.has_value());
                EXPECT_EQ(services.lastShown(), "The ventilation rate \"" + text + "\" is outside " +
                                                    engineRangeText(ranges[row], units()) +
                                                    ".  Please correct your input.");
                EXPECT_EQ(entry.rate(row), text) << "the box keeps what was typed";
                // A refused case stored nothing, so there is nothing to restore before the next
                // case.
                continue;
            }
            ASSERT_TRUE(value.has_value()) << services.lastShown();
            // The accepted text goes back to the zone editor as its outdoor-air choice, the same
            // path the form's OK takes.
            editor.applyChoice(ZoneField::OutdoorAir, {{ZoneField::OutdoorAir, *value}});
            expectZoneRuns();
            model().zoning.zones[zone] = before;
        }
    }
}

TEST_P(ZoneSatellitesEngineRuns, EveryTypePropertyOkLetsThroughRuns)
{
    // Surface slot 1 of zone 1-1 supplies the wall type whose properties are edited.
    const SurfaceRecord& wall = model().zoning.surfaces[zone][1];
    int windowSlot = 0;
    // The first surface of the zone with glass area above zero gives the window type; the loop
    // stops once windowSlot is nonzero, and the assertion after it fails a sample without such a
    // surface.
    for (int r = 1; r <= model().zoning.zones[zone].surfaceCount && windowSlot == 0; ++r)
        if (model().zoning.surfaces[zone][static_cast<std::size_t>(r)].glassArea > 0)
            windowSlot = model().zoning.surfaces[zone][static_cast<std::size_t>(r)].windowId;
    ASSERT_GT(windowSlot, 0);
    // Each entry ties a column of a wall or window type to the engine range it must stay within
    // and the name the refusal uses.
    const struct {
        TypeTable table;
        int slot;
        int column;
        EngineValue value;
        const char* name;
    } properties[] = {
        {TypeTable::Walls, wall.wallId, UFactorColumn, EngineValue::WallUFactor, "U-factor"},
        {TypeTable::Walls, wall.wallId, ThirdColumn, EngineValue::Absorptance, "solar absorptance"},
        {TypeTable::Walls, wall.wallId, FourthColumn, EngineValue::TimeLag, "time lag"},
        {TypeTable::Walls, wall.wallId, FifthColumn, EngineValue::DecrementFactor, "decrement factor"},
        {TypeTable::Walls, wall.wallId, CostColumn, EngineValue::TypeCost, "cost"},
        {TypeTable::Windows, windowSlot, UFactorColumn, EngineValue::WindowUFactor, "U-factor"},
        {TypeTable::Windows, windowSlot, ThirdColumn, EngineValue::SolarHeatGain, "SHGC"},
        {TypeTable::Windows, windowSlot, FourthColumn, EngineValue::Emissivity, "emissivity"},
        {TypeTable::Windows, windowSlot, FifthColumn, EngineValue::VisibleTransmittance, "visible transmittance"},
        {TypeTable::Windows, windowSlot, CostColumn, EngineValue::TypeCost, "cost"},
    };
    for (const auto& p : properties) {
        const bool walls = p.table == TypeTable::Walls;
        const std::string named = "The " + std::string(p.name) + " \"";
        const std::string ofType = "\" of " + std::string(walls ? "wall" : "window") + " type " + std::to_string(p.slot);
        const test::BoundaryTexts texts = test::boundaryTexts(p.value, units());
        // An empty refusal means the case must be stored and run.
        std::vector<std::pair<std::string, std::string>> cases;  // what is typed and the refusal, if any
        for (const auto& [text, taken] : texts.cases())
            cases.emplace_back(text, taken ? "" : named + text + ofType + " is outside " +
                                                       engineRangeText(p.value, units()) + ".  Please correct your input.");
        // Written from column 11 as typed, a value is read from the ten columns there (the run of an
        // SI project writes it converted, or as the same number, within them).
        const std::string widest = test::widenedText(texts.taken[1], 10), wider = test::widenedText(texts.taken[1], 11);
        // The ten-character widening of the second taken text must always be stored.
        cases.emplace_back(widest, "");
        // In an SI project the eleven-character text is expected to be stored and run as well;
        // only I-P refuses it for its length.
        cases.emplace_back(wider, units() == UnitSystem::SI
                                      ? ""
                                      : named + wider + ofType +
                                            " is longer than the 10 characters the simulation reads.  Please correct "
                                            "your input.");
        for (const auto& [text, refusal] : cases) {
            SCOPED_TRACE(std::string(walls ? "wall" : "window") + " type " + std::to_string(p.slot) + " " + p.name +
                         " typed \"" + text + "\"");
            // The whole set of envelope types is copied, since store may change any of them.
            const EnvelopeTypes before = model().envelope;
            TypePickerState picker;
            picker.open(model(), p.table);
            picker.edit(p.slot, p.column, "");
            test::typeKeys("", text, [&](char c) { return picker.keyPress(p.slot, p.column, c); },
                           [&](const std::string& shown) { picker.edit(p.slot, p.column, shown); });
            // Typing must reproduce the text exactly, so any refusal comes from checkForStore and
            // not from keyPress dropping characters.
            ASSERT_EQ(picker.text(p.slot, p.column), text);
            if (!refusal.empty()) {
                EXPECT_FALSE(picker.checkForStore());
                EXPECT_EQ(services.lastShown(), refusal);
                // A refused cell is also shown in red, not only named in the message.
                EXPECT_EQ(picker.colour(p.slot, p.column), TextColour::Red);
                continue;
            }
            ASSERT_TRUE(picker.checkForStore()) << services.lastShown();
            picker.store(model());
            const test::EngineCheck check = sample.check();
            EXPECT_EQ(check.status, 0) << check.errors;
            EXPECT_EQ(check.errors, "");
            // Restoring the envelope leaves the sample unchanged for the next property and text.
            model().envelope = before;
        }
    }
}

TEST_P(ZoneSatellitesEngineRuns, EveryProfileHourOkLetsThroughRuns)
{
    const struct {
        int kind;
        EngineValue value;
    } kinds[] = {{ProfileKind::Occupancy, EngineValue::ProfilePercent},
                 {ProfileKind::Fans, EngineValue::FanValue},
                 {ProfileKind::CoolingThermostat, EngineValue::SetPoint}};
    for (const auto& k : kinds) {
        // profileFieldOfKind gives the zone editor box that holds the slot number of that kind of
        // profile.
        const int field = profileFieldOfKind(k.kind);
        const test::BoundaryTexts texts = test::boundaryTexts(k.value, units());
        std::vector<std::pair<std::string, bool>> cases;
        // Taken texts with a leading minus are left out; every refused text stays a case.
        for (const std::string& text : texts.taken)
            if (text.front() != '-')  // no row takes a minus sign
                cases.emplace_back(text, true);
        for (const std::string& text : texts.refused)
            cases.emplace_back(text, false);
        for (const auto& [text, taken] : cases) {
            SCOPED_TRACE("profile kind " + std::to_string(k.kind) + " hour 1 typed \"" + text + "\"");
            const auto profilesBefore = model().profiles;
            editor.open(model(), zone);
            // The slot is read from the zone editor's box, so the profile edited is the one zone
            // 1-1 uses.
            const int slot = static_cast<int>(numberOf(editor.boxText(field)));
            ProfileEditorState profiles;
            profiles.open(model(), k.kind, slot, slot);
            // Row 1 of the slot is the one the messages call the M-F row.
            const int r = rowOf(slot, 1);
            std::string row = profiles.row(r);
            const std::size_t first = row.find_first_not_of(' ');
            // Only hour 1's word is replaced and the leading blanks are kept: for "  10 20" with
            // text "99", first is 2, the blank after the word is at 4, and the row becomes "  99
            // 20".
            row = row.substr(0, first) + text + row.substr(row.find(' ', first));
            // Pasting must accept the row even when the value is out of range, so the range
            // refusal checked below comes from checkForStore.
            ASSERT_TRUE(profiles.pasteIntoRow(r, row).has_value());
            profiles.editRow(r, row);
            if (!taken) {
                EXPECT_FALSE(profiles.checkForStore(model()));
                EXPECT_EQ(services.lastShown(), "Hour 1 of the M-F row of slot " + std::to_string(slot) + " holds " +
                                                    text + ", outside the " +
                                                    engineRangeText(k.value, units(), BoxSign::Unsigned) +
                                                    " the simulation takes.  Please make necessary corrections");
                // failedRow points at the row that was refused.
                EXPECT_EQ(profiles.failedRow(), r);
                continue;
            }
            ASSERT_TRUE(profiles.checkForStore(model())) << services.lastShown();
            profiles.store(model());
            // The stored profile must also pass the zone editor's OK and the engine check.
            expectZoneRuns();
            model().profiles = profilesBefore;
        }
    }
}

// The engine input holds a row after its ten-character label, and the simulation reads a line to
// column 132: a row of 122 characters runs, one of 123 is refused naming the row; a thermostat row
// of an SI project reaches the engine converted, four columns an hour, and runs at any length.
TEST_P(ZoneSatellitesEngineRuns, ARowRunsWithinTheColumnsTheSimulationReads)
{
    const bool si = units() == UnitSystem::SI;
    const struct {
        int kind;
        const char* value;  // every hour's
    } kinds[] = {{ProfileKind::Occupancy, "50.5"}, {ProfileKind::CoolingThermostat, si ? "24.5" : "75.5"}};
    for (const auto& k : kinds) {
        std::string hours;
        // Twenty-four four-character values with 23 single blanks make 119 characters.
        for (int h = 0; h < 24; ++h)
            hours += std::string(h == 0 ? "" : " ") + k.value;
        for (std::size_t length : {122, 123}) {
            SCOPED_TRACE("profile kind " + std::to_string(k.kind) + ", a row of " + std::to_string(length) +
                         " characters");
            const auto profilesBefore = model().profiles;
            editor.open(model(), zone);
            const int slot = static_cast<int>(numberOf(editor.boxText(profileFieldOfKind(k.kind))));
            ProfileEditorState profiles;
            profiles.open(model(), k.kind, slot, slot);
            // The zone and its heating profile slot are given to the profile editor, so rows
            // edited here are checked against that heating slot as well.
            profiles.setEditedZone(zone, static_cast<int>(numberOf(editor.boxText(ZoneField::HeatingStatProfile))));
            // Leading blanks pad the hours to the length: 3 blanks for 122 characters, 4 for 123.
            const std::string row = std::string(length - hours.size(), ' ') + hours;
            profiles.editRow(rowOf(slot, 1), row + "  ");  // blanks after a row are not read
            // Only the 123-character row is refused, and not when it is an SI thermostat row.
            if (length > 122 && !(si && k.kind == ProfileKind::CoolingThermostat)) {
                EXPECT_FALSE(profiles.checkForStore(model()));
                EXPECT_EQ(services.lastShown(), "The M-F row of slot " + std::to_string(slot) +
                                                    " is 123 characters long, past the 122 the simulation reads of a "
                                                    "row.  Please make necessary corrections");
                EXPECT_EQ(profiles.failedRow(), rowOf(slot, 1));
                continue;
            }
            ASSERT_TRUE(profiles.checkForStore(model())) << services.lastShown();
            profiles.store(model());
            expectZoneRuns();
            model().profiles = profilesBefore;
        }
    }
}

// A zone is heated to no more than it is cooled to: the profile editor's OK refuses a cooling set
// point below the heating set point the zone pairs it with in the same hour, and a heating set
// point above its cooling set point; a set point equal to the other runs.
TEST_P(ZoneSatellitesEngineRuns, ASetPointCrossingItsPairIsRefusedAndOneMeetingItRuns)
{
    const struct {
        int kind, otherKind;
        int direction;  // the step beyond the paired set point
    } kinds[] = {
        {ProfileKind::CoolingThermostat, ProfileKind::HeatingThermostat, -1},
        {ProfileKind::HeatingThermostat, ProfileKind::CoolingThermostat, +1},
    };
    for (const auto& k : kinds) {
        editor.open(model(), zone);
        // slot is the profile being edited and otherSlot the one the zone pairs it with.
        const int slot = static_cast<int>(numberOf(editor.boxText(profileFieldOfKind(k.kind))));
        const int otherSlot = static_cast<int>(numberOf(editor.boxText(profileFieldOfKind(k.otherKind))));
        // paired is hour 1 of row 1 of the paired slot, the set point the edited hour is compared
        // with.
        const std::string paired(blankSeparatedWords(
            model().profiles.projectProfiles[static_cast<std::size_t>(k.otherKind)][static_cast<std::size_t>(otherSlot)]
                .dayRows[1])[0]);
        // The first text equals the paired set point and must run; the second is one step past it,
        // below a heating set point for cooling or above a cooling one for heating.
        for (const std::string& text : {paired, test::steppedText(paired, k.direction)}) {
            const bool crossing = text != paired;
            SCOPED_TRACE("profile kind " + std::to_string(k.kind) + " hour 1 typed "" + text + "", paired with " +
                         paired);
            const auto profilesBefore = model().profiles;
            ProfileEditorState profiles;
            profiles.open(model(), k.kind, slot, slot);
            // Telling the editor the zone and its paired slot is what lets checkForStore compare
            // the two set points.
            profiles.setEditedZone(zone, otherSlot);
            const int r = rowOf(slot, 1);
            std::string row = profiles.row(r);
            const std::size_t first = row.find_first_not_of(' ');
            row = row.substr(0, first) + text + row.substr(row.find(' ', first));
            profiles.editRow(r, row);
            if (crossing) {
                EXPECT_FALSE(profiles.checkForStore(model()));
                const bool heating = k.kind == ProfileKind::HeatingThermostat;
                const std::string unit = model().identity.unitSystem == UnitSystem::SI ? " C" : " F";
                // rfind with position 0 only tests that the message begins with this text; the
                // heating and cooling values and slots swap places depending on which kind was
                // edited.
                EXPECT_EQ(services.lastShown().rfind(
                              "The heating set point " + (heating ? text : paired) + unit + " of slot " +
                                  std::to_string(heating ? slot : otherSlot) + " lies above the cooling set point " +
                                  (heating ? paired : text) + unit + " of slot " +
                                  std::to_string(heating ? otherSlot : slot) +
                                  " in hour 1 of the M-F row of zone 1-1: a zone is heated to no more than it is "
                                  "cooled to.",
                              0),
                          0u)
                    << services.lastShown();
                continue;
            }
            ASSERT_TRUE(profiles.checkForStore(model())) << services.lastShown();
            profiles.store(model());
            expectZoneRuns();
            model().profiles = profilesBefore;
        }
    }
}

// Each test runs once for each sample, so both the I-P and the SI project are covered.
INSTANTIATE_TEST_SUITE_P(BothSamples, ZoneSatellitesEngineRuns, ::testing::Values(test::officeSample, test::schoolSample));

}  // namespace
}  // namespace haldrix::zones
