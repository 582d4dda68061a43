// Whole runs through the day and month closes: the month rows of section III, the progress-log
// lines, the comfort report's months and the season closes, in I-P and SI units.
#include "load_run_harness.h"
#include "weather_only_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarv {
namespace {

using clocktest::countOf;
using clocktest::linesOf;
using loadtest::LoadRun;
using loadtest::runParameters;

std::string officeInput(const char* units)
{
    std::string input = testsupport::readFile(testsupport::fixtureFile("engine-loads/Office-Miami.inp"));
    input.replace(input.find("  IP"), 4, std::string("  ") + units);
    return input;
}

// A run from 1 February to 31 May of the office, with the default comfort band (68 to 79 degF).
struct FebruaryToMay {
    explicit FebruaryToMay(const char* units) : t(std::string("feb-may-") + units)
    {
        t.simulate(officeInput(units), runParameters(3, 0, 32, 151, 0, "0         0"));
        comfort = t.read("Kcalc$.flt");
        report = linesOf(t.read("Sim$.out"));
        monitor = t.read("Monitor.txt");
    }
    LoadRun t;
    std::string comfort;
    std::vector<std::string> report;
    std::string monitor;
};

TEST(DayMonthClose, FebruaryToMayRun)
{
    FebruaryToMay r("IP");
    ASSERT_EQ(r.t.check.badHours, 0) << r.t.check.firstBad;
    const auto heading = std::find_if(r.report.begin(), r.report.end(),
                                      [](const std::string& l) { return l.rfind("MON   SPACE", 0) == 0; });
    ASSERT_LT(heading + 8, r.report.end());
    const char* months[] = {"FEB", "MAR", "APR", "MAY"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(heading[5 + k].substr(0, 3), months[k]);
        EXPECT_EQ(heading[5 + k].size(), 128u) << heading[5 + k];
        EXPECT_EQ(countOf(r.monitor, std::string("                                ") + months[k] + " Completed.\r\n"), 1);
    }
    EXPECT_EQ(countOf(r.monitor, "  ckWh,TempSys,comphr,EERave = "), 4);

    // Zone blocks for April only, after a form feed and a page header; averages every month.
    EXPECT_EQ(countOf(r.comfort, "*** COMFORT CONDITIONS FOR "), 1);
    EXPECT_EQ(countOf(r.comfort, "*** COMFORT CONDITIONS FOR APR ***"), 1);
    EXPECT_EQ(countOf(r.comfort, "\r\n\f\r\n*** PROJECT:"), 1);
    EXPECT_EQ(countOf(r.comfort, " HOTTEST Day This Month:"), r.t.run->bldg.NZONE);
    for (const char* month : months)
        EXPECT_EQ(countOf(r.comfort, std::string("For All Zones Through") + month + ":"), 1) << month;
    EXPECT_LT(r.comfort.find("ThroughMAR:"), r.comfort.find("\f"));
    EXPECT_LT(r.comfort.find("*** COMFORT CONDITIONS FOR APR"), r.comfort.find("ThroughAPR:"));

    // Season 1 closed at the end of March, season 2 at the run's end in May.
    const LOADSV& s = r.t.run->loads;
    EXPECT_EQ(s.NHSEAS, 0);
    EXPECT_GT(s.SEASPR[14][4][1], 0.0f);
    EXPECT_GT(s.SEASPR[14][4][2], 0.0f);
    EXPECT_LT(s.SEASPR[14][4][2], 1000.0f);  // an average kW, not a sum of hours
    EXPECT_EQ(s.SEASPR[14][4][3], 0.0f);
    EXPECT_GT(s.YELKWH, 0.0f);
    EXPECT_GT(s.YDEMCH, 0.0f);  // the project has demand steps
}

// The degree-hours of the last average block: too cold, too hot, total.
std::vector<double> lastDegreeHours(const std::string& comfort)
{
    const std::vector<std::string> lines = linesOf(comfort);
    const std::string& last = lines.back();
    return {std::stod(last.substr(25, 17)), std::stod(last.substr(42, 17)), std::stod(last.substr(59, 17))};
}

TEST(DayMonthClose, SiComfortReportPrintsCelsiusLimitsAndKelvinDegreeHours)
{
    FebruaryToMay ip("IP");
    FebruaryToMay si("SI");
    EXPECT_NE(ip.comfort.find("Cold(<68) ---- Comfortable(68-79) ---- Hot(>79)"), std::string::npos);
    EXPECT_NE(si.comfort.find("Cold(<20) ---- Comfortable(20-26) ---- Hot(>26)"), std::string::npos);
    EXPECT_NE(si.comfort.find("Too Cold(<20) -- Too Hot(>26)"), std::string::npos);
    // The units only change what is printed: both runs hold the same degF·h.
    const LOADSV& a = ip.t.run->loads;
    const LOADSV& b = si.t.run->loads;
    EXPECT_EQ(a.AVCLDD, b.AVCLDD);
    EXPECT_EQ(a.AVDISD, b.AVDISD);
    const float stored[] = {b.AVCLDD, b.AVHOTD, b.AVDISD};
    const std::vector<double> f = lastDegreeHours(ip.comfort);
    const std::vector<double> c = lastDegreeHours(si.comfort);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(f[k], stored[k], 0.5) << k;
        EXPECT_NEAR(c[k], stored[k] / 1.8, 0.5) << k;
    }
    EXPECT_GT(f[2], 10.0);
}

}  // namespace
}  // namespace tarv
