#pragma once
#include "loads/mass_exchange.h"
#include "loads/surfaces.h"
#include "numerics/units.h"

namespace tarv {

// Constants of the zone heat balance (inch-pound).
constexpr float kAirSensible = 1.08f;    // Btu/h per cfm and degF
constexpr float kAirTotal = 4.5f;        // Btu/h per cfm and Btu/lb
constexpr float kMassRadiantShare = 0.8f;  // share of the radiant gain the internal mass takes up
constexpr float kPeopleRadiantShare = 0.33f;  // radiant share of people's sensible heat
constexpr float kOpaqueRadiantShare = 0.6f;   // radiant share of the opaque surfaces' conduction
constexpr float kHourlyStep = 4.0f;      // largest hourly change of a recovering zone and of the dew point

// Moist air at a dry bulb and dew point (degF) and pressure (inHg): humidity ratio (lb/lb),
// enthalpy (Btu/lb), specific volume (ft3/lb) and relative humidity (percent).
struct MoistAir {
    float w = 0.0f;
    float h = 0.0f;
    float v = 0.0f;
    float rh = 0.0f;
};
MoistAir moistAir(float dryBulb, float dewPoint, float pressure);

inline float zoneEnthalpy(float dryBulb, float dewPoint, float pressure)
{
    return moistAir(dryBulb, dewPoint, pressure).h;
}

}  // namespace tarv
