// Fan part load, supply air and fan power of a zone's hour.
#include "systems/systems.h"

#include "blocks/run_state.h"
#include "zone_air/zone_air.h"

#include <algorithm>

namespace tarv {

namespace {

constexpr float kLeastFanShare = 0.2f;
constexpr float kFanPowerShare = 0.75f;

bool constantVolume(int system) { return system >= 5 && system <= 11; }

}  // namespace

void fansAndSupplyAir(RunState& run, int z)
{
    LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    ZoneHour& zh = s.ZHOUR[z];
    const int system = b.ZHVAC[z];
    const float scheduled = b.PROF[kFanProfile][b.ZPROF[kFanProfile][z]][s.IHR][s.DAYTYP];
    const float occupied = b.PROF[kOccupancyProfile][b.ZPROF[kOccupancyProfile][z]][s.IHR][s.DAYTYP];
    float pf = 0.0f;
    if (scheduled == 1.0f) {
        if (constantVolume(system)) {
            pf = zh.Q != 0.0f ? 1.0f : 0.0f;
        } else {
            pf = partLoadShare(s, z, zh.Q);
            if (zh.Q != 0.0f)
                pf = std::max(pf, kLeastFanShare);
            if (system == 15 && zh.Q != 0.0f)
                pf = 1.0f;
        }
    } else if (occupied > 0.0f && zh.Q != 0.0f) {
        pf = kLeastFanShare;
    }
    zh.pf = std::min(pf, 1.0f);
    zh.SUP = std::max(zh.pf * s.CFMMAX[z], s.VENCFM[z]);
    zh.fanKW = kFanPowerShare * zh.SUP * b.ZSTATP[z] / s.FANDIV;
    s.HRFAN += zh.fanKW;
    s.HRAIR += zh.SUP;
}

}  // namespace tarv
