#pragma once

namespace tarv {

// Conversions from the engine's inch-pound units to the SI units of the reports. The engine
// computes in inch-pound units; a run whose units word is "SI" converts values as they are
// printed (reports/report_units.h chooses by the units word).

constexpr float kSquareMetresPerSquareFoot = 0.09290304f;
constexpr float kSquareFeetPerSquareMetre = 10.76391f;      // a per-sq.ft. figure to per sq.m.
constexpr float kGigajoulesPerMBtu = 1.055056f;             // also MJ per kBtu
constexpr float kKilowattsPerKbtuh = 0.2930711f;            // also W per Btu/h
constexpr float kLitresPerSecondPerCfm = 0.4719f;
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

}  // namespace tarv
