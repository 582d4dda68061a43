#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "blocks/run_state.h"
#include "engine/loads/project_builder.h"
#include "io/engine_stop.h"
#include "numerics/solar.h"
#include "support/files.h"
#include "support/scratch_folder.h"
#include "weather/recorded_weather.h"

namespace tarv {
namespace {

namespace fs = std::filesystem;

using testsupport::readFile;

// A small weather fixture below tests/fixtures/engine-clock.
std::string fixture(const std::string& name)
{
    return testsupport::fixtureFile("engine-clock/" + name).string();
}

// The real Miami TMY2 year.
std::string miami()
{
    return testsupport::realDataFile("12839.tm2").string();
}

std::string firstLines(const std::string& path, int count)
{
    std::ifstream in(testsupport::requireFile(path), std::ios::binary);
    std::string line, all;
    for (int i = 0; i < count && std::getline(in, line); ++i)
        all += line + "\n";
    return all;
}

std::string lineOf(const std::string& path, int number)
{
    std::ifstream in(testsupport::requireFile(path), std::ios::binary);
    std::string line;
    for (int i = 0; i < number && std::getline(in, line); ++i) {
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// A run with the recorded file on its channel and a weather report in a scratch folder.
struct RecordedRun {
    testsupport::ScratchFolder folder{"engine-recorded-weather"};
    std::unique_ptr<RunState> run = std::make_unique<RunState>();

    RecordedRun(const std::string& weatherFile, int layout)
    {
        run->runctl.IWTYPE = layout;
        run->files.recordedWeather().openExistingOrNew(weatherFile);
        run->files.weatherReport().openExistingOrNew((folder / "Kcalc$.wth").string());
    }
    ~RecordedRun() { run->files.closeAll(); }
    ReadOutcome read(RecordDate& date, float PB0 = 29.0f, float extraterrestrial = 430.0f)
    {
        return WTHRD(*run, run->runctl.IWTYPE, run->files.recordedWeather(),
                     run->files.weatherReport(), PB0, extraterrestrial, date);
    }
    std::string report()
    {
        run->files.weatherReport().flush();
        return readFile(folder / "Kcalc$.wth");
    }
};

std::string writeScratch(const testsupport::ScratchFolder& folder, const std::string& name,
                         const std::string& text)
{
    return folder.write(name, text).string();
}

TEST(RecordedWeatherHeader, Tmy2AndIwecSiteValues)
{
    struct Case {
        std::string line;
        int layout;
        const char* station;
        const char* location;
        float TMER, LAT, LONG, ELEVAT;
    };
    const Case cases[] = {
        {lineOf(fixture("tmy2-three-hours.tm2"), 1), kTmy2, "23183", "PHOENIX                AZ",
         105.0f, 33.4333f, 112.0167f, 1112.259f},
        {lineOf(miami(), 1), kTmy2, "12839", "MIAMI                  FL", 75.0f,
         25.8f, 80.2667f, 6.562f},
        {lineOf(fixture("iwec-three-hours.iwc"), 1), kIwec, "71624", "TORONTO ONT CANADA       ",
         75.0f, 43.6667f, 79.6333f, 567.613f},
    };
    for (const Case& c : cases) {
        WeatherFileHeader h;
        std::string reason;
        ASSERT_TRUE(parseWeatherFileHeader(c.line, c.layout, h, reason)) << reason;
        EXPECT_EQ(h.station, c.station);
        EXPECT_EQ(h.location, c.location);
        EXPECT_FLOAT_EQ(h.TMER, c.TMER);
        EXPECT_NEAR(h.LAT, c.LAT, 1e-4);
        EXPECT_NEAR(h.LONG, c.LONG, 1e-4);
        EXPECT_NEAR(h.ELEVAT, c.ELEVAT, 1e-2);
    }
}

TEST(RecordedWeatherHeader, HemisphereLettersAndUnreadableFields)
{
    const std::string phoenix = lineOf(fixture("tmy2-three-hours.tm2"), 1);
    WeatherFileHeader h;
    std::string reason;

    std::string south = phoenix, east = phoenix, lower = phoenix;
    south[37] = 'S';
    east[45] = 'E';
    lower[37] = 's';
    ASSERT_TRUE(parseWeatherFileHeader(south, kTmy2, h, reason));
    EXPECT_NEAR(h.LAT, -33.4333f, 1e-4);
    ASSERT_TRUE(parseWeatherFileHeader(east, kTmy2, h, reason));
    EXPECT_NEAR(h.LONG, -112.0167f, 1e-4);
    ASSERT_TRUE(parseWeatherFileHeader(lower, kTmy2, h, reason));
    EXPECT_NEAR(h.LAT, -33.4333f, 1e-4);  // a small s is south too

    // A hemisphere letter that names none is not read as north or west.
    const struct {
        std::size_t column;
        char letter;
        const char* reason;
    } letterCases[] = {{38, 'X', "the latitude letter \"X\" in column 38 is neither N nor S"},
                       {38, ' ', "the latitude letter \" \" in column 38 is neither N nor S"},
                       {46, 'Q', "the longitude letter \"Q\" in column 46 is neither W nor E"}};
    for (const auto& c : letterCases) {
        std::string line = phoenix;
        line[c.column - 1] = c.letter;
        EXPECT_FALSE(parseWeatherFileHeader(line, kTmy2, h, reason)) << c.letter;
        EXPECT_EQ(reason, c.reason);
    }

    std::string letters = phoenix;
    letters.replace(53, 6, "  12ab");
    EXPECT_FALSE(parseWeatherFileHeader(letters, kTmy2, h, reason));
    EXPECT_NE(reason.find("elevation"), std::string::npos);
    // A file of another layout: the TMY3 CSV's first line is not a TMY2 header.
    EXPECT_FALSE(parseWeatherFileHeader(lineOf(testsupport::realDataFile("703165TY.csv").string(), 1), kTmy2, h, reason));
}

TEST(RecordedWeatherRecord, FixedLayoutConversions)
{
    WeatherRecord tmy2, iwec, wyec2;
    std::string problem;
    ASSERT_EQ(parseFixedRecord(lineOf(fixture("tmy2-three-hours.tm2"), 2), kTmy2, tmy2, problem), kNoFault);
    ASSERT_EQ(parseFixedRecord(lineOf(fixture("iwec-three-hours.iwc"), 2), kIwec, iwec, problem), kNoFault);
    ASSERT_EQ(parseFixedRecord(lineOf(fixture("wyec2-three-hours.wy2"), 1), kWyec2, wyec2, problem),
              kNoFault);
    for (const WeatherRecord* r : {&tmy2, &iwec, &wyec2}) {
        EXPECT_EQ(r->date.year, 93);
        EXPECT_EQ(r->date.month, 1);
        EXPECT_EQ(r->date.day, 1);
        EXPECT_EQ(r->date.hour, 1);
        EXPECT_NEAR(r->DB, 23.0f, 1e-4);   // -5.0 C
        EXPECT_NEAR(r->DP, 12.02f, 1e-3);  // -11.1 C
        EXPECT_NEAR(r->WV, 10.29f, 5e-3);  // 4.6 m/s
        EXPECT_FLOAT_EQ(r->CC, 1.0f);
    }
    EXPECT_NEAR(tmy2.PB, 29.91f, 5e-3);   // 1013 mbar
    EXPECT_NEAR(wyec2.PB, 29.92f, 5e-3);  // 10132 hundredths of kPa

    // A daytime hour: the same radiation numbers are 3.6 times smaller from WYEC2 (kJ/m2).
    WeatherRecord noonTmy2, noonIwec, noonWyec2;
    ASSERT_EQ(parseFixedRecord(lineOf(fixture("tmy2-three-hours.tm2"), 4), kTmy2, noonTmy2, problem), kNoFault);
    ASSERT_EQ(parseFixedRecord(lineOf(fixture("iwec-three-hours.iwc"), 4), kIwec, noonIwec, problem), kNoFault);
    ASSERT_EQ(parseFixedRecord(lineOf(fixture("wyec2-three-hours.wy2"), 3), kWyec2, noonWyec2, problem),
              kNoFault);
    EXPECT_EQ(noonTmy2.date.hour, 12);
    EXPECT_NEAR(noonTmy2.DH, 1200.0f / 3.152585f, 1e-3);
    EXPECT_NEAR(noonTmy2.DN, 1000.0f / 3.152585f, 1e-3);
    EXPECT_NEAR(noonTmy2.DFH, 600.0f / 3.152585f, 1e-3);
    EXPECT_FLOAT_EQ(noonIwec.DH, noonTmy2.DH);
    EXPECT_FLOAT_EQ(noonIwec.DB, noonTmy2.DB);
    EXPECT_NEAR(noonWyec2.DH * 3.6f, noonTmy2.DH, 1e-3);
    EXPECT_NEAR(noonWyec2.DN * 3.6f, noonTmy2.DN, 1e-3);
    EXPECT_NEAR(noonWyec2.DFH * 3.6f, noonTmy2.DFH, 1e-3);
    EXPECT_NEAR(noonTmy2.CC, 0.3f, 1e-6);
}

TEST(RecordedWeatherRecord, RealTmy2RecordAndUnreadableField)
{
    // 12839.tm2, 1 January hour 1: 20.0 C dry bulb, 15.8 C dew point, 1017 mbar, 0.0 m/s, sky 7.
    WeatherRecord r;
    std::string problem;
    ASSERT_EQ(parseFixedRecord(lineOf(miami(), 2), kTmy2, r, problem), kNoFault);
    EXPECT_EQ(r.date.year, 62);
    EXPECT_EQ(r.date.hour, 1);
    const std::string raw = lineOf(miami(), 2);
    EXPECT_NEAR(r.DB, std::stoi(raw.substr(67, 4)) * 0.18f + 32.0f, 1e-4);
    EXPECT_NEAR(r.DP, std::stoi(raw.substr(73, 4)) * 0.18f + 32.0f, 1e-4);
    EXPECT_NEAR(r.PB, std::stoi(raw.substr(84, 4)) / 33.864f, 1e-4);
    EXPECT_NEAR(r.CC, std::stoi(raw.substr(59, 2)) / 10.0f, 1e-6);

    std::string bad = raw;
    bad.replace(67, 4, " 2x0");  // letters in the dry bulb
    WeatherRecord partial;
    EXPECT_EQ(parseFixedRecord(bad, kTmy2, partial, problem), kNotANumber);
    EXPECT_EQ(partial.date.hour, 1);  // the date was read before the fault
    EXPECT_EQ(problem, "the dry bulb \" 2x0\" in columns 68-71 is not a number");
    bad = raw;
    bad.replace(5, 2, "3o");
    EXPECT_EQ(parseFixedRecord(bad, kTmy2, partial, problem), kNotANumber);
    EXPECT_EQ(problem, "the day \"3o\" in columns 6-7 is not a number");
}

// A field holds its number as the files' writers write it: blanks before and after it, a sign only
// directly before its digits. A blank between digits was dropped ("2 55" read as 25.5 C) and a lone
// sign read as 0; such a field is no number, in every fixed layout and in the header.
TEST(RecordedWeatherRecord, FieldsWithBlanksOrSignsInsideAreNoNumbers)
{
    const std::string tmy2 = lineOf(miami(), 2);
    const std::string wyec2 = lineOf(fixture("wyec2-three-hours.wy2"), 1);
    struct Case {
        const char* name;
        int layout;
        int first, width;  // columns (1-based) of the field in the layout
        const char* value;
        const char* problem;
    };
    const Case cases[] = {
        {"TMY2 dry bulb with a blank inside", kTmy2, 68, 4, "2 55", "the dry bulb \"2 55\" in columns 68-71 is not a number"},
        {"TMY2 dew point with a blank after its sign", kTmy2, 74, 4, "- 50", "the dew point \"- 50\" in columns 74-77"},
        {"TMY2 wind speed of a lone sign", kTmy2, 96, 3, "  -", "the wind speed \"  -\" in columns 96-98"},
        {"TMY2 global radiation with a sign inside", kTmy2, 18, 4, "12-1", "the global horizontal radiation \"12-1\""},
        {"IWEC sky cover with a blank inside", kIwec, 62, 2, "1 ", "", },  // a trailing blank is fine
        {"IWEC station pressure with a blank inside", kIwec, 87, 4, "10 3", "the station pressure \"10 3\" in columns 87-90"},
        {"WYEC2 pressure with a blank inside", kWyec2, 84, 5, "101 2", "the station pressure \"101 2\" in columns 84-88"},
        {"WYEC2 dry bulb with a sign after its digits", kWyec2, 90, 4, " 50-", "the dry bulb \" 50-\" in columns 90-93"},
        // A comma ended the field and the rest was dropped: "2,55" was read as 0.2 C.
        {"TMY2 dry bulb with a comma inside", kTmy2, 68, 4, "2,55", "the dry bulb \"2,55\" in columns 68-71 is not a number"},
        {"TMY2 global radiation with a comma first", kTmy2, 18, 4, ",120", "the global horizontal radiation \",120\""},
        {"TMY2 hour with a comma inside", kTmy2, 8, 2, "1,", ""},  // a comma that ends the number is kept
        {"IWEC wind speed with a comma inside", kIwec, 98, 3, "4,6", "the wind speed \"4,6\" in columns 98-100"},
        {"WYEC2 pressure with a comma inside", kWyec2, 84, 5, "101,3", "the station pressure \"101,3\" in columns 84-88"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string line = c.layout == kWyec2 ? wyec2 : c.layout == kIwec ? "  " + tmy2 : tmy2;
        line.replace(static_cast<std::size_t>(c.first - 1), static_cast<std::size_t>(c.width), c.value);
        WeatherRecord r;
        std::string problem;
        const RecordFault fault = parseFixedRecord(line, c.layout, r, problem);
        if (*c.problem == '\0') {
            EXPECT_EQ(fault, kNoFault) << problem;
            continue;
        }
        EXPECT_EQ(fault, kNotANumber);
        EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << problem;
    }

    // The header's numbers likewise.
    WeatherFileHeader header;
    std::string reason;
    std::string site = lineOf(miami(), 1);
    EXPECT_TRUE(parseWeatherFileHeader(site, kTmy2, header, reason)) << reason;
    site.replace(53, 6, "   2 0");
    EXPECT_FALSE(parseWeatherFileHeader(site, kTmy2, header, reason));
    EXPECT_EQ(reason, "the elevation in columns 54-59 is not a number");
    site.replace(53, 6, "   2,0");
    EXPECT_FALSE(parseWeatherFileHeader(site, kTmy2, header, reason));
    EXPECT_EQ(reason, "the elevation in columns 54-59 is not a number");
}

// Every field of every real year holds its number as written: the tightened reading gives each
// record's values as its columns' digits say, as before.
TEST(RecordedWeatherRecord, RealYearsReadAsWritten)
{
    std::ifstream miamiFile(miami(), std::ios::binary);
    std::string line;
    std::getline(miamiFile, line);
    std::string iwec;
    while (std::getline(miamiFile, line))
        iwec += "  " + line + "\n";
    const testsupport::ScratchFolder scratch("engine-weather-as-written");
    const struct {
        std::string file;
        int layout;
        int records;
    } years[] = {{miami(), kTmy2, 8760},
                 {writeScratch(scratch, "miami.iwc", "header\n" + iwec), kIwec, 8760},
                 {testsupport::realDataFile("fairbanks-twilight.tm2").string(), kTmy2, 144},
                 {fixture("tmy2-three-hours.tm2"), kTmy2, 3},
                 {fixture("iwec-three-hours.iwc"), kIwec, 3}};
    for (const auto& year : years) {
        SCOPED_TRACE(year.file);
        std::ifstream in(year.file, std::ios::binary);
        std::getline(in, line);
        const int shift = year.layout == kIwec ? 2 : 0;
        int records = 0;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            auto written = [&line, shift](int first, int last) {
                const std::string text = line.substr(static_cast<std::size_t>(first - 1 + shift),
                                                     static_cast<std::size_t>(last - first + 1));
                return text.find_first_not_of(' ') == std::string::npos ? 0 : std::stoi(text);
            };
            WeatherRecord r;
            std::string problem;
            ASSERT_EQ(parseFixedRecord(line, year.layout, r, problem), kNoFault) << problem << "\n" << line;
            EXPECT_EQ(r.date.year, written(2, 3));
            EXPECT_EQ(r.date.month, written(4, 5));
            EXPECT_EQ(r.date.day, written(6, 7));
            EXPECT_EQ(r.date.hour, written(8, 9));
            EXPECT_EQ(r.DH, static_cast<float>(written(18, 21)) / 3.152585f);
            EXPECT_EQ(r.DN, static_cast<float>(written(24, 27)) / 3.152585f);
            EXPECT_EQ(r.DFH, static_cast<float>(written(30, 33)) / 3.152585f);
            EXPECT_EQ(r.CC, static_cast<float>(written(60, 61)) / 10.0f);
            EXPECT_EQ(r.DB, static_cast<float>(written(68, 71)) * 1.8f / 10.0f + 32.0f);
            EXPECT_EQ(r.PB, static_cast<float>(written(85, 88)) / 33.864f);
            EXPECT_EQ(r.WV, static_cast<float>(written(96, 98)) / 4.47f);
            ++records;
        }
        EXPECT_EQ(records, year.records);
    }
}

// The WYEC2 and custom files read as written too: each WYEC2 field as its columns' digits say, each
// custom record's values as its words (the Sand Point fixture's records run over two lines).
TEST(RecordedWeatherRecord, RealWyec2AndCustomFilesReadAsWritten)
{
    const testsupport::ScratchFolder scratch("engine-weather-custom-as-written");
    const std::string miamiWyec2 = projecttest::wyec2YearFromTmy2(miami());
    for (const std::string& text : {readFile(fixture("wyec2-three-hours.wy2")), miamiWyec2}) {
        std::istringstream lines(text);
        std::string line;
        int records = 0;
        while (std::getline(lines, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            auto written = [&line](int first, int last) {
                const std::string field = line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
                return field.find_first_not_of(' ') == std::string::npos ? 0 : std::stoi(field);
            };
            WeatherRecord r;
            std::string problem;
            ASSERT_EQ(parseFixedRecord(line, kWyec2, r, problem), kNoFault) << problem << "\n" << line;
            EXPECT_EQ(r.date.month, written(9, 10));
            EXPECT_EQ(r.date.hour, written(13, 14));
            EXPECT_EQ(r.DH, static_cast<float>(written(19, 22)) / 3.152585f / 3.6f);
            EXPECT_EQ(r.DN, static_cast<float>(written(25, 28)) / 3.152585f / 3.6f);
            EXPECT_EQ(r.DB, static_cast<float>(written(90, 93)) * 1.8f / 10.0f + 32.0f);
            EXPECT_EQ(r.PB, static_cast<float>(written(84, 88)) / 33.864f / 10.0f);
            EXPECT_EQ(r.WV, static_cast<float>(written(104, 107)) / 4.47f);
            ++records;
        }
        EXPECT_EQ(records, text == miamiWyec2 ? 8760 : 3);
    }

    const struct {
        std::string file;
        int headings;  // lines before the first record
        int records;
    } customs[] = {
        {fixture("custom-sandpoint.txt"), 2, 48},
        {writeScratch(scratch, "sandpoint.txt",
                      projecttest::realYearFromTmy3(testsupport::realDataFile("703165TY.csv").string()).weather),
         2, 8760},
        {writeScratch(scratch, "miami.txt", projecttest::customYearFromTmy2(miami(), "Miami")), 1, 8760},
    };
    for (const auto& c : customs) {
        SCOPED_TRACE(c.file);
        std::istringstream lines(readFile(c.file));
        std::string line;
        for (int k = 0; k < c.headings; ++k)
            std::getline(lines, line);
        RecordedRun t(c.file, kCustom);
        int records = 0;
        std::vector<float> v;  // the record's values as written; what follows its last on a line is a remark
        while (std::getline(lines, line)) {
            std::replace(line.begin(), line.end(), ',', ' ');
            std::istringstream words(line);
            std::string word;
            while (words >> word) {
                v.push_back(std::stof(word));
                if (v.size() < 8)
                    continue;
                RecordDate d;
                ASSERT_EQ(t.read(d), ReadOutcome::Record);
                const WXHOUR& wx = t.run->wxhour;
                EXPECT_EQ(d.year, static_cast<int>(v[0]));
                EXPECT_EQ(d.day, static_cast<int>(v[2]));
                EXPECT_EQ(d.hour, v[3] >= 100 ? static_cast<int>(v[3]) / 100 : static_cast<int>(v[3]));
                EXPECT_FLOAT_EQ(wx.DB, v[4]);
                EXPECT_FLOAT_EQ(wx.DP, v[5] < wx.DB ? v[5] : wx.DB - 0.5f);
                EXPECT_FLOAT_EQ(wx.WV, v[7]);
                if (wx.DH != 0.0f) {  // the hours of a sun lower than 2.9 degrees are dark
                    EXPECT_FLOAT_EQ(wx.DH, v[6] * 0.317f);
                }
                ++records;
                v.clear();
                break;
            }
        }
        RecordDate d;
        EXPECT_EQ(t.read(d), ReadOutcome::EndOfFile);
        EXPECT_EQ(records, c.records);
    }
}

// A record whose value lies outside what weather on earth holds (a missing-value code such as
// 999.9 C, a spike) or that lost its last columns is refused with the value named; the real
// Miami year passes whole. One row per field and range, in the layouts' own units.
TEST(RecordedWeatherRecord, ValuesOutsideTheirRangeAreRefused)
{
    const std::string raw = lineOf(miami(), 2);
    struct Case {
        const char* name;
        int layout;
        int first, width;  // TMY2 columns (1-based) of the field, or the WYEC2 ones
        const char* value;
        RecordFault fault;
        const char* problem;
    };
    const std::string wyec2 = lineOf(fixture("wyec2-three-hours.wy2"), 1);
    const Case cases[] = {
        {"dry bulb spike 90 C", kTmy2, 68, 4, " 900", kValueOutOfRange, "the dry bulb 90 C lies outside -90 to 60 C"},
        {"dry bulb 999.9 C", kTmy2, 68, 4, "9999", kValueOutOfRange, "the dry bulb 999.9 C"},
        {"dry bulb -91 C", kTmy2, 68, 4, "-910", kValueOutOfRange, "the dry bulb -91 C"},
        {"dew point 36 C", kTmy2, 74, 4, " 360", kValueOutOfRange, "the dew point 36 C lies outside -90 to 35 C"},
        {"pressure 0", kTmy2, 85, 4, "   0", kValueOutOfRange, "the station pressure 0 mbar lies outside 400 to 1100 mbar"},
        {"pressure 1200 mbar", kTmy2, 85, 4, "1200", kValueOutOfRange, "the station pressure 1200 mbar"},
        {"wind 80 m/s", kTmy2, 96, 3, "800", kValueOutOfRange, "the wind speed 80 m/s lies outside 0 to 70 m/s"},
        {"negative wind", kTmy2, 96, 3, " -1", kValueOutOfRange, "the wind speed -0.1 m/s"},
        {"sky cover 11 tenths", kTmy2, 60, 2, "11", kValueOutOfRange, "the sky cover 11 tenths lies outside 0 to 10"},
        {"global radiation 1600", kTmy2, 18, 4, "1600", kValueOutOfRange,
         "the global horizontal radiation 1600 Wh/m2 lies outside 0 to 1500 Wh/m2"},
        {"direct radiation negative", kTmy2, 24, 4, "  -5", kValueOutOfRange, "the direct normal radiation -5 Wh/m2"},
        {"diffuse radiation 9999", kTmy2, 30, 4, "9999", kValueOutOfRange, "the diffuse horizontal radiation 9999 Wh/m2"},
        {"month 13", kTmy2, 4, 2, "13", kValueOutOfRange, "the month 13 lies outside 1 to 12"},
        {"day 32", kTmy2, 6, 2, "32", kValueOutOfRange, "the day 32 lies outside 1 to 31"},
        {"hour 25", kTmy2, 8, 2, "25", kValueOutOfRange, "the hour 25 lies outside 0 to 24"},
        {"WYEC2 pressure 39 kPa", kWyec2, 84, 5, " 3900", kValueOutOfRange, "the station pressure 390 mbar"},
        {"WYEC2 global 1600 Wh/m2", kWyec2, 19, 4, "5760", kValueOutOfRange,
         "the global horizontal radiation 1600 Wh/m2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string line = c.layout == kWyec2 ? wyec2 : raw;
        line.replace(static_cast<std::size_t>(c.first - 1), static_cast<std::size_t>(c.width), c.value);
        WeatherRecord r;
        std::string problem;
        EXPECT_EQ(parseFixedRecord(line, c.layout, r, problem), c.fault);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }

    // The last field lost: a record cut short is no record of 32 F and 0 inHg.
    for (const auto& [layout, line, last] : {std::tuple{kTmy2, raw, 98}, std::tuple{kWyec2, wyec2, 110}}) {
        WeatherRecord r;
        std::string problem;
        EXPECT_EQ(parseFixedRecord(line.substr(0, 90), layout, r, problem), kRecordCutShort);
        EXPECT_EQ(problem, "the line ends in column 90, before column " + std::to_string(last));
    }

    // A dew point a rounding above the dry bulb is taken at the dry bulb.
    std::string humid = raw;
    humid.replace(73, 4, " 201");
    WeatherRecord r;
    std::string problem;
    ASSERT_EQ(parseFixedRecord(humid, kTmy2, r, problem), kNoFault);
    EXPECT_EQ(r.DP, r.DB);

    // Every record of the real year lies within the ranges.
    std::ifstream in(miami(), std::ios::binary);
    std::string record;
    std::getline(in, record);
    int records = 0;
    while (std::getline(in, record)) {
        ASSERT_EQ(parseFixedRecord(record, kTmy2, r, problem), kNoFault) << problem << "\n" << record;
        ++records;
    }
    EXPECT_EQ(records, 8760);
}

TEST(RecordedWeatherCustom, ValuesOutsideTheirRangeAreRefused)
{
    struct Case {
        const char* name;
        double values[8];
        const char* problem;  // empty: the record passes
    };
    const Case cases[] = {
        {"a real hour", {97, 1, 1, 100, 39.2, 37.4, 0, 4.7}, ""},
        {"Death Valley afternoon", {13, 7, 10, 1600, 134, 40, 950, 20}, ""},
        {"Fairbanks night", {13, 1, 10, 300, -60, -65, -3, 2}, ""},
        {"dry bulb 194 F (90 C)", {97, 1, 1, 1, 194, 40, 0, 5}, "the dry bulb 194 F lies outside -130 to 140 F"},
        {"dew point 100 F", {97, 1, 1, 1, 105, 100, 0, 5}, "the dew point 100 F"},
        {"radiation 2000 W/m2", {97, 6, 1, 12, 80, 50, 2000, 5}, "the global horizontal radiation 2000 W/m2"},
        {"wind 200 mph", {97, 1, 1, 1, 40, 30, 0, 200}, "the wind speed 200 mph"},
        {"month 0", {97, 0, 1, 1, 40, 30, 0, 5}, "the month 0 lies outside 1 to 12"},
        {"hour 30", {97, 1, 1, 30, 40, 30, 0, 5}, "the hour 30 lies outside 0 to 24"},
        {"hour 2500 in hours and minutes", {97, 1, 1, 2500, 40, 30, 0, 5}, "the hour 2500 lies outside 100 to 2459"},
        {"a 40-digit year", {1e40, 1, 1, 1, 40, 30, 0, 5}, "the year"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        const RecordFault fault = checkCustomRecord(c.values, problem);
        if (std::string(c.problem).empty()) {
            EXPECT_EQ(fault, kNoFault) << problem;
        } else {
            EXPECT_EQ(fault, kValueOutOfRange);
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        }
    }
}

// A site off the globe in a file's header is refused as a header that cannot be read.
TEST(RecordedWeatherHeader, SiteOffTheGlobeIsRefused)
{
    const std::string phoenix = lineOf(fixture("tmy2-three-hours.tm2"), 1);
    const struct {
        int first, width;
        const char* value;
        const char* reason;
    } cases[] = {{39, 3, " 91", "LATITUDE 91.43333 DEG IS OUTSIDE -90 TO 90"},
                 {47, 4, " 181", "LONGITUDE 181.0167 DEG"},
                 {34, 3, "-13", "STANDARD TIME MERIDIAN 195 DEG"},
                 {54, 6, "  9200", "ELEVATION 30185.2 FT"}};
    for (const auto& c : cases) {
        std::string line = phoenix;
        line.replace(static_cast<std::size_t>(c.first - 1), static_cast<std::size_t>(c.width), c.value);
        WeatherFileHeader h;
        std::string reason;
        EXPECT_FALSE(parseWeatherFileHeader(line, kTmy2, h, reason)) << c.value;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
}

TEST(RecordedWeatherCustom, DerivedValues)
{
    float previousCC = 0.0f;
    WeatherRecord r;
    r.date = {1, 1, 1, 1};
    r.DB = 40.0f;
    r.DP = 45.0f;
    completeCustomRecord(r, 0.0f, 29.5f, 430.0f, 0.0f, previousCC);
    EXPECT_FLOAT_EQ(r.DP, 39.5f);
    EXPECT_FLOAT_EQ(r.PB, 29.5f);
    EXPECT_EQ(r.DH, 0.0f);
    EXPECT_EQ(r.DN, 0.0f);
    EXPECT_EQ(r.DFH, 0.0f);
    EXPECT_EQ(r.CC, 0.0f);

    WeatherRecord noon;
    noon.date = {1, 6, 21, 1300};
    noon.DB = 80.0f;
    noon.DP = 60.0f;
    previousCC = 0.4f;
    completeCustomRecord(noon, 500.0f, 29.5f, 430.0f, 0.9f, previousCC);
    EXPECT_EQ(noon.date.hour, 13);
    EXPECT_NEAR(noon.DH, 158.5f, 1e-4);
    const float KT = 158.5f / (430.0f * 0.9f);
    EXPECT_NEAR(noon.CC, (1.83f - 2.8f * KT + 0.4f) / 2.0f, 1e-5);
    EXPECT_FLOAT_EQ(previousCC, noon.CC);
    EXPECT_NEAR(noon.DFH, diffuseFraction(KT) * 158.5f, 1e-4);
    EXPECT_NEAR(noon.DN, (158.5f - noon.DFH) / 0.9f, 1e-3);

    // A sun lower than 2.9 degrees, or down (a file from a station whose sun had not set), gives
    // the hour no radiation, and the sky cover stays the previous hour's.
    for (float sinAlt : {0.0f, 0.03f}) {
        WeatherRecord low = noon;
        completeCustomRecord(low, 300.0f, 29.5f, 430.0f, sinAlt, previousCC);
        EXPECT_EQ(low.DH, 0.0f);
        EXPECT_EQ(low.DFH, 0.0f);
        EXPECT_EQ(low.DN, 0.0f);
        EXPECT_EQ(low.CC, noon.CC);
    }

    // The diffuse fraction's branches meet their boundaries from below.
    EXPECT_FLOAT_EQ(diffuseFraction(0.22f), 1.0f - 0.09f * 0.22f);
    const float k = 0.80f;
    EXPECT_NEAR(diffuseFraction(k),
                0.9511f - 0.1604f * k + 4.388f * k * k - 16.638f * k * k * k + 12.336f * k * k * k * k,
                1e-6);
    EXPECT_FLOAT_EQ(diffuseFraction(0.81f), 0.165f);
}

// The sun of clock hour `hour` of day `day` at a site as the clock gives it to a recorded file's
// hour (the middle of its sunlit part, no sun while it stays down), with the day's
// extraterrestrial irradiance.
float sunOfHour(float LAT, float LONG, float TMER, int day, int hour, WXHOUR& wx)
{
    const SunSite site = makeSunSite(LAT, LONG, TMER);
    SunDay sunDay;
    sunDailyStep(site, day, sunDay);
    sunHourlyStep(site, sunDay, hour, wx, HourSun::kMiddleOfSunlitPart);
    return sunDay.extraterrestrial;
}

// A custom file names no site: its year is run at the project's site, whose sun may stand lower
// than the file's station's did in the same clock hour. A Minneapolis run of a year from 9
// degrees further south once split 113 W/m2 at a sun 3.3 degrees high into a beam of 1,623 Wh/m2,
// above the 1,412 the sun gives above the atmosphere. The beam is at most the extraterrestrial
// irradiance, the rest of the global is sky, and the global is kept; an hour whose beam fits is
// split as before.
TEST(RecordedWeatherCustom, GlobalOfAnotherStationKeepsTheBeamWithinTheSun)
{
    struct Case {
        const char* name;
        float LAT, LONG, TMER;
        int day, hour;
        float altitude;  // the sun's, degrees
        float global;    // W/m2, from the file's station
        bool beyondTheSun;
    };
    const Case cases[] = {
        {"Minneapolis 10 January 17h, a year 9 degrees south", 44.88f, 93.23f, 90.0f, 10, 17, 3.3f, 113.0f, true},
        {"Minneapolis 10 January 9h, a southern summer morning", 44.88f, 93.23f, 90.0f, 10, 9, 5.1f, 600.0f, true},
        {"Minneapolis 10 January 16h, a Miami afternoon", 44.88f, 93.23f, 90.0f, 10, 16, 10.4f, 400.0f, true},
        {"Minneapolis 10 January 13h, a Miami noon", 44.88f, 93.23f, 90.0f, 10, 13, 23.1f, 750.0f, true},
        {"Minneapolis 10 January 13h, its own noon", 44.88f, 93.23f, 90.0f, 10, 13, 23.1f, 450.0f, false},
        {"Sand Point 21 December 17h, a station further south", 55.32f, 160.52f, 135.0f, 355, 17, 3.3f, 150.0f, true},
        {"Fairbanks 10 January 13h, a Minneapolis noon", 64.82f, 147.85f, 135.0f, 10, 13, 3.0f, 400.0f, true},
        {"Quito 10 January 18h, a station an hour east", -0.13f, 78.5f, 75.0f, 10, 18, 11.9f, 500.0f, true},
        {"Sydney 21 June 17h, a northern summer afternoon", -33.95f, -151.18f, -150.0f, 172, 17, 4.4f, 300.0f, true},
        {"Punta Arenas 21 June 13h, a northern summer noon", -53.0f, 70.85f, 60.0f, 172, 13, 13.4f, 850.0f, true},
        {"Punta Arenas 21 December 13h, its own noon", -53.0f, 70.85f, 60.0f, 355, 13, 60.4f, 900.0f, false},
        {"Miami 21 June 13h, its own noon", 25.8f, 80.27f, 75.0f, 172, 13, 87.1f, 1000.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WXHOUR wx;
        const float extraterrestrial = sunOfHour(c.LAT, c.LONG, c.TMER, c.day, c.hour, wx);
        ASSERT_EQ(wx.NIGHT, 0);
        EXPECT_NEAR(wx.SUNALT, c.altitude, 0.15f);
        WeatherRecord r;
        r.date = {19, 1, 1, c.hour};
        r.DB = 40.0f;
        r.DP = 30.0f;
        float previousCC = 0.4f;
        completeCustomRecord(r, c.global, 29.5f, extraterrestrial, wx.SINALT, previousCC);

        const float global = c.global * 0.317f;
        EXPECT_FLOAT_EQ(r.DH, global);
        EXPECT_LE(r.DN, extraterrestrial);
        EXPECT_NEAR(r.DN * wx.SINALT + r.DFH, global, 1e-5f * global);
        const float KT = std::min(global / (extraterrestrial * wx.SINALT), 0.85f);
        EXPECT_FLOAT_EQ(r.CC, (std::clamp(1.83f - 2.8f * KT, 0.0f, 1.0f) + 0.4f) / 2.0f);
        const float erbsDiffuse = diffuseFraction(KT) * global;
        if (c.beyondTheSun) {
            EXPECT_EQ(r.DN, extraterrestrial);
            EXPECT_GT(r.DFH, erbsDiffuse);
        } else {
            EXPECT_EQ(r.DFH, erbsDiffuse);
            EXPECT_EQ(r.DN, (global - erbsDiffuse) / wx.SINALT);
        }
    }
}

TEST(RecordedWeatherRead, CustomFileFromRealRows)
{
    RecordedRun t(fixture("custom-sandpoint.txt"), kCustom);
    RecordDate d;
    // Two heading lines are passed over; the first record's hour 100 is hour 1.
    ASSERT_EQ(t.read(d, 29.8f), ReadOutcome::Record);
    EXPECT_EQ(d.year, 97);
    EXPECT_EQ(d.month, 1);
    EXPECT_EQ(d.day, 1);
    EXPECT_EQ(d.hour, 1);
    EXPECT_NEAR(t.run->wxhour.DB, 39.2f, 1e-4);
    EXPECT_NEAR(t.run->wxhour.DP, 37.4f, 1e-4);
    EXPECT_FLOAT_EQ(t.run->wxhour.PB, 29.8f);
    EXPECT_NEAR(t.run->wxhour.WV, 4.7f, 1e-4);
    // A record over two lines, then one separated by commas with a remark after it.
    ASSERT_EQ(t.read(d), ReadOutcome::Record);
    EXPECT_EQ(d.hour, 2);
    EXPECT_FLOAT_EQ(t.run->wxhour.WV, 0.0f);
    ASSERT_EQ(t.read(d), ReadOutcome::Record);
    EXPECT_EQ(d.hour, 3);
    EXPECT_NEAR(t.run->wxhour.DB, 41.0f, 1e-4);
    int records = 3;
    while (t.read(d) == ReadOutcome::Record)
        ++records;
    EXPECT_EQ(records, 48);
    EXPECT_EQ(d.day, 2);
    EXPECT_EQ(d.hour, 24);
    // At the end of the file nothing changes.
    const float db = t.run->wxhour.DB;
    EXPECT_EQ(t.read(d), ReadOutcome::EndOfFile);
    EXPECT_EQ(t.run->wxhour.DB, db);
    EXPECT_EQ(d.hour, 24);
}

TEST(RecordedWeatherRead, FixedLayoutsReadInOrderAndEnd)
{
    struct Case {
        const char* file;
        int layout;
    };
    for (const Case& c : {Case{"wyec2-three-hours.wy2", kWyec2}, Case{"tmy2-three-hours.tm2", kTmy2},
                          Case{"iwec-three-hours.iwc", kIwec}}) {
        RecordedRun t(fixture(c.file), c.layout);
        std::string station;
        if (c.layout != kWyec2) {
            readRecordedHeader(*t.run, t.run->files.recordedWeather(), t.run->wxstat.STNID);
            EXPECT_EQ(t.run->wxstat.STNID.size(), 8u);
            EXPECT_EQ(t.run->wxstat.STNID.substr(5), "   ");
            EXPECT_EQ(t.run->proj.LOCATN.size(), 50u);
        }
        RecordDate d;
        int hours[3] = {};
        for (int& h : hours) {
            ASSERT_EQ(t.read(d), ReadOutcome::Record) << c.file;
            h = d.hour;
        }
        EXPECT_EQ(hours[0], 1);
        EXPECT_EQ(hours[2], 12);
        EXPECT_NEAR(t.run->wxhour.DB, 41.36f, 1e-3) << c.file;
        EXPECT_EQ(t.read(d), ReadOutcome::EndOfFile) << c.file;
    }
}

TEST(RecordedWeatherRead, BadRecordEndsTheRunWithItsTwoLines)
{
    const testsupport::ScratchFolder scratch("engine-weather-bad-record");
    std::string text = firstLines(miami(), 4);
    std::string third = lineOf(miami(), 4);
    third.replace(67, 4, "  AB");
    text = firstLines(miami(), 3) + third + "\n";
    const std::string file = writeScratch(scratch, "bad.tm2", text);

    RecordedRun t(file, kTmy2);
    readRecordedHeader(*t.run, t.run->files.recordedWeather(), t.run->wxstat.STNID);
    RecordDate d;
    ASSERT_EQ(t.read(d), ReadOutcome::Record);
    ASSERT_EQ(t.read(d), ReadOutcome::Record);
    try {
        t.read(d);
        FAIL() << "a bad record must end the run";
    } catch (const EngineStop& stop) {
        EXPECT_EQ(stop.status, 2500);
        EXPECT_NE(stop.message.find("Kcalc$.tmy"), std::string::npos);
    }
    const std::string report = t.report();
    EXPECT_NE(report.find(" Weather file has bad record at   62   1   1   3 Error #    1\r\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(" Previous good data were from   62   1   1   2 on line    3\r\n"),
              std::string::npos)
        << report;
}

// Reads every record of a recorded file at a site; returns the records read, or the stop's message.
std::string readWholeFile(const std::string& file, int layout, float LAT, float LONG, float TMER, int& records)
{
    RecordedRun t(file, layout);
    if (layout == kTmy2 || layout == kIwec) {
        readRecordedHeader(*t.run, t.run->files.recordedWeather(), t.run->wxstat.STNID);
        LAT = t.run->wxstat.LAT;
        LONG = t.run->wxstat.LONG;
        TMER = t.run->wxstat.TMER;
    }
    t.run->clock.sun.site = makeSunSite(LAT, LONG, TMER);
    RecordDate d;
    records = 0;
    try {
        while (t.read(d) == ReadOutcome::Record)
            ++records;
    } catch (const EngineStop& stop) {
        return stop.message;
    }
    return {};
}


// A record gives no more sunshine than the sun and sky give above the file's site in its hour,
// widened by an hour on each side for the sunrise and sunset hours real files carry: a year with
// 1,500 Wh/m2 in every record once put 476 Btu/ft2 into the hourly file at 2 a.m. A file that
// names no site gives no more than the sun gives above the atmosphere on its day.
TEST(RecordedWeatherRead, SunshineBeyondTheSunIsABadRecord)
{
    const testsupport::ScratchFolder scratch("engine-weather-sunshine");
    struct Case {
        const char* name;
        int record;     // the record changed: line `record` + 1 of the file
        int column;     // TMY2 column of the field
        const char* value;
        const char* problem;
    };
    const Case cases[] = {
        {"global at 2 a.m.", 2, 18, "1400",
         "line 3, error #3: the global horizontal radiation 1400 Wh/m2 exceeds the 0 Wh/m2 the sun and sky give at "
         "the file's site in that hour"},
        {"diffuse at 2 a.m.", 2, 30, "  40", "line 3, error #3: the diffuse horizontal radiation 40 Wh/m2 exceeds the 0"},
        {"direct at 2 a.m.", 2, 24, "   1", "the direct normal radiation 1 Wh/m2 exceeds the 0 Wh/m2"},
        {"global above the noon sun", 12, 18, "1300", "line 13, error #3: the global horizontal radiation 1300 Wh/m2 "
                                                       "exceeds the 969 Wh/m2"},
        {"direct above the sun's beam", 12, 24, "1450", "the direct normal radiation 1450 Wh/m2 exceeds the 1417 Wh/m2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = firstLines(miami(), 1);
        for (int n = 1; n <= 14; ++n) {
            std::string record = lineOf(miami(), n + 1);
            if (n == c.record)
                record.replace(static_cast<std::size_t>(c.column - 1), 4, c.value);
            text += record + "\n";
        }
        int records = 0;
        const std::string message = readWholeFile(writeScratch(scratch, "sun.tm2", text), kTmy2, 0, 0, 0, records);
        EXPECT_EQ(records, c.record - 1);
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }

    // A file without a site, read anywhere: what no place on earth gets on the record's day.
    struct NoSiteCase {
        const char* name;
        const char* record;
        const char* problem;
    };
    const NoSiteCase noSite[] = {
        {"custom global above the July sun", "62 7 1 13 85 70 1340 5",
         "line 3, error #3: the global horizontal radiation 1340 Wh/m2 exceeds the 1324 Wh/m2 the sun gives above "
         "the atmosphere on that day anywhere on earth"},
        {"custom global above the January sun", "62 1 1 13 75 60 1420 5", "1420 Wh/m2 exceeds the 1417 Wh/m2"},
    };
    for (const NoSiteCase& c : noSite) {
        SCOPED_TRACE(c.name);
        int records = 0;
        const std::string file = writeScratch(scratch, "sun.txt", std::string("Title\n62 7 1 12 85 70 900 5\n") + c.record + "\n");
        const std::string message = readWholeFile(file, kCustom, 44.88f, 93.23f, 90.0f, records);
        EXPECT_EQ(records, 1);
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
}

// Every real year is read whole: the Miami TMY2 year and its IWEC form at their own site, days of
// Fairbanks' year (64.8 N) whose twilight hours hold light while the sun is below the horizon, and
// the Sand Point and Miami years in the custom layout at their own sites and at the samples' sites
// (the custom layout names no site: a year from a station 19 degrees south of Minneapolis gives
// more at a January noon than the sun gives above Minneapolis).
TEST(RecordedWeatherRead, EveryRealYearGivesNoMoreThanTheSun)
{
    const testsupport::ScratchFolder scratch("engine-weather-real-sunshine");
    std::ifstream in(miami(), std::ios::binary);
    std::string line, iwec;
    std::getline(in, line);
    iwec = "WMO # 72202  MIAMI FL USA                      -5    N 25 48 W  80 16      2\n";
    while (std::getline(in, line))
        iwec += "  " + line + "\n";
    const std::string sandPoint =
        projecttest::realYearFromTmy3(testsupport::realDataFile("703165TY.csv").string()).weather;
    const std::string miamiCustom = writeScratch(scratch, "miami.txt", projecttest::customYearFromTmy2(miami(), "Miami"));
    struct Case {
        const char* name;
        std::string file;
        int layout;
        float LAT, LONG, TMER;
        int records;
    };
    const Case cases[] = {
        {"Miami TMY2", miami(), kTmy2, 0, 0, 0, 8760},
        {"Miami IWEC", writeScratch(scratch, "miami.iwc", iwec), kIwec, 0, 0, 0, 8760},
        {"Fairbanks twilight", testsupport::realDataFile("fairbanks-twilight.tm2").string(), kTmy2, 0, 0, 0, 144},
        {"Sand Point", writeScratch(scratch, "sandpoint.txt", sandPoint), kCustom, 55.3f, 160.5f, 135.0f, 8760},
        {"Sand Point at Miami", writeScratch(scratch, "sandpoint.txt", sandPoint), kCustom, 25.8f, 80.27f, 75.0f, 8760},
        {"Sand Point at Minneapolis", writeScratch(scratch, "sandpoint.txt", sandPoint), kCustom, 44.88f, 93.23f,
         90.0f, 8760},
        {"Miami custom at Miami", miamiCustom, kCustom, 25.8f, 80.27f, 75.0f, 8760},
        {"Miami custom at Minneapolis", miamiCustom, kCustom, 44.88f, 93.23f, 90.0f, 8760},
        {"Miami custom at Fairbanks", miamiCustom, kCustom, 64.82f, 147.85f, 135.0f, 8760},
    };
    for (const Case& c : cases) {
        int records = 0;
        EXPECT_EQ(readWholeFile(c.file, c.layout, c.LAT, c.LONG, c.TMER, records), "") << c.name;
        EXPECT_EQ(records, c.records) << c.name;
    }
}

// The Fairbanks days (64.8 N: February twilight, midsummer and midwinter) in the custom layout,
// read at sites further south and across the equator with the sun of each record's hour there,
// as the clock gives it: no hour's beam exceeds the extraterrestrial irradiance, and an hour that
// is split keeps its global.
TEST(RecordedWeatherRead, FairbanksDaysElsewhereKeepTheBeamWithinTheSun)
{
    const testsupport::ScratchFolder scratch("engine-weather-fairbanks-custom");
    const std::string text =
        projecttest::customYearFromTmy2(testsupport::realDataFile("fairbanks-twilight.tm2").string(), "Fairbanks");
    const std::string file = writeScratch(scratch, "fairbanks.txt", text);
    struct Site {
        const char* name;
        float LAT, LONG, TMER;
        bool limited;  // some hours' beam is limited to the extraterrestrial irradiance
    };
    const Site sites[] = {{"Fairbanks", 64.82f, 147.85f, 135.0f, false},
                          {"Minneapolis", 44.88f, 93.23f, 90.0f, true},
                          {"Miami", 25.8f, 80.27f, 75.0f, true},
                          {"Sydney", -33.95f, -151.18f, -150.0f, true}};
    constexpr int kDaysBefore[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    for (const Site& site : sites) {
        SCOPED_TRACE(site.name);
        RecordedRun t(file, kCustom);
        std::istringstream lines(text);
        std::string line;
        std::getline(lines, line);
        int records = 0, limited = 0;
        while (std::getline(lines, line)) {
            std::istringstream values(line);
            int year = 0, month = 0, day = 0, hour = 0;
            float dryBulb = 0, dewPoint = 0, globalWm2 = 0;
            values >> year >> month >> day >> hour >> dryBulb >> dewPoint >> globalWm2;
            WXHOUR& wx = t.run->wxhour;
            const float extraterrestrial = sunOfHour(site.LAT, site.LONG, site.TMER, kDaysBefore[month] + day, hour, wx);
            RecordDate d;
            ASSERT_EQ(t.read(d, 29.0f, extraterrestrial), ReadOutcome::Record);
            ASSERT_EQ(d.hour, hour);
            ++records;
            EXPECT_LE(wx.DN, extraterrestrial) << line;
            if (wx.DH == 0.0f)
                continue;
            EXPECT_FLOAT_EQ(wx.DH, globalWm2 * 0.317f) << line;
            EXPECT_NEAR(wx.DN * wx.SINALT + wx.DFH, wx.DH, 1e-5f * wx.DH) << line;
            if (wx.DN == extraterrestrial)
                ++limited;
        }
        EXPECT_EQ(records, 144);
        EXPECT_EQ(limited > 0, site.limited) << limited;
    }
}

TEST(RecordedWeatherRead, UnreadableHeaderOrCustomTextEndTheRun)
{
    const testsupport::ScratchFolder scratch("engine-weather-bad-header");
    struct Case {
        std::string text;
        int layout;
    };
    const Case cases[] = {
        {"", kTmy2},                                            // missing file: created empty
        {" 12839 MIAMI                  FL  -x N 25 48\n", kTmy2},  // letters in the time zone
        {"", kIwec},
        {"Title line\nYear Month Day Hour\n1 2 3\n", kCustom},  // no line of eight numbers
        {lineOf(testsupport::realDataFile("703165TY.csv").string(), 3) + "\n", kCustom},  // commas do not separate here
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string file = writeScratch(scratch, "w" + std::to_string(n++) + ".txt", c.text);
        RecordedRun t(file, c.layout);
        try {
            if (c.layout == kCustom) {
                RecordDate d;
                t.read(d);
            } else {
                readRecordedHeader(*t.run, t.run->files.recordedWeather(), t.run->wxstat.STNID);
            }
            FAIL() << "case " << n;
        } catch (const EngineStop& stop) {
            EXPECT_EQ(stop.status, 2500) << n;
            EXPECT_FALSE(stop.message.empty());
        }
        EXPECT_FALSE(t.report().empty()) << n;
    }
}

// A custom record takes its values from several lines only where they add up to its eight: a line
// of six values followed by a whole record, or the file ending inside a record, is a record cut
// short, a bad record naming its line, as a short line of the fixed layouts is.
TEST(RecordedWeatherRead, ShortCustomRecordIsABadRecordNamingItsLine)
{
    const testsupport::ScratchFolder scratch("engine-weather-custom-short");
    struct Case {
        const char* name;
        std::string text;
        const char* message;
        const char* badRecord;
    };
    const Case cases[] = {
        {"six values, then a whole record", "97 1 1 1 40 30 0 5\r\n97 1 1 2 41 30\r\n97 1 1 3 42 30 0 5\r\n",
         "c.txt line 2, error #2: the line holds 6 of the record's 8 values).",
         " Weather file has bad record at   97   1   1   2 Error #    2\r\n"},
        {"six values at the end of the file", "97 1 1 1 40 30 0 5\r\n97 1 1 2 41 30\r\n",
         "c.txt line 2, error #2: the line holds 6 of the record's 8 values).",
         " Weather file has bad record at   97   1   1   2 Error #    2\r\n"},
        {"seven values split over two lines, then a whole record",
         "97 1 1 1 40 30 0 5\r\n97 1 1 2\r\n41 30 0\r\n97 1 1 3 42 30 0 5\r\n",
         "c.txt line 2, error #2: the line holds 4 of the record's 8 values).",
         " Weather file has bad record at   97   1   1   2 Error #    2\r\n"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = writeScratch(scratch, "c.txt", c.text);
        RecordedRun t(file, kCustom);
        RecordDate d;
        ASSERT_EQ(t.read(d), ReadOutcome::Record);
        try {
            t.read(d);
            FAIL() << "a short record must end the run";
        } catch (const EngineStop& stop) {
            EXPECT_EQ(stop.status, 2500);
            EXPECT_NE(stop.message.find(c.message), std::string::npos) << stop.message;
        }
        EXPECT_NE(t.report().find(c.badRecord), std::string::npos) << t.report();
        ++n;
    }
    EXPECT_EQ(n, 3);

    // Records split over lines whose values add up to eight, with a remark after the last value,
    // read as before.
    const std::string file =
        writeScratch(scratch, "split.txt", "97 1 1 1 40 30 0 5\r\n97 1 1 2\r\n41 30 0 5 remark\r\n97 1 1\r\n3 42\r\n30 0 5\r\n");
    RecordedRun t(file, kCustom);
    RecordDate d;
    for (int hour = 1; hour <= 3; ++hour) {
        ASSERT_EQ(t.read(d), ReadOutcome::Record) << hour;
        EXPECT_EQ(d.hour, hour);
    }
    EXPECT_FLOAT_EQ(t.run->wxhour.DB, 42.0f);
    EXPECT_EQ(t.read(d), ReadOutcome::EndOfFile);
}

TEST(RecordedWeatherRead, BlankLinesAreSkippedAndUnreadableCustomValuesStop)
{
    const testsupport::ScratchFolder scratch("engine-weather-custom-bad");
    const std::string file =
        writeScratch(scratch, "c.txt", "97 1 1 1 40 30 0 5\r\n97 2 x 2 41 30 0 5\r\n");
    RecordedRun t(file, kCustom);
    RecordDate d;
    ASSERT_EQ(t.read(d), ReadOutcome::Record);
    try {
        t.read(d);
        FAIL() << "no stop";
    } catch (const EngineStop& stop) {
        EXPECT_NE(stop.message.find("c.txt line 2, error #1: value 3 of the record, the day \"x\" in columns 6-6, is not a number)."),
                  std::string::npos)
            << stop.message;
    }
    // Year and month were read before the fault; day and hour are still the previous record's.
    EXPECT_NE(t.report().find(" Weather file has bad record at   97   2   1   1 Error #    1\r\n"
                              " Previous good data were from   97   1   1   1 on line    2\r\n"),
              std::string::npos)
        << t.report();

    const std::string tmy = writeScratch(scratch, "t.tm2",
                                         firstLines(miami(), 2) + "   \n\n" +
                                             lineOf(miami(), 3) + "\n");
    RecordedRun u(tmy, kTmy2);
    readRecordedHeader(*u.run, u.run->files.recordedWeather(), u.run->wxstat.STNID);
    ASSERT_EQ(u.read(d), ReadOutcome::Record);
    ASSERT_EQ(u.read(d), ReadOutcome::Record);
    EXPECT_EQ(d.hour, 2);
    EXPECT_EQ(u.read(d), ReadOutcome::EndOfFile);
}

// A custom record's number holds at most one point and an exponent only with its letter: the first
// record, split like a heading, once read "4.2.4" as 4.24 and "39.2F" as 39.2, and later records
// "72-1" as 7.2 and "+-40" as -40.
TEST(RecordedWeatherRead, CustomNumbersOfTwoPointsOrAnInnerSignStop)
{
    const testsupport::ScratchFolder scratch("engine-weather-custom-numbers");
    const struct {
        const char* name;
        const char* text;
        const char* problem;
    } cases[] = {
        {"first record", "Title\n97 1 1 1 4.2.4 30 0 5\n",
         "c.txt line 2, error #1: value 5 of the record, the dry bulb \"4.2.4\" in columns 10-14, is not a number)."},
        {"later record", "97 1 1 1 40 30 0 5\n97 1 1 2 72-1 30 0 5\n",
         "c.txt line 2, error #1: value 5 of the record, the dry bulb \"72-1\" in columns 10-13, is not a number)."},
        // "+-40" was read as -40, and a byte that FREAD takes as a blank split "4\xe9" "0" into 4 and 0.
        {"later record with two signs", "97 1 1 1 40 30 0 5\n97 1 1 2 +-40 30 0 5\n",
         "c.txt line 2, error #1: value 5 of the record, the dry bulb \"+-40\" in columns 10-13, is not a number)."},
        {"first record with a byte inside a number", "Title\n97 1 1 1 4\xc3\xa9" "0 30 0 5\n",
         "c.txt line 2, error #1: value 5 of the record, the dry bulb \"4\xc3\xa9" "0\" in columns 10-13, is not a number)."},
        // FREAD took the digits of a word that mixes them with letters: "39.2F" was 39.2 F, "W/m2" 2.
        {"first record with a unit", "Title\n97 1 1 1 39.2F 30 0 5\n",
         "c.txt line 2, error #1: value 5 of the record, the dry bulb \"39.2F\" in columns 10-14, is not a number)."},
        {"first record with a unit word", "97 1 1 1 40 30 W/m2 500 5\n",
         "c.txt line 1, error #1: value 7 of the record, the global horizontal radiation \"W/m2\" in columns 16-19, "
         "is not a number)."},
        // The date is whole numbers, in the first record as in those after it.
        {"first record with an exponent in its date", "97 1E0 1 1 40 30 0 5\n",
         "c.txt line 1, error #1: value 2 of the record, the month \"1E0\" in columns 4-6, is not a number)."},
        {"first record with a word of two numbers", "97 1 1 1 40 30 1e2-1 5\n",
         "c.txt line 1, error #1: value 7 of the record, the global horizontal radiation \"1e2-1\" in columns 16-20, "
         "is not a number)."},
        // FREAD splits a signed exponent off as a number of its own: the line held eight numbers for
        // it, seven values as written.
        {"first record of seven values", "97 1 1 1 6.8E+1 30 0\n",
         "c.txt line 1, error #2: the line holds 7 of the record's 8 values)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedRun t(writeScratch(scratch, "c.txt", c.text), kCustom);
        RecordDate d;
        try {
            while (t.read(d) == ReadOutcome::Record) {
            }
            FAIL() << "no stop";
        } catch (const EngineStop& stop) {
            EXPECT_EQ(stop.status, 2500);
            EXPECT_NE(stop.message.find(c.problem), std::string::npos) << stop.message;
        }
    }
}

// The first record reads a value written with an exponent as the records after it read it: FREAD,
// which splits the first record like a heading, took "6.8E1" as 6.81 and a text "E", so the first
// record refused it while every later record read 68.
TEST(RecordedWeatherRead, TheFirstCustomRecordReadsAnExponentAsTheRecordsAfterIt)
{
    const testsupport::ScratchFolder scratch("engine-weather-custom-exponent");
    const struct {
        const char* name;
        const char* firstRecord;
    } cases[] = {
        {"dry bulb", "97 1 1 1 6.8E1 30 0 5"},
        {"signed exponents and D", "97 1 1 1 6.8E+1 3.0D1 0 50e-1"},
        {"lower case", "97 1 1 1 6.8e1 30 0 5"},
        {"after a station's name", "Sand Point 97 1 1 1 6.8E1 30 0 5"},
        {"plain numbers", "97 1 1 1 68 30 0 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = std::string("Year Month Day Hour DB DP GHI WS\n") + c.firstRecord +
                                 "\n97 1 1 2 6.8E1 30 0 5\n";
        RecordedRun t(writeScratch(scratch, "c.txt", text), kCustom);
        for (int hour = 1; hour <= 2; ++hour) {
            RecordDate d;
            ASSERT_EQ(t.read(d), ReadOutcome::Record);
            EXPECT_EQ(d.hour, hour);
            EXPECT_FLOAT_EQ(t.run->wxhour.DB, 68.0f);
            EXPECT_FLOAT_EQ(t.run->wxhour.DP, 30.0f);
            EXPECT_FLOAT_EQ(t.run->wxhour.WV, 5.0f);
        }
    }
}

}  // namespace
}  // namespace tarv
