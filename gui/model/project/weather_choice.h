#pragma once
// Committing the weather form's site into the project: every box is checked first, and only a
// choice that passes every check changes the project, in one step (the location, the degree-days
// and climate zone, the eleven weather summary lines, the inch-pound statistics and the design
// temperatures). The code-default assemblies of the climate zone are loaded after it by the caller
// (LoadCodeAssemblies), which reports its own failure.
#include "model/project/project_codes.h"

#include <array>
#include <optional>
#include <string>
#include <variant>

namespace haldrix {

struct ProjectModel;

constexpr int weatherStatisticCount = 8;  // the rows of the monthly table

// Why a typed text or a choice cannot be taken: the message and its title.
struct WeatherRefusal {
    std::string text;
    std::string title;
};

// A city, place or station text holding a double quote or a comma, which would end the text early
// in the city database and split the project's "city, place" location in the wrong place.
// `what` names the box in the message ("city name").
std::optional<WeatherRefusal> quoteOrCommaRefusal(const std::string& what, const std::string& text);

// The climate zone texts the program knows: a zone number 0 to 8, with the moisture letter A, B
// or C where it has one ("4A", "7"); blanks around it do not count.
bool isClimateZone(const std::string& text);

// What the weather form shows when OK is pressed, in the project's units.
struct WeatherChoiceBoxes {
    std::string place;             // sttext
    std::string city;              // citytext
    std::string marker;            // the marker of the shown city ("" when it has none)
    std::string station;           // WMO
    std::string latitude, longitude, timeZone, elevation;
    // The latitude and longitude boxes show the magnitude under a caption naming the hemisphere.
    // A flag is true under the caption of the hemisphere held negative ("S. Latitude",
    // "E. Long."), where a typed value is taken in that hemisphere's sense. It is false under
    // "N. Latitude" and "W. Long." and under the plain captions of an empty form, where the value
    // is taken as the database and the engine hold it, north and west positive.
    bool southLatitude = false;
    bool eastLongitude = false;
    std::string heatingDegreeDays, coolingDegreeDays, climateZone;  // HDDV, CDDV, CLzoneV
    // Rows dbave, avestd, dbmax, mxstd, dpave, dpstd, solar, wind; months January to December.
    std::array<std::array<std::string, 12>, weatherStatisticCount> monthly;
    int region = 1;                // the weather region the place belongs to
};

// The weather summary lines 1 to 11 of a project or a choice.
using WeatherLines = std::array<std::string, weatherBlockLines + 2>;

// A choice that passed every check: what the commit writes.
struct WeatherChoice {
    std::string place;
    std::string city;
    std::string locationText;      // city, ", ", place, one blank, marker
    std::string climateZone;       // without the blanks around it
    std::string heatingDegreeDaysText, coolingDegreeDaysText;
    float heatingDegreeDays = 0, coolingDegreeDays = 0;
    float latitude = 0;
    std::array<std::string, weatherBlockLines + 2> weatherBlock;  // lines 1 to 11
    int region = 1;
};

// The latitude and longitude of the boxes as the city database, the weather summary and the
// engine hold them, north and west positive: the typed text, its sign turned under the caption of
// the hemisphere held negative ("33.9" under "S. Latitude" -> "-33.9", "-13.4" under "E. Long."
// -> "13.4").
std::string northPositiveLatitude(const WeatherChoiceBoxes& boxes);
std::string westPositiveLongitude(const WeatherChoiceBoxes& boxes);
// The four station values as held: the latitude and longitude above, the time zone and the
// elevation as typed.
std::array<std::string, 4> heldStationTexts(const WeatherChoiceBoxes& boxes);

// "the mean dry bulb of January": a monthly value in a message (row 0 to 7, month 0 to 11).
std::string weatherValueName(int row, int month);

// The checks the commit and the city database share: a place and a city, no quote or comma in
// the city, place and station texts, a station number of at most six characters, a number in
// each station box and in each of the 96 monthly boxes. The first fault found is the refusal.
std::optional<WeatherRefusal> checkSiteBoxes(const WeatherChoiceBoxes& boxes);
// Numbers in the degree-day boxes and a known climate zone.
std::optional<WeatherRefusal> checkDegreeDayBoxes(const WeatherChoiceBoxes& boxes);

// The project's own site as the weather form showed it: each box as the project filled it, and
// what the project holds behind the boxes. The form shows station values to one decimal and the
// location without the blank its marker would follow; the project may hold more digits, and its
// own texts.
struct HeldSite {
    WeatherChoiceBoxes shown;
    std::string place, city, locationText;  // locationPlace, locationCity, projectInfo's location
    std::array<std::string, weatherBlockLines + 2> weatherBlock;
    std::string climateZone;
    std::string heatingDegreeDaysText, coolingDegreeDaysText;
    float heatingDegreeDays = 0, coolingDegreeDays = 0, latitude = 0;
    std::array<std::string, 4> designTemps;  // 1 to 3, as the project holds them
    bool designTempsValid = false;
};
// What project `m` holds behind the boxes `shown`, which its own weather lines filled.
HeldSite heldSite(const ProjectModel& m, const WeatherChoiceBoxes& shown);
// Whether project `m` still holds that site (no other project, no commit since).
bool siteStillHeld(const HeldSite& held, const ProjectModel& m);

// Checks every box (both checks above, then that every station and monthly value fits its field
// of the weather summary, then that the simulation takes the weather: weather_statistics_check.h)
// and builds the choice. The boxes hold values in `unitSystem`. With `held`, every box that still
// shows what the project's site showed in it keeps the project's own text, to the byte; the
// boxes the user changed are taken as above.
std::variant<WeatherChoice, WeatherRefusal> checkWeatherChoice(const WeatherChoiceBoxes& boxes, int unitSystem,
                                                               const HeldSite* held = nullptr);

// Whether a choice of the lines `chosen` keeps a project's design temperatures (`designTemps` 1 to
// 3, valid where `valid`) over its lines `held`: it keeps them while it keeps the monthly
// statistics and the station's elevation, and the project holds all three. The commit keeps them
// then, and the check judges them as the engine will read them.
bool keepsDesignTemperatures(const WeatherLines& held, const std::array<std::string, 4>& designTemps, bool valid,
                             const WeatherLines& chosen);

// The words that follow a refusal of weather the simulation would not take.
extern const char* const weatherRefusedByTheSimulation;

// Writes a checked choice into the project: location, climate zone, degree-days, latitude,
// weather lines, the weather and workflow flags, then the inch-pound statistics and the design
// temperatures (ParseWeatherBlockIP, ComputeDesignTemperatures, unless it keeps the project's:
// keepsDesignTemperatures) and the climate zone of project information.
void commitWeatherChoice(ProjectModel& model, const WeatherChoice& choice);

}  // namespace haldrix
