#pragma once
// Numbers that follow a length: what a re-sketch works out (model/sketch/resketch_merge.h) of a
// facade's glass and doors when the facade is drawn at another length, of the shares of a facade
// or of a wall, and of the people that follow a zone's floor area. Each is held to the decimals of
// its kind (a glass area of an I-P project in whole square feet, an area in tenths) where it is
// exact there, else to up to three more (as far as the seven digits a value is written with allow),
// so that a chain of changes and their reverses, saved between or not, gives back what it started
// from: a value within a fortieth of a unit of its kind's last decimal of one with the decimals of
// its kind is that value (the error the chain gathered). 60 sq.ft of door on a facade drawn 7/9 as long is 46.6667, and drawn back 60,
// never 60.0004. A step cannot tell such a value from one that lands there by chance (199 sq.ft
// of glass drawn 984/1440 as long is 135.983, taken for 136): saved there, a chain through it may
// come back a few hundredths of the last decimal off (199.025). So that this stays within the
// rounding of the value followed, a value of its kind's decimals drawn smaller is taken for one of
// them only within that fortieth times the ratio (6458.3 drawn at 130/600 is 1399.298, not the
// 1399.3 that drawn back is 6458.308), and a value written to one decimal beyond its kind's where
// the program would hold it to more (a file's 791.1 sq.ft of glass) is a value of that decimal. A
// value is the number its text writes, not its single-precision approximation.
#include <cstddef>
#include <string>
#include <vector>

namespace haldrix {

// The decimals of their kind that areas are held to (tenths).
inline constexpr int areaDecimals = 1;

// `exact` held as above, with at least `decimals` decimals.
float heldValue(double exact, int decimals);

// `value` times `ratio`, held; `value` itself at a ratio of 1.
float followingLength(float value, double ratio, int decimals);

// `total` shared out by `weights`: each share held (to the decimals of its kind only where it lies
// within five units of its last decimal held of such a value, so that the shares keep to their
// weights), the largest taking what makes the shares add up to `total` to its last decimal. Weights
// that are all 0 share it out evenly.
std::vector<float> sharedOut(float total, const std::vector<double>& weights, int decimals);

// The most a share of a total of at most `total` shared out among `shares` (sharedOut) may lie from
// its weight's part of that total: each share lies within five units of its last decimal held, and
// the largest, which takes the rest, within the others' errors together.
double shareDeviation(float total, int decimals, std::size_t shares);

// The decimals of a value as it is written (".84" two, "1380" none).
int decimalsWritten(float value);
// The decimals a number's text is written to: the digits after its point ("1784" none, " 1784.0 " one).
int decimalsWritten(const std::string& text);

}  // namespace haldrix
