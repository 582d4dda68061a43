/*
 * Checks how ProjectDocument edits and replaces its model. edit runs a callback on the model,
 * passes back its result and emits changed with the groups it was given, even when the callback
 * throws. openProject and newProject replace the whole model: each emits projectReplaced, adds one
 * to projectSerial and reports wholeProject through changed. ChangeLog records every changed
 * signal in order.
 */
#include "common/project_document.h"

#include "gui/support/project_fixture.h"
#include "model/files/engine_input.h"
#include "model/text/text_layer.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace haldrix {
namespace {

// Records every change the document reports.
struct ChangeLog {
    explicit ChangeLog(ProjectDocument& document)
    {
        QObject::connect(&document, &ProjectDocument::changed,
                         [this](ProjectGroups groups) { changes.push_back(groups); });
    }
    std::vector<ProjectGroups> changes;
};

TEST(ProjectDocument, AnEditTellsWhichGroupsChangedAndReturnsItsOutcome)
{
    ProjectDocument document;
    ChangeLog log(document);
    // A callback that returns nothing is allowed, and only the named group, Economy, is reported.
    document.edit(ProjectGroup::Economy, [](ProjectModel& m) { m.economy.demandStepCount = 2; });
    // Groups combine with |, and the callback's return value comes back as edit's result.
    const int zones = document.edit(ProjectGroup::Zoning | ProjectGroup::Session, [](ProjectModel& m) {
        m.zoning.zoneCount = 3;
        return m.zoning.zoneCount;
    });
    EXPECT_EQ(zones, 3);
    EXPECT_EQ(document.model().economy.demandStepCount, 2);
    ASSERT_EQ(log.changes.size(), 2u);
    EXPECT_EQ(log.changes[0], ProjectGroups(ProjectGroup::Economy));
    EXPECT_TRUE(log.changes[1].testFlag(ProjectGroup::Zoning));
    EXPECT_TRUE(log.changes[1].testFlag(ProjectGroup::Session));
    EXPECT_FALSE(log.changes[1].testFlag(ProjectGroup::Weather));
}

TEST(ProjectDocument, AnEditThatFailsStillTellsItsListeners)
{
    test::ScopedServices services;
    test::ProjectApp app;
    ProjectDocument document(std::make_unique<ProjectModel>(app.smallProject()));
    ChangeLog log(document);
    // Removing the sketch file makes WriteEngineInput fail partway through, after it has already
    // altered the model.
    std::filesystem::remove(app.file("sketch/bld_mtx.all"));
    // The engine input of a run changes the model before it writes (outdoor-air codes,
    // daylighting) and then fails for want of a sketch file.
    const auto writeInput = [&](ProjectModel& m) { return WriteEngineInput(m, fixedWeatherSeed); };
    // The cast discards edit's returned value inside the macro.
    EXPECT_THROW(static_cast<void>(document.edit(ProjectGroup::Zoning | ProjectGroup::Session, writeInput)),
                 FileError);
    // Listeners still hear of the edit once, even though the callback threw.
    EXPECT_EQ(log.changes.size(), 1u);
}

TEST(ProjectDocument, NewProjectAndAReadProjectChangeEveryGroupAndReplaceTheProject)
{
    test::ScopedServices services;
    test::ProjectApp app;
    auto saved = std::make_unique<ProjectModel>(app.smallProject());
    // Saves the small project as small.inp so that openProject has a real file to read; the two
    // zones are checked after the open.
    test::savedBytes(*saved, app.file("small.inp"));

    auto model = std::make_unique<ProjectModel>();
    model->appPath = app.path();
    ProjectDocument document(std::move(model));
    ChangeLog log(document);
    int replacements = 0;
    QObject::connect(&document, &ProjectDocument::projectReplaced, [&] { ++replacements; });
    // Each replacement adds 1 to the serial: the open makes it firstSerial + 1 and New Project
    // makes it firstSerial + 2.
    const auto firstSerial = document.projectSerial();
    ASSERT_TRUE(document.openProject(ProjectSource::File, app.file("small.inp"))) << services.lastShown();
    EXPECT_EQ(document.model().zoning.zoneCount, 2);
    EXPECT_EQ(replacements, 1);
    EXPECT_EQ(document.projectSerial(), firstSerial + 1);
    EXPECT_TRUE(document.model().session.projectFromFile);
    // A file that cannot be read is shown and changes nothing.
    EXPECT_FALSE(document.openProject(ProjectSource::File, app.file("missing.inp")));
    EXPECT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(replacements, 1);
    document.newProject();
    EXPECT_EQ(replacements, 2);
    EXPECT_EQ(document.projectSerial(), firstSerial + 2);
    EXPECT_FALSE(document.model().session.projectFromFile);
    EXPECT_EQ(document.model().identity.projectFilePath, "New_Project.inp");
    // The log holds exactly two wholeProject entries, from the successful open and from New
    // Project, so the failed open emitted no change.
    EXPECT_EQ(log.changes, (std::vector<ProjectGroups>{wholeProject, wholeProject}));
}

}  // namespace
}  // namespace haldrix
