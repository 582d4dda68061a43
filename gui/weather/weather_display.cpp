#include "weather/weather_display.h"

#include "model/project/project_model.h"
#include "model/project/weather_block.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <cmath>
#include <optional>

namespace haldrix {

namespace {

constexpr std::size_t cityFieldWidth = 5;     // a database value as its box shows it
constexpr std::size_t projectFieldWidth = 6;  // a project value as its box shows it
constexpr int solarRow = static_cast<int>(CityStatistic::Solar);

bool si(int unitSystem)
{
    return unitSystem == UnitSystem::SI;
}

std::string& monthly(WeatherBoxes& boxes, int row, int month)
{
    return boxes.site.monthly[static_cast<std::size_t>(row)][static_cast<std::size_t>(month)];
}

std::string shownIn(double value, int decimals, std::size_t width)
{
    return atPicture(signedText(RoundTo(value, decimals)), width);
}

}  // namespace

std::string cityValueShown(CityStatistic statistic, double inchPound, int unitSystem)
{
    double x = inchPound;
    if (si(unitSystem)) {
        switch (statistic) {
        case CityStatistic::MeanDryBulb:
        case CityStatistic::MaxDryBulb:
        case CityStatistic::MeanDewPoint: x = (x - 32) / 1.8; break;
        case CityStatistic::Solar: x = x * 11.3565295; break;
        case CityStatistic::Wind: x = x * 0.44704; break;
        default: x = x / 1.8; break;
        }
    }
    return shownIn(x, statistic == CityStatistic::Solar ? 0 : 1, cityFieldWidth);
}

double cityValueStored(CityStatistic statistic, double shown, int unitSystem)
{
    if (!si(unitSystem))
        return shown;
    switch (statistic) {
    case CityStatistic::MeanDryBulb:
    case CityStatistic::MaxDryBulb:
    case CityStatistic::MeanDewPoint: return shown * 1.8 + 32;
    case CityStatistic::Solar: return shown * 0.08805507;
    case CityStatistic::Wind: return shown * 2.236936;
    default: return shown * 1.8;
    }
}

std::string elevationShown(double feet, int unitSystem)
{
    if (!si(unitSystem))
        return decimalText(static_cast<float>(feet));
    return decimalText(std::floor(feet * 10 * 0.3048 + 0.5) / 10);
}

double elevationStored(double shown, int unitSystem)
{
    return si(unitSystem) ? RoundTo(shown * 3.2808, 0) : shown;
}

std::string coordinateShown(double value)
{
    return shownIn(value, 1, cityFieldWidth);
}

std::string latitudeCaption(double latitude)
{
    return latitude > 0 ? "N. Latitude" : "S. Latitude";
}

std::string longitudeCaption(double longitude)
{
    return longitude > 0 ? "W. Long." : "E. Long.";
}

namespace {

// Where the form shows a latitude or a longitude: its box, the flag of the hemisphere held
// negative, its caption and the caption's text for a held value.
struct CoordinateBoxes {
    std::string WeatherChoiceBoxes::*box;
    bool WeatherChoiceBoxes::*negativeHemisphere;
    std::string WeatherCaptions::*caption;
    std::string (*hemisphereCaption)(double held);
};

constexpr CoordinateBoxes latitudeBoxes{&WeatherChoiceBoxes::latitude, &WeatherChoiceBoxes::southLatitude,
                                        &WeatherCaptions::latitude, latitudeCaption};
constexpr CoordinateBoxes longitudeBoxes{&WeatherChoiceBoxes::longitude, &WeatherChoiceBoxes::eastLongitude,
                                         &WeatherCaptions::longitude, longitudeCaption};

// No value: an empty box under the form's own caption, taken as held.
void showCoordinate(const CoordinateBoxes& at, const std::optional<double>& held, WeatherChoiceBoxes& site,
                    WeatherCaptions& captions)
{
    if (!held) {
        (site.*at.box).clear();
        site.*at.negativeHemisphere = false;
        captions.*at.caption = WeatherCaptions{}.*at.caption;
        return;
    }
    const double shown = RoundTo(*held, 1);
    captions.*at.caption = at.hemisphereCaption(shown);
    site.*at.negativeHemisphere = !(shown > 0);
    site.*at.box = coordinateShown(std::fabs(shown));
}

}  // namespace

void showLatitude(double latitude, WeatherChoiceBoxes& site, WeatherCaptions& captions)
{
    showCoordinate(latitudeBoxes, latitude, site, captions);
}

void showLongitude(double longitude, WeatherChoiceBoxes& site, WeatherCaptions& captions)
{
    showCoordinate(longitudeBoxes, longitude, site, captions);
}

std::string degreeDaysShown(double value)
{
    return decimalText(value);
}

double degreeDaysStored(double shown, int unitSystem)
{
    return si(unitSystem) ? shown * 1.8 : shown;
}

void showCityRecord(const CityRecord& record, int unitSystem, WeatherBoxes& boxes, WeatherCaptions& captions)
{
    WeatherChoiceBoxes& site = boxes.site;
    site.city = record.city();
    site.station = record.station;
    showLatitude(record.latitude, site, captions);
    showLongitude(record.longitude, site, captions);
    site.timeZone = coordinateShown(record.timeZone);
    site.elevation = elevationShown(record.elevation, unitSystem);
    const DegreeDays days = ParseDegreeDays(record.degreeDayText, unitSystem);
    site.heatingDegreeDays = degreeDaysShown(days.heating);
    site.coolingDegreeDays = degreeDaysShown(days.cooling);
    site.climateZone = days.climateZone;
    for (int row = 0; row < cityStatisticCount; ++row)
        for (int month = 0; month < 12; ++month)
            monthly(boxes, row, month) =
                cityValueShown(static_cast<CityStatistic>(row), record.value(static_cast<CityStatistic>(row), month),
                               unitSystem);
    const std::size_t marker = record.location.find_last_of("!*#@");
    if (marker != std::string::npos)
        site.marker = std::string(1, record.location[marker]);
    boxes.extremeDryBulb.fill("0.0");
    boxes.meanAnnualExtreme.fill("0.0");
}

void showProjectWeather(const ProjectWeather& weather, WeatherBoxes& boxes, WeatherCaptions& captions)
{
    WeatherChoiceBoxes& site = boxes.site;
    const std::string& stationLine = weather.weatherBlock[2];
    if (!holdsWeatherLines(weather)) {
        site.city.clear();
        clearWeatherBoxes(boxes);
        captions = WeatherCaptions{};
        return;
    }
    const WeatherStationFields fields = readWeatherStationLine(stationLine);
    site.city = fields.city;
    if (fields.markerFound) {
        site.place = fields.place;
        site.marker = fields.marker;
    }
    site.station = fields.station;
    auto stationValue = [](const std::optional<double>& value, std::size_t width) {
        return value ? shownIn(*value, 1, width) : std::string();
    };
    showCoordinate(latitudeBoxes, fields.latitude, site, captions);
    showCoordinate(longitudeBoxes, fields.longitude, site, captions);
    site.timeZone = stationValue(fields.timeZone, cityFieldWidth);
    site.elevation = stationValue(fields.elevation, projectFieldWidth);

    const std::string& degreeDays = weather.weatherBlock[1];
    site.heatingDegreeDays = trimmed(columns(degreeDays, 17, 28));
    site.coolingDegreeDays = trimmed(columns(degreeDays, 35, 46));
    site.climateZone = weather.climateZone;
    for (int row = 0; row < cityStatisticCount; ++row) {
        const std::string& line = weather.weatherBlock[static_cast<std::size_t>(4 + row)];
        for (int month = 0; month < 12; ++month) {
            const std::optional<double> value = weatherMonthValue(line, month + 1);
            monthly(boxes, row, month) =
                value ? shownIn(*value, row == solarRow ? 0 : 1, projectFieldWidth) : std::string();
        }
    }
}

void clearWeatherBoxes(WeatherBoxes& boxes)
{
    WeatherChoiceBoxes& site = boxes.site;
    for (std::string* text : {&site.station, &site.latitude, &site.longitude, &site.timeZone, &site.elevation,
                              &site.heatingDegreeDays, &site.coolingDegreeDays, &site.climateZone})
        text->clear();
    site.southLatitude = false;
    site.eastLongitude = false;
    for (auto& row : site.monthly)
        row.fill("");
    boxes.extremeDryBulb.fill("0.0");
    boxes.meanAnnualExtreme.fill("0.0");
}

}  // namespace haldrix
