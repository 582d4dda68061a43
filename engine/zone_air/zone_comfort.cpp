// Mean radiant and operative temperature with the comfort counters, the zone's dew point and
// humidity, and the month's hot-day and cold-day records.
#include "zone_air/zone_air.h"

#include "blocks/run_state.h"
#include "zone_air/zone_constants.h"

#include <algorithm>

namespace tarv {

void zoneComfort(RunState& run, int z)
{
    LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    s.TMRT[z] = (s.TMASS[z] * s.ZAMASS[z] + s.ZATSI[z]) / s.ZAENCL[z];
    s.TOPER[z] = 0.33f * s.TZONE[z] + 0.67f * s.TMRT[z];
    if (s.NOUSE != 0 || !(b.PROF[kOccupancyProfile][b.ZPROF[kOccupancyProfile][z]][s.IHR][s.DAYTYP] > 0.0f))
        return;
    const float w = s.HRWGHT;
    if (s.TOPER[z] > s.TCOMHI) {
        s.ZHOTD[z] += (s.TOPER[z] - s.TCOMHI) * w;
        s.ZHOTH[z] += w;
    } else if (s.TOPER[z] < s.TCOMLO) {
        s.ZCOLDD[z] += (s.TCOMLO - s.TOPER[z]) * w;
        s.ZCOLDH[z] += w;
    } else {
        s.ZCOMFH[z] += w;
    }
}

void zoneHumidity(RunState& run, int z)
{
    LOADSV& s = run.loads;
    const WXHOUR& wx = run.wxhour;
    ZoneHour& zh = s.ZHOUR[z];
    float dew;
    if (run.runctl.IRUN == kPassiveRun) {
        // The floating zone's air is a mean of the outdoor air it takes in and its own air of the
        // hour before, with the water its people give off: its dew point settles QLAT / 1000 degF
        // above the outdoor dew point. One that falls to the outdoor dew point is lifted 1 degF
        // above it, so a zone without a latent gain stays within that degree above the outdoor air's.
        dew = 0.75f * wx.DP + 0.25f * s.DPZONE[z] + 0.75f * zh.QLAT / 1000.0f;
        if (dew >= s.TZONE[z])
            dew = s.TZONE[z] - 0.5f;
        if (dew <= wx.DP)
            dew = wx.DP + 1.0f;
    } else {
        // A zone with a system takes the outdoor dew point whole and a quarter of its own, held at
        // least 15 degF below its air: its latent loads and energy figures rest on this rule.
        dew = wx.DP + 0.75f * zh.QLAT / 1000.0f + 0.25f * s.DPZONE[z];
        if (zh.L > 0.0f)
            dew = s.ZTSUP[z] + 5.0f * (1.0f - s.SHRRM[z]);
        dew = std::min(dew, s.TZONE[z] - 15.0f);
    }
    s.DPZONE[z] = std::min(std::max(dew, s.DPZONE[z] - kHourlyStep), s.DPZONE[z] + kHourlyStep);
    // Whatever the limits above did (the passive floor above the outdoor dew point, the hourly
    // step), the air holds no more water than saturates it at the zone's temperature.
    s.DPZONE[z] = std::min(s.DPZONE[z], s.TZONE[z]);
    const MoistAir air = moistAir(s.TZONE[z], s.DPZONE[z], wx.PB);
    s.RHZONE[z] = air.rh;
    zh.Wz = air.w;
    zh.Vz = air.v;
    s.WZONE[z] = air.w * s.ZVOL[z] / air.v;
}

namespace {

using DayRecord = float[kMaxZones + 1][kHoursPerDay + 1];

// The zone's air, radiant and operative temperatures and humidity, and the outdoor dry bulb, at
// hour h of the month's record day.
void recordHour(const LOADSV& s, int z, int h, float dryBulb, float (&outdoor)[kHoursPerDay + 1], DayRecord& air,
                DayRecord& radiant, DayRecord& operative, DayRecord& humidity)
{
    outdoor[h] = dryBulb;
    air[z][h] = s.TZONE[z];
    radiant[z][h] = s.TMRT[z];
    operative[z][h] = s.TOPER[z];
    humidity[z][h] = s.RHZONE[z];
}

}  // namespace

void hotAndColdDayRecords(RunState& run, int z)
{
    LOADSV& s = run.loads;
    const WXHOUR& wx = run.wxhour;
    const int h = s.IHR;
    if (wx.DAYRNK == 31 || wx.DB == run.extremes.DBMAX[h])
        recordHour(s, z, h, wx.DB, s.HOTDB, s.HOTTZ, s.HOTMRT, s.HOTOP, s.HOTRH);
    if (wx.DAYRNK == 1 || wx.DB == run.extremes.DBMIN[h])
        recordHour(s, z, h, wx.DB, s.COLDDB, s.COLDTZ, s.COLDMR, s.COLDOP, s.COLDRH);
}

}  // namespace tarv
