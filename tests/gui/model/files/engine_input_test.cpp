// The engine input a run writes for each shipped sample is accepted by the real engine: the input
// check finds no error, and a synthetic weather year runs to its end.
#include "gui/support/project_fixture.h"
#include "model/files/engine_input.h"
#include "model/files/project_file_reader.h"
#include "model/files/project_file_writer.h"
#include "model/files/unit_converting_writers.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "support/engine_process.h"
#include "support/files.h"
#include "support/scoped_services.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace haldrix {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path)
{
    return testsupport::readFile(path);
}

// The run form's comfort band is in the project's units: 68 to 79 F, or 20 to 26 C.
std::string runParameters(int runType, bool si)
{
    return "Run type  : " + std::to_string(runType) +
           "\r\nWthr type : 0\r\n1st day   : 1\r\nRun begin : 1\r\nRun end   : 365\r\n"
           "Hourly out: 1\r\nCode Num  : 2\r\nSkip month: \r\nComfort   : " +
           (si ? "20        26" : "68        79") + "\r\n";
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
        const bool si = readAll(app_ / "temp" / "Kcalc$.inp").compare(24, 2, "SI") == 0;
        scratch_.write("app/temp/Kcalc$.tmp", runParameters(runType, si));
        const testsupport::EngineProcessResult result =
            testsupport::runEngineProcess(app_ / "tarv-10d", app_ / "temp");
        console_ = result.console;
        return result.exited ? result.status : -1;
    }

    // A project read from `path` (the sample when empty).
    std::unique_ptr<ProjectModel> read(std::string path = {})
    {
        if (path.empty())
            path = (app_ / "sample" / GetParam()).string();
        auto model = std::make_unique<ProjectModel>();
        model->appPath = app_.string();
        EXPECT_TRUE(ReadProjectFile(*model, path)) << services_.lastShown();
        return model;
    }

    // The engine checks the input in temp without an error and runs a synthetic year on it.
    void expectCheckedAndRun()
    {
        EXPECT_EQ(runEngine(1), 0) << console_;
        const std::string monitor = readAll(app_ / "temp" / "Monitor.txt");
        EXPECT_NE(monitor.find("\r\n           0 ERRORS EXIST IN INPUT DATA.\r\n"), std::string::npos)
            << monitor;
        EXPECT_EQ(runEngine(3), 0) << console_;
        EXPECT_NE(readAll(app_ / "temp" / "Monitor.txt").find("$$ Program ended successfully $$"),
                  std::string::npos);
    }

    test::ScopedServices services_;
    testsupport::ScratchFolder scratch_{"haldrix-engine-input"};
    fs::path app_;
    std::string console_;
};

TEST_P(SampleEngineInput, EngineChecksItAndRunsASyntheticYear)
{
    auto model = read();
    const std::string input = WriteEngineInput(*model, fixedWeatherSeed);
    const std::string text = readAll(input);
    const std::string unitWord = model->identity.unitSystem == UnitSystem::SI ? "SI" : "IP";
    EXPECT_EQ(text.substr(0, 26), "HALDRIX10 .83766422  4  " + unitWord);
    // The engine's load tests run the samples from copies of this input: they must not go stale.
    const fs::path copy = fs::path(FIXTURE_DIR) / "engine-loads" / GetParam();
    EXPECT_TRUE(text == readAll(copy)) << copy << " differs from the sample's engine input " << input
                                       << ": copy it over";
    expectCheckedAndRun();
    for (const char* report : {"Kcalc$.wth", "Kweth$.hry", "Kweth$.sum", "Sim$.out"})
        EXPECT_GT(fs::file_size(app_ / "temp" / report), 1000u) << report;
}

// The site lines of the run's weather report: latitude, longitude, time meridian, elevation.
std::vector<std::string> siteLines(const fs::path& report)
{
    const std::vector<std::string> lines = readTextLines(report.string());
    return lines.size() < 10 ? lines : std::vector<std::string>(lines.begin() + 6, lines.begin() + 10);
}

// The monthly mean solar radiation of the run's weather summary.
std::vector<double> monthlySolar(const fs::path& summary)
{
    std::vector<double> solar;
    for (const std::string& line : readTextLines(summary.string()))
        if (line.compare(0, 6, "Solar:") == 0)
            for (std::size_t column = 11; column + 5 <= line.size(); column += 6)
                solar.push_back(numberOf(columns(line, column, column + 5)));
    return solar;
}

// Saved in the other units and opened again, each sample runs at the same site: the station line
// keeps its time meridian, so the sun rises as before.
TEST_P(SampleEngineInput, SavedInTheOtherUnitsItRunsAtTheSameSite)
{
    auto model = read();
    WriteEngineInput(*model, fixedWeatherSeed);
    ASSERT_EQ(runEngine(3), 0) << console_;
    const std::vector<std::string> site = siteLines(app_ / "temp" / "Kcalc$.wth");
    ASSERT_EQ(site.size(), 4u);

    const bool toSi = model->identity.unitSystem == UnitSystem::IP;
    const std::string converted = (app_ / "converted.inp").string();
    const int units = toSi ? UnitSystem::SI : UnitSystem::IP;
    WriteProjectFileAt(*model, converted, projectFileTag, model->identity.weatherSeedText, units, units);
    auto reopened = read(converted);
    WriteEngineInput(*reopened, fixedWeatherSeed);
    ASSERT_EQ(runEngine(3), 0) << console_;

    const std::vector<std::string> convertedSite = siteLines(app_ / "temp" / "Kcalc$.wth");
    ASSERT_EQ(convertedSite.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i)  // latitude, longitude, time meridian
        EXPECT_EQ(convertedSite[i], site[i]);
    // The elevation, in feet or metres as each run reports it, within the metres' rounding.
    const auto feet = [](const std::string& line) {
        return numberOf(line) / (line.find("METERS") != std::string::npos ? 0.3048 : 1.0);
    };
    EXPECT_NEAR(feet(convertedSite[3]), feet(site[3]), 2.5) << convertedSite[3] << " / " << site[3];
    const std::vector<double> solar = monthlySolar(app_ / "temp" / "Kweth$.sum");
    ASSERT_EQ(solar.size(), 12u);
    for (double month : solar)
        EXPECT_GT(month, 0);
}

// Moves the first types in use of a table to slots 21 to 26, with the surfaces that use them.
template <typename Types>
void moveToSlots21To26(ProjectModel& m, Types& types, int SurfaceRecord::*typeOfSurface)
{
    int next = 21;
    for (int slot = 1; slot <= 20 && next <= 26; ++slot) {
        auto& type = types[static_cast<std::size_t>(slot)];
        if (type.inUse != 1)
            continue;
        types[static_cast<std::size_t>(next)] = type;
        types[static_cast<std::size_t>(next)].id = signedText(next);
        type.inUse = 0;
        for (int z = 1; z <= m.zoning.zoneCount; ++z)
            for (SurfaceRecord& surface : m.zoning.surfaces[static_cast<std::size_t>(z)])
                if (surface.*typeOfSurface == slot)
                    surface.*typeOfSurface = next;
        ++next;
    }
}

// Types in slots 21 to 26, saved and opened again, reach the engine, which finds every surface's
// assembly by its number.
TEST_P(SampleEngineInput, TypesInSlots21To26RunInTheEngine)
{
    auto model = read();
    moveToSlots21To26(*model, model->envelope.wallTypes, &SurfaceRecord::wallId);
    moveToSlots21To26(*model, model->envelope.windowTypes, &SurfaceRecord::windowId);
    ASSERT_EQ(model->envelope.wallTypes[21].inUse, 1);
    ASSERT_EQ(model->envelope.windowTypes[21].inUse, 1);
    const std::string saved = (app_ / "high-slots.inp").string();
    WriteProjectFileAt(*model, saved, projectFileTag, model->identity.weatherSeedText, model->identity.unitSystem,
                       model->identity.unitSystem);

    auto reopened = read(saved);
    EXPECT_EQ(reopened->envelope.wallTypes[21].inUse, 1);
    WriteEngineInput(*reopened, fixedWeatherSeed);
    EXPECT_NE(readAll(app_ / "temp" / "Kcalc$.inp").find("\r\nID. #      21\r\n"), std::string::npos);
    expectCheckedAndRun();
}

// A construction cost typed per square metre comes back as typed in the engine's cost analysis:
// the engine input keeps the digits of the converted cost and floor area (204.4 $/sq.ft. of
// 25187.5 sq.ft. came back as 2200.22 $/sq.m. for 2200 typed), while a project saved with I-P
// units keeps its rounded values and the project itself holds what was typed.
TEST(EngineInput, ACostPerSquareMetreComesBackAsTyped)
{
    test::ScopedServices services;
    testsupport::ScratchFolder scratch("haldrix-typed-cost");
    const fs::path app = scratch / "app";
    fs::copy(APP_DIR, app, fs::copy_options::recursive);
    auto model = std::make_unique<ProjectModel>();
    model->appPath = app.string();
    ASSERT_TRUE(ReadProjectFile(*model, (app / "sample" / "School-Minneapolis.inp").string())) << services.lastShown();
    ASSERT_EQ(model->identity.unitSystem, UnitSystem::SI);
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    auto& info = model->identity.projectInfo;
    info[ProjectInfoField::EvaluationYear] = std::to_string(today.tm_year + 1900);  // no escalation
    info[ProjectInfoField::FloorArea] = "2340";
    info[ProjectInfoField::ConstructionCost] = "2200";

    const std::string input = readAll(WriteEngineInput(*model, fixedWeatherSeed));
    EXPECT_NE(input.find("\r\nCon. Cost 204.386696\r\n"), std::string::npos);
    EXPECT_NE(input.find("\r\nFloorArea 25187.5494\r\n"), std::string::npos);
    scratch.write("app/temp/Kcalc$.tmp", runParameters(3, true));
    const testsupport::EngineProcessResult run = testsupport::runEngineProcess(app / "tarv-10d", app / "temp");
    ASSERT_TRUE(run.exited && run.status == 0) << run.console;
    const std::string report = readAll(app / "temp" / "Sim$.out");
    EXPECT_NE(report.find("\r\n         CONSTRUCTION        $  5148000.     2200.00\r\n"), std::string::npos)
        << report.substr(report.find("CONSTRUCTION") - 9, 60);
    EXPECT_EQ(info[ProjectInfoField::ConstructionCost], "2200");

    const std::string saved = (scratch / "school-ip.inp").string();
    WriteProjectFileAt(*model, saved, projectFileTag, model->identity.weatherSeedText, UnitSystem::IP, UnitSystem::IP);
    EXPECT_NE(readAll(saved).find("\r\nCon. Cost   204.4\r\n"), std::string::npos);
}

// An SI project's values are converted for the engine only when they are numbers as the engine
// reads them: "4.2.4" square metres reached the engine as 45.208422 square feet, "a5" as 0 and a
// thermostat row of "46 2" as 25 hours, where the engine refuses the same text of an I-P project by
// name. Such a value, however the project came to hold it, is refused naming it, and no engine
// input is written.
TEST(EngineInput, AnSiProjectsValueIsConvertedOnlyWhenItIsANumberAsWritten)
{
    test::ScopedServices services;
    testsupport::ScratchFolder scratch("haldrix-si-numbers");
    const fs::path app = scratch / "app";
    fs::copy(APP_DIR, app, fs::copy_options::recursive);
    auto school = std::make_unique<ProjectModel>();
    school->appPath = app.string();
    ASSERT_TRUE(ReadProjectFile(*school, (app / "sample" / "School-Minneapolis.inp").string())) << services.lastShown();
    ASSERT_EQ(school->identity.unitSystem, UnitSystem::SI);

    std::string day;
    for (int hour = 1; hour <= 24; ++hour)
        day += "  22";
    const struct {
        const char* name;
        std::function<void(ProjectModel&)> change;
        std::string says;
    } cases[] = {
        {"floor area", [](ProjectModel& m) { m.identity.projectInfo[ProjectInfoField::FloorArea] = "4.2.4"; },
         "the \"FloorArea\" value \"4.2.4\" is not a number"},
        {"gas cost", [](ProjectModel& m) { m.economy.economics[EconomicsField::GasCost] = "8,5"; },
         "the \"Gas  Cost\" value \"8,5\" is not a number"},
        {"zone floor area", [](ProjectModel& m) { m.zoning.zones[1].fields[ZoneField::FloorArea] = "6 00"; },
         "the \"Flr. Area\" value \"6 00\" of zone 1-1 is not a number"},
        {"lighting power", [](ProjectModel& m) { m.zoning.zones[2].fields[ZoneField::LightingPower] = "a5"; },
         "the \"Watt/sqft\" value \"a5\" of zone 1-2 is not a number"},
        {"outdoor air", [](ProjectModel& m) { m.zoning.zones[1].fields[ZoneField::OutdoorAir] = "CS.3+1"; },
         "the \"OA CFM\" value \".3+1\" of zone 1-1 is not a number"},
        {"outdoor air code", [](ProjectModel& m) { m.zoning.zones[1].fields[ZoneField::OutdoorAir] = "C S .085"; },
         "the \"OA CFM\" value \"S .085\" of zone 1-1 is not a number"},
        {"U-factor", [](ProjectModel& m) { m.envelope.wallTypes[1].uFactor = "a5"; },
         "the \"U-Factor\" value \"a5\" of a wall or window type is not a number"},
        {"degree-days", [](ProjectModel& m) { m.weather.heatingDegreeDaysText = "46 2"; },
         "the heating degree-days value \"46 2\" is not a number"},
        {"design temperature", [](ProjectModel& m) { m.weather.designTemps[2] = "2.1.9"; },
         "the \"DesTemps:\" value \"2.1.9\" is not a number"},
        {"weather statistics", [](ProjectModel& m) { m.weather.weatherBlock[4].replace(0, 6, "  46 2"); },
         "weather: the \"DB Ave:\" value \"46 2\" is not a number (January, columns 11 to 16)"},
        {"thermostat row", [&day](ProjectModel& m) { m.profiles.projectProfiles[6][3].dayRows[1] = "46 2" + day.substr(4); },
         "the thermostat profile line holds 25 values where 24 belong (one an hour)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = std::make_unique<ProjectModel>(*school);
        c.change(*model);
        fs::remove(app / "temp" / "Kcalc$.inp");
        try {
            WriteEngineInput(*model, fixedWeatherSeed);
            ADD_FAILURE() << "written";
        } catch (const FileError& e) {
            EXPECT_EQ(e.number, 13);
            EXPECT_EQ(std::string(e.what()), c.says);
        }
        EXPECT_FALSE(fs::exists(app / "temp" / "Kcalc$.inp"));
    }
    // A code the engine takes for none is written as held, for the run's check to refuse.
    auto unknownCode = std::make_unique<ProjectModel>(*school);
    unknownCode->zoning.zones[1].fields[ZoneField::OutdoorAir] = "CX .085";
    EXPECT_NE(readAll(WriteEngineInput(*unknownCode, fixedWeatherSeed)).find("\r\nOA CFM    CX .085\r\n"),
              std::string::npos);
    // The project as read is converted.
    EXPECT_NE(readAll(WriteEngineInput(*school, fixedWeatherSeed)).find("\r\nFloorArea 25187.5494\r\n"), std::string::npos);
}

TEST(EngineInput, RunSeedIsWrittenAndBecomesTheProjectsSeed)
{
    test::ProjectApp app;
    auto model = std::make_unique<ProjectModel>(app.smallProject());
    const std::string input = WriteEngineInput(*model, " .5722871");
    EXPECT_EQ(readAll(input).substr(0, 28), "HALDRIX10  .5722871  4  IP\r\n");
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
