#include "systems/systems.h"

#include <algorithm>

namespace tarv {

namespace {

// The hottest outdoor air the engine reads (recorded and synthetic weather stay below it). The
// outdoor corrections of the efficiency fall linearly with the dry bulb and would reach 0 near
// 172 F; taken at most here, the efficiency stays above 0.
constexpr float kHottestOutdoorAir = 140.0f;

}  // namespace

float SYSCOP(float DB, float WB, float TDAY, float LOAD, float CAP, int ITYPE, float EFFR)
{
    DB = std::min(DB, kHottestOutdoorAir);
    if (ITYPE == 6 || ITYPE == 15)
        return EFFR;
    const float E = 0.89f * EFFR;
    if (ITYPE <= 2 || ITYPE == 5 || ITYPE == 7) {
        float r = CAP != 0.0f ? LOAD / CAP : 0.1f;
        r = std::max(std::min(r, 1.0f), 0.1f);
        const float T1 = TDAY <= 65.0f ? 46.0f : 40.0f;
        const float T2 = std::max(WB + 7.0f, 50.0f);
        const float f1 = 1.3527f - 0.00833f * T1;
        const float f2 = 2.577516f - 0.050054f * T2 + 0.00036949f * T2 * T2;
        const float f3 = (1.68984f - 1.90203f * r + 1.0904f * r * r) / 0.87821f;
        const float EFF0 = E / (f3 * f1 * f2);
        const float X = 12.0f / (3.4f * EFF0) + 0.02f;
        return 3.6f / X;
    }
    if (ITYPE == 3 || ITYPE == 4) {
        const float k = TDAY <= 55.0f ? 1.06f : 1.0f;
        return E * 0.91f * k * (2.0f - 0.010526f * DB);
    }
    return E * 0.88f * (2.24f - 0.013f * DB);
}

}  // namespace tarv
