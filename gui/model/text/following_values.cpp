#include "model/text/following_values.h"

#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace haldrix {

namespace {

// Decimals a value is held to beyond those of its kind, and the digits a value is written with.
constexpr int extraDecimals = 3;
constexpr int digitsWritten = 7;
// How far a value may lie from one with the decimals of its kind and still be that value: the error
// a chain of changes gathers, saved between (a fortieth of a unit of the kind's last decimal, as far
// as the decimals held show it). A share of a total is one of several written beside each other and
// lies from such a value no more than its own rounding (five units of its last decimal held), so that
// the shares stay in proportion to their weights.
constexpr double gatheredError = 0.025;
constexpr double shareError = 5;

int wholeDigits(double x)
{
    const std::string text = decimalText(std::fabs(x));
    const std::size_t point = text.find('.');
    const std::size_t digits = point == std::string::npos ? text.size() : point;
    return text[0] == '.' || text == "0" ? 0 : static_cast<int>(digits);
}

// The most decimals a value of the size of `x` is held to.
int mostDecimals(double x, int decimals)
{
    return std::clamp(digitsWritten - wholeDigits(x), decimals, decimals + extraDecimals);
}

// `exact` to `most` decimals, or to `decimals` where it lies within `within` of a value with those.
float held(double exact, int decimals, int most, double within)
{
    if (most > decimals) {
        // (Measured from the decimal value, not its single-precision approximation: 6458.3 is held
        // as 6458.2998.)
        const double unit = std::pow(10.0, decimals);
        if (std::fabs(std::floor(exact * unit + 0.5) / unit - exact) <= within + 1e-9)
            return RoundTo(exact, decimals);
    }
    return RoundTo(exact, most);
}

}  // namespace

int decimalsWritten(float value)
{
    return decimalsWritten(decimalText(value));
}

int decimalsWritten(const std::string& text)
{
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        return 0;
    std::size_t digits = 0;
    while (point + 1 + digits < text.size() && std::isdigit(static_cast<unsigned char>(text[point + 1 + digits])))
        ++digits;
    return static_cast<int>(digits);
}

float heldValue(double exact, int decimals)
{
    return held(exact, decimals, mostDecimals(exact, decimals), gatheredError * std::pow(10.0, -decimals));
}

float followingLength(float value, double ratio, int decimals)
{
    if (ratio == 1)
        return value;
    // (The value is the number its text writes: single precision holds 19439.54 a thousandth off.)
    const double exact = numberOf(decimalText(value)) * ratio;
    const double scale = std::fabs(ratio);
    const int written = decimalsWritten(value);
    const int most = mostDecimals(value, decimals);
    // A value written to one decimal beyond its kind's where the program holds one of its size to
    // more (a file's 791.1 sq.ft of glass, converted from the other units, where a glass is held in
    // whole square feet) is a value of that decimal: the error a chain gathered is a fortieth of a
    // unit of it. (A value the program held beyond its kind's decimals is held to all it may have.)
    const int own = written == decimals + 1 && written < most ? written : decimals;
    // A value of those decimals drawn smaller is taken for one of its kind's decimals only as near
    // as, drawn back, it still gives that value: 6458.3 drawn at 130/600 is 1399.298, not the 1399.3
    // that drawn back is 6458.308. (A value held beyond them carries what a chain gathered, which
    // drawn smaller still comes back to the value the chain started from.)
    const double gathered = gatheredError * std::pow(10.0, -own) * (written <= own ? std::min(1.0, scale) : 1.0);
    // A value held beyond the decimals of its kind carries the rounding of the last decimal it is
    // held to, which the ratio carries on: drawn many times larger again, it may lie that far from
    // the value it came from.
    const double carried = written > decimals ? 0.5 * std::pow(10.0, -std::max(written, most)) * scale : 0;
    return held(exact, decimals, mostDecimals(exact, decimals), std::max(gathered, carried));
}

std::vector<float> sharedOut(float total, const std::vector<double>& weights, int decimals)
{
    if (weights.size() <= 1)
        return std::vector<float>(weights.size(), total);
    double sum = 0;
    for (double w : weights)
        sum += w;
    const bool even = !(sum > 0);
    const auto weight = [&](std::size_t i) { return even ? 1.0 : weights[i]; };
    const double whole = even ? static_cast<double>(weights.size()) : sum;
    const std::size_t largest =
        static_cast<std::size_t>(std::max_element(weights.begin(), weights.end()) - weights.begin());
    // Every share is held to no more decimals than the total's size allows, so that the largest,
    // which takes the rest, is written to its last decimal too.
    const int most = std::max(mostDecimals(total, decimals), decimalsWritten(total));
    std::vector<float> shares(weights.size(), 0);
    int written = decimalsWritten(total);
    for (std::size_t i = 0; i < weights.size(); ++i)
        if (i != largest) {
            shares[i] = held(static_cast<double>(total) * weight(i) / whole, decimals, most, shareError * std::pow(10.0, -most));
            written = std::max(written, decimalsWritten(shares[i]));
        }
    const double unit = std::pow(10.0, written);
    long long rest = std::llround(static_cast<double>(total) * unit);
    for (std::size_t i = 0; i < weights.size(); ++i)
        if (i != largest)
            rest -= std::llround(static_cast<double>(shares[i]) * unit);
    shares[largest] = RoundTo(static_cast<double>(rest) / unit, written);
    return shares;
}

double shareDeviation(float total, int decimals, std::size_t shares)
{
    // A larger total is held to fewer decimals: a share of any total up to `total` errs no more.
    const double unit = std::pow(10.0, -mostDecimals(total, decimals));
    return shareError * unit * static_cast<double>(std::max<std::size_t>(1, shares > 0 ? shares - 1 : 0));
}

}  // namespace haldrix
