#pragma once
// The checks the simulation makes of a site's weather before it runs, made by the forms that write
// weather (the weather form's OK and the city database's buttons) before anything is written, so
// that weather the simulation would refuse is never stored: the site within its ranges, each
// monthly statistic within its range, a month's statistics together (the mean daily maximum not
// below the mean dry bulb, the daily minimum they give within its range, the dew point not above
// the mean dry bulb), and the design temperatures the statistics give, within their ranges and in
// their order, where the engine input carries them (a project that keeps its own has them judged
// by the run dialog). The bounds are those of the engine's input; each rule is one line of a table.
#include "model/project/weather_choice.h"

#include <array>
#include <optional>
#include <string>

namespace haldrix {

struct ProjectWeather;

// A site's weather as the engine input holds it, in inch-pound values: latitude (north positive),
// longitude and time meridian (west positive) in degrees, elevation in feet, the monthly
// statistics by row (mean dry bulb, its deviation, mean daily maximum, its deviation, mean dew
// point, its deviation, daily solar radiation, wind speed) and month (January to December), and
// the design temperatures in degrees F.
struct EngineWeather {
    float latitude = 0, longitude = 0, timeMeridian = 0, elevation = 0;
    std::array<std::array<float, 12>, weatherStatisticCount> monthly{};
    float summerDesign = 0, designWetBulb = 0, winterDesign = 0;
    // The engine input carries the project's own design temperatures (its file's, or typed in the
    // run dialog) in place of those the statistics give: the run dialog judges them as its boxes,
    // and those above are not judged.
    bool designTemperaturesKept = false;
    // The site values (latitude north positive, longitude and time meridian west positive,
    // elevation) and the statistics as written, in the units a fault tells them in, where a form
    // or the weather summary gives them: a fault quotes each so; empty where none is known.
    std::array<std::string, 4> siteTexts{};
    std::array<std::array<std::string, 12>, weatherStatisticCount> monthlyTexts{};
};

// The weather of a project's summary lines (held in `unitSystem`) as a run writes it for the
// engine: its station line, its statistics in inch-pound values and the design temperatures they
// give, with the values as the lines write them.
EngineWeather engineWeatherOf(const ProjectWeather& weather, int unitSystem);
// A station and its inch-pound statistics (a city of the database), with the design temperatures
// they give.
EngineWeather engineWeatherOf(float latitude, float longitude, float timeMeridian, float elevation,
                              const std::array<std::array<float, 12>, weatherStatisticCount>& monthly);

// `weather` for a project that keeps its own design temperatures (designTemperaturesKept).
EngineWeather keepingDesignTemperatures(EngineWeather weather);

// `weather` with its values as written in the boxes of a weather form (the latitude north and the
// longitude west positive, as held), which a fault then quotes.
EngineWeather writtenAsInBoxes(EngineWeather weather, const WeatherChoiceBoxes& boxes);

// Whether the project holds weather summary lines (its station line is not blank).
bool holdsWeatherLines(const ProjectWeather& weather);

// The first check the weather fails, in words that name the month and the values in the units of
// `unitSystem`: each value as written where its text is known, else as the weather form shows it;
// none when it passes every check.
std::optional<std::string> weatherStatisticsFault(const EngineWeather& weather, int unitSystem);

}  // namespace haldrix
