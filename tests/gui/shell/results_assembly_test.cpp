/*
 * Tests joinRunResults, which appends the run's report files to the results file temp/kcalc$.out
 * after its front matter with every line ending in CRLF, and then marks the results as loaded but
 * unsaved. When a report file is absent it throws FileError instead, leaves the results file
 * unchanged and clears resultsLoaded.
 */
#include "shell/results_assembly.h"

#include "gui/support/temp_app_folder.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

#include <gtest/gtest.h>

#include <memory>

namespace haldrix {
namespace {

TEST(ResultsAssembly, ReportsJoinedLineByLineAfterTheFrontMatter)
{
    test::TempAppFolder app;
    app.write("temp/kcalc$.out", "FRONT MATTER\r\nSECTION II\r\n");
    app.write("temp/Sim$.out", "III. report\nline two\n");  // LF only
    app.write("temp/Kcalc$.wth", "weather\r\n");
    app.write("temp/Kcalc$.flt", "IX. comfort");            // no line end
    auto model = std::make_unique<ProjectModel>();
    model->appPath = app.path();
    model->identity.projectFilePath = "/jobs/office.inp";
    model->session.runType = RunType::HeatingAndCooling;
    model->session.inputSaved = 1;
    // Expected order: the front matter, then Sim$.out, the weather file and the comfort file; the
    // LF-only lines and the unterminated last line each gain CRLF.
    joinRunResults(*model);
    EXPECT_EQ(app.read("temp/kcalc$.out"),
              "FRONT MATTER\r\nSECTION II\r\nIII. report\r\nline two\r\nweather\r\nIX. comfort\r\n");
    EXPECT_EQ(model->session.resultsLoaded, 1);
    EXPECT_EQ(model->session.outputSaved, 0);
    EXPECT_EQ(model->session.inputSaved, 0);
    EXPECT_EQ(model->session.runType, RunType::None);
    EXPECT_EQ(model->identity.savePromptPath, "/jobs/office.inp");
}

TEST(ResultsAssembly, AMissingReportLeavesTheResultsFileAsItWas)
{
    test::TempAppFolder app;
    app.write("temp/kcalc$.out", "FRONT MATTER\r\n");
    // No weather or comfort file is written, so the join fails.
    app.write("temp/Sim$.out", "III. report\r\n");
    auto model = std::make_unique<ProjectModel>();
    model->appPath = app.path();
    model->session.resultsLoaded = 1;
    EXPECT_THROW(joinRunResults(*model), FileError);
    EXPECT_EQ(app.read("temp/kcalc$.out"), "FRONT MATTER\r\n");
    EXPECT_EQ(model->session.resultsLoaded, 0);
}

}  // namespace
}  // namespace haldrix
