// A way back to the main menu leaves the main menu alone on the screen: the notice that the
// building type chosen is the project's already ("Exiting back to main menu."), every Cancel (and
// title-bar close) of the Save Output dialog whoever opened it, and the forms whose buttons say
// they go back to the main menu. Walked as a user does, with the real engine for the run.
#include "gui/support/shell_fixture.h"
#include "model/files/project_file_writer.h"
#include "model/project/project_model.h"
#include "results/breakdown_form.h"
#include "results/monthly_form.h"
#include "results/output_set_forms.h"
#include "results/tabular_form.h"
#include "definition/code_option_form.h"
#include "definition/project_info_form.h"
#include "shell/exit_form.h"
#include "shell/help_contents_form.h"
#include "shell/quick_panel_form.h"
#include "sketch/draw_form.h"
#include "zones/zone_list_form.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace haldrix {
namespace {

class BackToTheMainMenu : public test::ShellFixture {
protected:
    BackToTheMainMenu()
    {
        app.write("temp/kcalc$.unt", "1\r\n");  // an I-P session
        shell->start(2026, 3, 7);
        shell->forms().form<StartupForm>().begin();
    }

    FormRegistry& forms() { return shell->forms(); }
    results::SaveOutputForm& saveOutput() { return forms().form<results::SaveOutputForm>(); }

    static std::string listed(const std::vector<std::string>& names)
    {
        std::string text;
        for (const std::string& name : names)
            text += (text.empty() ? "" : ", ") + name;
        return text;
    }
    void expectMainMenuAlone(const std::string& road)
    {
        EXPECT_EQ(shownWindows(), std::vector<std::string>{"mainmenu"}) << road << ": " << listed(shownWindows());
    }

    void openSample(const char* name)
    {
        shell->sampleProject();
        SampleProjectForm& dialog = forms().form<SampleProjectForm>();
        dialog.nameBox().setText(name);
        control<QPushButton>(dialog, "okbutton").click();
        ASSERT_EQ(lastTitle(), "Sample Project Retrieved") << lastText();
        messages.shown.clear();
    }
};

// The building type the project has already, chosen again in Project Information: the notice says
// that nothing changes and that it goes back to the main menu, and so it does, the form gone and
// the project as stored (a box typed into is not taken).
TEST_F(BackToTheMainMenu, TheProjectsOwnBuildingTypeGoesBackWithNothingChanged)
{
    openOwnProject();
    const std::string stored = projectFileBody(shell->model());
    clickLabel(shell->mainMenu(), "projectinformation");
    ProjectInfoForm& info = forms().form<ProjectInfoForm>();
    ASSERT_TRUE(info.isVisible());
    control<QLineEdit>(info, "projectid_2").setText("A description typed, then the same type chosen");
    const std::string action = "building_" + std::to_string(shell->model().identity.buildingType);
    control<QAction>(info, action.c_str()).trigger();
    EXPECT_EQ(lastTitle(), "Bldg type same as current.");
    expectMainMenuAlone("the same building type");
    EXPECT_TRUE(projectFileBody(shell->model()) == stored) << "the project changed";

    // Opened again, the form shows the project as stored, and its OK still works.
    clickLabel(shell->mainMenu(), "projectinformation");
    EXPECT_EQ(control<QLineEdit>(info, "projectid_2").text().toStdString(),
              shell->model().identity.projectInfo[ProjectInfoField::Description]);
    control<QPushButton>(info, "OK").click();
    expectMainMenuAlone("Project Information's OK");
}

// After a run, the Save Output dialog cancelled (by its button or its title bar) goes back to the
// main menu alone, whichever road opened it: a result view's Save Output, a view's Main Menu
// answered Yes, the retrieve command, the run command and the exit dialog. The results stay unsaved
// and are offered again.
TEST_F(BackToTheMainMenu, EveryCancelOfSaveOutputLeavesTheMainMenuAlone)
{
    openSample("Office-Miami.inp");
    runAndReviewResults();
    auto& breakdown = forms().form<results::BreakdownForm>();
    auto& monthly = forms().form<results::MonthlyForm>();
    auto& tabular = forms().form<results::TabularForm>();
    const struct {
        const char* road;
        std::function<void()> open;
    } roads[] = {
        {"the breakdown's Save Output",
         [&] {
             shell->graph(results::GraphView::EnergyBreakdown);
             control<QPushButton>(breakdown, "save").click();
         }},
        {"the monthly chart's Save Output",
         [&] {
             shell->graph(results::GraphView::MonthlyEnergy);
             control<QPushButton>(monthly, "save").click();
         }},
        {"the table's Save Output",
         [&] {
             shell->table(results::TableView::CostAnalysis);
             control<QPushButton>(tabular, "save_9").click();
         }},
        {"the breakdown's Main Menu answered Yes",
         [&] {
             shell->graph(results::GraphView::EnergyBreakdown);
             messages.answers = {MessageAnswer::Yes};
             control<QPushButton>(breakdown, "Command1").click();
         }},
        {"the table's Main Menu answered Yes",
         [&] {
             shell->table(results::TableView::ZoneData);
             messages.answers = {MessageAnswer::Yes};
             control<QPushButton>(tabular, "Summary_8").click();
         }},
        {"the retrieve command answered Yes",
         [&] {
             messages.answers = {MessageAnswer::Yes};
             control<QAction>(shell->mainMenu(), "view_12").trigger();
         }},
        {"the run command",
         [&] {
             clickLabel(shell->mainMenu(), "executerun");
             control<QPushButton>(forms().form<RunOptionsForm>(), "Command1").click();
         }},
        {"the exit dialog's No, then Yes",
         [&] {
             shell->exitProgram();
             messages.answers = {MessageAnswer::Yes};
             control<QPushButton>(forms().form<ExitForm>(), "Command1").click();
         }},
    };
    for (const auto& road : roads) {
        for (const bool titleBar : {false, true}) {
            const std::string named = std::string(road.road) + (titleBar ? ", the title bar's close" : ", Cancel");
            road.open();
            messages.answers.clear();
            ASSERT_TRUE(saveOutput().isVisible()) << named << ": " << lastText();
            if (titleBar)
                saveOutput().close();
            else
                control<QPushButton>(saveOutput(), "cancelbuttton").click();
            expectMainMenuAlone(named);
            EXPECT_TRUE(resultsAwaitSaving(shell->model())) << named;
        }
    }
    EXPECT_EQ(desktop.programEnds, 0);
}

// The forms whose buttons say they go back to the main menu: the energy code's "<< Main Menu", the
// quick panel's "<< Main Menu", the help contents' "<< Main Menu", the zone list's "<< Menu" and
// the sketch's "<< Back".
TEST_F(BackToTheMainMenu, EveryMainMenuButtonLeavesTheMainMenuAlone)
{
    openSample("Office-Miami.inp");
    const struct {
        const char* road;
        std::function<QWidget&()> open;
        const char* button;
    } roads[] = {
        {"the energy code's << Main Menu",
         [&]() -> QWidget& {
             shell->showCodeOptions();
             return forms().form<CodeOptionForm>();
         },
         "okey"},
        {"the quick panel's << Main Menu",
         [&]() -> QWidget& {
             shell->showQuickPanel();
             return forms().form<QuickPanelForm>();
         },
         "okey"},
        {"the help contents' << Main Menu",
         [&]() -> QWidget& {
             shell->showHelpContents();
             return forms().form<HelpContentsForm>();
         },
         "okey"},
        {"the zone list's << Menu",
         [&]() -> QWidget& {
             clickLabel(shell->mainMenu(), "zonedescription");
             return forms().form<zones::ZoneListForm>();
         },
         "back"},
        {"the sketch's << Back (\"Returns to the main menu.\")",
         [&]() -> QWidget& {
             clickLabel(shell->mainMenu(), "buildingsketch");
             return forms().form<DrawForm>();
         },
         "Exit"},
    };
    for (const auto& road : roads) {
        QWidget& form = road.open();
        ASSERT_TRUE(form.isVisible()) << road.road << ": " << lastText();
        messages.answers = {MessageAnswer::Yes};  // a question on the way, if any, answered to go on
        control<QPushButton>(form, road.button).click();
        messages.answers.clear();
        expectMainMenuAlone(road.road);
    }
}

}  // namespace
}  // namespace haldrix
