#include "database_build.h"

#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <set>

namespace citydb {

namespace {

using haldrix::CityRecord;
using haldrix::CityStatistic;

const char* const monthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const statisticNames[8] = {"dbave", "avestd", "dbmax", "mxstd", "dpave", "dpstd", "solar", "wind"};

// Precipitation normals decide the moisture letter of a station within this distance.
constexpr double nearbyKm = 150.0;

double kilometres(double lat1, double lon1, double lat2, double lon2)
{
    const double r = std::numbers::pi / 180.0;
    const double a = std::sin((lat2 - lat1) * r / 2) * std::sin((lat2 - lat1) * r / 2) +
                     std::cos(lat1 * r) * std::cos(lat2 * r) * std::sin((lon2 - lon1) * r / 2) *
                         std::sin((lon2 - lon1) * r / 2);
    return 2.0 * 6371.0 * std::asin(std::min(1.0, std::sqrt(a)));
}

Monthly statisticOf(const TableRow& row, const char* name)
{
    Monthly values{};
    for (std::size_t m = 0; m < 12; ++m)
        values[m] = row.number(std::string(name) + "_" + monthNames[m]);
    return values;
}

std::string lowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void setPosition(CityRecord& r, double latitude, double eastLongitude, double utcOffset, double elevationFeet)
{
    r.latitude = haldrix::RoundTo(latitude, 2);
    r.longitude = haldrix::RoundTo(westLongitude(eastLongitude), 2);
    r.timeZone = standardMeridian(utcOffset, r.longitude);
    r.elevation = haldrix::RoundTo(elevationFeet, 0);
}

}  // namespace

std::string estimatedZone(const TableRow& statistics, const std::vector<PrecipitationNormals>& precipitation,
                          std::string* letterSource)
{
    const int thermal = static_cast<int>(statistics.number("thermal_zone_of_this_year"));
    const Monthly meanF = statisticOf(statistics, "dbave");
    Monthly meanC{};
    for (std::size_t m = 0; m < 12; ++m)
        meanC[m] = (meanF[m] - 32.0) / 1.8;
    const double lat = statistics.number("lat");
    const double lon = statistics.number("lon_east");
    const PrecipitationNormals* nearest = nullptr;
    double nearestKm = nearbyKm;
    for (const PrecipitationNormals& p : precipitation) {
        const double km = kilometres(lat, lon, p.latitude, p.eastLongitude);
        if (km <= nearestKm) {
            nearestKm = km;
            nearest = &p;
        }
    }
    char letter = 'A';
    if (nearest) {
        letter = moistureByPrecipitation(meanC, nearest->rainMm, lat);
        if (letterSource)
            *letterSource = "precipitation normals of " + nearest->name;
    } else {
        letter = moistureByDewPoint(meanF, statisticOf(statistics, "dpave"));
        if (letterSource)
            *letterSource = "dew-point rule";
    }
    return climateZoneText(thermal, letter);
}

CityRecord realYearRecord(const RealYear& year, const std::vector<PrecipitationNormals>& precipitation)
{
    const TableRow& s = year.statistics;
    CityRecord r;
    const bool published = !year.publishedZone.empty();
    const std::string zone = published ? year.publishedZone : estimatedZone(s, precipitation);
    r.leadText = "Real typical year " + s.text("file") + "; climate zone " + (published ? "published" : "estimated");
    r.placeItem = year.place;
    r.degreeDayText = haldrix::degreeDayText(s.number("hdd65F"), s.number("cdd65F"), zone);
    r.location = haldrix::cityLocation(year.city, year.place);
    r.station = stationNumber(s.text("wmo"));
    setPosition(r, s.number("lat"), s.number("lon_east"), year.utcOffset, s.number("elev_m") * 3.28084);
    for (int k = 0; k < haldrix::cityStatisticCount; ++k) {
        const Monthly values = statisticOf(s, statisticNames[k]);
        for (int m = 0; m < 12; ++m)
            r.value(static_cast<CityStatistic>(k), m) = values[static_cast<std::size_t>(m)];
    }
    return r;
}

CityRecord normalsRecord(const NormalsCity& city)
{
    CityRecord r;
    Monthly mean{}, deviation{}, meanC{}, dew{};
    for (int m = 0; m < 12; ++m) {
        const EstimatedMonth e = estimateMonth(city.months[static_cast<std::size_t>(m)], city.latitude, m);
        const double values[8] = {e.dbave, e.avestd, e.dbmax, e.mxstd, e.dpave, e.dpstd, e.solar, e.wind};
        for (int k = 0; k < haldrix::cityStatisticCount; ++k)
            r.value(static_cast<CityStatistic>(k), m) = values[k];
        mean[static_cast<std::size_t>(m)] = e.dbave;
        deviation[static_cast<std::size_t>(m)] = e.avestd;
        meanC[static_cast<std::size_t>(m)] = (e.dbave - 32.0) / 1.8;
        dew[static_cast<std::size_t>(m)] = e.dpave;
    }
    const double hdd18 = degreeDays(mean, deviation, 64.4, true) / 1.8;
    const double cdd10 = degreeDays(mean, deviation, 50.0, false) / 1.8;
    const char letter =
        city.rainKnown ? moistureByPrecipitation(meanC, city.rainMm, city.latitude) : moistureByDewPoint(mean, dew);
    const bool published = !city.publishedZone.empty();
    const std::string zone = published ? city.publishedZone : climateZoneText(thermalZone(hdd18, cdd10), letter);

    r.leadText = "Estimated from WMO climate normals (" + city.source + (city.period.empty() ? "" : ", " + city.period) +
                 "); climate zone " + (published ? "published" : "estimated") +
                 (city.elevationKnown ? "" : "; elevation not known");
    r.placeItem = city.place;
    r.degreeDayText =
        haldrix::degreeDayText(degreeDays(mean, deviation, 65.0, true), degreeDays(mean, deviation, 65.0, false), zone);
    r.location = haldrix::cityLocation(city.city, city.place);
    r.station = stationNumber("");
    setPosition(r, city.latitude, city.eastLongitude, city.utcOffset, city.elevationM * 3.28084);
    return r;
}

DatabaseBuild buildCityDatabase(const CitySources& sources)
{
    DatabaseBuild build;
    for (const RealYear& year : sources.realYears) {
        RegionBuild& region = build.regions.at(static_cast<std::size_t>(year.region));
        region.records.push_back(realYearRecord(year, sources.precipitation));
        ++region.realCount;
        if (!year.publishedZone.empty())
            ++region.publishedZones;
    }
    for (const NormalsCity& city : sources.normals) {
        RegionBuild& region = build.regions.at(static_cast<std::size_t>(city.region));
        region.records.push_back(normalsRecord(city));
        ++region.estimatedCount;
    }
    for (int r = 1; r <= 8; ++r) {
        RegionBuild& region = build.regions[static_cast<std::size_t>(r)];
        std::stable_sort(region.records.begin(), region.records.end(), [](const CityRecord& a, const CityRecord& b) {
            const std::string placeA = lowerCase(a.placeItem), placeB = lowerCase(b.placeItem);
            return placeA != placeB ? placeA < placeB : lowerCase(a.city()) < lowerCase(b.city());
        });
        std::set<std::string> cities;
        for (const CityRecord& record : region.records) {
            if (!cities.insert(record.city()).second)
                build.problems.push_back(std::string(haldrix::weatherRegionStems[r]) + ": two cities named " + record.city());
            if (record.placeItem.find(',') != std::string::npos || record.city().size() + record.placeItem.size() + 2 > 40)
                build.problems.push_back(std::string(haldrix::weatherRegionStems[r]) + ": the location of " + record.city() +
                                         ", " + record.placeItem + " does not fit its 40 characters");
            if (region.mapList.empty() || region.mapList.back() != record.placeItem + ".jpg")
                region.mapList.push_back(record.placeItem + ".jpg");
        }
        if (region.records.size() > static_cast<std::size_t>(haldrix::cityRecordLimit))
            build.problems.push_back(std::string(haldrix::weatherRegionStems[r]) + ": more cities than the readers take");
        // The first two regions show one map for all their places.
        if (r <= 2)
            region.mapList = {std::string(haldrix::weatherRegionStems[r]) + ".jpg"};
    }
    return build;
}

std::map<std::string, std::string> databaseFiles(const DatabaseBuild& build)
{
    std::map<std::string, std::string> files;
    for (int r = 1; r <= 8; ++r) {
        const RegionBuild& region = build.regions[static_cast<std::size_t>(r)];
        files["Weather/" + haldrix::regionFileName(r)] = haldrix::crLfJoined(haldrix::regionFileLines(region.records));
        files["Weather/Region" + std::to_string(r) + "/dir.txt"] = haldrix::crLfJoined(region.mapList);
    }
    return files;
}

}  // namespace citydb
