#pragma once
// The roads a user takes around the main menu in the run tests: a menu command by name, the help
// window's "<< Main Menu" that brings the main menu back beside a form, a run with something done
// while the engine works, the beeps an action gave, a text typed over a box's, and the result
// views reached from the breakdown of a run.
#include "gui/support/shell_fixture.h"
#include "results/load_category_form.h"
#include "results/monthly_form.h"
#include "results/tabular_form.h"
#include "shell/help_contents_form.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace haldrix::test {

enum class ResultView { Breakdown, MonthlyEnergy, PeakHeating, Table };

inline std::string resultViewName(const ::testing::TestParamInfo<ResultView>& view)
{
    const char* const names[] = {"Breakdown", "MonthlyEnergy", "PeakHeating", "Table"};
    return names[static_cast<int>(view.param)];
}

class MainMenuRoads : public ShellFixture {
protected:
    void menuCommand(const char* name) { qobject_cast<QAction*>(shell->mainMenu().control(name))->trigger(); }
    HelpContentsForm& help() { return shell->forms().form<HelpContentsForm>(); }
    // Help > Content on the main menu: the help window stays open when a step form hides the menu.
    void openHelpContents()
    {
        menuCommand("contentitem");
        ASSERT_TRUE(help().isVisible());
    }
    // The help window's "<< Main Menu": the main menu back and enabled beside the step form.
    void mainMenuFromHelp()
    {
        control<QPushButton>(help(), "okey").click();
        ASSERT_TRUE(shell->mainMenu().isVisible());
        ASSERT_TRUE(shell->mainMenu().isEnabled());
    }
    // Step 7 and a run with heating and air conditioning by the engine of the application folder
    // (a stand-in, as the test installs it); `during` is done at the first moment the run is
    // under way. Returns the run form once the run has ended.
    RunForm& runWhile(const std::function<void()>& during)
    {
        clickLabel(shell->mainMenu(), "executerun");
        control<QPushButton>(shell->forms().form<RunOptionsForm>(), "Command1").click();
        RunForm& run = shell->forms().form<RunForm>();
        EXPECT_TRUE(run.isVisible()) << lastText();
        executeRunWhile(run, during);
        return run;
    }
    // Execute Run on the run form shown, `during` done at the first moment the run is under way.
    void executeRunWhile(RunForm& run, const std::function<void()>& during)
    {
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (!run.running())
                return;
            timer.stop();
            during();
        });
        timer.start(20);
        run.executeRun();
    }
    // `text` typed over what the box holds, as the user selects it all and types.
    void typeInto(QWidget& form, const char* name, const char* text)
    {
        QLineEdit& box = control<QLineEdit>(form, name);
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(&box, text);
    }
    // A result view reached from the breakdown of a run, as a user does.
    QWidget& openResultView(ResultView view)
    {
        FormRegistry& forms = shell->forms();
        auto& breakdown = forms.form<results::BreakdownForm>();
        switch (view) {
        case ResultView::Breakdown: return breakdown;
        case ResultView::MonthlyEnergy:
            control<QPushButton>(breakdown, "Command2").click();
            return forms.form<results::MonthlyForm>();
        case ResultView::PeakHeating:
            control<QPushButton>(breakdown, "peakheat").click();
            return forms.form<results::LoadCategoryForm>();
        case ResultView::Table:
            control<QPushButton>(breakdown, "Command5").click();
            return forms.form<results::TabularForm>();
        }
        throw std::logic_error("no such view");
    }
    // How many times the program beeped while `act` was done.
    int beepsOf(const std::function<void()>& act)
    {
        const int before = desktop.beeps;
        act();
        return desktop.beeps - before;
    }
};

}  // namespace haldrix::test
