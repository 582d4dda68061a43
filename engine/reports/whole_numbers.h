#pragma once

namespace tarv {

// Whole numbers for the integer fields of the reports. A value is held within what any field can
// show (a value too wide for its field fills it with asterisks) and a value that is no number
// gives 0, so that no value, however absurd, is cast beyond an integer's range.

// The whole part of `value` (toward zero).
long long wholePart(double value);

// `value` + 0.5 (in single precision, as the reports compute) cut toward zero: the nearest whole
// number of a value not below -0.5.
long long roundedWhole(float value);

}  // namespace tarv
