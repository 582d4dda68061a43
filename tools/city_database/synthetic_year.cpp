#include "synthetic_year.h"

#include "weather_only_run.h"

#include "model/project/project_model.h"
#include "model/project/weather_statistics.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace citydb {

namespace {

using haldrix::CityStatistic;

// The design temperatures the project derives from the statistics, as the weather step commits
// a city.
std::array<double, 3> designTemperatures(const haldrix::CityRecord& record)
{
    auto model = std::make_unique<haldrix::ProjectModel>();
    model->identity.unitSystem = haldrix::UnitSystem::IP;
    model->weather.stationElevation = static_cast<float>(record.elevation);
    for (int m = 1; m <= 12; ++m)
        for (int line = 4; line <= 11; ++line)
            haldrix::monthlyStatistic(model->weather.monthlyWeather[static_cast<std::size_t>(m)], line) =
                haldrix::signedText(haldrix::RoundTo(record.value(static_cast<CityStatistic>(line - 4), m - 1),
                                                     line == 10 ? 0 : 1));
    haldrix::ComputeDesignTemperatures(*model);
    std::array<double, 3> design{};
    for (std::size_t k = 0; k < 3; ++k)
        design[k] = haldrix::numberOf(model->weather.designTemps[k + 1]);
    return design;
}

// The record's site and statistics as the weather step commits them: the position as the form
// shows it (one decimal), the statistics as the weather summary lines hold them.
void useRecord(tarv::RunState& run, const haldrix::CityRecord& record)
{
    run.proj.LOCATN = haldrix::padRight(record.location, 50);
    tarv::WXSTAT& w = run.wxstat;
    w.STNID = haldrix::padRight(record.station, 8);
    w.LAT = haldrix::RoundTo(record.latitude, 1);
    w.LONG = haldrix::RoundTo(record.longitude, 1);
    w.TMER = haldrix::RoundTo(record.timeZone, 1);
    w.ELEVAT = static_cast<float>(record.elevation);
    float* const rows[8] = {w.TAVG, w.TSTD, w.TMAX, w.TMXSD, w.DPAVG, w.DPSTD, w.SOLAVG, w.WNDAVG};
    for (int k = 0; k < haldrix::cityStatisticCount; ++k)
        for (int m = 1; m <= 12; ++m)
            rows[k][m] = haldrix::RoundTo(record.value(static_cast<CityStatistic>(k), m - 1), k == 6 ? 0 : 1);
    const std::array<double, 3> design = designTemperatures(record);
    for (int k = 1; k <= 3; ++k)
        w.DESTMP[k] = static_cast<float>(design[static_cast<std::size_t>(k - 1)]);
}

}  // namespace

const char* const monthMeanNames[3] = {"mean dry bulb", "mean daily maximum", "mean dew point"};

SyntheticYear runSyntheticYear(const haldrix::CityRecord& record)
{
    std::string report;
    {
        tarv::clocktest::WeatherOnlyRun run("city-database");
        useRecord(*run.run, record);
        run.simulate();
        report = run.output("Kcalc$.wth");
    }
    const auto asked = tarv::clocktest::validationRows(report, " INPUT VAL =");
    const auto year = tarv::clocktest::validationRows(report, " THIS YEAR =");
    if (asked.size() != 12 || year.size() != 12)
        throw std::runtime_error("the engine's weather report of " + record.location + " lacks its monthly rows");
    SyntheticYear result;
    for (std::size_t m = 0; m < 12; ++m)
        for (std::size_t k = 0; k < 3; ++k) {
            // The rows hold mean dry bulb, its deviation, mean maximum, its deviation, dew point, ...
            const std::size_t column = 2 * k;
            if (asked[m].size() <= column || year[m].size() <= column)
                throw std::runtime_error("a monthly row of " + record.location + " is short");
            result.months[m].asked[k] = asked[m][column];
            result.months[m].year[k] = year[m][column];
            const double difference = std::abs(year[m][column] - asked[m][column]);
            if (difference > result.worst) {
                result.worst = difference;
                result.worstMonth = static_cast<int>(m) + 1;
                result.worstStatistic = static_cast<int>(k);
            }
        }
    return result;
}

}  // namespace citydb
