#include "model/project/surface_glass.h"

#include "model/project/project_codes.h"
#include "model/text/rounding.h"

namespace haldrix {

bool glassIsFraction(float glass, float area, int unitSystem)
{
    return unitSystem != UnitSystem::SI && area != 0 && glass != 0 && glass <= 1;
}

double glassAreaOf(float glass, float area, int unitSystem)
{
    if (glassIsFraction(glass, area, unitSystem))
        return static_cast<double>(glass) * area;
    return glass;
}

double glassAreaOf(const SurfaceRecord& surface, int unitSystem)
{
    return glassAreaOf(surface.glassArea, surface.area, unitSystem);
}

float glassValueOf(float glass, double exact, float area, int unitSystem)
{
    if (!glassIsFraction(glass, area, unitSystem) || glass < 0 || !(exact > 0) || exact > area)
        return glass;
    return RoundTo(exact / area, glassFractionDecimals);
}

float glassOfFraction(float area, double fraction, int unitSystem, int decimals)
{
    const double exact = static_cast<double>(area) * fraction;
    return glassValueOf(RoundTo(exact, decimals), exact, area, unitSystem);
}

}  // namespace haldrix
