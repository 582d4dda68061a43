// The one reader and writer of the city weather database's record layout.
#include "model/data/city_database.h"

#include "gui/support/temp_app_folder.h"
#include "model/text/text_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace haldrix {
namespace {

CityRecord sampleCity(const std::string& city, const std::string& place)
{
    CityRecord r;
    // The lead text holds a comma inside quotes, which the reader must keep as one item.
    r.leadText = "Real year (TMY3, WMO 722020); climate zone published";
    r.placeItem = place;
    // This gives "  149 4361  1A"; the climate zone is read from the last three characters.
    r.degreeDayText = degreeDayText(149, 4361, "1A");
    // The location is the city and the place joined by ", " and cut to forty characters.
    r.location = cityLocation(city, place);
    r.station = "22020";
    r.latitude = 25.82;
    r.longitude = 80.3;
    r.timeZone = 75;
    r.elevation = 13;
    for (int m = 0; m < 12; ++m) {
        // 68.04 + m is written to one decimal, with a trailing ".0" dropped, so January reads back
        // as 68.
        r.value(CityStatistic::MeanDryBulb, m) = 68.04 + m;
        r.value(CityStatistic::MeanDryBulbDeviation, m) = 4.56;
        r.value(CityStatistic::MaxDryBulb, m) = 75.5 + m;
        r.value(CityStatistic::MaxDryBulbDeviation, m) = 3.2;
        // -0.44 is written as "-.4", with no leading zero, which checks how negative fractions fit
        // six characters.
        r.value(CityStatistic::MeanDewPoint, m) = -0.44;
        r.value(CityStatistic::MeanDewPointDeviation, m) = 6;
        // Solar values run from 999.5 to 2099.5; they are written as whole numbers, 1000 to 2100.
        r.value(CityStatistic::Solar, m) = 999.5 + 100 * m;
        r.value(CityStatistic::Wind, m) = 9.04;
    }
    return r;
}

std::vector<std::string> fileOf(const std::vector<CityRecord>& records)
{
    return regionFileLines(records);
}

TEST(CityDatabase, WriterPutsEachValueRightAlignedInSixCharacters)
{
    const auto lines = cityRecordLines(sampleCity("Miami Intl AP", "Florida"));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "\"Real year (TMY3, WMO 722020); climate zone published\",\"Florida\",\"  149 4361  1A\"");
    // The location is padded to forty characters inside its quotes, so the closing quote is at
    // index 41.
    EXPECT_EQ(lines[1], "\"Miami Intl AP, Florida                  \" \"22020\"  25.82  80.3  75  13 ");
    EXPECT_EQ(lines[1][41], '"');
    EXPECT_EQ(lines[2], "    68    69    70    71    72    73    74    75    76    77    78    79");
    EXPECT_EQ(lines[6].substr(0, 12), "   -.4   -.4");
    for (std::size_t i = 2; i < 10; ++i)
        EXPECT_EQ(lines[i].size(), 72u) << "line " << i + 1;
}

TEST(CityDatabase, SolarValuesOfAThousandAndMoreAreWholeNumbersThatFitTheField)
{
    // Below 1000 a solar value is still written to one decimal with ".0" dropped; 999.4 gives 999
    // and 1500.4 gives 1500.
    EXPECT_EQ(cityValueText(CityStatistic::Solar, 999.4), "   999");
    EXPECT_EQ(cityValueText(CityStatistic::Solar, 1500.4), "  1500");
    EXPECT_EQ(cityValueText(CityStatistic::Solar, 2176.84), "  2177");
    EXPECT_EQ(cityValueText(CityStatistic::Wind, 9.04), "     9");
    EXPECT_EQ(cityValueText(CityStatistic::MeanDryBulb, -12.35), " -12.3");
    const auto lines = cityRecordLines(sampleCity("Miami", "Florida"));
    EXPECT_EQ(lines[8], "  1000  1100  1200  1300  1400  1500  1600  1700  1800  1900  2000  2100");
}

TEST(CityDatabase, LocationIsCutToFortyCharacters)
{
    // 34 characters of city and ", " leave four for the place, so "Oklahoma" becomes "Okla".
    EXPECT_EQ(cityLocation("Oklahoma City-Will Rogers World AP", "Oklahoma"),
              "Oklahoma City-Will Rogers World AP, Okla");
    CityRecord r = sampleCity("Oklahoma City-Will Rogers World AP", "Oklahoma");
    EXPECT_EQ(cityRecordLines(r)[1].substr(0, 43), "\"Oklahoma City-Will Rogers World AP, Okla\" ");
}

TEST(CityDatabase, ReadsBackWhatTheWriterWrote)
{
    const CityRecord written = sampleCity("Miami Intl AP", "Florida");
    // Reading gives back the written text, not the original numbers: 68.04 returns as 68 and -0.44
    // as -.4.
    const RegionCities read = parseRegionCities(cityRecordLines(written));
    ASSERT_FALSE(read.damaged()) << read.problem;
    ASSERT_EQ(read.records.size(), 1u);
    const CityRecord& r = read.records[0];
    EXPECT_EQ(r.leadText, written.leadText);
    EXPECT_EQ(r.placeItem, "Florida");
    EXPECT_EQ(r.city(), "Miami Intl AP");
    EXPECT_EQ(r.placeText(), "Florida");
    EXPECT_EQ(r.station, "22020");
    EXPECT_DOUBLE_EQ(r.latitude, 25.82);
    EXPECT_DOUBLE_EQ(r.longitude, 80.3);
    EXPECT_DOUBLE_EQ(r.timeZone, 75);
    EXPECT_DOUBLE_EQ(r.elevation, 13);
    EXPECT_DOUBLE_EQ(r.value(CityStatistic::MeanDryBulb, 0), 68);
    EXPECT_DOUBLE_EQ(r.value(CityStatistic::MeanDewPoint, 11), -.4);
    EXPECT_DOUBLE_EQ(r.value(CityStatistic::Solar, 11), 2100);
    // The second argument 1 keeps the degree-days as written.
    const DegreeDays dd = ParseDegreeDays(r.degreeDayText, 1);
    EXPECT_EQ(dd.heating, 149);
    EXPECT_EQ(dd.cooling, 4361);
    EXPECT_EQ(dd.climateZone, " 1A");
}

TEST(CityDatabase, DegreeDayTextGivesHeatingCoolingAndZone)
{
    DegreeDays dd = ParseDegreeDays("  500 120  5A", 1);
    EXPECT_EQ(dd.heating, 500);
    EXPECT_EQ(dd.cooling, 120);
    EXPECT_EQ(dd.climateZone, " 5A");
    // With 2 the degree-days are divided by 1.8 and rounded: 500 gives 277.8, so 278, and 120
    // gives 66.7, so 67.
    dd = ParseDegreeDays("  500 120  5A", 2);
    EXPECT_EQ(dd.heating, 278);
    EXPECT_EQ(dd.cooling, 67);
    // Text that ends after the heating figure leaves cooling at 0.
    dd = ParseDegreeDays("  500", 1);
    EXPECT_EQ(dd.heating, 500);
    EXPECT_EQ(dd.cooling, 0);
    // Heating is rounded to a whole (9980.4 becomes 9980), and the zone is right-aligned so that
    // its last three characters hold it.
    EXPECT_EQ(degreeDayText(9980.4, 12, "7"), "  9980 12   7");
    EXPECT_EQ(ParseDegreeDays(degreeDayText(9980.4, 12, "7"), 1).climateZone, "  7");
}

TEST(CityDatabase, ALeadingBlankNeverMakesTwoZonesDiffer)
{
    // Leading blanks are ignored when zones are compared, but a missing letter still makes two
    // zones differ.
    EXPECT_TRUE(sameClimateZone(" 4A", "4A"));
    EXPECT_TRUE(sameClimateZone("  7", "7"));
    EXPECT_FALSE(sameClimateZone(" 4A", "4B"));
    EXPECT_FALSE(sameClimateZone("4", "4A"));
}

TEST(CityDatabase, ADamagedRecordEndsTheReadingAndTheRecordsBeforeItStay)
{
    std::vector<CityRecord> records = {sampleCity("A", "P"), sampleCity("B", "P"), sampleCity("C", "P")};
    std::vector<std::string> lines = fileOf(records);
    lines[24] = "  12.5 abc";
    RegionCities read = parseRegionCities(lines);
    EXPECT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.problem, "city 3 (\"C, P\", lines 21 to 30) cannot be read: line 25 holds \"abc\" where the "
                            "February mean maximum dry bulb was expected");

    lines = fileOf(records);
    lines.resize(27);
    read = parseRegionCities(lines);
    EXPECT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.problem, "city 3 (line 21) has only 7 of its 10 lines");

    lines = fileOf(records);
    lines[11] = "\"no closing quote";
    read = parseRegionCities(lines);
    EXPECT_EQ(read.records.size(), 1u);
    EXPECT_TRUE(read.damaged());
}

// A line holding more than its items, or characters after a quoted text, would read its values
// moved along: with the point of a September "48.5" lost, September read 48, October 5, and
// December's value was lost. Such a
// record cannot be read, and the records before it stay.
TEST(CityDatabase, ALineWithMoreThanItsItemsCannotBeRead)
{
    const std::vector<CityRecord> records = {sampleCity("A", "P"), sampleCity("B", "P"), sampleCity("C", "P")};
    const std::vector<std::string> whole = fileOf(records);
    ASSERT_NE(whole[24].find("  75.5"), std::string::npos);
    const std::string station = " were expected (the location, the station number, the latitude, the longitude, the "
                                "time zone and the elevation)";
    const struct {
        const char* name;
        std::size_t line;  // from 1, in city 3 (lines 21 to 30)
        std::string text;
        std::string told;  // after "city 3 (": the city as far as it was read, the line and what it holds
    } cases[] = {
        {"a point lost in a monthly value", 25, std::string(whole[24]).replace(whole[24].find("  75.5"), 6, "  75 5"),
         "\"C, P\", lines 21 to 30) cannot be read: line 25 holds 13 items where 12 were expected (the mean maximum "
         "dry bulb of January to December)"},
        {"a comma for a point", 25, std::string(whole[24]).replace(whole[24].find("  75.5"), 6, "  75,5"),
         "\"C, P\", lines 21 to 30) cannot be read: line 25 holds 13 items where 12 were expected (the mean maximum "
         "dry bulb of January to December)"},
        {"a value after December", 30, whole[29] + "   9.1",
         "\"C, P\", lines 21 to 30) cannot be read: line 30 holds 13 items where 12 were expected (the wind speed of "
         "January to December)"},
        {"a byte after the degree-day text", 21, whole[20] + "\x7F",
         "in \"P\", lines 21 to 30) cannot be read: line 21 holds \"\"  149 4361  1A\"\x7F\" where the degree-day "
         "text was expected, characters after its closing quote"},
        {"a byte between the place and the degree-days", 21,
         std::string(whole[20]).insert(whole[20].find(",\"  149"), "\x7F"),
         "lines 21 to 30) cannot be read: line 21 holds \"\"P\"\x7F\" where the place was expected, characters after "
         "its closing quote"},
        {"a number after the elevation", 22, whole[21] + std::string(100000, '7'),
         "\"C, P\", lines 21 to 30) cannot be read: line 22 holds 7 items where 6" + station},
        {"a blank in the station's latitude", 22, std::string(whole[21]).replace(whole[21].find("25.82"), 5, "25 82"),
         "\"C, P\", lines 21 to 30) cannot be read: line 22 holds 7 items where 6" + station},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = whole;
        lines[c.line - 1] = c.text;
        const RegionCities read = parseRegionCities(lines);
        EXPECT_EQ(read.records.size(), 2u);
        EXPECT_EQ(read.problem, "city 3 (" + c.told);
    }
    // Blanks after the last item, and a comma after a quoted text, are no item.
    std::vector<std::string> lines = whole;
    lines[20] += "   ";
    lines[22] += "  ";
    EXPECT_FALSE(parseRegionCities(lines).damaged()) << parseRegionCities(lines).problem;
}

// A record's numbers are read by the engine's rule and held in single precision, and its
// degree-day text holds the heating and cooling degree-days and then the climate zone: "46 2" gave
// heating 46 and cooling 2, 1e400 infinite degree-days, NaN 0, an empty value the cooling figure
// as heating, and 1e39 a latitude, elevation or monthly value no float holds. Such a record is a
// damaged record: the region is read up to it, and the problem names the city as far as it was
// read, the line and what the line holds where a value was expected.
TEST(CityDatabase, ADamagedNumberOrDegreeDayTextIsADamagedRecord)
{
    const std::vector<std::string> whole = fileOf({sampleCity("A", "P"), sampleCity("B", "P"), sampleCity("C", "P")});
    ASSERT_EQ(whole[20], "\"Real year (TMY3, WMO 722020); climate zone published\",\"P\",\"  149 4361  1A\"");
    // If the searched text is not found, the test fails here and the line is returned unchanged,
    // so no case passes by accident.
    const auto replaced = [&](std::size_t line, const std::string& from, const std::string& to) {
        std::string text = whole[line - 1];
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const std::string degreeDays = "in \"P\", lines 21 to 30) cannot be read: line 21 ";
    const std::string ofC = "\"C, P\", lines 21 to 30) cannot be read: ";
    const struct {
        const char* name;
        std::size_t line;
        std::string text;
        std::string told;  // after "city 3 ("
    } cases[] = {
        {"heating degree-days with a blank in them", 21, replaced(21, "  149 4361", "  46 2 4361"),
         degreeDays + "holds \"4361\" between the cooling degree-days and the climate zone"},
        {"infinite heating degree-days", 21, replaced(21, "  149 ", "  1e400 "),
         degreeDays + "holds \"1e400\" where the heating degree-days were expected"},
        {"heating degree-days that are no number", 21, replaced(21, "  149 ", "  NaN "),
         degreeDays + "holds \"NaN\" where the heating degree-days were expected"},
        {"cooling degree-days beyond single precision", 21, replaced(21, " 4361 ", " 1e39 "),
         degreeDays + "holds \"1e39\" where the cooling degree-days were expected"},
        {"empty heating degree-days", 21, replaced(21, "  149 4361", "  4361"),
         degreeDays + "holds \"1A\" where the cooling degree-days were expected"},
        {"no degree-days", 21, replaced(21, "  149 4361  1A", ""),
         degreeDays + "holds the degree-day text \"\", which ends where the heating degree-days were expected"},
        {"no climate zone", 21, replaced(21, "  149 4361  1A", "  149 4361"),
         degreeDays + "holds the degree-day text \"  149 4361\", whose last three characters, where the climate zone "
                      "was expected, hold the cooling degree-days"},
        {"a latitude beyond single precision", 22, replaced(22, "25.82", "1e39"),
         ofC + "line 22 holds \"1e39\" where the latitude was expected, beyond the range of numbers the program holds"},
        {"an elevation beyond single precision", 22, replaced(22, " 13 ", " -1e39 "),
         ofC + "line 22 holds \"-1e39\" where the elevation was expected, beyond the range of numbers the program "
               "holds"},
        {"an empty longitude", 22, replaced(22, "  80.3", ",,"),
         ofC + "line 22 holds \"\" where the longitude was expected"},
        {"a monthly value beyond single precision", 23, replaced(23, "    70", "  1e39"),
         ofC + "line 23 holds \"1e39\" where the March mean dry bulb was expected, beyond the range of numbers the "
               "program holds"},
        {"a monthly value of two points", 29, replaced(29, "  1200", " 4.2.4"),
         ofC + "line 29 holds \"4.2.4\" where the March solar radiation was expected"},
        {"a monthly value that is no number", 30, replaced(30, "     9", "   NaN"),
         ofC + "line 30 holds \"NaN\" where the January wind speed was expected"},
        {"a line cut short", 24, whole[23].substr(0, 60),
         ofC + "line 24 ends where the November deviation of the mean dry bulb was expected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = whole;
        lines[c.line - 1] = c.text;
        const RegionCities read = parseRegionCities(lines);
        EXPECT_EQ(read.records.size(), 2u);
        EXPECT_EQ(read.problem, "city 3 (" + c.told);
    }
}

TEST(CityDatabase, RecordsAfterTheSixThousandthAreNeverRead)
{
    const std::vector<std::string> one = cityRecordLines(sampleCity("A", "P"));
    std::vector<std::string> lines;
    // The file holds cityRecordLimit + 2 identical records; reading stops at the limit without
    // marking the region damaged.
    for (int i = 0; i < cityRecordLimit + 2; ++i)
        lines.insert(lines.end(), one.begin(), one.end());
    const RegionCities read = parseRegionCities(lines);
    EXPECT_EQ(read.records.size(), static_cast<std::size_t>(cityRecordLimit));
    EXPECT_FALSE(read.damaged());
}

TEST(CityDatabase, PlaceListHasOneEntryPerRunWithItsMarkers)
{
    std::vector<CityRecord> records = {sampleCity("Mobile", "Alabama"), sampleCity("Montgomery", "Alabama"),
                                       sampleCity("Juneau", "Alaska*"), sampleCity("Fairbanks", "Alaska*")};
    // The place list and lookup use the place written in the location, "Alaska*", not the place
    // item, so searching for "Alaska" finds nothing.
    records[2].placeItem = records[3].placeItem = "Alaska";
    const RegionCities cities = parseRegionCities(fileOf(records));
    // Consecutive records with the same place form one run and one entry.
    EXPECT_EQ(regionPlaces(cities), (std::vector<std::string>{"Alabama", "Alaska*"}));
    EXPECT_EQ(placeCities(cities, 3, "Alaska*"), (std::vector<std::string>{"Juneau", "Fairbanks"}));
    EXPECT_TRUE(placeCities(cities, 3, "Alaska").empty());
    EXPECT_EQ(placeCities(cities, 3, "Alabama"), (std::vector<std::string>{"Mobile", "Montgomery"}));
}

TEST(CityDatabase, InTheFirstTwoRegionsARecordWithoutPlaceItemBelongsToEveryPlace)
{
    std::vector<CityRecord> records = {sampleCity("Mobile", "Alabama"), sampleCity("Nowhere", "Elsewhere"),
                                       sampleCity("Juneau", "Alaska")};
    // An empty place item lets "Nowhere" join Alabama's list in region 1 but not in region 5.
    records[1].placeItem.clear();
    const RegionCities cities = parseRegionCities(fileOf(records));
    EXPECT_EQ(placeCities(cities, 1, "Alabama"), (std::vector<std::string>{"Mobile", "Nowhere"}));
    EXPECT_EQ(placeCities(cities, 5, "Alabama"), (std::vector<std::string>{"Mobile"}));
}

TEST(CityDatabase, TheFirstCityOfANameIsFoundWhateverItsPlace)
{
    const std::vector<CityRecord> records = {sampleCity("Birmingham", "Alabama"), sampleCity("Charleston", "South Carolina"),
                                             sampleCity("Charleston", "West Virginia")};
    const RegionCities cities = parseRegionCities(fileOf(records));
    // Only the city name is compared, and the first match wins: index 1, not 2.
    EXPECT_EQ(findCity(cities, "Charleston"), 1u);
    EXPECT_EQ(findCity(cities, "Birmingham"), 0u);
    EXPECT_FALSE(findCity(cities, "Mobile").has_value());
}

TEST(CityDatabase, UnchangedRecordsAreWrittenBackAsTheyWereRead)
{
    std::vector<std::string> lines = fileOf({sampleCity("A", "P"), sampleCity("B", "P")});
    // Spacing the writer would not produce; it must come back as read, because parsed records keep
    // their source lines.
    lines[2] = " 68 69 70 71 72 73 74 75 76 77 78 79";  // not the writer's spacing
    RegionCities cities = parseRegionCities(lines);
    ASSERT_FALSE(cities.damaged());
    EXPECT_EQ(regionFileLines(cities.records), lines);

    CityRecord changed = cities.records[1];
    changed.value(CityStatistic::Wind, 0) = 12.25;
    // Only the changed record is rewritten. City 1's ten lines stay byte for byte, and city 2's
    // wind line is written fresh, with 12.25 written as 12.3.
    updateCity(cities.records, 1, changed);
    const std::vector<std::string> after = regionFileLines(cities.records);
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 10),
              std::vector<std::string>(lines.begin(), lines.begin() + 10));
    EXPECT_EQ(after[19].substr(0, 6), "  12.3");
}

TEST(CityDatabase, ARewrittenRecordKeepsTheDigitsItsValuesWereReadWith)
{
    std::vector<std::string> lines = fileOf({sampleCity("Miami Intl AP", "Florida")});
    lines[1].replace(lines[1].find(" 25.82 "), 7, " 25.825 ");
    lines[2].replace(0, 6, " 68.05");
    // "-100.5" fills all six characters, so on rewriting a blank goes in front and the line grows
    // by one.
    lines[7].replace(0, 6, "-100.5");  // fills its field: written back with a blank in front
    RegionCities cities = parseRegionCities(lines);
    ASSERT_FALSE(cities.damaged()) << cities.problem;
    CityRecord record = cities.records[0];
    EXPECT_EQ(record.stationTexts[0], "25.825");
    EXPECT_EQ(record.text(CityStatistic::MeanDryBulb, 0), "68.05");
    // Without source lines the record is rewritten from its fields, but each unchanged value keeps
    // the text it was read with, such as 25.825 and 68.05.
    record.sourceLines.clear();
    std::vector<std::string> written = cityRecordLines(record);
    EXPECT_EQ(written[1], lines[1]);
    EXPECT_EQ(written[2], lines[2]);
    EXPECT_EQ(written[7].substr(0, 13), " -100.5     6");

    // A value set in the program no longer reads as its text: it is written as the writer puts it.
    record.latitude = 26;
    record.value(CityStatistic::MeanDryBulb, 0) = 70.04;
    written = cityRecordLines(record);
    EXPECT_NE(written[1].find("\"22020\"  26  80.3 "), std::string::npos) << written[1];
    EXPECT_EQ(written[2].substr(0, 12), "    70    69");
}

TEST(CityDatabase, UpdateKeepsLineOneAndAddAndDeleteWorkOnThePlaceRun)
{
    std::vector<CityRecord> records = {sampleCity("Mobile", "Alabama"), sampleCity("Juneau", "Alaska")};
    CityRecord typed = sampleCity("Mobile Regional", "Alabama");
    typed.leadText.clear();
    typed.placeItem.clear();
    typed.degreeDayText.clear();
    // An update with an empty lead text, place item or degree-day text keeps the stored record's,
    // so line one is unchanged.
    updateCity(records, 0, typed);
    EXPECT_EQ(records[0].placeItem, "Alabama");
    EXPECT_EQ(records[0].degreeDayText, "  149 4361  1A");
    EXPECT_EQ(records[0].city(), "Mobile Regional");

    // Inserting after index 1 appends, and the new record takes the place item of the record
    // before it, Alaska.
    insertCityAfter(records, 1, typed);  // after the last record: appended, in Alaska's run
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].placeItem, "Alaska");

    // The first delete removes Juneau; the second removes the record appended after it, leaving
    // only Alabama.
    deleteCity(records, 1);
    deleteCity(records, 1);
    deleteCity(records, 7);  // no such record: nothing happens
    const RegionCities cities = parseRegionCities(fileOf(records));
    EXPECT_EQ(regionPlaces(cities), (std::vector<std::string>{"Alabama"}));
}

TEST(CityDatabase, WritesTheWholeFileWithCrLfLines)
{
    test::TempAppFolder app;
    const std::string path = app.file("Weth9-Test.asc");
    writeRegionCities(path, {sampleCity("A", "P"), sampleCity("B", "Q")});
    const std::string bytes = app.read("Weth9-Test.asc");
    // The file ends with a carriage return and line feed, the line ending the writer uses.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    const RegionCities read = readRegionCities(path);
    EXPECT_EQ(read.records.size(), 2u);
    EXPECT_EQ(regionPlaces(read), (std::vector<std::string>{"P", "Q"}));
    // Reading a file that does not exist throws FileError, whereas a damaged record only sets the
    // problem.
    EXPECT_THROW(readRegionCities(app.file("missing.asc")), FileError);
}

}  // namespace
}  // namespace haldrix
