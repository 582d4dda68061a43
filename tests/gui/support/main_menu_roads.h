#pragma once
// The roads a user takes around the main menu in the run tests: a menu command by name, the help
// window's "<< Main Menu" that brings the main menu back beside a form, a run with something done
// while the engine works, and the beeps an action gave.
#include "gui/support/shell_fixture.h"
#include "shell/help_contents_form.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace haldrix::test {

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
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (!run.running())
                return;
            timer.stop();
            during();
        });
        timer.start(20);
        run.executeRun();
        return run;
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
