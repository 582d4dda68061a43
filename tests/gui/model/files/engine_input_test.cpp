// The engine input a run writes for each shipped sample is accepted by the real engine: the input
// check finds no error, and a synthetic weather year runs to its end.
#include "gui/support/project_fixture.h"
#include "model/files/engine_input.h"
#include "model/files/project_file_reader.h"
#include "model/project/project_model.h"
#include "support/engine_process.h"
#include "support/files.h"
#include "support/scoped_services.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace haldrix {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path)
{
    return testsupport::readFile(path);
}

std::string runParameters(int runType)
{
    return "Run type  : " + std::to_string(runType) +
           "\r\nWthr type : 0\r\n1st day   : 1\r\nRun begin : 1\r\nRun end   : 365\r\n"
           "Hourly out: 1\r\nCode Num  : 2\r\nSkip month: \r\nComfort   : 68        79\r\n";
}

class SampleEngineInput : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        app_ = scratch_ / "app";
        fs::copy(APP_DIR, app_, fs::copy_options::recursive);
    }

    // Runs the engine in temp as the desktop program does; the status the engine exited with.
    int runEngine(int runType)
    {
        scratch_.write("app/temp/Kcalc$.tmp", runParameters(runType));
        const testsupport::EngineProcessResult result =
            testsupport::runEngineProcess(app_ / "tarv-10d", app_ / "temp");
        console_ = result.console;
        return result.exited ? result.status : -1;
    }

    test::ScopedServices services_;
    testsupport::ScratchFolder scratch_{"haldrix-engine-input"};
    fs::path app_;
    std::string console_;
};

TEST_P(SampleEngineInput, EngineChecksItAndRunsASyntheticYear)
{
    auto model = std::make_unique<ProjectModel>();
    model->appPath = app_.string();
    ASSERT_TRUE(ReadProjectFile(*model, (app_ / "sample" / GetParam()).string()))
        << services_.lastShown();
    const std::string input = WriteEngineInput(*model, fixedWeatherSeed).path;
    const std::string text = readAll(input);
    const std::string unitWord = model->identity.unitSystem == UnitSystem::SI ? "SI" : "IP";
    EXPECT_EQ(text.substr(0, 26), "HALDRIX10 .83766422  4  " + unitWord);
    // The engine's load tests run the samples from copies of this input: they must not go stale.
    const fs::path copy = fs::path(FIXTURE_DIR) / "engine-loads" / GetParam();
    EXPECT_TRUE(text == readAll(copy)) << copy << " differs from the sample's engine input " << input
                                       << ": copy it over";

    EXPECT_EQ(runEngine(1), 0) << console_;
    const std::string monitor = readAll(app_ / "temp" / "Monitor.txt");
    EXPECT_NE(monitor.find("\r\n           0 ERRORS EXIST IN INPUT DATA.\r\n"), std::string::npos)
        << monitor;

    EXPECT_EQ(runEngine(3), 0) << console_;
    EXPECT_NE(readAll(app_ / "temp" / "Monitor.txt").find("$$ Program ended successfully $$"),
              std::string::npos);
    for (const char* report : {"Kcalc$.wth", "Kweth$.hry", "Kweth$.sum", "Sim$.out"})
        EXPECT_GT(fs::file_size(app_ / "temp" / report), 1000u) << report;
}

TEST(EngineInput, RunSeedIsWrittenAndBecomesTheProjectsSeed)
{
    test::ProjectApp app;
    auto model = std::make_unique<ProjectModel>(app.smallProject());
    const EngineInputFile input = WriteEngineInput(*model, " .5722871");
    EXPECT_EQ(readAll(input.path).substr(0, 28), "HALDRIX10  .5722871  4  IP\r\n");
    EXPECT_FALSE(input.outcome.savedOnTheWayOut);
    EXPECT_EQ(model->identity.weatherSeedText, " .5722871");
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleEngineInput,
                         ::testing::Values("Office-Miami.inp", "School-Minneapolis.inp"),
                         [](const auto& instance) {
                             std::string name = instance.param;
                             return name.substr(0, name.find('-'));
                         });

}  // namespace
}  // namespace haldrix
