// Runs the real engine executable in a scratch copy of the application folder.
#include "support/engine_process.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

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

    EngineRun runEngine()
    {
        const testsupport::EngineProcessResult process =
            testsupport::runEngineProcess(app_ / "tarv-10d", app_ / "temp");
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

// With hourly output off, the hourly files of an earlier run are emptied, not left looking current.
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
        EXPECT_EQ(run.status, 0) << run.console;
        EXPECT_EQ(frameLines(run.monitor), expected) << run.monitor;
    }
}

TEST_F(EngineProgram, HourlyFilesOfAnEarlierRunAreEmptied)
{
    for (const char* name : {"Kcalc$.hry", "Kweth$.hry", "Ktemp$.hry"})
        write(name, "an earlier run's hours\r\n");
    const EngineRun run = runWith(fixture_, parameters_);
    EXPECT_EQ(run.status, 0);
    for (const char* name : {"Kcalc$.hry", "Kweth$.hry", "Ktemp$.hry"})
        EXPECT_TRUE(read(name).empty()) << name;
}

TEST_F(EngineProgram, HourlyFileOpeningsAndUnits)
{
    std::string parameters = parameters_;
    parameters.replace(parameters.find("Hourly out: 0"), 13, "Hourly out: 1");
    std::string input = fixture_;
    input.replace(0, 26, "HALDRIX10 .83766422  4  SI");
    const EngineRun run = runWith(input, parameters);
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> weather = splitLines(read("Kweth$.hry"));
    ASSERT_EQ(weather.size(), 3u);
    EXPECT_EQ(weather[0].substr(0, 31), "*** PROJECT:  Small test office");
    EXPECT_EQ(weather[1].substr(0, 45), "    PLAN: Scheme   TYPE: Office Build   Year:");
    EXPECT_EQ(weather[2], "    HOURLY WEATHER AND SOLAR DATA:");
    const std::vector<std::string> temperature = splitLines(read("Ktemp$.hry"));
    ASSERT_EQ(temperature.size(), 3u);
    EXPECT_EQ(temperature[0].substr(0, 30), "*** PROJECT: Small test office");
    EXPECT_EQ(temperature[2], "    HOURLY OUTDOOR/INDOOR TEMPERATURES AND RH: (SI Units)");
}

// A project beyond the engine's tables is checked to its end, then the run stops with a status.
TEST_F(EngineProgram, ItemsBeyondTheEnginesTablesEndTheRunWithAStatus)
{
    std::string input = fixture_;
    input.replace(input.find("\n 1  \"Office 5-day\""), 4, "\n10 ");
    const EngineRun run = runWith(input, parameters_);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.monitor.find("** ERROR ** PROFILE NO.  10 IS OUTSIDE 1 TO 9"), std::string::npos);
    EXPECT_NE(run.monitor.find("           1 ERRORS EXIST IN INPUT DATA."), std::string::npos);
    EXPECT_NE(run.monitor.find("*** ENGINE STOPPED: the project has more zones"), std::string::npos)
        << run.monitor;
    EXPECT_NE(run.report.find("1 ERRORS EXIST IN INPUT DATA."), std::string::npos);
}

TEST_F(EngineProgram, InputErrorsEndTheRunAfterTheInput)
{
    std::string input = fixture_;
    input.replace(input.find("ID. #      6"), 12, "ID. #      1");  // a duplicate wall I.D.
    const EngineRun run = runWith(input, parameters_);
    EXPECT_EQ(run.status, 0);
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
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.report.find("** ERROR **   IN    2 ASSEMBLIES WALL I.D.    8 CANNOT BE FOUND."), std::string::npos);
    EXPECT_NE(run.report.find("           1 ERRORS EXIST IN INPUT DATA."), std::string::npos);
    EXPECT_EQ(run.report.find("INTEGRITY"), std::string::npos);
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
        const EngineRun run = runWith(readFile(entry.path()), parameters_);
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
