#include "shell/run_rules.h"

#include "model/project/project_model.h"

#include <gtest/gtest.h>

#include <memory>

namespace haldrix {
namespace {

TEST(RunRules, DefaultsOfTheRunForm)
{
    auto model = std::make_unique<ProjectModel>();
    ProjectModel& m = *model;
    m.identity.unitSystem = UnitSystem::IP;
    m.identity.projectInfo[ProjectInfoField::EvaluationYear] = "2019";
    RunFormDefaults d = runFormDefaults(m);
    EXPECT_EQ(d.firstDay, "1-Jan");
    EXPECT_EQ(d.lastDay, "31-Dec");
    EXPECT_EQ(d.year, "2019");
    EXPECT_EQ(d.lowerLimit, "68");
    EXPECT_EQ(d.upperLimit, "79");
    EXPECT_FALSE(d.recordedWeather);

    m.identity.unitSystem = UnitSystem::SI;
    m.session.recordedWeatherPicked = 1;
    d = runFormDefaults(m);
    EXPECT_EQ(d.lowerLimit, "20");
    EXPECT_EQ(d.upperLimit, "27");
    EXPECT_TRUE(d.recordedWeather);

    // While the last run's results are unsaved the form shows that run's period and limits.
    m.session.resultsUnsaved = 1;
    ownResultsByRun(m);
    m.run.firstDay = "1-Mar";
    m.run.lastDay = "30-Sep";
    m.run.comfortLowerLimit = 19.5f;
    m.run.comfortUpperLimit = 26;
    d = runFormDefaults(m);
    EXPECT_EQ(d.firstDay, "1-Mar");
    EXPECT_EQ(d.lastDay, "30-Sep");
    EXPECT_EQ(d.lowerLimit, " 19.5");
    EXPECT_EQ(d.upperLimit, " 26");

    // ... only while that run is the open project's and in its units.
    m.identity.unitSystem = UnitSystem::IP;
    d = runFormDefaults(m);
    EXPECT_EQ(d.firstDay, "1-Jan");
    EXPECT_EQ(d.lowerLimit, "68");
    m.identity.unitSystem = UnitSystem::SI;
    m.startReadProject();
    d = runFormDefaults(m);
    EXPECT_EQ(d.lastDay, "31-Dec");
    EXPECT_EQ(d.upperLimit, "27");
}

TEST(RunRules, StatusTexts)
{
    EXPECT_EQ(idleStatus("3:45:12 PM"), "Run Status Indicator...  Time=3:45:12 PM");
    EXPECT_EQ(startedStatus("3:45:12 PM"), "Simulation Started at 3:45:12 PM   Please Stand By");
    auto model = std::make_unique<ProjectModel>();
    model->identity.projectFileTitle = "Office-Miami.inp";
    EXPECT_EQ(runFormCaption(*model), "Run Energy Simulation -- Office-Miami.inp");
}

// The line under the period says the days that will run, as the run takes the boxes: the whole
// year only when the period is the whole year of the year box (a leap year's 31-Dec is its 366th
// day), the days and the period as typed otherwise, and no length for a period the run refuses.
TEST(RunRules, TheSimulationLengthIsThePeriodThatWillRun)
{
    const struct {
        const char* first;
        const char* last;
        const char* year;
        const char* shown;
    } cases[] = {
        {"1-Jan", "31-Dec", "2019", "Simulation Length will be all days of the year. "},
        {"1-Jan", "31-Dec", "2024", "Simulation Length will be all days of the year. "},
        {"1 January", "31-12", "19", "Simulation Length will be all days of the year. "},
        {"1-Jan", "31-Dec", "", "Simulation Length: enter the year of the simulation, from 1900 to 2100. "},
        {"1-Jan", "31-Dec", "0.0", "Simulation Length will be all days of the year. "},
        {"1-Jan", "31-Dec", "2150", "Simulation Length: enter the year of the simulation, from 1900 to 2100. "},
        {"1-Dec", "2-Dec", "2019", "Simulation Length will be 2 days of the year: 1-Dec to 2-Dec. "},
        {" 1-Dec ", "1-Dec", "2019", "Simulation Length will be 1 day of the year: 1-Dec to 1-Dec. "},
        {"1-Jan", "30-Dec", "2019", "Simulation Length will be 364 days of the year: 1-Jan to 30-Dec. "},
        {"2-Jan", "31-Dec", "2024", "Simulation Length will be 365 days of the year: 2-Jan to 31-Dec. "},
        {"1-Mar", "31-Mar", "2019", "Simulation Length will be 31 days of the year: 1-Mar to 31-Mar. "},
        {"29-Feb", "1-Mar", "2024", "Simulation Length will be 2 days of the year: 29-Feb to 1-Mar. "},
        {"29-Feb", "1-Mar", "2019",
         "Simulation Length: enter the first and last day of the period as dd-mmm (example: 15-Oct). "},
        {"1-Dex", "2-Dec", "2019",
         "Simulation Length: enter the first and last day of the period as dd-mmm (example: 15-Oct). "},
        {"", "", "2019", "Simulation Length: enter the first and last day of the period as dd-mmm (example: 15-Oct). "},
        {"1-Jan", "31-Dec", "2019.5", "Simulation Length: enter the year of the simulation, from 1900 to 2100. "},
        {"2-Dec", "1-Dec", "2019", "Simulation Length: the period ends before it begins. "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(simulationLengthText(c.first, c.last, c.year), c.shown) << c.first << " to " << c.last << " " << c.year;
}

}  // namespace
}  // namespace haldrix
