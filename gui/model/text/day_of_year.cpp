#include "model/text/day_of_year.h"

#include "model/text/text_layer.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace haldrix {

const char* const monthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};

namespace {

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int month, int year)
{
    static constexpr std::array<int, 13> days = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[static_cast<std::size_t>(month)];
}

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::optional<int> monthOfName(const std::string& typed)
{
    const std::string name = lowered(typed);
    if (name.size() < 3)
        return std::nullopt;
    for (std::size_t m = 0; m < 12; ++m) {
        const std::string full = lowered(monthNames[m]);
        if (name == full || name == full.substr(0, 3) || (name == "sept" && m == 8))
            return static_cast<int>(m) + 1;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> DayOfYear(const std::string& dayText, int year)
{
    if (year < 1 || year > 9999)
        return std::nullopt;
    const std::string text = trimmed(dayText);
    std::size_t i = 0;
    int day = 0;
    std::size_t dayDigits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && dayDigits < 3) {
        day = day * 10 + (text[i++] - '0');
        ++dayDigits;
    }
    if (dayDigits == 0)
        return std::nullopt;
    while (i < text.size() && (text[i] == '-' || text[i] == ' ' || text[i] == '/' || text[i] == '.'))
        ++i;
    const std::string rest = text.substr(i);
    std::optional<int> month;
    if (!rest.empty() && std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isdigit(c); })) {
        if (rest.size() <= 2)
            month = std::stoi(rest);
    } else {
        month = monthOfName(rest);
    }
    if (!month || *month < 1 || *month > 12 || day < 1 || day > daysInMonth(*month, year))
        return std::nullopt;
    int dayOfYear = day;
    for (int m = 1; m < *month; ++m)
        dayOfYear += daysInMonth(m, year);
    return dayOfYear;
}

}  // namespace haldrix
