// The hourly-file launcher.
#include "gui/results/results_forms_fixture.h"
#include "results/hourly_form.h"

#include <QRadioButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace haldrix::test {
namespace {

TEST(HourlyForm, StartsTheSpreadsheetWithTheFileAsOneArgument)
{
    RunOutputs d;
    d.area.state().spreadsheet = {"/opt/office/bin/spread sheet", {"--calc"}};
    auto& hourly = d.context.forms().form<results::HourlyForm>();
    hourly.showLauncher();
    auto* start = d.button("Hourly", "Action_0");
    start->click();
    EXPECT_EQ(d.titles(), std::vector<std::string>{"Display Option"});
    EXPECT_TRUE(d.programs.starts.empty());

    d.form("Hourly")->findChild<QRadioButton*>("HryDisplay_1")->click();
    EXPECT_EQ(hourly.choice(), 2);
    start->click();
    ASSERT_EQ(d.programs.starts.size(), 1u);
    EXPECT_EQ(d.programs.starts[0].program, "/opt/office/bin/spread sheet");
    EXPECT_EQ(d.programs.starts[0].arguments,
              (std::vector<std::string>{"--calc", d.app.file("temp/Ktemp$.hry")}));
    EXPECT_EQ(hourly.choice(), 0) << "every button clears the choice";

    d.programs.succeeds = false;
    d.form("Hourly")->findChild<QRadioButton*>("HryDisplay_0")->click();
    start->click();
    EXPECT_EQ(d.titles().back(), "EXCEL Access Error");
    EXPECT_EQ(d.services.messages.shown.back().icon, MessageIcon::Critical);
}

TEST(HourlyForm, WithoutASpreadsheetProgramItSaysWhatWasLookedFor)
{
    RunOutputs d;
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", d.app.file("temp").c_str(), 1);  // no program of any kind there
    auto& hourly = d.context.forms().form<results::HourlyForm>();
    hourly.showLauncher();
    d.form("Hourly")->findChild<QRadioButton*>("HryDisplay_0")->click();
    d.button("Hourly", "Action_0")->click();
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(d.titles(), std::vector<std::string>{"EXCEL Alert!"});
    EXPECT_NE(d.services.lastShown().find("LibreOffice Calc"), std::string::npos) << d.services.lastShown();
    EXPECT_TRUE(d.programs.starts.empty());
}

}  // namespace
}  // namespace haldrix::test
