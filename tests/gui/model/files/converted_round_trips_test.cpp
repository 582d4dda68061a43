// A project saved in the other units and opened again keeps its site and its windows: in the
// file, in the model read from it, and in the engine input a run writes from that model.
#include "gui/support/project_fixture.h"
#include "model/files/engine_input.h"
#include "model/files/project_file_reader.h"
#include "model/files/project_file_writer.h"
#include "model/files/unit_converting_writers.h"
#include "model/project/project_model.h"
#include "model/project/weather_statistics.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace haldrix {
namespace {

// The station line's place in a project file (from 0).
constexpr std::size_t stationLineIndex = 16;

class ConvertedRoundTrip : public ::testing::Test {
protected:
    // The small project in `units`; an SI one holds SI numbers where these tests look.
    std::unique_ptr<ProjectModel> project(int units) const
    {
        auto m = std::make_unique<ProjectModel>(app.smallProject());
        m->identity.unitSystem = units;
        m->identity.unitDecimals = units == UnitSystem::SI ? 1 : 0;
        return m;
    }

    // The project saved with the other units and opened again.
    std::unique_ptr<ProjectModel> reopenedInOtherUnits(ProjectModel& model) const
    {
        const int target = model.identity.unitSystem == UnitSystem::IP ? UnitSystem::SI : UnitSystem::IP;
        const std::string path = app.file("converted.inp");
        WriteProjectFileAt(model, path, projectFileTag, model.identity.weatherSeedText, target, target);
        auto reopened = std::make_unique<ProjectModel>();
        reopened->appPath = app.path();
        LoadProjectFile(*reopened, path);
        EXPECT_EQ(reopened->identity.unitSystem, target);
        return reopened;
    }

    // The lines of the engine input a run writes from the model (inch-pound numbers).
    static std::vector<std::string> engineInput(ProjectModel& model)
    {
        return readTextLines(WriteEngineInput(model, fixedWeatherSeed));
    }

    test::ProjectApp app;
    test::ScopedServices services;
};

// The station line as the weather dialog writes it: location, station, latitude, longitude, time
// meridian and elevation, the last four right-aligned in 6 columns each.
std::string stationLine(const std::string& elevation)
{
    return padRight("Miami, Florida", 50) + "722020  25.8 80.27    75" + atPicture(elevation, 6);
}

// The blank-separated numbers from column 57, as the engine takes latitude, longitude, time
// meridian and elevation.
std::vector<std::string> siteNumbers(const std::string& line)
{
    std::vector<std::string> numbers;
    std::string rest = fromColumn(line, 57);
    for (std::size_t i = 0; i < rest.size();) {
        const std::size_t start = rest.find_first_not_of(' ', i);
        if (start == std::string::npos)
            break;
        const std::size_t end = rest.find(' ', start);
        numbers.push_back(rest.substr(start, end - start));
        i = end == std::string::npos ? rest.size() : end;
    }
    return numbers;
}

TEST_F(ConvertedRoundTrip, StationElevationStaysInItsFieldAndKeepsTheTimeMeridian)
{
    const struct {
        int units;                // the project's
        const char* held;         // its elevation, feet or metres
        const char* converted;    // as saved in the other units
        float feet;               // after reopening, as the engine gets it
    } cases[] = {
        {UnitSystem::IP, "7", "2", 6},  // whole metres there, floored feet back
        {UnitSystem::IP, "75", "23", 75},
        {UnitSystem::IP, "750", "229", 751},
        {UnitSystem::IP, "-20", "-6", -20},
        {UnitSystem::SI, "2", "6", 6},
        {UnitSystem::SI, "23", "75", 75},
        {UnitSystem::SI, "229", "751", 751},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.units == UnitSystem::SI ? "SI " : "I-P ") + c.held);
        auto model = project(c.units);
        model->weather.weatherBlock[2] = stationLine(c.held);
        auto reopened = reopenedInOtherUnits(*model);

        const std::string& line = reopened->weather.weatherBlock[2];
        EXPECT_EQ(line, stationLine(c.converted));
        ParseWeatherBlockIP(*reopened);
        EXPECT_EQ(reopened->weather.stationElevation, c.feet);

        const std::string input = engineInput(*reopened).at(stationLineIndex);
        EXPECT_EQ(input, stationLine(decimalText(c.feet)));
        const std::vector<std::string> expected = {"25.8", "80.27", "75", decimalText(c.feet)};
        EXPECT_EQ(siteNumbers(input), expected);
    }
}

// The "Win. Area " value of a project file's first surface.
std::string firstGlassValue(const std::vector<std::string>& lines)
{
    const auto glassLine = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.compare(0, 10, "Win. Area ") == 0;
    });
    return glassLine == lines.end() ? "(none)" : fromColumn(*glassLine, 11);
}

// The glass of the first surface as the engine takes it from its input, in square feet: on a
// surface with an area a value of 1 or less is that fraction of it.
double engineGlass(const std::vector<std::string>& input)
{
    const auto wallIt = std::find_if(input.begin(), input.end(), [](const std::string& line) {
        return line.compare(0, 10, "Wall Area ") == 0;
    });
    if (wallIt == input.end() || input.end() - wallIt < 6)
        return -1;
    const double wall = numberOf(fromColumn(*wallIt, 11));
    const double glass = numberOf(fromColumn(*(wallIt + 5), 11));  // "Win. Area "
    return glass <= 1 && wall != 0 ? glass * wall : glass;
}

// An I-P project saved in SI: each glass becomes the area it stands for in square metres, small ones
// with decimals, and opened again the SI project holds that area, its facade's window fraction and,
// in the engine input of its run, the same glass in square feet.
TEST_F(ConvertedRoundTrip, SmallWindowsKeepTheirGlassThroughSi)
{
    const struct {
        float wall, glass;     // ft2; a glass of 1 or less is a fraction of the wall
        const char* written;   // the glass value of the SI file, an area in m2
        double tolerance;      // m2: the glass kept, or as near as whole square metres come
    } cases[] = {
        {192, 12, " 1.11", .01},     // 1.11 m2 would round to 1
        {192, 16, " 1.49", .01},
        {192, 4, " .37", .01},       // .37 m2 would round to 0, no window
        {2000, 1.5, " .14", .01},
        {192, 17, " 2", .5},         // 1.58 m2: whole square metres as before
        {192, .25f, " 4", .5},       // a fraction of the wall: 48 ft2
        {192, .01f, " .18", .01},    // 1.92 ft2
        {2000, .000005f, " .001", .001},  // .01 ft2: as many decimals as keep it
        {0, 10, " .93", .01},        // without a wall area every value is an area
        {5, 3, " .28", .01},         // the 5 ft2 wall becomes 0 m2: its glass is kept as an area
        {5, .5f, " .23", .01},       // ... also when it was a fraction of that wall
        {192, 0, " 0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.glass) + " ft2 on " + std::to_string(c.wall) + " ft2");
        auto model = project(UnitSystem::IP);
        SurfaceRecord& surface = model->zoning.surfaces[1][1];
        surface.area = c.wall;
        surface.glassArea = c.glass;
        const double glassFt2 = c.glass <= 1 && c.wall != 0 ? c.glass * c.wall : c.glass;

        auto si = reopenedInOtherUnits(*model);
        EXPECT_EQ(firstGlassValue(readTextLines(app.file("converted.inp"))), c.written);
        const SurfaceRecord& read = si->zoning.surfaces[1][1];
        EXPECT_NEAR(read.glassArea, glassFt2 * 0.09290304, c.tolerance);
        // The facade's window fraction, from which the zone editor computes the glass again.
        if (c.wall > 5 && c.tolerance < .5) {
            EXPECT_FLOAT_EQ(si->zoning.zones[1].windowFraction[Facade::South], RoundTo(glassFt2 / c.wall, 2));
        }
        // The engine input of the SI project: inch-pound areas again.
        EXPECT_NEAR(engineGlass(engineInput(*si)), glassFt2, c.tolerance * 10.76391 + 0.06);
    }
}

// An SI project's glass is always an area: its run gives the engine that area in square feet, and
// saved in I-P, where a glass of 1 sq.ft or less would read as a fraction of its wall, such a one is
// written as the fraction of the written wall that gives it; opened again it is the same glass.
TEST_F(ConvertedRoundTrip, SmallWindowsKeepTheirGlassThroughIp)
{
    const struct {
        float wall, glass;    // m2
        const char* written;  // the glass value of the I-P file and of the engine input
        double feet;          // the glass the engine takes, ft2
    } cases[] = {
        {2.2f, .6f, " 6.5", 6.46},        // not 60 % of the wall
        {2.2f, 1, " 10.8", 10.76},        // not the whole wall
        {2.2f, .05f, " .022709", .538},   // .5 ft2 of the 23.7 ft2 written
        {10, .09f, " .009003", .969},     // 1 ft2, which would read as the whole wall
        {0, .6f, " 6.5", 6.46},
        {0, .05f, " .54", .538},          // without a wall area every value is an area
        {2.2f, 0, " 0", 0},
    };
    const std::string sketch = app.read("sketch/bld_mtx.all");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.glass) + " m2 on " + std::to_string(c.wall) + " m2");
        app.write("sketch/bld_mtx.all", sketch);  // as each opening in I-P left it
        auto model = project(UnitSystem::SI);
        SurfaceRecord& surface = model->zoning.surfaces[1][1];
        surface.area = c.wall;
        surface.glassArea = c.glass;

        // The run.
        const std::vector<std::string> input = engineInput(*model);
        EXPECT_EQ(firstGlassValue(input), c.written);
        EXPECT_NEAR(engineGlass(input), c.feet, .06);

        // Saved in I-P and opened again.
        auto ip = reopenedInOtherUnits(*model);
        EXPECT_EQ(firstGlassValue(readTextLines(app.file("converted.inp"))), c.written);
        const SurfaceRecord& read = ip->zoning.surfaces[1][1];
        const double feet = read.glassArea <= 1 && read.area != 0 ? read.glassArea * read.area : read.glassArea;
        EXPECT_NEAR(feet, c.feet, .06);
        if (c.wall != 0 && c.glass != 0) {
            EXPECT_FLOAT_EQ(ip->zoning.zones[1].windowFraction[Facade::South], RoundTo(feet / read.area, 2));
        }
        EXPECT_NEAR(engineGlass(engineInput(*ip)), c.feet, .06);
    }
}

// Saved and opened again in its own units, a project holds the same glass and its facade's window
// fraction is that glass over the wall: an SI glass below 1 is an area there, an I-P one a fraction.
TEST_F(ConvertedRoundTrip, SavedAndOpenedAgainEachGlassKeepsItsWindowFraction)
{
    const struct {
        int units;
        float wall, glass;
        float fraction;  // of the south facade after opening
    } cases[] = {
        {UnitSystem::SI, 2.2f, .6f, .27f}, {UnitSystem::SI, 4, .4f, .1f},   {UnitSystem::SI, 10, 1, .1f},
        {UnitSystem::IP, 40, .25f, .25f},  {UnitSystem::IP, 40, 10, .25f},  {UnitSystem::IP, 40, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.glass) + " on " + std::to_string(c.wall) + (c.units == UnitSystem::SI ? " SI" : " I-P"));
        auto model = project(c.units);
        SurfaceRecord& surface = model->zoning.surfaces[1][1];
        surface.area = c.wall;
        surface.glassArea = c.glass;
        const std::string path = app.file("same.inp");
        WriteProjectFileAt(*model, path, projectFileTag, model->identity.weatherSeedText, c.units, c.units);
        auto reopened = std::make_unique<ProjectModel>();
        reopened->appPath = app.path();
        LoadProjectFile(*reopened, path);
        EXPECT_FLOAT_EQ(reopened->zoning.surfaces[1][1].glassArea, c.glass);
        EXPECT_FLOAT_EQ(reopened->zoning.zones[1].windowFraction[Facade::South], c.fraction);
        EXPECT_EQ(reopened->zoning.windowPercentByFacade[Facade::South], std::lround(c.fraction * 100));
        EXPECT_FLOAT_EQ(reopened->zoning.windowRatioByFacade[Facade::South], c.fraction);
    }
}

// Opened again, a facade's window percentage, which the sketch draws its walls with, is the one most
// of its glazed wall area holds: not a glazed door's, nor that of a small wall whose glass written
// to a tenth gives another, nor of one wall with a window of the user's, whichever comes last. Where
// the sketch's windows are there, those of the user's (another sill or top, glass that is no whole
// percentage of its wall: a building turned carries them onto another facade) do not count however
// much of the facade they cover.
TEST_F(ConvertedRoundTrip, AFacadesWindowPercentageIsTheOneMostOfItsWallsHold)
{
    struct Surface {
        int wallId;
        float area, glass;
        float sill = .75f, top = 2.25f;
    };
    const struct {
        const char* what;
        std::vector<Surface> south;
        int percent;
    } cases[] = {
        {"a glazed door last", {{1, 133.2f, 46.6f}, {doorWallType, 4, 2}}, 35},
        {"a small wall last", {{1, 133.2f, 46.6f}, {1, 2.2f, .7f}}, 35},
        {"a user's window between the drawing's", {{1, 100, 30}, {1, 40, 20}, {1, 100, 30}}, 30},
        {"two percentages over as much area: the later", {{1, 50, 10}, {1, 50, 15}}, 30},
        {"a door alone gives none", {{doorWallType, 4, 2}}, 0},
        {"windows of the user's over most of the facade, set higher", {{1, 100, 30}, {1, 300, 120, 1.2f, 2.25f}}, 30},
        {"glass shared out over most of the facade", {{1, 100, 30}, {1, 150, 52.35f}}, 30},
        {"windows of the user's alone", {{1, 100, 40, 1.2f, 2.25f}, {1, 50, 10, .75f, 2}}, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto model = project(UnitSystem::SI);
        model->zoning.windowPercentByFacade = {};
        model->zoning.zones[1].surfaceCount = static_cast<int>(c.south.size()) + 1;
        const SurfaceRecord roof = model->zoning.surfaces[1][2];
        for (std::size_t s = 0; s < c.south.size(); ++s) {
            SurfaceRecord& surface = model->zoning.surfaces[1][s + 1];
            surface = model->zoning.surfaces[1][1];
            surface.wallId = c.south[s].wallId;
            surface.area = c.south[s].area;
            surface.glassArea = c.south[s].glass;
            surface.sillHeight = c.south[s].sill;
            surface.windowHeight = c.south[s].top;
        }
        model->zoning.surfaces[1][c.south.size() + 1] = roof;
        const std::string path = app.file("percent.inp");
        WriteProjectFileAt(*model, path, projectFileTag, model->identity.weatherSeedText, UnitSystem::SI, UnitSystem::SI);
        auto reopened = std::make_unique<ProjectModel>();
        reopened->appPath = app.path();
        LoadProjectFile(*reopened, path);
        EXPECT_EQ(reopened->zoning.windowPercentByFacade[Facade::South], c.percent);
        EXPECT_EQ(reopened->zoning.savedWindowPercentByFacade[Facade::South], c.percent);
        EXPECT_FLOAT_EQ(reopened->zoning.windowRatioByFacade[Facade::South], c.percent / 100.0f);
        // (The zone's own window fraction stays that of its last glazed surface.)
        const Surface& last = c.south.back();
        EXPECT_FLOAT_EQ(reopened->zoning.zones[1].windowFraction[Facade::South], RoundTo(last.glass / last.area, 2));
    }
}

// An SI file that an earlier version saved from an I-P project (its profile heading two blanks
// shorter, as the inch-pound converting writer writes it) held a small window as the fraction of
// its wall: opened, the project holds the area it stands for. The same value in an SI file of today
// is an area.
TEST_F(ConvertedRoundTrip, AnSiFileOfAnEarlierVersionKeepsItsWindowFractions)
{
    const struct {
        const char* glass;   // the file's value on the 18 m2 wall
        bool earlier;        // the file of an earlier version
        float area;          // m2, as opened
    } cases[] = {
        {" .25", true, 4.5f},  {" .061935", true, 1.1148f}, {" 1", true, 18},   {" 4", true, 4},
        {" .25", false, .25f}, {" 1", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.glass) + (c.earlier ? " earlier" : " today"));
        auto model = project(UnitSystem::IP);
        model->zoning.surfaces[1][1].area = 192;
        static_cast<void>(reopenedInOtherUnits(*model));
        std::vector<std::string> lines = readTextLines(app.file("converted.inp"));
        for (std::string& line : lines) {
            if (line.compare(0, 8, "PROFILES") == 0 && c.earlier)
                line = "PROFILES  " + line.substr(line.find("1a"));
            if (line.compare(0, 10, "Win. Area ") == 0)
                line = "Win. Area " + std::string(c.glass);
        }
        app.write("earlier.inp", crLfJoined(lines));
        auto opened = std::make_unique<ProjectModel>();
        opened->appPath = app.path();
        LoadProjectFile(*opened, app.file("earlier.inp"));
        const SurfaceRecord& read = opened->zoning.surfaces[1][1];
        ASSERT_FLOAT_EQ(read.area, 18);
        EXPECT_FLOAT_EQ(read.glassArea, c.area);
        EXPECT_FLOAT_EQ(opened->zoning.zones[1].windowFraction[Facade::South], RoundTo(c.area / 18, 2));
        // The run gives the engine that area.
        EXPECT_NEAR(engineGlass(engineInput(*opened)), c.area * 10.76391, .06);
    }
}

}  // namespace
}  // namespace haldrix
