#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/run/weather_only_run.h"
#include "reports/weather_reports.h"
#include "support/engine_process.h"
#include "support/files.h"
#include "support/scratch_folder.h"
#include "weather/recorded_weather.h"

namespace tarv {
namespace {

using clocktest::countOf;
using clocktest::linesOf;
using clocktest::validationRows;
using clocktest::WeatherOnlyRun;
namespace fs = std::filesystem;

// The 12 monthly values of a weather summary row, found by its label.
std::array<float, 12> summaryRow(const std::string& table, const std::string& label)
{
    std::array<float, 12> values{};
    for (const std::string& line : linesOf(table)) {
        if (line.compare(0, label.size(), label) != 0)
            continue;
        for (int m = 0; m < 12; ++m)
            values[static_cast<std::size_t>(m)] = std::stof(line.substr(10 + 6 * static_cast<std::size_t>(m), 6));
        return values;
    }
    ADD_FAILURE() << "no row " << label;
    return values;
}

// Monthly means straight from the TMY2 columns: the mean over days of (highest + lowest) / 2 of
// the dry bulb and of the dew point, and the mean daily sum of global horizontal radiation.
struct FileMonth {
    double dryBulb = 0, dewPoint = 0, solar = 0;
    int days = 0;
};

std::array<FileMonth, 12> monthlyMeansFromFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::getline(in, line);  // header
    std::array<FileMonth, 12> months{};
    float dbLow = 0, dbHigh = 0, dpLow = 0, dpHigh = 0, solar = 0;
    while (std::getline(in, line)) {
        const int month = std::stoi(line.substr(3, 2));
        const int hour = std::stoi(line.substr(7, 2));
        const float db = std::stoi(line.substr(67, 4)) * 1.8f / 10.0f + 32.0f;
        const float dp = std::stoi(line.substr(73, 4)) * 1.8f / 10.0f + 32.0f;
        const float global = std::stoi(line.substr(17, 4)) / 3.152585f;
        if (hour == 1) {
            dbLow = dbHigh = db;
            dpLow = dpHigh = dp;
            solar = 0;
        }
        dbLow = std::min(dbLow, db);
        dbHigh = std::max(dbHigh, db);
        dpLow = std::min(dpLow, dp);
        dpHigh = std::max(dpHigh, dp);
        solar += global;
        if (hour == 24) {
            FileMonth& m = months[static_cast<std::size_t>(month - 1)];
            m.dryBulb += (dbLow + dbHigh) / 2.0;
            m.dewPoint += (dpLow + dpHigh) / 2.0;
            m.solar += solar;
            ++m.days;
        }
    }
    for (FileMonth& m : months) {
        m.dryBulb /= m.days;
        m.dewPoint /= m.days;
        m.solar /= m.days;
    }
    return months;
}

// The weather summary's dry bulb, dew point and solar rows of a recorded Miami year, found by
// the labels the project gives them, agree with the means taken straight from the file.
struct SummaryRows {
    std::array<float, 12> dryBulb, dewPoint, solar;
};

SummaryRows expectSummaryAgreesWithMiamiFile(const std::string& table, const char* dryBulbLabel,
                                             const char* dewPointLabel, const char* solarLabel)
{
    const std::array<FileMonth, 12> file = monthlyMeansFromFile(testsupport::realDataFile("12839.tm2"));
    const SummaryRows rows{summaryRow(table, dryBulbLabel), summaryRow(table, dewPointLabel),
                           summaryRow(table, solarLabel)};
    for (std::size_t m = 0; m < 12; ++m) {
        EXPECT_NEAR(rows.dryBulb[m], file[m].dryBulb, 0.051) << "month " << m + 1;
        EXPECT_NEAR(rows.dewPoint[m], file[m].dewPoint, 0.051) << "month " << m + 1;
        // The report adds only hours that lie wholly after sunrise and before sunset; the hour
        // in which the sun sets still carries some radiation in the file (up to about 1.1 % of
        // the day in a Miami January).
        EXPECT_NEAR(rows.solar[m], file[m].solar, 0.015 * file[m].solar + 1.0) << "month " << m + 1;
    }
    return rows;
}

TEST(WeatherReports, RecordedYearMonthlyMeansAgreeWithTheFile)
{
    WeatherOnlyRun t("tmy2-year");
    t.run->runctl.IHRLY = 1;
    t.useRecordedFile(testsupport::realDataFile("12839.tm2").string(), kTmy2);
    t.simulate();
    ASSERT_EQ(t.run->clock.daysSimulated, 365);

    const SummaryRows rows =
        expectSummaryAgreesWithMiamiFile(t.output("Kweth$.sum"), "Avg Temp", "Dew Point", "Solar Rad");
    // The validation table of the weather report shows the same means.
    const auto thisYear = validationRows(t.output("Kcalc$.wth"), " THIS YEAR =");
    ASSERT_EQ(thisYear.size(), 12u);
    for (std::size_t m = 0; m < 12; ++m) {
        EXPECT_NEAR(thisYear[m][0], rows.dryBulb[m], 0.051);
        EXPECT_NEAR(thisYear[m][4], rows.dewPoint[m], 0.051);
        EXPECT_NEAR(thisYear[m][7], rows.solar[m], 0.51);
    }
    // One hourly line per hour below the heading.
    EXPECT_EQ(linesOf(t.output("Kweth$.hry")).size(), 5u + 8760u);
}

TEST(WeatherReports, SyntheticYearMatchesItsStatistics)
{
    WeatherOnlyRun t("synthetic-year");
    t.simulate();
    const std::string report = t.output("Kcalc$.wth");
    const auto input = validationRows(report, " INPUT VAL =");
    const auto generated = validationRows(report, " THIS YEAR =");
    ASSERT_EQ(input.size(), 12u);
    ASSERT_EQ(generated.size(), 12u);
    // Mean, deviation, max, deviation, dew point, deviation, pressure, solar, clearness, wind.
    const float tolerance[10] = {1.0f, 1.0f, 1.0f, 1.0f, 2.5f, 1.5f, 0.1f, 0.0f, 0.05f, 1.0f};
    for (std::size_t m = 0; m < 12; ++m) {
        ASSERT_EQ(input[m].size(), 10u);
        ASSERT_EQ(generated[m].size(), 10u);
        for (std::size_t k = 0; k < 10; ++k) {
            const float allowed = k == 7 ? 0.06f * input[m][7] : tolerance[k];
            EXPECT_NEAR(generated[m][k], input[m][k], allowed) << "month " << m + 1 << " value " << k;
        }
    }
}

TEST(WeatherReports, EveryFileIsWrittenAndEnds)
{
    WeatherOnlyRun t("all-files");
    t.run->runctl.IHRLY = 1;
    t.simulate();
    const std::string monitor = t.output("Monitor.txt");
    EXPECT_NE(monitor.find("Returning from initial setup processing:\r\n"
                           "******** ENERGY SIMULATIONS BEGINNING ********\r\n"),
              std::string::npos);
    EXPECT_NE(monitor.find("\f\r\nVIII.  E N D   O F   Y E A R   W E A T H E R   S U M M A R Y :"),
              std::string::npos);
    EXPECT_NE(monitor.find("                       $$ Program ended successfully $$\r\n"),
              std::string::npos);
    EXPECT_NE(monitor.find("                       Close this window to see results\r\n"),
              std::string::npos);

    // Section VIII follows the year end's sections on a page of its own.
    const std::vector<std::string> sim = linesOf(t.output("Sim$.out"));
    // The month closes' rows come first: this run has no section III heading.
    ASSERT_GE(sim.size(), 12u);
    for (std::size_t m = 0; m < 12; ++m)
        EXPECT_EQ(sim[m].substr(0, 3), std::string("JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC").substr(3 * m, 3));
    const auto title = std::find(sim.begin(), sim.end(),
                                 "VIII.  E N D   O F   Y E A R   W E A T H E R   S U M M A R Y :");
    ASSERT_NE(title, sim.end());
    ASSERT_NE(title, sim.begin());
    EXPECT_EQ((title - 1)->substr(0, 1), "\f");
    EXPECT_EQ((title - 1)->substr(114, 8), "....PAGE");
    EXPECT_GE(sim.end() - title, 30);
    EXPECT_NE(t.output("Sim$.out").find("   DEGREE DAYS (Fahrenheit)****"), std::string::npos);

    const std::vector<std::string> table = linesOf(t.output("Kweth$.sum"));
    ASSERT_EQ(table.size(), 10u);
    EXPECT_EQ(table[0].substr(50, 5), "12839");
    EXPECT_EQ(table[1], "             JAN   FEB   MAR   APR   MAY   JUN   JUL   AUG   SEP   OCT   NOV   DEC");
    EXPECT_EQ(table[8].substr(0, 10), "Solar Rad ");

    // 31 August 2019 is a Saturday and the month's last day: its month's report follows at once.
    const std::vector<std::string> report = linesOf(t.output("Kcalc$.wth"));
    const auto saturday = std::find_if(report.begin(), report.end(), [](const std::string& l) {
        return l.compare(0, 10, " Sat  8/31") == 0;
    });
    ASSERT_NE(saturday, report.end());
    ASSERT_NE(saturday + 1, report.end());
    EXPECT_EQ(*(saturday + 1), " " + std::string(125, '-'));

    const std::vector<std::string> hourly = linesOf(t.output("Kweth$.hry"));
    ASSERT_EQ(hourly.size(), 5u + 8760u);
    EXPECT_EQ(hourly[0], "WBAN Station I.D.: 12839");
    EXPECT_EQ(hourly[1], "\t\t\t\t\t*Solar Angles, Radiation & Sky Cover*");
    EXPECT_EQ(hourly[4], "\t\t(\xF8" "F)\t(\xF8" "F)\t(\xF8" "F)\t\t\t(Btu per sq ft)\t\t\t\t(%)\t(mph)\t(\"Hg)");
    EXPECT_EQ(hourly[5].substr(0, 11), "  1-JAN\t 1\t");
    // The direct horizontal column is 0 in every night hour (sun altitude 0).
    for (std::size_t i = 5; i < hourly.size(); ++i) {
        std::vector<std::string> cells;
        std::istringstream row(hourly[i]);
        std::string cell;
        while (std::getline(row, cell, '\t'))
            cells.push_back(cell);
        ASSERT_EQ(cells.size(), 14u) << hourly[i];
        if (std::stof(cells[5]) == 0.0f) {
            EXPECT_EQ(std::stof(cells[8]), 0.0f) << hourly[i];
        }
    }
}

TEST(WeatherReports, DailyLineColumnsAndWeekSeparator)
{
    WeatherOnlyRun t("daily-line");
    t.run->runctl.IEND = 14;
    t.simulate();
    const std::vector<std::string> lines = linesOf(t.output("Kcalc$.wth"));
    int days = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.size() < 20 || l[0] != ' ' || l.substr(4, 3) != "  1" || l[7] != '/')
            continue;
        ++days;
        // Sunrise in columns 13-17 as hours, a colon and two digits of minutes (7:1x in Miami).
        EXPECT_EQ(l.substr(12, 5).substr(0, 3), " 7:") << l;
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(l[15])) && std::isdigit(static_cast<unsigned char>(l[16]))) << l;
        if (l.substr(1, 3) == "Sat") {
            ASSERT_LT(i + 1, lines.size());
            EXPECT_EQ(lines[i + 1], " ");
        }
    }
    EXPECT_EQ(days, 14);
}

TEST(WeatherReports, YearMinimumAndDesignWinds)
{
    struct Case {
        const char* units;
        bool daySimulated;
        float TMINYR;
        int MTMIN, DTMIN, MWDES;
        const char* minimumLine;
        const char* winterLine;
        const char* summerLine;
    };
    // The clock saw its lowest hourly dry bulb, 40.2 F, on 17 January and its highest daily
    // maximum on 4 February; January's wind is 10 mph, February's 12 mph.
    const Case cases[] = {
        // The winter peak the load calculation recorded, also when it lies above the clock's
        // lowest hour.
        {"IP", true, 30.0f, 2, 5, 2, "     THE MINIMUM TEMPERATURE FOR THIS YEAR WAS  30.0 DEGREES       DATE: FEB  5",
         "     WINTER DESIGN CONDITIONS    12. mph", "     SUMMER DESIGN CONDITIONS    12. mph"},
        {"IP", true, 45.5f, 2, 9, 2, "     THE MINIMUM TEMPERATURE FOR THIS YEAR WAS  45.5 DEGREES       DATE: FEB  9",
         "     WINTER DESIGN CONDITIONS    12. mph", "     SUMMER DESIGN CONDITIONS    12. mph"},
        // No simulated day, so no minimum from the load calculation: the clock's lowest hour and
        // its month stand in.
        {"IP", false, 999.0f, 1, 1, 0, "     THE MINIMUM TEMPERATURE FOR THIS YEAR WAS  40.2 DEGREES       DATE: JAN 17",
         "     WINTER DESIGN CONDITIONS    10. mph", "     SUMMER DESIGN CONDITIONS    12. mph"},
        // Days were simulated but every hour needed cooling, so the loads recorded no minimum:
        // the clock's lowest hour stands in, never the start value 999.
        {"IP", true, 999.0f, 1, 1, 0, "     THE MINIMUM TEMPERATURE FOR THIS YEAR WAS  40.2 DEGREES       DATE: JAN 17",
         "     WINTER DESIGN CONDITIONS    10. mph", "     SUMMER DESIGN CONDITIONS    12. mph"},
        // SI: the minimum in degrees C, both winds of the same month in m/s.
        {"SI", true, 30.0f, 2, 5, 2, "     THE MINIMUM TEMPERATURE FOR THIS YEAR WAS  -1.1 DEGREES       DATE: FEB  5",
         "     WINTER DESIGN CONDITIONS     5. m/s", "     SUMMER DESIGN CONDITIONS     5. m/s"},
    };
    for (const Case& c : cases) {
        WeatherOnlyRun t("year-minimum");
        t.run->runctl.UNITWD = c.units;
        t.run->wxstat.WNDAVG[2] = 12.0f;
        t.open();
        t.run->peaks.TMINYR = c.TMINYR;
        t.run->peaks.MTMIN = c.MTMIN;
        t.run->peaks.DTMIN = c.DTMIN;
        t.run->peaks.MWDES = c.MWDES;
        t.run->clock.anyDaySimulated = c.daySimulated;
        YearReportSums& y = t.run->clock.year;
        y.lowestDB = 40.2f;
        y.lowestDBMonth = 1;
        y.lowestDBDay = 17;
        y.highestDB = 88.0f;
        y.highestDBMonth = 2;
        y.highestDBDay = 4;
        writeYearReports(*t.run);
        t.run->files.closeAll();
        const std::string sim = t.output("Sim$.out");
        for (const char* line : {c.minimumLine, c.winterLine, c.summerLine})
            EXPECT_NE(sim.find(std::string(line) + "\r\n"), std::string::npos) << line << "\n" << sim;
    }
}

// The site in the detailed weather summary as the forms show it: each coordinate's magnitude
// with its hemisphere ("-13.5 DEG. LONGITUDE" was Berlin, 13.5 degrees east).
TEST(WeatherReports, SiteCoordinatesCarryTheirHemisphere)
{
    struct Case {
        const char* site;
        float latitude, longitude, meridian;  // north and west positive
        const char* lines;                    // the three lines, from column 15
    };
    const Case cases[] = {
        {"Berlin", 52.47f, -13.4f, -15.0f,
         "     52.5 DEG. NORTH LATITUDE|     13.4 DEG. EAST LONGITUDE|     15.0 DEG. EAST LOCAL STANDARD TIME MERIDIAN"},
        {"Miami", 25.8f, 80.27f, 75.0f,
         "     25.8 DEG. NORTH LATITUDE|     80.3 DEG. WEST LONGITUDE|     75.0 DEG. WEST LOCAL STANDARD TIME MERIDIAN"},
        {"Sydney", -33.95f, -151.17f, -150.0f,
         "     34.0 DEG. SOUTH LATITUDE|    151.2 DEG. EAST LONGITUDE|    150.0 DEG. EAST LOCAL STANDARD TIME MERIDIAN"},
        {"Apia", -13.8f, 171.8f, -195.0f,
         "     13.8 DEG. SOUTH LATITUDE|    171.8 DEG. WEST LONGITUDE|    195.0 DEG. EAST LOCAL STANDARD TIME MERIDIAN"},
        {"Greenwich on the equator", -0.04f, 0.0f, 0.0f,
         "      0.0 DEG. LATITUDE|      0.0 DEG. LONGITUDE|      0.0 DEG. LOCAL STANDARD TIME MERIDIAN"},
    };
    for (const Case& c : cases) {
        WeatherOnlyRun t("site-coordinates");
        t.run->wxstat.LAT = c.latitude;
        t.run->wxstat.LONG = c.longitude;
        t.run->wxstat.TMER = c.meridian;
        t.open();
        writeWeatherStart(*t.run);
        t.run->files.closeAll();
        const std::vector<std::string> report = linesOf(t.output("Kcalc$.wth"));
        ASSERT_GT(report.size(), 8u);
        EXPECT_EQ(report[6].substr(14) + "|" + report[7].substr(14) + "|" + report[8].substr(14), c.lines) << c.site;
    }
}

// On synthetic weather the year's maximum is the highest hour the run used, as on recorded
// weather: a day's maximum is not its highest hour when the next morning's minimum lies above it
// (a June whose daily means spread far more than its maxima, run alone under a summer design high
// enough to leave those mornings above every day's maximum).
TEST(WeatherReports, YearMaximumIsTheHighestHourOfSyntheticWeather)
{
    struct Highest {
        float hour = -999.0f;
        float dayMaximum = -999.0f;
    } highest;
    WeatherOnlyRun t("year-maximum");
    t.run->wxstat.TSTD[6] = 12.0f;
    t.run->wxstat.DESTMP[1] = 110.0f;
    t.run->runctl.IBEGIN = 152;
    t.run->runctl.IEND = 181;
    t.run->afterHour = {[](const RunState& run, void* context) {
                            auto& h = *static_cast<Highest*>(context);
                            h.hour = std::max(h.hour, run.wxhour.DB);
                            h.dayMaximum = std::max(h.dayMaximum, run.synth.today.TX);
                        },
                        &highest};
    t.simulate();
    ASSERT_GT(highest.hour, highest.dayMaximum + 1.0f) << "the case needs an hour above every day's maximum";
    const std::string label = "THE MAXIMUM TEMPERATURE FOR THIS YEAR WAS";
    const std::string sim = t.output("Sim$.out");
    const std::size_t at = sim.find(label);
    ASSERT_NE(at, std::string::npos) << sim;
    EXPECT_NEAR(std::stof(sim.substr(at + label.size(), 6)), highest.hour, 0.051f);
}

TEST(WeatherReports, UnitsWordChoosesReportUnits)
{
    struct Case {
        const char* word;
        const char* unitLine;
        const char* degreeDays;
        bool siValues;
    };
    const Case cases[] = {
        {"IP", "\t\t(\xF8" "F)", "   DEGREE DAYS (Fahrenheit)****", false},
        {"SI", "\t\t(\xF8" "C)", "   DEGREE DAYS (Celcius)****", true},
        {"  ", "\t\t(\xF8" "C)", "   DEGREE DAYS (Fahrenheit)****", false},  // neither: IP values, SI unit line
    };
    for (const Case& c : cases) {
        WeatherOnlyRun t(std::string("units-") + (c.siValues ? "si" : "ip"));
        t.run->runctl.UNITWD = c.word;
        t.run->runctl.IHRLY = 1;
        t.run->runctl.IBEGIN = 32;  // January has no simulated day
        t.run->runctl.IEND = 59;
        t.simulate();
        const std::vector<std::string> hourly = linesOf(t.output("Kweth$.hry"));
        EXPECT_EQ(hourly[4].substr(0, 6), c.unitLine) << c.word;
        EXPECT_NE(t.output("Sim$.out").find(c.degreeDays), std::string::npos) << c.word;
        const std::string report = t.output("Kcalc$.wth");
        EXPECT_EQ(report.find(" DAILY WEATHER SUMMARIES FOR JANUARY"), std::string::npos);
        const auto jan = summaryRow(t.output("Kweth$.sum"), "Avg Temp");
        // A month without simulated days: 0, or in an SI run the statistic in degrees C.
        EXPECT_NEAR(jan[0], c.siValues ? (68.1f - 32.0f) / 1.8f : 0.0f, 0.051) << c.word;
        const auto inputRows = validationRows(report, " INPUT VAL =");
        ASSERT_EQ(inputRows.size(), 1u);
        EXPECT_NEAR(inputRows[0][0], c.siValues ? (69.1f - 32.0f) / 1.8f : 69.1f, 0.051);
        EXPECT_NE(report.find(c.siValues ? " HEATING DEGREE DAYS (SUM < 18 DEGREES) ="
                                         : " HEATING DEGREE DAYS (SUM < 65 DEGREES) ="),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace tarv

namespace tarv {
namespace {

// The real engine in a scratch copy of the application folder, on the engine-input fixture
// project, with synthetic or recorded weather.
class EngineRun {
public:
    EngineRun(const std::string& name, int weatherSource) : app_("engine-clock-app-" + name)
    {
        // Only the shipped contents of temp: a run left in the application folder must not leak in.
        fs::create_directories(temp());
        fs::copy(fs::path(APP_DIR) / "temp/weather", temp() / "weather", fs::copy_options::recursive);
        fs::copy(fs::path(APP_DIR) / "Codes", app_ / "Codes", fs::copy_options::recursive);
        fs::copy_file(fs::path(APP_DIR) / "tarv-10d", app_ / "tarv-10d");
        fs::copy_file(testsupport::fixtureFile("engine-input/small.inp"), temp() / "Kcalc$.inp");
        app_.write("temp/Kcalc$.tmp", "Run type  : 3\r\nWthr type : " + std::to_string(weatherSource) +
                                          "\r\n1st day   : 1\r\nRun begin : 1\r\nRun end   : 365\r\n"
                                          "Hourly out: 1\r\nCode Num  : 2\r\nSkip month: \r\n"
                                          "Comfort   : 68        79\r\n");
    }

    fs::path temp() const { return app_ / "temp"; }

    // Runs the engine in temp; returns the exit status its parent sees.
    int run()
    {
        const testsupport::EngineProcessResult result = testsupport::runEngineProcess(app_ / "tarv-10d", temp());
        EXPECT_TRUE(result.exited) << "signal " << result.signal << (result.timedOut ? ", timed out" : "");
        return result.exited ? result.status : -1;
    }
    std::string output(const char* name) const { return testsupport::readFile(temp() / name); }

private:
    testsupport::ScratchFolder app_;
};

TEST(WeatherEngineRun, SyntheticYearWritesEveryWeatherReport)
{
    EngineRun e("synthetic", 0);
    ASSERT_EQ(e.run(), 0);
    const std::string report = e.output("Kcalc$.wth");
    EXPECT_NE(report.find("D E T A I L E D   W E A T H E R   S U M M A R Y :"), std::string::npos);
    EXPECT_EQ(validationRows(report, " THIS YEAR =").size(), 12u);
    EXPECT_NE(e.output("Sim$.out").find("VIII.  E N D   O F   Y E A R   W E A T H E R   S U M M A R Y :"),
              std::string::npos);
    const std::vector<std::string> hourly = linesOf(e.output("Kweth$.hry"));
    EXPECT_EQ(hourly.size(), 3u + 5u + 8760u);  // the main program's three opening lines first
    const std::vector<std::string> table = linesOf(e.output("Kweth$.sum"));
    ASSERT_EQ(table.size(), 2u + 10u);  // two echoed weather lines, then the table
    EXPECT_EQ(table[3].substr(0, 13), "             ");
    const std::string monitor = e.output("Monitor.txt");
    EXPECT_NE(monitor.find("$$ Program ended successfully $$"), std::string::npos);

    // The generated statistics are close to the project's. The project's coincident design wet
    // bulb (70.8 F at 92.7 F) gives a dew point near 63 F; the cap on evening dew points is never
    // below the statistics' own design dew point, so the humid months keep theirs.
    const auto input = validationRows(report, " INPUT VAL =");
    const auto generated = validationRows(report, " THIS YEAR =");
    ASSERT_EQ(input.size(), 12u);
    for (std::size_t m = 0; m < 12; ++m) {
        EXPECT_NEAR(generated[m][0], input[m][0], 1.0) << m + 1;
        EXPECT_NEAR(generated[m][1], input[m][1], 1.0) << m + 1;
        EXPECT_NEAR(generated[m][2], input[m][2], 1.0) << m + 1;
        EXPECT_NEAR(generated[m][3], input[m][3], 1.0) << m + 1;
        EXPECT_NEAR(generated[m][4], input[m][4], 1.5) << m + 1;
        EXPECT_NEAR(generated[m][7], input[m][7], 0.06 * input[m][7]) << m + 1;
        EXPECT_NEAR(generated[m][9], input[m][9], 1.0) << m + 1;
    }
}

TEST(WeatherEngineRun, RecordedTmy2YearMatchesTheFile)
{
    EngineRun e("tmy2", 1);
    fs::copy_file(testsupport::realDataFile("12839.tm2"), e.temp() / "Kcalc$.tmy");
    ASSERT_EQ(e.run(), 0);
    expectSummaryAgreesWithMiamiFile(e.output("Kweth$.sum"), "DB Ave:", "DP Ave:", "Solar:");
    EXPECT_EQ(countOf(e.output("Kcalc$.wth"), "## Problem in Weather Data"), 0);
    EXPECT_NE(e.output("Kcalc$.wth").find("LOCATION: MIAMI                  FL"), std::string::npos);
    EXPECT_EQ(linesOf(e.output("Kweth$.hry")).size(), 3u + 5u + 8760u);
}

TEST(WeatherEngineRun, TwentiethDateMismatchEndsWithItsStatus)
{
    EngineRun e("mismatch", 1);
    // The year without its record of 1 January, hour 5: every later hour of the day is one
    // record ahead of the clock.
    std::ifstream in(testsupport::realDataFile("12839.tm2"), std::ios::binary);
    std::ofstream out(e.temp() / "Kcalc$.tmy", std::ios::binary);
    std::string line;
    for (int n = 0; std::getline(in, line); ++n)
        if (n != 5)
            out << line << "\n";
    out.close();
    EXPECT_EQ(e.run(), 3030 & 0xFF);  // a parent sees the low byte of 3030
    EXPECT_EQ(countOf(e.output("Kcalc$.wth"), "## Problem in Weather Data: Expected Date="), 20);
    const std::string monitor = e.output("Monitor.txt");
    EXPECT_EQ(monitor.find("$$ Program ended successfully $$"), std::string::npos);
    EXPECT_NE(monitor.find("3030"), std::string::npos);
}

TEST(WeatherEngineRun, MissingRecordedFileEndsWithBadRecordStatus)
{
    EngineRun e("missing-tmy", 1);
    EXPECT_EQ(e.run(), 2500 & 0xFF);  // a parent sees the low byte of 2500
    EXPECT_NE(e.output("Monitor.txt").find("Kcalc$.tmy"), std::string::npos);
    EXPECT_NE(e.output("Kcalc$.wth").find(" Weather file header cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace tarv
