/*
 * Converts the weather summary lines between their text form and monthly numbers, and derives the
 * summer dry bulb, its coincident wet bulb and the winter dry bulb from those monthly statistics.
 * monthlyStatistic maps a summary line number to the matching text field of a month record, so
 * parsing, SI conversion and the design pass all address a statistic by its line.
 * ParseWeatherBlockIP fills monthlyWeather and stationElevation in inch-pound units from
 * weatherBlock. ComputeDesignTemperatures reads those values back as numbers, so it needs that
 * parse first. ComputeSaturation gives the vapour pressure used both for the dew-point humidity
 * ratio and inside the wet-bulb search.
 */
#include "model/project/weather_statistics.h"

#include "input_rules/statistics_line.h"
#include "model/project/project_model.h"
#include "model/project/weather_block.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <cmath>
#include <functional>

namespace haldrix {

namespace {

constexpr int firstStatisticLine = 4;
constexpr int lastStatisticLine = 11;
constexpr int solarLine = 10;
constexpr int windLine = 11;
constexpr int monthsPerYear = 12;

// Calls `store` with each month's field of a statistics line (the line after its label), as the
// engine reads it: its six columns, a blank one 0. A blank line (a project without weather) leaves
// the months as they were.
void forEachMonthField(const std::string& line, const std::function<void(int month, const std::string& field)>& store)
{
    if (trimmed(line).empty())
        return;
    int month = 0;
    // Months are counted from 1 by the pre-increment, so the k-th field lands in
    // monthlyWeather[k], which is indexed from 1.
    for (const input_rules::FieldCut& field : input_rules::statisticsFields(line, 1))
        store(++month, std::string(field.text));
}

// Rounds half up to one decimal: 96.33 gives 96.3, and -3.25 gives floor(-32.5 + 0.5) / 10 = -3.2.
double tenths(double x)
{
    return std::floor(x * 10 + 0.5) / 10;
}

double valueOf(const MonthWeatherRecord& month, int line)
{
    return numberOf(monthlyStatistic(month, line));
}

}  // namespace

std::string& monthlyStatistic(MonthWeatherRecord& month, int line)
{
    switch (line) {
    case 4: return month.dbave;
    case 5: return month.avestd;
    case 6: return month.dbmax;
    case 7: return month.mxstd;
    case 8: return month.dpave;
    case 9: return month.dpstd;
    case 10: return month.solar;
    default: return month.wind;
    }
}

const std::string& monthlyStatistic(const MonthWeatherRecord& month, int line)
{
    // The const cast only reuses the mapping; the reference handed back is const again, so nothing
    // is written through it.
    return monthlyStatistic(const_cast<MonthWeatherRecord&>(month), line);
}

void ParseWeatherBlockIP(ProjectModel& model)
{
    ParseWeatherBlockIP(model.weather, model.identity.unitSystem);
}

void ParseWeatherBlockIP(ProjectWeather& weather, int unitSystem)
{
    const bool si = unitSystem == UnitSystem::SI;
    // The elevation is the fourth station word; a station line with fewer than four words gives 0.
    const std::vector<std::string_view> station = stationValueWords(weather.weatherBlock[2]);
    weather.stationElevation = station.size() < 4 ? 0.0f : static_cast<float>(numberOf(station[3]));
    if (si)
        weather.stationElevation = static_cast<float>(std::floor(static_cast<double>(weather.stationElevation) * 3.28084));

    for (int line = firstStatisticLine; line <= lastStatisticLine; ++line) {
        forEachMonthField(weather.weatherBlock[line], [&](int month, const std::string& token) {
            std::string& field = monthlyStatistic(weather.monthlyWeather[month], line);
            // An I-P token is stored exactly as written, so its text survives unchanged.
            if (!si) {
                field = token;
                return;
            }
            const double v = numberOf(token);
            double x = 0;
            switch (line) {
            case 4: case 6: case 8: x = v * 1.8 + 32; break;   // degrees C to F
            case 5: case 7: case 9: x = v * 1.8; break;        // kelvin to F differences
            case solarLine: x = v * 0.08805507; break;         // kJ/m2 to Btu/ft2
            default: x = v * 2.236936; break;                  // m/s to mph
            }
            // Converted SI values are rounded to tenths before being stored as text: 20 C gives
            // 68.0, and 5 m/s gives 11.18468, stored as 11.2.
            field = signedText(tenths(x), Precision::Double);
        });
    }
}

void ParseWeatherBlockSI(ProjectModel& model)
{
    // Reads inch-pound values and writes SI ones into the same fields. Feet become metres rounded
    // to the nearest whole metre: 328 ft gives 99.97, stored as 100.
    model.weather.stationElevation =
        static_cast<float>(std::floor(static_cast<double>(model.weather.stationElevation) * 0.3048 + 0.5));
    for (int line = firstStatisticLine; line <= lastStatisticLine; ++line) {
        forEachMonthField(model.weather.weatherBlock[line], [&](int month, const std::string& token) {
            const double v = numberOf(token);
            double x = 0;
            switch (line) {
            case 4: case 6: case 8: x = (v - 32) / 1.8; break;
            case 5: case 7: case 9: x = v / 1.8; break;
            // Solar radiation is floored to whole kJ/m2: 1000 Btu/ft2 gives 11356.5, stored as
            // 11356. Wind is rounded to tenths: 10 mph gives 4.4704, stored as 4.5.
            case solarLine: x = std::floor(v * 11.3565295); break;
            default: x = std::floor(v * 0.44704 * 10 + 0.5) / 10; break;
            }
            monthlyStatistic(model.weather.monthlyWeather[month], line) = signedText(x, Precision::Double);
        });
    }
}

float ComputeSaturation(float t)
{
    float result = 0;
    if (t <= 85.0f) {
        const float w = ((3.67113e-8f * t - 3.56797e-7f) * t + 5.97982e-5f) * t + 9.47894e-4f;
        // The polynomial value w is turned into a pressure by solving w = 0.622 p / (29.92 - p)
        // for p.
        result = 29.92f * w / (w + 0.622f);
    } else {
        // Goff-Gratch saturation pressure over water.
        const float kelvin = (t + 459.688f) / 1.8f;
        const float z = 373.16f / kelvin;
        const double zd = z;
        const double log10p = -7.90298 * (zd - 1) + 5.02808 * std::log10(zd) -
                              1.3816e-7 * (std::pow(10.0, 11.344 * (1 - 1 / zd)) - 1) +
                              8.1328e-3 * (std::pow(10.0, -3.49149 * (zd - 1)) - 1);
        result = static_cast<float>(29.921 * std::pow(10.0, log10p));
    }
    // A zero, negative or non-number result becomes a small positive pressure, which keeps it
    // usable in later divisions by p - ps.
    if (!(result >= 0))  // negative, or not a number for a dry bulb that is not a number
        result = 0.0001f;
    return result;
}

namespace {

float enthalpyAt(double dryBulb, double humidityRatio)
{
    // Moist-air enthalpy per pound of dry air, in inch-pound form, from the dry bulb in degrees F
    // and the humidity ratio.
    return static_cast<float>(0.24 * dryBulb + humidityRatio * (1061 + 0.444 * dryBulb));
}

// The wet bulb of moist air of enthalpy h at station pressure p, not below the dew point.
double coincidentWetBulb(float h, float p, float dewMax, double tCoinc)
{
    // The midpoint of the dew point and the coincident dry bulb is the fallback whenever the
    // enthalpy is near zero or the dew point is not below the dry bulb.
    const double midpoint = (static_cast<double>(dewMax) + tCoinc) / 2;
    if (!(h >= 0.001f && tCoinc > dewMax))
        return midpoint;

    const double x = std::log(static_cast<double>(h));
    // The first estimate is a cubic in ln h, with a different cubic for the higher enthalpies.
    double wb = h <= 11.758f ? 0.6041 + 3.4841 * x + 1.3601 * x * x + 0.97303 * x * x * x
                             : 30.9185 - 39.682 * x + 20.5841 * x * x - 1.758 * x * x * x;
    const double dP = std::fabs(static_cast<double>(p) - 29.92);
    // Close to standard pressure, the curve fit is kept as it is. Otherwise the estimate is
    // refined: the step starts at half the pressure difference, reverses and shrinks to 40% each
    // time the computed enthalpy crosses h, and stops within 0.03 of h or once the step is under
    // 0.1.
    if (!(h > 0.01f && dP < 0.22)) {
        int direction = -1;
        double step = -dP / 2;
        // The search halves in on the enthalpy; the bound only guards against values that are
        // not numbers.
        for (int iteration = 0; iteration < 1000; ++iteration) {
            const double ps = ComputeSaturation(static_cast<float>(wb));
            const double ws = 0.622 * ps / (p - ps);
            const double hw = 0.24 * wb + ws * (1061 + 0.444 * wb);
            if (std::fabs(hw - h) < 0.03 || std::fabs(step) < 0.1)
                break;
            const int newDirection = hw < h ? 1 : -1;
            if (newDirection != direction)
                step = -0.4 * step;
            wb += step;
            direction = newDirection;
        }
    }
    // A wet bulb below the dew point, or one that is not finite, falls back to the midpoint.
    if (wb < dewMax)
        wb = midpoint;
    return std::isfinite(wb) ? wb : midpoint;
}

}  // namespace

void ComputeDesignTemperatures(ProjectModel& model)
{
    ComputeDesignTemperatures(model.weather, model.identity.unitSystem);
}

void ComputeDesignTemperatures(ProjectWeather& weather, int unitSystem)
{
    // Pressure falls linearly with elevation: 5000 ft gives 29.92 - 5.031 = 24.889 inHg.
    const float pressure = static_cast<float>(29.92 - static_cast<double>(weather.stationElevation) * 5.031 / 5000);

    // The sentinels make the first month replace each extreme.
    double summer = -999, winter = 999, tCoinc = 0;
    float dewMax = -999;
    for (int m = 1; m <= monthsPerYear; ++m) {
        const MonthWeatherRecord& month = weather.monthlyWeather[m];
        // Example: a daily maximum of 90 with a deviation of 3 gives 96.33, kept as 96.3. Later
        // months compare against this rounded value.
        const double s = valueOf(month, 6) + 2.11 * valueOf(month, 7);
        if (s > summer)
            summer = tenths(s);
        // Example: a mean of 30 with a deviation of 5 and a maximum of 40 with a deviation of 4
        // give 2 * 19.45 - 31.56 = 7.34, kept as 7.3.
        const double w = 2 * (valueOf(month, 4) - 2.11 * valueOf(month, 5)) -
                         (valueOf(month, 6) - 2.11 * valueOf(month, 7));
        if (w < winter)
            winter = tenths(w);
        const double d = valueOf(month, 8) + 2.11 * valueOf(month, 9);
        // dewMax stays unrounded, and tCoinc takes the mean dry bulb of the same month. On a tie,
        // the earlier month is kept.
        if (d > dewMax) {
            dewMax = static_cast<float>(d);
            tCoinc = valueOf(month, 4);
        }
    }

    const double pw = ComputeSaturation(dewMax);
    const double humidityRatio = 0.622 * pw / (pressure - pw);
    const float h = enthalpyAt(tCoinc, humidityRatio);
    // The wet bulb is rounded to tenths and then capped at the coincident dry bulb.
    double wb = tenths(coincidentWetBulb(h, pressure, dewMax, tCoinc));
    if (wb > tCoinc)
        wb = tCoinc;

    if (unitSystem == UnitSystem::SI) {
        // SI projects get the degrees F results converted to degrees C at one decimal. I-P
        // projects keep the values as computed.
        weather.designTemps[1] = signedText(RoundTo((summer - 32) / 1.8, 1));
        weather.designTemps[2] = signedText(RoundTo((wb - 32) / 1.8, 1));
        weather.designTemps[3] = signedText(RoundTo((winter - 32) / 1.8, 1));
    } else {
        weather.designTemps[1] = signedText(summer, Precision::Double);
        weather.designTemps[2] = signedText(wb, Precision::Double);
        weather.designTemps[3] = signedText(winter, Precision::Double);
    }
}

}  // namespace haldrix
