// A window bound to the project it was shown for: it goes when another project takes that one's
// place while it is on the screen, and asks before it writes whether its project is still open.
#include "common/project_binding.h"

#include "common/project_document.h"
#include "gui/support/project_fixture.h"
#include "gui/support/qt_application.h"
#include "model/project/project_model.h"
#include "support/scoped_services.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace haldrix {
namespace {

// A window whose drop is counted, over a document that can open a small project file.
class BoundWindow : public ::testing::Test {
protected:
    BoundWindow()
    {
        auto small = std::make_unique<ProjectModel>(app.smallProject());
        test::savedBytes(*small, app.file("small.inp"));
        auto model = std::make_unique<ProjectModel>();
        model->appPath = app.path();
        document = std::make_unique<ProjectDocument>(std::move(model));
        binding = new ProjectBinding(*document, window, [this] {
            ++drops;
            window.hide();
        });
    }

    void openSmallProject() { ASSERT_TRUE(document->openProject(ProjectSource::File, app.file("small.inp"))); }

    QApplication& qt = test::qtApplication();
    test::ScopedServices services;
    test::ProjectApp app;
    std::unique_ptr<ProjectDocument> document;
    QWidget window;
    ProjectBinding* binding = nullptr;
    int drops = 0;
};

TEST_F(BoundWindow, ANeverShownWindowHoldsNoProjectAndActsForTheOneOpen)
{
    EXPECT_TRUE(binding->forOpenProject());
    openSmallProject();
    EXPECT_EQ(drops, 0);
    EXPECT_TRUE(binding->forOpenProject());
}

TEST_F(BoundWindow, AWindowOnTheScreenGoesWhenAnotherProjectComesAndActsForNoneThen)
{
    struct Replacement {
        const char* name;
        bool read;  // a project read, else New Project
    };
    const Replacement replacements[] = {{"a project read", true}, {"New Project", false}};
    for (const Replacement& replacement : replacements) {
        SCOPED_TRACE(replacement.name);
        drops = 0;
        window.show();
        EXPECT_TRUE(binding->forOpenProject());
        if (replacement.read)
            openSmallProject();
        else
            document->newProject();
        EXPECT_EQ(drops, 1);
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(binding->forOpenProject());
        // Shown again, it is the open project's.
        window.show();
        EXPECT_TRUE(binding->forOpenProject());
        window.hide();
    }
}

TEST_F(BoundWindow, AHiddenWindowIsNotDroppedButActsForNoOtherProject)
{
    window.show();
    window.hide();
    document->newProject();
    EXPECT_EQ(drops, 0);
    EXPECT_FALSE(binding->forOpenProject());
}

TEST_F(BoundWindow, AProjectThatCannotBeReadReplacesNothing)
{
    window.show();
    EXPECT_FALSE(document->openProject(ProjectSource::File, app.file("missing.inp")));
    EXPECT_EQ(drops, 0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(binding->forOpenProject());
}

// While the engine simulates the project, a window on the screen follows one rule: its typing
// reaches nothing, its commands wait with a beep, and its Cancel drops it without a beep; once
// the run has ended, all of them act again.
TEST_F(BoundWindow, BesideARunTypingIsHeldCommandsWaitAndCancelDrops)
{
    window.show();
    EXPECT_TRUE(binding->reachesProject());
    document->beginSimulation();
    const int beepsBefore = services.shell.beeps;
    EXPECT_TRUE(binding->forOpenProject());
    EXPECT_FALSE(binding->reachesProject());
    EXPECT_FALSE(binding->mayAct());
    EXPECT_EQ(services.shell.beeps, beepsBefore + 1);
    EXPECT_EQ(drops, 0);
    EXPECT_FALSE(binding->mayCancel());
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(services.shell.beeps, beepsBefore + 1);
    document->endSimulation();
    window.show();
    EXPECT_TRUE(binding->reachesProject());
    EXPECT_TRUE(binding->mayAct());
    EXPECT_TRUE(binding->mayCancel());
    EXPECT_EQ(drops, 1);
    // A window of a project no longer open goes as well at its Cancel, and writes nothing.
    openSmallProject();
    window.show();
    document->newProject();
    EXPECT_FALSE(binding->mayCancel());
    EXPECT_FALSE(binding->reachesProject());
}

// A window that refreshes itself on the document's change already knows, when it hears of the
// new project, that it is not the open project's.
TEST_F(BoundWindow, TheChangeOfANewProjectComesAfterTheWindowLostItsProject)
{
    window.show();
    std::vector<bool> ownProjectWhenChanged;
    QObject::connect(document.get(), &ProjectDocument::changed,
                     [&] { ownProjectWhenChanged.push_back(binding->forOpenProject()); });
    openSmallProject();
    window.show();
    document->newProject();
    EXPECT_EQ(ownProjectWhenChanged, (std::vector<bool>{false, false}));
}

// A window bound to the results it was shown with goes when others take their place in temp (a
// run, a retrieval, a failed run put back, another project started), and only then.
TEST_F(BoundWindow, AResultsWindowGoesWhenOtherResultsTakeThePlaceOfItsOwn)
{
    QWidget view;
    int viewDrops = 0;
    auto* results = new ResultsBinding(*document, view, [&] {
        ++viewDrops;
        view.hide();
    });
    EXPECT_TRUE(results->forShownResults());
    view.show();
    document->edit(ProjectGroup::Session, [](ProjectModel& m) { markResultsSaved(m, "saved.ot1"); });
    document->edit(ProjectGroup::Session, [](ProjectModel& m) { declineSavingResults(m); });
    EXPECT_EQ(viewDrops, 0) << "the same results, saved or declined";
    EXPECT_TRUE(results->forShownResults());

    struct Replacement {
        const char* name;
        std::function<void(ProjectDocument&)> replace;
    };
    const Replacement replacements[] = {
        {"a run", [](ProjectDocument& d) { d.edit(ProjectGroup::Session, [](ProjectModel& m) { ownResultsByRun(m); }); }},
        {"a retrieval",
         [](ProjectDocument& d) { d.edit(ProjectGroup::Session, [](ProjectModel& m) { ownResultsBySet(m, {}); }); }},
        {"another project", [](ProjectDocument& d) { d.newProject(); }},
    };
    for (const Replacement& replacement : replacements) {
        SCOPED_TRACE(replacement.name);
        viewDrops = 0;
        view.show();
        replacement.replace(*document);
        EXPECT_EQ(viewDrops, 1);
        EXPECT_FALSE(view.isVisible());
        EXPECT_FALSE(results->forShownResults());
    }
    // A window not on the screen is not dropped, and acts for no other results.
    viewDrops = 0;
    document->edit(ProjectGroup::Session, [](ProjectModel& m) { ownResultsByRun(m); });
    EXPECT_EQ(viewDrops, 0);
    EXPECT_FALSE(results->forShownResults());
}

}  // namespace
}  // namespace haldrix
