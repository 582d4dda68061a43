// Natural ventilation, mechanical outdoor air and the free-cooling outcome of a zone's hour.
#include "zone_air/zone_air.h"

#include "blocks/run_state.h"
#include "zone_air/zone_constants.h"

#include <algorithm>

namespace tarv {

namespace {

// Whether natural ventilation is tried this hour.
enum class NaturalVentilation { Ventilate, Closing, PassOn };

NaturalVentilation naturalVentilationCase(const RunState& run, const ZoneHour& zh)
{
    const LOADSV& s = run.loads;
    const WXHOUR& wx = run.wxhour;
    const float Tbal = zh.Tbal;
    if (run.runctl.IRUN == kPassiveRun) {
        if (Tbal <= s.TCOMHI && wx.DB > Tbal)
            return NaturalVentilation::Closing;
        if ((wx.TDAY < s.TCOMLO && Tbal < s.TCOMLO && wx.DB < Tbal) || (Tbal > s.TCOMHI && wx.DB > Tbal))
            return NaturalVentilation::PassOn;
        return NaturalVentilation::Ventilate;
    }
    if (zh.Q0 < 0.0f || wx.DB >= zh.tup || floatsInDeadBand(zh, Tbal))
        return NaturalVentilation::PassOn;
    return NaturalVentilation::Ventilate;
}

// Natural ventilation; returns false when the zone goes on to mechanical outdoor air.
bool naturalVentilation(RunState& run, int z)
{
    LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    const WXHOUR& wx = run.wxhour;
    ZoneHour& zh = s.ZHOUR[z];
    const NaturalVentilation what = naturalVentilationCase(run, zh);
    if (what == NaturalVentilation::PassOn)
        return false;
    float Tnv = zh.Tbal;
    if (what == NaturalVentilation::Ventilate) {
        zh.Vn = s.FINF * b.ZNVCFM[z];
        Tnv = mixedWithOutdoorAir(zh, zh.Vn, wx.DB);
        if (Tnv > s.TCOMHI && Tnv > zh.Tbal)
            return false;  // the outdoor air would only warm the zone
        s.TZONE[z] = Tnv;
        if ((wx.TDAY < s.TCOMLO && Tnv < s.TCOMLO && Tnv < zh.Tbal) || (Tnv > s.TCOMHI && Tnv > zh.Tbal))
            s.TZONE[z] = zh.Tbal;
    }
    zh.Q = sensibleLoadAtZoneTemperature(s, z);
    // A zone that falls back to its balance takes no outdoor air.
    if (Tnv != s.TZONE[z])
        zh.Vn = 0.0f;
    s.VENCFM[z] = zh.Vn;
    takeFreeCooling(run, z);
    return true;
}

}  // namespace

float partLoadShare(const LOADSV& s, int z, float load)
{
    if (load > 0.0f)
        return s.SCLMAX[z] > 0.0f ? load / s.SCLMAX[z] : 1.0f;
    if (load < 0.0f)
        return load / s.HTGDES[z];
    return 0.0f;
}

namespace {

void mechanicalOutdoorAir(RunState& run, int z)
{
    LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    const WXHOUR& wx = run.wxhour;
    ZoneHour& zh = s.ZHOUR[z];
    if (b.ZLOAD[kOutdoorAirUse][z] != 0.0f) {
        const float p = std::min(partLoadShare(s, z, zh.Q0), 1.0f);
        s.VENCFM[z] = b.ZOAFLG[z] == 0 ? b.ZLOAD[kOutdoorAirUse][z] * s.CFMMAX[z] * p : p * b.ZLOAD[kOutdoorAirUse][z];
        s.CFMMAX[z] = std::max(s.CFMMAX[z], s.VENCFM[z]);
    }
    if (run.runctl.IRUN != kPassiveRun)
        return;  // the system load takes the outdoor air into the zone's balance
    if (s.VENCFM[z] != 0.0f) {
        s.TZONE[z] = mixedWithOutdoorAir(zh, s.VENCFM[z], wx.DB);
        zh.Q = sensibleLoadAtZoneTemperature(s, z);
    }
    takeFreeCooling(run, z);
}

}  // namespace

void takeFreeCooling(RunState& run, int z)
{
    LOADSV& s = run.loads;
    ZoneHour& zh = s.ZHOUR[z];
    s.ECOHRS[z] += s.HRWGHT;
    zh.freeCooling = 1;
    zh.L = 0.0f;
    zh.QVS = 0.0f;
    zh.QVT = 0.0f;
    zh.QVL = 0.0f;
}

void zoneVentilation(RunState& run, int z)
{
    LOADSV& s = run.loads;
    s.VENCFM[z] = 0.0f;
    if (run.bldg.ZNVENT[z] == 'Y' && naturalVentilation(run, z))
        return;
    mechanicalOutdoorAir(run, z);
}

}  // namespace tarv
