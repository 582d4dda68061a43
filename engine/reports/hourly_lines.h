#pragma once

namespace tarv {

struct RunState;

// The hourly files' lines of one hour, by file (reports/hourly_files.h chooses which are written).

// Energy file, tab layout: the hour's row. Temperature file: the hour's row.
void writeHourlyEnergyRow(const RunState& run);
void writeHourlyTemperatureRow(const RunState& run);

// Energy file, "#" layout: an empty line and the weather line; every zone's line; every zone's
// thermostat line; the building's energy line.
void writeEnergyFileWeatherLine(const RunState& run);
void writeHourlyZoneLines(const RunState& run);
void writeThermostatLines(const RunState& run);
void writeHourlyEnergyLine(const RunState& run);

// Debug trace: three balance lines per zone (level 5); the weather line, two lines per surface
// and one load line per zone (above 5).
void writeBalanceTrace(const RunState& run);
void writeHourTrace(const RunState& run);

}  // namespace tarv
