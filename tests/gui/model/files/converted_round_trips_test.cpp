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

// The glass of a surface as the readers take it: a value of 1 or less on a surface with an area
// is that fraction of it.
double glassArea(const SurfaceRecord& s)
{
    return s.glassArea <= 1 && s.area != 0 ? static_cast<double>(s.glassArea) * s.area : s.glassArea;
}

TEST_F(ConvertedRoundTrip, SmallWindowsKeepTheirGlassThroughSi)
{
    const struct {
        float wall, glass;     // ft2; a glass of 1 or less is a fraction of the wall
        const char* written;   // the glass value of the SI file
        double tolerance;      // m2: the glass kept, or as near as whole square metres come
    } cases[] = {
        {192, 12, " .061935", .01},  // 1.11 m2 would round to 1, a whole glass wall: 1.11 of 18 m2
        {192, 16, " .08258", .01},
        {192, 4, " .020645", .01},   // .37 m2 would round to 0, no window
        {2000, 1.5, " .000749", .01},
        {192, 17, " 2", .5},         // 1.58 m2: an area, whole square metres as before
        {192, .25f, " .25", .125},   // a fraction stays a fraction (of a wall of whole square metres)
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
        const double glassFt2 = glassArea(surface);

        auto si = reopenedInOtherUnits(*model);
        const std::vector<std::string> file = readTextLines(app.file("converted.inp"));
        const auto glassLine = std::find_if(file.begin(), file.end(), [](const std::string& line) {
            return line.compare(0, 10, "Win. Area ") == 0;
        });
        ASSERT_NE(glassLine, file.end());
        EXPECT_EQ(fromColumn(*glassLine, 11), c.written);
        const SurfaceRecord& read = si->zoning.surfaces[1][1];
        EXPECT_NEAR(glassArea(read), glassFt2 * 0.09290304, c.tolerance);
        // The facade's window fraction, from which the zone editor computes the glass again.
        if (c.wall > 5 && c.tolerance < .5) {
            EXPECT_FLOAT_EQ(si->zoning.zones[1].windowFraction[Facade::South],
                            RoundTo(glassFt2 / c.wall, 2));
        }

        // The engine input of the SI project: inch-pound areas again.
        const std::vector<std::string> input = engineInput(*si);
        const auto wallIt = std::find_if(input.begin(), input.end(), [](const std::string& line) {
            return line.compare(0, 10, "Wall Area ") == 0;
        });
        ASSERT_NE(wallIt, input.end());
        const double wall = numberOf(fromColumn(*wallIt, 11));
        const double glass = numberOf(fromColumn(*(wallIt + 5), 11));  // "Win. Area "
        const double engineGlass = glass <= 1 && wall != 0 ? glass * wall : glass;
        EXPECT_NEAR(engineGlass, glassFt2, c.tolerance * 10.76391 + 0.06) << *(wallIt + 5);
    }
}

}  // namespace
}  // namespace haldrix
