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
        add(HvacColumn::CoolingEfficiency, "0.99", system + cooling + ": \"0.99\" gives a SEER of 3.38," + outsideSeer);
        add(HvacColumn::CoolingEfficiency, "29.31", system + cooling + ": \"29.31\" gives a SEER of 100.01," + outsideSeer);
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

INSTANTIATE_TEST_SUITE_P(BothSamples, HvacCatalogEngineRuns, ::testing::Values(test::officeSample, test::schoolSample));

}  // namespace
}  // namespace haldrix
