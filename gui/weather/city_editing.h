#pragma once
// The weather form's database buttons: "Save As Update" replaces the shown city's record, "Save
// As New" adds the form's city as a record of its own, "Delete this City" removes the shown
// record. The region file is read afresh, changed in memory and written whole through a
// temporary file that replaces it only after a checked write (writeRegionCities), so a failed
// save leaves the file as it was. Plain C++.
#include "model/data/city_database.h"
#include "model/project/weather_choice.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

namespace haldrix {

// The record the boxes describe, in the database's inch-pound values, made from `shown` (the
// record on show as the file holds it; none for a city of the user's own): a box that still holds
// the number the form shows for a value keeps the value with its stored text, so nothing the user
// did not change moves. A changed box is taken as typed: latitude (north positive), longitude
// (west positive) and time zone as their text, the elevation as typed in feet or metres turned
// into whole feet, a monthly value as typed within its six characters (in an SI project turned
// back to inch-pound and rounded as the file writes it). The location is "city, place" cut to 40 characters, unless
// city and place are those of `shown`. Line 1 is that of `shown` (empty without one; the change
// decides it). The boxes must have passed checkSiteBoxes; a monthly value that does not fit its
// field is the refusal.
std::variant<CityRecord, WeatherRefusal> cityRecordFromBoxes(const WeatherChoiceBoxes& boxes, int unitSystem,
                                                             const CityRecord* shown);

enum class CityChange { Update, AddNew, Delete };

// The city on show when a button is pressed: its record number in the region file (none when the
// shown city is not in the file) and its name.
struct ShownCity {
    std::optional<std::size_t> record;
    std::string name;
};

struct CityChangeResult {
    std::optional<WeatherRefusal> refusal;  // nothing was written
    int cityCount = 0;                      // the region's cities after the change
};

// Makes the change in the region file at `path`:
// - Update: the shown record takes the boxes' values and keeps its own line 1 (place and
//   degree-days); refused when no record is shown or the place was changed.
// - AddNew: a record with a line 1 of its own (its place, the boxes' degree-days and climate
//   zone) goes after the last city of its place, or at the end of the file for a new place.
// - Delete: the shown record goes; refused when none is shown.
// Refused as well: boxes that fail the checks, a file that cannot be read or is damaged (its
// records after the damage would be lost), and a file that no longer holds the shown city where
// it stood. A failed write is a refusal too; the file then stays as it was.
CityChangeResult changeCityDatabase(const std::string& path, CityChange change, const ShownCity& shown,
                                    const WeatherChoiceBoxes& boxes, int unitSystem);

}  // namespace haldrix
