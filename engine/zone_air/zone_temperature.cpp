// Gain split, balance temperature, zone air temperature, sensible load and internal mass.
#include "zone_air/zone_air.h"

#include "blocks/run_state.h"
#include "zone_air/zone_constants.h"

#include <algorithm>

namespace tarv {

namespace {

// The mass's coupling to the air over the hour, and the share of its radiant gain that it hands
// on to the air within the hour (loads/mass_exchange.h).
float massCoupling(const LOADSV& s, int z) { return HMASS * s.ZAMASS[z] * s.ZMFAC[z]; }
float radiantPassedOn(const LOADSV& s, int z) { return kMassRadiantShare * s.ZHOUR[z].Qrad * (1.0f - s.ZMFAC[z]); }

}  // namespace

float gainsInLoad(const LOADSV& s, int z)
{
    const ZoneHour& zh = s.ZHOUR[z];
    const float radiant = s.SPLRAD[z] * zh.QLE + kPeopleRadiantShare * zh.QPS + s.ZQTRAN[z];
    return zh.Qconv + (1.0f - kMassRadiantShare * s.ZMFAC[z]) * radiant;
}

float sensibleLoadAtZoneTemperature(LOADSV& s, int z)
{
    ZoneHour& zh = s.ZHOUR[z];
    zh.Qm = massCoupling(s, z) * (s.TMASS[z] - s.TZONE[z]) + radiantPassedOn(s, z);
    return zh.G * (zh.Tbal - s.TZONE[z]);
}

float mixedWithOutdoorAir(const ZoneHour& zh, float flow, float outdoor)
{
    const float air = kAirSensible * flow;
    return zh.Tbal + (outdoor - zh.Tbal) * (air / (zh.G + air));
}

bool floatsInDeadBand(const ZoneHour& zh, float balance)
{
    return balance >= zh.tbot && balance <= zh.tup;
}

float heldTemperature(const ZoneHour& zh, float balance)
{
    // Recovery: a system drives its zone towards the set point by at most 4 degF an hour, and the
    // load it meets is the difference to the balance. A zone that moves by itself takes its
    // balance, however far that lies.
    if (floatsInDeadBand(zh, balance))
        return balance;
    if (balance < zh.tbot)
        return zh.tbot > zh.Told + kHourlyStep ? std::max(zh.Told + kHourlyStep, balance) : zh.tbot;
    return zh.tup < zh.Told - kHourlyStep ? std::min(zh.Told - kHourlyStep, balance) : zh.tup;
}

void zoneTemperature(RunState& run, int z)
{
    LOADSV& s = run.loads;
    ZoneHour& zh = s.ZHOUR[z];
    // Each gain splits into a convective share that reaches the air and a radiant share; the two
    // add up to the whole gain.
    zh.Qconv = s.SPLCNV[z] * zh.QLE + (1.0f - kPeopleRadiantShare) * zh.QPS;
    zh.Qrad = s.SPLRAD[z] * zh.QLE + kPeopleRadiantShare * zh.QPS + kOpaqueRadiantShare * s.ZQOPQ[z] + s.ZQTRAN[z];
    zh.Qair = (1.0f - kOpaqueRadiantShare) * s.ZQOPQ[z] + s.ZQGLAS[z] + zh.Qconv + zh.QIS;
    zh.Qtot = zh.Qrad + zh.Qair;

    zh.As = run.wxstat.TAVG[s.MONTH] >= kSummerMean ? s.ZASUMR[z] : s.ZAWINT[z];
    const float C = s.ZCAP[z];
    const float mass = massCoupling(s, z);

    // The sensible load at the hour's start temperature counts every gain once: the air gain, the
    // share of the radiant gain that the internal mass does not take up, and the heat the mass
    // gives the air over the hour. The surface block took the envelope's flows, and the air gain
    // its infiltration, at that temperature. At zone temperature T the load falls by G per
    // degree: the air's own capacity, the coupling to the mass, the envelope's conductances of
    // the hour and the infiltration. The balance temperature is the one at which the load is 0,
    // and the load at any T is G (Tbal - T).
    const float atStart = zh.Qair + (1.0f - kMassRadiantShare) * zh.Qrad + radiantPassedOn(s, z) +
                          mass * (s.TMASS[z] - zh.Told);
    zh.G = C + mass + s.ZUAOPH[z] + s.ZUAGLH[z] + kAirSensible * zh.CFMi;
    zh.Tbal = zh.Told + atStart / zh.G;
    s.TZONE[z] = heldTemperature(zh, zh.Tbal);
    zh.Q = sensibleLoadAtZoneTemperature(s, z);
    // The load as first computed, which the outdoor air and the ventilation tests follow: the load
    // at the temperature the system holds the zone at, or, while the zone floats between its set
    // points, the heat its air gains at its start temperature.
    zh.Q0 = s.TZONE[z] == zh.Tbal ? atStart : zh.Q;
}

void massTemperature(RunState& run, int z)
{
    LOADSV& s = run.loads;
    ZoneHour& zh = s.ZHOUR[z];
    zh.Tm0 = s.TMASS[z];
    s.TMASS[z] = s.TMASS[z] + (kMassRadiantShare * zh.Qrad - zh.Qm) / s.ZMCAP[z];
}

}  // namespace tarv
