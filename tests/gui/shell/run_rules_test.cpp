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

}  // namespace
}  // namespace haldrix
