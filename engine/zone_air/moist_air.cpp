#include "numerics/psychrometrics.h"
#include "zone_air/zone_constants.h"

namespace tarv {

MoistAir moistAir(float dryBulb, float dewPoint, float pressure)
{
    float wb = 0.0f, pv = 0.0f;
    MoistAir air;
    PSY2(dryBulb, wb, pressure, dewPoint, pv, air.w, air.h, air.v, air.rh);
    return air;
}

}  // namespace tarv
