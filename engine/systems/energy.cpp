#include "systems/energy.h"

#include "blocks/run_state.h"
#include "loads/building_totals.h"
#include "loads/hour_setup.h"
#include "loads/surfaces.h"
#include "systems/systems.h"
#include "zone_air/zone_air.h"

namespace tarv {

namespace {

// The steps of one zone, in their fixed order.
void zoneStep(RunState& run, int z)
{
    LOADSV& s = run.loads;
    zoneGains(run, z);
    zoneTemperature(run, z);
    zoneVentilation(run, z);
    if (s.ZHOUR[z].freeCooling == 0)
        systemLoad(run, z);
    massTemperature(run, z);
    loadComponentsAndPeaks(run, z);
    fansAndSupplyAir(run, z);
    zoneComfort(run, z);
    moistureExchange(run, z);
    zoneHumidity(run, z);
    hotAndColdDayRecords(run, z);
    heatingOrCoolingEnergy(run, z);
    hotWaterEnergy(run, z);
    s.ZHOUR[z].Hint = s.HINT;
    s.TZMEAN += s.TZONE[z];
}

void zoneBlock(RunState& run)
{
    LOADSV& s = run.loads;
    s.HRCLLD = s.HRHTLD = s.HRHTDS = s.HRHTIN = s.HRFAN = s.HRAIR = s.HRELEC = s.HRGAS = 0.0f;
    s.TZMEAN = 0.0f;
    for (int z = 1; z <= run.bldg.NZONE; ++z)
        zoneStep(run, z);
}

}  // namespace

void ENERGY(RunState& run, int month, float dayFactor, int dayType)
{
    startHour(run, month, dayFactor, dayType);
    surfaceBlock(run);
    zoneBlock(run);
    closeHourTotals(run);
}

}  // namespace tarv
