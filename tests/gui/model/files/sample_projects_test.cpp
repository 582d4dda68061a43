// The shipped sample projects as an engineer checks them: the synthetic weather year of each keeps
// the monthly statistics it was made from, its building matrix holds every zone with its floor
// area, the office's facades add up, and the school's gymnasium is a high-bay space ventilated
// for its use.
#include "model/files/engine_input.h"
#include "model/files/project_file_reader.h"
#include "model/files/project_file_writer.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "gui/support/project_fixture.h"
#include "gui/support/temp_app_folder.h"
#include "support/files.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace haldrix {
namespace {

namespace fs = std::filesystem;

// A shipped sample read into a copy of the application folder, as the sample dialog opens it.
class OpenedSample {
public:
    // `damage`, when given, changes the sample's lines before it is opened.
    explicit OpenedSample(const std::string& name,
                          const std::function<void(std::vector<std::string>&)>& damage = {})
    {
        fs::copy(APP_DIR, app_.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        model->appPath = app_.path();
        const std::string path = app_.file("sample/" + name);
        if (damage) {
            std::vector<std::string> lines = readTextLines(path);
            damage(lines);
            std::string text;
            for (const std::string& line : lines)
                text += line + "\r\n";
            app_.write("sample/" + name, text);
        }
        opened = ReadProjectFile(*model, path);
    }

    // The last message shown.
    std::string shown() const { return services_.lastShown(); }

    // The engine's weather report of a synthetic year run on the sample's engine input.
    std::string syntheticYearReport()
    {
        EXPECT_FALSE(WriteEngineInput(*model, fixedWeatherSeed).empty());
        app_.write("temp/Kcalc$.tmp",
                   "Run type  : 3\r\nWthr type : 0\r\n1st day   : 1\r\nRun begin : 1\r\n"
                   "Run end   : 365\r\nHourly out: 0\r\nCode Num  : 2\r\nSkip month: \r\n"
                   "Comfort   : " +
                       std::string(model->identity.unitSystem == UnitSystem::SI ? "20        26" : "68        79") +
                       "\r\n");
        const std::string command =
            "cd '" + app_.file("temp") + "' && timeout 120 ../tarv-10d > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        return app_.read("temp/Kcalc$.wth");
    }

    // The sketch the reader stored: one block of 91 lines a level.
    std::vector<std::vector<std::string>> sketchLevels() const
    {
        const std::vector<std::string> lines = readTextLines(app_.file("sketch/bld_mtx.all"));
        std::vector<std::vector<std::string>> levels;
        for (std::size_t first = 0; first + 91 <= lines.size(); first += 91)
            levels.emplace_back(lines.begin() + static_cast<std::ptrdiff_t>(first),
                                lines.begin() + static_cast<std::ptrdiff_t>(first + 91));
        return levels;
    }

    std::unique_ptr<ProjectModel> model = std::make_unique<ProjectModel>();
    bool opened = false;

private:
    test::ScopedServices services_;
    test::TempAppFolder app_;
};

// The numbers of the validation rows that begin with the label, one row per month.
std::vector<std::vector<double>> monthRows(const std::string& report, const std::string& label)
{
    std::vector<std::vector<double>> rows;
    for (const std::string& line : splitLines(report)) {
        if (line.rfind(label, 0) != 0)
            continue;
        std::istringstream in(line.substr(label.size()));
        rows.emplace_back();
        for (double x; in >> x;)
            rows.back().push_back(x);
    }
    return rows;
}

// The number written after a sketch header label ("Room Height : 3.5").
double headerValue(const std::string& line)
{
    return line.size() > 13 ? std::atof(line.c_str() + 13) : 0.0;
}

class ShippedSample : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedSample, SyntheticYearKeepsEveryMonthsDryBulbAndDewPoint)
{
    OpenedSample sample(GetParam());
    ASSERT_TRUE(sample.opened);
    const bool si = sample.model->identity.unitSystem == UnitSystem::SI;
    const std::string report = sample.syntheticYearReport();
    const auto input = monthRows(report, " INPUT VAL =");
    const auto year = monthRows(report, " THIS YEAR =");
    ASSERT_EQ(input.size(), 12u);
    ASSERT_EQ(year.size(), 12u);
    const double allowed = si ? 1.5 / 1.8 : 1.5;  // 1.5 F in the report's units
    // Mean dry bulb, mean daily maximum and mean dew point: values 1, 3 and 5 of each row.
    for (std::size_t m = 0; m < 12; ++m)
        for (std::size_t k : {0u, 2u, 4u}) {
            ASSERT_GT(year[m].size(), k) << "month " << m + 1;
            EXPECT_NEAR(year[m][k], input[m][k], allowed) << "month " << m + 1 << " value " << k + 1;
        }
}

// A zone line of the building matrix blanked: the matrix is out of step, which the converting
// writers would carry on (writing matrix rows as header values), so the sample is refused
// naming the zone whose line is missing.
TEST_P(ShippedSample, ABlankedZoneLineOfItsBuildingMatrixIsRefused)
{
    std::size_t blanked = 0;
    OpenedSample sample(GetParam(), [&](std::vector<std::string>& lines) {
        const auto zone = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.rfind("ZoneName[5", 0) == 0;
        });
        ASSERT_NE(zone, lines.end());
        zone->clear();
        blanked = static_cast<std::size_t>(zone - lines.begin()) + 1;
    });
    EXPECT_FALSE(sample.opened);
    EXPECT_NE(sample.shown().find("sample/" + std::string(GetParam()) + ", line " + std::to_string(blanked) +
                                  ": level 1 of the building matrix: the line of zone 5 is missing."),
              std::string::npos)
        << sample.shown();
    EXPECT_EQ(sample.model->zoning.zoneCount, 0);
}

TEST_P(ShippedSample, BuildingMatrixHoldsEveryZoneWithItsFloorArea)
{
    OpenedSample sample(GetParam());
    ASSERT_TRUE(sample.opened);
    const auto levels = sample.sketchLevels();
    ASSERT_FALSE(levels.empty());
    const ProjectModel& model = *sample.model;
    for (int z = 1; z <= model.zoning.zoneCount; ++z) {
        const ZoneRecord& zone = model.zoning.zones[static_cast<std::size_t>(z)];
        SCOPED_TRACE(zone.number);
        const std::size_t dash = zone.number.find('-');
        ASSERT_NE(dash, std::string::npos);
        const int level = std::atoi(zone.number.c_str());
        const int k = std::atoi(zone.number.c_str() + dash + 1);
        ASSERT_TRUE(level >= 1 && static_cast<std::size_t>(level) <= levels.size());
        ASSERT_TRUE(k >= 1 && k <= 25);
        const std::vector<std::string>& block = levels[static_cast<std::size_t>(level - 1)];
        EXPECT_EQ(block[static_cast<std::size_t>(5 + k)].substr(0, 9), "ZoneName[");
        const char cell = static_cast<char>(k <= 9 ? '0' + k : 'A' + k - 10);
        int cells = 0;
        for (std::size_t row = 31; row < 91; ++row)
            for (std::size_t c = 0; c < 90 && c < block[row].size(); ++c)
                cells += block[row][c] == cell;
        const double grid = headerValue(block[0]);
        EXPECT_NEAR(cells * grid * grid, zone.floorArea, 0.5);
    }
}

TEST_P(ShippedSample, ItsNameIsShownWhole)
{
    // The project name is shown to its 25th character (then the city and the place).
    OpenedSample sample(GetParam());
    ASSERT_TRUE(sample.opened);
    const ProjectIdentity& id = sample.model->identity;
    const std::string& name = id.projectInfo[ProjectInfoField::ProjectName];
    EXPECT_LE(name.size(), 25u) << name;
    EXPECT_EQ(id.projectName.substr(0, name.size() + 2), name + ", ") << id.projectName;
}

INSTANTIATE_TEST_SUITE_P(Samples, ShippedSample,
                         ::testing::Values("Office-Miami.inp", "School-Minneapolis.inp"),
                         [](const auto& instance) {
                             const std::string name = instance.param;
                             return name.substr(0, name.find('-'));
                         });

// Every project file shipped or held by the tests is written back byte for byte, in its own units
// and under its own header: both samples, and the office's engine input of the engine's tests
// (its project file under the run's tag; the other engine inputs there are converted to inch-pound
// units or cut to the engine's needs, no project files).
TEST(ProjectFiles, EverySampleAndFixtureReadsAndIsWrittenBackByteForByte)
{
    test::ScopedServices services;
    test::TempAppFolder app;
    fs::copy(APP_DIR, app.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const std::string& path : {app.file("sample/Office-Miami.inp"), app.file("sample/School-Minneapolis.inp"),
                                    std::string(FIXTURE_DIR) + "/engine-loads/Office-Miami.inp"}) {
        SCOPED_TRACE(path);
        auto model = std::make_unique<ProjectModel>();
        model->appPath = app.path();
        ASSERT_TRUE(ReadProjectFile(*model, path)) << services.lastShown();
        const std::string original = testsupport::readFile(path);
        const int units = model->identity.unitSystem;
        WriteProjectFileAt(*model, app.file("again.inp"), original.substr(0, 10), model->identity.weatherSeedText,
                           units, units);
        EXPECT_EQ(app.read("again.inp"), original);
    }
}

// The office's zone 2-4 with a value beyond what its field holds: refused with the line and the
// field, where it would have been saved changed.
TEST(SampleOffice, AValueBeyondItsFieldIsRefusedWithItsLineAndField)
{
    const struct {
        const char* key;
        const char* value;
        const char* says;
    } cases[] = {
        {"Zone No.  ", "22147483648",
         "the \"Zone No.\" value \"22147483648\" names level 221474836 (as 221474836-48); a project's levels are 1 to 98"},
        {"Win. Area ", "4294967296",
         "the \"Win. Area\" value \"4294967296\" of surface 1 of zone 2-4 has more significant digits than the field "
         "keeps (7): it would be saved as 4294967000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        std::size_t line = 0;
        OpenedSample sample("Office-Miami.inp", [&](std::vector<std::string>& lines) {
            auto at = std::find(lines.begin(), lines.end(), "Zone No.  2-4");
            ASSERT_NE(at, lines.end());
            at = std::find_if(at, lines.end(), [&c](const std::string& l) { return l.rfind(c.key, 0) == 0; });
            ASSERT_NE(at, lines.end());
            *at = std::string(c.key) + c.value;
            line = static_cast<std::size_t>(at - lines.begin()) + 1;
        });
        EXPECT_FALSE(sample.opened);
        EXPECT_NE(sample.shown().find("Office-Miami.inp, line " + std::to_string(line) + ": " + c.says + "."),
                  std::string::npos)
            << sample.shown();
        EXPECT_EQ(sample.model->zoning.zoneCount, 0);
    }
}

// The school is saved in SI units: a header line whose unit word was damaged or lost is refused
// naming line 1, where its square metres and watts were read as square feet and Btu, and quoting
// the line's last word as the file holds it. Blanks after the unit word are none of it, as the
// engine reads the line.
TEST(SampleSchool, AHeaderWithoutItsUnitWordIsRefused)
{
    for (const char* header : {"HALDRIX   .27458133  4  SI ", "HALDRIX   .27458133  4  SI\t  "}) {
        OpenedSample sample("School-Minneapolis.inp", [&](std::vector<std::string>& lines) { lines[0] = header; });
        EXPECT_TRUE(sample.opened) << sample.shown();
        EXPECT_EQ(sample.model->identity.unitSystem, UnitSystem::SI);
    }
    const struct {
        const char* name;
        const char* header;
        const char* endsWith;
    } cases[] = {
        {"a blank header line", "", ""},
        {"a letter of the unit word changed", "HALDRIX   .27458133  4  SX", "SX"},
        {"a letter of the unit word changed, a blank after it", "HALDRIX   .27458133  4  SX ", "SX"},
        {"the unit word in lower case", "HALDRIX   .27458133  4  si  ", "si"},
        {"the unit word cut off", "HALDRIX   .27458133  4", "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenedSample sample("School-Minneapolis.inp", [&c](std::vector<std::string>& lines) { lines[0] = c.header; });
        EXPECT_FALSE(sample.opened);
        EXPECT_NE(sample.shown().find("School-Minneapolis.inp, line 1: the header line ends with \"" +
                                      std::string(c.endsWith) + "\" where the unit word \"IP\" or \"SI\" was expected."),
                  std::string::npos)
            << sample.shown();
        EXPECT_EQ(sample.model->zoning.zoneCount, 0);
    }
}

// Each facade of the office, 120 ft by 80 ft on two floors of 12 ft: the walls and doors of its
// zones add up to the facade, no more.
TEST(SampleOffice, WallsAndDoorsAddUpToEachFacade)
{
    OpenedSample sample("Office-Miami.inp");
    ASSERT_TRUE(sample.opened);
    const ProjectModel& model = *sample.model;
    std::map<int, double> facade;
    for (int z = 1; z <= model.zoning.zoneCount; ++z)
        for (int s = 1; s <= model.zoning.zones[static_cast<std::size_t>(z)].surfaceCount; ++s) {
            const SurfaceRecord& surface =
                model.zoning.surfaces[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)];
            if (surface.exposure >= 1 && surface.exposure <= 5)
                facade[surface.orientation] += surface.area;
        }
    EXPECT_EQ(facade, (std::map<int, double>{{0, 2880}, {90, 1920}, {180, 2880}, {270, 1920}}));
}

// The gymnasium stands on a sketch level of its own, high enough for play, and its outdoor air
// meets the people and area rates of a gym play area (10 L/s a person and 0.9 L/s per m2).
TEST(SampleSchool, GymnasiumIsAHighBaySpaceVentilatedForPlay)
{
    OpenedSample sample("School-Minneapolis.inp");
    ASSERT_TRUE(sample.opened);
    const ProjectModel& model = *sample.model;
    int gym = 0;
    for (int z = 1; z <= model.zoning.zoneCount; ++z)
        if (model.zoning.zones[static_cast<std::size_t>(z)].name.rfind("Gymnasium", 0) == 0)
            gym = z;
    ASSERT_NE(gym, 0);
    const ZoneRecord& zone = model.zoning.zones[static_cast<std::size_t>(gym)];
    EXPECT_GE(zone.floorArea, 400.0f);
    const auto levels = sample.sketchLevels();
    const int level = std::atoi(zone.number.c_str());
    ASSERT_TRUE(level >= 1 && static_cast<std::size_t>(level) <= levels.size());
    EXPECT_GE(headerValue(levels[static_cast<std::size_t>(level - 1)][3]), 6.0);  // Room Height

    const std::string outdoorAir = zone.fields[9];
    ASSERT_EQ(outdoorAir.substr(0, 2), "CS");
    const double people = std::atof(zone.fields[5].c_str());
    const double perArea = std::atof(outdoorAir.c_str() + 2);
    EXPECT_GE(perArea * zone.floorArea + 0.5, 10.0 * people + 0.9 * zone.floorArea);
}

}  // namespace
}  // namespace haldrix
