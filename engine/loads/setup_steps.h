#pragma once
#include <string>
#include <string_view>

namespace tarv {

struct RunState;
struct SetUpScratch;

// The steps of the load calculation's set-up, called in this order by setUpLoads.

// Building-wide start values: profile tables, emission factors, comfort band, detail level,
// ground temperature, facade azimuths, hour weight, peaks, prices and demand steps.
void setUpBuildingValues(RunState& run);

// First zone pass: zone multiplier and areas, each surface's assemblies, areas, reflectances and
// history, and the zone's conductances and mean SHGC. Checks the zone's sketch line, height and
// area and each surface's assemblies, glass, exposure, time lag and shading devices.
void setUpZoneSurfaces(RunState& run, SetUpScratch& scratch);

// Second zone pass: enclosure and mass areas, daylit share, HVAC system and heating defaults and
// their table checks, and the start temperature of the run.
void setUpZoneSystems(RunState& run);

// Third zone pass: zone air and mass state, capacities, profile and lamp checks, use values times
// the multiplier, design cooling estimate and supply air; then the area check and the year's
// extremes, peaks and profiles.
void setUpZoneStates(RunState& run, const SetUpScratch& scratch);

// Writes an empty line and the error `message` to the progress log and counts it in NERR.
void setUpError(RunState& run, std::string_view message);
// Writes an empty line, the warning `message` and its `consequence` to the progress log; no
// error is counted.
void setUpWarning(RunState& run, std::string_view message, std::string_view consequence);
// The zone's number text as the set-up's messages show it (first 5 characters).
std::string zoneLabel(const RunState& run, int zone);

}  // namespace tarv
