#pragma once

namespace tarv {

// Conversions from the engine's inch-pound units to the SI units of the reports. The engine
// computes in inch-pound units; a run whose units word is "SI" converts values as they are
// printed, through the one helper ReportUnits below (reports/report_units.h and the year close
// choose it by the units word).

constexpr float kSquareMetresPerSquareFoot = 0.09290304f;
constexpr float kSquareMetresPerSquareFootShort = 0.0929f;
constexpr float kSquareFeetPerSquareMetre = 10.76391f;      // a per-sq.ft. figure to per sq.m.
constexpr float kGigajoulesPerMBtu = 1.055056f;             // also MJ per kBtu
constexpr float kKilowattsPerKbtuh = 0.2930711f;            // also W per Btu/h
constexpr float kLitresPerSecondPerCfm = 0.4719f;
constexpr float kLitresPerSecondPerGallonMinute = 0.0631f;
constexpr float kSquareCmPerSquareInch = 6.4516f;
constexpr float kMegajoulesPerSqMPerKbtuPerSqFt = 11.35653f;
// Site energy of electricity, MBtu per kWh.
constexpr float kSiteMBtuPerKwh = 0.003413f;

// Factors within the inch-pound units.
constexpr float kBtuPerKwh = 3413.0f;    // also Btu/h per kW
constexpr float kKbtuPerKwh = 3.413f;    // also kBtu/h per kW
constexpr float kBtuPerKbtu = 1000.0f;
constexpr float kKbtuPerMbtu = 1000.0f;
constexpr float kBtuPerMbtu = 1000000.0f;
constexpr float kMbtuPerBtu = 1.0e-6f;
constexpr float kWattsPerKilowatt = 1000.0f;

constexpr float celsiusOf(float fahrenheit) { return (fahrenheit - 32.0f) / 1.8f; }
constexpr float kelvinDifferenceOf(float fahrenheitDifference) { return fahrenheitDifference / 1.8f; }
constexpr float kilopascalsOf(float inchesOfMercury) { return inchesOfMercury * 3.37685f; }
constexpr float metresPerSecondOf(float mph) { return mph * 0.44704f; }
constexpr float metresOf(float feet) { return feet * 0.3048f; }
// Daily radiation, Btu/ft2 to kJ/m2.
constexpr float kilojoulesPerSquareMetreOf(float btuPerSquareFoot) { return btuPerSquareFoot * 11.35653f; }
// Yearly radiation, Btu/ft2 to MJ/m2.
constexpr float megajoulesPerSquareMetreOf(float btuPerSquareFoot) { return btuPerSquareFoot * 0.01135653f; }
// Irradiance, Btu/h ft2 to W/m2.
constexpr float wattsPerSquareMetreOf(float btuPerHourSquareFoot) { return btuPerHourSquareFoot * 3.154591f; }

// The units of a report: every value is held in inch-pound units and converted as it is printed
// when the run's units word is "SI".
struct ReportUnits {
    bool si = false;

    float temperature(float f) const { return si ? celsiusOf(f) : f; }
    float difference(float f) const { return si ? kelvinDifferenceOf(f) : f; }
    float pressure(float inHg) const { return si ? kilopascalsOf(inHg) : inHg; }
    float dailySolar(float btu) const { return si ? kilojoulesPerSquareMetreOf(btu) : btu; }
    float yearlySolar(float btu) const { return si ? megajoulesPerSquareMetreOf(btu) : btu; }
    float irradiance(float btuh) const { return si ? wattsPerSquareMetreOf(btuh) : btuh; }
    float wind(float mph) const { return si ? metresPerSecondOf(mph) : mph; }
    float elevation(float feet) const { return si ? metresOf(feet) : feet; }

    // The hourly weather file converts irradiance and wind with factors of its own, rounded to
    // fewer digits than the reports'.
    float hourlyIrradiance(float btuh) const { return si ? btuh * 3.155f : btuh; }
    float hourlyWind(float mph) const { return si ? mph * 0.447f : mph; }
    // The hourly energy file's tab layout has a rounded factor of its own too.
    float tabIrradiance(float btuh) const { return si ? btuh * 3.1546f : btuh; }

    float energy(float kbtu) const { return si ? kbtu * kGigajoulesPerMBtu : kbtu; }  // kBtu to MJ
    float load(float btuh) const { return si ? btuh * kKilowattsPerKbtuh : btuh; }      // Btu/h to W
    float airFlow(float cfm) const { return si ? cfm * kLitresPerSecondPerCfm : cfm; }
    float slope(float btuhPerF) const { return si ? btuhPerF * kKilowattsPerKbtuh * 1.8f : btuhPerF; }

    // The year end's tables.
    float area(float sqft) const { return si ? sqft * kSquareMetresPerSquareFoot : sqft; }
    // The zone design and cost tables have always printed areas with a shorter factor.
    float tableArea(float sqft) const { return si ? sqft * kSquareMetresPerSquareFootShort : sqft; }
    float perArea(float perSqft) const { return si ? perSqft * kSquareFeetPerSquareMetre : perSqft; }
    float intensity(float kbtuPerSqft) const { return si ? kbtuPerSqft * kMegajoulesPerSqMPerKbtuPerSqFt : kbtuPerSqft; }
    float waterFlow(float gpm) const { return si ? gpm * kLitresPerSecondPerGallonMinute : gpm; }
    float ductArea(float sqin) const { return si ? sqin * kSquareCmPerSquareInch : sqin; }
};

}  // namespace tarv
