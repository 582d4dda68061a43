/*
 * Builds the engine's inch-pound view of a site's weather and checks it against the engine's input
 * ranges, returning the first fault as a sentence. engineWeatherOf parses a copy of the project
 * weather, or takes a city's numbers, keeps the texts as written, and has withDesignTemperatures
 * add the design temperatures from ComputeDesignTemperatures. keepingDesignTemperatures and
 * writtenAsInBoxes adjust that result before weatherStatisticsFault runs its checks in a fixed
 * order: site bounds, statistic bounds, the month rules, then the design rules unless kept. Shown
 * formats every quoted value in the project's units.
 */
#include "model/project/weather_statistics_check.h"

#include "model/project/project_model.h"
#include "model/project/weather_block.h"
#include "model/project/weather_statistics.h"
#include "model/text/day_of_year.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <cmath>

namespace haldrix {

namespace {

constexpr int firstStatisticLine = 4;  // the weather summary line of the mean dry bulb

// Row order matches statisticBounds and the monthly rows, and Row plus firstStatisticLine gives a
// statistic's summary line.
enum Row : int { MeanDryBulb, MeanDeviation, MaxDryBulb, MaxDeviation, DewPoint, DewPointDeviation, Solar, Wind };

enum class Quantity { Temperature, TemperatureDifference, SolarRadiation, WindSpeed, Elevation, Angle };

// A range of the engine's input, in its inch-pound units.
struct Bound {
    const char* name;
    Quantity quantity;
    float low, high;
    // Both ends are inclusive; a value that is not a number fails both comparisons and so falls
    // outside.
    bool holds(float value) const { return value >= low && value <= high; }
};

constexpr Bound latitudeBound{"the latitude", Quantity::Angle, -90.0f, 90.0f};
constexpr Bound longitudeBound{"the longitude", Quantity::Angle, -180.0f, 180.0f};
constexpr Bound meridianBound{"the time zone", Quantity::Angle, -210.0f, 180.0f};
constexpr Bound elevationBound{"the elevation", Quantity::Elevation, -1500.0f, 18000.0f};
// Indexed by Row.
constexpr Bound statisticBounds[weatherStatisticCount] = {
    {"the mean dry bulb", Quantity::Temperature, -100.0f, 130.0f},
    {"the standard deviation of the mean dry bulb", Quantity::TemperatureDifference, 0.0f, 50.0f},
    {"the mean daily maximum dry bulb", Quantity::Temperature, -100.0f, 140.0f},
    {"the standard deviation of the daily maximum", Quantity::TemperatureDifference, 0.0f, 50.0f},
    {"the mean dew point", Quantity::Temperature, -110.0f, 95.0f},
    {"the standard deviation of the dew point", Quantity::TemperatureDifference, 0.0f, 50.0f},
    {"the daily solar radiation", Quantity::SolarRadiation, 0.0f, 4000.0f},
    {"the mean wind speed", Quantity::WindSpeed, 0.0f, 100.0f}};
// Twice the mean less the mean daily maximum: the minimum the simulated days take as theirs.
constexpr Bound meanMinimumBound{"mean daily minimum dry bulb", Quantity::Temperature, -100.0f, 130.0f};
constexpr Bound summerDesignBound{"summer design dry bulb", Quantity::Temperature, -60.0f, 140.0f};
constexpr Bound wetBulbBound{"summer design wet bulb", Quantity::Temperature, -60.0f, 95.0f};
constexpr Bound winterDesignBound{"winter design dry bulb", Quantity::Temperature, -100.0f, 100.0f};

// Values as the weather form shows them: in the project's units, with the form's unit captions.
class Shown {
public:
    explicit Shown(int unitSystem) : si_(unitSystem == UnitSystem::SI) {}

    std::string operator()(Quantity q, float inchPound) const { return number(q, inchPound) + " " + unit(q); }
    // A value as written where its text is known, else as the form shows it.
    std::string operator()(Quantity q, float inchPound, const std::string& written) const
    {
        // A written text is quoted trimmed, with the unit added; without one, the inch-pound value
        // is converted and shown.
        return trimmed(written).empty() ? (*this)(q, inchPound) : trimmed(written) + " " + unit(q);
    }
    std::string range(const Bound& b) const
    {
        return number(b.quantity, b.low) + " to " + number(b.quantity, b.high) + " " + unit(b.quantity);
    }

private:
    std::string number(Quantity q, float inchPound) const
    {
        // SI conversion depends on the quantity, and angles pass through unchanged. Every value is
        // rounded to one decimal except solar radiation, which is rounded to a whole number.
        double x = inchPound;
        if (si_) {
            switch (q) {
            case Quantity::Temperature: x = (x - 32) / 1.8; break;
            case Quantity::TemperatureDifference: x = x / 1.8; break;
            case Quantity::SolarRadiation: x = x * 11.3565295; break;
            case Quantity::WindSpeed: x = x * 0.44704; break;
            case Quantity::Elevation: x = x * 0.3048; break;
            case Quantity::Angle: break;
            }
        }
        std::string text = decimalText(RoundTo(x, q == Quantity::SolarRadiation ? 0 : 1));
        // A text that starts with a bare point gets a leading zero: ".5" becomes "0.5" and "-.5"
        // becomes "-0.5".
        if (text.rfind(".", 0) == 0 || text.rfind("-.", 0) == 0)
            text.insert(text.find('.'), "0");
        return text;
    }
    std::string unit(Quantity q) const
    {
        switch (q) {
        case Quantity::Temperature:
        case Quantity::TemperatureDifference: return si_ ? "Deg. C" : "Deg. F";
        case Quantity::SolarRadiation: return si_ ? "kJ/sq.m." : "Btu/sq.ft.";
        case Quantity::WindSpeed: return si_ ? "m/sec." : "Miles/hr.";
        case Quantity::Elevation: return si_ ? "m" : "ft";
        case Quantity::Angle: return "degrees";
        }
        // Reached only for a value outside the enumeration.
        return {};
    }

    bool si_;
};

// A sentence's full stop, unless its last word ends in one ("Btu/sq.ft.").
std::string ended(const std::string& text)
{
    return !text.empty() && text.back() == '.' ? text : text + ".";
}

std::string outside(const Shown& shown, const Bound& b, float value, const std::string& written)
{
    // The fault reads as the bound's name, the value, "is outside" and the bound's range in the
    // same units.
    return ended(std::string(b.name) + " " + shown(b.quantity, value, written) + " is outside " + shown.range(b));
}

std::string capitalised(std::string text)
{
    // Only an ASCII lowercase first letter is raised; the site faults start with "the", so they
    // are raised this way.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// One month's statistics, with their texts as written (empty where not known).
struct Month {
    std::array<float, weatherStatisticCount> values{};
    std::array<std::string, weatherStatisticCount> texts{};
    float operator[](std::size_t row) const { return values[row]; }
    // Statistic `row` as the fault tells it.
    std::string told(const Shown& shown, Row row) const
    {
        // Always told as a temperature, because the month rules quote only temperature rows.
        return shown(Quantity::Temperature, values[static_cast<std::size_t>(row)], texts[static_cast<std::size_t>(row)]);
    }
};

// A rule of a month's statistics together: the fault in words (after the month's name), empty
// when the month keeps the rule.
using MonthRule = std::string (*)(const Month& m, const Shown& shown);

std::string maximumNotBelowMean(const Month& m, const Shown& shown)
{
    // Equal values pass. The bounds check has already rejected values that are not numbers.
    if (!(m[MaxDryBulb] < m[MeanDryBulb]))
        return {};
    return ended(std::string(statisticBounds[MaxDryBulb].name) + " " + m.told(shown, MaxDryBulb) + " is below " +
                 statisticBounds[MeanDryBulb].name + " " + m.told(shown, MeanDryBulb));
}

std::string minimumWithinItsRange(const Month& m, const Shown& shown)
{
    // Example: a mean of 50 and a maximum of 60 give 40, which is in range. A mean of -60 and a
    // maximum of 60 give -180, which is outside -100 to 130.
    const float minimum = 2.0f * m[MeanDryBulb] - m[MaxDryBulb];
    if (meanMinimumBound.holds(minimum))
        return {};
    return ended(std::string(statisticBounds[MeanDryBulb].name) + " " + m.told(shown, MeanDryBulb) + " and " +
                 statisticBounds[MaxDryBulb].name + " " + m.told(shown, MaxDryBulb) + " give a " +
                 meanMinimumBound.name + " of " + shown(Quantity::Temperature, minimum) + ", outside " +
                 shown.range(meanMinimumBound));
}

std::string dewPointNotAboveMean(const Month& m, const Shown& shown)
{
    // A dew point equal to the mean dry bulb passes.
    if (!(m[DewPoint] > m[MeanDryBulb]))
        return {};
    return ended(std::string(statisticBounds[DewPoint].name) + " " + m.told(shown, DewPoint) + " is above " +
                 statisticBounds[MeanDryBulb].name + " " + m.told(shown, MeanDryBulb));
}

// The rules of a month's statistics together, in the order the simulation checks them.
constexpr MonthRule monthRules[] = {maximumNotBelowMean, minimumWithinItsRange, dewPointNotAboveMean};

// A rule of the design temperatures: the fault in words, empty when they keep it.
using DesignRule = std::string (*)(const EngineWeather& w, const Shown& shown);

std::string designWithin(const Bound& b, float value, const Shown& shown)
{
    if (b.holds(value))
        return {};
    return ended(std::string("The statistics give a ") + b.name + " of " + shown(b.quantity, value) + ", outside " +
                 shown.range(b));
}

std::string notAboveSummerDesign(const Bound& b, float value, const EngineWeather& w, const Shown& shown)
{
    if (!(value > w.summerDesign))
        return {};
    return ended(std::string("The statistics give a ") + b.name + " of " + shown(Quantity::Temperature, value) +
                 ", above their " + summerDesignBound.name + " of " + shown(Quantity::Temperature, w.summerDesign));
}

// The range checks come first, so a value that is both out of range and above the summer design is
// reported by its range. Equal values pass the order checks.
constexpr DesignRule designRules[] = {
    [](const EngineWeather& w, const Shown& s) { return designWithin(summerDesignBound, w.summerDesign, s); },
    [](const EngineWeather& w, const Shown& s) { return designWithin(wetBulbBound, w.designWetBulb, s); },
    [](const EngineWeather& w, const Shown& s) { return designWithin(winterDesignBound, w.winterDesign, s); },
    [](const EngineWeather& w, const Shown& s) { return notAboveSummerDesign(wetBulbBound, w.designWetBulb, w, s); },
    [](const EngineWeather& w, const Shown& s) { return notAboveSummerDesign(winterDesignBound, w.winterDesign, w, s); },
};

EngineWeather withDesignTemperatures(EngineWeather engine, ProjectWeather& parsed, int unitSystem)
{
    // ComputeDesignTemperatures writes designTemps[1] to [3] (summer, wet bulb, winter) in the
    // project's units.
    ComputeDesignTemperatures(parsed, unitSystem);
    float* const design[] = {&engine.summerDesign, &engine.designWetBulb, &engine.winterDesign};
    for (std::size_t k = 0; k < 3; ++k) {
        const double value = numberOf(parsed.designTemps[k + 1]);
        // An SI project's design temperatures reach the engine converted back to tenths of a degree F.
        *design[k] = unitSystem == UnitSystem::SI ? RoundTo(value * 1.8 + 32, 1) : static_cast<float>(value);
    }
    return engine;
}

}  // namespace

EngineWeather engineWeatherOf(const ProjectWeather& weather, int unitSystem)
{
    // The parse runs on a copy, so the caller's weather is left unchanged.
    ProjectWeather parsed = weather;
    ParseWeatherBlockIP(parsed, unitSystem);
    EngineWeather engine;
    const WeatherStationFields station = readWeatherStationLine(weather.weatherBlock[2]);
    // A station value that the station line does not give becomes 0.
    engine.latitude = static_cast<float>(station.latitude.value_or(0));
    engine.longitude = static_cast<float>(station.longitude.value_or(0));
    engine.timeMeridian = static_cast<float>(station.timeZone.value_or(0));
    // The elevation is taken from the parsed copy, so it is always in feet.
    engine.elevation = parsed.stationElevation;
    // The station values as the engine reads them, the words from column 57.
    const std::vector<std::string_view> words = stationValueWords(weather.weatherBlock[2]);
    // Missing words leave empty texts, so a fault then shows those values formatted from their
    // numbers.
    for (std::size_t i = 0; i < engine.siteTexts.size(); ++i)
        engine.siteTexts[i] = i < words.size() ? std::string(words[i]) : std::string();
    for (int row = 0; row < weatherStatisticCount; ++row)
        for (int month = 1; month <= 12; ++month) {
            // Engine months are indexed from 0, while month records are indexed from 1.
            const auto r = static_cast<std::size_t>(row), m = static_cast<std::size_t>(month - 1);
            engine.monthly[r][m] = static_cast<float>(
                numberOf(monthlyStatistic(parsed.monthlyWeather[static_cast<std::size_t>(month)], firstStatisticLine + row)));
            // The texts come from the raw summary line, so they stay in the project's own units as
            // the fault quotes them.
            engine.monthlyTexts[r][m] =
                trimmed(weatherMonthHeldField(weather.weatherBlock[firstStatisticLine + r], month));
        }
    return withDesignTemperatures(engine, parsed, unitSystem);
}

EngineWeather engineWeatherOf(float latitude, float longitude, float timeMeridian, float elevation,
                              const std::array<std::array<float, 12>, weatherStatisticCount>& monthly)
{
    EngineWeather engine;
    engine.latitude = latitude;
    engine.longitude = longitude;
    engine.timeMeridian = timeMeridian;
    engine.elevation = elevation;
    engine.monthly = monthly;
    // The record is built from the numbers and treated as I-P. The texts stay empty, so faults
    // show formatted values.
    ProjectWeather parsed;
    parsed.stationElevation = elevation;
    for (int row = 0; row < weatherStatisticCount; ++row)
        for (int month = 1; month <= 12; ++month)
            monthlyStatistic(parsed.monthlyWeather[static_cast<std::size_t>(month)], firstStatisticLine + row) =
                signedText(monthly[static_cast<std::size_t>(row)][static_cast<std::size_t>(month - 1)]);
    return withDesignTemperatures(engine, parsed, UnitSystem::IP);
}

EngineWeather keepingDesignTemperatures(EngineWeather weather)
{
    // Makes weatherStatisticsFault skip the design rules.
    weather.designTemperaturesKept = true;
    return weather;
}

EngineWeather writtenAsInBoxes(EngineWeather weather, const WeatherChoiceBoxes& boxes)
{
    // Only the quoted texts are replaced; the numbers being judged stay the same.
    weather.siteTexts = heldStationTexts(boxes);
    for (std::size_t row = 0; row < weatherStatisticCount; ++row)
        for (std::size_t month = 0; month < 12; ++month)
            weather.monthlyTexts[row][month] = boxes.monthly[row][month];
    return weather;
}

bool holdsWeatherLines(const ProjectWeather& weather)
{
    // A blank station line alone counts as no weather.
    return !trimmed(weather.weatherBlock[2]).empty();
}

std::optional<std::string> weatherStatisticsFault(const EngineWeather& w, int unitSystem)
{
    const Shown shown(unitSystem);
    // The order matches siteTexts (latitude, longitude, meridian, elevation), so siteTexts[i]
    // quotes site[i].
    const std::pair<const Bound&, float> site[] = {{latitudeBound, w.latitude},
                                                    {longitudeBound, w.longitude},
                                                    {meridianBound, w.timeMeridian},
                                                    {elevationBound, w.elevation}};
    for (std::size_t i = 0; i < std::size(site); ++i)
        if (!site[i].first.holds(site[i].second))
            return capitalised(outside(shown, site[i].first, site[i].second, w.siteTexts[i]));
    // Rows are scanned on the outside, so an earlier row's fault in any month is reported before a
    // later row's.
    for (std::size_t row = 0; row < weatherStatisticCount; ++row)
        for (std::size_t month = 0; month < 12; ++month) {
            const float value = w.monthly[row][month];
            if (!statisticBounds[row].holds(value))
                return std::string(monthNames[month]) + ": " +
                       outside(shown, statisticBounds[row], value, w.monthlyTexts[row][month]);
        }
    for (int month = 0; month < 12; ++month) {
        Month m;
        for (std::size_t row = 0; row < weatherStatisticCount; ++row) {
            m.values[row] = w.monthly[row][static_cast<std::size_t>(month)];
            m.texts[row] = w.monthlyTexts[row][static_cast<std::size_t>(month)];
        }
        for (const MonthRule rule : monthRules)
            if (const std::string fault = rule(m, shown); !fault.empty())
                return std::string(monthNames[month]) + ": " + fault;
    }
    // Weather whose design temperatures are kept is judged by the month rules only.
    if (w.designTemperaturesKept)
        return std::nullopt;
    for (const DesignRule rule : designRules)
        if (const std::string fault = rule(w, shown); !fault.empty())
            return fault;
    return std::nullopt;
}

}  // namespace haldrix
