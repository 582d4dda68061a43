#include "definition/economics_rules.h"

#include "definition/building_type_rules.h"
#include "gui/support/project_fixture.h"
#include "gui/support/temp_app_folder.h"
#include "model/files/engine_input.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace haldrix {
namespace {

class EconomicsRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        m = std::make_unique<ProjectModel>();
        for (int f = 0; f < economicsBoxCount; ++f)
            m->economy.economics[static_cast<std::size_t>(f)] = "p" + std::to_string(f);
        m->economy.demandChargeFlag = "N ";
        form.open(*m);
    }
    std::unique_ptr<ProjectModel> m;
    EconomicsFormState form;
};

TEST_F(EconomicsRules, MenusFillOnlyTheBoxesTheyApplyTo)
{
    // Without a click or key the life menu fills the economic life.
    ASSERT_EQ(form.pickLife("10"), 0);
    EXPECT_EQ(form.box(EconomicsField::EconomicLife), "10");
    for (int f = 0; f < economicsBoxCount; ++f) {
        form.activate(f);
        const bool life = form.pickLife("20").has_value();
        const bool rate = form.pickRate("0.07").has_value();
        EXPECT_EQ(life, f <= EconomicsField::SolarLife) << f;
        EXPECT_EQ(rate, f == 3 || f == 4 || f == 6 || f == 8 || f == 10) << f;
    }
    EXPECT_EQ(form.box(EconomicsField::DiscountRate), "0.07");
    EXPECT_EQ(form.box(EconomicsField::ElectricityCost), "p5");  // no menu for the costs
}

TEST_F(EconomicsRules, UndoLastRestoresEachChangeInTurn)
{
    EXPECT_FALSE(form.undo());  // nothing changed yet
    form.edited(3, "0");
    form.edited(3, "0.0");
    form.edited(3, "0.04");  // one change of the discount rate
    form.edited(5, "0.12");
    form.activate(1);
    form.pickLife("30");
    EXPECT_EQ(form.undo(), 1);
    EXPECT_EQ(form.box(1), "p1");
    EXPECT_EQ(form.undo(), 5);
    EXPECT_EQ(form.box(5), "p5");
    EXPECT_EQ(form.undo(), 3);
    EXPECT_EQ(form.box(3), "p3");
    EXPECT_FALSE(form.undo());
    EXPECT_EQ(m->economy.economics[3], "p3");  // the project changes only on OK
}

TEST_F(EconomicsRules, DemandAnswerTogglesAtOnceAndOkAsksForTheSchedule)
{
    EXPECT_TRUE(form.toggleDemand(*m));  // "N " turns on
    EXPECT_EQ(m->economy.demandCaption, "Y");
    EXPECT_EQ(m->economy.demandChargeFlag, "Y");
    EXPECT_EQ(m->economy.economics[EconomicsField::DemandCharge], "Y");
    const auto refusal = form.confirm(*m);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, "Please enter the demand charge schedule.");
    EXPECT_EQ(m->session.workflowSteps[WorkflowStep::Economics], 0);

    for (const char* on : {" Y", "Yes"}) {
        m->economy.demandCaption = on;
        EXPECT_FALSE(form.toggleDemand(*m)) << on;
        EXPECT_EQ(m->economy.demandCaption, "N");
    }
    // Every answer the simulation reads as yes needs a schedule, as "Y" does.
    m->economy.demandCaption = " Y";
    for (int f = 0; f < economicsBoxCount; ++f)
        form.edited(f, "0.05");
    EXPECT_TRUE(form.confirm(*m));
    m->economy.demandCaption = " N";
    EXPECT_FALSE(form.confirm(*m));
    EXPECT_EQ(m->economy.demandChargeFlag, " N");
    EXPECT_EQ(m->session.workflowSteps[WorkflowStep::Economics], 1);
}

TEST_F(EconomicsRules, OkRefusesWhatTheSimulationWouldMisread)
{
    const struct {
        int field;
        const char* text;
        bool refused;
    } cases[] = {
        {EconomicsField::ElectricityCost, "0.12", false},
        {EconomicsField::ElectricityCost, "", false},            // read as 0
        {EconomicsField::EconomicLife, "25      ", false},       // the shipped defaults' blanks
        {EconomicsField::ElectricityCost, "1.2.3", true},
        {EconomicsField::GasCost, "abc", true},
        {EconomicsField::GasCost, "1 00", true},                // the simulation would read two numbers
        {EconomicsField::GasCost, "1\t00", true},               // a pasted tab inside: no number either
        {EconomicsField::WaterCost, "12345678901", true},        // longer than the ten columns read
        {EconomicsField::WaterCost, "    .05123", false},         // ends in column 20
        {EconomicsField::WaterCost, "     .05123", true},         // ends in column 21
        {EconomicsField::DiscountRate, "5", true},               // a rate is a fraction
        {EconomicsField::DiscountRate, "0.99", false},
        {EconomicsField::GasEscalation, "1", true},
        {EconomicsField::SolarLife, "40", false},
        // Numbers as the simulation reads the line's field.
        {EconomicsField::EconomicLife, "25,", false},
        {EconomicsField::DiscountRate, "0.03 ,", false},
        {EconomicsField::DiscountRate, "3E-2", false},
        {EconomicsField::GasCost, "1.25D0", false},
        {EconomicsField::GasCost, "1,25", true},               // the simulation would drop the 25
    };
    for (const auto& c : cases) {
        const std::string fault = economicsEntryFault(c.field, c.text, UnitSystem::IP);
        EXPECT_EQ(!fault.empty(), c.refused) << c.field << " \"" << c.text << "\": " << fault;
    }
    // An SI project's run writes the number converted (or, without a unit, as the same number)
    // within the columns: the length of its text is not judged, its value is.
    for (const char* text : {"2.20000000000001", "     .05123", "2.030000e+01", "1.248600D+02", "0.000000E+00"}) {
        EXPECT_EQ(economicsEntryFault(EconomicsField::WaterCost, text, UnitSystem::SI), "") << text;
        EXPECT_EQ(economicsEntryFault(EconomicsField::DiscountRate, text, UnitSystem::SI),
                  numberOf(text) >= 1 ? "The Discount Rate is a fraction of 1 per year (0.05 for 5 %), not " +
                                            trimmed(text) + "."
                                      : "")
            << text;
    }
    EXPECT_EQ(economicsEntryFault(EconomicsField::WaterCost, "2.20000000000001", UnitSystem::IP),
              "The Water cost \"2.20000000000001\" is longer than the 10 characters the simulation reads.");
    for (int f = 0; f < economicsBoxCount; ++f)
        form.edited(f, "0.05");
    form.edited(EconomicsField::GasCost, "abc");
    const auto refusal = form.confirm(*m);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, "The Gas / Oil cost \"abc\" is not a number.");
    EXPECT_EQ(m->economy.economics[EconomicsField::GasCost], "p7");  // nothing stored
    // Too small for single precision, as the simulation holds it: refused for that reason.
    EXPECT_EQ(economicsEntryFault(EconomicsField::GasCost, "1e-50", UnitSystem::IP),
              "The Gas / Oil cost \"1e-50\" is beyond the range of numbers the simulation reads.");
    EXPECT_EQ(economicsEntryFault(EconomicsField::GasCost, "1e39", UnitSystem::SI),
              "The Gas / Oil cost \"1e39\" is beyond the range of numbers the simulation reads.");
}

TEST_F(EconomicsRules, CancelKeepsTheAnswerTakenAtOnce)
{
    form.toggleDemand(*m);
    form.edited(0, "99");
    EconomicsFormState::cancel(*m);
    EXPECT_EQ(m->economy.economics[0], "p0");
    EXPECT_EQ(m->economy.economics[EconomicsField::DemandCharge], "Y");
}

// The rows up to the first empty kW box become the schedule, and what OK takes is what the form
// shows again: a value below an emptied step, which the schedule would drop, and a form of no step,
// which would leave the steps before it, are refused, and nothing is stored.
TEST(DemandChargeRules, RowsUpToTheFirstEmptyKwBoxBecomeTheSchedule)
{
    ProjectModel m;
    m.economy.demandStepCount = 3;
    m.economy.demandSteps[1] = {"100", "5"};
    m.economy.demandSteps[2] = {"200", "6"};
    m.economy.demandSteps[3] = {"900", "9"};
    DemandChargeFormState rows;
    rows.open(m);
    rows.kw[2] = "";
    rows.charge[2] = "";
    EXPECT_FALSE(rows.confirm(m));
    EXPECT_EQ(m.economy.demandStepCount, 2);
    EXPECT_EQ(m.economy.demandSteps[2].kwIncrement, "200");
    EXPECT_EQ(m.economy.demandCaption, "Y");
    DemandChargeFormState again;
    again.open(m);
    EXPECT_EQ(again.kw, rows.kw);
    EXPECT_EQ(again.charge, rows.charge);

    const struct {
        std::array<std::string, 3> kw, charge;
        std::string refusal;
    } refused[] = {
        {{"100", "", "300"}, {"5.5", "", "7"},
         "Step 2 needs a kW increment and a cost per kW, each a number of 0 or more."},
        {{"", "200", ""}, {"", "6", ""},
         "Step 1 needs a kW increment and a cost per kW, each a number of 0 or more."},
        {{"", "", ""}, {"5", "", ""},
         "Step 1 needs a kW increment and a cost per kW, each a number of 0 or more."},
        {{"", "", ""}, {"", "", ""}, "Please enter the demand charge schedule."},
    };
    for (const auto& c : refused) {
        DemandChargeFormState form;
        form.kw = c.kw;
        form.charge = c.charge;
        const auto refusal = form.confirm(m);
        ASSERT_TRUE(refusal) << c.refusal;
        EXPECT_EQ(refusal->text, c.refusal);
        EXPECT_EQ(refusal->title, "Demand Charge");
        EXPECT_EQ(m.economy.demandStepCount, 2) << "nothing is stored";
    }
    m.economy.demandStepCount = 0;

    // A row the simulation could not pair is refused, and nothing is stored; so is a number its line
    // of words does not read (an exponent), which the project file would then refuse.
    for (const auto& bad : {std::pair<const char*, const char*>{"100", ""}, {"abc", "5"}, {"-1", "5"}, {"100", "-1"},
                            {"1e2", "5"}, {"100", "5.5E0"}}) {
        DemandChargeFormState row;
        row.kw = {"50", bad.first, ""};
        row.charge = {"4", bad.second, ""};
        const auto refusal = row.confirm(m);
        ASSERT_TRUE(refusal) << bad.first << " " << bad.second;
        EXPECT_NE(refusal->text.find("Step 2"), std::string::npos);
        EXPECT_EQ(m.economy.demandStepCount, 0);
    }
}

TEST(DemandChargeRules, TheFormOpensWithTheStepsInUse)
{
    ProjectModel m;
    m.economy.demandStepCount = 2;
    m.economy.demandSteps[1] = {"100", "5.5"};
    m.economy.demandSteps[2] = {"200", "6"};
    m.economy.demandSteps[3] = {"stale", "stale"};
    DemandChargeFormState rows;
    rows.open(m);
    EXPECT_EQ(rows.kw, (std::array<std::string, 3>{"100", "200", ""}));
    EXPECT_EQ(rows.charge, (std::array<std::string, 3>{"5.5", "6", ""}));
}

// A defaults file cut short is refused by its name as the program's texts write it: a folder
// named beyond ASCII is told in the message's own Latin-1 letters, not in the file system's bytes.
TEST(EconomicsDefaults, ACutFileIsToldByItsNameInTheProgramsLetters)
{
    test::TempAppFolder app;
    std::filesystem::create_directory(app.path() + "/B\xc3\xbcro");
    app.write("B\xc3\xbcro/Economics.txt", "25\r\n.03\r\n");
    try {
        readEconomicsDefaults(app.path() + "/B\xc3\xbcro/Economics.txt");
        ADD_FAILURE() << "a file of two lines was read";
    } catch (const FileError& e) {
        const std::string detail = e.what();
        EXPECT_NE(detail.find("/B\xfcro/Economics.txt: "), std::string::npos) << detail;
        EXPECT_EQ(detail.find("\xc3"), std::string::npos) << detail;
    }
}

// The shipped defaults are what the engine reads from its ten columns: every value a number it
// takes whole, lives in years and rates as fractions.
TEST(EconomicsDefaults, ShippedValuesAreReadableAndSensible)
{
    test::TempAppFolder app;
    app.write("Codes/Economics.txt", testsupport::readFile(std::string(SOURCE_DIR) + "/data/Codes/Economics.txt"));
    ProjectModel m;
    m.appPath = app.path();
    const EconomicsTexts values = readEconomicsDefaults(economicsDefaultsPath(m));
    for (int f = 0; f < economicsBoxCount; ++f)
        EXPECT_EQ(economicsEntryFault(f, values[static_cast<std::size_t>(f)], UnitSystem::IP), "") << f;
    EXPECT_EQ(values[EconomicsField::EconomicLife], "25      ");
    EXPECT_DOUBLE_EQ(numberOf(values[EconomicsField::DiscountRate]), 0.03);
    EXPECT_DOUBLE_EQ(numberOf(values[EconomicsField::ElectricityCost]), 0.1241);
    EXPECT_EQ(leftText(values[EconomicsField::DemandCharge], 2), "N ");

    EconomicsTexts si = values;
    convertEconomicsDefaultsToSi(si);
    EXPECT_EQ(si[EconomicsField::GasCost], "  9.57");
    EXPECT_EQ(si[EconomicsField::WaterCost], "   3.7");
    EXPECT_EQ(si[EconomicsField::ElectricityCost], values[EconomicsField::ElectricityCost]);
}

TEST(EconomicsDefaults, SiConversionOfGasAndWater)
{
    EconomicsTexts e;
    e[EconomicsField::GasCost] = "1";
    e[EconomicsField::WaterCost] = "3.7854125";
    convertEconomicsDefaultsToSi(e);
    EXPECT_EQ(e[EconomicsField::GasCost], "  9.48");  // 1 / 0.1055054762
    EXPECT_EQ(e[EconomicsField::WaterCost], "     1");
}

// The values of the economics lines of an engine input as the engine reads them: each one from the
// ten columns after its key, and the demand rate line's numbers in pairs.
std::vector<double> engineEconomics(const std::string& input)
{
    const std::vector<std::string> lines = splitLines(testsupport::readFile(input));
    std::vector<double> values;
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != "ECONOMICS")
        ++at;
    for (std::size_t line = at + 1; line <= at + 11 && line < lines.size(); ++line)
        values.push_back(numberOf(columns(lines[line], 11, 20)));
    if (at + 13 < lines.size() && lines[at + 13].rfind("DemChgRate", 0) == 0) {
        std::string rates = fromColumn(lines[at + 13], 11);
        for (std::size_t start = rates.find_first_not_of(' '); start != std::string::npos;) {
            const std::size_t end = rates.find(' ', start);
            values.push_back(numberOf(rates.substr(start, end - start)));
            start = end == std::string::npos ? end : rates.find_first_not_of(' ', end);
        }
    }
    return values;
}

// Lives, rates and prices reach the engine's present-worth and cost calculation as typed, in
// inch-pound units whatever the project's units.
TEST(EconomicsDefaults, TheEngineReadsTheValuesAsTyped)
{
    const struct {
        int units;
        std::array<const char*, economicsBoxCount> typed;
        std::vector<double> read;  // eleven values, then the demand pairs
    } cases[] = {
        {UnitSystem::IP,
         {"25      ", "20", "25", "0.03", "0.00", "0.12", "0", "1.00", "0.01", "14.00", "0.03"},
         {25, 20, 25, 0.03, 0, 0.12, 0, 1.0, 0.01, 14.0, 0.03, 100, 5.5, 200, 6.25}},
        {UnitSystem::SI,  // gas $/GJ and water $/1000 L go back to $/therm and $/1000 gal
         {"40", "20", "25", "0.05", "", "0.1241", "0", "  9.57", "0.01", "   3.7", "0.03"},
         {40, 20, 25, 0.05, 0, 0.1241, 0, 1.01, 0.01, 14.01, 0.03, 100, 5.5, 200, 6.25}},
    };
    for (const auto& c : cases) {
        test::ProjectApp app;
        ProjectModel m = app.smallProject();
        m.identity.unitSystem = c.units;
        for (int f = 0; f < economicsBoxCount; ++f)
            m.economy.economics[static_cast<std::size_t>(f)] = c.typed[static_cast<std::size_t>(f)];
        m.economy.demandChargeFlag = "Y";
        m.economy.demandStepCount = 2;
        m.economy.demandSteps[1] = {"100", "5.5"};
        m.economy.demandSteps[2] = {"200", "6.25"};
        const std::vector<double> read = engineEconomics(WriteEngineInput(m, ".5"));
        ASSERT_EQ(read.size(), c.read.size()) << c.units;
        for (std::size_t i = 0; i < read.size(); ++i)
            EXPECT_NEAR(read[i], c.read[i], 1e-9) << "units " << c.units << ", value " << i;
    }
}

}  // namespace
}  // namespace haldrix
