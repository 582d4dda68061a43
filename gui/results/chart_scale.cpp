#include "results/chart_scale.h"

#include "model/text/text_layer.h"

#include <algorithm>
#include <cmath>

namespace haldrix::results {

namespace {

struct Rounded {
    float scale;
    int lead;
};

// The rule shared by all charts, on the number text of the largest value.
Rounded roundedUp(float largest, bool leadZeroCountsAsOne)
{
    const std::string text = signedText(largest);
    const std::size_t point = text.find('.');
    int digits = 0;
    for (std::size_t i = 0; i < std::min(point, text.size()); ++i)
        if (text[i] != ' ')
            ++digits;
    int lead = 0;
    for (char c : text) {
        if (c == ' ')
            continue;
        lead = c >= '0' && c <= '9' ? c - '0' : 0;
        break;
    }
    if (lead == 0 && leadZeroCountsAsOne)
        lead = 1;
    const double unit = std::pow(10.0, digits - 1);
    if (static_cast<double>(largest) == std::floor(largest / unit))
        return {largest, lead};
    return {static_cast<float>((lead + 1) * unit), lead};
}

}  // namespace

float loadCategoryScale(float largest)
{
    const float scale = roundedUp(largest, true).scale;
    return scale < 0.1f ? 0.1f : scale;
}

float monthlyScale(float largest)
{
    return roundedUp(largest, false).scale;
}

float breakdownScale(float largest)
{
    const float scale = roundedUp(largest, false).scale;
    return scale == 0 ? 1.0f : scale;
}

}  // namespace haldrix::results
