#include "model/files/run_parameter_file.h"

#include "model/text/text_layer.h"

#include <cmath>

namespace haldrix {

namespace {

// Blanks up to (not including) 1-based column `column`; a longer text is left whole, so that a
// value is never cut.
std::string padToColumn(std::string text, std::size_t column)
{
    if (text.size() < column - 1)
        text.resize(column - 1, ' ');
    return text;
}

}  // namespace

std::vector<std::string> runParameterLines(const RunParameters& p)
{
    std::string weather = "Wthr type : ";
    if (p.recordedWeatherFormat == 0) {
        weather += signedText(0);
    } else {
        // The second number stands beyond the columns the engine reads; it is kept for the layout.
        weather = padToColumn(weather + signedText(p.recordedWeatherFormat), 29) + printForm(1);
    }
    std::string skipped = "Skip month: ";
    for (int month : p.skippedMonths)
        skipped += printForm(month) + " ";
    const std::string comfort =
        padToColumn("Comfort   : " + printForm(p.comfortLower), 23) + printForm(p.comfortUpper);
    return {
        "Run type  : " + signedText(p.runType),
        weather,
        "1st day   : " + printForm(p.firstWeekday),
        "Run begin : " + signedText(p.firstDay),
        "Run end   : " + signedText(p.lastDay),
        "Hourly out: " + printForm(p.hourlyOutput),
        "Code Num  : " + printForm(p.energyCode),
        skipped,
        comfort,
    };
}

int firstWeekday(int year)
{
    const int y = year - 1980;
    const int leapDays = static_cast<int>(std::floor((y + 3) / 4.0));
    return (y + leapDays + 2) % 7 + 1;
}

std::string elapsedSecondsText(double seconds)
{
    const long long hundredths = std::llround(seconds * 100);
    const long long whole = hundredths / 100;
    const long long fraction = hundredths % 100;
    std::string text = whole == 0 ? "" : std::to_string(whole);
    text += ".";
    if (fraction != 0) {
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0)
            text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

}  // namespace haldrix
