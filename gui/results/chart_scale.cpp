#include "results/chart_scale.h"

#include "model/text/text_layer.h"

#include <cmath>
#include <string>

namespace haldrix::results {

namespace {

// The rule shared by all charts, on the number text of the largest value (" 345.6", " .37").
float roundedUp(float largest)
{
    const std::string text = signedText(largest);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return largest;
    if (text[first] == '.') {
        // A fraction: its leading digit is the first one after the point that is not 0.
        const std::size_t lead = text.find_first_not_of('0', first + 1);
        if (lead == std::string::npos || text[lead] < '1' || text[lead] > '9')
            return largest;
        const double unit = std::pow(10.0, -static_cast<double>(lead - first));
        return static_cast<float>((text[lead] - '0' + 1) * unit);
    }
    const std::size_t point = text.find('.');
    const std::size_t digits = (point == std::string::npos ? text.size() : point) - first;
    const int lead = text[first] >= '0' && text[first] <= '9' ? text[first] - '0' : 0;
    const double unit = std::pow(10.0, static_cast<double>(digits) - 1);
    if (static_cast<double>(largest) == std::floor(largest / unit))
        return largest;
    return static_cast<float>((lead + 1) * unit);
}

}  // namespace

float loadCategoryScale(float largest)
{
    const float scale = roundedUp(largest);
    return scale < 0.1f ? 0.1f : scale;
}

float monthlyScale(float largest)
{
    return roundedUp(largest);
}

float breakdownScale(float largest)
{
    const float scale = roundedUp(largest);
    return scale == 0 ? 1.0f : scale;
}

}  // namespace haldrix::results
