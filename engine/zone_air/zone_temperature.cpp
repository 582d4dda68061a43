// Gain split, balance temperature, zone air temperature, sensible load and internal mass.
#include "zone_air/zone_air.h"

#include "blocks/run_state.h"
#include "zone_air/zone_constants.h"

#include <algorithm>

namespace tarv {

namespace {

float withinBand(float t, float low, float high)
{
    if (t < low)
        return low;
    if (t > high)
        return high;
    return t;
}

float withinHourlyStep(float t, float previous)
{
    return withinBand(t, previous - kHourlyStep, previous + kHourlyStep);
}

}  // namespace

float sensibleLoadAtZoneTemperature(LOADSV& s, int z)
{
    ZoneHour& zh = s.ZHOUR[z];
    zh.Qm = HMASS * s.ZAMASS[z] * (s.TMASS[z] - s.TZONE[z]);
    return zh.Qair + (1.0f - kMassRadiantShare) * zh.Qrad + zh.Qm;
}

void zoneTemperature(RunState& run, int z)
{
    LOADSV& s = run.loads;
    const WXHOUR& wx = run.wxhour;
    ZoneHour& zh = s.ZHOUR[z];
    // Each gain splits into a convective share that reaches the air and a radiant share; the two
    // add up to the whole gain.
    zh.Qconv = s.SPLCNV[z] * zh.QLE + (1.0f - kPeopleRadiantShare) * zh.QPS;
    zh.Qrad = s.SPLRAD[z] * zh.QLE + kPeopleRadiantShare * zh.QPS + kOpaqueRadiantShare * s.ZQOPQ[z] + s.ZQTRAN[z];
    zh.Qair = (1.0f - kOpaqueRadiantShare) * s.ZQOPQ[z] + s.ZQGLAS[z] + zh.Qconv + zh.QIS;
    zh.Qtot = zh.Qrad + zh.Qair;
    s.GAINMX[z] = std::max(s.GAINMX[z], zh.Qtot);
    s.GAINMN[z] = std::min(s.GAINMN[z], zh.Qtot);

    zh.As = run.wxstat.TAVG[s.MONTH] >= kSummerMean ? s.ZASUMR[z] : s.ZAWINT[z];
    const float M = s.ZAMASS[z];
    const float C = s.ZCAP[z];
    const float airFlow = kAirSensible * zh.CFMi;
    zh.Tbal = (C * zh.Told + HMASS * M * s.TMASS[z] + zh.Qconv + kSurfaceFilm * s.ZATSO[z] +
               (airFlow + s.ZUAGL[z]) * wx.DB) /
              (C + HMASS * M + kSurfaceFilm * zh.As + s.ZUAGL[z] + airFlow);
    s.TZONE[z] = withinHourlyStep(withinBand(zh.Tbal, zh.tbot, zh.tup), zh.Told);

    // The load counts the radiant gain once: the internal mass takes up its share and hands it
    // to the air through Qm, the rest reaches the air at once.
    zh.Q = sensibleLoadAtZoneTemperature(s, z);
    zh.Q0 = zh.Q;

    // Runaway guard: a load far beyond the gains seen so far moves the zone by the mass alone.
    bool runaway = false;
    if (zh.Q > 0.0f && zh.Q > 1.1f * s.GAINMX[z]) {
        s.GAINMX[z] = 1.1f * zh.Q;
        runaway = true;
    } else if (zh.Q < 0.0f && zh.Q < 1.1f * s.GAINMN[z]) {
        s.GAINMN[z] = 1.1f * zh.Q;
        runaway = true;
    }
    if (runaway)
        s.TZONE[z] = zh.Told + zh.Qm / C;
    s.TZONE[z] = withinBand(withinHourlyStep(s.TZONE[z], zh.Told), zh.tbot, zh.tup);
}

void massTemperature(RunState& run, int z)
{
    LOADSV& s = run.loads;
    ZoneHour& zh = s.ZHOUR[z];
    zh.Tm0 = s.TMASS[z];
    // One hour's exchange never carries the mass past its balance with the air: with little mass
    // for its surface the step would overshoot and swing wider every hour.
    const float capacity = std::max(s.ZMCAP[z], HMASS * s.ZAMASS[z]);
    s.TMASS[z] = s.TMASS[z] + (kMassRadiantShare * zh.Qrad - zh.Qm) / capacity;
}

}  // namespace tarv
