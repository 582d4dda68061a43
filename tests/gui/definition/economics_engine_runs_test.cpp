// Whatever the economics form and its demand-charge form let through runs in the engine: each
// sample (I-P and SI) takes each value typed key by key into its box or row, and OK either refuses
// it naming the value and the most the simulation takes, the box keeping what was typed, or stores
// it, and the engine's input check of a run started from the run dialog ends with status 0.
#include "definition/economics_rules.h"

#include "gui/support/sample_in_engine.h"
#include "model/files/project_file_layout.h"
#include "model/files/project_save.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace haldrix {
namespace {

struct Typed {
    int field;
    std::string text;
    std::string refusal;  // empty: OK takes it and the engine runs it
};

class EconomicsEngineRuns : public ::testing::TestWithParam<const char*> {
protected:
    // The form's keys pass a typed text whole: digits and the point, and a rate's minus sign.
    static bool keysTake(int field, const std::string& text, int units)
    {
        for (char key : text)
            if (economicsKeyFault(field, key, units))
                return false;
        return true;
    }

    void expectRuns()
    {
        const test::SampleInEngine::RunFormCheck run = sample.checkThroughRunForm();
        EXPECT_EQ(run.refusal, "");
        EXPECT_EQ(run.engine.status, 0) << run.engine.errors;
        EXPECT_EQ(run.engine.errors, "");
    }

    test::ScopedServices services;
    test::SampleInEngine sample{GetParam()};
};

TEST_P(EconomicsEngineRuns, EveryValueOkLetsThroughRuns)
{
    ProjectModel& m = *sample.model;
    const int units = m.identity.unitSystem;
    std::vector<Typed> cases;
    for (int field = 0; field < economicsBoxCount; ++field) {
        const test::BoundaryTexts texts = test::boundaryTexts(economicsEngineValue(field), units);
        for (const std::string& text : texts.taken) {
            EXPECT_TRUE(keysTake(field, text, units)) << economicsFieldName(field) << " " << text;
            cases.push_back({field, text, ""});
        }
        for (const std::string& text : texts.refused)
            if (keysTake(field, text, units))
                cases.push_back({field, text, "The " + economicsFieldName(field) + " must be at most " +
                                                  engineRange(economicsEngineValue(field), units).highText()});
        // A rate's box takes a minus sign: below its lowest bound, OK tells the whole range.
        const EngineRange range = engineRange(economicsEngineValue(field), units);
        if (std::stod(range.low) < 0) {
            const std::string below = test::steppedText(range.low, -1);
            EXPECT_TRUE(keysTake(field, below, units)) << below;
            cases.push_back(
                {field, below, "The " + economicsFieldName(field) + " must lie within " + range.text() + ", not " + below});
        }
    }
    cases.push_back({EconomicsField::DiscountRate, "0.6",
                     "The Discount Rate must be at most 0.5 a year (0.05 for 5 %), not 0.6."});
    cases.push_back({EconomicsField::EconomicLife, "150", "The Economic Life must be at most 100 years, not 150."});
    for (const Typed& c : cases) {
        SCOPED_TRACE(economicsFieldName(c.field) + " typed \"" + c.text + "\"");
        const std::string held = m.economy.economics[static_cast<std::size_t>(c.field)];
        EconomicsFormState form;
        form.open(m);
        form.edited(c.field, c.text);
        const std::optional<EconomicsNotice> refusal = form.confirm(m);
        if (!c.refusal.empty()) {
            ASSERT_TRUE(refusal.has_value());
            EXPECT_NE(refusal->text.find(c.refusal), std::string::npos) << refusal->text;
            EXPECT_EQ(refusal->title, "Economics Data");
            EXPECT_EQ(form.box(c.field), c.text) << "the box keeps what was typed";
            EXPECT_EQ(m.economy.economics[static_cast<std::size_t>(c.field)], held);
            continue;
        }
        EXPECT_FALSE(refusal.has_value()) << refusal->text;
        expectRuns();
        m.economy.economics[static_cast<std::size_t>(c.field)] = held;
    }
}

TEST_P(EconomicsEngineRuns, EveryDemandStepOkLetsThroughRuns)
{
    ProjectModel& m = *sample.model;
    const int units = m.identity.unitSystem;
    const test::BoundaryTexts steps = test::boundaryTexts(EngineValue::DemandStep, units);
    const test::BoundaryTexts charges = test::boundaryTexts(EngineValue::DemandCharge, units);
    const std::string refusal = "needs a kW increment of at most 10000000 kW and a cost per kW of at most 1000 $/kW.";
    const struct {
        std::string kw, charge;
        bool taken;
    } cases[] = {
        // A first step of 0 kW charges every kW at its rate.
        {steps.taken[0], "8.5", true},  {steps.taken[1], "8.5", true}, {"100", charges.taken[0], true},
        {"100", charges.taken[1], true},
        {steps.refused[0], "8.5", false}, {"100", charges.refused[0], false}, {"100", "2000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("step 1 of " + c.kw + " kW at " + c.charge + " $/kW");
        EconomicsFormState economics;
        economics.open(m);
        DemandChargeFormState demand;
        demand.open(m);
        demand.kw[0] = c.kw;
        demand.charge[0] = c.charge;
        const std::optional<EconomicsNotice> refused = demand.confirm(m);
        if (!c.taken) {
            ASSERT_TRUE(refused.has_value());
            EXPECT_EQ(refused->text, "Step 1 " + refusal);
            EXPECT_EQ(refused->title, "Demand Charge");
            EXPECT_EQ(demand.kw[0], c.kw);
            continue;
        }
        EXPECT_FALSE(refused.has_value()) << refused->text;
        EXPECT_FALSE(economics.confirm(m).has_value());
        EXPECT_EQ(m.economy.demandChargeFlag, "Y");
        expectRuns();
    }
}

// The value of the line of `file` that begins with `key`, from column 11.
std::string valueOf(const std::string& file, const char* key)
{
    for (const std::string& line : splitLines(file))
        if (line.rfind(key, 0) == 0)
            return line.substr(std::string(key).size());
    ADD_FAILURE() << "no line " << key;
    return {};
}

// An emptied box is the value 0 to the simulation, which takes it: OK takes it, a save (in the
// project's units and in the other ones) writes its key alone, never a number nobody typed, the
// project opens again with the box empty, OK takes it again and the run runs it. A "0.0" an older
// save wrote is the number 0, saved back to the byte.
TEST_P(EconomicsEngineRuns, AnEmptiedBoxIsSavedEmptyAndTakenAgainAfterAReopening)
{
    std::vector<std::vector<int>> cases;
    for (int field = 0; field < economicsBoxCount; ++field)
        cases.push_back({field});
    cases.push_back({});
    for (int field = 0; field < economicsBoxCount; ++field)
        cases.back().push_back(field);
    const ProjectModel opened0 = *sample.model;
    const int units = opened0.identity.unitSystem;
    const int otherUnits = units == UnitSystem::SI ? UnitSystem::IP : UnitSystem::SI;
    for (const std::vector<int>& emptied : cases) {
        SCOPED_TRACE("emptied " + std::to_string(emptied.size()) + " boxes from " +
                     economicsFieldName(emptied.front()));
        *sample.model = opened0;
        EconomicsFormState form;
        form.open(*sample.model);
        for (int field : emptied)
            form.edited(field, "");
        const std::optional<EconomicsNotice> refusal = form.confirm(*sample.model);
        ASSERT_FALSE(refusal.has_value()) << refusal->text;

        SaveProjectAs(*sample.model, sample.app.file("temp/other.inp"), otherUnits);
        SaveProjectAs(*sample.model, sample.app.file("temp/own.inp"), units);
        // Opened again, the project's own units last (its sketch files are those of the file opened).
        for (const char* name : {"temp/other.inp", "temp/own.inp"}) {
            SCOPED_TRACE(name);
            for (int field : emptied)
                EXPECT_EQ(valueOf(sample.app.read(name), economicsKeys[static_cast<std::size_t>(field)]), "")
                    << economicsFieldName(field) << " is saved as a number nobody typed";
            sample.reopen(name);
            for (int field : emptied)
                EXPECT_EQ(sample.model->economy.economics[static_cast<std::size_t>(field)], "");
            EconomicsFormState again;
            again.open(*sample.model);
            const std::optional<EconomicsNotice> refusedAgain = again.confirm(*sample.model);
            EXPECT_FALSE(refusedAgain.has_value()) << refusedAgain->text;
        }
        expectRuns();
        for (int field : emptied)
            EXPECT_EQ(valueOf(sample.app.read("temp/Kcalc$.inp"), economicsKeys[static_cast<std::size_t>(field)]), "");
    }

    // An older save's "0.0" is kept to the byte.
    *sample.model = opened0;
    sample.model->economy.economics[EconomicsField::WaterCost] = "0.0";
    SaveProjectAs(*sample.model, sample.app.file("temp/zero.inp"), units);
    sample.reopen("temp/zero.inp");
    EXPECT_EQ(sample.model->economy.economics[EconomicsField::WaterCost], "0.0");
}

// A project file holding an economic value or a demand step the form's OK refuses: the run refuses
// it before the engine starts, in the form's words, and writes no engine input; what the simulation
// takes runs.
TEST_P(EconomicsEngineRuns, TheRunRefusesAFileValueTheFormRefuses)
{
    const std::string units = sample.model->identity.unitSystem == UnitSystem::SI ? "SI" : "IP";
    const struct {
        const char* key;
        const char* value;
        std::string refusal;
    } cases[] = {
        {"Disc.Rate ", "0.6", "The Discount Rate must be at most 0.5 a year (0.05 for 5 %), not 0.6."},
        {"Econ.Life ", "150", "The Economic Life must be at most 100 years, not 150."},
        {"WaterEsc. ", "1.5", "The Water escalation is a fraction of 1 per year (0.05 for 5 %), not 1.5."},
        {"Elec.Cost ", "-1", "The Electric cost must lie within 0 to 1000 $/kWh, not -1."},
        {"Cost Esc. ", "-0.21", "The Building Cost Escalation must lie within -0.2 to 0.5 a year, not -0.21."},
        // A falling cost, which no box takes typed (its keys have no minus), runs as the file holds it.
        {"Cost Esc. ", "-0.05", ""},
        {"DemCharge ", "Y\r\nDemChgRate 100 8.5 400 5000",
         "Step 2 needs a kW increment of at most 10000000 kW and a cost per kW of at most 1000 $/kW."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + c.value);
        std::string file;
        for (const std::string& line : splitLines(sample.app.read("sample/" + std::string(GetParam())))) {
            if (line.rfind("DemChgRate", 0) == 0 && std::string(c.key) == "DemCharge ")
                continue;
            file += (line.rfind(c.key, 0) == 0 ? c.key + std::string(c.value) : line) + "\r\n";
        }
        sample.app.write("temp/edited.inp", file);
        SCOPED_TRACE(units);
        sample.expectRunOfFile("temp/edited.inp",
                               c.refusal.empty() ? "" : c.refusal + "  Please correct it in Economics before the run.");
    }
}

INSTANTIATE_TEST_SUITE_P(BothSamples, EconomicsEngineRuns, ::testing::Values(test::officeSample, test::schoolSample));

}  // namespace
}  // namespace haldrix
