// The results file's front matter: the line-building rules, the page frame and numbering, the
// period, project, weather, economics and catalog pages, and sections I and II.
#include "gui/results/results_fixture.h"
#include "results/front_matter.h"
#include "results/report_text.h"
#include "support/files.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace haldrix::test {
namespace {

using results::FrontMatterOutcome;
using results::FrontMatterRun;
using results::ReportText;

std::vector<std::string> frontMatter(ProjectModel& m, const FrontMatterRun& run = ResultsApp::run())
{
    return results::frontMatterLines(m, run);
}

// The line that begins with `start`, or "" when none does.
std::string lineStarting(const std::vector<std::string>& lines, const std::string& start, std::size_t from = 0)
{
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].compare(0, start.size(), start) == 0)
            return lines[i];
    return {};
}

std::size_t indexOf(const std::vector<std::string>& lines, const std::string& start)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].compare(0, start.size(), start) == 0)
            return i;
    return lines.size();
}

bool contains(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

std::vector<int> pageNumbers(const std::vector<std::string>& lines)
{
    std::vector<int> pages;
    for (const std::string& line : lines)
        if (line.size() > 114 && line.compare(114, 9, "... PAGE ") == 0)
            pages.push_back(std::stoi(line.substr(123)));
    return pages;
}

// ---- Line building -----------------------------------------------------------------------------

TEST(ReportText, BuildsLinesByTheLineRules)
{
    struct Case {
        const char* what;
        std::vector<std::string> expected;
        void (*build)(ReportText&);
    };
    const Case cases[] = {
        {"a column ahead is reached with blanks", {"abc x"}, [](ReportText& t) { t.text("abc").col(5).text("x").end(); }},
        {"the column right after the text adds nothing", {"abcx"}, [](ReportText& t) { t.text("abc").col(4).text("x").end(); }},
        {"a column already passed ends the line", {"abcdef", "   x"},
         [](ReportText& t) { t.text("abcdef").col(4).text("x").end(); }},
        {"a number item is its signed text and a blank", {" 2 -1.5  .5 "},
         [](ReportText& t) { t.number(2).number(-1.5).number(.5).end(); }},
        {"right-aligned texts", {"   12123456"}, [](ReportText& t) { t.right("12", 5).right("123456", 3).end(); }},
        {"a step without items is an empty line", {"", "\f"}, [](ReportText& t) { t.end().formFeed(); }},
    };
    for (const Case& c : cases) {
        ReportText text;
        c.build(text);
        EXPECT_EQ(text.lines(), c.expected) << c.what;
    }
}

// ---- Pages -------------------------------------------------------------------------------------

// A run is dated on the desktop's pages as on the engine's: "Date of Run:" and the date from the
// same columns, the day, hour and minute in two columns each, the month in capitals.
TEST(FrontMatter, DatesTheRunAsTheEnginesPagesDo)
{
    const struct {
        int year, month, day, hour, minute;
        const char* text;
    } cases[] = {
        {2026, 12, 14, 8, 12, "14 DEC 2026,  8:12"},
        {2026, 3, 7, 14, 7, " 7 MAR 2026, 14: 7"},
        {2027, 1, 1, 0, 0, " 1 JAN 2027,  0: 0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(results::reportRunDate(c.year, c.month, c.day, c.hour, c.minute), c.text) << c.text;

    ResultsApp app;
    ProjectModel m = reportableProject(app);
    FrontMatterRun run = ResultsApp::run();
    run.runDate = results::reportRunDate(2026, 12, 13, 10, 5);
    const std::vector<std::string> lines = frontMatter(m, run);
    std::vector<std::string> engine;
    pageHeader(engine, sampleYear());
    const std::string header = lineStarting(lines, "    WEATHER YR.:");
    ASSERT_GT(header.size(), 74u);
    EXPECT_EQ(header.substr(74), engine[3].substr(74));
    EXPECT_EQ(lineStarting(lines, " DATE:"), " DATE:         " + run.runDate);
}

TEST(FrontMatter, NumbersItsPagesWithAndWithoutTheLightShelfListing)
{
    ResultsApp app;
    ProjectModel m = reportableProject(app);
    std::vector<std::string> lines = frontMatter(m);
    // Economics 2, catalogs 3, section I 4, the two zone pages 5 and 6.
    EXPECT_EQ(pageNumbers(lines), (std::vector<int>{2, 3, 4, 5, 6}));
    const std::size_t sectionOne = indexOf(lines, "I.  P R O J E C T");
    ASSERT_LT(sectionOne, lines.size());
    EXPECT_NE(lines[sectionOne - 2].find("PAGE  4 ..."), std::string::npos);
    EXPECT_EQ(lines, frontMatter(m)) << "a second run gives the same pages";

    m.session.daylightingUsed = 1;
    lines = frontMatter(m);
    EXPECT_EQ(pageNumbers(lines), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(lineStarting(lines, "    SHELF1 "), "    SHELF1   1.0   2.0");
    EXPECT_TRUE(contains(lines, "    SHELF66 "));
    EXPECT_FALSE(contains(lines, "    SHELF67 "));
}

TEST(FrontMatter, BannerAndPeriodSummary)
{
    ResultsApp app;
    ProjectModel m = reportableProject(app);
    struct Case {
        int weatherSource;
        std::vector<std::string> skipped;
        int weekday;
        std::vector<std::string> expected;  // the summary's lines from its period line on
    };
    const std::string c50(49, ' ');
    const Case cases[] = {
        {0, {}, 3, {c50 + "Simulation period is: 1-Jan to 31-Dec.", c50 + "Weeks per month simulated will be 4.", "",
                    c50 + "Year 2019 begins on Tuesday."}},
        {2, {"Mar"}, 1, {c50 + "This run uses real weather data recorded", c50 + "for the period of 1-Jan to 31-Dec.",
                         c50 + "Weeks per month simulated will be 4.", std::string(29, ' ') + "Unoccupied months are: Mar.",
                         "", c50 + "Year 2019 begins on Sunday."}},
        {0, {"Jul", "Aug"}, 0, {c50 + "Simulation period is: 1-Jan to 31-Dec.", c50 + "Weeks per month simulated will be 4.",
                                std::string(29, ' ') + "Unoccupied months are: Jul, Aug.", "", c50 + "Year 2019 begins on ."}},
    };
    for (const Case& c : cases) {
        FrontMatterRun run = ResultsApp::run();
        run.weatherSource = c.weatherSource;
        run.skippedMonths = c.skipped;
        run.firstWeekday = c.weekday;
        const std::vector<std::string> lines = frontMatter(m, run);
        EXPECT_EQ(lines[0], std::string(132, '='));
        EXPECT_EQ(lines[2], std::string(27, ' ') + "HALDRIX-10   (B U I L D I N G   E N E R G Y   S I M U L A T I O N   S O F T W A R E)");
        EXPECT_EQ(lines[4], std::string(49, ' ') + "*** Simulation Engine Version 10.8 ***");
        EXPECT_EQ(lines[7], std::string(49, ' ') + "                ---");
        EXPECT_EQ(lines[10], std::string(49, ' ') + " ");
        EXPECT_EQ(lines[12], "");
        const std::size_t first = indexOf(lines, c50 + (c.weatherSource > 0 ? "This run" : "Simulation period"));
        ASSERT_LT(first + c.expected.size(), lines.size());
        EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(first),
                                           lines.begin() + static_cast<long>(first + c.expected.size())),
                  c.expected);
        EXPECT_EQ(lines[first + c.expected.size()], "\f") << "the page ends with the summary";
    }
}

TEST(FrontMatter, ProjectAndWeatherPage)
{
    ResultsApp app;
    ProjectModel m = reportableProject(app);
    m.identity.projectInfo[ProjectInfoField::Location] = "A city with a very long name, Some Place";
    std::vector<std::string> lines = frontMatter(m);
    EXPECT_EQ(lineStarting(lines, " ANALYSIS FOR: "), " ANALYSIS FOR: Test Office");
    EXPECT_TRUE(contains(lines, std::string(15, ' ') + "A city with a very long name, Some Place"));
    EXPECT_EQ(lineStarting(lines, " ENERGY CODE:"), " ENERGY CODE:  90.1-2016 (Latest Version)");
    const std::string location = lineStarting(lines, "   LOCATION: ");
    EXPECT_EQ(location.substr(0, 46), "   LOCATION: A city with a very long name, So ");
    EXPECT_EQ(location.substr(46, 15), " 25.8N DEG.LAT.");
    EXPECT_EQ(location.substr(101), "     7 FT. ABOVE SEA LEVEL");
    // The weather line and, thirteen lines after it, the units.
    const std::size_t weather = indexOf(lines, "   WEATHER INPUT DATA:");
    ASSERT_LT(weather + 13, lines.size());
    EXPECT_EQ(lines[weather].substr(48, 6), "HDD = ");
    EXPECT_EQ(lines[weather + 13].substr(10, 6), "SQ.FT.");

    struct Elevation {
        const char* field;
        const char* shown;
    };
    for (const Elevation& e : {Elevation{"  1000", "  1000"}, Elevation{"  8.25", "   8.3"}}) {
        m.weather.weatherBlock[2] = std::string(57, ' ') + " 25.8 80.27    75" + e.field;
        lines = frontMatter(m);
        EXPECT_EQ(lineStarting(lines, "   LOCATION: ").substr(101, 6), e.shown) << e.field;
    }

    m.identity.unitSystem = UnitSystem::SI;
    lines = frontMatter(m);
    EXPECT_EQ(lineStarting(lines, "   LOCATION: ").substr(107), " M.  ABOVE SEA LEVEL");
    // An SI weather block holds the daily solar radiation in kilojoules per square metre, as the
    // weather form says ("WATT PER" was printed).
    EXPECT_EQ(lines[indexOf(lines, "   WEATHER INPUT DATA:") + 12], "        AVERAGE DAILY SOLAR KJ PER");
    EXPECT_EQ(lines[indexOf(lines, "   WEATHER INPUT DATA:") + 13].substr(10, 31), "SQ.M. OF HORIZONTAL SURFACE....");
    EXPECT_TRUE(contains(lines, "AVERAGE WIND VELOCITY (M/S)......"));
}

// The station line holds north and west positive; the page gives each value as the forms show it,
// its magnitude with its hemisphere ("-13.5 DEG.LONG." was printed for Berlin), in the columns
// the line always had, the values read as the engine reads them, wherever they stand.
TEST(FrontMatter, TheLocationLineGivesMagnitudesWithTheirHemispheres)
{
    struct Case {
        const char* station;  // columns 58 to 82 of the station line
        const char* shown;    // columns 47 to 100 of the location line
    };
    const Case cases[] = {
        {" 25.8 80.27    75     7", " 25.8N DEG.LAT.   80.27W DEG.LONG.   75W DEG.TIME ZONE"},
        {" 52.5 -13.5   -15  49.1", " 52.5N DEG.LAT.    13.5E DEG.LONG.   15E DEG.TIME ZONE"},
        {"-33.9 -151.2 -150    39", " 33.9S DEG.LAT.   151.2E DEG.LONG.  150E DEG.TIME ZONE"},
        {"\t-33.9\t-151.2\t-150\t39", " 33.9S DEG.LAT.   151.2E DEG.LONG.  150E DEG.TIME ZONE"},
        {" 51.5     0     0    11", " 51.5N DEG.LAT.       0  DEG.LONG.    0  DEG.TIME ZONE"},
    };
    ResultsApp app;
    ProjectModel m = reportableProject(app);
    for (const Case& c : cases) {
        m.weather.weatherBlock[2] = std::string(57, ' ') + c.station;
        const std::string location = lineStarting(frontMatter(m), "   LOCATION: ");
        ASSERT_GE(location.size(), 107u) << c.station;
        EXPECT_EQ(location.substr(46, 54), c.shown) << c.station;
        EXPECT_EQ(location[100], ' ') << c.station << ": a blank before the elevation";
    }
}

TEST(FrontMatter, EconomicsAndCatalogPages)
{
    ResultsApp app;
    ProjectModel m = reportableProject(app);
    std::vector<std::string> lines = frontMatter(m);
    EXPECT_EQ(lineStarting(lines, " HVAC SYSTEMS CATALOG:"),
              " HVAC SYSTEMS CATALOG: Compliant with ASHRAE Standard 90.1-2016 (Latest Version)");
    EXPECT_TRUE(contains(lines, "HVAC catalog of the 90.1 codes"));
    EXPECT_EQ(lineStarting(lines, "      100 kW"), "      100 kW" + std::string(14, ' ') + "$5.5/kW");
    EXPECT_EQ(lineStarting(lines, "    TYPE:"), "    TYPE:        Small Office  2" + std::string(42, ' ') + "SCHEME:        1");

    m.identity.energyCode = EnergyCode::Ashrae189_2017;
    m.economy.demandStepCount = 0;
    m.envelope.wallTypes[3].id.clear();  // a type without an identifier is not listed
    m.envelope.wallTypes[21] = ProjectApp::wallType(21, "Wall type 21");  // slots above 20 never are
    lines = frontMatter(m);
    EXPECT_TRUE(contains(lines, "HVAC catalog of the green code"));
    EXPECT_EQ(lineStarting(lines, "    A demand rate"),
              "    A demand rate schedule was not entered.  Electric costs will be based on  .1 per kWh.");
    EXPECT_TRUE(contains(lines, "Wall type 1"));
    EXPECT_EQ(lineStarting(lines, "          3     Wall type 3"), "");
    EXPECT_FALSE(contains(lines, "Wall type 21"));
    const std::string row = lineStarting(lines, "          1     Wall type 1");
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(row.substr(75), "  .064        .7         8          .3            2.5");
}

// ---- Sections I and II -------------------------------------------------------------------------

// Under the catalog's title, which names the project's energy code, come the shipped table's own
// heading lines: written for the report's reader, they name no other standard and point to no
// file (the notes on the tables' sources are in the Codes folder's README).
TEST(FrontMatter, TheShippedHvacCatalogsHeadingsAreWrittenForTheReportsReader)
{
    ResultsApp app;
    for (const char* table : {"HVAC-Eff-90.txt", "HVAC-Eff-gb.txt"})
        app.write(std::string("Codes/") + table, testsupport::readFile(std::string(SOURCE_DIR) + "/data/Codes/" + table));
    ProjectModel m = reportableProject(app);
    for (const int code :
         {EnergyCode::None, EnergyCode::Ashrae901_2010, EnergyCode::Ashrae901_2016, EnergyCode::Ashrae189_2017}) {
        m.identity.energyCode = code;
        const std::vector<std::string> lines = frontMatter(m);
        const std::size_t title = indexOf(lines, " HVAC SYSTEMS CATALOG: Compliant with ASHRAE Standard ");
        SCOPED_TRACE(title < lines.size() ? lines[title] : "no catalog");
        ASSERT_LT(title + 4, lines.size());
        EXPECT_EQ(lines[title + 1], "HVAC system types with their default efficiencies, costs and heaters");
        EXPECT_EQ(lines[title + 2],
                  "Cooling efficiency (SEER column, Btu/Wh): IPLV of the chiller for chilled-water systems, "
                  "else IEER, SEER or EER");
        EXPECT_EQ(lines[title + 3].substr(0, 17), "No., Description,");
        EXPECT_EQ(lines[title + 4].substr(0, 4), " 1, ");
        for (std::size_t i = title + 1; i <= title + 3; ++i)
            for (const char* word : {"Standard", "ASHRAE", "90.1", "189.1", "README", ".md", ".txt", "see "})
                EXPECT_EQ(lines[i].find(word), std::string::npos) << lines[i];
    }
}

TEST(FrontMatter, SectionOneCountsEveryFloorOfALevelButTheRoofOnce)
{
    ResultsApp app;
    app.write("sketch/bld_mtx.all", "No. of Flrs : 3 \r\nRoom Height : 12.5 \r\n");
    ProjectModel m = reportableProject(app);
    m.sketch.levelCount = 1;
    m.identity.totalFloorArea = 7200;
    const std::vector<std::string> lines = frontMatter(m);
    EXPECT_EQ(m.zoning.zones[1].floorMultiplier, 3);
    EXPECT_EQ(m.sketch.levels[1].repeatFloors, 3);
    EXPECT_FLOAT_EQ(m.sketch.levels[1].ceilingHeight, 12.5f);
    // Zone 1: a wall of 1200 with 300 of glass, a roof of 1200; three floors.
    EXPECT_EQ(lineStarting(lines, "         Roof UA="), "         Roof UA= 76.8 " + std::string(6, ' ') + "Roof A= 1200 " +
                                                            std::string(7, ' ') + "Ur= .064 ");
    EXPECT_EQ(lineStarting(lines, "         Wall UA="), "         Wall UA= 577.8 " + std::string(5, ' ') + "Wall A= 3600 " +
                                                            std::string(7, ' ') + "Uw= .16 ");
    EXPECT_TRUE(contains(lines, "Glass A= 900 "));
    // Lighting 1.5 W per sq.ft. over 1200 sq.ft. of each zone on three floors; 6 people of each
    // zone at 15 cfm a person.
    EXPECT_EQ(lineStarting(lines, "         Total Bldg Watts ="), "         Total Bldg Watts = 10800 ");
    EXPECT_EQ(lineStarting(lines, "         LPD (LtgPwrDens) ="), "         LPD (LtgPwrDens) = 1.5 W/sq.ft.");
    EXPECT_EQ(lineStarting(lines, "         Total Design Cap.="), "         Total Design Cap.= 540 CFM");
    EXPECT_EQ(lineStarting(lines, "         Rate per person  ="), "         Rate per person  = 15 CFM/person");
    // The building data line ends with the number of floors.
    const std::string data = lines[indexOf(lines, "    " + std::string(126, '=')) + 2];
    EXPECT_EQ(data.substr(109), " 3 ");
    // Zone 1's page: its level's ceiling height; its own (one-floor) figures.
    EXPECT_NE(lineStarting(lines, "    ZONE  1-1").find("CEIL.HT.=  12.5 FT"), std::string::npos);
    EXPECT_TRUE(contains(lines, "         Wall UA= 192.6 "));
}

// A glass of 1 or less on a wall of an I-P project is the fraction of the wall the engine takes:
// the report counts and lists the glass it stands for, as it does the same glass held as an area.
TEST(FrontMatter, AGlassFractionIsTheGlassItStandsFor)
{
    ResultsApp app;
    ProjectModel m = reportableProject(app);
    ASSERT_EQ(m.identity.unitSystem, UnitSystem::IP);
    ASSERT_FLOAT_EQ(m.zoning.surfaces[1][1].area, 1200);
    m.zoning.surfaces[1][1].glassArea = 300;
    const std::vector<std::string> asArea = frontMatter(m);
    m.zoning.surfaces[1][1].glassArea = .25f;
    EXPECT_EQ(frontMatter(m), asArea);
    EXPECT_TRUE(contains(asArea, "Glass A= 300 "));
}

TEST(FrontMatter, ZonePages)
{
    ResultsApp app;
    ProjectModel m = reportableProject(app);
    ZoneRecord& zone = m.zoning.zones[1];
    zone.naturalVentilation = "Yes";
    zone.fields[ZoneField::NaturalVentilationRate] = "2.5";
    m.sketch.buildingRotationText = "180";
    m.zoning.surfaces[1][1].orientation = 270;
    m.zoning.zones[2].fields[ZoneField::HvacType] = " 16";  // no such system
    m.zoning.zones[2].fields[ZoneField::OutdoorAir] = "XX15";  // no such basis
    const std::vector<std::string> lines = frontMatter(m);
    const std::string zoneLine = lineStarting(lines, "    ZONE  1-1");
    EXPECT_EQ(zoneLine.substr(38, 25), "NATURAL VENT.= Yes 2.5 CF");
    const std::size_t first = indexOf(lines, "    ZONE  1-1");
    const std::string system = lines[first + 5];
    EXPECT_EQ(system.substr(30, 27), "Packaged VAV w/ reheat   No");
    EXPECT_NE(system.find("GAS"), std::string::npos);
    EXPECT_NE(system.find("Fluorescent Tubular"), std::string::npos);
    // The surface row: the orientation the engine takes (the sketch has turned it by the
    // building's rotation already).
    const std::string surface = lineStarting(lines, "    B  1 Wall type 1");
    ASSERT_FALSE(surface.empty());
    EXPECT_EQ(surface.substr(41, 9), "     270 ");
    EXPECT_EQ(surface.substr(50, 7), "ASPHALT");
    // Zone 2 has no known system and no known outdoor-air basis: no text of zone 1 carries over,
    // and it adds no design outdoor air.
    const std::size_t second = indexOf(lines, "    ZONE  1-2");
    ASSERT_LT(second + 5, lines.size());
    EXPECT_EQ(lines[second + 5].substr(30, 24), std::string(24, ' '));
    EXPECT_EQ(lineStarting(lines, "         Total Design Cap.="), "         Total Design Cap.= 90 CFM");
    EXPECT_EQ(lineStarting(lines, "    VENTILATION RATE: ", second), "    VENTILATION RATE:  = XX15" + std::string(15, ' ') +
                                                                         "Profiles are same as FAN Schedule");
}

// The outdoor air is read as the simulation reads it: a rate without a code is per person, and blanks
// before the code are no part of it, so such a zone adds its design outdoor air and names its unit.
TEST(FrontMatter, OutdoorAirIsReadAsTheSimulationReadsIt)
{
    ResultsApp app;
    const auto pageOf = [&app](const std::string& outdoorAir) {
        ProjectModel m = reportableProject(app);
        m.zoning.zones[2].fields[ZoneField::People] = "4";
        m.zoning.zones[2].fields[ZoneField::OutdoorAir] = outdoorAir;
        const std::vector<std::string> lines = frontMatter(m);
        const std::size_t second = indexOf(lines, "    ZONE  1-2");
        return std::pair{lineStarting(lines, "         Total Design Cap.="),
                         lineStarting(lines, "    VENTILATION RATE: ", second)};
    };
    const auto [total, rate] = pageOf("CP15");
    EXPECT_NE(total, pageOf("XX15").first) << "the zone adds its outdoor air";
    EXPECT_EQ(rate.substr(0, 33), "    VENTILATION RATE: CFM/PERSON ");
    for (const std::string form : {"15", "  CP 15", "CP 15.0"}) {
        SCOPED_TRACE(form);
        const auto [formTotal, formRate] = pageOf(form);
        EXPECT_EQ(formTotal, total);
        EXPECT_EQ(formRate.substr(0, 33), rate.substr(0, 33));
    }
}

// A surface row's type number stands apart from the type's name whatever its digits ("10Slab-on-
// grade" was printed), and the fan's static pressure carries the unit it is held in.
TEST(FrontMatter, ZonePageSurfaceTypesAndStaticPressureReadApart)
{
    ResultsApp app;
    ProjectModel m = reportableProject(app);
    m.envelope.wallTypes[10] = ProjectApp::wallType(10, "Slab-on-grade floor, unheated");
    m.zoning.surfaces[1][1].wallId = 10;
    m.zoning.zones[1].fields[ZoneField::StaticPressure] = " 3";
    std::vector<std::string> lines = frontMatter(m);
    EXPECT_NE(lineStarting(lines, "    B 10 Slab-on-grade floor, unhe"), "");
    EXPECT_NE(lineStarting(lines, "    B  3 Wall type 3"), "") << "a one-digit type keeps its columns";
    const std::size_t first = indexOf(lines, "    ZONE  1-1");
    ASSERT_LT(first + 6, lines.size());
    EXPECT_NE(lines[first + 6].find("S.P.= 3 w.g.)"), std::string::npos) << lines[first + 6];

    m.identity.unitSystem = UnitSystem::SI;
    m.zoning.zones[1].fields[ZoneField::StaticPressure] = " 746";
    lines = frontMatter(m);
    const std::size_t si = indexOf(lines, "    ZONE  1-1");
    ASSERT_LT(si + 6, lines.size());
    EXPECT_NE(lines[si + 6].find("S.P.= 746 Pa)"), std::string::npos) << lines[si + 6];
}

// A rotation of 12.5 degrees reaches the engine in every surface the sketch turned (192.5, 102.5,
// 282.5; the slab and the roof at 0): the zone page shows those, with their fractions, and
// never adds the rotation again (205, 115, 295 and 12 were printed).
TEST(FrontMatter, ZonePageOrientationsAreTheEnginesWithTheirFractions)
{
    struct Case {
        float orientation;
        const char* shown;  // columns 43 to 50, after the opaque area's last digit
    };
    const Case cases[] = {{192.5f, "  192.5 "}, {102.5f, "  102.5 "}, {282.5f, "  282.5 "}, {0.0f, "      0 "},
                          {90.25f, "   90.3 "}, {-337.5f, " -337.5 "}, {359.94f, "  359.9 "}};
    ResultsApp app;
    ProjectModel m = reportableProject(app);
    m.sketch.buildingRotationText = "12.5";
    m.zoning.surfaces[1][1].area = 1534.55f;  // an opaque area of eight characters before it
    for (const Case& c : cases) {
        m.zoning.surfaces[1][1].orientation = c.orientation;
        const std::string surface = lineStarting(frontMatter(m), "    B  1 Wall type 1");
        ASSERT_FALSE(surface.empty());
        EXPECT_EQ(surface.substr(34, 8), " 1234.55") << c.orientation;
        EXPECT_EQ(surface.substr(42, 8), c.shown) << c.orientation;
        EXPECT_EQ(surface.substr(50, 7), "ASPHALT") << c.orientation;
    }
}

TEST(FrontMatter, ZonesInEveryPositionOfTheTableAreReported)
{
    ResultsApp app;
    ProjectModel m = projectWithZones(app, maxZones);
    const std::vector<std::string> lines = frontMatter(m);
    EXPECT_TRUE(contains(lines, "    ZONE  1-100"));
    EXPECT_EQ(pageNumbers(lines).back(), 104);
}

TEST(FrontMatter, AZeroFloorAreaZoneHasNoPageButItsMultiplier)
{
    ResultsApp app;
    ProjectModel m = reportableProject(app);
    m.zoning.zones[2].floorArea = 0;
    m.zoning.zones[2].floorMultiplier = 7;
    const std::vector<std::string> lines = frontMatter(m);
    EXPECT_FALSE(contains(lines, "    ZONE  1-2"));
    EXPECT_EQ(m.zoning.zones[2].floorMultiplier, 1);
}

TEST(WriteResultsFrontMatter, WritesTheFileOnlyWhenItIsComplete)
{
    ResultsApp app;
    ScopedServices services;
    ProjectModel m = reportableProject(app);
    FrontMatterOutcome outcome = results::WriteResultsFrontMatter(m, ResultsApp::run());
    EXPECT_EQ(outcome.status, FrontMatterOutcome::Status::Written);
    EXPECT_EQ(outcome.projectInfoCaption, "Project Information -- Test Office, Miami, Florida90.1-2016 (Latest Version)");
    const std::string written = app.read("temp/kcalc$.out");
    EXPECT_EQ(written, crLfJoined(frontMatter(m)));
    EXPECT_TRUE(services.messages.shown.empty());

    // A profile number that names no library slot: the zone's error, told to the user, and the
    // results file stays as it was.
    m.zoning.zones[2].fields[ZoneField::CoolingStatProfile] = " 13";
    outcome = results::WriteResultsFrontMatter(m, ResultsApp::run());
    EXPECT_EQ(outcome.status, FrontMatterOutcome::Status::ZoneError);
    ASSERT_EQ(services.messages.shown.size(), 2u);
    EXPECT_EQ(services.messages.shown[0].title, "Fatal zone error");
    EXPECT_EQ(services.messages.shown[0].text, "Error No. = 9");
    EXPECT_EQ(services.messages.shown[1].title, "Kind 6 title line profile missing!");
    EXPECT_EQ(services.messages.shown[1].text, "The profile number for Kind 6 title line has not been clicked in zone "
                                               "1-2.  Return to zone description and check profiles.");
    EXPECT_EQ(app.read("temp/kcalc$.out"), written);

    // A shipped file that is missing: the common error message, and the file stays.
    m.zoning.zones[2].fields[ZoneField::CoolingStatProfile] = " 1";
    std::filesystem::remove(app.file("Codes/HVAC-Eff-90.txt"));
    services.messages.shown.clear();
    outcome = results::WriteResultsFrontMatter(m, ResultsApp::run());
    EXPECT_EQ(outcome.status, FrontMatterOutcome::Status::Failed);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].title, "Haldrix Error #  53");
    EXPECT_EQ(app.read("temp/kcalc$.out"), written);
}

}  // namespace
}  // namespace haldrix::test
