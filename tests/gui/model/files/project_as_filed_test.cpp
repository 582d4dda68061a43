// While a project is open the model holds the project as its file holds it, for the re-sketch to
// give back: as it was read, as it was last saved, nothing for a new project; what the user changes
// since, and a file that could not be read, do not change it.
#include "model/files/new_project.h"
#include "model/files/project_open.h"
#include "model/files/project_save.h"
#include "model/files/sketch_file.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "gui/support/app_copy.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <memory>

namespace haldrix {
namespace {

TEST(ProjectAsFiled, IsTheOpenProjectAsItsFileWasLastReadOrSaved)
{
    test::ScopedServices services;
    test::AppCopy app;
    auto model = std::make_unique<ProjectModel>();
    model->appPath = app.path();
    EXPECT_FALSE(model->asFiled.held);

    OpenProject(*model, ProjectSource::Sample, app.file("sample/Office-Miami.inp"));
    const ProjectAsFiled& filed = model->asFiled;
    ASSERT_TRUE(filed.held);
    ASSERT_EQ(filed.zones.size(), static_cast<std::size_t>(model->zoning.zoneCount));
    EXPECT_EQ(filed.zones[0].record.number, "1-1");
    EXPECT_EQ(filed.zones[0].surfaces.size(), static_cast<std::size_t>(model->zoning.zones[1].surfaceCount));
    EXPECT_FLOAT_EQ(filed.zones[0].surfaces[0].glassArea, 462);
    EXPECT_EQ(filed.sketchFile, readSketchFile(*model));

    // An edit is the user's until the project is saved.
    model->zoning.surfaces[1][1].glassArea = 400;
    EXPECT_FLOAT_EQ(filed.zones[0].surfaces[0].glassArea, 462);
    SaveProjectAs(*model, app.file("saved.inp"), model->identity.unitSystem);
    EXPECT_FLOAT_EQ(filed.zones[0].surfaces[0].glassArea, 400);

    // A file that cannot be read leaves the open project as it is.
    EXPECT_THROW(OpenProject(*model, ProjectSource::File, app.file("missing.inp")), FileError);
    EXPECT_TRUE(filed.held);
    EXPECT_FLOAT_EQ(filed.zones[0].surfaces[0].glassArea, 400);

    OpenProject(*model, ProjectSource::Sample, app.file("sample/School-Minneapolis.inp"));
    EXPECT_EQ(filed.zones.size(), 5u);
    EXPECT_EQ(filed.zones[4].record.number, "2-1");

    ResetForNewProject(*model);
    EXPECT_FALSE(filed.held);
    EXPECT_TRUE(filed.zones.empty());
    EXPECT_TRUE(filed.sketchFile.empty());
}

}  // namespace
}  // namespace haldrix
