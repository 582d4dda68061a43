#include "model/project/weather_choice.h"

#include "model/project/project_model.h"
#include "model/project/results_in_temp.h"
#include "model/project/weather_block.h"
#include "model/project/weather_statistics.h"
#include "model/project/weather_statistics_check.h"
#include "model/text/day_of_year.h"
#include "model/text/text_layer.h"

#include <algorithm>

namespace haldrix {

namespace {

constexpr const char* refusalTitle = "Weather Data";

// Indexed by monthly row 0 to 7, in the order of WeatherChoiceBoxes::monthly; each name completes
// a phrase such as "... of January" in weatherValueName.
const char* const statisticNames[weatherStatisticCount] = {
    "the mean dry bulb",      "the deviation of the mean dry bulb", "the mean maximum dry bulb",
    "the deviation of the maximum", "the mean dew point",         "the deviation of the dew point",
    "the solar radiation",    "the wind speed"};

WeatherRefusal refusal(const std::string& text)
{
    return {text, refusalTitle};
}

std::array<std::pair<const char*, const std::string*>, 4> stationBoxes(const WeatherChoiceBoxes& boxes)
{
    return {{{"latitude", &boxes.latitude},
             {"longitude", &boxes.longitude},
             {"time zone", &boxes.timeZone},
             {"elevation", &boxes.elevation}}};
}

std::string heldCoordinate(const std::string& box, bool negativeHemisphere)
{
    const std::string typed = trimmed(box);
    // A text that is not a number, or that is zero, comes back untrimmed and as typed: the check
    // then refuses the first, and zero never becomes "-0". Any other value is nonblank, so front()
    // has a character to read. Otherwise the sign is turned: "5" gives "-5" and "-5" gives "5".
    if (!negativeHemisphere || weatherNumber(typed).value_or(0) == 0)
        return box;
    return typed.front() == '-' ? typed.substr(1) : "-" + typed;
}

const std::string& monthlyText(const WeatherChoiceBoxes& boxes, int row, int month)
{
    return boxes.monthly[static_cast<std::size_t>(row)][static_cast<std::size_t>(month)];
}

std::string doesNotFit(const std::string& what, const std::string& text)
{
    return what + " \"" + trimmed(text) + "\" does not fit the six characters the weather summary holds for it.";
}

}  // namespace

std::optional<WeatherRefusal> quoteOrCommaRefusal(const std::string& what, const std::string& text)
{
    // A double quote or a comma anywhere in the text is refused, and the message quotes the text
    // untrimmed.
    if (text.find_first_of("\",") == std::string::npos)
        return std::nullopt;
    return refusal("The " + what + " \"" + text +
                   "\" holds a double quote or a comma.  Neither may stand in a city, place or station text: "
                   "they would break the city database and the project's location.  Please remove it.");
}

std::string northPositiveLatitude(const WeatherChoiceBoxes& boxes)
{
    return heldCoordinate(boxes.latitude, boxes.southLatitude);
}

std::string westPositiveLongitude(const WeatherChoiceBoxes& boxes)
{
    return heldCoordinate(boxes.longitude, boxes.eastLongitude);
}

std::array<std::string, 4> heldStationTexts(const WeatherChoiceBoxes& boxes)
{
    return {northPositiveLatitude(boxes), westPositiveLongitude(boxes), boxes.timeZone, boxes.elevation};
}

std::string weatherValueName(int row, int month)
{
    return std::string(statisticNames[row]) + " of " + monthNames[month];
}

bool isClimateZone(const std::string& text)
{
    const std::string zone = trimmed(text);
    // Only a digit 0 to 8, optionally followed by an uppercase A, B or C, is accepted: "4A" and
    // "7" pass, while "4a", "4D", "9" and "10" do not.
    if (zone.empty() || zone.size() > 2 || zone[0] < '0' || zone[0] > '8')
        return false;
    return zone.size() == 1 || zone[1] == 'A' || zone[1] == 'B' || zone[1] == 'C';
}

std::optional<WeatherRefusal> checkSiteBoxes(const WeatherChoiceBoxes& boxes)
{
    // The place is checked before the city, so a form with both empty names the place first.
    if (trimmed(boxes.place).empty())
        return refusal("Please choose or enter the state, province or country of the site.");
    if (trimmed(boxes.city).empty())
        return refusal("Please choose or enter the name of the city.");
    const std::pair<const char*, const std::string*> texts[] = {
        {"city name", &boxes.city}, {"place name", &boxes.place}, {"station number", &boxes.station}};
    for (const auto& [what, text] : texts)
        if (auto refused = quoteOrCommaRefusal(what, *text))
            return refused;
    // Measured on the untrimmed box, so blanks around a short station number count toward the six
    // characters.
    if (boxes.station.size() > weatherStationWidth)
        return refusal("The station number (WMO or WBAN #) \"" + boxes.station + "\" has more than " +
                       std::to_string(weatherStationWidth) + " characters.");
    // The station boxes are judged as typed, before heldStationTexts turns any hemisphere sign.
    for (const auto& [what, text] : stationBoxes(boxes))
        if (!weatherNumber(*text))
            return refusal("The " + std::string(what) + " \"" + *text + "\" is not a number.");
    // Each of the 96 monthly boxes must hold a number; checkWeatherChoice relies on this when it
    // dereferences weatherNumber for a changed box.
    for (int row = 0; row < weatherStatisticCount; ++row)
        for (int month = 0; month < 12; ++month) {
            const std::string& text = monthlyText(boxes, row, month);
            if (!weatherNumber(text))
                return refusal("The value \"" + text + "\" of " + weatherValueName(row, month) + " is not a number.");
        }
    return std::nullopt;
}

namespace {

// The degree-days go onto the weather line as typed, a keyed line's number for the project reader:
// one number by the files' rule ("46 2" would be saved as a line the reader refuses).
bool isDegreeDayNumber(const std::string& text)
{
    const std::optional<double> value = wellFormedNumberOf(text);
    // Single precision is required because the choice and the project keep the degree-days as
    // float.
    return value && fitsSinglePrecision(*value);
}

}  // namespace

std::optional<WeatherRefusal> checkDegreeDayBoxes(const WeatherChoiceBoxes& boxes)
{
    if (!isDegreeDayNumber(boxes.heatingDegreeDays))
        return refusal("The heating degree-days \"" + boxes.heatingDegreeDays + "\" are not a number.");
    if (!isDegreeDayNumber(boxes.coolingDegreeDays))
        return refusal("The cooling degree-days \"" + boxes.coolingDegreeDays + "\" are not a number.");
    if (!isClimateZone(boxes.climateZone))
        return refusal("The climate zone \"" + boxes.climateZone +
                       "\" is not a climate zone: a number 0 to 8, with the letter A, B or C where the zone has one.");
    return std::nullopt;
}

// Starts with two blanks so that it follows the fault text of weatherStatisticsFault as a new
// sentence.
const char* const weatherRefusedByTheSimulation =
    "  The simulation cannot run on such weather: please correct the values.";

HeldSite heldSite(const ProjectModel& m, const WeatherChoiceBoxes& shown)
{
    // Copies what the project holds behind each box at the time the form is filled;
    // checkWeatherChoice later keeps these texts for boxes left as shown.
    HeldSite held;
    held.shown = shown;
    held.place = m.identity.locationPlace;
    held.city = m.identity.locationCity;
    held.locationText = m.identity.projectInfo[ProjectInfoField::Location];
    held.weatherBlock = m.weather.weatherBlock;
    held.climateZone = m.weather.climateZone;
    held.heatingDegreeDaysText = m.weather.heatingDegreeDaysText;
    held.coolingDegreeDaysText = m.weather.coolingDegreeDaysText;
    held.heatingDegreeDays = m.weather.heatingDegreeDays;
    held.coolingDegreeDays = m.weather.coolingDegreeDays;
    held.latitude = m.weather.siteLatitude;
    held.designTemps = m.weather.designTemps;
    held.designTempsValid = m.session.designTempsValid;
    return held;
}

bool siteStillHeld(const HeldSite& held, const ProjectModel& m)
{
    // Compares only the weather lines, place, city, location text and climate zone, so a change to
    // the degree-day texts or the design temperatures alone still counts as held.
    return held.weatherBlock == m.weather.weatherBlock && held.place == m.identity.locationPlace &&
           held.city == m.identity.locationCity &&
           held.locationText == m.identity.projectInfo[ProjectInfoField::Location] &&
           held.climateZone == m.weather.climateZone;
}

bool keepsDesignTemperatures(const WeatherLines& held, const std::array<std::string, 4>& designTemps, bool valid,
                             const WeatherLines& chosen)
{
    // The design temperatures follow the monthly statistics and the station's elevation: a choice
    // that keeps both keeps the project's own (typed in the run dialog, or its file's).
    const auto elevation = [](const std::string& line) {
        // Compared as text, so "12" and "12.0" differ, and a line with fewer than four values
        // compares as an empty elevation.
        const std::vector<std::string_view> words = stationValueWords(line);
        return words.size() < 4 ? std::string_view() : words[3];
    };
    if (!valid || trimmed(held[2]).empty() || elevation(held[2]) != elevation(chosen[2]))
        return false;
    for (std::size_t line = 4; line <= weatherBlockLines; ++line)
        if (held[line] != chosen[line])
            return false;
    // Index 0 is not looked at; each of temperatures 1 to 3 must be nonblank.
    for (std::size_t i = 1; i <= 3; ++i)
        if (trimmed(designTemps[i]).empty())
            return false;
    return true;
}

std::variant<WeatherChoice, WeatherRefusal> checkWeatherChoice(const WeatherChoiceBoxes& boxes, int unitSystem,
                                                               const HeldSite* held)
{
    if (auto refused = checkSiteBoxes(boxes))
        return *refused;
    if (auto refused = checkDegreeDayBoxes(boxes))
        return *refused;

    // A box the user left as the project's site showed it keeps the project's text.
    auto untouched = [&](const std::string WeatherChoiceBoxes::*box) {
        // False whenever there is no held site, so every box is then taken as typed.
        return held && boxes.*box == held->shown.*box;
    };
    // The order of && matters: held->shown is reached only after untouched has found held set. A
    // coordinate also counts as changed when its hemisphere caption flag changed, even if its
    // digits did not.
    const std::array<bool, 4> stationKept = {
        untouched(&WeatherChoiceBoxes::latitude) && boxes.southLatitude == held->shown.southLatitude,
        untouched(&WeatherChoiceBoxes::longitude) && boxes.eastLongitude == held->shown.eastLongitude,
        untouched(&WeatherChoiceBoxes::timeZone), untouched(&WeatherChoiceBoxes::elevation)};
    static const std::string noLine;
    // Without a held site this is an empty line. It is read only for a kept station value, site or
    // station number, each of which needs a held site.
    const std::string& heldStationLine = held ? held->weatherBlock[2] : noLine;

    WeatherChoice choice;
    std::array<std::string, 4> stationFields;
    const auto station = stationBoxes(boxes);
    const std::array<std::string, 4> typed = heldStationTexts(boxes);
    for (std::size_t i = 0; i < stationFields.size(); ++i) {
        // A kept value takes the project's own field with all its digits, not the one-decimal text
        // the form showed.
        if (stationKept[i]) {
            stationFields[i] = heldStationField(heldStationLine, i);
            continue;
        }
        // A changed value is formatted from the sign-turned text, but the refusal quotes the box
        // as the user sees it.
        const std::optional<std::string> field = weatherStationField(typed[i]);
        if (!field)
            return refusal(doesNotFit("The " + std::string(station[i].first), *station[i].second));
        stationFields[i] = *field;
    }
    for (int row = 0; row < weatherStatisticCount; ++row) {
        const auto lineIndex = static_cast<std::size_t>(4 + row);
        std::string line;
        // A line stays the project's own, byte for byte, only when there is a held site and all
        // twelve months were left as shown.
        bool wholeLineKept = held != nullptr;
        for (int month = 0; month < 12; ++month) {
            const std::string& text = monthlyText(boxes, row, month);
            if (held && text == monthlyText(held->shown, row, month)) {
                // month + 1 because the readers count months from 1.
                line += weatherMonthHeldField(held->weatherBlock[lineIndex], month + 1);
                continue;
            }
            wholeLineKept = false;
            // weatherNumber has a value here because checkSiteBoxes refused any monthly box that
            // is not a number.
            const std::optional<std::string> field = weatherMonthField(*weatherNumber(text));
            if (!field)
                return refusal(doesNotFit("The value", text) + "  (" + weatherValueName(row, month) + ")");
            line += *field;
        }
        choice.weatherBlock[lineIndex] = wholeLineKept ? held->weatherBlock[lineIndex] : line;
    }

    const bool siteKept = untouched(&WeatherChoiceBoxes::place) && untouched(&WeatherChoiceBoxes::city) &&
                          untouched(&WeatherChoiceBoxes::marker);
    choice.place = siteKept ? held->place : boxes.place;
    choice.city = siteKept ? held->city : boxes.city;
    // A changed site rebuilds the location: city "Miami", place "FL" and marker "*" give "Miami,
    // FL *", and an empty marker leaves a trailing blank.
    choice.locationText = siteKept ? held->locationText : boxes.city + ", " + boxes.place + " " + boxes.marker;
    const bool stationNumberKept = untouched(&WeatherChoiceBoxes::station);
    const bool heatingKept = untouched(&WeatherChoiceBoxes::heatingDegreeDays);
    const bool coolingKept = untouched(&WeatherChoiceBoxes::coolingDegreeDays);
    choice.climateZone = untouched(&WeatherChoiceBoxes::climateZone) ? held->climateZone : trimmed(boxes.climateZone);
    choice.heatingDegreeDaysText = heatingKept ? held->heatingDegreeDaysText : boxes.heatingDegreeDays;
    choice.coolingDegreeDaysText = coolingKept ? held->coolingDegreeDaysText : boxes.coolingDegreeDays;
    // The checked box text is kept as the text, and its number is stored as float, which
    // checkDegreeDayBoxes made sure it fits.
    choice.heatingDegreeDays = heatingKept ? held->heatingDegreeDays
                                           : static_cast<float>(wellFormedNumberOf(boxes.heatingDegreeDays).value_or(0));
    choice.coolingDegreeDays = coolingKept ? held->coolingDegreeDays
                                           : static_cast<float>(wellFormedNumberOf(boxes.coolingDegreeDays).value_or(0));
    // Taken from the north-positive text, so a latitude typed under "S. Latitude" is stored
    // negative.
    choice.latitude = stationKept[0] ? held->latitude : static_cast<float>(numberOf(typed[0]));
    choice.weatherBlock[1] = heatingKept && coolingKept
                                 ? held->weatherBlock[1]
                                 : weatherDegreeDayLine(boxes.heatingDegreeDays, boxes.coolingDegreeDays);
    const bool lineKept = siteKept && stationNumberKept &&
                          std::all_of(stationKept.begin(), stationKept.end(), [](bool kept) { return kept; });
    choice.weatherBlock[2] =
        lineKept ? held->weatherBlock[2]
                 : weatherStationLine(siteKept ? leftText(heldStationLine, weatherLocationWidth) : choice.locationText,
                                      stationNumberKept ? columns(heldStationLine, weatherLocationWidth + 1,
                                                                  weatherLocationWidth + weatherStationWidth)
                                                        : boxes.station,
                                      stationFields[0], stationFields[1], stationFields[2], stationFields[3]);
    // The project's own heading is kept when it has one; otherwise the standard month heading is
    // used.
    choice.weatherBlock[3] = held && !held->weatherBlock[3].empty() ? held->weatherBlock[3] : weatherMonthHeading;
    choice.region = boxes.region;
    // The engine check sees the new lines through a scratch ProjectWeather, so the project itself
    // stays unchanged until commitWeatherChoice.
    ProjectWeather weather;
    weather.weatherBlock = choice.weatherBlock;
    EngineWeather engine = writtenAsInBoxes(engineWeatherOf(weather, unitSystem), boxes);
    // A choice that keeps the project's design temperatures leaves those the statistics give unused.
    if (held && keepsDesignTemperatures(held->weatherBlock, held->designTemps, held->designTempsValid,
                                        choice.weatherBlock))
        engine = keepingDesignTemperatures(engine);
    // The simulation's limits are checked last, once every field has been built.
    if (const auto fault = weatherStatisticsFault(engine, unitSystem))
        return refusal(*fault + weatherRefusedByTheSimulation);
    return choice;
}

void commitWeatherChoice(ProjectModel& model, const WeatherChoice& choice)
{
    ProjectIdentity& identity = model.identity;
    ProjectWeather& weather = model.weather;
    SessionFlags& session = model.session;
    // Judged before weather.weatherBlock is overwritten below; after that, the project's old lines
    // would be compared with the new lines themselves.
    const bool keepsOwnDesignTemperatures = keepsDesignTemperatures(weather.weatherBlock, weather.designTemps,
                                                                    session.designTempsValid, choice.weatherBlock);
    session.weatherDataSet = 1;
    identity.locationPlace = choice.place;
    identity.locationCity = choice.city;
    identity.projectInfo[ProjectInfoField::Location] = choice.locationText;
    // A project not named yet keeps the name the main menu gives it ("New Project").
    if (!trimmed(identity.projectInfo[ProjectInfoField::ProjectName]).empty())
        nameProjectForTitles(identity);
    weather.climateZone = choice.climateZone;
    weather.heatingDegreeDaysText = choice.heatingDegreeDaysText;
    weather.heatingDegreeDays = choice.heatingDegreeDays;
    weather.coolingDegreeDaysText = choice.coolingDegreeDaysText;
    weather.coolingDegreeDays = choice.coolingDegreeDays;
    weather.siteLatitude = choice.latitude;
    weather.weatherBlock = choice.weatherBlock;
    weather.weatherRegion = choice.region;
    session.workflowSteps[WorkflowStep::Weather] = 1;
    session.weatherLoaded = 1;
    // Called only once the choice's lines, latitude and degree-days are in the model, and before
    // the design temperatures are computed.
    ParseWeatherBlockIP(model);
    if (!keepsOwnDesignTemperatures)
        ComputeDesignTemperatures(model);
    // Set in both cases: temperatures that were kept were already valid, because
    // keepsDesignTemperatures requires that.
    session.designTempsValid = 1;
    // Project information receives the trimmed zone that was stored just above.
    identity.projectInfo[ProjectInfoField::ClimateZone] = weather.climateZone;
    session.weatherJustChosen = 1;
    session.weatherToProjectInfo = 0;
}

}  // namespace haldrix
