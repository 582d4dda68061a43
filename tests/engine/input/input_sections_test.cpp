/*
 * Tests the readers of input sections 4 to 7: wall and window assemblies, use profiles, and zones
 * with their surfaces and building sketch. Each test builds CR LF input from the harness helpers,
 * runs the section's readers in the main program's order, and checks the building's arrays, the
 * NERR count and the monitor messages. Many also check that the line left next is the following
 * section's keyword, showing the reader stayed in step after an error. Unreadable or short input
 * must throw EngineStop. The last test runs every reader on sample projects and compares numbers
 * read against their text.
 */
#include "engine/input/input_harness.h"
#include "input/input_assemblies.h"
#include "input/input_context.h"
#include "input/input_profiles.h"
#include "input/input_project.h"
#include "input/input_zones.h"
#include "io/engine_stop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

namespace tarv {
namespace {

using testing::crlf;
using testing::InputHarness;

std::size_t count(const std::string& text, const std::string& part)
{
    // The search resumes one character past each match, so overlapping matches are counted too.
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// --- Wall and window assemblies -------------------------------------------------------------

// Input sections 4 and 5 one after the other, as the main program reads them.
void readAssemblySections(InputContext& input)
{
    readWallAssemblies(input);
    readWindowAssemblies(input);
}

std::vector<std::string> assemblies(const std::vector<int>& walls, const std::vector<int>& windows)
{
    // Each section is its keyword line, seven lines per entry and a closing "9999".
    std::vector<std::string> lines{"WALL AND ROOF PROPERTIES"};
    for (int id : walls)
        testing::wallEntry(lines, id);
    lines.push_back("9999");
    lines.push_back("WINDOW PROPERTIES");
    for (int id : windows)
        testing::windowEntry(lines, id);
    lines.push_back("9999");
    return lines;
}

TEST(InputAssemblies, ErrorMessages)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char* message;
        int errors;
    };
    std::vector<std::string> wrongWall = assemblies({1}, {1});
    wrongWall[0] = "WALS AND ROOF";
    std::vector<std::string> wrongWindow = assemblies({1}, {1});
    wrongWindow[9] = "WINDOWS";
    wrongWindow[9] = "GLAS";
    // I.D.s 1 to 21, one more than the wall section holds.
    std::vector<int> many(21);
    for (int k = 0; k < 21; ++k)
        many[k] = k + 1;
    // A keyword's message names its first four letters ("WALS" of "WALS AND ROOF") against the
    // expected ones. A third copy of an I.D. is a second error, so three 4s count 2, and an I.D.
    // of 0 in each section gives no error and no monitor text.
    const Case cases[] = {
        {"wall keyword", wrongWall, "   ** ERROR ** WALS IS WRONG KEYWORD;  SHOULD BE WALL\r\n", 1},
        {"window keyword", wrongWindow, "   ** ERROR ** GLAS IS WRONG KEYWORD;  SHOULD BE WIND\r\n", 1},
        {"duplicate wall", assemblies({12, 3, 12}, {1}),
         "\r\n    ** ERROR **  I.D. NUMBER   12. IS A DUPLICATE IN WALL SECTION.\r\n", 1},
        {"duplicate window", assemblies({1}, {4, 4, 4}), "I.D. NUMBER    4. IS A DUPLICATE IN WIND SECTION.", 2},
        {"more than 20 walls", assemblies(many, {1}),
         "   ** ERROR ** MORE THAN 20 ENTRIES IN WALL SECTION; THE FURTHER ENTRIES ARE NOT READ.", 1},
        {"an I.D. of 0 is no duplicate of empty slots", assemblies({0, 5}, {0}), "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = c.lines;
        // The trailing "PROFILES" shows, through nextLine, that the readers stop without taking
        // the next section's first line.
        lines.push_back("PROFILES");
        InputHarness h(crlf(lines));
        readAssemblySections(h.input());
        EXPECT_NE(h.monitor().find(c.message), std::string::npos) << h.monitor();
        EXPECT_EQ(h.bldg().NERR, c.errors);
        if (c.errors == 0) {
            // With no error, the readers write nothing at all to the monitor.
            EXPECT_EQ(h.monitor(), "");
        }
        // The next section's first line is still to be read.
        EXPECT_EQ(h.input().nextLine(), "PROFILES");
    }
}

TEST(InputAssemblies, ValuesAndDefaults)
{
    std::vector<std::string> lines{"DemChgRate 100 5", "WALL AND ROOF PROPERTIES"};
    testing::wallEntry(lines, 1, ".1", "7.5", "0");
    testing::wallEntry(lines, 2, ".1", "7.49", ".35");
    lines.push_back("9999");
    lines.push_back("WINDOW PROPERTIES");
    testing::windowEntry(lines, 1, "0", "0", ".25");
    testing::windowEntry(lines, 2, ".9");
    testing::windowEntry(lines, 3, ".5");
    testing::windowEntry(lines, 4, "-.2");
    lines.push_back("9999");
    InputHarness h(crlf(lines));
    readAssemblySections(h.input());
    const BLDG& b = h.bldg();
    // The left-over demand rate line is skipped quietly; a negative emissivity is an error.
    EXPECT_EQ(h.bldg().NERR, 1);
    EXPECT_NE(h.monitor().find("   ** ERROR ** WINDOW ASSEMBLY I.D. 4: EMISSIVITY -0.2 IS OUTSIDE 0 TO 1 ("),
              std::string::npos)
        << h.monitor();
    EXPECT_EQ(b.NWALL, 2);
    EXPECT_EQ(b.NGLAS, 4);
    // Lags are rounded to the nearest whole number: 7.5 gives 8 and 7.49 gives 7.
    EXPECT_FLOAT_EQ(b.ALAG[1], 8.0f);
    EXPECT_FLOAT_EQ(b.ALAG[2], 7.0f);
    EXPECT_GT(b.ADECR[1], 0.0f);  // computed from U and lag
    EXPECT_LE(b.ADECR[1], 1.0f);
    // A decrement other than 0 is kept as written.
    EXPECT_FLOAT_EQ(b.ADECR[2], 0.35f);
    // Emissivities of 0 and .9 both become 0.84 while .5 is kept; -.2 is kept as written and only
    // reported.
    EXPECT_FLOAT_EQ(b.GEMIS[1], 0.84f);
    EXPECT_FLOAT_EQ(b.GEMIS[2], 0.84f);
    EXPECT_FLOAT_EQ(b.GEMIS[3], 0.5f);
    EXPECT_FLOAT_EQ(b.GEMIS[4], -0.2f);
    // A transmittance of 0 is replaced, here by 0.25; .37 is kept.
    EXPECT_FLOAT_EQ(b.GVT[1], 0.25f);
    EXPECT_FLOAT_EQ(b.GVT[2], 0.37f);
    EXPECT_EQ(h.run().runctl.IPAGE, 2);
}

TEST(InputAssemblies, ExactlyTwentyWallsAndEmptyLists)
{
    // Twenty walls fill the section without an error, and empty lists leave both counts at 0.
    std::vector<int> twenty(20);
    for (int k = 0; k < 20; ++k)
        twenty[k] = k + 1;
    for (const auto& walls : {twenty, std::vector<int>{}}) {
        std::vector<std::string> lines = assemblies(walls, {});
        lines.push_back("PROFILES");
        InputHarness h(crlf(lines));
        readAssemblySections(h.input());
        EXPECT_EQ(h.bldg().NWALL, static_cast<int>(walls.size()));
        EXPECT_EQ(h.bldg().NGLAS, 0);
        EXPECT_EQ(h.bldg().NERR, 0) << h.monitor();
        EXPECT_EQ(h.input().nextLine(), "PROFILES");
    }
}

// --- Use profiles ---------------------------------------------------------------------------

std::string dayLine(const char* label, int value, int hours = 24)
{
    // A label, five spaces, then the hour values; a test passes fewer than 24 hours to write a
    // short day.
    std::string line = std::string(label) + "     ";
    for (int h = 0; h < hours; ++h)
        line += " " + std::to_string(value);
    return line;
}

void entry(std::vector<std::string>& lines, const std::string& number, int weekday, int saturday, int sunday)
{
    // The number takes the entry's first two columns, so a test passes " 3" or "13".
    lines.push_back(number + "  \"Name\"");
    lines.push_back(dayLine("\"M-F\"", weekday));
    lines.push_back(dayLine("\"Sat\"", saturday));
    lines.push_back(dayLine("\"Sun\"", sunday));
}

std::vector<std::string> profilesWith(int kind, const std::vector<std::string>& kindLines)
{
    // The "9999" ends the window section; each of the seven kinds is a title line, the given
    // entries for the chosen kind only, and a closing "99", and "ZONES" follows.
    std::vector<std::string> lines{"9999", "PROFILES    1a"};
    for (int k = 1; k <= 7; ++k) {
        lines.push_back("Title of kind " + std::to_string(k));
        if (k == kind)
            lines.insert(lines.end(), kindLines.begin(), kindLines.end());
        lines.push_back("99");
    }
    lines.push_back("ZONES");
    return lines;
}

TEST(InputProfiles, ValuesEchoAndNormalising)
{
    std::vector<std::string> occupancy;
    entry(occupancy, " 3", 85, 0, 0);
    entry(occupancy, " 1", 50, 50, 50);
    InputHarness h(crlf(profilesWith(1, occupancy)));
    readProfiles(h.input());
    const BLDG& b = h.bldg();
    // PNUM lists the profile numbers in read order, 3 then 1, while PROF is indexed by the number
    // itself, then hour, then day: PROF[1][3] holds entry 3, and day 1 is M-F and day 3 Sun.
    EXPECT_EQ(b.PNUM[1][1], 3);
    EXPECT_EQ(b.PNUM[1][2], 1);
    // After the last entry, and for a kind without entries, the slot holds 99.
    EXPECT_EQ(b.PNUM[1][3], 99);
    EXPECT_EQ(b.PNUM[2][1], 99);
    // Kind 1 values are percentages divided by 100: 85 reads 0.85.
    EXPECT_FLOAT_EQ(b.PROF[1][3][5][1], 0.85f);
    EXPECT_FLOAT_EQ(b.PROF[1][1][24][3], 0.5f);
    // Titles are padded to 42 characters.
    EXPECT_EQ(b.PTITLE[1], "Title of kind 1" + std::string(42 - 15, ' '));
    const std::string monitor = h.monitor();
    EXPECT_NE(monitor.find(" 3  \"Name\""), std::string::npos);
    EXPECT_NE(monitor.find(" M-F  0.85 0.85"), std::string::npos);
    EXPECT_EQ(h.bldg().NERR, 0);
    EXPECT_EQ(h.input().nextLine(), "ZONES");

    std::vector<std::string> heating;
    entry(heating, " 2", 68, 60, 60);
    InputHarness t(crlf(profilesWith(7, heating)));
    readProfiles(t.input());
    // Kind 7 keeps its values as written: 68 stays 68 and is echoed as "68.".
    EXPECT_FLOAT_EQ(t.bldg().PROF[7][2][1][1], 68.0f);
    EXPECT_NE(t.monitor().find(" M-F   68.  68."), std::string::npos);
}

TEST(InputProfiles, HotWaterNormalising)
{
    std::vector<std::string> water;
    water.push_back(" 1  \"Name\"");
    auto day = [](const char* label, const std::string& hours, int rest) {  // the first hours, then 0 to hour 24
        // Four given hours and 20 zeros, or one and 23, make the 24 a day line holds.
        std::string line = std::string(label) + "      " + hours;
        for (int h = 0; h < rest; ++h)
            line += " 0";
        return line;
    };
    water.push_back(day("\"M-F\"", "100 100 100 100", 20));  // 400 percent
    water.push_back(day("\"Sat\"", "50 50 50 50", 20));
    water.push_back(day("\"Sun\"", "200", 23));
    entry(water, " 2", 0, 0, 0);  // all days zero: stays zero
    InputHarness h(crlf(profilesWith(2, water)));
    readProfiles(h.input());
    const BLDG& b = h.bldg();
    // Kind 2 days are scaled so that M-F sums to 1 and the other days keep their ratio to it:
    // Saturday's and Sunday's 200 against M-F's 400 give 0.5.
    float sums[4] = {};
    for (int d = 1; d <= 3; ++d)
        for (int hr = 1; hr <= 24; ++hr)
            sums[d] += b.PROF[2][1][hr][d];
    EXPECT_FLOAT_EQ(sums[1], 1.0f);
    EXPECT_FLOAT_EQ(sums[2], 0.5f);
    EXPECT_FLOAT_EQ(sums[3], 0.5f);
    // The all-zero entry checks for 0 rather than NaN, which dividing by its zero total would
    // give.
    for (int hr = 1; hr <= 24; ++hr) {
        EXPECT_EQ(b.PROF[2][2][hr][1], 0.0f);
        EXPECT_FALSE(std::isnan(b.PROF[2][2][hr][1]));
    }
}

TEST(InputProfiles, ErrorMessages)
{
    std::vector<std::string> wrongKeyword = profilesWith(1, {});
    // Index 1 is the profile keyword line, after the leading "9999".
    wrongKeyword[1] = "PRFL";
    std::vector<std::string> outside;
    entry(outside, " 1", 50, 50, 50);
    entry(outside, "13", 90, 90, 90);
    std::vector<std::string> tooMany;
    for (int n = 1; n <= 14; ++n)
        entry(tooMany, (n < 10 ? " " : "") + std::to_string(n), 10, 10, 10);
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char* message;
    };
    const Case cases[] = {
        {"keyword", wrongKeyword, "   ** ERROR ** PRFL IS WRONG KEYWORD;  SHOULD BE PROF\r\n"},
        {"number outside 1 to 12", profilesWith(3, outside),
         "   ** ERROR ** PROFILE NO.  13 IS OUTSIDE 1 TO 12; THIS PROFILE IS NOT USED."},
        {"more than twelve", profilesWith(4, tooMany),
         "   ** ERROR ** MORE THAN 12 PROFILES OF THIS KIND; THE FURTHER PROFILES ARE NOT USED."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputHarness h(crlf(c.lines));
        readProfiles(h.input());
        EXPECT_NE(h.monitor().find(c.message), std::string::npos) << h.monitor();
        EXPECT_EQ(h.bldg().NERR, 1);
        EXPECT_EQ(h.input().nextLine(), "ZONES");  // the section stays in step
    }
    // Profile 13 does not overwrite set 1.
    InputHarness h(crlf(profilesWith(3, outside)));
    readProfiles(h.input());
    // The rejected entry 13 leaves profile 1's 0.5 in place, and PNUM's second slot stays 0.
    EXPECT_FLOAT_EQ(h.bldg().PROF[3][1][1][1], 0.5f);
    EXPECT_EQ(h.bldg().PNUM[3][2], 0);
}

// The profile editor offers slots 1 to 12, and the project file writes slots 10 to 12 as "10" to
// "12" in the entry's two columns: the engine holds a set for each of them.
TEST(InputProfiles, EverySlotOfTheProfileEditorHasASet)
{
    std::vector<std::string> lights;
    for (int n = 1; n <= 12; ++n)
        entry(lights, (n < 10 ? " " : "") + std::to_string(n), 5 * n, 0, 0);
    InputHarness h(crlf(profilesWith(3, lights)));
    readProfiles(h.input());
    const BLDG& b = h.bldg();
    EXPECT_EQ(b.NERR, 0) << h.monitor();
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(b.PNUM[3][n], n);
        EXPECT_FLOAT_EQ(b.PROF[3][n][1][1], 0.05f * static_cast<float>(n));
    }
    EXPECT_EQ(h.input().nextLine(), "ZONES");  // the kind's "99" after its twelve entries is taken
}

// A day line holds the day's 24 hours: a short one lost hours, which are not taken as 0.
TEST(InputProfiles, ShortDayLinesAndUnreadableEntries)
{
    // The M-F line has 10 hours; Sat and Sun have the full 24.
    std::vector<std::string> lines{" 1  \"Name\"", dayLine("\"M-F\"", 40, 10), dayLine("\"Sat\"", 40),
                                   dayLine("\"Sun\"", 40)};
    InputHarness h(crlf(profilesWith(1, lines)));
    try {
        readProfiles(h.input());
        FAIL() << "a day of 10 hours was taken";
    } catch (const EngineStop& stop) {
        EXPECT_NE(stop.message.find(" holds 10 numbers where 24 belong (the hours of the day)."), std::string::npos)
            << stop.message;
    }

    // "x1" in the number columns is unreadable and stops the run too.
    std::vector<std::string> bad{"x1  \"Name\""};
    InputHarness u(crlf(profilesWith(1, bad)));
    EXPECT_THROW(readProfiles(u.input()), EngineStop);
}

// An entry's profile number is its columns 1 and 2: a number that runs on past them (" 4.2.4",
// "12.5", " 1,5") was read as the digits in its field, another profile, where the desktop program
// refuses the line. It stops the run naming the line and the columns; an entry written as the
// project file writes it is read.
TEST(InputProfiles, AnEntrysNumberEndsWithColumnTwo)
{
    const struct {
        const char* number;
        const char* told;
    } cases[] = {
        {" 4.2.4", "columns 2-6: \"4.2.4\" runs past column 2, where the profile number's field ends."},
        {"12.5", "columns 1-4: \"12.5\" runs past column 2, where the profile number's field ends."},
        {" 1,5", "columns 2-4: \"1,5\" runs past column 2, where the profile number's field ends."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        std::vector<std::string> lines;
        entry(lines, c.number, 50, 50, 50);
        InputHarness h(crlf(profilesWith(1, lines)));
        try {
            readProfiles(h.input());
            ADD_FAILURE() << "read as profile " << h.bldg().PNUM[1][1];
        } catch (const EngineStop& stop) {
            EXPECT_NE(stop.message.find("Kcalc$.inp line 4, " + std::string(c.told)), std::string::npos) << stop.message;
        }
    }
    std::vector<std::string> written;
    // " 4" and "12" fill exactly the two columns and read as 4 and 12.
    entry(written, " 4", 50, 50, 50);
    entry(written, "12", 60, 60, 60);
    InputHarness h(crlf(profilesWith(1, written)));
    readProfiles(h.input());
    EXPECT_EQ(h.bldg().PNUM[1][1], 4);
    EXPECT_EQ(h.bldg().PNUM[1][2], 12);
    EXPECT_EQ(h.bldg().NERR, 0);
}

// --- Zones, surfaces and sketch -------------------------------------------------------------

struct ZoneInput {
    // "99  " closes the profile section read before and "ZONES" is the keyword; zone() adds a zone
    // block, its surface blocks and the closing "9999".
    std::vector<std::string> lines{"99  ", "ZONES"};
    void zone(const testing::KeyedBlock& zone, const std::vector<testing::KeyedBlock>& surfaces)
    {
        zone.appendTo(lines);
        for (const auto& s : surfaces)
            s.appendTo(lines);
        lines.push_back("9999");
    }
};

// Input section 7 as the main program reads it: the keyword, then the zones.
void readZoneSection(InputContext& input)
{
    readZoneKeyword(input);
    readZones(input);
}

void withWindowAssembly(InputHarness& h)
{
    // One window assembly with I.D. 1, the Window ID every surfaceBlock uses, gives those surfaces
    // a transmittance of 0.6 to take.
    h.bldg().NGLAS = 1;
    h.bldg().GID[1] = 1;
    h.bldg().GVT[1] = 0.6f;
}

TEST(InputZones, ZoneValuesAndLoads)
{
    struct Case {
        const char* number;
        const char* outdoorAir;
        int level, zone;
        float outdoorLoad;
        int flag;
    };
    // "2-3" is level 2, zone 3. CP15 with 10 people gives 150 and CS.1 on the floor area of 1000
    // gives 100, both flagged 1; PA20 gives 0.2 and flag 0; lower-case "cp15" gives 0; a bare 15
    // is taken like CP15.
    const Case cases[] = {
        {"2-3", "CP15", 2, 3, 150.0f, 1},  {"1-12", "CS.1", 1, 12, 100.0f, 1},
        {"1-1", "PA20", 1, 1, 0.2f, 0},   {"1-1", "cp15", 1, 1, 0.0f, 0},
        {"1-1", "15", 1, 1, 150.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outdoorAir);
        ZoneInput in;
        // Each case also sets daylighting to " yes", which gives 'Y' and sets the context's DAYLIT
        // to 1.
        in.zone(testing::zoneBlock(c.number).set("OA CFM    ", c.outdoorAir).set("Daylight  ", " yes"), {});
        in.lines.push_back("BUILDING MATRIX");
        InputHarness h(crlf(in.lines));
        readZoneSection(h.input());
        const BLDG& b = h.bldg();
        ASSERT_EQ(b.NZONE, 1);
        EXPECT_EQ(b.ZLEV[1], c.level);
        EXPECT_EQ(b.ZNUM[1], c.zone);
        EXPECT_FLOAT_EQ(b.ZLOAD[kOutdoorAirUse][1], c.outdoorLoad);
        EXPECT_EQ(b.ZOAFLG[1], c.flag);
        EXPECT_FLOAT_EQ(b.ZLOAD[kPeopleUse][1], 10.0f);
        EXPECT_FLOAT_EQ(b.ZLOAD[kHotWaterUse][1], 10.0f);
        EXPECT_FLOAT_EQ(b.ZLOAD[kLightingUse][1], 1.2f);
        EXPECT_FLOAT_EQ(b.ZRECP[1], 0.75f);
        EXPECT_EQ(b.ZDAYL[1], 'Y');
        EXPECT_EQ(b.ZNVENT[1], 'N');
        EXPECT_EQ(h.input().DAYLIT, 1);
        // Zone names are padded to 20 characters.
        EXPECT_EQ(b.ZNAME[1].size(), 20u);
        EXPECT_NE(h.monitor().find("Completed zone input for   1 zones. "), std::string::npos);
    }
}

TEST(InputZones, SurfaceValues)
{
    ZoneInput in;
    // Five surfaces: three shading devices, a value without a letter on a wall of slope 0, a blind
    // with diffuse transmittance, a roof of zero wall area, and a shading line led by a bare "N".
    in.zone(testing::zoneBlock("1-1"),
            {testing::surfaceBlock().set("Ext. Shd. ", " R.2 L.2 T0.5"),
             testing::surfaceBlock().set("Ext. Shd. ", " .6").set("Rf/Wl Slp ", " 0 "),
             testing::surfaceBlock().set("Ven. Blnd ", " 5 ").set("DiffTrans ", " 2 "),
             testing::surfaceBlock().set("Surf Exp. ", " 6 ").set("Rf/Wl Slp ", " 0 ").set("Wall Area ", " 0 "),
             testing::surfaceBlock().set("Ext. Shd. ", " N R.2 T.5")});
    in.lines.push_back("BUILDING MATRIX");
    InputHarness h(crlf(in.lines));
    withWindowAssembly(h);
    readZoneSection(h.input());
    const BLDG& b = h.bldg();
    // The fourth surface is kept despite its wall area of 0 because its window area is 100.
    ASSERT_EQ(b.ZLAST[1], 5);
    // Each device takes the number of its own word: a letter without one ("N", as the zone
    // editor takes it) is 0, where the overhang's .5 went to the fin and the overhang had none.
    const char letters[] = {'N', 'R', 'T'};
    const float values[] = {0.0f, 0.2f, 0.5f};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(b.SSHADE[i][5], letters[i - 1]);
        EXPECT_FLOAT_EQ(b.SSHDIM[i][5], values[i - 1]);
    }
    // In " R.2 L.2 T0.5" the first device is R and the third T with 0.5.
    EXPECT_EQ(b.SSHADE[1][1], 'R');
    EXPECT_EQ(b.SSHADE[3][1], 'T');
    EXPECT_FLOAT_EQ(b.SSHDIM[3][1], 0.5f);
    EXPECT_FLOAT_EQ(b.SOHPRJ[1], 2.0f);
    EXPECT_EQ(b.SDLCOD[1], 'H');
    EXPECT_FLOAT_EQ(b.SDIFT[1], 1.0f);  // 0 becomes 1
    EXPECT_EQ(b.SSHADE[1][2], ' ');  // a value without its letter: read, and an input error
    EXPECT_FLOAT_EQ(b.SSHDIM[1][2], 0.6f);
    // Only surface 2 is an error, so NERR is 1.
    EXPECT_EQ(b.NERR, 1);
    EXPECT_NE(h.monitor().find("WALL NO. 2 OF ZONE 1-1 \"Office 1-1\": SHADING DEVICE 1 \" \" 0.6: THE LETTER IS NONE "
                               "OF N, F, T, L AND R"),
              std::string::npos)
        << h.monitor();
    EXPECT_EQ(b.SDLCOD[2], ' ');
    EXPECT_FLOAT_EQ(b.SSIN[2], 1.0f);  // wall slope 0 becomes 90
    EXPECT_NEAR(b.SCOS[2], 0.0f, 1e-3f);
    // Ven. Blnd 5 with DiffTrans 2 gives code 'L', SLSPAR 2 and SDIFT 1, and SLSVT takes the
    // window assembly's 0.6.
    EXPECT_EQ(b.SDLCOD[3], 'L');
    EXPECT_FLOAT_EQ(b.SLSPAR[3], 2.0f);
    EXPECT_FLOAT_EQ(b.SDIFT[3], 1.0f);
    EXPECT_FLOAT_EQ(b.SLSREF[3], 0.9f);
    EXPECT_FLOAT_EQ(b.SLSVT[3], 0.6f);
    EXPECT_FLOAT_EQ(b.SOHPRJ[3], 0.0f);
    EXPECT_FLOAT_EQ(b.SSIN[4], 0.0f);  // a roof stays flat
    EXPECT_FLOAT_EQ(b.SCOS[4], 1.0f);
    EXPECT_EQ(b.SSWB[1], 'B');
}

// A shading line of fewer than three devices gives none for the missing ones, and a device's number
// follows the one rule for numbers: "T+.5" is read as "T+0.5" and "T.5" are.
TEST(InputZones, ShadingDevicesAreALetterAndANumberEach)
{
    // A missing third device is ' ' with 0, and an empty line gives three of them, neither an
    // error; the leading + of "+.5" is accepted.
    const struct {
        const char* line;
        char letters[3];
        float values[3];
    } cases[] = {
        {" N0. N0.", {'N', 'N', ' '}, {0.0f, 0.0f, 0.0f}},
        {" N0. N0. T+.5", {'N', 'N', 'T'}, {0.0f, 0.0f, 0.5f}},
        {" N0. N0. T+0.5", {'N', 'N', 'T'}, {0.0f, 0.0f, 0.5f}},
        {" R.2 L+.25 T.5", {'R', 'L', 'T'}, {0.2f, 0.25f, 0.5f}},
        {"", {' ', ' ', ' '}, {0.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ZoneInput in;
        in.zone(testing::zoneBlock("1-1"), {testing::surfaceBlock().set("Ext. Shd. ", c.line)});
        in.lines.push_back("BUILDING MATRIX");
        InputHarness h(crlf(in.lines));
        withWindowAssembly(h);
        readZoneSection(h.input());
        const BLDG& b = h.bldg();
        ASSERT_EQ(b.ZLAST[1], 1);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(b.SSHADE[i][1], c.letters[i - 1]);
            EXPECT_FLOAT_EQ(b.SSHDIM[i][1], c.values[i - 1]);
        }
        EXPECT_EQ(b.NERR, 0) << h.monitor();
    }
}

TEST(InputZones, DroppedZonesAndSurfaces)
{
    ZoneInput in;
    // Zone 1-2 has floor area 0 and is dropped; zone 1-3's first surface, with zero wall and
    // window area, is dropped.
    in.zone(testing::zoneBlock("1-1"), {testing::surfaceBlock()});
    in.zone(testing::zoneBlock("1-2", "0"), {testing::surfaceBlock()});
    in.zone(testing::zoneBlock("1-3"),
            {testing::surfaceBlock().set("Wall Area ", " 0 ").set("Win. Area ", " 0 "), testing::surfaceBlock()});
    in.lines.push_back("BUILDING MATRIX");
    InputHarness h(crlf(in.lines));
    readZoneSection(h.input());
    const BLDG& b = h.bldg();
    // ZNUM[2] is 3, so the kept zone keeps its own number; ZLAST holds each zone's last surface as
    // a running index, 1 for zone 1 and 2 for the next.
    EXPECT_EQ(b.NZONE, 2);
    EXPECT_EQ(b.ZNUM[2], 3);
    EXPECT_EQ(b.ZLAST[1], 1);
    EXPECT_EQ(b.ZLAST[2], 2);
    const std::string monitor = h.monitor();
    // Each zone or surface read is reported by the slot it goes into, and a dropped one leaves its
    // slot free: zone 2 is reported twice and wall 2 three times.
    EXPECT_EQ(count(monitor, "zone   2 read successfully."), 2u);
    EXPECT_EQ(count(monitor, "wall   2 read successfully."), 3u);
    EXPECT_EQ(h.run().runctl.IPAGE, 1 + 3);  // zone slots 1, 2 and the end
}

TEST(InputZones, SketchMultipliersAndHeights)
{
    ZoneInput in;
    in.zone(testing::zoneBlock("1-2"), {});
    in.zone(testing::zoneBlock("2-1"), {});
    in.zone(testing::zoneBlock("3-1"), {});
    in.lines.push_back("BUILDING MATRIX");
    testing::sketchLevel(in.lines, "3", "12.5", 25);
    testing::sketchLevel(in.lines, "1.", "10", 10);  // an older level block of 10 zone lines
    InputHarness h(crlf(in.lines));
    readZoneSection(h.input());
    const BLDG& b = h.bldg();
    // Zone 1-2 takes level 1's 3 floors and 12.5 height; zone 2-1 takes level 2's floors of "1."
    // and 10.
    EXPECT_EQ(b.ZMULT[1], 3);
    EXPECT_FLOAT_EQ(b.ZHGT[1], 12.5f);
    EXPECT_EQ(b.ZMULT[2], 1);
    EXPECT_FLOAT_EQ(b.ZHGT[2], 10.0f);
    EXPECT_EQ(b.ZMULT[3], 0);  // no level 3 in the sketch
    EXPECT_EQ(b.ZHGT[3], 0.0f);

    ZoneInput none;
    none.zone(testing::zoneBlock("1-1"), {});
    none.lines.push_back("BUILDING MATRIX");
    // A line other than a sketch level after the matrix keyword gives no sketch and leaves the
    // multiplier 0.
    none.lines.push_back("something else");
    InputHarness n(crlf(none.lines));
    readZoneSection(n.input());
    EXPECT_EQ(n.bldg().ZMULT[1], 0);
}

TEST(InputZones, SketchCutShort)
{
    // The sketch may end at any line but the two level values (floors and room height).
    ZoneInput in;
    in.zone(testing::zoneBlock("1-1"), {});
    in.lines.push_back("BUILDING MATRIX");
    std::vector<std::string> level;
    testing::sketchLevel(level, "2", "11", 1);
    struct Case {
        std::size_t sketchLines;
        bool stops;
    };
    // A level runs grid, rotation, floors, height, floor area, section area, a zone line and three
    // rows. Ending after one line passes and ending after rotation or floors stops; from the
    // height on it passes, but the multiplier stays 0 until the zone line, the seventh, is read,
    // when it is 2.
    const Case cases[] = {{1, false}, {2, true}, {3, true}, {4, false}, {5, false}, {7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sketchLines);
        std::vector<std::string> lines = in.lines;
        lines.insert(lines.end(), level.begin(), level.begin() + static_cast<long>(c.sketchLines));
        InputHarness h(crlf(lines));
        if (c.stops) {
            EXPECT_THROW(readZoneSection(h.input()), EngineStop);
            continue;
        }
        EXPECT_NO_THROW(readZoneSection(h.input()));
        EXPECT_EQ(h.bldg().ZMULT[1], c.sketchLines == 7 ? 2 : 0);
    }
}

TEST(InputZones, ErrorMessagesAndLimits)
{
    ZoneInput wrong;
    wrong.lines[1] = "ZONS";
    wrong.lines.push_back("BUILDING MATRIX");

    ZoneInput manyZones;
    // 100 zones, two more than the 98 kept.
    for (int z = 1; z <= 100; ++z)
        manyZones.zone(testing::zoneBlock("1-" + std::to_string(z)), {});
    manyZones.lines.push_back("BUILDING MATRIX");

    ZoneInput manySurfaces;
    // Three zones of 150 surfaces make 450; 400 are kept and all three zones are still read.
    for (int z = 1; z <= 3; ++z)
        manySurfaces.zone(testing::zoneBlock("1-" + std::to_string(z)),
                          std::vector<testing::KeyedBlock>(150, testing::surfaceBlock()));
    manySurfaces.lines.push_back("BUILDING MATRIX");

    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char* message;
        int zones;
        int lastSurface;
    };
    const Case cases[] = {
        {"keyword", wrong.lines, "   ** ERROR ** ZONS IS WRONG KEYWORD;  SHOULD BE ZONE\r\n", 0, 0},
        {"more than 98 zones", manyZones.lines, "   ** ERROR ** MORE THAN 98 ZONES;   2 FURTHER ZONES ARE NOT READ.",
         98, 0},
        {"more than 400 surfaces", manySurfaces.lines,
         "   ** ERROR ** MORE THAN 400 SURFACES; THE FURTHER SURFACES ARE NOT READ.", 3, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputHarness h(crlf(c.lines));
        readZoneSection(h.input());
        EXPECT_NE(h.monitor().find(c.message), std::string::npos);
        EXPECT_EQ(h.bldg().NERR, 1);
        EXPECT_EQ(h.bldg().NZONE, c.zones);
        // With no zone read, NZONE is 0 and ZLAST[0] is expected to be 0.
        EXPECT_EQ(h.bldg().ZLAST[h.bldg().NZONE], c.lastSurface);
    }
}

TEST(InputZones, UnreadableOrEarlyEnd)
{
    ZoneInput letters;
    // "1000 ft2" puts letters in a number field; the second input ends with no "BUILDING MATRIX"
    // line. Both stop the run.
    letters.zone(testing::zoneBlock("1-1").set("Flr. Area ", "1000 ft2"), {});
    ZoneInput early;
    early.zone(testing::zoneBlock("1-1"), {});  // no "BUILDING MATRIX"
    for (const auto& lines : {letters.lines, early.lines}) {
        InputHarness h(crlf(lines));
        EXPECT_THROW(readZoneSection(h.input()), EngineStop);
    }
}

// The shipped sample and the engine inputs of both samples read as their text says: every number
// the tightened fields take (a zone's floor area, infiltration and SEER, a surface's area and
// shading values, each month's statistics, the design temperatures and demand steps) is the number
// written, so nothing of them is refused or read otherwise than before.
TEST(InputSamples, EveryNumberReadsAsWritten)
{
    // The numbers of the lines whose first columns hold `key`, taken from column `column` on.
    auto written = [](const std::string& text, const std::string& key, std::size_t column = 11) {
        // Each word is parsed from its first sign, digit or point, so shading words lose their
        // letter ("R.2" gives 0.2, "N0." gives 0); column is 1-based, and 11 is where a
        // ten-character key's value begins.
        std::vector<std::vector<float>> values;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.compare(0, key.size(), key) != 0)
                continue;
            std::istringstream words(line.substr(column - 1));
            values.emplace_back();
            for (std::string word; words >> word;)
                values.back().push_back(std::stof(word.substr(word.find_first_of("+-.0123456789"))));
        }
        return values;
    };
    const std::filesystem::path samples[] = {std::filesystem::path(SOURCE_DIR) / "data/sample/Office-Miami.inp",
                                             testsupport::fixtureFile("engine-loads/Office-Miami.inp"),
                                             testsupport::fixtureFile("engine-loads/School-Minneapolis.inp")};
    for (const std::filesystem::path& sample : samples) {
        SCOPED_TRACE(sample.string());
        const std::string text = testsupport::readFile(sample);
        InputHarness h(text);
        InputContext& input = h.input();
        readProjectAndWeather(input);
        if (readEconomics(input))
            readDemandSteps(input);
        readWallAssemblies(input);
        readWindowAssemblies(input);
        readProfiles(input);
        readZoneKeyword(input);
        readZones(input);
        // No sample may produce an error on the monitor.
        EXPECT_EQ(h.monitor().find("ERROR"), std::string::npos) << h.monitor();

        const BLDG& b = h.bldg();
        const auto areas = written(text, "Flr. Area ");
        const auto infiltration = written(text, "Inf. Rate ");
        const auto seer = written(text, "Cool SEER ");
        // There is one "Flr. Area " line per zone, so their count must equal NZONE; zone z matches
        // line z - 1.
        ASSERT_EQ(static_cast<std::size_t>(b.NZONE), areas.size());
        for (int z = 1; z <= b.NZONE; ++z) {
            const auto k = static_cast<std::size_t>(z - 1);
            // Exact float equality: the reader must give the very float std::stof gives for the
            // same text.
            EXPECT_EQ(b.ZAREA[z], areas[k].at(0));
            EXPECT_EQ(b.ZINF[z], infiltration[k].at(0));
            EXPECT_EQ(b.ZSEER[z], seer[k].at(0));
        }
        const auto surfaceAreas = written(text, "Wall Area ");
        const auto shading = written(text, "Ext. Shd. ");
        // ZLAST of the last zone is the total surface count.
        ASSERT_EQ(static_cast<std::size_t>(b.ZLAST[b.NZONE]), surfaceAreas.size());
        for (int s = 1; s <= b.ZLAST[b.NZONE]; ++s) {
            const auto k = static_cast<std::size_t>(s - 1);
            EXPECT_EQ(b.SAREA[s], surfaceAreas[k].at(0));
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(b.SSHDIM[i][s], shading[k].at(static_cast<std::size_t>(i - 1)));
        }

        const RunState& run = h.run();
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(run.wxstat.TAVG[m], std::stof(text.substr(text.find("DB Ave:") + 10 + 6 * (m - 1), 6)));
        const auto design = written(text, "DesTemps: ").at(0);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(run.wxstat.DESTMP[i], design.at(static_cast<std::size_t>(i - 1)));
        const auto steps = written(text, "DemChgRate");
        // The rate line holds kW and charge pairs, so its count of numbers halves to the step
        // count; a project without the line has no steps.
        ASSERT_EQ(static_cast<std::size_t>(run.econ.NDSTEP), steps.empty() ? 0u : steps[0].size() / 2);
        for (int k = 1; k <= run.econ.NDSTEP; ++k) {
            // Step k takes numbers 2k-2 and 2k-1, so step 2 takes the third and fourth.
            EXPECT_EQ(run.econ.DSTEP[k], steps[0].at(static_cast<std::size_t>(2 * k - 2)));
            EXPECT_EQ(run.econ.DRATE[k], steps[0].at(static_cast<std::size_t>(2 * k - 1)));
        }
    }
}

}  // namespace
}  // namespace tarv
