#pragma once

namespace tarv {

struct RunState;

// The air-side and plant steps of one zone in the simulated hour (working values in ZHOUR[z]).

// The system load: heating or cooling need, economizer, evaporative cooler and the latent load
// of the outdoor air. May end in the free-cooling outcome.
void systemLoad(RunState& run, int z);

// Load components, the zone's peaks and design values, and the hour sums of the loads.
void loadComponentsAndPeaks(RunState& run, int z);

// Fan part load, supply air and fan power.
void fansAndSupplyAir(RunState& run, int z);

// Air flows and moisture exchange of the hour (values of the zone's trace lines).
void moistureExchange(RunState& run, int z);

// Heating fuel or electricity, or cooling electricity, of the zone's load.
void heatingOrCoolingEnergy(RunState& run, int z);

// Hot water energy of the zone.
void hotWaterEnergy(RunState& run, int z);

// The corrected cooling efficiency (Btu/Wh) of an HVAC system type at the outdoor dry bulb and
// wet bulb, the day's mean dry bulb, the load and the zone's peak load so far, from its rated
// efficiency. Above 0 for any rated efficiency above 0: the dry bulb is taken at most 140 F.
float SYSCOP(float DB, float WB, float TDAY, float LOAD, float CAP, int ITYPE, float EFFR);

}  // namespace tarv
