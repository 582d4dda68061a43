#include "weather/weather_display.h"

#include "model/project/project_model.h"
#include "model/text/text_layer.h"

#include <gtest/gtest.h>

#include <string>

namespace haldrix {
namespace {

constexpr int ip = UnitSystem::IP;
constexpr int si = UnitSystem::SI;

TEST(WeatherDisplay, DatabaseValuesShowInTheProjectsUnits)
{
    const struct {
        CityStatistic statistic;
        double inchPound;
        int units;
        const char* shown;
    } cases[] = {
        {CityStatistic::MeanDryBulb, 33.4, ip, " 33.4"},
        {CityStatistic::Solar, 794, ip, "  794"},
        {CityStatistic::MeanDryBulb, 95.0, si, "   35"},        // a whole value shows no decimals
        {CityStatistic::MeanDryBulb, 33.4, si, "   .8"},        // no zero before the point
        {CityStatistic::MaxDryBulb, -4, si, "  -20"},
        {CityStatistic::MeanDewPoint, 13.2, si, "-10.4"},
        {CityStatistic::MeanDryBulbDeviation, 8.5, si, "  4.7"}, // deviations are differences: / 1.8
        {CityStatistic::MeanDewPointDeviation, 0.9, si, "   .5"},
        {CityStatistic::Solar, 1500, si, " 17035"},             // a longer text is not cut
        {CityStatistic::Wind, 10.0, si, "  4.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cityValueShown(c.statistic, c.inchPound, c.units), c.shown)
            << static_cast<int>(c.statistic) << " " << c.inchPound << " units " << c.units;

    EXPECT_EQ(elevationShown(5413, ip), "5413");
    EXPECT_EQ(elevationShown(5413, si), "1649.9");
    EXPECT_EQ(elevationShown(0, si), "0");
    EXPECT_EQ(degreeDaysShown(278), "278");
}

TEST(WeatherDisplay, SiBoxesGoBackToTheDatabasesInchPoundValues)
{
    EXPECT_NEAR(cityValueStored(CityStatistic::MeanDryBulb, 22.5, si), 72.5, 1e-9);
    EXPECT_NEAR(cityValueStored(CityStatistic::MaxDryBulbDeviation, 2.5, si), 4.5, 1e-9);
    EXPECT_NEAR(cityValueStored(CityStatistic::Wind, 4.5, si), 10.066212, 1e-6);
    EXPECT_NEAR(cityValueStored(CityStatistic::Solar, 17035, si), 1500.018, 1e-3);
    EXPECT_EQ(cityValueStored(CityStatistic::Solar, 1500, ip), 1500);
    EXPECT_EQ(elevationStored(189, si), 620);  // 189 x 3.2808, whole feet
    EXPECT_EQ(elevationStored(189, ip), 189);
    EXPECT_NEAR(degreeDaysStored(278, si), 500.4, 1e-9);
}

TEST(WeatherDisplay, CoordinateCaptionsFollowTheHemisphere)
{
    EXPECT_EQ(latitudeCaption(39.8), "N. Latitude");
    EXPECT_EQ(latitudeCaption(0), "S. Latitude");
    EXPECT_EQ(latitudeCaption(-33.9), "S. Latitude");
    // Longitudes are held west positive, as the engine and every weather summary take them.
    EXPECT_EQ(longitudeCaption(104.7), "W. Long.");
    EXPECT_EQ(longitudeCaption(-139.8), "E. Long.");
    EXPECT_EQ(coordinateShown(104.65), " 104.7");  // a longer text is not cut
    EXPECT_EQ(coordinateShown(39.83), " 39.8");

    // The box shows the magnitude; the caption and the boxes' flag name the hemisphere, and the
    // shown value is taken back as held (north and west positive).
    const struct {
        bool latitude;
        double held;
        const char* caption;
        const char* shown;
        bool negativeHemisphere;  // south, east
    } coordinates[] = {
        {false, 104.65, "W. Long.", " 104.7", false},
        {false, -13.4, "E. Long.", " 13.4", true},
        {false, -139.83, "E. Long.", " 139.8", true},
        {false, 0, "E. Long.", "    0", true},
        {false, -0.04, "E. Long.", "    0", true},
        {true, 39.83, "N. Latitude", " 39.8", false},
        {true, -33.93, "S. Latitude", " 33.9", true},
        {true, 0, "S. Latitude", "    0", true},
        {true, -0.04, "S. Latitude", "    0", true},
    };
    for (const auto& c : coordinates) {
        WeatherChoiceBoxes site;
        WeatherCaptions captions;
        (c.latitude ? showLatitude : showLongitude)(c.held, site, captions);
        EXPECT_EQ(c.latitude ? captions.latitude : captions.longitude, c.caption) << c.held;
        EXPECT_EQ(c.latitude ? site.latitude : site.longitude, c.shown) << c.held;
        EXPECT_EQ(c.latitude ? site.southLatitude : site.eastLongitude, c.negativeHemisphere) << c.held;
        const std::string held = c.latitude ? northPositiveLatitude(site) : westPositiveLongitude(site);
        EXPECT_NEAR(numberOf(held), c.held, 0.05) << c.held;
    }
}

TEST(WeatherDisplay, ARecordShowsEveryBoxAndResetsTheExtremes)
{
    CityRecord r;
    r.location = "Denver Intl AP, Colorado";
    r.station = "25650";
    r.latitude = 39.83;
    r.longitude = 104.65;
    r.timeZone = 105;
    r.elevation = 5413;
    r.degreeDayText = "  5656 924  5B";
    for (int s = 0; s < cityStatisticCount; ++s)
        for (int m = 0; m < 12; ++m)
            r.value(static_cast<CityStatistic>(s), m) = 10 * s + m;
    WeatherBoxes boxes;
    boxes.extremeDryBulb.fill("95");
    WeatherCaptions captions;
    showCityRecord(r, si, boxes, captions);
    EXPECT_EQ(boxes.site.city, "Denver Intl AP");
    EXPECT_EQ(boxes.site.station, "25650");
    EXPECT_EQ(boxes.site.latitude, " 39.8");
    EXPECT_EQ(boxes.site.longitude, " 104.7");
    EXPECT_EQ(boxes.site.timeZone, "  105");
    EXPECT_EQ(boxes.site.elevation, "1649.9");
    EXPECT_EQ(boxes.site.heatingDegreeDays, "3142");  // 5656 / 1.8
    EXPECT_EQ(boxes.site.coolingDegreeDays, "513");
    EXPECT_EQ(boxes.site.climateZone, " 5B");
    EXPECT_EQ(boxes.site.monthly[7][11], " 36.2");    // 81 mph
    EXPECT_EQ(boxes.extremeDryBulb[0], "0.0");
    EXPECT_EQ(captions.longitude, "W. Long.");
}

TEST(WeatherDisplay, TheProjectsOwnLinesShowAsHeldAndAnEmptyBlockShowsEmptyBoxes)
{
    ProjectWeather weather;
    weather.climateZone = "1";
    weather.weatherBlock[1] = "          HDD = 130         CDD = 4059            WMO#   Lat.  Long.  STM.  Elev";
    weather.weatherBlock[2] = padRight("Miami, Florida", 50) + "722020  25.8 80.27    75     7";
    weather.weatherBlock[4] = "    68  69.4  70.8  76.1  78.4  81.1  82.3  82.2  80.4  77.1  73.8  69.1";
    weather.weatherBlock[10] = "  1108  1403  12.5";  // short: the months after the third are blank
    WeatherBoxes boxes;
    boxes.site.place = "Florida";
    WeatherCaptions captions;
    showProjectWeather(weather, boxes, captions);
    EXPECT_EQ(boxes.site.city, "Miami");
    EXPECT_EQ(boxes.site.place, "Florida");  // no marker: the place box keeps what it held
    EXPECT_EQ(boxes.site.station, "722020");
    EXPECT_EQ(boxes.site.latitude, " 25.8");
    EXPECT_EQ(boxes.site.longitude, " 80.3");
    EXPECT_EQ(boxes.site.elevation, "     7");
    EXPECT_EQ(boxes.site.heatingDegreeDays, "130");
    EXPECT_EQ(boxes.site.coolingDegreeDays, "4059");
    EXPECT_EQ(boxes.site.climateZone, "1");
    EXPECT_EQ(boxes.site.monthly[0][0], "    68");
    EXPECT_EQ(boxes.site.monthly[6][2], "    13");  // solar to whole numbers: 12.5 up
    // A month past the line's end, or on a blank line, is a blank field: 0, as the simulation reads it.
    EXPECT_EQ(boxes.site.monthly[6][3], "     0");
    EXPECT_EQ(boxes.site.monthly[1][0], "     0");
    EXPECT_EQ(captions.latitude, "N. Latitude");
    EXPECT_EQ(captions.longitude, "W. Long.");

    // An eastern longitude of the project's lines shows as its magnitude under "E. Long.".
    weather.weatherBlock[2] = padRight("Berlin, Germany", 50) + "03840   52.5 -13.4   -15    49";
    showProjectWeather(weather, boxes, captions);
    EXPECT_EQ(boxes.site.longitude, " 13.4");
    EXPECT_EQ(captions.longitude, "E. Long.");
    EXPECT_TRUE(boxes.site.eastLongitude);
    EXPECT_EQ(captions.latitude, "N. Latitude");
    EXPECT_FALSE(boxes.site.southLatitude);

    // So does a southern latitude under "S. Latitude".
    weather.weatherBlock[2] = padRight("Sydney, Australia", 50) + "47680  -33.9  -151  -150   131";
    showProjectWeather(weather, boxes, captions);
    EXPECT_EQ(boxes.site.latitude, " 33.9");
    EXPECT_EQ(captions.latitude, "S. Latitude");
    EXPECT_TRUE(boxes.site.southLatitude);

    // A new project: nothing of the previous city stays.
    showProjectWeather(ProjectWeather{}, boxes, captions);
    EXPECT_EQ(boxes.site.city, "");
    EXPECT_EQ(boxes.site.station, "");
    EXPECT_EQ(boxes.site.heatingDegreeDays, "");
    EXPECT_EQ(boxes.site.climateZone, "");
    EXPECT_EQ(boxes.site.monthly[0][0], "");
    EXPECT_EQ(captions.latitude, "Latitude");
    EXPECT_EQ(captions.longitude, "Longitude");
    EXPECT_EQ(boxes.site.latitude, "");
    EXPECT_FALSE(boxes.site.southLatitude);
    EXPECT_FALSE(boxes.site.eastLongitude);
}

}  // namespace
}  // namespace haldrix
