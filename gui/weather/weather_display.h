#pragma once
// What the weather form shows: a city record of the database (in the project's units: the
// database holds inch-pound values, an SI project sees them converted) and the project's own
// weather summary lines (shown as they are held). Plain C++.
#include "model/data/city_database.h"
#include "model/project/weather_choice.h"
#include "model/project/weather_statistics_check.h"

#include <array>
#include <string>

namespace haldrix {

struct ProjectWeather;

// Every text box of the form.
struct WeatherBoxes {
    WeatherChoiceBoxes site;                         // what OK commits and the database buttons save
    std::array<std::string, 12> extremeDryBulb;      // extdb 1 to 12
    std::array<std::string, 12> meanAnnualExtreme;   // annext 1 to 12
};

// The captions that change with what is shown.
struct WeatherCaptions {
    std::string latitude = "Latitude";              // Text8
    std::string longitude = "Longitude";            // Text10
    std::string cityNumber = "City #";              // CityNum
};

// ---- One value at a time (the table tests hold these) --------------------------------------

// A monthly value of the database (inch-pound) as its box shows it: converted in an SI project
// (temperatures to degrees C, deviations to kelvin, solar to kJ/sq.m., wind to m/s), rounded to
// one decimal (solar to a whole number), as signed text right-aligned in five characters.
std::string cityValueShown(CityStatistic statistic, double inchPound, int unitSystem);
// The inch-pound value of a monthly box (the other way; not rounded: the writer rounds).
double cityValueStored(CityStatistic statistic, double shown, int unitSystem);
// The elevation in feet as its box shows it: feet, or metres to one decimal in an SI project.
std::string elevationShown(double feet, int unitSystem);
// The elevation box's value in feet: as it stands, or metres turned into whole feet.
double elevationStored(double shown, int unitSystem);
// A latitude, longitude or time zone: one decimal, signed text right-aligned in five characters.
std::string coordinateShown(double value);
// "N. Latitude" above 0, else "S. Latitude".
std::string latitudeCaption(double latitude);
// Longitudes are held west positive (as the engine takes them): "W. Long." above 0, else
// "E. Long.".
std::string longitudeCaption(double longitude);
// A latitude held north positive, a longitude held west positive, as the form shows them: the
// hemisphere in the caption and the boxes' flag, the magnitude in the box (one decimal,
// right-aligned in five characters).
void showLatitude(double latitude, WeatherChoiceBoxes& site, WeatherCaptions& captions);
void showLongitude(double longitude, WeatherChoiceBoxes& site, WeatherCaptions& captions);
// The heating or cooling degree-days of a record in the project's units (degree-days C in SI).
std::string degreeDaysShown(double value);
// The degree-days of a box in degree-days F.
double degreeDaysStored(double shown, int unitSystem);

// ---- Whole displays ----------------------------------------------------------------------------

// A record of the database: station, coordinates with their captions, elevation, degree-days,
// climate zone, the 96 monthly values, the city box, the marker (the last of "!", "*", "#", "@"
// in the location; kept when it has none) and "0.0" in every extreme box.
void showCityRecord(const CityRecord& record, int unitSystem, WeatherBoxes& boxes, WeatherCaptions& captions);
// The project's weather summary lines as they are held: the city, the place and marker when the
// location has a marker, the station values of line 2, the degree-days of line 1, the climate
// zone, the monthly values of lines 4 to 11. A project without weather lines (line 2 blank)
// shows every one of those boxes empty; a field past the end of its line shows empty.
void showProjectWeather(const ProjectWeather& weather, WeatherBoxes& boxes, WeatherCaptions& captions);

// The monthly boxes, the station boxes and the extreme boxes to their designed texts.
void clearWeatherBoxes(WeatherBoxes& boxes);

}  // namespace haldrix
