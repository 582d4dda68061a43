#pragma once
// The sources the city database is built from, read from their comma-separated tables:
//   the monthly statistics of real typical years (tests/fixtures/realdata/city-statistics*.csv),
//   the station table (tools/city_database/stations.csv): each typical year's region, place,
//     city name and published climate zone,
//   the time zones of typical years whose file gives another than the place's legal standard
//     time (tools/city_database/time_zones.csv),
//   the climate normals of estimated cities (tools/city_database/normals.csv),
//   the precipitation normals that settle the moisture letter of real stations near them
//     (tools/city_database/precipitation.csv).
#include "climate_rules.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace citydb {

// One row of a table, by column name.
class TableRow {
public:
    TableRow() = default;
    TableRow(std::shared_ptr<const std::vector<std::string>> names, std::vector<std::string> values)
        : names_(std::move(names)), values_(std::move(values))
    {
    }
    // The text of a column; throws std::runtime_error naming the column when there is none.
    const std::string& text(const std::string& column) const;
    double number(const std::string& column) const;
    // An empty text gives no number.
    bool has(const std::string& column) const;

private:
    std::shared_ptr<const std::vector<std::string>> names_;
    std::vector<std::string> values_;
};

// Reads a table whose first line names the columns; throws std::runtime_error when the file
// cannot be read or a row has another number of fields.
std::vector<TableRow> readTable(const std::filesystem::path& path);

// A real typical year: its statistics row and the station table's line for it.
struct RealYear {
    TableRow statistics;
    int region = 0;
    std::string place, city;
    std::string publishedZone;  // empty when none was found
    std::string zoneSource;
    double utcOffset = 0;  // the place's legal standard time, hours from UTC
};

// A city known from climate normals.
struct NormalsCity {
    int region = 0;
    std::string place, city, source, period;
    double latitude = 0, eastLongitude = 0, utcOffset = 0;
    double elevationM = 0;
    bool elevationKnown = false;
    std::array<NormalMonth, 12> months{};
    Monthly rainMm{};
    bool rainKnown = false;
    std::string publishedZone;  // empty when none was found
};

// Precipitation normals of a city near real stations.
struct PrecipitationNormals {
    std::string name;
    double latitude = 0, eastLongitude = 0;
    Monthly meanC{}, rainMm{};
};

struct CitySources {
    std::vector<RealYear> realYears;
    std::vector<NormalsCity> normals;
    std::vector<PrecipitationNormals> precipitation;
};

// The repository's sources below `root`; throws std::runtime_error on a missing file, a
// typical year without its station line, or a time zone given for a file that is not among them.
CitySources readCitySources(const std::filesystem::path& root);

}  // namespace citydb
