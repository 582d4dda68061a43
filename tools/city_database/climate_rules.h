#pragma once
// The rules by which the city database's tool turns its sources into records: the station's
// position as the engine takes it, the monthly statistics of a city known only from published
// climate normals, its degree-days, and the climate zone by the criteria of the climate-zone
// standard (thermal number from the degree-days, moisture letter from precipitation and
// temperature, or from the dew point where no precipitation is known).
#include <array>
#include <string>

namespace citydb {

using Monthly = std::array<double, 12>;

// ---- Position --------------------------------------------------------------------------------

// The engine takes longitudes west positive: the east-positive longitude of the sources, its sign
// turned, in (-180, 180].
double westLongitude(double eastLongitude);
// The standard time meridian of a time zone given in hours from UTC (east positive), in degrees
// west positive, as the engine takes it: -5 h gives 75, +10 h gives -150. Of the meridians 360
// degrees apart, the one within 180 degrees of the site's west-positive longitude: the engine
// corrects the clock by (longitude - meridian) / 15 hours, so a +13 h zone west of the date line
// (Apia, 171.75) takes 165, not -195, and a +12 h zone east of it (Nadi, -177.45) takes -180.
double standardMeridian(double utcOffsetHours, double siteWestLongitude);
// The five-character station field from a WMO number: its last five characters (a six-digit
// typical-year number such as 722020 keeps 22020); a shorter number gets leading zeros; a source
// without a number gives "-----".
std::string stationNumber(const std::string& wmo);

// ---- Monthly statistics from climate normals -----------------------------------------------------

// A month of a city known from normals: mean daily maximum and minimum in degrees C.
struct NormalMonth {
    double maxC = 0;
    double minC = 0;
};
// The eight statistics of the city database (inch-pound).
struct EstimatedMonth {
    double dbave = 0, avestd = 0, dbmax = 0, mxstd = 0, dpave = 0, dpstd = 0, solar = 0, wind = 0;
};
// month 0 (January) to 11.
EstimatedMonth estimateMonth(const NormalMonth& normal, double latitude, int month);

// The parts of estimateMonth, each fitted on the 594 real typical years of the database (F):
// the deviation of the daily maximum from the daily range, the latitude and the month's mean;
double maxDeviation(double dailyRangeF, double latitude, double meanF);
// the mean dew point from the mean daily minimum and the daily range;
double dewPoint(double minF, double dailyRangeF);
// the daily solar radiation (Btu/ft2) by the temperature-range method, capped at the clear-sky
// value;
double solarRadiation(double dailyRangeC, double latitude, int month);
// the extraterrestrial radiation on a horizontal surface on the month's middle day (MJ/m2 a day).
double extraterrestrialRadiation(double latitude, int month);
// The wind speed written for every month of an estimated city: the median of the real years'
// monthly means (mph).
constexpr double estimatedWind = 8.0;
// The deviations the weather form derives from a mean maximum: the mean's deviation is 0.87 of the
// maximum's, the dew point's equals the mean's.
constexpr double meanDeviationShare = 0.87;

// ---- Degree-days and climate zones ---------------------------------------------------------------

// Degree-days of a year from the monthly means and their deviations (the daily means of a month
// taken as normally distributed), F or C alike.
double degreeDays(const Monthly& mean, const Monthly& deviation, double base, bool heating);
// The thermal zone (0 to 8) from heating degree-days base 18 C and cooling degree-days base 10 C.
int thermalZone(double hdd18C, double cdd10C);
// The marine criteria on temperature: the coldest month's mean between -3 and 18 C, the warmest
// month's below 22 C and at least four months above 10 C.
bool marineTemperatures(const Monthly& meanC);
// The moisture letter by the standard's criteria from monthly means (C) and precipitation (mm):
// 'C' marine (the temperature criteria, and the wettest month of the cold season with three times
// the precipitation of the driest month of the rest of the year), 'B' dry (annual precipitation
// in cm below 2 (T + 7)), 'A' humid otherwise.
char moistureByPrecipitation(const Monthly& meanC, const Monthly& rainMm, double latitude);
// Where no precipitation is known: 'B' when the annual mean of the dew-point depression reaches
// 15 F, 'C' when the marine temperature criteria hold, 'A' otherwise (this rule gives every
// published letter of the database's US stations).
char moistureByDewPoint(const Monthly& meanF, const Monthly& dewPointF);
constexpr double dryDepressionF = 15.0;
// "4A", "3C", "7": zones 7 and 8 have no letter, the marine letter only zones 3 to 5.
std::string climateZoneText(int thermal, char moisture);

}  // namespace citydb
