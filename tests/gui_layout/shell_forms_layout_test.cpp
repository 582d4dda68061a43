// Every form of the shell and the results on the screen of this test run (1024x768 and 1920x1080, see
// tests/CMakeLists.txt): it fits, no control lies outside its parent or over a sibling, and no
// caption is cut. With HALDRIX_SCREENSHOTS set to a folder, each form is also saved there as a
// picture to look at.
#include "form_layout_check.h"

#include "definition/project_info_form.h"
#include "gui/support/shell_fixture.h"
#include "gui/support/stand_in_engine.h"
#include "shell/exit_form.h"
#include "shell/help_contents_form.h"
#include "shell/help_texts.h"
#include "shell/help_viewer_form.h"
#include "shell/main_menu_form.h"
#include "shell/open_project_form.h"
#include "shell/quick_panel_form.h"
#include "shell/run_form.h"
#include "shell/run_options_form.h"
#include "shell/sample_project_form.h"
#include "shell/save_project_form.h"
#include "shell/startup_form.h"
#include "shell/view_output_form.h"
#include "results/breakdown_form.h"
#include "results/hourly_form.h"
#include "results/load_category_form.h"
#include "results/monthly_form.h"
#include "results/output_set_forms.h"
#include "results/results_area.h"
#include "results/tabular_form.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <cstdlib>
#include <map>
#include <string>

namespace haldrix {
namespace {

class ShellFormsLayout : public test::ShellFixture {
protected:
    // The form as shown now: its faults, and its picture when pictures are asked for.
    void check(QWidget& form, const std::string& name) { test::checkLayout(form, name); }
};

TEST_F(ShellFormsLayout, EveryFormIsLegibleAndUncluttered)
{
    FormRegistry& forms = shell->forms();
    shell->start(2026, 3, 7);
    check(forms.form<StartupForm>(), "mainform");

    app.write("temp/kcalc$.unt", "1\r\n");
    forms.form<StartupForm>().begin();
    check(shell->mainMenu(), "mainmenu-new");
    shell->sampleProject();
    check(forms.form<SampleProjectForm>(), "SampleFileForm");
    forms.form<SampleProjectForm>().nameBox().setText("Office-Miami.inp");
    forms.form<SampleProjectForm>().load();
    check(shell->mainMenu(), "mainmenu");

    shell->showQuickPanel();
    check(forms.form<QuickPanelForm>(), "QuikTab1");
    forms.form<QuickPanelForm>().hide();
    shell->showViewOutput();
    check(forms.form<ViewOutputForm>(), "ViewOutput");
    forms.form<ViewOutputForm>().hide();
    shell->showHelpContents();
    check(forms.form<HelpContentsForm>(), "Content");
    shell->showHelp(help::learningFromContents);
    check(forms.form<HelpViewerForm>(), "Learning");
    shell->exitProgram();
    check(forms.form<ExitForm>(), "warning");
    forms.form<ExitForm>().cancel();

    shell->openExistingProject();
    check(forms.form<OpenProjectForm>(), "oldfileform");
    forms.form<OpenProjectForm>().cancel();
    forms.form<SaveProjectForm>().showDialog();
    check(forms.form<SaveProjectForm>(), "saveinputform");
    forms.form<SaveProjectForm>().cancel();
    forms.form<ProjectInfoForm>().show();
    check(forms.form<ProjectInfoForm>(), "projectinfo");
    forms.form<ProjectInfoForm>().hide();

    shell->runWithoutChecks();
    check(forms.form<RunOptionsForm>(), "RunOptions");
    forms.form<RunOptionsForm>().choose(RunType::HeatingAndCooling);
    RunForm& run = forms.form<RunForm>();
    check(run, "runsim");
    run.executeRun();  // the engine of the application folder
    check(run, "runsim-completed");

    // The results of the run, each view and dialog.
    control<QPushButton>(run, "Command3").click();
    results::BreakdownForm& breakdown = forms.form<results::BreakdownForm>();
    check(breakdown, "source");
    const QRect chartAlone = breakdown.frameGeometry();
    breakdown.showComparison();
    results::EuiForm& eui = forms.form<results::EuiForm>();
    check(eui, "EUI");
    check(breakdown, "source-beside-EUI");
    EXPECT_FALSE(eui.frameGeometry().intersects(breakdown.frameGeometry()))
        << "the comparison at " << eui.frameGeometry().x() << "+" << eui.frameGeometry().width()
        << " covers the chart at " << breakdown.frameGeometry().x() << "+" << breakdown.frameGeometry().width();
    // Once the comparison is closed, the chart has its own size and place again.
    eui.close();
    EXPECT_EQ(breakdown.frameGeometry(), chartAlone);
    check(breakdown, "source-after-EUI");
    breakdown.leaveForm();
    shell->graph(results::GraphView::PeakCooling);
    check(forms.form<results::LoadCategoryForm>(), "peak");
    forms.form<results::LoadCategoryForm>().hide();
    shell->graph(results::GraphView::MonthlyEnergy);
    check(forms.form<results::MonthlyForm>(), "monthly");
    forms.form<results::MonthlyForm>().hide();
    shell->table(results::TableView::MonthlySummary);
    check(forms.form<results::TabularForm>(), "tabular");
    forms.form<results::TabularForm>().hide();
    forms.form<results::HourlyForm>().showLauncher();
    check(forms.form<results::HourlyForm>(), "Hourly");
    forms.form<results::HourlyForm>().hide();
    results::ResultsArea::of(*shell).showSaveDialogFromResults();
    check(forms.form<results::SaveOutputForm>(), "saveoutform");
    forms.form<results::SaveOutputForm>().hide();
    results::ResultsArea::of(*shell).showRetrieveDialog();
    check(forms.form<results::SelectViewForm>(), "selectview");
}

// A run of two days of December by the engine of the application folder: the run form saying
// the period that runs, and the monthly charts of the one month the run gives.
TEST_F(ShellFormsLayout, APartOfTheYearAndItsOneMonthCharts)
{
    FormRegistry& forms = shell->forms();
    app.write("temp/kcalc$.unt", "1\r\n");
    shell->start(2026, 3, 7);
    forms.form<StartupForm>().begin();
    shell->sampleProject();
    forms.form<SampleProjectForm>().nameBox().setText("Office-Miami.inp");
    forms.form<SampleProjectForm>().load();
    shell->runWithoutChecks();
    forms.form<RunOptionsForm>().choose(RunType::HeatingAndCooling);
    RunForm& run = forms.form<RunForm>();
    control<QLineEdit>(run, "Text1_0").setText("1-Dec");
    control<QLineEdit>(run, "Text1_1").setText("2-Dec");
    EXPECT_EQ(control<QLabel>(run, "Label4").text(), "Simulation Length will be 2 days of the year: 1-Dec to 2-Dec. ");
    check(run, "runsim-partial");
    run.executeRun();
    ASSERT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastTitle() << ": " << lastText();
    check(run, "runsim-partial-completed");
    control<QPushButton>(run, "Command3").click();
    forms.form<results::BreakdownForm>().leaveForm();
    shell->graph(results::GraphView::MonthlyEnergy);
    check(forms.form<results::MonthlyForm>(), "monthly-one-month");
    shell->graph(results::GraphView::UtilityCost);
    check(forms.form<results::MonthlyForm>(), "monthly-costs-one-month");
}

// Where every step label and icon of the main menu lies in the window, once the layout has
// followed the latest change.
std::map<std::string, QRect> stepPlaces(MainMenuForm& menu)
{
    QApplication::processEvents();
    std::map<std::string, QRect> places;
    for (const char* name : {"CodeStatus", "Image12", "weatherdata", "projectinformation", "Image1", "economicsdata",
                             "Image3", "buildingsketch", "Image4", "zonedescription", "Image5", "executerun",
                             "Image6"}) {
        const auto* widget = qobject_cast<QWidget*>(menu.control(name));
        places[name] = QRect(widget->mapTo(&menu, QPoint(0, 0)), widget->size());
    }
    return places;
}

TEST_F(ShellFormsLayout, TheMainMenusWrappedNotesHaveNoRunsOfBlanks)
{
    // A run of blanks in a wrapped text pushes the next word to the far end of its line.
    app.write("temp/kcalc$.unt", "1\r\n");
    shell->start(2026, 3, 7);
    shell->forms().form<StartupForm>().begin();
    for (const QLabel* label : shell->mainMenu().findChildren<QLabel*>()) {
        if (label->wordWrap()) {
            EXPECT_FALSE(label->text().contains("  "))
                << label->objectName().toStdString() << ": " << label->text().toStdString();
        }
    }
}

TEST_F(ShellFormsLayout, TheMainMenusStepsStandStillWhileItsHintBlinks)
{
    app.write("temp/kcalc$.unt", "1\r\n");
    shell->start(2026, 3, 7);
    shell->forms().form<StartupForm>().begin();
    MainMenuForm& menu = shell->mainMenu();
    // The test gives the ticks itself: the menu's own clock, which ticks whenever events are
    // processed on a busy machine, would blink in between.
    menu.timer().stop();
    ASSERT_EQ(shell->model().identity.energyCode, EnergyCode::None);
    const std::map<std::string, QRect> first = stepPlaces(menu);
    const bool hintShown = qobject_cast<QWidget*>(menu.control("Label8"))->isVisible();
    const bool iconShown = qobject_cast<QWidget*>(menu.control("Image1"))->isVisible();
    for (int tick = 1; tick <= 4; ++tick) {
        menu.tick();
        // Both blink states are seen: the hint and the step-3 icon change with every tick.
        EXPECT_EQ(qobject_cast<QWidget*>(menu.control("Label8"))->isVisible(), tick % 2 == 0 ? hintShown : !hintShown);
        EXPECT_EQ(qobject_cast<QWidget*>(menu.control("Image1"))->isVisible(), tick % 2 == 0 ? iconShown : !iconShown);
        const std::map<std::string, QRect> now = stepPlaces(menu);
        for (const auto& [name, place] : first)
            EXPECT_EQ(now.at(name), place) << name << " moved at tick " << tick;
    }
}

}  // namespace
}  // namespace haldrix
