// Every city of the shipped weather database keeps its place's legal standard time: the clock of a
// zone an hour off runs every schedule an hour off the sun. The table of each country's or region's
// standard time (tests/fixtures/time-zones, with its sources) gives the time of each place; a
// place of several zones names the area of each, by its bounds or by the cities of the database
// that lie in it.
#include "city_sources.h"

#include "model/data/city_database.h"
#include "model/text/text_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace citydb {
namespace {

namespace fs = std::filesystem;
using haldrix::CityRecord;

const fs::path root = SOURCE_DIR;

// One area of the table: a place, or the part of it within bounds (east and north positive,
// from inclusive, to exclusive), or the cities of the database named as lying in it.
struct StandardTimeArea {
    int region = 0;
    std::string place;
    double utcOffset = 0;
    std::string zone, area;
    std::optional<double> lonFrom, lonTo, latFrom, latTo;
    std::set<std::string> cities;

    bool holds(const CityRecord& city) const
    {
        if (!cities.empty())
            return cities.count(city.city()) > 0;
        const double east = -city.longitude;
        return (!lonFrom || east >= *lonFrom) && (!lonTo || east < *lonTo) && (!latFrom || city.latitude >= *latFrom) &&
               (!latTo || city.latitude < *latTo);
    }
};

std::optional<double> bound(const TableRow& row, const char* column)
{
    return row.has(column) ? std::optional<double>(row.number(column)) : std::nullopt;
}

std::vector<StandardTimeArea> standardTimes()
{
    std::vector<StandardTimeArea> areas;
    for (const TableRow& row : readTable(root / "tests" / "fixtures" / "time-zones" / "standard-times.csv")) {
        StandardTimeArea a;
        a.region = static_cast<int>(row.number("region"));
        a.place = row.text("place");
        a.utcOffset = row.number("utc_offset");
        a.zone = row.text("tz_zone");
        a.area = row.text("area");
        a.lonFrom = bound(row, "lon_from");
        a.lonTo = bound(row, "lon_to");
        a.latFrom = bound(row, "lat_from");
        a.latTo = bound(row, "lat_to");
        std::istringstream names(row.text("cities"));
        for (std::string name; std::getline(names, name, ';');)
            a.cities.insert(name);
        areas.push_back(std::move(a));
    }
    return areas;
}

// The area of the table a city lies in: the first of its place's rows that holds it.
const StandardTimeArea* areaOf(const std::vector<StandardTimeArea>& areas, int region, const CityRecord& city)
{
    for (const StandardTimeArea& a : areas)
        if (a.region == region && a.place == city.placeItem && a.holds(city))
            return &a;
    return nullptr;
}

std::string utcText(double hours)
{
    return std::string("UTC") + (hours >= 0 ? "+" : "") + haldrix::decimalText(hours);
}

// The record holds the standard-time meridian, west positive (UTC-5 h is 75); meridians 360
// degrees apart are one time.
bool sameStandardTime(double meridian, double utcOffset)
{
    const double hours = std::fmod(-meridian / 15.0 - utcOffset, 24.0);
    return std::fabs(hours) < 1e-9 || std::fabs(std::fabs(hours) - 24.0) < 1e-9;
}

TEST(CityTimeZones, EveryCityKeepsItsPlacesLegalStandardTime)
{
    const std::vector<StandardTimeArea> areas = standardTimes();
    int cities = 0;
    for (int r = 1; r <= 8; ++r) {
        SCOPED_TRACE(haldrix::weatherRegionStems[r]);
        const auto region =
            haldrix::readRegionCities((root / "data" / "Weather" / haldrix::regionFileName(r)).string());
        for (const CityRecord& city : region.records) {
            const StandardTimeArea* area = areaOf(areas, r, city);
            if (!area) {
                ADD_FAILURE() << city.location << ": the table gives no standard time of " << city.placeItem;
                continue;
            }
            EXPECT_TRUE(sameStandardTime(city.timeZone, area->utcOffset))
                << city.location << " holds the meridian " << city.timeZone << " (" << utcText(-city.timeZone / 15.0)
                << "); the legal standard time of "
                << (area->area.empty() ? city.placeItem : city.placeItem + ", " + area->area) << " is "
                << utcText(area->utcOffset) << " (" << area->zone << ")";
            ++cities;
        }
    }
    EXPECT_EQ(cities, 760);
}

// A city the table names must be one of the database's in that place: a name gone stale would
// leave its city to the place's other rows.
TEST(CityTimeZones, EveryCityTheTableNamesIsInItsPlace)
{
    std::map<std::pair<int, std::string>, std::set<std::string>> shipped;
    for (int r = 1; r <= 8; ++r)
        for (const CityRecord& city :
             haldrix::readRegionCities((root / "data" / "Weather" / haldrix::regionFileName(r)).string()).records)
            shipped[{r, city.placeItem}].insert(city.city());
    for (const StandardTimeArea& a : standardTimes()) {
        const std::set<std::string>& cities = shipped[{a.region, a.place}];
        EXPECT_FALSE(cities.empty()) << a.place;
        for (const std::string& city : a.cities)
            EXPECT_TRUE(cities.count(city)) << a.place << ": " << city;
    }
}

// The table's own rule on cities that were an hour off and on their neighbours: a country of one
// zone, an island group of its own zone, and bounds or named cities within a country of several.
TEST(CityTimeZones, TheTablePlacesCitiesByTheirAreas)
{
    const std::vector<StandardTimeArea> areas = standardTimes();
    const struct {
        int region;
        const char* place;
        const char* city;
        double east, north;
        double utcOffset;
    } cases[] = {
        {8, "Singapore", "Changi Intl AP", 103.99, 1.35, 8},
        {8, "Malaysia", "Johor AP", 103.67, 1.64, 8},
        {5, "Greece", "Larisa AP", 22.47, 39.65, 2},
        {5, "Spain", "Tenerife", -16.25, 28.47, 0},
        {5, "Spain", "Madrid", -3.56, 40.45, 1},
        {5, "Belarus", "Minsk", 27.53, 53.87, 3},
        {7, "Russia", "Arkhangelsk", 40.47, 64.53, 3},
        {7, "Russia", "Samara", 50.45, 53.25, 4},
        {2, "Quebec", "Grindstone Island", -61.87, 47.38, -4},
        {2, "Quebec", "Lake Eon", -63.28, 51.87, -5},
        {2, "Quebec", "Natashquan", -61.8, 50.19, -5},
        {8, "Australia", "Broome Airport", 122.23, -17.95, 8},
        {8, "Australia", "Alice Springs Airport", 133.88, -23.8, 9.5},
        {8, "Australia", "Oodnadatta Airport", 135.45, -27.55, 9.5},
        {8, "Australia", "Mount Isa Aero", 139.48, -20.68, 10},
        {8, "Australia", "Broken Hill", 141.47, -31.98, 9.5},
        {8, "Australia", "Mildura Airport", 142.08, -34.23, 10},
        {1, "Alaska", "Adak", -176.65, 51.88, -10},
        {1, "Texas", "El Paso Intl AP", -106.5, 31.77, -7},
        {1, "Texas", "Houston-Bush Intercontinental AP", -95.37, 30.0, -6},
    };
    for (const auto& c : cases) {
        CityRecord city;
        city.placeItem = c.place;
        city.location = haldrix::cityLocation(c.city, c.place);
        city.longitude = -c.east;
        city.latitude = c.north;
        const StandardTimeArea* area = areaOf(areas, c.region, city);
        ASSERT_TRUE(area) << c.city;
        EXPECT_EQ(area->utcOffset, c.utcOffset) << c.city;
    }
}

}  // namespace
}  // namespace citydb
