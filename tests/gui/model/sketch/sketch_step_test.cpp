#include "model/sketch/sketch_step.h"

#include "model/project/project_model.h"
#include "gui/support/temp_app_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace haldrix {
namespace {

TEST(SketchStep, ANewProjectsFirstSketchStartsFromTheBlankTemplate)
{
    test::TempAppFolder app;
    app.write("sketch/bld_mtx9.000", "template\r\n");
    app.write("sketch/bld_mtx.all", "old sketch\r\n");
    auto model = std::make_unique<ProjectModel>();
    model->appPath = app.path();
    EXPECT_FALSE(beginSketchStep(*model).has_value());
    EXPECT_EQ(app.read("sketch/bld_mtx.all"), "template\r\n");
    EXPECT_EQ(model->sketch.newSketch, 1);
    sketchStepOpened(*model);
    EXPECT_EQ(model->session.sketchVisits, 1);
    EXPECT_EQ(model->session.workflowSteps[WorkflowStep::Sketch], 1);

    // The second visit, and a project read from a file, keep their sketch.
    app.write("sketch/bld_mtx.all", "drawn\r\n");
    model->sketch.newSketch = 0;
    EXPECT_FALSE(beginSketchStep(*model).has_value());
    model->session.sketchVisits = 0;
    model->session.projectFromFile = 1;
    EXPECT_FALSE(beginSketchStep(*model).has_value());
    EXPECT_EQ(app.read("sketch/bld_mtx.all"), "drawn\r\n");
    EXPECT_EQ(model->sketch.newSketch, 0);
}

TEST(SketchStep, AMissingTemplateStopsTheStepWithNothingChanged)
{
    test::TempAppFolder app;
    app.write("sketch/bld_mtx.all", "drawn\r\n");
    auto model = std::make_unique<ProjectModel>();
    model->appPath = app.path();
    const auto refused = beginSketchStep(*model);
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->text.find("cannot start"), std::string::npos);
    EXPECT_EQ(app.read("sketch/bld_mtx.all"), "drawn\r\n");
    EXPECT_EQ(model->sketch.newSketch, 0);
}

}  // namespace
}  // namespace haldrix
