#include "climate_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace citydb {

namespace {

constexpr int middleDay[12] = {17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344};
constexpr int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr double btuPerMegajoule = 88.112;  // Btu/ft2 per MJ/m2

double fahrenheit(double c)
{
    return c * 1.8 + 32.0;
}

}  // namespace

double westLongitude(double eastLongitude)
{
    double west = -eastLongitude;
    while (west <= -180.0)
        west += 360.0;
    while (west > 180.0)
        west -= 360.0;
    return west == 0.0 ? 0.0 : west;  // never "-0"
}

double standardMeridian(double utcOffsetHours, double siteWestLongitude)
{
    double meridian = -15.0 * utcOffsetHours;
    while (meridian - siteWestLongitude > 180.0)
        meridian -= 360.0;
    while (meridian - siteWestLongitude < -180.0)
        meridian += 360.0;
    return meridian == 0.0 ? 0.0 : meridian;  // never "-0"
}

std::string stationNumber(const std::string& wmo)
{
    if (wmo.empty() || wmo == "-")
        return "-----";
    if (wmo.size() >= 5)
        return wmo.substr(wmo.size() - 5);
    return std::string(5 - wmo.size(), '0') + wmo;
}

double maxDeviation(double dailyRangeF, double latitude, double meanF)
{
    return std::max(1.0, 6.12 + 0.233 * dailyRangeF + 0.0372 * std::abs(latitude) - 0.0917 * meanF);
}

double dewPoint(double minF, double dailyRangeF)
{
    return 0.9015 * minF - 0.2618 * dailyRangeF + 6.534;
}

double extraterrestrialRadiation(double latitude, int month)
{
    const double pi = std::numbers::pi;
    const double day = middleDay[month];
    const double phi = latitude * pi / 180.0;
    const double relativeDistance = 1.0 + 0.033 * std::cos(2.0 * pi / 365.0 * day);
    const double declination = 0.409 * std::sin(2.0 * pi / 365.0 * day - 1.39);
    const double sunsetAngle = std::acos(std::clamp(-std::tan(phi) * std::tan(declination), -1.0, 1.0));
    return 24.0 * 60.0 / pi * 0.0820 * relativeDistance *
           (sunsetAngle * std::sin(phi) * std::sin(declination) +
            std::cos(phi) * std::cos(declination) * std::sin(sunsetAngle));
}

double solarRadiation(double dailyRangeC, double latitude, int month)
{
    const double top = extraterrestrialRadiation(latitude, month);
    const double byRange = 0.17 * std::sqrt(std::max(dailyRangeC, 0.0)) * top;
    return std::min(byRange, 0.75 * top) * btuPerMegajoule;
}

EstimatedMonth estimateMonth(const NormalMonth& normal, double latitude, int month)
{
    EstimatedMonth m;
    const double maxF = fahrenheit(normal.maxC);
    const double minF = fahrenheit(normal.minC);
    const double range = maxF - minF;
    m.dbmax = maxF;
    m.dbave = (maxF + minF) / 2.0;
    m.mxstd = maxDeviation(range, latitude, m.dbave);
    m.avestd = meanDeviationShare * m.mxstd;
    m.dpave = std::min(dewPoint(minF, range), m.dbave);
    m.dpstd = m.avestd;
    m.solar = solarRadiation(normal.maxC - normal.minC, latitude, month);
    m.wind = estimatedWind;
    return m;
}

double degreeDays(const Monthly& mean, const Monthly& deviation, double base, bool heating)
{
    const double rootTwoPi = std::sqrt(2.0 * std::numbers::pi);
    double total = 0.0;
    for (int m = 0; m < 12; ++m) {
        const double sigma = std::max(deviation[static_cast<std::size_t>(m)], 0.1);
        const double shortfall = heating ? base - mean[static_cast<std::size_t>(m)] : mean[static_cast<std::size_t>(m)] - base;
        const double z = shortfall / sigma;
        const double density = std::exp(-z * z / 2.0) / rootTwoPi;
        const double below = 0.5 * (1.0 + std::erf(z / std::sqrt(2.0)));
        total += monthDays[m] * sigma * (density + z * below);
    }
    return total;
}

int thermalZone(double hdd18C, double cdd10C)
{
    if (cdd10C > 6000)
        return 0;
    if (cdd10C > 5000)
        return 1;
    if (cdd10C > 3500)
        return 2;
    if (hdd18C <= 2000)
        return 3;
    if (hdd18C <= 3000)
        return 4;
    if (hdd18C <= 4000)
        return 5;
    if (hdd18C <= 5000)
        return 6;
    if (hdd18C <= 7000)
        return 7;
    return 8;
}

bool marineTemperatures(const Monthly& meanC)
{
    const double coldest = *std::min_element(meanC.begin(), meanC.end());
    const double warmest = *std::max_element(meanC.begin(), meanC.end());
    const auto mild = std::count_if(meanC.begin(), meanC.end(), [](double t) { return t > 10.0; });
    return coldest >= -3.0 && coldest <= 18.0 && warmest < 22.0 && mild >= 4;
}

char moistureByPrecipitation(const Monthly& meanC, const Monthly& rainMm, double latitude)
{
    if (marineTemperatures(meanC)) {
        // The cold season is October to March north of the equator, April to September south of it.
        double wettestCold = 0.0;
        double driestRest = 1e9;
        for (int m = 0; m < 12; ++m) {
            const bool octoberToMarch = m >= 9 || m <= 2;
            const bool cold = latitude >= 0 ? octoberToMarch : !octoberToMarch;
            const double rain = rainMm[static_cast<std::size_t>(m)];
            if (cold)
                wettestCold = std::max(wettestCold, rain);
            else
                driestRest = std::min(driestRest, rain);
        }
        if (wettestCold >= 3.0 * driestRest)
            return 'C';
    }
    double annualMean = 0.0;
    double annualRainCm = 0.0;
    for (int m = 0; m < 12; ++m) {
        annualMean += meanC[static_cast<std::size_t>(m)] / 12.0;
        annualRainCm += rainMm[static_cast<std::size_t>(m)] / 10.0;
    }
    return annualRainCm < 2.0 * (annualMean + 7.0) ? 'B' : 'A';
}

char moistureByDewPoint(const Monthly& meanF, const Monthly& dewPointF)
{
    double depression = 0.0;
    Monthly meanC{};
    for (std::size_t m = 0; m < 12; ++m) {
        depression += (meanF[m] - dewPointF[m]) / 12.0;
        meanC[m] = (meanF[m] - 32.0) / 1.8;
    }
    if (depression >= dryDepressionF)
        return 'B';
    return marineTemperatures(meanC) ? 'C' : 'A';
}

std::string climateZoneText(int thermal, char moisture)
{
    if (thermal >= 7)
        return std::to_string(thermal);
    if (moisture == 'C' && (thermal < 3 || thermal > 5))
        moisture = 'A';
    return std::to_string(thermal) + moisture;
}

}  // namespace citydb
