// Whatever the HVAC systems catalog saves runs in the engine: a system's cooling efficiency and
// heating COP typed at the bounds the simulation takes and one step beyond them, in each sample's
// units (a SEER in I-P, a COP in SI). Update either refuses the value naming the system, the column
// and the range, writing nothing, or writes the table the runs read; zone 1-1 then takes the system
// from the zone editor's menu, and the engine's input check of the project ends with status 0.
#include "definition/hvac_rules.h"

#include "gui/support/sample_in_engine.h"
#include "support/scoped_services.h"
#include "zones/zone_choices.h"
#include "zones/zone_editor_state.h"

#include <gtest/gtest.h>

#include <string>

namespace haldrix {
namespace {

class HvacCatalogEngineRuns : public ::testing::TestWithParam<const char*> {
protected:
    test::ScopedServices services;
    test::SampleInEngine sample{GetParam()};
};

struct Typed {
    int system;
    int column;
    std::string text;
    std::string refusal;  // empty: the table is saved and a zone of the system runs
};

// The first system of the table whose heater is a heat pump (heating type 3), whose COP may pass 1.
int heatPumpSystem(const HvacTable& table)
{
    for (const HvacSystemRecord& record : table.systems)
        if (hvacHeatingType(record) == 3)
            return static_cast<int>(record.number(HvacValue::Number));
    return 0;
}

TEST_P(HvacCatalogEngineRuns, EveryEfficiencyTheCatalogSavesRuns)
{
    ProjectModel& m = *sample.model;
    const bool si = m.identity.unitSystem == UnitSystem::SI;
    HvacFormState catalog;
    catalog.load(m);
    const int heatPump = heatPumpSystem(catalog.table());
    ASSERT_GT(heatPump, 0);
    const std::string outsideSeer = " outside the 3.4 to 100 the simulation takes.";
    const std::string outsideCop = " outside the 0.4 to 10 the simulation takes.";
    const std::string cooling = si ? "Cooling COP" : "Cooling SEER";
    const std::string system = "System " + std::to_string(heatPump) + ", ";
    std::vector<Typed> all;
    const auto add = [&all, heatPump](int column, const std::string& text, const std::string& refusal) {
        all.push_back({heatPump, column, text, refusal});
    };
    if (si) {
        add(HvacColumn::CoolingEfficiency, "1", "");
        add(HvacColumn::CoolingEfficiency, "29.3", "");
        // A COP is judged and told as a COP.
        const std::string outsideSiCop = " outside the 1 to 29.3 the simulation takes.";
        add(HvacColumn::CoolingEfficiency, "0.99", system + cooling + ": \"0.99\" is" + outsideSiCop);
        add(HvacColumn::CoolingEfficiency, "29.31", system + cooling + ": \"29.31\" is" + outsideSiCop);
    } else {
        add(HvacColumn::CoolingEfficiency, "3.4", "");
        add(HvacColumn::CoolingEfficiency, "100", "");
        add(HvacColumn::CoolingEfficiency, "3.3", system + cooling + ": \"3.3\" is" + outsideSeer);
        add(HvacColumn::CoolingEfficiency, "101", system + cooling + ": \"101\" is" + outsideSeer);
    }
    add(HvacColumn::HeatingCop, "0.4", "");
    add(HvacColumn::HeatingCop, "10", "");
    add(HvacColumn::HeatingCop, "0.3", system + "Heating COP: \"0.3\" is" + outsideCop);
    add(HvacColumn::HeatingCop, "10.1", system + "Heating COP: \"10.1\" is" + outsideCop);
    for (const Typed& c : all) {
        SCOPED_TRACE("system " + std::to_string(c.system) + " column " + std::to_string(c.column) + " typed \"" +
                     c.text + "\"");
        HvacFormState form;
        form.load(m);
        form.scrollTo(1);
        form.edit(c.system - 1, c.column, c.text);
        const HvacFormState::SaveResult saved = form.save(m);
        if (!c.refusal.empty()) {
            EXPECT_FALSE(saved.saved);
            EXPECT_NE(saved.notice.text.find(c.refusal), std::string::npos) << saved.notice.text;
            EXPECT_EQ(form.rowCell(c.system - 1, c.column), c.text) << "the cell keeps what was typed";
            continue;
        }
        ASSERT_TRUE(saved.saved) << saved.notice.text;
        zones::ZoneEditorState editor;
        editor.open(m, 1);
        ASSERT_TRUE(zones::chooseHvacSystem(editor, m, c.system)) << services.lastShown();
        ASSERT_TRUE(editor.checkForCommit(m)) << services.lastShown();
        editor.commit(m);
        const test::EngineCheck check = sample.check();
        EXPECT_EQ(check.status, 0) << check.errors;
        EXPECT_EQ(check.errors, "");
    }
}

// The fan static pressure and the costs the catalog saves run, whether a zone copies them from the
// zone editor's menu or takes them from the table in the engine (its own box 0): each is judged at
// Update by the range the zone editor and the engine take, in the units of its column. System 8
// heats itself, so its costs reach a zone as the table holds them.
TEST_P(HvacCatalogEngineRuns, EveryPressureAndCostTheCatalogSavesRuns)
{
    ProjectModel& m = *sample.model;
    const int unitSystem = m.identity.unitSystem;
    constexpr int system = 8;
    const struct {
        int column;
        EngineValue value;
        int zoneField;
    } columns[] = {
        {HvacColumn::StaticPressure, EngineValue::StaticPressure, ZoneField::StaticPressure},
        {HvacColumn::FirstCost, EngineValue::FirstCost, ZoneField::FirstCost},
        {HvacColumn::MaintenanceCost, EngineValue::MaintenanceCost, ZoneField::MaintenanceCost},
    };
    for (const auto& column : columns) {
        const std::string heading = hvacHeading(column.column, unitSystem);
        EngineRange range = engineRange(column.value, unitSystem, BoxSign::Unsigned);
        range.zeroMeaning.clear();
        for (const auto& [text, taken] : test::boundaryTexts(column.value, unitSystem).cases()) {
            SCOPED_TRACE(heading + " typed \"" + text + "\"");
            HvacFormState form;
            form.load(m);
            form.edit(system - 1, column.column, text);
            const HvacFormState::SaveResult saved = form.save(m);
            if (!taken) {
                EXPECT_FALSE(saved.saved);
                EXPECT_EQ(saved.notice.text.substr(0, saved.notice.text.find('\r')),
                          "System 8, " + heading + ": \"" + text + "\" is outside the " + range.text() +
                              " the simulation takes.");
                EXPECT_EQ(form.rowCell(system - 1, column.column), text) << "the cell keeps what was typed";
                continue;
            }
            ASSERT_TRUE(saved.saved) << saved.notice.text;
            for (const bool ownBoxZero : {false, true}) {
                SCOPED_TRACE(ownBoxZero ? "zone 1-1 takes the table's value in the engine"
                                        : "zone 1-1 copies the table's value from the menu");
                zones::ZoneEditorState editor;
                editor.open(m, 1);
                ASSERT_TRUE(zones::chooseHvacSystem(editor, m, system)) << services.lastShown();
                if (ownBoxZero)
                    editor.editBox(column.zoneField, "0");
                ASSERT_TRUE(editor.checkForCommit(m)) << services.lastShown();
                editor.commit(m);
                const test::EngineCheck check = sample.check();
                EXPECT_EQ(check.status, 0) << check.errors;
                EXPECT_EQ(check.errors, "");
            }
        }
    }
}

// One cooling COP, one verdict: the HVAC catalog and the zone editor of an SI project take the same
// COPs and refuse the same, each telling the COP typed and the range in COPs.
TEST(OneCoolingCop, TheCatalogAndTheZoneEditorJudgeItAlike)
{
    test::ScopedServices services;
    test::SampleInEngine sample{test::schoolSample};
    ProjectModel& m = *sample.model;
    ASSERT_EQ(m.identity.unitSystem, UnitSystem::SI);
    HvacFormState loaded;
    loaded.load(m);
    const int system = heatPumpSystem(loaded.table());
    for (const char* cop : {"0.9", "0.98", "0.99", "0.995", "0.996", "1", "2.93", "29.3", "29.31", "29.32", "30"}) {
        SCOPED_TRACE(cop);
        HvacFormState catalog;
        catalog.load(m);
        catalog.edit(system - 1, HvacColumn::CoolingEfficiency, cop);
        const HvacFormState::EditedTable edited = catalog.editedTable();
        zones::ZoneEditorState editor;
        editor.open(m, 1);
        editor.editBox(ZoneField::CoolingEfficiency, cop);
        const bool zoneTakes = editor.checkForCommit(m);
        EXPECT_EQ(edited.table.has_value(), zoneTakes) << edited.refusal << " / " << services.lastShown();
        if (std::string(cop) == "0.99") {
            EXPECT_EQ(edited.refusal, "System " + std::to_string(system) +
                                          ", Cooling COP: \"0.99\" is outside the 1 to 29.3 the simulation takes.");
            EXPECT_EQ(services.lastShown(), "The cooling COP \"0.99\" of zone 1-1 is outside 0 (the default) or 1 to "
                                            "29.3.  Please correct your input.");
        }
        if (std::string(cop) == "1") {
            EXPECT_TRUE(zoneTakes) << "an ideal cooler of COP 1";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSamples, HvacCatalogEngineRuns, ::testing::Values(test::officeSample, test::schoolSample));

}  // namespace
}  // namespace haldrix
