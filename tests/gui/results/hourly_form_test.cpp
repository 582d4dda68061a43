// The hourly-file launcher.
#include "gui/results/results_forms_fixture.h"
#include "model/project/results_in_temp.h"
#include "results/hourly_form.h"

#include <QGroupBox>
#include <QLabel>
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
    EXPECT_EQ(d.titles().back(), "Spreadsheet Access Error");
    EXPECT_EQ(d.services.messages.shown.back().icon, MessageIcon::Critical);
    // It names the program that would not start and where the hourly files are.
    EXPECT_NE(d.services.lastShown().find("/opt/office/bin/spread sheet"), std::string::npos) << d.services.lastShown();
    EXPECT_NE(d.services.lastShown().find(d.app.file("temp")), std::string::npos) << d.services.lastShown();
}

// A cleared choice shows cleared: after "Display it Now" or Cancel no option stays ticked, and
// ticking the same option again chooses it again.
// A spreadsheet program in a folder named beyond ASCII, in UTF-8 or in Latin-1 as another program
// may name it: it is started by its bytes, and the message when it cannot be started names it as
// it reads ("Büro", "café"), in the program's Latin-1 text.
TEST(HourlyForm, AProgramThatWillNotStartIsNamedAsItsFolderReads)
{
    for (const std::string& folder : {std::string("/opt/B\xC3\xBCro"), std::string("/opt/caf\xE9")}) {
        RunOutputs d;
        d.area.state().spreadsheet = {folder + "/spread sheet", {}};
        d.programs.succeeds = false;
        auto& hourly = d.context.forms().form<results::HourlyForm>();
        hourly.showLauncher();
        d.form("Hourly")->findChild<QRadioButton*>("HryDisplay_0")->click();
        d.button("Hourly", "Action_0")->click();
        ASSERT_EQ(d.programs.starts.size(), 1u);
        EXPECT_EQ(d.programs.starts[0].program, folder + "/spread sheet");
        EXPECT_EQ(d.titles().back(), "Spreadsheet Access Error");
        const std::string named = std::string("the spreadsheet program /opt/") +
                                  (folder.back() == 'o' ? "B\xFCro" : "caf\xE9") + "/spread sheet could not be started";
        EXPECT_NE(d.services.lastShown().find(named), std::string::npos) << d.services.lastShown();
    }
}

TEST(HourlyForm, AClearedChoiceIsUntickedOnTheScreen)
{
    RunOutputs d;
    d.area.state().spreadsheet = {"/opt/office/bin/spreadsheet", {}};
    auto& hourly = d.context.forms().form<results::HourlyForm>();
    hourly.showLauncher();
    auto* first = d.form("Hourly")->findChild<QRadioButton*>("HryDisplay_0");
    for (const char* button : {"Action_0", "Action_2"}) {
        first->click();
        ASSERT_EQ(hourly.choice(), 1) << button;
        d.button("Hourly", button)->click();
        EXPECT_EQ(hourly.choice(), 0) << button;
        for (const QRadioButton* option : d.form("Hourly")->findChildren<QRadioButton*>())
            EXPECT_FALSE(option->isChecked()) << button << ": " << option->objectName().toStdString();
    }
    first->click();
    EXPECT_EQ(hourly.choice(), 1);
    d.button("Hourly", "Action_0")->click();
    ASSERT_EQ(d.programs.starts.size(), 2u) << d.services.lastShown();
    EXPECT_EQ(d.programs.starts[1].arguments, std::vector<std::string>{d.app.file("temp/Kcalc$.hry")});
}

// The launcher belongs to the results it was shown for: when a run (or a retrieved set, or another
// project) takes their place in temp, it goes, and opens none of the new hourly files under the
// caption of the results before.
TEST(HourlyForm, ItGoesWhenOtherResultsTakeThePlaceOfItsOwn)
{
    RunOutputs d;
    d.area.state().spreadsheet = {"/opt/office/bin/spreadsheet", {}};
    auto& hourly = d.context.forms().form<results::HourlyForm>();
    hourly.showLauncher();
    d.form("Hourly")->findChild<QRadioButton*>("HryDisplay_0")->click();
    ASSERT_EQ(hourly.choice(), 1);

    d.document.edit(ProjectGroup::Session, [](ProjectModel& m) { ownResultsByRun(m); });
    EXPECT_FALSE(hourly.isVisible());
    EXPECT_EQ(hourly.choice(), 0);
    d.form("Hourly")->findChild<QRadioButton*>("HryDisplay_0")->click();
    d.button("Hourly", "Action_0")->click();
    EXPECT_TRUE(d.programs.starts.empty());

    // Shown again, it is the new results' launcher.
    hourly.showLauncher();
    d.form("Hourly")->findChild<QRadioButton*>("HryDisplay_0")->click();
    d.button("Hourly", "Action_0")->click();
    EXPECT_EQ(d.programs.starts.size(), 1u) << d.services.lastShown();
}

// The launcher says what it does: it opens whichever spreadsheet program the computer has.
TEST(HourlyForm, ItsTextsNameASpreadsheetProgramNotAProduct)
{
    RunOutputs d;
    auto& hourly = d.context.forms().form<results::HourlyForm>();
    hourly.showLauncher();
    EXPECT_EQ(hourly.findChild<QGroupBox*>("Frame1")->title().toStdString(), "Spreadsheet Display of Hourly Data");
    std::vector<QString> texts = {hourly.windowTitle()};
    for (const QLabel* label : hourly.findChildren<QLabel*>())
        texts.push_back(label->text());
    for (const QGroupBox* box : hourly.findChildren<QGroupBox*>())
        texts.push_back(box->title());
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains("excel", Qt::CaseInsensitive)) << text.toStdString();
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
    EXPECT_EQ(d.titles(), std::vector<std::string>{"Spreadsheet Alert!"});
    EXPECT_NE(d.services.lastShown().find("LibreOffice Calc"), std::string::npos) << d.services.lastShown();
    EXPECT_TRUE(d.programs.starts.empty());
}

}  // namespace
}  // namespace haldrix::test
