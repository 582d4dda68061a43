// Load components, the zone's peaks and design values, and the hour sums of the loads.
#include "systems/systems.h"

#include "blocks/run_state.h"
#include "loads/design_estimate.h"
#include "zone_air/zone_air.h"
#include "zone_air/zone_constants.h"

#include <algorithm>
#include <cmath>

namespace tarv {

namespace {

void coolingHour(RunState& run, int z, float sensible)
{
    LOADSV& s = run.loads;
    ZoneHour& zh = s.ZHOUR[z];
    s.CLGFAC = kAirSensible * (75.0f - s.ZTSUP[z]);
    if (zh.L > s.PKCLG[z]) {
        // A new peak sets the design values; a peak without a positive sensible part keeps the
        // supply air it had. The sensible capacity, which the outdoor air and the fans take their
        // part-load share of, starts at the set-up's design estimate and only grows: were the
        // year's first small cooling hour to replace it, every cooling hour until the summer's
        // peak would run at full share, and a spring day's full outdoor air would cool a zone
        // that needed little cooling into needing heat (spring would heat more than an autumn
        // month as cold).
        s.PKCLG[z] = zh.L;
        const float capacity = std::min(zh.Q, zh.L);
        s.SCLMAX[z] = std::max(s.SCLMAX[z], capacity);
        s.SHRCL[z] = std::min(sensible / zh.L, 1.0f);
        if (zh.Q0 > 0.0f)
            s.CFMMAX[z] = zh.Q0 / kDesignSupplyDifference;
        s.SHRRM[z] = zh.Q0 / zh.L;
    }
    s.HRCLLD += zh.L;
    for (int k = 1; k <= kLoadComponents; ++k)
        s.YCLCMP[k] += s.HRWGTM * zh.ZCOMP[k];
}

void heatingHour(RunState& run, int z)
{
    LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    ZoneHour& zh = s.ZHOUR[z];
    // The design values leave out the share of the hour's gains that entered its load.
    const float gains = gainsInLoad(s, z);
    const float withoutGains = zh.Q - gains;
    if (withoutGains < s.HTGDES[z]) {
        s.HTGDT = s.ZTSUPH[z] - 72.0f;
        s.HTGDES[z] = withoutGains;
        s.HTGCFM[z] = std::fabs(withoutGains) / (kAirSensible * s.HTGDT);
    }
    const float withOutdoorAir = zh.Q + zh.QVS - gains;
    s.PKHTG[z] = std::min(s.PKHTG[z], withOutdoorAir);
    s.HRHTDS += withOutdoorAir;
    s.HRHTLD += zh.L;
    s.HRHTIN += zh.L / b.ZCOP[z];
    zh.ZCOMP[kPeopleLatent] = 0.0f;
    zh.ZCOMP[kVentilationLatent] = 0.0f;
    zh.ZCOMP[kInfiltrationLatent] = 0.0f;
    for (int k = 1; k <= kLoadComponents; ++k)
        s.YHTCMP[k] += s.HRWGTM * zh.ZCOMP[k];
    if (zh.Q <= 0.0f)
        s.MSOLHT += s.HRWGHT * s.ZQWSOL[z];
    else if (zh.Q < s.ZQWSOL[z])
        s.MSOLHT += (s.ZQWSOL[z] - zh.Q) * s.HRWGHT;
}

}  // namespace

void loadComponentsAndPeaks(RunState& run, int z)
{
    LOADSV& s = run.loads;
    ZoneHour& zh = s.ZHOUR[z];
    float* c = zh.ZCOMP;
    // Every component keeps its sign: losses through walls and glass show as losses.
    c[kRoof] = s.ZQROOF[z];
    c[kWalls] = s.ZQOPQ[z] - s.ZQROOF[z];
    c[kWindowTransmission] = s.ZQGLAS[z];
    c[kWindowSolar] = s.ZQWSOL[z];
    c[kLightsEquipment] = zh.QLE;
    c[kPeopleSensible] = zh.QPS;
    c[kPeopleLatent] = zh.QPL;
    c[kVentilationSensible] = zh.QVS;
    c[kVentilationLatent] = zh.QVL;
    c[kInfiltrationSensible] = zh.QIS;
    c[kInfiltrationLatent] = zh.QIL;
    const float sensible = c[1] + c[2] + c[3] + c[4] + c[5] + c[6] + zh.QIS;
    if (zh.L > 0.0f)
        coolingHour(run, z, sensible);
    else if (zh.L < 0.0f)
        heatingHour(run, z);
    s.HRLTEQ += zh.PL + zh.PE;
    if (zh.L != 0.0f)
        for (int k = 1; k <= kLoadComponents; ++k)
            if (k != kLightsEquipment)
                s.HRCOMP[k] += c[k];
}

}  // namespace tarv
