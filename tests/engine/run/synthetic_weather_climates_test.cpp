// Synthetic weather years built from the real monthly statistics of typical years keep each month's
// mean dry bulb, mean daily maximum and mean dew point: humid climates too, whose summer evenings
// the design dew point caps.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "weather_only_run.h"

namespace tarv {
namespace {

using clocktest::validationRows;
using clocktest::WeatherOnlyRun;

// One row of the statistics table, by column name.
using StatisticsRow = std::map<std::string, std::string>;

std::vector<std::string> splitCommas(std::string line)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ','))
        fields.push_back(field);
    return fields;
}

StatisticsRow statisticsOf(const std::string& file)
{
    const std::string path = REALDATA_DIR "/city-statistics.csv";
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) {
        ADD_FAILURE() << "missing fixture " << path;
        return {};
    }
    const std::vector<std::string> names = splitCommas(line);
    while (std::getline(in, line)) {
        if (line.compare(0, file.size(), file) != 0)
            continue;
        const std::vector<std::string> values = splitCommas(line);
        StatisticsRow row;
        for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
            row[names[i]] = values[i];
        return row;
    }
    ADD_FAILURE() << "no row " << file << " in " << path;
    return {};
}

float number(const StatisticsRow& row, const std::string& name)
{
    const auto it = row.find(name);
    return it == row.end() ? NAN : std::stof(it->second);
}

// Puts the station, statistics and stored design temperatures of a typical year into the run.
void useStatistics(WeatherOnlyRun& t, const StatisticsRow& row)
{
    static const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    WXSTAT& w = t.run->wxstat;
    w.LAT = number(row, "lat");
    w.LONG = -number(row, "lon_east");
    w.TMER = -15.0f * number(row, "tz");
    w.ELEVAT = number(row, "elev_m") * 3.28084f;
    for (int m = 1; m <= 12; ++m) {
        const std::string suffix = std::string("_") + months[m - 1];
        w.TAVG[m] = number(row, "dbave" + suffix);
        w.TSTD[m] = number(row, "avestd" + suffix);
        w.TMAX[m] = number(row, "dbmax" + suffix);
        w.TMXSD[m] = number(row, "mxstd" + suffix);
        w.DPAVG[m] = number(row, "dpave" + suffix);
        w.DPSTD[m] = number(row, "dpstd" + suffix);
        w.SOLAVG[m] = number(row, "solar" + suffix);
        w.WNDAVG[m] = number(row, "wind" + suffix);
    }
    w.DESTMP[1] = number(row, "design_db_summer_F");
    w.DESTMP[2] = number(row, "design_wb_coincident_F");
    w.DESTMP[3] = number(row, "design_db_winter_F");
}

struct Climate {
    const char* name;
    const char* file;
};

void PrintTo(const Climate& climate, std::ostream* out)
{
    *out << climate.name;
}

class SyntheticClimates : public ::testing::TestWithParam<Climate> {};

TEST_P(SyntheticClimates, EveryMonthKeepsItsMeanDryBulbAndDewPoint)
{
    const StatisticsRow row = statisticsOf(GetParam().file);
    ASSERT_FALSE(row.empty());
    WeatherOnlyRun t(std::string("climate-") + GetParam().name);
    useStatistics(t, row);
    const float designWetBulb = t.run->wxstat.DESTMP[2];
    t.simulate();

    const std::string report = t.output("Kcalc$.wth");
    const auto input = validationRows(report, " INPUT VAL =");
    const auto year = validationRows(report, " THIS YEAR =");
    ASSERT_EQ(input.size(), 12u);
    ASSERT_EQ(year.size(), 12u);
    // Mean dry bulb, mean daily maximum, mean dew point (the validation row's values 1, 3 and 5).
    for (std::size_t m = 0; m < 12; ++m)
        for (std::size_t k : {0u, 2u, 4u}) {
            ASSERT_GT(year[m].size(), k);
            EXPECT_NEAR(year[m][k], input[m][k], 2.5) << "month " << m + 1 << " value " << k + 1;
        }
    // The stored design temperatures are the run's, untouched.
    EXPECT_EQ(t.run->wxstat.DESTMP[2], designWetBulb);
}

INSTANTIATE_TEST_SUITE_P(
    HumidAndDry, SyntheticClimates,
    ::testing::Values(Climate{"Miami", "USA_FL_Miami.Intl.AP.722020_TMY3.epw"},
                      Climate{"Baltimore", "USA_MD_Baltimore-Washington.Intl.AP.724060_TMY3.epw"},
                      Climate{"Phoenix", "USA_AZ_Phoenix-Sky.Harbor.Intl.AP.722780_TMY3.epw"},
                      Climate{"Denver", "USA_CO_Denver.Intl.AP.725650_TMY3.epw"}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace tarv
