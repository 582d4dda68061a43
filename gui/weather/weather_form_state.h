#pragma once
// The weather form's state: the region, place and city being browsed, the lists, and every box,
// held in the form until OK. Browsing reads the region's city file and changes nothing of the
// project; OK checks every box and then commits them all (weather_choice.h); Cancel drops them.
// Plain C++, so the browse flow is tested without a window.
#include "model/data/city_database.h"
#include "weather/weather_display.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace haldrix {

struct ProjectModel;

// The caption of region 1 to 8 in the region list ("USA", "Asia (except Russia)", ...).
extern const char* const weatherRegionOptionCaptions[weatherRegionCount + 1];
// The caption the form shows when a region is chosen, with the region's city count:
// "USA Files: 52 States/Territories, 76 Cities.", "Russia: 6 Cities.".
std::string weatherRegionCaption(int region, int cityCount);
// The unit captions unt 1 to 10 of the monthly table and the extreme rows (element 0 unused).
std::array<std::string, 11> weatherUnitCaptions(int unitSystem);
// The region a place belongs to: the last of regions 3 to 8 whose map list names it; `region`
// when none does (regions 1 and 2 are never searched).
int regionOfPlace(const ProjectModel& m, const std::string& place, int region);
// The region of the project's site: the region its city was chosen in, else the region the place
// belongs to (the map lists of regions 3 to 8 as above, else the USA or Canada when its city file
// lists the place), else the first region.
int projectRegion(const ProjectModel& m, const std::string& place);
// The city database file of region 1 to 8 ("\\Weather\\Weth1-USA.asc" below the
// application folder).
std::string regionCityFilePath(const ProjectModel& m, int region);
// The picture of a region below the application folder: the map of the USA or Canada, or the
// place's own map in regions 3 to 8 ("\weather\Region3\Algeria.jpg").
std::string regionPicturePath(int region, const std::string& place);

// The monthly rows' deviations derived from a typed extreme of month `month` (0 to 11): the
// deviation of the maximum from (extreme - mean maximum) / k (k = 2.11 for a mean of annual
// extremes, 3.1 for the extreme ever recorded), the deviations of the mean and of the dew point
// 0.87 of it, each to one decimal as plain text. Nothing when the extreme is not a number.
void deriveDeviations(WeatherBoxes& boxes, bool meanAnnualExtreme, int month);

// How a box of the form takes a typed character.
enum class WeatherBoxKind {
    Numeric,        // station values, monthly and extreme values: digits, ".", "-" and the editing keys
    Place,          // the place box: letters arrive as capitals; no double quote or comma
    CityOrStation,  // the city and station boxes: no double quote or comma
    Free,           // the degree-day and climate-zone boxes
};
struct WeatherKeyVerdict {
    bool accepted = true;
    char replacement = 0;                   // the character to put in its place (a capital)
    std::optional<WeatherRefusal> refusal;  // the message of a refused key
};
// The verdict on a typed character (the editing keys backspace, tab and enter always pass).
WeatherKeyVerdict weatherKey(WeatherBoxKind kind, char key);

class WeatherFormState {
public:
    // The form's load: designed texts, nothing browsed yet. unload() drops everything; the next
    // opening loads the form again.
    void load();
    void unload() { loaded_ = false; }
    bool loaded() const { return loaded_; }

    // The form's opening: the project's location in its region (projectRegion), the lists of its
    // region and place, and the project's weather lines; the database's record of the city (when
    // the region holds it) fills only what the project does not hold.
    void showProject(const ProjectModel& m);
    // OK committed the boxes: they now show the project's site.
    void committed(const ProjectModel& m);
    // A region option: the region's first place and that place's first city.
    void chooseRegion(const ProjectModel& m, int region);
    // A place of the list (trailing blanks dropped): its region, its cities, its first city.
    void choosePlace(const ProjectModel& m, const std::string& place);
    // A city of the list.
    void chooseCity(const ProjectModel& m, const std::string& city);
    // After the region file was changed: the lists and the record on show as the file now holds
    // them (the updated record where it was, even when the update renamed its city).
    void showFileAfterUpdate(const ProjectModel& m);

    // Every box; the form writes what the user types here.
    WeatherBoxes& boxes() { return boxes_; }
    const WeatherBoxes& boxes() const { return boxes_; }
    const WeatherCaptions& captions() const { return captions_; }
    const std::string& viewCaption() const { return viewCaption_; }  // Label1
    int region() const { return region_; }
    const std::vector<std::string>& places() const { return places_; }
    const std::vector<std::string>& cities() const { return cities_; }
    // The place list's current entry and the city list's (empty when the box holds another text).
    const std::string& listedPlace() const { return listedPlace_; }
    const std::string& listedCity() const { return listedCity_; }
    // The record of the region file on show; none when the shown city is not in the file.
    std::optional<std::size_t> shownRecord() const { return shownRecord_; }
    const std::string& shownCity() const { return shownCity_; }

    // The user typed into a station, place, city, monthly or extreme box (cityDataEdited).
    void markEdited() { edited_ = true; }
    void clearEdited() { edited_ = false; }
    bool edited() const { return edited_; }

    // What OK commits into `m`: every box checked (values in the project's units), or the first
    // fault. While the form shows the project's own site, the boxes the user left as they were
    // keep what the project holds.
    std::variant<WeatherChoice, WeatherRefusal> choice(const ProjectModel& m) const;

    // A region file that could not be read, or was read only up to damage, is told once a load:
    // the text to show, taken once.
    std::optional<std::string> takeProblem();

private:
    // Every list and every record shown is read afresh from the file: an update made since is
    // never undone by a record read before it.
    void readRegion(const ProjectModel& m);
    void listCities(const std::string& place);
    void showCity(const ProjectModel& m, const std::string& city);
    void showRecord(const ProjectModel& m, std::size_t index);

    bool loaded_ = false;
    WeatherBoxes boxes_;
    WeatherCaptions captions_;
    std::string viewCaption_;
    int region_ = 1;
    RegionCities regionCities_;
    std::vector<std::string> places_;
    std::vector<std::string> cities_;
    std::string citiesPlace_;  // the place whose cities cities_ lists
    std::string listedPlace_;
    std::string listedCity_;
    std::optional<std::size_t> shownRecord_;
    std::string shownCity_;
    bool edited_ = false;
    // The project's site behind the boxes, while they show it (no city browsed since).
    std::optional<HeldSite> held_;
    std::set<int> toldRegions_;
    std::optional<std::string> problem_;
};

}  // namespace haldrix
