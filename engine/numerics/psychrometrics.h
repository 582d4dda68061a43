#pragma once

namespace tarv {

// Moist-air properties in inch-pound units: degF, inHg, lb/lb, Btu/lb, ft3/lb, percent.
// No routine keeps state.

// Saturation vapour pressure (inHg) at temperature t (degF): over ice below 32 F, over water
// from 32 F; always above 0.
float PVSF(float t);

// Dew point (degF) of vapour pressure p (inHg, at least 0.0001).
float DPF(float p);

// Wet bulb (degF) from dry bulb, dew point, enthalpy and barometric pressure.
float WBF(float db, float dp, float h, float pb);

// Both routines take the same nine arguments in this order:
// dry bulb, wet bulb, pressure, dew point, vapour pressure, humidity ratio, enthalpy,
// specific volume, relative humidity.
//
// PSY1: in dry bulb, wet bulb, pressure; out the rest. A wet bulb not below the dry bulb is
// lowered to the dry bulb.
void PSY1(float& db, float& wb, float& pb, float& dp, float& pv, float& w, float& h, float& v,
          float& rh);

// PSY2: in dry bulb, pressure, dew point; out the rest (the dew point is not limited). A dew
// point not above the dry bulb gives a relative humidity of at most 100.
// The clock calls it every hour with DB, WB, PB, DP, a scratch vapour pressure, WEXT, HEXT,
// SPV and RH of WXHOUR.
void PSY2(float& db, float& wb, float& pb, float& dp, float& pv, float& w, float& h, float& v,
          float& rh);

}  // namespace tarv
