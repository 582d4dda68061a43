#pragma once
#include "blocks/run_state.h"
#include "numerics/units.h"

namespace tarv {

// The units of a report: every value is held in inch-pound units and converted as it is printed
// when the run's units word is "SI".
struct ReportUnits {
    bool si = false;

    float temperature(float f) const { return si ? celsiusOf(f) : f; }
    float difference(float f) const { return si ? kelvinDifferenceOf(f) : f; }
    float pressure(float inHg) const { return si ? kilopascalsOf(inHg) : inHg; }
    float dailySolar(float btu) const { return si ? kilojoulesPerSquareMetreOf(btu) : btu; }
    float yearlySolar(float btu) const { return si ? megajoulesPerSquareMetreOf(btu) : btu; }
    float irradiance(float btuh) const { return si ? wattsPerSquareMetreOf(btuh) : btuh; }
    float wind(float mph) const { return si ? metresPerSecondOf(mph) : mph; }
    float elevation(float feet) const { return si ? metresOf(feet) : feet; }

    // The hourly weather file converts irradiance and wind with factors of its own, rounded to
    // fewer digits than the reports'.
    float hourlyIrradiance(float btuh) const { return si ? btuh * 3.155f : btuh; }
    float hourlyWind(float mph) const { return si ? mph * 0.447f : mph; }
    // The hourly energy file's tab layout has a rounded factor of its own too.
    float tabIrradiance(float btuh) const { return si ? btuh * 3.1546f : btuh; }

    float energy(float kbtu) const { return si ? kbtu * kGigajoulesPerMBtu : kbtu; }  // kBtu to MJ
    float load(float btuh) const { return si ? btuh * kKilowattsPerKbtuh : btuh; }      // Btu/h to W
    float airFlow(float cfm) const { return si ? cfm * kLitresPerSecondPerCfm : cfm; }
    float slope(float btuhPerF) const { return si ? btuhPerF * kKilowattsPerKbtuh * 1.8f : btuhPerF; }
};

inline ReportUnits reportUnitsOf(const RunState& run) { return ReportUnits{run.runctl.isSI()}; }

}  // namespace tarv
