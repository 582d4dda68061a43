#pragma once
#include "io/channel.h"

namespace tarv {

// Channel numbers of the run and the files they serve (names relative to the temp folder).
enum ChannelNumber {
    kInputChannel = 3,              // Kcalc$.tmp, then the code tables, LTSHLF.DAT, detail.hry
    kRecordedWeatherChannel = 4,    // Kcalc$.tmy
    kProjectChannel = 5,            // Kcalc$.inp
    kSimReportChannel = 6,          // Sim$.out
    kMonitorChannel = 7,            // Monitor.txt
    kWeatherReportChannel = 8,      // Kcalc$.wth
    kComfortReportChannel = 9,      // Kcalc$.flt
    kWeatherSummaryChannel = 10,    // Kweth$.sum
    kHourlyEnergyChannel = 11,      // Kcalc$.hry
    kDebugTraceChannel = 12,        // Kcalc$.tst
    kHourlyWeatherChannel = 13,     // Kweth$.hry
    kHourlyTemperatureChannel = 14, // Ktemp$.hry
    kWeatherSequenceChannel = 15,   // weather/Sequence-Normal.txt or weather/Sequence-LeapYr.txt
};

namespace files {
inline constexpr const char* kRunParameters = "Kcalc$.tmp";
inline constexpr const char* kRecordedWeather = "Kcalc$.tmy";
inline constexpr const char* kProject = "Kcalc$.inp";
inline constexpr const char* kSimReport = "Sim$.out";
inline constexpr const char* kMonitor = "Monitor.txt";
inline constexpr const char* kWeatherReport = "Kcalc$.wth";
inline constexpr const char* kComfortReport = "Kcalc$.flt";
inline constexpr const char* kWeatherSummary = "Kweth$.sum";
inline constexpr const char* kHourlyEnergy = "Kcalc$.hry";
inline constexpr const char* kDebugTrace = "Kcalc$.tst";
inline constexpr const char* kHourlyWeather = "Kweth$.hry";
inline constexpr const char* kHourlyTemperature = "Ktemp$.hry";
inline constexpr const char* kHvac90 = "HVAC-Eff-90.txt";
inline constexpr const char* kHvacGreen = "HVAC-Eff-gb.txt";
inline constexpr const char* kCodesFolder = "..\\Codes\\";
inline constexpr const char* kHeatingFuel = "..\\codes\\HTfuel.txt";
inline constexpr const char* kDaylightDatabase = "LTSHLF.DAT";
inline constexpr const char* kDetailLevel = "detail.hry";
inline constexpr const char* kSequenceNormal = "weather/Sequence-Normal.txt";
inline constexpr const char* kSequenceLeapYear = "weather/Sequence-LeapYr.txt";
}  // namespace files

// The run's table of open files (one per numbered channel 3..15).
struct Channels {
    Channel unit[16];

    Channel& operator[](int number) { return unit[number]; }
    Channel& input() { return unit[kInputChannel]; }
    Channel& recordedWeather() { return unit[kRecordedWeatherChannel]; }
    Channel& project() { return unit[kProjectChannel]; }
    Channel& simReport() { return unit[kSimReportChannel]; }
    Channel& monitor() { return unit[kMonitorChannel]; }
    Channel& weatherReport() { return unit[kWeatherReportChannel]; }
    Channel& comfortReport() { return unit[kComfortReportChannel]; }
    Channel& weatherSummary() { return unit[kWeatherSummaryChannel]; }
    Channel& hourlyEnergy() { return unit[kHourlyEnergyChannel]; }
    Channel& debugTrace() { return unit[kDebugTraceChannel]; }
    Channel& hourlyWeather() { return unit[kHourlyWeatherChannel]; }
    Channel& hourlyTemperature() { return unit[kHourlyTemperatureChannel]; }
    Channel& weatherSequence() { return unit[kWeatherSequenceChannel]; }

    // Hands every file written so far to the system; a failed write ends the run.
    void flushAll()
    {
        for (Channel& c : unit)
            c.flush();
    }
    // Closes every file without looking at the result: for a run that is ending already.
    void closeAll()
    {
        for (Channel& c : unit)
            c.closeQuietly();
    }
};

}  // namespace tarv
