#pragma once

namespace tarv {

struct LOADSV;
struct RunState;
struct ZoneHour;

// The zone air steps of one zone in the simulated hour; the working values go to ZHOUR[z].

// Set points of the hour, the use-profile gains with daylight dimming, and infiltration.
void zoneGains(RunState& run, int z);

// Gain split, balance temperature, zone air temperature and sensible load.
void zoneTemperature(RunState& run, int z);

// Natural ventilation and mechanical outdoor air. May end in the free-cooling outcome.
void zoneVentilation(RunState& run, int z);

// The free-cooling outcome: the zone is cooled or floats on outdoor air alone; its system load
// and its ventilation heat are 0 for the hour.
void takeFreeCooling(RunState& run, int z);

// The zone's sensible load at its present air temperature, G (Tbal - TZONE): the heat that must
// be taken from the air to hold it there this hour. Sets ZHOUR[z].Qm, the heat the internal mass
// gives the air, and returns the load.
float sensibleLoadAtZoneTemperature(LOADSV& s, int z);

// The temperature at which the zone balances with `flow` cfm of air at `outdoor` degF brought in
// besides its own flows. No air flow is negative, so the result lies between the zone's balance
// and `outdoor`.
float mixedWithOutdoorAir(const ZoneHour& zh, float flow, float outdoor);

// Whether a zone balancing at `balance` floats between its set points this hour, without load.
bool floatsInDeadBand(const ZoneHour& zh, float balance);

// The temperature the zone ends the hour at when it balances at `balance`: the balance itself
// while it lies between the set points, else the set point its system holds.
float heldTemperature(const ZoneHour& zh, float balance);

// The share of the hour's internal and solar gains that entered the hour's sensible load: the
// convective gains, and of the radiant gains the share that reaches the air within the hour
// (what the internal mass does not take up and what it hands on within the hour).
float gainsInLoad(const LOADSV& s, int z);

// The share of the zone's design load that a load is (cooling loads over SCLMAX, heating loads
// over HTGDES); outdoor air and fans follow it. A zone without a positive cooling estimate runs
// at full share.
float partLoadShare(const LOADSV& s, int z, float load);

// The internal mass temperature after the hour.
void massTemperature(RunState& run, int z);

// Mean radiant and operative temperature and the month's comfort counters.
void zoneComfort(RunState& run, int z);

// Zone dew point and relative humidity, and the water of the zone air.
void zoneHumidity(RunState& run, int z);

// The month's hot-day and cold-day records of the hour.
void hotAndColdDayRecords(RunState& run, int z);

}  // namespace tarv
