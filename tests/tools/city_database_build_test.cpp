// The shipped city weather database: built exactly by its tool from the copied sources, read whole
// by the program's readers, and its positions, station numbers and estimated statistics made by
// the stated rules.
#include "climate_rules.h"
#include "database_build.h"

#include "model/data/city_database.h"
#include "model/text/text_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace citydb {
namespace {

namespace fs = std::filesystem;
using haldrix::CityRecord;
using haldrix::CityStatistic;

const fs::path root = SOURCE_DIR;

const CitySources& sources()
{
    static const CitySources read = readCitySources(root);
    return read;
}

const DatabaseBuild& build()
{
    static const DatabaseBuild built = buildCityDatabase(sources());
    return built;
}

std::string fileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

haldrix::RegionCities shippedRegion(int region)
{
    return haldrix::readRegionCities((root / "data" / "Weather" / haldrix::regionFileName(region)).string());
}

CityRecord shippedCity(int region, const std::string& city)
{
    const haldrix::RegionCities cities = shippedRegion(region);
    const auto at = haldrix::findCity(cities, city);
    if (!at)
        throw std::runtime_error("no city " + city);
    return cities.records[*at];
}

TEST(CityDatabaseBuild, ShippedFilesAreExactlyWhatTheToolBuildsFromTheSources)
{
    EXPECT_TRUE(build().problems.empty()) << build().problems.front();
    const auto files = databaseFiles(build());
    EXPECT_EQ(files.size(), 16u);
    for (const auto& [path, bytes] : files)
        EXPECT_TRUE(fileBytes(root / "data" / path) == bytes)
            << path << " differs from the tool's output: run generate_city_database";
    std::set<std::string> shipped;
    for (const auto& entry : fs::directory_iterator(root / "data" / "Weather"))
        if (entry.path().extension() == ".asc")
            shipped.insert("Weather/" + entry.path().filename().string());
    for (const std::string& path : shipped)
        EXPECT_TRUE(files.count(path)) << path << " is shipped but not built";
}

TEST(CityDatabaseBuild, EveryRegionFileLoadsWholeThroughTheReaders)
{
    int total = 0;
    for (int r = 1; r <= 8; ++r) {
        SCOPED_TRACE(haldrix::weatherRegionStems[r]);
        const haldrix::RegionCities cities = shippedRegion(r);
        EXPECT_FALSE(cities.damaged()) << cities.problem;
        const RegionBuild& region = build().regions[static_cast<std::size_t>(r)];
        EXPECT_EQ(cities.records.size(), static_cast<std::size_t>(region.realCount + region.estimatedCount));
        EXPECT_GT(region.realCount, 0);
        total += static_cast<int>(cities.records.size());

        // The weather form finds a city by name whatever its place: names never repeat in a region.
        std::set<std::string> names;
        for (const CityRecord& record : cities.records) {
            EXPECT_TRUE(names.insert(record.city()).second) << record.city();
            EXPECT_EQ(record.placeText(), record.placeItem) << record.city();
            EXPECT_EQ(record.station.size(), haldrix::cityStationWidth) << record.city();
            // Solar values are whole numbers that keep to their six characters.
            const std::string solarLine = record.sourceLines.at(8);
            EXPECT_EQ(solarLine.size(), 72u) << record.city();
            EXPECT_EQ(solarLine.find('.'), std::string::npos) << record.city();
        }

        const std::vector<std::string> places = haldrix::regionPlaces(cities);
        const auto mapList = haldrix::readTextLines((root / "data" / "Weather" / ("Region" + std::to_string(r)) / "dir.txt").string());
        if (r <= 2) {
            EXPECT_EQ(mapList, std::vector<std::string>{std::string(haldrix::weatherRegionStems[r]) + ".jpg"});
        } else {
            // The map list names every place, in the place list's order, by its picture.
            ASSERT_EQ(mapList.size(), places.size());
            for (std::size_t i = 0; i < places.size(); ++i)
                EXPECT_EQ(mapList[i], places[i] + ".jpg");
        }
        for (const std::string& picture : mapList)
            EXPECT_TRUE(fs::exists(root / "data" / "Weather" / ("Region" + std::to_string(r)) / picture)) << picture;
    }
    EXPECT_LE(total, 6 * haldrix::cityRecordLimit);

    // The program starts on Alabama / Birmingham and region 2 on Alberta.
    const haldrix::RegionCities usa = shippedRegion(1);
    EXPECT_EQ(haldrix::regionPlaces(usa).front(), "Alabama");
    EXPECT_EQ(haldrix::placeCities(usa, 1, "Alabama").front(), "Birmingham");
    EXPECT_EQ(haldrix::regionPlaces(shippedRegion(2)).front(), "Alberta");
}

TEST(CityDatabaseBuild, EveryUsStateAndCanadianProvinceAndTerritoryHasACity)
{
    const auto usa = haldrix::regionPlaces(shippedRegion(1));
    EXPECT_EQ(usa.size(), 52u);  // 50 states, the District of Columbia and Puerto Rico
    EXPECT_TRUE(std::count(usa.begin(), usa.end(), "District of Columbia"));
    EXPECT_TRUE(std::count(usa.begin(), usa.end(), "Puerto Rico"));
    EXPECT_EQ(haldrix::regionPlaces(shippedRegion(2)).size(), 13u);  // 10 provinces, 3 territories
}

TEST(CityDatabaseBuild, LongitudesAndTimeZonesAreWestPositiveAsTheEngineTakesThem)
{
    struct Case {
        double east, west;
    };
    // Both sides of Greenwich and of the date line.
    for (const Case c : {Case{2.35, -2.35}, Case{-0.45, 0.45}, Case{0.0, 0.0}, Case{177.45, -177.45},
                         Case{-171.78, 171.78}, Case{180.0, 180.0}, Case{-180.0, 180.0}})
        EXPECT_DOUBLE_EQ(westLongitude(c.east), c.west) << c.east;
    EXPECT_FALSE(std::signbit(westLongitude(0.0)));
    EXPECT_DOUBLE_EQ(standardMeridian(-5, 80.3), 75);
    EXPECT_DOUBLE_EQ(standardMeridian(10, -151.2), -150);
    EXPECT_DOUBLE_EQ(standardMeridian(5.5, -79.87), -82.5);
    EXPECT_FALSE(std::signbit(standardMeridian(0, 0.45)));
    // Time zones across the date line: the meridian nearest the site.
    EXPECT_DOUBLE_EQ(standardMeridian(13, 171.75), 165);    // Apia, UTC+13
    EXPECT_DOUBLE_EQ(standardMeridian(12, -177.45), -180);  // Nadi, UTC+12
    EXPECT_DOUBLE_EQ(standardMeridian(12, 176.5), 180);     // east of the line, UTC+12
    EXPECT_DOUBLE_EQ(standardMeridian(-10, 157.93), 150);   // Honolulu

    // The shipped records, read back: west of Greenwich, east of it, and across the date line.
    const CityRecord miami = shippedCity(1, "Miami Intl AP");
    EXPECT_DOUBLE_EQ(miami.longitude, 80.3);
    EXPECT_DOUBLE_EQ(miami.timeZone, 75);
    const CityRecord honolulu = shippedCity(1, "Honolulu Intl AP");
    EXPECT_DOUBLE_EQ(honolulu.longitude, 157.93);
    EXPECT_DOUBLE_EQ(honolulu.timeZone, 150);
    const CityRecord orly = shippedCity(5, "Paris Orly");
    EXPECT_DOUBLE_EQ(orly.longitude, -2.4);
    EXPECT_DOUBLE_EQ(orly.timeZone, -15);
    const CityRecord gatwick = shippedCity(5, "London Gatwick");
    EXPECT_GT(gatwick.longitude, 0.0);
    const CityRecord nadi = shippedCity(8, "Nadi");
    EXPECT_DOUBLE_EQ(nadi.longitude, -177.45);
    EXPECT_DOUBLE_EQ(nadi.timeZone, -180);
    const CityRecord apia = shippedCity(8, "Apia");
    EXPECT_DOUBLE_EQ(apia.longitude, 171.75);
    EXPECT_DOUBLE_EQ(apia.timeZone, 165);

    // No shipped record puts its clock more than half a day from the sun.
    for (int r = 1; r <= 8; ++r)
        for (const CityRecord& record : shippedRegion(r).records)
            EXPECT_LE(std::abs(record.longitude - record.timeZone), 180.0) << record.location;
}

TEST(CityDatabaseBuild, StationFieldKeepsTheLastFiveDigits)
{
    EXPECT_EQ(stationNumber("722020"), "22020");
    EXPECT_EQ(stationNumber("94578"), "94578");
    EXPECT_EQ(stationNumber("8250"), "08250");
    EXPECT_EQ(stationNumber("-"), "-----");
    EXPECT_EQ(stationNumber(""), "-----");
    EXPECT_EQ(shippedCity(1, "Miami Intl AP").station, "22020");
}

TEST(CityDatabaseBuild, ClimateZonesCarryTheirMoistureLetter)
{
    EXPECT_EQ(climateZoneText(4, 'A'), "4A");
    EXPECT_EQ(climateZoneText(3, 'C'), "3C");
    EXPECT_EQ(climateZoneText(2, 'C'), "2A");  // no marine zone outside 3 to 5
    EXPECT_EQ(climateZoneText(7, 'A'), "7");
    EXPECT_EQ(climateZoneText(8, 'B'), "8");
    EXPECT_EQ(thermalZone(1500, 5500), 1);
    EXPECT_EQ(thermalZone(2500, 3000), 4);
    EXPECT_EQ(thermalZone(7500, 200), 8);

    // Dry summers of a mild coast make it marine; rain the year round does not; little rain is dry.
    const Monthly mildC = {5, 6, 8, 10, 13, 16, 18, 18, 15, 12, 8, 6};
    const Monthly drySummer = {140, 110, 100, 70, 50, 35, 18, 25, 45, 90, 150, 150};
    const Monthly evenRain = {55, 40, 42, 44, 49, 45, 45, 50, 49, 69, 59, 55};
    EXPECT_EQ(moistureByPrecipitation(mildC, drySummer, 47.6), 'C');
    EXPECT_EQ(moistureByPrecipitation(mildC, evenRain, 51.5), 'A');
    EXPECT_EQ(moistureByPrecipitation(mildC, drySummer, -47.6), 'A');  // the seasons turn south of the equator
    const Monthly hotC = {13, 15, 18, 22, 27, 32, 35, 34, 31, 24, 17, 13};
    const Monthly desert = {20, 20, 20, 7, 3, 1, 25, 25, 16, 15, 17, 22};
    EXPECT_EQ(moistureByPrecipitation(hotC, desert, 33.4), 'B');

    // Every zone of the shipped files: a thermal number with a letter, zones 7 and 8 without.
    for (int r = 1; r <= 8; ++r)
        for (const CityRecord& record : shippedRegion(r).records) {
            const std::string zone = haldrix::trimmed(haldrix::ParseDegreeDays(record.degreeDayText, 1).climateZone);
            ASSERT_FALSE(zone.empty()) << record.city();
            const int thermal = zone[0] - '0';
            EXPECT_TRUE(thermal >= 0 && thermal <= 8) << record.city();
            if (thermal >= 7)
                EXPECT_EQ(zone.size(), 1u) << record.city();
            else
                EXPECT_TRUE(zone.size() == 2 && std::string("ABC").find(zone[1]) != std::string::npos) << record.city();
        }
}

TEST(CityDatabaseBuild, DewPointRuleGivesEveryPublishedLetterOfTheUsStations)
{
    int compared = 0;
    for (const RealYear& year : sources().realYears) {
        if (year.publishedZone.size() != 2 || year.region != 1)
            continue;
        Monthly mean{}, dew{};
        for (std::size_t m = 0; m < 12; ++m) {
            static const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
            mean[m] = year.statistics.number(std::string("dbave_") + months[m]);
            dew[m] = year.statistics.number(std::string("dpave_") + months[m]);
        }
        EXPECT_EQ(moistureByDewPoint(mean, dew), year.publishedZone[1]) << year.city;
        ++compared;
    }
    EXPECT_GE(compared, 60);
}

// The rules that stand in for what normals lack, tried on the real years: each month's mean
// maximum and minimum go in, the rule's deviation, dew point and solar radiation come out and are
// compared with what the real year holds.
TEST(CityDatabaseBuild, EstimationRulesReproduceTheRealYearsWithinTheirStatedErrors)
{
    static const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    double sq[4] = {0, 0, 0, 0};
    int n = 0, years = 0;
    double degreeDaySq = 0;
    for (const RealYear& year : sources().realYears) {
        const TableRow& s = year.statistics;
        const double lat = s.number("lat");
        Monthly mean{}, deviation{};
        for (int m = 0; m < 12; ++m) {
            const std::string mm = months[m];
            const double meanF = s.number("dbave_" + mm), maxF = s.number("dbmax_" + mm);
            const double minF = 2 * meanF - maxF;
            const EstimatedMonth e = estimateMonth({(maxF - 32) / 1.8, (minF - 32) / 1.8}, lat, m);
            const double errors[4] = {e.mxstd - s.number("mxstd_" + mm), e.avestd - s.number("avestd_" + mm),
                                      e.dpave - s.number("dpave_" + mm), e.solar - s.number("solar_" + mm)};
            for (int k = 0; k < 4; ++k)
                sq[k] += errors[k] * errors[k];
            ++n;
            mean[static_cast<std::size_t>(m)] = meanF;
            deviation[static_cast<std::size_t>(m)] = s.number("avestd_" + mm);
        }
        const double e = degreeDays(mean, deviation, 65.0, true) - s.number("hdd65F");
        degreeDaySq += e * e;
        ++years;
    }
    EXPECT_LT(std::sqrt(sq[0] / n), 2.2);   // deviation of the daily maximum, F
    EXPECT_LT(std::sqrt(sq[1] / n), 2.1);   // deviation of the daily mean, F
    EXPECT_LT(std::sqrt(sq[2] / n), 4.6);   // mean dew point, F
    EXPECT_LT(std::sqrt(sq[3] / n), 230);   // daily solar radiation, Btu/ft2
    EXPECT_LT(std::sqrt(degreeDaySq / years), 15);  // heating degree-days base 65 F

    // A month of normals, worked through the rule.
    const EstimatedMonth m = estimateMonth({30.0, 20.0}, 10.0, 6);
    EXPECT_DOUBLE_EQ(m.dbmax, 86.0);
    EXPECT_DOUBLE_EQ(m.dbave, 77.0);
    EXPECT_NEAR(m.mxstd, 6.12 + 0.233 * 18 + 0.372 - 0.0917 * 77, 1e-9);
    EXPECT_DOUBLE_EQ(m.avestd, 0.87 * m.mxstd);
    EXPECT_DOUBLE_EQ(m.dpstd, m.avestd);
    EXPECT_NEAR(m.dpave, 0.9015 * 68 - 0.2618 * 18 + 6.534, 1e-9);
    EXPECT_DOUBLE_EQ(m.wind, 8.0);
    EXPECT_GT(m.solar, 1000);
}

TEST(CityDatabaseBuild, EstimatedCitiesAreMarkedAndSourced)
{
    int estimated = 0;
    for (int r = 1; r <= 8; ++r)
        for (const CityRecord& record : shippedRegion(r).records) {
            const bool real = record.leadText.rfind("Real typical year ", 0) == 0;
            const bool fromNormals = record.leadText.rfind("Estimated from WMO climate normals (WWIS ", 0) == 0;
            EXPECT_TRUE(real || fromNormals) << record.leadText;
            EXPECT_NE(record.leadText.find("climate zone "), std::string::npos) << record.leadText;
            if (fromNormals) {
                ++estimated;
                EXPECT_EQ(record.station, "-----");
            }
        }
    EXPECT_EQ(estimated, static_cast<int>(sources().normals.size()));
}

}  // namespace
}  // namespace citydb
