#include "model/project/weather_statistics.h"

#include "model/project/project_model.h"
#include "model/text/text_layer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace haldrix {
namespace {

using Months = std::array<double, 12>;

// A statistics line as the weather dialog builds it: twelve values, each right-aligned in 6.
std::string statisticsLine(const Months& values)
{
    std::string line;
    for (double v : values)
        line += atPicture(signedText(v), 6);
    return line;
}

std::string stationLine(const std::string& elevation)
{
    return padRight("Miami, Florida", 50) + "722020" + atPicture(" 25.8", 6) +
           atPicture(" 80.3", 6) + atPicture("-5", 6) + atPicture(elevation, 6);
}

// The sea-level station of the design-temperature example: July has the warmest dew point and the
// hottest days, January the coldest ones, the other months are mild.
ProjectModel exampleStation(int unitSystem)
{
    ProjectModel model;
    model.identity.unitSystem = UnitSystem::IP;
    Months dbave, avestd, dbmax, mxstd, dpave, dpstd, solar, wind;
    for (int m = 0; m < 12; ++m) {
        dbave[m] = 55; avestd[m] = 3; dbmax[m] = 65; mxstd[m] = 3;
        dpave[m] = 45; dpstd[m] = 2; solar[m] = 1500; wind[m] = 8;
    }
    dbave[6] = 80; dpave[6] = 70; dpstd[6] = 2; dbmax[6] = 90; mxstd[6] = 3; avestd[6] = 2;
    dbave[0] = 30; avestd[0] = 5; dbmax[0] = 40; mxstd[0] = 5; dpave[0] = 20;
    model.weather.weatherBlock[2] = stationLine(" 0");
    model.weather.weatherBlock[4] = statisticsLine(dbave);
    model.weather.weatherBlock[5] = statisticsLine(avestd);
    model.weather.weatherBlock[6] = statisticsLine(dbmax);
    model.weather.weatherBlock[7] = statisticsLine(mxstd);
    model.weather.weatherBlock[8] = statisticsLine(dpave);
    model.weather.weatherBlock[9] = statisticsLine(dpstd);
    model.weather.weatherBlock[10] = statisticsLine(solar);
    model.weather.weatherBlock[11] = statisticsLine(wind);
    ParseWeatherBlockIP(model);
    model.identity.unitSystem = unitSystem;
    return model;
}

TEST(ComputeSaturation, MatchesTheTableOfBothBranches)
{
    const struct {
        float t;
        float inchesOfMercury;
    } cases[] = {{32, 0.1769f}, {70, 0.7493f}, {85, 1.2004f}, {85.0001f, 1.2136f}, {95, 1.6607f}};
    for (const auto& c : cases)
        EXPECT_NEAR(ComputeSaturation(c.t), c.inchesOfMercury, 0.00015) << c.t;
    EXPECT_FLOAT_EQ(ComputeSaturation(-200), 0.0001f);  // a negative pressure is raised
}

TEST(ComputeDesignTemperatures, SeaLevelExampleInBothUnitSystems)
{
    ProjectModel ip = exampleStation(UnitSystem::IP);
    ComputeDesignTemperatures(ip);
    EXPECT_EQ(ip.weather.designTemps[1], " 96.3");
    EXPECT_EQ(ip.weather.designTemps[2], " 75.8");
    EXPECT_EQ(ip.weather.designTemps[3], " 9.5");

    ProjectModel si = exampleStation(UnitSystem::SI);
    ComputeDesignTemperatures(si);
    EXPECT_EQ(si.weather.designTemps[1], " 35.7");
    EXPECT_EQ(si.weather.designTemps[2], " 24.3");
    EXPECT_EQ(si.weather.designTemps[3], "-12.5");
}

TEST(ComputeDesignTemperatures, WetBulbFallsBackToMidpointWhenDryBulbIsNotAboveDewPoint)
{
    ProjectModel model = exampleStation(UnitSystem::IP);
    model.weather.monthlyWeather[7].dbave = " 72";  // dew point 74.22 is not below the dry bulb
    ComputeDesignTemperatures(model);
    // (74.22 + 72) / 2 = 73.11, then capped at the coincident dry bulb 72.
    EXPECT_EQ(model.weather.designTemps[2], " 72");
    model.weather.monthlyWeather[7].dbave = " 74.3";
    ComputeDesignTemperatures(model);
    EXPECT_EQ(model.weather.designTemps[2], " 74.3");  // midpoint 74.26 rounds to 74.3, not above 74.3
}

TEST(ComputeDesignTemperatures, HighStationRefinesTheWetBulbAndStaysPlausible)
{
    ProjectModel model = exampleStation(UnitSystem::IP);
    model.weather.stationElevation = 5000;
    ComputeDesignTemperatures(model);
    const double wb = numberOf(model.weather.designTemps[2]);
    EXPECT_GT(wb, 74.2);   // not below the design dew point
    EXPECT_LE(wb, 80.0);   // not above the coincident dry bulb
    EXPECT_NE(wb, 75.8);   // lower pressure gives a different wet bulb than at sea level
}

TEST(ComputeDesignTemperatures, EmptyStatisticsGiveNumbersWithoutFailing)
{
    ProjectModel model;
    ComputeDesignTemperatures(model);
    EXPECT_EQ(model.weather.designTemps[1], " 0");
    EXPECT_EQ(model.weather.designTemps[3], " 0");
    EXPECT_FALSE(model.weather.designTemps[2].empty());
}

TEST(ParseWeatherBlockIP, KeepsEachMonthsSixColumnsAsWritten)
{
    ProjectModel model = exampleStation(UnitSystem::IP);
    EXPECT_EQ(model.weather.monthlyWeather[1].dbave, "    30");
    EXPECT_EQ(model.weather.monthlyWeather[7].dbmax, "    90");
    EXPECT_EQ(model.weather.monthlyWeather[12].solar, "  1500");
    EXPECT_FLOAT_EQ(model.weather.stationElevation, 0);
}

// The months are read by their six-column fields, as the engine reads them: a blank field is 0,
// and a value that fills its field (no blank before it) is its own month's, never run together
// with the one before.
TEST(ParseWeatherBlockIP, ReadsEachMonthByItsFieldAsTheEngineDoes)
{
    const struct {
        const char* name;
        std::string line;
        std::array<double, 12> months;
    } cases[] = {
        {"a blank field", "      " + statisticsLine({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}).substr(6),
         {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"six characters", statisticsLine({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}).substr(0, 6) + ".00001" +
                               "-12.34" + statisticsLine({4, 5, 6, 7, 8, 9, 10, 11, 12}),
         {1, 0.00001, -12.34, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"an exponent", "  1E+1" + statisticsLine({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
         {10, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int unitSystem : {UnitSystem::IP, UnitSystem::SI}) {
            ProjectModel model;
            model.identity.unitSystem = unitSystem;
            model.weather.weatherBlock[11] = c.line;  // the wind speed, m/s in an SI project
            ParseWeatherBlockIP(model);
            for (int m = 1; m <= 12; ++m) {
                const double v = c.months[m - 1];
                // An SI wind speed in mph, to a tenth.
                const double expected = unitSystem == UnitSystem::SI ? std::floor(v * 2.236936 * 10 + 0.5) / 10 : v;
                EXPECT_NEAR(numberOf(model.weather.monthlyWeather[m].wind), expected, 1e-9) << "month " << m;
            }
        }
    }
}

TEST(ParseWeatherBlockIP, ConvertsAnSiProjectsStatistics)
{
    ProjectModel model;
    model.identity.unitSystem = UnitSystem::SI;
    model.weather.weatherBlock[2] = stationLine(" 100");
    const struct {
        int line;
        double si;
        const char* ip;
    } cases[] = {{4, 20, " 68"},     {5, 2.5, " 4.5"}, {6, -10, " 14"},  {7, 1, " 1.8"},
                 {8, 15, " 59"},     {9, 2, " 3.6"},   {10, 15000, " 1320.8"},
                 {11, 4, " 8.9"}};
    for (const auto& c : cases) {
        Months values;
        values.fill(c.si);
        model.weather.weatherBlock[c.line] = statisticsLine(values);
    }
    ParseWeatherBlockIP(model);
    EXPECT_FLOAT_EQ(model.weather.stationElevation, 328);
    for (const auto& c : cases)
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(monthlyStatistic(model.weather.monthlyWeather[m], c.line), c.ip) << c.line;
}

// The months past a short line's end are blank fields, 0 as the engine reads them; a blank line
// (a project without weather) leaves its months as they were.
TEST(ParseWeatherBlockIP, AShortLinesLastMonthsAreBlankFields)
{
    ProjectModel model;
    for (int m = 1; m <= 12; ++m)
        model.weather.monthlyWeather[m].wind = model.weather.monthlyWeather[m].solar = "old";
    model.weather.weatherBlock[11] = statisticsLine({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0}).substr(0, 60);
    ParseWeatherBlockIP(model);
    EXPECT_EQ(model.weather.monthlyWeather[10].wind, "    10");
    EXPECT_EQ(model.weather.monthlyWeather[11].wind, "");
    EXPECT_EQ(model.weather.monthlyWeather[12].wind, "");
    EXPECT_EQ(model.weather.monthlyWeather[12].solar, "old");
}

TEST(ParseWeatherBlockSI, ConvertsInchPoundStatisticsAndElevation)
{
    ProjectModel model;
    model.identity.unitSystem = UnitSystem::IP;
    model.weather.weatherBlock[2] = stationLine(" 328");
    const struct {
        int line;
        double ip;
        const char* si;
    } cases[] = {{4, 70, " 21.1111111111111"}, {5, 9, " 5"}, {10, 1321, " 15001"},
                 {11, 8.9, " 4"}};
    for (const auto& c : cases) {
        Months values;
        values.fill(c.ip);
        model.weather.weatherBlock[c.line] = statisticsLine(values);
    }
    ParseWeatherBlockIP(model);
    ParseWeatherBlockSI(model);
    EXPECT_FLOAT_EQ(model.weather.stationElevation, 100);
    for (const auto& c : cases)
        EXPECT_EQ(monthlyStatistic(model.weather.monthlyWeather[6], c.line), c.si) << c.line;
}

}  // namespace
}  // namespace haldrix
