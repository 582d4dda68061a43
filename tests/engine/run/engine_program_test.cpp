// Runs the real engine executable in a scratch copy of the application folder.
#include "io/engine_stop.h"
#include "support/engine_process.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace tarv {
namespace {

namespace fs = std::filesystem;
using testsupport::readFile;

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string joinCrLf(const std::vector<std::string>& lines, std::size_t count)
{
    std::string text;
    for (std::size_t k = 0; k < count && k < lines.size(); ++k)
        text += lines[k] + "\r\n";
    return text;
}

// Run parameters whose comfort band 68 to 79 F is given in degC, as for a project in SI units.
std::string inSiUnits(std::string parameters)
{
    parameters.replace(parameters.find("Comfort   : 68        79"), 24, "Comfort   : 20        26");
    return parameters;
}

struct EngineRun {
    int status = -1;
    bool signalled = false;  // it did not end by itself (a crash or the timeout)
    std::string monitor;
    std::string report;
    std::string console;
};

class EngineProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        const fs::path source(APP_DIR);
        fs::copy_file(source / "tarv-10d", app_ / "tarv-10d");
        for (const char* folder : {"Codes", "temp"})
            fs::copy(source / folder, app_ / folder, fs::copy_options::recursive);
        fs::create_directories(app_ / "temp");
        fixture_ = readFile(testsupport::fixtureFile("engine-input/small.inp"));
        parameters_ = readFile(testsupport::fixtureFile("engine-input/run-check.tmp"));
    }

    void write(const std::string& name, const std::string& text) { app_.write(fs::path("temp") / name, text); }
    std::string read(const std::string& name) { return readFile(app_ / "temp" / name); }

    EngineRun runEngine() { return finished(testsupport::runEngineProcess(app_ / "tarv-10d", app_ / "temp")); }

    // How a run ended, with the progress log and the printed report it left.
    EngineRun finished(const testsupport::EngineProcessResult& process)
    {
        EngineRun result;
        result.status = process.status;
        result.signalled = !process.exited;
        result.monitor = read("Monitor.txt");
        result.report = read("Sim$.out");
        result.console = process.console;
        return result;
    }

    EngineRun runWith(const std::string& input, const std::string& parameters)
    {
        write("Kcalc$.inp", input);
        write("Kcalc$.tmp", parameters);
        return runEngine();
    }

    testsupport::ScratchFolder app_{"engine-program"};
    std::string fixture_;
    std::string parameters_;
};

const std::string kBanner = std::string(25, ' ') + std::string(80, '*') + "\r\n\r\n" + std::string(45, ' ') +
                            "** H A L D R I X -- Simulation Engine 10.8 **\r\n\r\n" + std::string(25, ' ') +
                            std::string(80, '*') + "\r\n";
const std::string kIntegrity =
    "\r\n" + std::string(44, ' ') + "** END OF INPUT DATA INTEGRITY PREPROCESSING **\r\n\r\n";

TEST_F(EngineProgram, InputCheckOfAValidProject)
{
    write("Monitor.txt", "old progress log\r\n$$ Program ended successfully $$\r\n");
    const EngineRun run = runWith(fixture_, parameters_);
    EXPECT_FALSE(run.signalled);
    EXPECT_EQ(run.status, 0) << run.console << run.monitor;
    EXPECT_EQ(run.report, kBanner + kIntegrity);

    const char* sections[] = {"Weather Data", "Economics Parameters", "Wall and Roof Assemblies",
                              "Window Assemblies", "Use Profiles Data", "Zone Descriptions", "Daylighting Data Base"};
    for (const char* name : sections)
        EXPECT_NE(run.monitor.find(std::string("    **** Processing Input For ") + name), std::string::npos) << name;
    EXPECT_EQ(run.monitor.find("KW Demand Rate Schedule"), std::string::npos);
    EXPECT_NE(run.monitor.find("  ***END OF INPUT PROCESSING FOR Small test office"), std::string::npos);
    EXPECT_NE(run.monitor.find("\r\n           0 ERRORS EXIST IN INPUT DATA.\r\n"), std::string::npos);
    // The set-up's lines (profile tables, the run's days, each zone's design values) stand
    // between its call and the zones' preprocessing lines.
    const std::size_t setUp = run.monitor.find("Calling Energy Set Up.        \r\n M-F");
    const std::size_t days = run.monitor.find("\r\n idayct=    3  jnyday=    3  jbegin=    1\r\n");
    const std::size_t zones = run.monitor.find("\r\n Zone  1 Supply temp =   55.0 CFM-max = ");
    const std::size_t end = run.monitor.find("\r\nReturning from initial setup processing:\r\n"
                                             "  *** PREPROCESSING ZONE 1-1     South office        \r\n"
                                             "  *** PREPROCESSING ZONE 1-2     North office        \r\n" +
                                             kIntegrity);
    EXPECT_NE(setUp, std::string::npos) << run.monitor;
    EXPECT_NE(days, std::string::npos) << run.monitor;
    EXPECT_LT(setUp, days);
    EXPECT_LT(days, zones);
    EXPECT_LT(zones, end);
    EXPECT_NE(end, std::string::npos) << run.monitor;
    EXPECT_EQ(run.monitor.rfind("kcalc$.tmp read successfully.           \r\n", 0), 0u);
    EXPECT_EQ(run.monitor.find("$$ Program ended successfully $$"), std::string::npos);
    EXPECT_EQ(run.monitor.find("** ERROR **"), std::string::npos);
    EXPECT_EQ(read("Kcalc$.flt"), "IX.   S P A C E   T E M P E R A T U R E S  & RH:\r\n      " +
                                      std::string(48, '-') + "\r\n");
    EXPECT_EQ(read("Kweth$.sum").substr(0, 21), "WEATHER   CLzone=  1A");
    EXPECT_TRUE(read("Ktemp$.hry").empty());  // no hourly output asked for
}

// The frame lines of the progress log, without their trailing blanks.
std::vector<std::string> frameLines(const std::string& monitor)
{
    std::vector<std::string> frames;
    for (std::string line : splitLines(monitor)) {
        if (line.find("Processing Input For") == std::string::npos &&
            line.find("Input Completed for") == std::string::npos && line.find("Results:") == std::string::npos &&
            line.find("WEATHER DATA READ FOR") == std::string::npos &&
            line.find("END OF INPUT PROCESSING") == std::string::npos &&
            line.find("ERRORS EXIST") == std::string::npos)
            continue;
        line.erase(line.find_last_not_of(' ') + 1);
        frames.push_back(line);
    }
    return frames;
}

// The main program frames every input section and counts its errors; the zone section's keyword
// gets a closing frame of its own before the zones are read.
TEST_F(EngineProgram, InputSectionsAreFramedWithTheirErrorCounts)
{
    auto opened = [](const std::string& section) { return "    **** Processing Input For " + section; };
    auto closed = [](const std::string& section, int errors) {
        return std::vector<std::string>{"         Input Completed for " + section,
                                        "              Results:     " + std::to_string(errors) + " ERRORS DETECTED."};
    };
    auto section = [&](std::vector<std::string>& out, const std::string& name, int errors) {
        out.push_back(opened(name));
        for (const std::string& line : closed(name, errors))
            out.push_back(line);
    };
    struct Case {
        const char* name;
        std::string input;
        bool demandCharges;
        int wallErrors, zoneErrors;
    };
    std::string duplicateWall = fixture_;
    duplicateWall.replace(duplicateWall.find("ID. #      6"), 12, "ID. #      1");
    duplicateWall.replace(duplicateWall.find("DemCharge  N"), 12, "DemCharge  Y\r\nDemChgRate 100 5.5 200 6");
    std::string zoneKeyword = fixture_;
    zoneKeyword.replace(zoneKeyword.find("\nZONES"), 6, "\nZONXS");
    const Case cases[] = {
        {"duplicate wall, demand charges on", duplicateWall, true, 1, 0},
        {"wrong zone keyword", zoneKeyword, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> expected;
        section(expected, "Weather Data", 0);
        expected.push_back("         WEATHER DATA READ FOR Miami, Florida");
        section(expected, "Economics Parameters", 0);
        if (c.demandCharges)
            section(expected, "KW Demand Rate Schedule", 0);
        section(expected, "Wall and Roof Assemblies", c.wallErrors);
        section(expected, "Window Assemblies", 0);
        section(expected, "Use Profiles Data", 0);
        section(expected, "Zone Descriptions", c.zoneErrors);
        for (const std::string& line : closed("Zone Descriptions", c.zoneErrors))
            expected.push_back(line);
        expected.push_back("  ***END OF INPUT PROCESSING FOR Small test office");
        expected.push_back("           1 ERRORS EXIST IN INPUT DATA.");
        expected.push_back(opened("Daylighting Data Base"));

        const EngineRun run = runWith(c.input, parameters_);
        EXPECT_EQ(run.status, kExitInputErrors) << run.console;
        EXPECT_EQ(frameLines(run.monitor), expected) << run.monitor;
    }
}

const char* const kOutputs[] = {"Sim$.out",   "Monitor.txt", "Kcalc$.wth", "Kcalc$.flt", "Kweth$.sum",
                                 "Kcalc$.hry", "Kcalc$.tst",  "Kweth$.hry", "Ktemp$.hry"};

// Every output of an earlier run is emptied when a run starts, however the run ends: nothing of
// an earlier run is left looking current (with hourly output off, the hourly files stay empty), nor
// when one of them cannot be opened.
TEST_F(EngineProgram, EveryOutputOfAnEarlierRunIsEmptied)
{
    auto withParameter = [this](const char* key, const char* value) {
        std::string parameters = parameters_;
        const std::size_t at = parameters.find(key);
        parameters.replace(at, parameters.find('\r', at) - at, std::string(key) + value);
        return parameters;
    };
    std::string recorded = withParameter("Run type  : ", "3");
    recorded.replace(recorded.find("Wthr type : 0"), 13, "Wthr type : 1");
    std::string duplicateWall = fixture_;
    duplicateWall.replace(duplicateWall.find("ID. #      6"), 12, "ID. #      1");
    std::string letters = fixture_;
    letters.replace(letters.find("Flr. Area 1000"), 14, "Flr. Area 1O00");
    struct Case {
        const char* name;
        std::string input;
        std::string parameters;  // none: the run parameters are missing
        int status;
    };
    const Case cases[] = {
        {"input check, hourly output off", fixture_, parameters_, 0},
        {"input errors", duplicateWall, parameters_, kExitInputErrors},
        {"unreadable input", letters, parameters_, 2},
        {"no run parameters", fixture_, "", 2},
        {"first day after the last", fixture_, withParameter("Run begin : ", "400"), 2},
        {"recorded weather file missing", fixture_, recorded, 2500 & 0xFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : kOutputs)
            write(name, std::string("an earlier run's ") + name + "\r\n$$ Program ended successfully $$\r\n");
        fs::remove(app_ / "temp" / "Kcalc$.tmp");
        fs::remove(app_ / "temp" / "Kcalc$.tmy");
        write("Kcalc$.inp", c.input);
        if (!c.parameters.empty())
            write("Kcalc$.tmp", c.parameters);
        const EngineRun run = runEngine();
        EXPECT_EQ(run.status, c.status) << run.console << run.monitor;
        for (const char* name : kOutputs)
            EXPECT_EQ(read(name).find("an earlier run's"), std::string::npos) << name << ":\n" << read(name);
        EXPECT_EQ(run.monitor.find("$$ Program ended successfully $$"), std::string::npos);
        EXPECT_TRUE(read("Ktemp$.hry").empty());
    }

    // An output that cannot be opened (a folder of its name) ends the run naming it, and every other
    // output is emptied all the same, whichever it is.
    for (const char* failing : kOutputs) {
        SCOPED_TRACE(failing);
        for (const char* name : kOutputs)
            write(name, std::string("an earlier run's ") + name + "\r\n$$ Program ended successfully $$\r\n");
        const fs::path folder = app_ / "temp" / failing;
        fs::remove(folder);
        fs::create_directory(folder);
        write("Kcalc$.inp", fixture_);
        write("Kcalc$.tmp", parameters_);
        const testsupport::EngineProcessResult run = testsupport::runEngineProcess(app_ / "tarv-10d", app_ / "temp");
        fs::remove(folder);
        EXPECT_EQ(run.status, 3) << run.console;
        EXPECT_NE(run.console.find(std::string("File ") + failing + " could not be written: Is a directory."),
                  std::string::npos)
            << run.console;
        for (const char* name : kOutputs)
            if (std::string(name) != failing) {
                EXPECT_EQ(read(name).find("an earlier run's"), std::string::npos) << name << ":\n" << read(name);
            }
    }
}

TEST_F(EngineProgram, HourlyFileOpeningsAndUnits)
{
    std::string parameters = inSiUnits(parameters_);
    parameters.replace(parameters.find("Hourly out: 0"), 13, "Hourly out: 1");
    std::string input = fixture_;
    input.replace(0, 26, "HALDRIX10 .83766422  4  SI");
    const EngineRun run = runWith(input, parameters);
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> weather = splitLines(read("Kweth$.hry"));
    ASSERT_EQ(weather.size(), 3u);
    EXPECT_EQ(weather[0].substr(0, 31), "*** PROJECT:  Small test office");
    EXPECT_EQ(weather[1].substr(0, 52), "    PLAN: Scheme A  TYPE: Office Building.. 26 Year:");
    EXPECT_EQ(weather[2], "    HOURLY WEATHER AND SOLAR DATA:");
    // The load set-up adds the column headings of detail level 0 (an input check has no hours).
    const std::vector<std::string> temperature = splitLines(read("Ktemp$.hry"));
    ASSERT_EQ(temperature.size(), 5u);
    EXPECT_EQ(temperature[0].substr(0, 30), "*** PROJECT: Small test office");
    EXPECT_EQ(temperature[2], "    HOURLY OUTDOOR/INDOOR TEMPERATURES AND RH: (SI Units)");
    EXPECT_EQ(temperature[3].substr(0, 26), "\t\tOutdoor\tOutdoor\tOutdoor\t");
    EXPECT_EQ(temperature[4].substr(0, 30), "  Date\t  HR\t  DB\t  DP\t  RH\tDB:");
    // An SI energy file puts the units line and the solar captions on two lines.
    const std::vector<std::string> energy = splitLines(read("Kcalc$.hry"));
    ASSERT_EQ(energy.size(), 7u);
    EXPECT_EQ(energy[2], "    HOURLY WEATHER AND ENERGY VALUES:");
    EXPECT_EQ(energy[3], "    HOURLY WEATHER AND ENERGY VALUES: (SI Units)");
    EXPECT_EQ(energy[4], "\t\t\t\t\tSun Angles and Horizontal Insolation\t\t\t\t\t\t\t\tSolar (Direct/Diffuse) on "
                         "Vertical Walls, listed by  Wall orientation from North (W/m^2)");
    EXPECT_EQ(energy[6].substr(0, 21), "\t\t(C)\t(C)\t(%)\t(Deg.)\t");
}

// A project beyond the engine's tables is checked to its end, then the run stops with a status.
TEST_F(EngineProgram, ItemsBeyondTheEnginesTablesEndTheRunWithAStatus)
{
    std::string input = fixture_;
    input.replace(input.find("\n 1  \"Office 5-day\""), 4, "\n13 ");
    const EngineRun run = runWith(input, parameters_);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.monitor.find("** ERROR ** PROFILE NO.  13 IS OUTSIDE 1 TO 12"), std::string::npos);
    EXPECT_NE(run.monitor.find("           1 ERRORS EXIST IN INPUT DATA."), std::string::npos);
    EXPECT_NE(run.monitor.find("*** ENGINE STOPPED: the project has more zones"), std::string::npos)
        << run.monitor;
    EXPECT_NE(run.report.find("1 ERRORS EXIST IN INPUT DATA."), std::string::npos);
}

// The profile editor offers slots 1 to 12 and a zone may name any of them: a project whose
// profiles stand in slot 12 runs as the same project with them in slot 1.
TEST_F(EngineProgram, ProfileSlotsUpToTwelveRun)
{
    std::vector<std::string> lines = splitLines(fixture_);
    for (std::string& line : lines) {
        if (line == " 1  \"Office 5-day\"")
            line = "12  \"Office 5-day\"";
        for (const char* key : {"Occ. Prof ", "HW.  Prof ", "Lite Prof ", "Recep.Prof", "Fan Prof  ", "Clg. Stat ",
                                "Htg. Stat "})
            if (line == std::string(key) + "1")
                line = std::string(key) + "12";
    }
    std::string energy = parameters_;
    energy.replace(energy.find("Run type  : 1"), 13, "Run type  : 3");
    energy.replace(energy.find("Run end   : 365"), 15, "Run end   : 31");
    auto withoutRunDate = [](const std::string& report) {
        std::string kept;
        for (const std::string& line : splitLines(report))
            if (line.find("Date of Run:") == std::string::npos)
                kept += line + "\n";
        return kept;
    };
    const EngineRun slotOne = runWith(fixture_, energy);
    const EngineRun slotTwelve = runWith(joinCrLf(lines, lines.size()), energy);
    EXPECT_EQ(slotTwelve.status, 0) << slotTwelve.console;
    EXPECT_NE(slotTwelve.monitor.find("           0 ERRORS EXIST IN INPUT DATA."), std::string::npos) << slotTwelve.monitor;
    EXPECT_NE(slotTwelve.monitor.find("$$ Program ended successfully $$"), std::string::npos);
    EXPECT_EQ(withoutRunDate(slotTwelve.report), withoutRunDate(slotOne.report));
}

// Zero or a negative profile number is no profile number: an input error, not a project beyond
// the engine's tables.
TEST_F(EngineProgram, ProfileNumbersBelowOneAreInvalid)
{
    for (const char* number : {"-3", " 0"}) {
        SCOPED_TRACE(number);
        std::string input = fixture_;
        input.replace(input.find("\n 1  \"Office 5-day\""), 3, std::string("\n") + number);
        const EngineRun run = runWith(input, parameters_);
        EXPECT_EQ(run.status, kExitInputErrors) << run.console;
        EXPECT_NE(run.monitor.find("   ** ERROR ** PROFILE NO.  " + std::string(number).substr(0, 2) +
                                   " IS NOT A VALID PROFILE NUMBER (1 TO 12); THIS PROFILE IS NOT USED.\r\n"),
                  std::string::npos)
            << run.monitor;
        EXPECT_NE(run.monitor.find("           1 ERRORS EXIST IN INPUT DATA."), std::string::npos);
        EXPECT_EQ(run.monitor.find("more zones"), std::string::npos) << run.monitor;
        EXPECT_NE(run.monitor.find("*** ENGINE STOPPED: the project input has 1 error\r\n"), std::string::npos)
            << run.monitor;
    }
}

TEST_F(EngineProgram, InputErrorsEndTheRunAfterTheInput)
{
    std::string input = fixture_;
    input.replace(input.find("ID. #      6"), 12, "ID. #      1");  // a duplicate wall I.D.
    const EngineRun run = runWith(input, parameters_);
    EXPECT_EQ(run.status, kExitInputErrors);
    EXPECT_NE(run.monitor.find("** ERROR **  I.D. NUMBER    1. IS A DUPLICATE IN WALL SECTION."), std::string::npos);
    EXPECT_NE(run.monitor.find("           1 ERRORS EXIST IN INPUT DATA."), std::string::npos);
    EXPECT_EQ(run.monitor.find("Calling Energy Set Up."), std::string::npos);
    EXPECT_EQ(run.report, kBanner + "\r\n  ***END OF INPUT PROCESSING FOR " + std::string(46, ' ') +
                              "Scheme A\r\n           1 ERRORS EXIST IN INPUT DATA.\r\n\r\n");
}

TEST_F(EngineProgram, SetUpErrorsEndTheRun)
{
    std::string input = fixture_;
    input.replace(input.find("Wall ID.   6 "), 13, "Wall ID.   8 ");  // no such wall assembly
    const EngineRun run = runWith(input, parameters_);
    EXPECT_EQ(run.status, kExitInputErrors);
    EXPECT_NE(run.report.find("** ERROR **   IN    2 ASSEMBLIES WALL I.D.    8 CANNOT BE FOUND."), std::string::npos);
    EXPECT_NE(run.report.find("           1 ERRORS EXIST IN INPUT DATA."), std::string::npos);
    EXPECT_EQ(run.report.find("INTEGRITY"), std::string::npos);
}

// A run that ends on input errors (counted by the input sections or by the load set-up's checks)
// fails for a shell too: it exits with a status of its own, written in the progress log with the
// error count, whether it was an input check or an energy run. A clean run still exits with 0.
TEST_F(EngineProgram, InputErrorsEndWithAStatusOfTheirOwn)
{
    const std::string office = readFile(testsupport::fixtureFile("engine-loads/Office-Miami.inp"));
    std::string negativeOverhang = office;
    negativeOverhang.replace(negativeOverhang.find("Ext. Shd. N0. N0. T.5"), 21, "Ext. Shd. N0. N0. T-.5");
    std::string missingWall = office;
    missingWall.replace(missingWall.find("Wall ID.   6 "), 13, "Wall ID.   8 ");  // no such assembly
    auto runOfType = [this](const char* type) {
        std::string parameters = parameters_;
        parameters.replace(parameters.find("Run type  : 1"), 13, std::string("Run type  : ") + type);
        parameters.replace(parameters.find("Run end   : 365"), 15, "Run end   : 31");
        return parameters;
    };
    struct Case {
        const char* name;
        const std::string& input;
        const char* runType;
        int errors;
        const char* error;  // in the progress log or the printed report
    };
    const Case cases[] = {
        {"overhang T-.5, input check", negativeOverhang, "1", 1, "OVERHANG PROJECTION FACTOR -0.5"},
        {"overhang T-.5, energy run", negativeOverhang, "3", 1, "OVERHANG PROJECTION FACTOR -0.5"},
        {"wall assembly not found by the set-up, input check", missingWall, "1", 1, "WALL I.D.    8 CANNOT BE FOUND."},
        {"wall assembly not found by the set-up, passive run", missingWall, "4", 1, "WALL I.D.    8 CANNOT BE FOUND."},
        {"clean input check", office, "1", 0, ""},
        {"clean energy run", office, "3", 0, ""},
    };
    const std::string success = "$$ Program ended successfully $$";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EngineRun run = runWith(c.input, runOfType(c.runType));
        EXPECT_FALSE(run.signalled);
        if (c.errors == 0) {
            EXPECT_EQ(run.status, 0) << run.console << run.monitor;
            EXPECT_EQ(run.monitor.find("*** Exit status"), std::string::npos) << run.monitor;
            EXPECT_NE(run.monitor.find(kIntegrity), std::string::npos) << run.monitor;
            EXPECT_EQ(run.monitor.find(success) != std::string::npos, std::string(c.runType) != "1");
            continue;
        }
        const std::string count = std::to_string(c.errors);
        EXPECT_EQ(run.status, kExitInputErrors) << run.console << run.monitor;
        EXPECT_NE((run.monitor + run.report).find(c.error), std::string::npos) << run.monitor << run.report;
        EXPECT_NE(run.report.find("           " + count + " ERRORS EXIST IN INPUT DATA.\r\n\r\n"), std::string::npos)
            << run.report;
        const std::string stopped = "\r\n*** ENGINE STOPPED: the project input has " + count + " error" +
                                    (c.errors == 1 ? "" : "s") + "\r\n*** Exit status     5\r\n";
        EXPECT_EQ(run.monitor.size() - std::min(run.monitor.size(), stopped.size()), run.monitor.rfind(stopped))
            << run.monitor;
        EXPECT_NE(run.console.find("the project input has " + count + " error"), std::string::npos) << run.console;
        EXPECT_EQ(run.monitor.find(success), std::string::npos);
        EXPECT_EQ(run.report.find("III.  M O N T H L Y"), std::string::npos);
    }
}

// A zone whose own fan static pressure, cooling SEER or costs are 0 takes its HVAC system's from
// the HVAC table, and every zone takes its heater's efficiency from there: each such value is judged
// by the range the zone's own would be, and one outside it is an input error naming the zone, the
// value, the table's file and line and the range, in the shipped table and in the one the HVAC
// catalog edited alike. The values at the bounds run.
TEST_F(EngineProgram, ValuesAZoneTakesFromTheHvacTableAreJudgedAsItsOwn)
{
    std::string input = fixture_;
    for (const char* own : {"Stat.Pres 2.5", "Cool SEER 11", "1st Cost  2800", "Maint Cost112"}) {
        const std::string key(own, 10);
        input.replace(input.find(own), std::strlen(own), key + "0");  // zone 1-1 takes system 4's
    }
    const std::string shipped = readFile(app_ / "Codes" / "HVAC-Eff-90.txt");
    // The shipped table with value `item` (1-15) of system 4, on line 7, written as `text`.
    auto withSystemFour = [&shipped](int item, const std::string& text) {
        std::vector<std::string> lines = splitLines(shipped);
        std::string& record = lines[6];
        std::size_t start = 0;
        for (int k = 1; k < item; ++k)
            start = record.find(", ", start) + 2;
        record.replace(start, record.find(',', start) - start, text);
        return joinCrLf(lines, lines.size());
    };
    struct Case {
        int item;
        const char* text;
        bool edited;        // in the table the HVAC catalog edited (temp), else the shipped one
        const char* error;  // empty: the input check ends with status 0
        const char* range = "";
    };
    const std::string shippedLine = "IN ..\\Codes\\HVAC-Eff-90.txt line 7; ";
    const std::string editedLine =
        "IN HVAC-Eff-90.txt line 7 (the table the HVAC catalog edited, in the temp folder); ";
    const Case cases[] = {
        {5, "20", false, ""},
        {5, "0", true, ""},
        {5, "20.01", false, "FAN STATIC PRESSURE OF ZONE1-1   IS 20.01 IN. W.G., THAT OF HVAC SYSTEM TYPE  4 ", "0 TO 20"},
        {5, "25", true, "FAN STATIC PRESSURE OF ZONE1-1   IS 25 IN. W.G., THAT OF HVAC SYSTEM TYPE  4 ", "0 TO 20"},
        {5, "999999", false, "FAN STATIC PRESSURE OF ZONE1-1   IS 999999 IN. W.G., THAT OF HVAC SYSTEM TYPE  4 ", "0 TO 20"},
        {7, "3.4", true, ""},
        {7, "100", false, ""},
        {7, "3.3", false, "COOLING SEER OF ZONE1-1   IS 3.3, THAT OF HVAC SYSTEM TYPE  4 ", "3.4 TO 100"},
        {7, "100.1", true, "COOLING SEER OF ZONE1-1   IS 100.1, THAT OF HVAC SYSTEM TYPE  4 ", "3.4 TO 100"},
        {11, "1000000", false, ""},
        {11, "0", true, ""},
        {11, "1000001", true, "HVAC FIRST COST OF ZONE1-1   IS 1000001 $/TON, THAT OF HVAC SYSTEM TYPE  4 ", "0 TO 1000000"},
        // Quoted as written where single precision holds another number (999999999 as 1e+09).
        {11, "999999999", false, "HVAC FIRST COST OF ZONE1-1   IS 999999999 $/TON, THAT OF HVAC SYSTEM TYPE  4 ",
         "0 TO 1000000"},
        {12, "1000000", true, ""},
        {12, "1000001", false, "MAINTENANCE COST OF ZONE1-1   IS 1000001 $/TON, THAT OF HVAC SYSTEM TYPE  4 ", "0 TO 1000000"},
        {15, "0.4", false, ""},
        {15, "0.39", true, "HEATING EFFICIENCY OF ZONE1-1   IS 0.39, THAT OF HEATING TYPE 1 OF HVAC SYSTEM TYPE  4 ", "0.4 TO 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("value ") + std::to_string(c.item) + " \"" + c.text + "\"" +
                     (c.edited ? " in the edited table" : " in the shipped table"));
        const std::string table = withSystemFour(c.item, c.text);
        fs::remove(app_ / "temp" / "HVAC-Eff-90.txt");
        app_.write(fs::path("Codes") / "HVAC-Eff-90.txt", c.edited ? shipped : table);
        if (c.edited)
            write("HVAC-Eff-90.txt", table);
        const EngineRun run = runWith(input, parameters_);
        EXPECT_FALSE(run.signalled);
        if (std::string(c.error).empty()) {
            EXPECT_EQ(run.status, 0) << run.console << run.monitor;
            EXPECT_EQ(run.monitor.find("** ERROR **"), std::string::npos) << run.monitor;
            continue;
        }
        EXPECT_EQ(run.status, kExitInputErrors) << run.console << run.monitor;
        const std::string error = std::string("    ** ERROR **  ") + c.error + (c.edited ? editedLine : shippedLine) +
                                  "IT IS OUTSIDE " + c.range + ".";
        EXPECT_NE(run.monitor.find(error), std::string::npos) << error << "\n" << run.monitor;
        EXPECT_EQ(run.monitor.find("$$ Program ended successfully $$"), std::string::npos);
    }
}

TEST_F(EngineProgram, NormalRunWritesTheSectionThreeHeading)
{
    std::string parameters = parameters_;
    parameters.replace(parameters.find("Run type  : 1"), 13, "Run type  : 3");
    const EngineRun run = runWith(fixture_, parameters);
    EXPECT_EQ(run.status, 0) << run.console;
    const std::size_t heading = run.report.find("\f\r\nIII.  M O N T H L Y   S U M M A R I E S   O F   W H O L E");
    ASSERT_NE(heading, std::string::npos);
    // Page 1, the weather section, the wall section, two zones and the end of the zone list, then 1.
    EXPECT_EQ(run.report.substr(heading + 3 + 114, 17), ".... PAGE  7 ....");
    EXPECT_NE(run.report.find("    WEATHER YR.: 2019"), std::string::npos);
    EXPECT_NE(run.report.find("(MBtu)    (SHF)    (MBtu)"), std::string::npos);
    EXPECT_NE(run.monitor.find(" ** BEGINNING HOURLY SIMULATIONS, Please stand by **"), std::string::npos);
}

// The page headers show the building type with its number and the scheme whole, as the desktop
// program's own pages do ("School/University.." lost its 35, "Scheme 1A" its A).
TEST_F(EngineProgram, PageHeadersShowTheTypeAndTheSchemeWhole)
{
    struct Case {
        const char* type;
        const char* scheme;
    };
    const Case cases[] = {
        {"School/University.. 35", "Scheme 1A"},
        {"Transportation/ Bus/ Train/ Airport.. 40", "Alternative with triple glazing and heat recovery"},
        {"Office Building.. 26", "A"},
    };
    for (const Case& c : cases) {
        std::string input = fixture_;
        input.replace(input.find("Office Building.. 26"), 20, c.type);
        input.replace(input.find("Schm. Num Scheme A") + 10, 8, c.scheme);
        std::string parameters = parameters_;
        parameters.replace(parameters.find("Run type  : 1"), 13, "Run type  : 3");
        parameters.replace(parameters.find("Hourly out: 0"), 13, "Hourly out: 1");
        write("detail.hry", "1\r\n");  // the keyed heading of the hourly energy file
        const EngineRun run = runWith(input, parameters);
        ASSERT_EQ(run.status, 0) << run.console;
        // The hourly energy file's heading too, in at least the 8 and 20 columns it had.
        const std::string scheme = std::string(c.scheme) + std::string(8 - std::min<std::size_t>(8, std::strlen(c.scheme)), ' ');
        EXPECT_NE(read("Kcalc$.hry").find("\r\n#    PLAN: " + scheme + "   TYPE: " + c.type), std::string::npos)
            << c.scheme;
        // The plan line of the hourly weather and temperature files, in at least the 7 and 12
        // columns it had, "Year:" in column 41 or a blank after a longer type.
        const std::string plan = "    PLAN: " + std::string(c.scheme) +
                                 std::string(7 - std::min<std::size_t>(7, std::strlen(c.scheme)), ' ') + "  TYPE: " +
                                 c.type + std::string(12 - std::min<std::size_t>(12, std::strlen(c.type)), ' ');
        for (const char* hourly : {"Kweth$.hry", "Ktemp$.hry"}) {
            const std::vector<std::string> lines = splitLines(read(hourly));
            ASSERT_GE(lines.size(), 2u) << hourly;
            EXPECT_EQ(lines[1].substr(0, plan.size() + 1), plan + " ") << hourly;
            const std::size_t year = lines[1].find("Year: 2019");
            EXPECT_EQ(year, std::max<std::size_t>(40, plan.size() + 1)) << hourly << ": " << lines[1];
            EXPECT_NE(lines[1].find(" Date of Run:", year), std::string::npos) << hourly << ": " << lines[1];
        }
        const std::string expected = "    TYPE:        " + std::string(c.type) +
                                     std::string(54 - std::string(c.type).size() + 3, ' ') + "SCHEME:       " + c.scheme;
        const std::size_t header = run.report.find("\r\n" + expected);
        EXPECT_NE(header, std::string::npos) << c.type << " " << c.scheme;
        // Every page header of the report and of the comfort report shows them so.
        const std::string comfort = read("Kcalc$.flt");
        EXPECT_NE(comfort.find("\r\n" + expected), std::string::npos) << c.scheme;
        for (const std::string& line : splitLines(run.report + comfort)) {
            if (line.compare(0, 9, "    TYPE:") == 0) {
                EXPECT_EQ(line.substr(0, expected.size()), expected);
            }
        }
    }
}

TEST_F(EngineProgram, UnreadableInputEndsWithAMessageAndStatusTwo)
{
    const std::vector<std::string> lines = splitLines(fixture_);
    std::size_t matrix = 0;
    while (matrix < lines.size() && lines[matrix] != "BUILDING MATRIX")
        ++matrix;
    ASSERT_LT(matrix, lines.size());

    struct Case {
        std::string name;
        std::string input;
        std::string parameters;
        std::string expected;
    };
    std::vector<Case> cases;
    for (std::size_t cut : {std::size_t(0), std::size_t(1), std::size_t(20), std::size_t(45), std::size_t(70),
                            std::size_t(100), std::size_t(140), matrix / 2, matrix - 1})
        cases.push_back({"input cut after line " + std::to_string(cut), joinCrLf(lines, cut), parameters_,
                         "ends early"});
    std::string letters = fixture_;
    letters.replace(letters.find("Flr. Area 1000"), 14, "Flr. Area 1O00");
    cases.push_back({"letter in a number", letters, parameters_, "is not a number"});
    cases.push_back({"binary garbage", std::string("\x01\x02\xff\r\n\x00zz", 8), parameters_, "Kcalc$.inp"});
    std::string month = parameters_;
    month.replace(month.find("Skip month: "), 12, "Skip month: 3 13");
    cases.push_back({"month 13 to switch off", fixture_, month, "not a month 1 to 12"});
    cases.push_back({"run parameters cut short", fixture_, parameters_.substr(0, 40), "Kcalc$.tmp ends early"});
    std::string runType = parameters_;
    runType.replace(runType.find("Run type  : 1"), 13, "Run type  : x");
    cases.push_back({"letter in the run type", fixture_, runType, "Kcalc$.tmp line 1"});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write("Monitor.txt", "$$ Program ended successfully $$\r\n");
        const EngineRun run = runWith(c.input, c.parameters);
        EXPECT_FALSE(run.signalled);
        EXPECT_EQ(run.status, 2) << run.monitor;
        EXPECT_NE(run.monitor.find("*** ENGINE STOPPED: "), std::string::npos) << run.monitor;
        EXPECT_NE(run.monitor.find(c.expected), std::string::npos) << run.monitor;
        EXPECT_NE(run.monitor.find("*** Exit status     2"), std::string::npos);
        EXPECT_EQ(run.monitor.find("$$ Program ended successfully $$"), std::string::npos);
        EXPECT_NE(run.console.find(c.expected), std::string::npos) << run.console;
    }
}

// A run period whose first day comes after its last, or after the year's last day, would run one
// day or none without a word: it ends the run with a message.
TEST_F(EngineProgram, FirstDayAfterTheLastEndsTheRun)
{
    struct Case {
        const char* begin;
        const char* end;
        const char* weather;
        const char* year;
        const char* expected;
    };
    const Case cases[] = {
        {"200", "100", "0", "2019", "the first day of the run, day 200, comes after its last day, day 100."},
        {"366", "365", "0", "2019", "the first day of the run, day 366, comes after its last day, day 365."},
        {"400", "0", "0", "2019", "the first day of the run, day 400, comes after its last day, day 365."},
        // A leap year keeps day 366 as the end, but a TMY2 file has no 29 February.
        {"366", "366", "1", "2020", "the first day of the run, day 366, comes after the last day of the year, day 365."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.begin) + "-" + c.end);
        std::string parameters = parameters_;
        parameters.replace(parameters.find("Run begin : 1"), 13, std::string("Run begin : ") + c.begin);
        parameters.replace(parameters.find("Run end   : 365"), 15, std::string("Run end   : ") + c.end);
        parameters.replace(parameters.find("Wthr type : 0"), 13, std::string("Wthr type : ") + c.weather);
        parameters.replace(parameters.find("Run type  : 1"), 13, "Run type  : 3");
        std::string input = fixture_;
        input.replace(input.find("Con. Year 2019"), 14, std::string("Con. Year ") + c.year);
        const EngineRun run = runWith(input, parameters);
        EXPECT_EQ(run.status, 2) << run.console;
        EXPECT_NE(run.monitor.find(std::string("*** ENGINE STOPPED: Kcalc$.tmp: ") + c.expected), std::string::npos)
            << run.monitor;
        EXPECT_NE(run.console.find(c.expected), std::string::npos) << run.console;
        EXPECT_EQ(run.monitor.find("SIMULATIONS"), std::string::npos);
    }

    // The last day may be the first.
    std::string oneDay = parameters_;
    oneDay.replace(oneDay.find("Run begin : 1"), 13, "Run begin : 365");
    EXPECT_EQ(runWith(fixture_, oneDay).status, 0);
}

// Files with a lone CR at each line end (as old Macintosh editors save them) read as the same lines.
TEST_F(EngineProgram, CrOnlyLineEndsAreRead)
{
    auto crOnly = [](std::string text) {
        for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 1))
            text.erase(at + 1, 1);
        return text;
    };
    const std::string input = crOnly(fixture_);
    ASSERT_EQ(input.find('\n'), std::string::npos);
    const EngineRun run = runWith(input, crOnly(parameters_));
    EXPECT_EQ(run.status, 0) << run.console << run.monitor;
    EXPECT_EQ(run.report, kBanner + kIntegrity);
    EXPECT_NE(run.monitor.find("\r\n           0 ERRORS EXIST IN INPUT DATA.\r\n"), std::string::npos) << run.monitor;
    EXPECT_NE(run.monitor.find("  *** PREPROCESSING ZONE 1-2     North office        \r\n"), std::string::npos);
}

// Control bytes quoted from the input show as \xNN in the progress log and on the console; a NUL
// no longer cuts the message short.
TEST_F(EngineProgram, ControlBytesInMessagesAreShownEscaped)
{
    struct Case {
        const char* name;
        std::string from, to;
        int status;
        std::string expected;
    };
    const Case cases[] = {
        {"bell in a number", "Flr. Area 1000", "Flr. Area 1\a00", 2, "\"1\\x0700\" is not a number (Flr. Area)."},
        {"NUL in a number", "Flr. Area 1000", std::string("Flr. Area 1\0 0", 14), 2, "\"1\\x00 0\" is not a number (Flr. Area)."},
        {"escape in a keyword", "\nZONES", "\nZO\x1b" "ES", kExitInputErrors,
         "** ERROR ** ZO\\x1bE IS WRONG KEYWORD;  SHOULD BE ZONE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string input = fixture_;
        input.replace(input.find(c.from), c.from.size(), c.to);
        const EngineRun run = runWith(input, parameters_);
        EXPECT_EQ(run.status, c.status) << run.console;
        EXPECT_NE(run.monitor.find(c.expected), std::string::npos) << run.monitor;
        if (c.status == kExitUnreadableInput) {
            EXPECT_NE(run.console.find(c.expected), std::string::npos) << run.console;
        }
        for (const std::string& text : {run.monitor, run.console})
            for (const char control : {'\a', '\0', '\x1b'})
                EXPECT_EQ(text.find(control), std::string::npos) << static_cast<int>(control);
    }
}

// An output that cannot be written (here a full device) ends the run with a message naming it
// and exit status 3, and the progress log never says that the run ended well.
TEST_F(EngineProgram, WriteFailuresEndTheRunNamingTheFile)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this system";
    std::string energyRun = parameters_;
    energyRun.replace(energyRun.find("Run type  : 1"), 13, "Run type  : 3");
    std::string hourly = energyRun;
    hourly.replace(hourly.find("Hourly out: 0"), 13, "Hourly out: 1");
    struct Case {
        const char* full;  // the output that is a link to /dev/full
        std::string parameters;
    };
    const Case cases[] = {
        {"Sim$.out", energyRun}, {"Sim$.out", parameters_},  {"Kcalc$.wth", energyRun},
        {"Kweth$.hry", hourly},  {"Kweth$.sum", energyRun}, {"Monitor.txt", energyRun},
    };
    const std::string success = "$$ Program ended successfully $$";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.full) + (c.parameters == parameters_ ? ", input check" : ""));
        write("Kcalc$.inp", fixture_);
        write("Kcalc$.tmp", c.parameters);
        const fs::path link = app_ / "temp" / c.full;
        fs::remove(link);
        fs::create_symlink("/dev/full", link);
        const testsupport::EngineProcessResult process =
            testsupport::runEngineProcess(app_ / "tarv-10d", app_ / "temp");
        fs::remove(link);  // before anything is read: reading /dev/full never ends
        const EngineRun run = finished(process);
        const std::string message = std::string("File ") + c.full + " could not be written: No space left on device.";
        EXPECT_FALSE(run.signalled);
        EXPECT_EQ(run.status, 3) << run.console;
        EXPECT_NE(run.console.find(message), std::string::npos) << run.console;
        EXPECT_EQ(run.monitor.find(success), std::string::npos);
        if (std::string(c.full) != "Monitor.txt") {
            EXPECT_NE(run.monitor.find("*** ENGINE STOPPED: " + message), std::string::npos) << run.monitor;
            EXPECT_NE(run.monitor.find("*** Exit status     3"), std::string::npos);
        }
    }
    // The same run with every output writable ends well.
    const EngineRun whole = runWith(fixture_, hourly);
    EXPECT_EQ(whole.status, 0) << whole.console;
    EXPECT_NE(whole.monitor.find(success), std::string::npos);
}

TEST_F(EngineProgram, MissingFilesEndTheRun)
{
    struct Case {
        const char* name;
        fs::path missing;
        const char* expected;
    };
    const Case cases[] = {
        {"engine input", "temp/Kcalc$.inp", "Kcalc$.inp was not found"},
        {"run parameters", "temp/Kcalc$.tmp", "Kcalc$.tmp was not found"},
        {"HVAC table", "Codes/HVAC-Eff-90.txt", "HVAC-Eff-90.txt was not found"},
        {"heating fuels", "Codes/HTfuel.txt", "HTfuel.txt was not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write("Kcalc$.inp", fixture_);
        write("Kcalc$.tmp", parameters_);
        const fs::path kept = app_ / "kept";
        fs::rename(app_ / c.missing, kept);
        const EngineRun run = runEngine();
        fs::rename(kept, app_ / c.missing);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.monitor.find(c.expected), std::string::npos) << run.monitor;
    }
}

TEST_F(EngineProgram, DaylightingReadsTheLightShelfTable)
{
    std::string input = fixture_;
    input.replace(input.find("Daylight  No"), 12, "Daylight  Yes");
    const EngineRun run = runWith(input, parameters_);
    EXPECT_EQ(run.status, 0) << run.monitor;
    EXPECT_NE(run.monitor.find("         Input Completed for Daylighting Data Base"), std::string::npos);

    fs::remove(app_ / "temp" / "LTSHLF.DAT");
    const EngineRun missing = runWith(input, parameters_);
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.monitor.find("LTSHLF.DAT was not found"), std::string::npos);
}

TEST_F(EngineProgram, ShippedSamplesHaveNoInputErrors)
{
    const fs::path samples = fs::path(SOURCE_DIR) / "data" / "sample";
    if (!fs::exists(samples))
        GTEST_SKIP() << "no sample projects";
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(samples)) {
        if (entry.path().extension() != ".inp")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        // The desktop program hands an SI project to the engine in inch-pound numbers: the
        // converted copy of an SI sample is the fixture of its name.
        std::string project = readFile(entry.path());
        if (project.compare(24, 2, "SI") == 0)
            project = readFile(testsupport::fixtureFile("engine-loads/" + entry.path().filename().string()));
        const EngineRun run = runWith(project, project.compare(24, 2, "SI") == 0 ? inSiUnits(parameters_) : parameters_);
        EXPECT_EQ(run.status, 0) << run.monitor;
        EXPECT_NE(run.monitor.find("\r\n           0 ERRORS EXIST IN INPUT DATA.\r\n"), std::string::npos)
            << run.monitor;
        EXPECT_EQ(run.report, kBanner + kIntegrity) << run.report;
        ++checked;
    }
    if (checked == 0)
        GTEST_SKIP() << "no sample projects";
}

}  // namespace
}  // namespace tarv
