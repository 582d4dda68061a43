#pragma once
// Builds the city database from its sources: one record per real typical year and per city known
// from climate normals, grouped by place in each of the eight regions, and each region's map list.
#include "city_sources.h"

#include "model/data/city_database.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace citydb {

struct RegionBuild {
    std::vector<haldrix::CityRecord> records;  // by place, then city
    std::vector<std::string> mapList;          // the items of the region's dir.txt
    int realCount = 0;
    int estimatedCount = 0;
    int publishedZones = 0;
};

struct DatabaseBuild {
    std::array<RegionBuild, 9> regions;  // 1 to 8
    // What keeps the database from being shipped (two cities of one name in a region, ...).
    std::vector<std::string> problems;
};

// The record of a real typical year (inch-pound, longitude and time zone as the engine takes
// them) and of a city known from normals.
haldrix::CityRecord realYearRecord(const RealYear& year, const std::vector<PrecipitationNormals>& precipitation);
haldrix::CityRecord normalsRecord(const NormalsCity& city);
// The climate zone of a real year without a published one, and the words saying where its letter
// comes from ("precipitation normals of Riga", "dew-point rule").
std::string estimatedZone(const TableRow& statistics, const std::vector<PrecipitationNormals>& precipitation,
                          std::string* letterSource = nullptr);

DatabaseBuild buildCityDatabase(const CitySources& sources);
// The shipped files below the application folder, by path ("Weather/Weth1-USA.asc",
// "Weather/Region1/dir.txt"), with their bytes (CR LF lines).
std::map<std::string, std::string> databaseFiles(const DatabaseBuild& build);

}  // namespace citydb
