// The questions before a run: each is asked once, for what is really unsaved (the input as last
// read or saved, the results of the run before), and a save made on the way goes on to the run.
#include "shell/shell.h"

#include "gui/support/shell_fixture.h"
#include "gui/support/stand_in_engine.h"
#include "model/project/project_model.h"
#include "platform/qt/folder_file_chooser.h"
#include "shell/open_project_form.h"
#include "shell/run_form.h"
#include "shell/run_options_form.h"
#include "shell/save_project_form.h"
#include "shell/startup_form.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace haldrix {
namespace {

class RunQuestions : public test::ShellFixture {
protected:
    RunQuestions() : results(recordResults())
    {
        app.write("temp/kcalc$.unt", "1\r\n");
        test::installStandInEngine(app.path(), test::completingEngine());
        shell->start(2026, 3, 7);
        shell->forms().form<StartupForm>().begin();
    }

    void saveAs(const char* name)
    {
        SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
        ASSERT_TRUE(save.isVisible()) << lastText();
        save.chooser().setFolder(QString::fromStdString(app.path()));
        save.nameBox().setText(name);
        save.save();
        ASSERT_FALSE(save.isVisible()) << lastText();
    }
    bool runOptionsShown() { return shell->forms().form<RunOptionsForm>().isVisible(); }
    bool runFormShown() { return shell->forms().form<RunForm>().isVisible(); }
    // "Run with conventional Heating and Air Conditioning" in the run options.
    void chooseAirConditioning()
    {
        ASSERT_TRUE(runOptionsShown()) << lastText();
        control<QPushButton>(shell->forms().form<RunOptionsForm>(), "Command1").click();
    }
    // Step 7, then the run with air conditioning.
    void stepSevenWithAirConditioning()
    {
        clickLabel(shell->mainMenu(), "executerun");
        chooseAirConditioning();
    }
    std::vector<std::string> titlesShown() const
    {
        std::vector<std::string> titles;
        for (const auto& shown : messages.shown)
            titles.push_back(shown.title);
        return titles;
    }

    test::RecordingResults& results;
};

TEST_F(RunQuestions, AJustOpenedUnchangedProjectRunsWithoutAQuestion)
{
    openOwnProject();
    stepSevenWithAirConditioning();
    EXPECT_TRUE(runFormShown());
    EXPECT_TRUE(messages.shown.empty()) << lastTitle();
}

TEST_F(RunQuestions, ANewProjectSavedOnTheWayGoesOnToTheRunsChoice)
{
    // A project not yet saved (here a sample's content, never written to a file of its own).
    clickLabel(shell->mainMenu(), "Picture1");
    SampleProjectForm& samples = shell->forms().form<SampleProjectForm>();
    samples.nameBox().setText("Office-Miami.inp");
    samples.load();
    shell->change(ProjectGroup::Session, [](ProjectModel& m) {
        m.session.projectFromFile = false;
        m.session.projectFromSample = false;
    });
    messages.shown.clear();
    clickLabel(shell->mainMenu(), "executerun");
    EXPECT_EQ(titlesShown(), std::vector<std::string>{"Warning: File not saved."});
    saveAs("fresh");
    chooseAirConditioning();  // no second click on step 7
    EXPECT_TRUE(runFormShown());
    EXPECT_EQ(titlesShown(), std::vector<std::string>{"Warning: File not saved."});
}

TEST_F(RunQuestions, AChangedProjectIsAskedOnceSavedAndRun)
{
    openOwnProject();
    changeProjectName();
    messages.answers.push_back(MessageAnswer::Yes);  // save before execution
    clickLabel(shell->mainMenu(), "executerun");
    saveAs("mine");
    chooseAirConditioning();
    EXPECT_TRUE(runFormShown());
    EXPECT_EQ(titlesShown(), std::vector<std::string>{"Input file may need saving"});
}

TEST_F(RunQuestions, AChangeTheUserRunsUnsavedIsNotAskedAgain)
{
    openOwnProject();
    changeProjectName();
    messages.answers.push_back(MessageAnswer::No);  // run the input as it stands
    stepSevenWithAirConditioning();
    EXPECT_TRUE(runFormShown());
    EXPECT_EQ(titlesShown(), std::vector<std::string>{"Input file may need saving"});
    shell->forms().form<RunForm>().close();

    // The Analysis menu's run asks nothing more for the same input; a further change is asked.
    messages.shown.clear();
    shell->runEnergy(RunType::HeatingAndCooling);
    EXPECT_TRUE(runFormShown());
    EXPECT_TRUE(messages.shown.empty()) << lastTitle();
    shell->forms().form<RunForm>().close();
    shell->change(ProjectGroup::Identity, [](ProjectModel& m) {
        m.identity.projectInfo[ProjectInfoField::Description] = "Another change";
    });
    shell->runEnergy(RunType::HeatingAndCooling);
    EXPECT_EQ(titlesShown(), std::vector<std::string>{"Save input"});
}

TEST_F(RunQuestions, ARerunOffersOnlyTheUnsavedResults)
{
    openOwnProject();
    stepSevenWithAirConditioning();
    RunForm& run = shell->forms().form<RunForm>();
    run.executeRun();
    ASSERT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastText();
    control<QPushButton>(run, "Command3").click();
    ASSERT_EQ(shell->model().session.resultsUnsaved, 1);
    messages.shown.clear();

    stepSevenWithAirConditioning();
    EXPECT_TRUE(messages.shown.empty()) << lastTitle();
    ASSERT_EQ(results.saveRequests.size(), 1u);
    EXPECT_TRUE(results.saveRequests[0].runAnywayEnabled);
    EXPECT_TRUE(runFormShown());  // "Run Anyway"
}

TEST_F(RunQuestions, TheSketchWarningComesOnlyWhileSomeZoneIsUnconfirmed)
{
    openOwnProject();
    shell->change(ProjectGroup::Session, [](ProjectModel& m) { m.session.sketchVisits = 1; });
    shell->runEnergy(RunType::HeatingAndCooling);
    EXPECT_TRUE(messages.shown.empty()) << lastTitle();  // every zone confirmed since
    shell->forms().form<RunForm>().close();
    shell->change(ProjectGroup::Zoning, [](ProjectModel& m) { m.zoning.zones[2].opened = 0; });
    messages.answers.push_back(MessageAnswer::No);
    shell->runEnergy(RunType::HeatingAndCooling);
    EXPECT_EQ(titlesShown(), std::vector<std::string>{"Warning..."});
    EXPECT_FALSE(runFormShown());
}

}  // namespace
}  // namespace haldrix
