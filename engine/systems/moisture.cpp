// Air flows and moisture exchange of a zone's hour.
#include "systems/systems.h"

#include "blocks/run_state.h"
#include "zone_air/zone_constants.h"

#include <algorithm>
#include <cmath>

namespace tarv {

namespace {

constexpr float kLatentHeatOfWater = 1000.0f;  // Btu per lb of water the people give off

}  // namespace

void moistureExchange(RunState& run, int z)
{
    LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    const WXHOUR& wx = run.wxhour;
    ZoneHour& zh = s.ZHOUR[z];
    const float volume = s.ZVOL[z];
    auto clamp = [volume](float v) { return std::max(std::min(v, 0.9f * volume), 1.0f); };

    zh.cz = s.WZONE[z] / volume;
    zh.Mi = (s.RHOW - zh.cz) * clamp(60.0f * zh.CFMi);
    zh.Mp = zh.QPL / kLatentHeatOfWater;
    zh.F = s.VENCFM[z];
    if (zh.L < 0.0f) {
        zh.Ms = (s.RHOW - zh.cz) * clamp(60.0f * zh.F);
    } else {
        if (wx.DB <= s.ECONLT[z] && b.ZECON[z] == 'Y')
            zh.F = zh.SUP;
        if (zh.Vn > 0.0f)
            zh.F = zh.Vn;
        if (zh.evapDewPoint > 0.0f)
            zh.F = zh.SUP;
        if (zh.L > 0.0f) {
            const float share = s.SCLMAX[z] > 0.0f ? std::min(std::fabs(zh.Q / s.SCLMAX[z]), 1.0f) : 1.0f;
            const MoistAir supply = moistAir(s.ZTSUP[z], s.ZTSUP[z], wx.PB);
            zh.Ms = (supply.w / supply.v - zh.cz) * clamp(share * 60.0f * s.CFMMAX[z]);
        } else {
            zh.Ms = (s.RHOW - zh.cz) * clamp(60.0f * zh.F);
            if (zh.evapDewPoint > 0.0f) {
                const MoistAir supply = moistAir(s.TEVAP, zh.evapDewPoint, wx.PB);
                zh.Ms = (supply.w / supply.v - zh.cz) * clamp(60.0f * zh.SUP);
            }
        }
    }
    s.WZONE[z] += zh.Mi + zh.Mp + zh.Ms;
    zh.Ma = volume / wx.SPV;
    zh.w = std::min(std::max(s.WZONE[z] / zh.Ma, 0.001f), 0.1f);
}

}  // namespace tarv
