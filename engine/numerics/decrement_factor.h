#pragma once

namespace tarv {

// Decrement factor of a wall or roof assembly from its U-factor (Btu/h ft2 degF) and time lag (h).
// The assembly is taken as one uniform layer between the inside and outside air films; the result
// is the mean amplitude ratio of the 24-hour cycle and its second harmonic, at most 1.0.
// The assembly reader calls it when the input gives a decrement factor of 0. Only `decrement` is
// written: 1.0 when lag <= 0; unchanged when u is exactly 0.
void DECFAC(float u, float& decrement, float lag);

// Amplitude ratio of harmonic n (1 or 2) of the 24-hour cycle through a layer of resistance r and
// property a between an inside film hi and an outside film ho.
float FGFUNC(float r, float a, float hi, float ho, float n);

}  // namespace tarv
