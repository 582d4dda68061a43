// Set points, internal gains with daylight dimming, and infiltration of a zone's hour.
#include "zone_air/zone_air.h"

#include "numerics/psychrometrics.h"
#include "blocks/run_state.h"
#include "zone_air/zone_constants.h"

#include <algorithm>

namespace tarv {

namespace {

float profileValue(const RunState& run, int kind, int z)
{
    const BLDG& b = run.bldg;
    const LOADSV& s = run.loads;
    return b.PROF[kind][b.ZPROF[kind][z]][s.IHR][s.DAYTYP];
}

void setPoints(RunState& run, int z, ZoneHour& zh)
{
    if (run.runctl.IRUN == kPassiveRun) {
        zh.tup = 212.0f;
        zh.tbot = -40.0f;
        return;
    }
    zh.tup = profileValue(run, kCoolingThermostatProfile, z);
    zh.tbot = profileValue(run, kHeatingThermostatProfile, z);
}

// People, lights and receptacles of the hour; daylight dims the lights of a daylit zone.
void useGains(RunState& run, int z, ZoneHour& zh)
{
    LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    if (s.NOUSE == 1)
        return;
    zh.N = b.ZLOAD[kPeopleUse][z] * profileValue(run, kOccupancyProfile, z);
    zh.PL = b.ZLOAD[kLightingUse][z] * profileValue(run, kLightsProfile, z);
    zh.PE = b.ZRECP[z] * profileValue(run, kReceptacleProfile, z);
    if (zh.PL > 0.0f && run.wxhour.NIGHT == 0 && b.ZDAYL[z] == 'Y' && b.ZTFC[z] >= 1.0f) {
        const float dimmed = std::min(s.ZDAYIL[z] / b.ZTFC[z], 1.0f) * s.ZDLFR[z];
        const float lights = (1.0f - dimmed) * zh.PL;
        s.YDLSAV += (zh.PL - lights) * s.HRWGHT;
        zh.PL = lights;
    }
    s.YLTKWH += zh.PL * s.HRWGHT;
    s.YEQKWH += zh.PE * s.HRWGHT;
    s.HRLITE += zh.PL;
    s.HRRECP += zh.PE;
    zh.QLE = (zh.PL + zh.PE) * kBtuPerKwh;
    zh.QPS = s.QPSEN * zh.N;
    zh.QPL = s.QPLAT * zh.N;
}

// Infiltration by the hour's factor; its latent heat only when warmer outdoor air brings it.
void infiltration(RunState& run, int z, ZoneHour& zh)
{
    LOADSV& s = run.loads;
    WXHOUR& wx = run.wxhour;
    zh.CFMi = s.FINF * s.ZINFC[z];
    zh.QIS = kAirSensible * zh.CFMi * (wx.DB - zh.Told);
    float total = zh.QIS;
    if (zh.QIS > 0.0f && run.runctl.IRUN != kPassiveRun) {
        s.HINT = zoneEnthalpy(zh.Told, s.DPZONE[z], wx.PB);
        total = std::max(kAirTotal * zh.CFMi * (wx.HEXT - s.HINT), zh.QIS);
    }
    zh.QIL = total > zh.QIS ? total - zh.QIS : 0.0f;
    zh.QLAT = zh.QPL + zh.QIL;
}

}  // namespace

void zoneGains(RunState& run, int z)
{
    LOADSV& s = run.loads;
    ZoneHour& zh = s.ZHOUR[z];
    zh = ZoneHour{};
    zh.Told = s.TZONE[z];
    setPoints(run, z, zh);
    useGains(run, z, zh);
    infiltration(run, z, zh);
}

}  // namespace tarv
