#include "city_sources.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace citydb {

namespace {

std::vector<std::string> fieldsOf(std::string line)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ','))
        fields.push_back(field);
    if (!line.empty() && line.back() == ',')
        fields.emplace_back();
    return fields;
}

double numberText(const std::string& text, const std::string& what)
{
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        if (used == text.size())
            return value;
    } catch (const std::exception&) {
    }
    throw std::runtime_error(what + ": \"" + text + "\" is not a number");
}

Monthly monthlyColumns(const TableRow& row, const std::string& prefix)
{
    Monthly values{};
    for (int m = 0; m < 12; ++m)
        values[static_cast<std::size_t>(m)] = row.number(prefix + std::to_string(m + 1));
    return values;
}

}  // namespace

const std::string& TableRow::text(const std::string& column) const
{
    for (std::size_t i = 0; names_ && i < names_->size(); ++i)
        if ((*names_)[i] == column)
            return values_[i];
    throw std::runtime_error("no column " + column);
}

double TableRow::number(const std::string& column) const
{
    return numberText(text(column), column);
}

bool TableRow::has(const std::string& column) const
{
    return !text(column).empty();
}

std::vector<TableRow> readTable(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line))
        throw std::runtime_error("cannot read " + path.string());
    auto names = std::make_shared<const std::vector<std::string>>(fieldsOf(line));
    std::vector<TableRow> rows;
    for (int number = 2; std::getline(in, line); ++number) {
        if (line.empty() || line == "\r")
            continue;
        std::vector<std::string> values = fieldsOf(line);
        if (values.size() != names->size())
            throw std::runtime_error(path.string() + " line " + std::to_string(number) + " has " +
                                     std::to_string(values.size()) + " fields, not " + std::to_string(names->size()));
        rows.emplace_back(names, std::move(values));
    }
    return rows;
}

CitySources readCitySources(const std::filesystem::path& root)
{
    CitySources sources;
    const std::filesystem::path tables = root / "tools" / "city_database";

    std::map<std::string, TableRow> stations;
    for (TableRow& row : readTable(tables / "stations.csv"))
        stations[row.text("file")] = row;
    // A typical year keeps the time zone its file gives unless that is not the place's legal
    // standard time.
    std::map<std::string, double> legalOffsets;
    for (const TableRow& row : readTable(tables / "time_zones.csv"))
        legalOffsets[row.text("file")] = row.number("utc_offset");
    for (const char* name : {"city-statistics.csv", "city-statistics-world.csv"}) {
        for (TableRow& row : readTable(root / "tests" / "fixtures" / "realdata" / name)) {
            const auto station = stations.find(row.text("file"));
            if (station == stations.end())
                throw std::runtime_error("no line of stations.csv for " + row.text("file"));
            RealYear year;
            year.statistics = row;
            year.region = static_cast<int>(station->second.number("region"));
            year.place = station->second.text("place");
            year.city = station->second.text("city");
            year.publishedZone = station->second.text("zone");
            year.zoneSource = station->second.text("zone_source");
            const auto legal = legalOffsets.find(row.text("file"));
            year.utcOffset = legal == legalOffsets.end() ? row.number("tz") : legal->second;
            if (legal != legalOffsets.end())
                legalOffsets.erase(legal);
            sources.realYears.push_back(std::move(year));
        }
    }
    if (!legalOffsets.empty())
        throw std::runtime_error("time_zones.csv names " + legalOffsets.begin()->first + ", which is no typical year");

    for (const TableRow& row : readTable(tables / "normals.csv")) {
        NormalsCity city;
        city.region = static_cast<int>(row.number("region"));
        city.place = row.text("place");
        city.city = row.text("city");
        city.source = row.text("source");
        city.period = row.text("period");
        city.latitude = row.number("lat");
        city.eastLongitude = row.number("lon_east");
        city.utcOffset = row.number("tz");
        city.publishedZone = row.text("zone");
        city.elevationKnown = row.has("elev_m");
        city.elevationM = city.elevationKnown ? row.number("elev_m") : 0.0;
        const Monthly highs = monthlyColumns(row, "tmax_");
        const Monthly lows = monthlyColumns(row, "tmin_");
        for (std::size_t m = 0; m < 12; ++m)
            city.months[m] = NormalMonth{highs[m], lows[m]};
        city.rainKnown = true;
        for (int m = 1; m <= 12 && city.rainKnown; ++m)
            city.rainKnown = row.has("rain_" + std::to_string(m));
        if (city.rainKnown)
            city.rainMm = monthlyColumns(row, "rain_");
        sources.normals.push_back(std::move(city));
    }

    for (const TableRow& row : readTable(tables / "precipitation.csv")) {
        PrecipitationNormals normals;
        normals.name = row.text("name");
        normals.latitude = row.number("lat");
        normals.eastLongitude = row.number("lon_east");
        normals.meanC = monthlyColumns(row, "tmean_");
        normals.rainMm = monthlyColumns(row, "rain_");
        sources.precipitation.push_back(std::move(normals));
    }
    return sources;
}

}  // namespace citydb
