#pragma once
// The full-scale values of the result charts. Each rule rounds the largest value up by its
// number text: a value of d digits before the point with leading digit a becomes (a + 1) x
// 10^(d - 1), except a value that already equals its own leading digit (0 to 9). A value below 1
// is rounded up the same way at the place of its first digit that is not 0 (0.37 gives 0.4,
// 0.045 gives 0.05), so that the scale always holds the largest value.

namespace haldrix::results {

// Load category charts: the scale is at least 0.1 (0 gives 0.1, 0.37 gives 0.4, 0.6 gives 0.7,
// 7.5 gives 8, 95 gives 100, 300 gives 400).
float loadCategoryScale(float largest);
// Monthly charts: the rule itself (1234.5 gives 2000, 2000 gives 3000, 0.45 gives 0.5). The
// caller raises a largest value that is not positive to 1 first.
float monthlyScale(float largest);
// Energy breakdown chart: as the monthly rule, and a largest value of 0 (no energy used at all)
// gives a scale of 1 so that the chart still has an axis.
float breakdownScale(float largest);

}  // namespace haldrix::results
