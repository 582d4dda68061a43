// The zone's system load: heating or cooling need, economizer, evaporative cooler and the
// latent load of the outdoor air.
#include "systems/systems.h"

#include "blocks/run_state.h"
#include "zone_air/zone_air.h"
#include "zone_air/zone_constants.h"

#include <algorithm>

namespace tarv {

namespace {

constexpr int kEvaporativeCooler = 15;

// A zone of the evaporative cooler type is cooled by supply air at the evaporative temperature;
// returns true when that holds the zone at or below its cooling set point. The cooler's air
// follows the zone's own sensible load: a zone whose load is only the hot outdoor air's (its
// balance lies below the temperature held) needs no cooler, which then moves no air.
bool evaporativeCooling(RunState& run, int z)
{
    LOADSV& s = run.loads;
    const WXHOUR& wx = run.wxhour;
    ZoneHour& zh = s.ZHOUR[z];
    const float share = partLoadShare(s, z, std::max(zh.Q, 0.0f));
    const float T = mixedWithOutdoorAir(zh, share * s.CFMMAX[z], s.TEVAP);
    if (T > zh.tup)
        return false;
    float t = std::min(std::max(T, zh.Told - kHourlyStep), zh.Told + kHourlyStep);
    s.TZONE[z] = std::min(std::max(t, zh.tbot), zh.tup);
    zh.Q = sensibleLoadAtZoneTemperature(s, z);
    zh.evapDewPoint = 2.0f * wx.WB - s.TEVAP;
    return true;
}

}  // namespace

void systemLoad(RunState& run, int z)
{
    LOADSV& s = run.loads;
    const WXHOUR& wx = run.wxhour;
    ZoneHour& zh = s.ZHOUR[z];
    // The outdoor air enters the zone's balance. A zone whose balance lies between its set
    // points floats there without load, with or without outdoor air; else its system holds it at
    // the set point and meets the sensible load there.
    const float balance = mixedWithOutdoorAir(zh, s.VENCFM[z], wx.DB);
    s.TZONE[z] = heldTemperature(zh, balance);
    const bool floating = s.TZONE[z] == balance;
    zh.Q = sensibleLoadAtZoneTemperature(s, z);
    zh.QVS = kAirSensible * s.VENCFM[z] * (wx.DB - s.TZONE[z]);
    zh.L = zh.Q + zh.QVS;
    if (floating) {
        zh.L = 0.0f;
        zh.Q = 0.0f;
    }
    if (zh.L <= 0.0f) {
        zh.QPL = 0.0f;  // no cooling: the people's latent heat is no load
        return;
    }
    if (wx.DB < s.ECONLT[z]) {
        takeFreeCooling(run, z);
        return;
    }
    if (run.bldg.ZHVAC[z] == kEvaporativeCooler && evaporativeCooling(run, z)) {
        takeFreeCooling(run, z);
        return;
    }
    if (s.VENCFM[z] == 0.0f)
        return;
    s.HINT = zoneEnthalpy(s.TZONE[z], s.DPZONE[z], wx.PB);
    zh.QVT = wx.HEXT > s.HINT ? kAirTotal * s.VENCFM[z] * (wx.HEXT - s.HINT) : 0.0f;
    zh.QVL = zh.QVT > zh.QVS ? zh.QVT - zh.QVS : 0.0f;
    zh.L = zh.Q + zh.QLAT + zh.QVT;
}

}  // namespace tarv
