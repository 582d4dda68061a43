// A window bound to the project it was shown for: it goes when another project takes that one's
// place while it is on the screen, and asks before it writes whether its project is still open.
#include "common/project_binding.h"

#include "common/project_document.h"
#include "gui/support/project_fixture.h"
#include "gui/support/qt_application.h"
#include "support/scoped_services.h"

#include <QWidget>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace haldrix
