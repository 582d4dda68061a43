// Every form of the shell and of the results as assistive technology finds it: each control has a
// name, and the accessibility action of a control does what a click does.
#include "definition/economics_form.h"
#include "definition/project_info_form.h"
#include "gui/support/accessibility_check.h"
#include "gui/support/main_menu_roads.h"
#include "gui/support/stand_in_engine.h"
#include "model/files/run_flow.h"
#include "results/breakdown_form.h"
#include "results/hourly_form.h"
#include "results/load_category_form.h"
#include "results/monthly_form.h"
#include "results/output_set_forms.h"
#include "results/tabular_form.h"
#include "shell/exit_form.h"
#include "shell/help_contents_form.h"
#include "shell/help_viewer_form.h"
#include "shell/open_project_form.h"
#include "shell/quick_panel_form.h"
#include "shell/save_project_form.h"
#include "shell/view_output_form.h"
#include "weather/select_weather_form.h"
#include "weather/weather_form.h"

#include <QAccessibleEditableTextInterface>
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace haldrix {
namespace {

class AccessibleForms : public test::MainMenuRoads {
protected:
    template <typename Form>
    void expectNamed()
    {
        Form& form = shell->forms().form<Form>();
        for (const std::string& fault : test::accessibilityFaults(form))
            ADD_FAILURE() << Form::formName << ": " << fault;
    }
};

TEST_F(AccessibleForms, EveryControlOfTheShellAndTheResultsHasANameAndAnAction)
{
    shell->start(2026, 3, 7);
    expectNamed<StartupForm>();
    expectNamed<MainMenuForm>();
    expectNamed<ExitForm>();
    expectNamed<QuickPanelForm>();
    expectNamed<RunOptionsForm>();
    expectNamed<RunForm>();
    expectNamed<ViewOutputForm>();
    expectNamed<OpenProjectForm>();
    expectNamed<SampleProjectForm>();
    expectNamed<SaveProjectForm>();
    expectNamed<HelpContentsForm>();
    expectNamed<HelpViewerForm>();
    expectNamed<results::BreakdownForm>();
    expectNamed<results::EuiForm>();
    expectNamed<results::LoadCategoryForm>();
    expectNamed<results::MonthlyForm>();
    expectNamed<results::TabularForm>();
    expectNamed<results::HourlyForm>();
    expectNamed<results::SaveOutputForm>();
    expectNamed<results::SelectViewForm>();
}

TEST_F(AccessibleForms, TheAccessibilityActionDoesWhatAClickDoes)
{
    shell->start(2026, 3, 7);
    StartupForm& startup = shell->forms().form<StartupForm>();

    // The units: the choice is made as by a click, question and all, and Begin goes on.
    messages.answers.push_back(MessageAnswer::No);
    test::pressThroughAccessibility(control<QRadioButton>(startup, "unitnum_2"));
    EXPECT_EQ(lastTitle(), "Set Units");
    EXPECT_EQ(shell->model().identity.unitSystem, UnitSystem::SI);
    EXPECT_EQ(shell->model().identity.unitDecimals, 1);
    test::pressThroughAccessibility(control<QPushButton>(startup, "continue"));
    ASSERT_TRUE(shell->mainMenu().isVisible()) << lastTitle() << ": " << lastText();

    // A picture button (the sample projects), a workflow step and a tool bar icon.
    MainMenuForm& menu = shell->mainMenu();
    test::pressThroughAccessibility(control<QLabel>(menu, "Picture1"));
    SampleProjectForm& samples = shell->forms().form<SampleProjectForm>();
    ASSERT_TRUE(samples.isVisible());
    samples.nameBox().setText("Office-Miami.inp");
    samples.load();
    test::pressThroughAccessibility(control<QLabel>(menu, "executerun"));
    RunOptionsForm& options = shell->forms().form<RunOptionsForm>();
    EXPECT_TRUE(options.isVisible());
    options.hide();
    QToolButton& help = control<QToolButton>(menu, "Image7_7");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&help)->text(QAccessible::Name), "Display a series of help menus.");
    test::pressThroughAccessibility(help);
    EXPECT_TRUE(shell->forms().form<HelpContentsForm>().isVisible());

    // The run dialog's month toggles, options and check boxes.
    shell->runEnergy(RunType::HeatingAndCooling);
    RunForm& run = shell->forms().form<RunForm>();
    ASSERT_TRUE(run.isVisible());
    test::pressThroughAccessibility(control<QLabel>(run, "mon_5"));
    EXPECT_TRUE(run.monthSkipped(5));
    test::pressThroughAccessibility(control<QCheckBox>(run, "hourlyoutput"));
    EXPECT_TRUE(run.entries().hourlyOutput);
    messages.shown.clear();
    test::pressThroughAccessibility(control<QRadioButton>(run, "weather_1"));
    EXPECT_TRUE(run.entries().recordedWeather);
    // As a click: the recorded-weather dialog opens, the run dialog disabled behind it.
    SelectWeatherForm& recorded = shell->forms().form<SelectWeatherForm>();
    EXPECT_TRUE(recorded.isVisible());
    EXPECT_FALSE(run.isEnabled());
    recorded.cancel();
    EXPECT_TRUE(run.isEnabled());

    // The hourly files' choices.
    results::HourlyForm& hourly = shell->forms().form<results::HourlyForm>();
    hourly.showLauncher();
    test::pressThroughAccessibility(control<QRadioButton>(hourly, "HryDisplay_2"));
    EXPECT_EQ(hourly.choice(), 3);
}

// ---- Text put into a box by assistive technology ------------------------------------------------

struct TextBoxOfAForm {
    const char* name;
    const char* step;  // the main menu's step label that opens the form
    const char* box;
    const char* ok;
    std::function<std::string(const ProjectModel&)> value;  // what the form's OK writes into the project
};

const TextBoxOfAForm textBoxes[] = {
    {"Economics", "economicsdata", "economics_5", "okey",
     [](const ProjectModel& m) { return m.economy.economics[EconomicsField::ElectricityCost]; }},
    {"ProjectInformation", "projectinformation", "projectid_9", "OK",
     [](const ProjectModel& m) { return m.identity.projectInfo[ProjectInfoField::ConstructionCost]; }},
    {"Weather", "weatherdata", "elev", "OK",
     [](const ProjectModel& m) {  // the elevation ends the site's line
         const std::string& site = m.weather.weatherBlock[2];
         return site.substr(site.find_last_of(' ') + 1);
     }},
};

class TextPutInByAssistiveTechnology : public AccessibleForms,
                                       public ::testing::WithParamInterface<TextBoxOfAForm> {
protected:
    // The form the step opened, among those that hold the boxes of the table.
    QWidget& openForm(const char* step)
    {
        clickLabel(shell->mainMenu(), step);
        for (const char* name : {EconomicsForm::formName, ProjectInfoForm::formName, WeatherForm::formName})
            if (QWidget* found = shell->forms().find(name); found && found->isVisible())
                return *found;
        throw std::runtime_error(std::string("no form opened by ") + step + ": " + lastText());
    }
    // What a screen reader or a voice control does to set a box's contents (the accessibility
    // bus's "SetTextContents").
    static void setTextContents(QLineEdit& box, const QString& text)
    {
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&box);
        ASSERT_NE(shown->editableTextInterface(), nullptr);
        shown->editableTextInterface()->replaceText(0, shown->textInterface()->characterCount(), text);
    }
};

// The value put in is the form's as if typed: its OK writes it into the project, where the box
// showed it while the form kept the value before (the weather form asks first whether to keep the
// edited values in the city database: No); a character the box refuses from the keyboard is
// refused the same way, with its beep or its message.
TEST_P(TextPutInByAssistiveTechnology, IsTakenAsTyped)
{
    const TextBoxOfAForm& form = GetParam();
    startIn(false);
    openSample("Office-Miami.inp");
    QWidget& window = openForm(form.step);
    QLineEdit& box = control<QLineEdit>(window, form.box);
    setTextContents(box, "245");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Value), "245");
    messages.answers = {MessageAnswer::No};
    control<QPushButton>(window, form.ok).click();
    EXPECT_FALSE(window.isVisible()) << lastTitle() << ": " << lastText();
    EXPECT_EQ(form.value(shell->model()), "245");

    QWidget& again = openForm(form.step);
    QLineEdit& reopened = control<QLineEdit>(again, form.box);
    EXPECT_EQ(reopened.text(), "245");
    messages.shown.clear();
    const int beeps = beepsOf([&] { setTextContents(reopened, "3x"); });
    EXPECT_GE(beeps + static_cast<int>(messages.shown.size()), 1) << "the x went without a word";
    EXPECT_EQ(reopened.text(), "3");
}

INSTANTIATE_TEST_SUITE_P(Forms, TextPutInByAssistiveTechnology, ::testing::ValuesIn(textBoxes),
                         [](const ::testing::TestParamInfo<TextBoxOfAForm>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace haldrix
