/*
 * Tests the readers of input sections 1 to 3: the project header and weather block, then economics
 * and demand steps. Most tests take the small.inp project's lines up to the demand charge answer
 * and change or append a line. They run the readers in the main program's order through the
 * harness, then check the run state, the error counts and the monitor, or that an EngineStop
 * carries the expected status and line. Two tests call the weekday and run period helpers
 * directly.
 */
#include "engine/input/input_harness.h"
#include "input/input_context.h"
#include "input/input_project.h"
#include "io/engine_stop.h"
#include "numerics/random.h"

#include <gtest/gtest.h>

namespace tarv {
namespace {

using testing::InputHarness;

// The fixture project's lines from the header to the demand charge line.
std::vector<std::string> projectHead()
{
    const std::string text = testsupport::readFile(testsupport::fixtureFile("engine-input/small.inp"));
    std::vector<std::string> lines;
    // Splits the text on CR LF and stops after the first line beginning with "DemCharge", so the
    // last element is the answer a test may replace and follow with a rate line.
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
        if (lines.back().rfind("DemCharge", 0) == 0)
            break;
    }
    return lines;
}

// Input sections 1 to 3 as the main program reads them; true when demand charges are on.
bool readProjectHead(InputContext& input)
{
    readProjectAndWeather(input);
    // The demand rate line is read only when the economics answer turns demand charges on.
    const bool demandCharges = readEconomics(input);
    if (demandCharges)
        readDemandSteps(input);
    return demandCharges;
}

std::string replaceLine(std::vector<std::string> lines, const std::string& prefix, const std::string& line)
{
    // The lines are a copy, so the caller's vector is unchanged; every line starting with the
    // prefix is replaced.
    for (std::string& l : lines)
        if (l.rfind(prefix, 0) == 0)
            l = line;
    return testing::crlf(lines);
}

TEST(InputProject, WeekdayOfFirstJanuary)
{
    // Weekdays run 1 to 7: a 365-day year moves the next 1 January on by one (2019 gives 3, 2020
    // gives 4), a leap year by two (2020 gives 4, 2021 gives 6), and 1977's 7 wraps to 1978's 1.
    const std::pair<int, int> cases[] = {{2019, 3}, {2020, 4}, {1978, 1}, {2021, 6}, {2024, 2},
                                         {2100, 6}, {1977, 7}, {1976, 5}, {1970, 5}};
    for (const auto& [year, weekday] : cases)
        EXPECT_EQ(weekdayOfFirstJanuary(year), weekday) << year;
}

TEST(InputProject, RunPeriodIsPutIntoTheYear)
{
    struct Case {
        int begin, end, source;
        float year;
        int wantBegin, wantEnd;
    };
    // Begin 0 and end 400 become 1 and 365; end 366 with source 1 is cut to 365 in 2019 but kept
    // in 2020, and with source 3 it is kept even in 2019; a year of 2019.7 is stored as 2019.
    const Case cases[] = {
        {0, 400, 0, 2019, 1, 365}, {1, 366, 1, 2019, 1, 365}, {1, 366, 1, 2020, 1, 366},
        {1, 365, 0, 2020, 1, 366}, {32, 59, 0, 2020, 32, 59},  {1, 366, 3, 2019, 1, 366},
        {1, 365, 0, 2100, 1, 366}, {-5, 0, 2, 2019.7f, 1, 365},
    };
    for (const Case& c : cases) {
        RUNCTL r;
        r.IBEGIN = c.begin;
        r.IEND = c.end;
        r.IWTYPE = c.source;
        fitRunPeriod(r);
        applyEvaluationYear(r, c.year);
        EXPECT_EQ(r.IBEGIN, c.wantBegin);
        EXPECT_EQ(r.IEND, c.wantEnd) << c.year;
        // Whatever the period, every case ends with NDAYPM 31 and IDOW equal to IDAY1.
        EXPECT_EQ(r.NDAYPM, 31);
        EXPECT_EQ(r.IYEAR, static_cast<int>(c.year));
        EXPECT_EQ(r.IDOW, r.IDAY1);
    }
    RUNCTL r;
    // A year of 1e30 stops the run rather than being converted to an int.
    EXPECT_THROW(applyEvaluationYear(r, 1e30f), EngineStop);
}

TEST(InputProject, ReadsProjectWeatherAndEconomics)
{
    InputHarness h(testing::crlf(projectHead()));
    EXPECT_FALSE(readProjectHead(h.input()));  // no demand charges
    const RunState& run = h.run();
    EXPECT_EQ(run.runctl.UNITWD, "IP");
    // The seed as the free-format reader builds it, and the sequence it starts.
    EXPECT_EQ(h.input().seed, -0.8376641869544983);
    Random fresh;
    EXPECT_NEAR(RAND1(fresh, h.input().seed), 0.26627630, 5e-9);
    // After the read, the run's generator gives the same next number as a fresh one already called
    // once with the header seed.
    EXPECT_EQ(RAND1(h.run().random, 1.0), RAND1(fresh, 1.0));
    // Text fields are padded with spaces to a fixed width: 17 characters of name plus 37 spaces
    // make 54, and the scheme and the location take 50.
    EXPECT_EQ(run.proj.PNAME, std::string("Small test office") + std::string(54 - 17, ' '));
    EXPECT_EQ(run.proj.SCHEME, std::string("Scheme A") + std::string(50 - 8, ' '));
    EXPECT_EQ(run.proj.LOCATN.substr(0, 14), "Miami, Florida");
    EXPECT_EQ(run.proj.LOCATN.size(), 50u);
    EXPECT_FLOAT_EQ(run.proj.FLAREA, 2000.0f);
    EXPECT_EQ(run.runctl.IYEAR, 2019);
    EXPECT_EQ(run.runctl.IDAY1, 3);
    EXPECT_EQ(run.runctl.ICODE, 2);
    EXPECT_EQ(run.wxstat.STNID, "722020  ");
    EXPECT_FLOAT_EQ(run.wxstat.LAT, 25.8f);
    EXPECT_FLOAT_EQ(run.wxstat.LONG, 80.27f);
    EXPECT_FLOAT_EQ(run.wxstat.TMER, 75.0f);
    EXPECT_FLOAT_EQ(run.wxstat.ELEVAT, 7.0f);
    EXPECT_FLOAT_EQ(run.wxstat.TAVG[1], 68.0f);
    EXPECT_FLOAT_EQ(run.wxstat.TAVG[12], 69.1f);
    EXPECT_FLOAT_EQ(run.wxstat.DPSTD[7], 0.7f);
    EXPECT_FLOAT_EQ(run.wxstat.WNDAVG[12], 9.8f);
    EXPECT_EQ(run.wxstat.WXLABL[1], "DB Ave:         ");
    EXPECT_FLOAT_EQ(run.wxstat.DESTMP[1], 92.7f);
    EXPECT_FLOAT_EQ(run.wxstat.DESTMP[3], 42.4f);
    EXPECT_FLOAT_EQ(run.econ.DISCR, 0.03f);
    EXPECT_FLOAT_EQ(run.econ.WTESC, 0.03f);
    EXPECT_EQ(run.econ.NDSTEP, 0);
    EXPECT_EQ(run.runctl.IPAGE, 2);
    EXPECT_EQ(run.bldg.NERR, 0);

    const std::string summary = h.weatherSummary();
    // The first line is "WEATHER   CLzone=  1A", 21 characters, padded with 59 spaces to 80 before
    // CR LF, 82 in all.
    EXPECT_EQ(summary.substr(0, 82), "WEATHER   CLzone=  1A" + std::string(59, ' ') + "\r\n");
    EXPECT_EQ(h.monitor(), "");  // the main program frames the sections
}

// A statistics line is read by its six-column fields, the rule the desktop program opens it by: a
// blank field is 0, a value may fill its field, and a comma ends a field early.
TEST(InputProject, AStatisticsLineIsReadByItsSixColumnFields)
{
    // Each month's field is six columns wide, January's from column 11. In "six characters",
    // "68.00001" spans two fields: "    68" gives January 68 and ".00001" gives February.
    const std::string rest = "  70.8  76.1  78.4  81.1  82.3  82.2  80.4  77.1  73.8  69.1";
    const struct {
        const char* name;
        std::string line;
        float january, february, march;
    } cases[] = {
        {"as written", "DB Ave:       68  69.4" + rest, 68.0f, 69.4f, 70.8f},
        {"a blank field", "DB Ave:" + std::string(11, ' ') + "69.4" + rest, 0.0f, 69.4f, 70.8f},
        {"six characters", "DB Ave:       68.00001" + rest, 68.0f, 0.00001f, 70.8f},
        {"a negative value filling its field", "DB Ave:   -12.34  69.4" + rest, -12.34f, 69.4f, 70.8f},
        {"a comma", "DB Ave:     68,  69.4" + rest, 68.0f, 69.4f, 70.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replaces the DB Ave line and reads sections 1 to 3 afresh; March and December
        // come from the unchanged tail.
        InputHarness h(replaceLine(projectHead(), "DB Ave", c.line));
        readProjectHead(h.input());
        const WXSTAT& wx = h.run().wxstat;
        EXPECT_FLOAT_EQ(wx.TAVG[1], c.january);
        EXPECT_FLOAT_EQ(wx.TAVG[2], c.february);
        EXPECT_FLOAT_EQ(wx.TAVG[3], c.march);
        EXPECT_FLOAT_EQ(wx.TAVG[12], 69.1f);
    }
}

TEST(InputProject, DemandRateSteps)
{
    struct Case {
        const char* answer;
        const char* rates;
        int steps;
    };
    // Both "Y" and "yes" turn demand charges on, and the spacing between numbers is free; "N" or
    // an empty answer reads no rate line.
    const Case cases[] = {{"DemCharge Y", "DemChgRate 100 5.5 200 6", 2},
                          {"DemCharge yes", "DemChgRate 100 5.5  200   6", 2},
                          {"DemCharge  N", nullptr, 0},
                          {"DemCharge ", nullptr, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        std::vector<std::string> lines = projectHead();
        lines.back() = c.answer;
        if (c.rates)
            lines.push_back(c.rates);
        InputHarness h(testing::crlf(lines));
        EXPECT_EQ(readProjectHead(h.input()), c.rates != nullptr);
        EXPECT_EQ(h.run().econ.NDSTEP, c.steps);
        if (c.steps == 2) {
            // Steps are numbered from 1: the first pair gives DSTEP[1] of 100 and DRATE[1] of 5.5.
            EXPECT_FLOAT_EQ(h.run().econ.DSTEP[1], 100.0f);
            EXPECT_FLOAT_EQ(h.run().econ.DRATE[1], 5.5f);
            EXPECT_FLOAT_EQ(h.run().econ.DSTEP[2], 200.0f);
            EXPECT_FLOAT_EQ(h.run().econ.DRATE[2], 6.0f);
        }
    }
}

// Demand charges answered Yes with a rate line that holds no step are an input error of the line:
// the year would run without them.
TEST(InputProject, AYesWithoutADemandStepIsAnInputError)
{
    for (const char* rates : {"DemChgRate", "DemChgRate   "}) {
        SCOPED_TRACE(rates);
        std::vector<std::string> lines = projectHead();
        lines.back() = "DemCharge Y";
        lines.push_back(rates);
        InputHarness h(testing::crlf(lines));
        EXPECT_TRUE(readProjectHead(h.input()));
        EXPECT_EQ(h.run().econ.NDSTEP, 0);
        // The error is counted once, summed over both counters so the test does not depend on
        // which one holds it.
        EXPECT_EQ(h.input().TOTERR + h.bldg().NERR, 1);
        const std::string monitor = h.monitor();
        EXPECT_NE(monitor.find("** ERROR ** ECONOMICS: THE DEMAND CHARGE ANSWER IS YES, BUT THE DEMAND RATE LINE "
                               "HOLDS NO STEP ("),
                  std::string::npos)
            << monitor;
        // The rate line is the last line, so lines.size() is its 1-based number.
        EXPECT_NE(monitor.find("Kcalc$.inp line " + std::to_string(lines.size()) + ")."), std::string::npos) << monitor;
    }
}

// A fifth number is a step without its charge, or a charge without its step: it ends the run.
TEST(InputProject, DemandRateStepsComeInPairs)
{
    std::vector<std::string> lines = projectHead();
    lines.back() = "DemCharge Y";
    // 100 5.5 200 6 make two steps; 300 is left without a charge.
    lines.push_back("DemChgRate 100 5.5 200 6 300");
    InputHarness h(testing::crlf(lines));
    try {
        readProjectHead(h.input());
        FAIL() << "five numbers were taken";
    } catch (const EngineStop& stop) {
        EXPECT_NE(stop.message.find(" holds 5 numbers where pairs belong (each demand step's kW and its charge)."),
                  std::string::npos)
            << stop.message;
    }
}

// The header gives the seed and the unit word; a unit word other than IP or SI ("si" would print
// an SI project's reports in I-P units), or none, is an input error.
TEST(InputProject, HeaderVariants)
{
    struct Case {
        const char* header;
        const char* units;
        double seed;
        int errors;
    };
    // The seed is the header's first number made negative when positive: 2019 gives -2019 and .5
    // gives -0.5, while -5 and 0 stay as written. A missing unit word reads as two spaces.
    const Case cases[] = {{"HALDRIX   2019      4 SI", "SI", -2019.0, 0},
                          {"HALDRIX   .5        4  IP", "IP", -0.5, 0},
                          {"HALDRIX   -5         4 si", "si", -5.0, 1},
                          {"HALDRIX   0", "  ", 0.0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        std::vector<std::string> lines = projectHead();
        lines.front() = c.header;
        InputHarness h(testing::crlf(lines));
        readProjectHead(h.input());
        EXPECT_EQ(h.run().runctl.UNITWD, c.units);
        // isSI holds for "SI" but not for the lower-case "si".
        EXPECT_FALSE(h.run().runctl.isSI() && std::string(c.units) != "SI");
        EXPECT_DOUBLE_EQ(h.input().seed, c.seed);
        EXPECT_EQ(h.input().TOTERR + h.bldg().NERR, c.errors) << h.monitor();
    }
}

TEST(InputProject, UnreadableOrShortInputEndsTheRun)
{
    const std::vector<std::string> head = projectHead();
    struct Case {
        const char* name;
        std::string text;
        const char* where;
    };
    // Twenty lines end the file inside the weather block.
    std::vector<std::string> shortInput(head.begin(), head.begin() + 20);
    const Case cases[] = {
        {"letter in a real line", replaceLine(head, "FloorArea", "FloorArea 2000 sq ft"), "line 10"},
        {"letter in the code number", replaceLine(head, "Code Num", "Code Num  two"), "line 14"},
        {"letter in a statistics field", replaceLine(head, "DB Ave", "DB Ave:     6A"), "line 19"},
        {"file ends in the weather block", testing::crlf(shortInput), "ends early"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputHarness h(c.text);
        try {
            readProjectHead(h.input());
            FAIL() << "no stop";
        } catch (const EngineStop& stop) {
            // Every case ends the run with kExitUnreadableInput and a message that names the line
            // or says the file ends early.
            EXPECT_EQ(stop.status, kExitUnreadableInput);
            EXPECT_NE(stop.message.find(c.where), std::string::npos) << stop.message;
        }
    }
}

}  // namespace
}  // namespace tarv
