// Coded fields of the engine input (exposures, season codes, Yes/No answers, shading letters, lamp
// types, outdoor-air bases, the header's unit word) take only the values of their sets. A value
// outside its set is an input error naming the zone or surface, the field, the value as written,
// the line and the columns: the whole input is still checked, and the run ends after it with
// status 5 (exposure 9 was taken as ground contact, season X as both seasons, "Maybe" as No, each
// run ending with status 0). Every value the desktop program writes still runs: the zone editor's
// menus and cells, the sketch's surfaces, the building-type defaults and the economics form.
#include "engine/loads/load_input.h"
#include "io/engine_stop.h"
#include "office_input_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarv {
namespace {

using loadtest::runParameters;
using namespace officeruns;

struct LineChange {
    std::string prefix;  // the beginning of the line changed
    int occurrence;      // which line with that beginning, from 1
    std::string line;    // the line put in its place
};

std::string changed(const std::vector<LineChange>& changes)
{
    std::string input = office();
    for (const LineChange& c : changes)
        input = withLine(input, c.prefix, c.occurrence, c.line);
    return input;
}

struct OutsideItsSet {
    const char* name;
    LineChange change;
    std::string message;  // the error line after "   ** ERROR ** ", with its line and columns
};

TEST(CodedValues, AValueOutsideItsSetIsAnInputErrorNamingItsLineAndColumns)
{
    const std::string zone = "ZONE 1-1 \"South Perim 1\": ";
    const std::string wall = "WALL NO. 1 OF ZONE 1-1 \"South Perim 1\": ";
    const OutsideItsSet cases[] = {
        // Exposures: 1 to 7 and 71 to 76, whole numbers.
        {"exposure 9", {"Surf Exp. ", 1, "Surf Exp.  9"},
         wall + "EXPOSURE 9 IS NONE OF 1 TO 7 AND 71 TO 76 (Kcalc$.inp line 167, columns 11-20)."},
        {"exposure 8", {"Surf Exp. ", 1, "Surf Exp.  8"}, wall + "EXPOSURE 8 IS NONE OF 1 TO 7 AND 71 TO 76"},
        {"exposure 70", {"Surf Exp. ", 1, "Surf Exp.  70"}, wall + "EXPOSURE 70 IS NONE OF 1 TO 7 AND 71 TO 76"},
        {"exposure 77", {"Surf Exp. ", 1, "Surf Exp.  77"}, wall + "EXPOSURE 77 IS NONE OF 1 TO 7 AND 71 TO 76"},
        {"exposure 0", {"Surf Exp. ", 1, "Surf Exp.  0"}, wall + "EXPOSURE 0 IS NONE OF 1 TO 7 AND 71 TO 76"},
        {"exposure 0.5", {"Surf Exp. ", 1, "Surf Exp.  0.5"}, wall + "EXPOSURE 0.5 IS NONE OF 1 TO 7 AND 71 TO 76"},
        {"exposure 2.5", {"Surf Exp. ", 1, "Surf Exp.  2.5"}, wall + "EXPOSURE 2.5 IS NONE OF 1 TO 7 AND 71 TO 76"},
        {"exposure between roof and ground", {"Surf Exp. ", 1, "Surf Exp.  6.5"},
         wall + "EXPOSURE 6.5 IS NONE OF 1 TO 7 AND 71 TO 76"},
        {"exposure -2", {"Surf Exp. ", 1, "Surf Exp.  -2"}, wall + "EXPOSURE -2 IS NONE OF 1 TO 7 AND 71 TO 76"},
        // Season codes: S, W and B.
        {"season X", {"S/W/B     ", 1, "S/W/B     X"},
         wall + "SEASON \"X\" IS NONE OF S, W AND B (Kcalc$.inp line 172, column 11)."},
        {"season as a word", {"S/W/B     ", 1, "S/W/B     Summer"},
         wall + "SEASON \"Summer\" IS NONE OF S, W AND B (Kcalc$.inp line 172, columns 11-16)."},
        {"season as a number", {"S/W/B     ", 1, "S/W/B      1"},
         wall + "SEASON \"1\" IS NONE OF S, W AND B (Kcalc$.inp line 172, column 12)."},
        {"season code and a word", {"S/W/B     ", 1, "S/W/B     B both"},
         wall + "SEASON \"B both\" IS NONE OF S, W AND B (Kcalc$.inp line 172, columns 11-16)."},
        // Yes/No answers.
        {"natural ventilation Maybe", {"Nat. Vent ", 1, "Nat. Vent Maybe"},
         zone + "NATURAL VENTILATION ANSWER \"Maybe\" IS NONE OF YES AND NO (Kcalc$.inp line 152, columns 11-15)."},
        {"daylighting Perhaps", {"Daylight  ", 1, "Daylight  Perhaps"},
         zone + "DAYLIGHTING ANSWER \"Perhaps\" IS NONE OF YES AND NO (Kcalc$.inp line 155, columns 11-17)."},
        {"economizer of two words", {"Econ.Cycle", 1, "Econ.CycleYes please"},
         zone + "ECONOMIZER CYCLE ANSWER \"Yes please\" IS NONE OF YES AND NO (Kcalc$.inp line 158, columns 11-20)."},
        {"economizer as a number", {"Econ.Cycle", 1, "Econ.Cycle1"},
         zone + "ECONOMIZER CYCLE ANSWER \"1\" IS NONE OF YES AND NO (Kcalc$.inp line 158, column 11)."},
        {"natural ventilation Nope", {"Nat. Vent ", 1, "Nat. Vent Nope"},
         zone + "NATURAL VENTILATION ANSWER \"Nope\" IS NONE OF YES AND NO"},
        {"demand charges Maybe", {"DemCharge ", 1, "DemCharge Maybe"},
         "ECONOMICS: DEMAND CHARGE ANSWER \"Maybe\" IS NONE OF YES AND NO (Kcalc$.inp line 40, columns 11-15)."},
        // Shading devices: one letter of N, F, T, L and R with its value (a device of value 0 is none,
        // whatever its letter).
        {"shading letter X with a value", {"Ext. Shd. ", 1, "Ext. Shd. X.2 N0. T.5"},
         wall + "SHADING DEVICE 1 \"X\" 0.2: THE LETTER IS NONE OF N, F, T, L AND R (Kcalc$.inp line 168, "
                "columns 11-13)."},
        {"shading value without a letter", {"Ext. Shd. ", 1, "Ext. Shd. N0. 1 T.5"},
         wall + "SHADING DEVICE 2 \" \" 1: THE LETTER IS NONE OF N, F, T, L AND R (Kcalc$.inp line 168, column 15)."},
        {"shading of two letters", {"Ext. Shd. ", 1, "Ext. Shd. N0. N0. TR.5"},
         wall + "SHADING DEVICE 3 \"TR\" 0.5: THE LETTER IS NONE OF N, F, T, L AND R (Kcalc$.inp line 168, "
                "columns 19-22)."},
        // Numbered codes.
        {"lamp type 12", {"Lite Type ", 1, "Lite Type 12"},
         zone + "LAMP TYPE 12 IS NEITHER 0 (NONE) NOR ONE OF 1 TO 9 (Kcalc$.inp line 141, columns 11-20)."},
        {"lamp type -1", {"Lite Type ", 1, "Lite Type -1"},
         zone + "LAMP TYPE -1 IS NEITHER 0 (NONE) NOR ONE OF 1 TO 9"},
        {"blind 2", {"Ven. Blnd ", 1, "Ven. Blnd  2"},
         wall + "VENETIAN BLIND SETTING 2 IS NONE OF 0, 1 AND 5 (Kcalc$.inp line 173, columns 11-20)."},
        {"outdoor-air basis in lower case", {"OA CFM    ", 1, "OA CFM    cs .085"},
         zone + "OUTDOOR AIR BASIS \"cs\" IS NONE OF CP, CS AND PA (Kcalc$.inp line 140, columns 11-12)."},
        {"outdoor-air basis of four letters", {"OA CFM    ", 1, "OA CFM    CSXY.085"},
         zone + "OUTDOOR AIR BASIS \"CSXY\" IS NONE OF CP, CS AND PA (Kcalc$.inp line 140, columns 11-14)."},
        // The header's unit word chooses the units of the reports.
        {"unit word in lower case", {"HALDRIX", 1, "HALDRIX10 .83766422  4  si"},
         "PROJECT: UNIT WORD \"si\" OF THE HEADER LINE IS NONE OF IP AND SI (Kcalc$.inp line 1, columns 25-26)."},
        {"unit word cut off", {"HALDRIX", 1, "HALDRIX10 .83766422  4"},
         "PROJECT: THE HEADER LINE HOLDS NO UNIT WORD, IP OR SI (Kcalc$.inp line 1)."},
    };
    for (const OutsideItsSet& c : cases) {
        SCOPED_TRACE(c.name);
        const EngineRun run = runOn(changed({c.change}), runParameters(3, 0));
        EXPECT_EQ(run.status, kExitInputErrors);
        EXPECT_NE(run.monitor.find("   ** ERROR ** " + c.message), std::string::npos) << run.monitor;
        EXPECT_NE(run.monitor.find("           1 ERRORS EXIST IN INPUT DATA.\r\n"), std::string::npos)
            << "the row's error and no other";
        EXPECT_NE(run.report.find("           1 ERRORS EXIST IN INPUT DATA.\r\n"), std::string::npos) << run.report;
        EXPECT_NE(run.monitor.find("*** ENGINE STOPPED: the project input has 1 error"), std::string::npos);
        EXPECT_NE(run.monitor.find("*** Exit status     5"), std::string::npos) << run.monitor;
        EXPECT_EQ(run.monitor.find(kSuccess), std::string::npos);
        EXPECT_EQ(run.report.find("III.  M O N T H L Y"), std::string::npos);
    }
}

// Numbered codes that name a table's line (HVAC systems, heating types, profiles, assemblies) are
// checked by the load set-up, which knows the tables: a number outside them ends the run after
// the input as well.
TEST(CodedValues, ANumberOfNoTableLineIsAnInputErrorOfTheSetUp)
{
    const struct {
        const char* name;
        LineChange change;
        std::string message;
    } cases[] = {
        {"HVAC system type 25", {"HVAC Type ", 1, "HVAC Type 25"},
         "** ERROR **  HVAC SYSTEM TYPE  25 IN ZONE1-1   IS OUTSIDE 1 TO 20."},
        {"heating type 9", {"Htg. Type ", 1, "Htg. Type 9"},
         "** ERROR **  HEATING TYPE   9 IN ZONE1-1   IS OUTSIDE 1 TO 5."},
        {"occupancy profile 7", {"Occ. Prof ", 1, "Occ. Prof 7"},
         "** ERROR **  PROFILE NO.  7 IN ZONE1-1   IS NOT AMONG THE LIST OF PROFILE NUMBERS"},
        {"window type 9", {"Window ID ", 1, "Window ID  9"}, "WINDOW TYPES GLASS I.D.    9 CANNOT BE FOUND."},
        {"wall type 99", {"Wall ID.  ", 1, "Wall ID.   99"}, "ASSEMBLIES WALL I.D.   99 CANNOT BE FOUND."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EngineRun run = runOn(changed({c.change}), runParameters(3, 0));
        EXPECT_EQ(run.status, kExitInputErrors);
        EXPECT_NE((run.monitor + run.report).find(c.message), std::string::npos) << run.monitor << run.report;
        EXPECT_NE(run.report.find("           1 ERRORS EXIST IN INPUT DATA.\r\n"), std::string::npos) << run.report;
        EXPECT_NE(run.monitor.find("*** Exit status     5"), std::string::npos) << run.monitor;
        EXPECT_EQ(run.monitor.find(kSuccess), std::string::npos);
    }
}

// Every value the desktop program writes into these fields runs: the zone editor's exposure menu
// (1 to 7 and 76) and the sketch's surfaces (2, 6, 7 and 71 to 76, season B, shading such as
// " R1. L1. T.5" and " N0. N0. F.35"); the season cell (S, W, B, blank, several letters); the
// answers as the editor toggles them, as the building-type defaults and the economizer default give
// them, and as older files hold them (" Yes"); the economics form's demand answer (" N" without
// steps, else Y or N); the lamp menu's types 1 to 9 and a zone without one; the blinds 0, 1 and 5;
// the outdoor-air bases; the header of the run and of the main menu's run command.
TEST(CodedValues, EveryValueTheDesktopProgramWritesRuns)
{
    std::vector<std::pair<std::string, std::vector<LineChange>>> cases;
    // The value after the line's 10-character key.
    auto add = [&cases](const std::string& key, const std::string& value) {
        cases.push_back({key + "\"" + value + "\"", {{key, 1, key + value}}});
    };
    for (const char* exposure : {"1", "2", "3", "4", "5", "6", "7", "71", "72", "73", "74", "75", "76"})
        add("Surf Exp. ", std::string(" ") + exposure + " ");
    for (const char* season : {"B", "S", "W", "", " ", "SW", "S W", "BB", "b", "B  "})
        add("S/W/B     ", season);
    for (const char* key : {"Nat. Vent ", "Daylight  ", "Econ.Cycle"})
        for (const char* answer : {"Yes", "No", " Yes", " No", "", "yes", "YES", "NO"})
            add(key, answer);
    // The demand answer: " N" when the project has no steps (the steps' line then stands unread).
    for (const char* answer : {" N", "N", "Y", " Y"})
        add("DemCharge ", answer);
    for (int lamp = 1; lamp <= 9; ++lamp)
        add("Lite Type ", " " + std::to_string(lamp));
    add("Lite Type ", "");  // a zone without a lamp type
    for (const char* shading : {" N0. N0. N0.", " R1. L1. T.5", " N0. N0. F.35", " L1. R1. F1.", "N0. N0. N0.",
                                "N.5 N0. T.5", "T.5 R.2 L.2", "N0. N0. N0. T", "n0. r1. t.5"})
        add("Ext. Shd. ", shading);
    for (const char* blind : {" 0 ", " 1 ", " 5 "})
        add("Ven. Blnd ", blind);
    for (const char* air : {"CP15", "CS .085", "PA20", "CS 0", "CP 20"})
        add("OA CFM    ", air);
    // The header of a run ("HALDRIX10 ") and of the main menu's run command, with a seed of 10
    // characters or fewer.
    for (const char* header :
         {"HALDRIX10 .83766422  4  IP", "HALDRIX   .51239870  4  IP", "HALDRIX10 .5722871  4  IP "})
        cases.push_back({header, {{"HALDRIX", 1, header}}});
    // Every surface of the first zone on the sketch's exposures at once.
    cases.push_back({"the sketch's exposures",
                     {{"Surf Exp. ", 1, "Surf Exp.  2 "}, {"Surf Exp. ", 2, "Surf Exp.  6 "},
                      {"Surf Exp. ", 3, "Surf Exp.  7 "}, {"Surf Exp. ", 4, "Surf Exp.  71 "}}});

    for (const auto& [name, changes] : cases) {
        SCOPED_TRACE(name);
        const EngineRun run = runOn(changed(changes), runParameters(1, 0));
        EXPECT_EQ(run.status, kExitNormal);
        EXPECT_NE(run.monitor.find("           0 ERRORS EXIST IN INPUT DATA."), std::string::npos) << run.monitor;
        EXPECT_EQ(run.monitor.find("** ERROR **"), std::string::npos) << run.monitor;
        EXPECT_NE(run.report.find("** END OF INPUT DATA INTEGRITY PREPROCESSING **"), std::string::npos);
    }

    // An SI project's header, with the run form's comfort band in degrees C.
    const EngineRun si = runOn(changed({{"HALDRIX", 1, "HALDRIX10 .83766422  4  SI"}}),
                               runParameters(1, 0, 1, 365, 0, "20        26"));
    EXPECT_EQ(si.status, kExitNormal) << si.monitor;
    EXPECT_NE(si.monitor.find("           0 ERRORS EXIST IN INPUT DATA."), std::string::npos) << si.monitor;
}

// The shading line's devices of a one-zone box written by hand, each of its five surfaces given
// `devices` as its shading line.
std::string boxWithShading(const std::string& devices)
{
    std::vector<std::string> lines =
        testsupport::linesOf(testsupport::readFile(testsupport::fixtureFile("engine-input/one-zone-box.inp")));
    std::string input;
    int surfaces = 0;
    for (const std::string& line : lines) {
        const bool shading = line.rfind("Ext. Shd. ", 0) == 0;
        surfaces += shading ? 1 : 0;
        input += (shading ? "Ext. Shd. " + devices : line) + "\r\n";
    }
    EXPECT_EQ(surfaces, 5);
    return input;
}

std::string withoutRunDate(const std::string& report)
{
    std::string kept;
    for (const std::string& line : testsupport::linesOf(report))
        if (line.find("Date of Run:") == std::string::npos)
            kept += line + "\n";
    return kept;
}

// A shading device of value 0 is no device, whatever its letters: the reader gives a device the
// line lacks a blank letter and 0, and the load calculation passes over every device of value 0.
// A shading line "0" (one number, no letter) is a surface without shading, as projects written by
// hand from the file format give it. A device of another value keeps its letter to one of N, F,
// T, L and R: any other would be taken as a fin nobody asked for.
TEST(CodedValues, AShadingDeviceOfValueZeroIsNoDeviceWhateverItsLetter)
{
    for (const char* devices : {"0", " 0 0 0", "0 0", "X0.", "x0", "X", "XY0.", "Q0. Z0. X0.", "-0", "+0.", "X-0", ".0",
                                "0.000", "X0. N0. N0.", "0 T.5 R.2", "N0. 0 F.35", "T.5 R.2 X0", "N0. N0. N0. X0.",
                                // A word after the third that gives no device: N (none) or a value of 0.
                                "N0. N0. T.5 N.4", "R.3 L.3 T.5 X0. N", "N0. N0. N0. 0",
                                // An overhang deeper than the window is high.
                                "T1.5 N0. N0.", "R.3 L.3 T3.", "T100."}) {
        SCOPED_TRACE(std::string("Ext. Shd. ") + devices);
        const EngineRun run = runOn(boxWithShading(devices), runParameters(1, 0));
        EXPECT_EQ(run.status, kExitNormal) << run.monitor;
        EXPECT_NE(run.monitor.find("           0 ERRORS EXIST IN INPUT DATA."), std::string::npos) << run.monitor;
        EXPECT_EQ(run.report.find("FATAL ERROR"), std::string::npos) << run.report;
    }

    const struct {
        const char* devices;
        std::string message;  // the error of the box's first wall
    } refused[] = {
        {"X.5", "SHADING DEVICE 1 \"X\" 0.5: THE LETTER IS NONE OF N, F, T, L AND R (Kcalc$.inp line 146, "
                "columns 11-13)."},
        {".5", "SHADING DEVICE 1 \" \" 0.5: THE LETTER IS NONE OF N, F, T, L AND R (Kcalc$.inp line 146, "
               "columns 11-12)."},
        {"0 1", "SHADING DEVICE 2 \" \" 1: THE LETTER IS NONE OF N, F, T, L AND R (Kcalc$.inp line 146, column 13)."},
        {"N0. N0. TR.5", "SHADING DEVICE 3 \"TR\" 0.5: THE LETTER IS NONE OF N, F, T, L AND R"},
        {"X-.5", "SHADING DEVICE 1 \"X\" -0.5: THE LETTER IS NONE OF N, F, T, L AND R"},
        {"X0. Q.01", "SHADING DEVICE 2 \"Q\" 0.01: THE LETTER IS NONE OF N, F, T, L AND R"},
        {"T101.", "OVERHANG PROJECTION FACTOR 101 IS OUTSIDE 0 TO 100"},
        // A surface takes three devices: a fourth would be dropped without a word.
        {"N0. N0. T.5 F.2", "SHADING DEVICE 4 \"F\" 0.2: A SURFACE TAKES AT MOST THREE SHADING DEVICES (Kcalc$.inp "
                            "line 146, columns 23-25)."},
        {"N0. N0. N0. X0. F.35", "SHADING DEVICE 5 \"F\" 0.35: A SURFACE TAKES AT MOST THREE SHADING DEVICES "
                                 "(Kcalc$.inp line 146, columns 27-30)."},
        {"T.5 R.2 L.2 .5 F.1", "SHADING DEVICE 4 \" \" 0.5: A SURFACE TAKES AT MOST THREE SHADING DEVICES"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string("Ext. Shd. ") + c.devices);
        const EngineRun run = runOn(boxWithShading(c.devices), runParameters(1, 0));
        EXPECT_EQ(run.status, kExitInputErrors);
        EXPECT_NE(run.monitor.find("   ** ERROR ** WALL NO. 1 OF ZONE 1-1 \"Test box\": " + c.message),
                  std::string::npos)
            << run.monitor;
        EXPECT_NE(run.monitor.find("           5 ERRORS EXIST IN INPUT DATA."), std::string::npos)
            << "one error for each surface";
        EXPECT_NE(run.monitor.find("*** Exit status     5"), std::string::npos) << run.monitor;
    }

    // A year of the box: without devices, with the line "0" and with a letter of value 0, the same
    // results.
    const std::string year = runParameters(3, 0);
    const EngineRun none = runOn(boxWithShading("N0. N0. N0."), year);
    ASSERT_EQ(none.status, kExitNormal) << none.monitor;
    ASSERT_NE(none.monitor.find(kSuccess), std::string::npos);
    for (const char* devices : {"0", "X0. 0 Q"}) {
        SCOPED_TRACE(std::string("Ext. Shd. ") + devices);
        const EngineRun run = runOn(boxWithShading(devices), year);
        EXPECT_EQ(run.status, kExitNormal) << run.monitor;
        EXPECT_EQ(withoutRunDate(run.report), withoutRunDate(none.report));
    }
    // The devices are not idle in this box: a fin on every wall changes its year.
    const EngineRun fins = runOn(boxWithShading("R.5 L.5"), year);
    EXPECT_EQ(fins.status, kExitNormal) << fins.monitor;
    EXPECT_NE(withoutRunDate(fins.report), withoutRunDate(none.report));
}

// Every coded line of the box with its value left out: the reader fills in what the calculation
// takes for none (no shading device, both seasons, no blind, a rate per person, No, no lamp type,
// no demand charge), and the box runs. An exposure has no value for none (a surface without one is
// an input error, as before the coded values were checked), nor has the header's unit word.
TEST(CodedValues, ACodedLineWithoutItsValueRunsAsTheFileFormatDefinesIt)
{
    const std::string box = testsupport::readFile(testsupport::fixtureFile("engine-input/one-zone-box.inp"));
    for (const char* key : {"Ext. Shd. ", "S/W/B     ", "Ven. Blnd ", "Nat. Vent ", "Daylight  ", "Econ.Cycle",
                            "DemCharge ", "Lite Type "}) {
        SCOPED_TRACE(key);
        std::string input = box;
        for (int occurrence = 1; occurrence <= (std::string(key) == "Ext. Shd. " ? 5 : 1); ++occurrence)
            input = withLine(input, key, occurrence, key);
        const EngineRun run = runOn(input, runParameters(1, 0));
        EXPECT_EQ(run.status, kExitNormal) << run.monitor;
        EXPECT_NE(run.monitor.find("           0 ERRORS EXIST IN INPUT DATA."), std::string::npos) << run.monitor;
    }
    // The outdoor air's basis left out is a rate per person.
    const EngineRun perPerson = runOn(withLine(box, "OA CFM    ", 1, "OA CFM    15"), runParameters(1, 0));
    EXPECT_EQ(perPerson.status, kExitNormal) << perPerson.monitor;
}

// The run parameters' comfort band is given in the project's units: a header that names no units
// (a unit word other than IP and SI, or none) is an input error of its own, and the run ends after
// the input with status 5 in either units. The band of an SI project (degrees C) is not judged as
// degrees F, which ended the run with status 2 on a band "outside 32 to 120 F".
TEST(CodedValues, AWrongUnitWordEndsTheRunAsAnInputErrorInEitherUnits)
{
    const struct {
        const char* units;
        std::string input;
        std::string comfort;
    } projects[] = {
        {"I-P", office(), "68        79"},
        {"SI", testsupport::readFile(testsupport::fixtureFile("engine-loads/School-Minneapolis.inp")), "20        27"},
    };
    const struct {
        const char* word;
        std::string error;
    } words[] = {
        {"XX", "PROJECT: UNIT WORD \"XX\" OF THE HEADER LINE IS NONE OF IP AND SI (Kcalc$.inp line 1, columns 25-26)."},
        {"si", "PROJECT: UNIT WORD \"si\" OF THE HEADER LINE IS NONE OF IP AND SI (Kcalc$.inp line 1, columns 25-26)."},
        {"Si", "PROJECT: UNIT WORD \"Si\" OF THE HEADER LINE IS NONE OF IP AND SI"},
        {"", "PROJECT: THE HEADER LINE HOLDS NO UNIT WORD, IP OR SI (Kcalc$.inp line 1)."},
    };
    for (const auto& project : projects) {
        for (const auto& w : words) {
            SCOPED_TRACE(std::string(project.units) + " project with the unit word \"" + w.word + "\"");
            const std::string header = std::string("HALDRIX10 .83766422  4  ") + w.word;
            for (int runType : {1, 3}) {
                const EngineRun run =
                    runOn(withLine(project.input, "HALDRIX", 1, header), runParameters(runType, 0, 1, 31, 0, project.comfort));
                EXPECT_EQ(run.status, kExitInputErrors) << run.monitor;
                EXPECT_NE(run.monitor.find("   ** ERROR ** " + w.error), std::string::npos) << run.monitor;
                EXPECT_NE(run.monitor.find("           1 ERRORS EXIST IN INPUT DATA."), std::string::npos)
                    << "the unit word's error and no other";
                EXPECT_NE(run.monitor.find("*** ENGINE STOPPED: the project input has 1 error\r\n"), std::string::npos)
                    << run.monitor;
                EXPECT_EQ(run.monitor.find("comfort band"), std::string::npos) << run.monitor;
                EXPECT_NE(run.monitor.find("*** Exit status     5"), std::string::npos);
            }
        }
        // Its own unit word runs, and a band outside its units' limits still ends the run.
        const std::string header = std::string("HALDRIX10 .83766422  4  ") + (project.units[0] == 'S' ? "SI" : "IP");
        const std::string input = withLine(project.input, "HALDRIX", 1, header);
        const EngineRun run = runOn(input, runParameters(1, 0, 1, 365, 0, project.comfort));
        EXPECT_EQ(run.status, kExitNormal) << run.monitor;
        const EngineRun outside = runOn(input, runParameters(1, 0, 1, 365, 0, "-50       27"));
        EXPECT_EQ(outside.status, kExitUnreadableInput) << outside.monitor;
        EXPECT_NE(outside.monitor.find("Kcalc$.tmp line 9: the comfort band -50 to 27"), std::string::npos)
            << outside.monitor;
    }
}

}  // namespace
}  // namespace tarv
