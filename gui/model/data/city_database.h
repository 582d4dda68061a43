#pragma once
// The city weather database: one region file per weather region ("\Weather\Weth<r>-<stem>.asc"),
// a sequence of ten-line city records grouped by place. This is the one reader and writer of the
// record layout: the start-up counts the cities with it, the weather forms browse, add, update
// and delete cities with it, and the tool that builds the shipped files writes them with it.
//
// A record, as the writer puts it (all values inch-pound):
//   line 1   "lead text","place","  HDD CDD  4A"   (the zone is the last three characters)
//   line 2   "City, Place<blanks to 40>" "station" lat lon stm elev
//            (longitude and standard time meridian in degrees, west positive, as the engine
//            takes them; elevation in feet)
//   line 3-10  dbave, avestd, dbmax, mxstd, dpave, dpstd, solar, wind: twelve values each,
//            right-aligned in six characters (one decimal; solar whole numbers)
// A number keeps the digits it was read with ("39.83", "36") for as long as it holds the value they
// read, so a record written back after one value changed moves none of the others.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace haldrix {

// The file stems of the weather regions 1 to 8 ("USA" .. "Australia-SW-Pacific").
extern const char* const weatherRegionStems[9];
// "Weth1-USA.asc": the name of a region's file in the Weather folder.
std::string regionFileName(int region);

constexpr int cityRecordLineCount = 10;
constexpr int cityRecordLimit = 6000;   // records of a region file the readers look at
constexpr std::size_t cityLocationWidth = 40;
constexpr std::size_t cityStationWidth = 5;
constexpr std::size_t cityValueWidth = 6;  // a value of lines 3 to 10, a blank in front of its text

// The eight monthly statistics of a record, in file order (lines 3 to 10).
enum class CityStatistic { MeanDryBulb, MeanDryBulbDeviation, MaxDryBulb, MaxDryBulbDeviation, MeanDewPoint,
                           MeanDewPointDeviation, Solar, Wind };
constexpr int cityStatisticCount = 8;

struct CityRecord {
    // Line 1.
    std::string leadText;       // carried unchanged; the shipped files say where the figures come from
    std::string placeItem;      // the grouping key of the place list
    std::string degreeDayText;  // heating and cooling degree-days (F), the climate zone in the last 3 characters
    // Line 2.
    std::string location;       // "City, Place", at most 40 characters, without the filling blanks
    std::string station;
    double latitude = 0;        // degrees, north positive
    double longitude = 0;       // degrees, west positive
    double timeZone = 0;        // standard time meridian, degrees, west positive
    double elevation = 0;       // feet
    // Lines 3 to 10: statistic, then month 0 (January) to 11.
    std::array<std::array<double, 12>, cityStatisticCount> monthly{};

    // The numbers as the file writes them: the writer keeps such a text while it still reads as
    // the value beside it, and formats the value otherwise (a text is empty when the program set
    // the value).
    std::array<std::string, 4> stationTexts;  // latitude, longitude, time zone, elevation
    std::array<std::array<std::string, 12>, cityStatisticCount> monthlyTexts;

    // The lines as read from a file: a record that is not changed is written back as it was.
    std::vector<std::string> sourceLines;

    double& value(CityStatistic statistic, int month) { return monthly[static_cast<std::size_t>(statistic)][static_cast<std::size_t>(month)]; }
    double value(CityStatistic statistic, int month) const { return monthly[static_cast<std::size_t>(statistic)][static_cast<std::size_t>(month)]; }
    std::string& text(CityStatistic statistic, int month) { return monthlyTexts[static_cast<std::size_t>(statistic)][static_cast<std::size_t>(month)]; }
    const std::string& text(CityStatistic statistic, int month) const { return monthlyTexts[static_cast<std::size_t>(statistic)][static_cast<std::size_t>(month)]; }
    // The characters of the location before its first comma.
    std::string city() const;
    // The location from two characters after its first comma, cut after its last non-blank
    // character (marker characters stay): the text the place list shows.
    std::string placeText() const;
};

// The location of a record: the city, ", " and the place, cut to 40 characters.
std::string cityLocation(const std::string& city, const std::string& place);

// ---- Degree-days and climate zones -------------------------------------------------------------

struct DegreeDays {
    double heating = 0;
    double cooling = 0;
    std::string climateZone;  // the last three characters of the text, blanks included
};
// The heating and cooling degree-days at the start of the first two blank-separated groups of the
// text (0 when a group is missing or holds no number) and the climate zone; in an SI project
// (unitSystem 2) the degree-days are divided by 1.8 and rounded to whole numbers.
DegreeDays ParseDegreeDays(const std::string& text, int unitSystem);
// The degree-day text the writer puts on line 1: two blanks, the heating and cooling degree-days
// as whole numbers with a blank between them, then the zone right-aligned in three characters
// ("  4632 1017  4A", "  9980 12   7").
std::string degreeDayText(double heating, double cooling, const std::string& climateZone);
// Two climate zones are the same zone when their texts differ only in blanks around them
// (" 4A" and "4A").
bool sameClimateZone(const std::string& a, const std::string& b);

// ---- Reading ----------------------------------------------------------------------------------

// A region file read up to its first damaged record (the records before it stay usable) and at
// most 6000 records. A record is damaged when a line holds fewer or more items than its own, a
// number is not one well-formed number that single precision holds ("46 2", "NaN", 1e39, an empty
// item), or its degree-day text is not the heating and the cooling degree-days, each one number,
// with nothing after them but the climate zone in its last three characters.
struct RegionCities {
    std::vector<CityRecord> records;
    // Empty when every record was read; otherwise what is wrong and where: the record's number, its
    // location (or place) as far as it was read, its lines, and the line and what it holds where a
    // value was expected ("city 6 (\"Boise, Idaho\", lines 51 to 60) cannot be read: line 55 holds
    // \"4.2.4\" where the March mean maximum dry bulb was expected").
    std::string problem;
    bool damaged() const { return !problem.empty(); }
};
RegionCities parseRegionCities(const std::vector<std::string>& lines);
// Reads a region file; throws FileError (53) when it cannot be read.
RegionCities readRegionCities(const std::string& path);

// The place list of a region: one entry per run of records with the same line-1 place item, the
// place text of the run's first record, in file order.
std::vector<std::string> regionPlaces(const RegionCities& cities);
// The cities of a place, in file order: the records of the first run whose place text equals
// `place`; in regions 1 and 2 a record with an empty line-1 place item belongs to every place.
std::vector<std::string> placeCities(const RegionCities& cities, int region, const std::string& place);
// The index of the first record in file order whose city is `city`, whatever its place.
std::optional<std::size_t> findCity(const RegionCities& cities, const std::string& city);

// ---- Writing ----------------------------------------------------------------------------------

// The ten lines of a record as the writer puts them (its source lines are not used).
std::vector<std::string> cityRecordLines(const CityRecord& record);
// The field of a value of lines 3 to 10 that holds `text`: the text right-aligned in six
// characters, with a blank in front of a text that would fill them (the readers split the line at
// blanks).
std::string cityFieldText(const std::string& text);
// A value of lines 3 to 10 the program set: rounded to one decimal (solar to a whole number), in
// its field.
std::string cityValueText(CityStatistic statistic, double value);
// The whole file: unchanged records as they were read, the others as the writer puts them.
std::vector<std::string> regionFileLines(const std::vector<CityRecord>& records);
// Writes the records over the region file in one step (CR LF lines); throws FileError.
void writeRegionCities(const std::string& path, const std::vector<CityRecord>& records);

// ---- Editing (what the weather form's "Save As New", "Save As Update" and "Delete" do) ---------

// A changed record replaces record `index`; its line 1 stays that of the record it replaces.
void updateCity(std::vector<CityRecord>& records, std::size_t index, CityRecord changed);
// A new record goes in right after record `index`, in the same place: it takes that record's
// line 1 unless it brings a line 1 of its own (a non-empty place item).
void insertCityAfter(std::vector<CityRecord>& records, std::size_t index, CityRecord added);
void deleteCity(std::vector<CityRecord>& records, std::size_t index);

}  // namespace haldrix
