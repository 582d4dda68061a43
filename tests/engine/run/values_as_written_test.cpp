// The engine's errors quote a value of its input as the file writes it wherever the number it
// holds would print as another (single precision holds 999999999 as 1e+09, 7.0000005 prints as 7,
// a report format prints 260.04 as 260.0), on every kind of line: the project's keyed values, the
// site's and design temperatures' free-format numbers, the economics and the demand steps, the
// assemblies, the use profiles, a zone's outdoor air, a surface's exposure, shading devices and
// window, the building matrix's levels, the load set-up's holidays and the run parameters. A value
// written on the fault's other side than single precision holds it (holidays of 259.99999 held as
// the 260 occupied days) is told with the value held too, and a level's number of floors that
// leaves its zones no whole floor is quoted in each zone's error.
#include "engine/loads/load_input.h"
#include "io/engine_stop.h"
#include "office_input_runs.h"

#include <gtest/gtest.h>

#include <string>

namespace tarv {
namespace {

using loadtest::runParameters;
using namespace officeruns;

// A day row of a use profile with `first` as its first hour and `rest` in each other hour.
std::string dayRow(const char* day, const std::string& first, const std::string& rest)
{
    std::string line = day;
    line.resize(9, ' ');
    line += " " + first;
    for (int h = 2; h <= 24; ++h)
        line += " " + rest;
    return line;
}

std::string station(const std::string& numbers)
{
    return "Miami, Florida                                    722020" + numbers;
}

TEST(ValuesAsWritten, AnInputErrorQuotesTheValueAsWritten)
{
    const std::string zone = "ZONE 1-1 \"South Perim 1\": ";
    const std::string wall = "WALL NO. 1 OF ZONE 1-1 \"South Perim 1\": ";
    const std::string nines = "999999999";
    // A level of fewer than one floor leaves its zones none: each is told so with the number as
    // written, where each was told it had no zone line.
    const std::string floors = "STANDS FOR NO WHOLE FLOOR: THE NUMBER OF FLOORS OF ITS LEVEL IN THE BUILDING MATRIX IS ";
    const ChangedLineCase cases[] = {
        {"evaluation year", "Con. Year ", 1, "Con. Year " + nines, "PROJECT: EVALUATION YEAR 999999999 IS OUTSIDE"},
        {"building floor area", "FloorArea ", 1, "FloorArea " + nines,
         "PROJECT: BUILDING FLOOR AREA 999999999 SQ.FT. IS OUTSIDE 0 TO 100000000 (Kcalc$.inp line 10)."},
        {"construction cost", "Con. Cost ", 1, "Con. Cost " + nines, "CONSTRUCTION COST 999999999 $/SQ.FT."},
        {"occupied days", "Occ. Days ", 1, "Occ. Days 7.0000005", "OCCUPIED DAYS 7.0000005 PER WEEK IS OUTSIDE 1 TO 7"},
        {"holidays", "An Hldays ", 1, "An Hldays " + nines, "HOLIDAYS 999999999 PER YEAR"},
        {"latitude", "Miami, Florida", 1, station("  90.000005 80.27    75     7"), "WEATHER: LATITUDE 90.000005 DEG"},
        {"elevation", "Miami, Florida", 1, station("  25.8 80.27    75 999999999"), "ELEVATION 999999999 FT"},
        {"winter design", "DesTemps: ", 1, "DesTemps:  92.7  70.8  999999999", "WINTER DESIGN DRY BULB 999999999 F"},
        {"design wet bulb above its dry bulb", "DesTemps: ", 1, "DesTemps:  92.7  92.700005  42.4",
         "WEATHER: SUMMER DESIGN WET BULB 92.700005 F IS ABOVE THE SUMMER DESIGN DRY BULB 92.7 F"},
        {"economic life", "Econ.Life ", 1, "Econ.Life " + nines, "ECONOMICS, ECONOMIC: LIFE 999999999 YEARS"},
        {"solar life", "SolarLife ", 1, "SolarLife " + nines, "ECONOMICS, SOLAR EQUIPMENT: LIFE 999999999 YEARS"},
        {"electricity cost", "Elec.Cost ", 1, "Elec.Cost " + nines, "ELECTRICITY: COST 999999999 $ A UNIT"},
        {"demand step", "DemChgRate", 1, "DemChgRate 100 8.5 999999999 10.25",
         "DEMAND RATE STEP 2: DEMAND STEP 999999999 KW"},
        {"roof U-factor", "U-Factor  ", 1, "U-Factor  " + nines, "WALL ASSEMBLY I.D. 1: U-FACTOR 999999999 BTU/H"},
        {"window U-factor", "U-Factor  ", 5, "U-Factor  " + nines, "WINDOW ASSEMBLY I.D. 1: U-FACTOR 999999999 BTU/H"},
        {"occupancy value", "\"M-F\"", 1, dayRow("\"M-F\"", nines, "0"),
         "OCCUPANCY PROFILE 1, M-F HOUR 1: VALUE 999999999 % IS OUTSIDE 0 TO 100"},
        {"cooling set point", "\"M-F\"", 6, dayRow("\"M-F\"", "150.00002", "80"),
         "COOLING THERMOSTAT PROFILE 1, M-F HOUR 1: SET POINT 150.00002 F IS OUTSIDE -40 TO 150"},
        {"heating set point above the cooling", "\"M-F\"", 7, dayRow("\"M-F\"", "80.000005", "60"),
         "HEATING SET POINT 80.000005 F OF PROFILE 1 LIES ABOVE COOLING SET POINT 80 F OF PROFILE 1 AT M-F HOUR 1"},
        {"outdoor air per area", "OA CFM    ", 1, "OA CFM    CS " + nines,
         zone + "OUTDOOR AIR 999999999 CFM/SQ.FT. IS OUTSIDE 0 TO 20"},
        {"outdoor air joined to its code", "OA CFM    ", 1, "OA CFM    PA" + nines, "OUTDOOR AIR 999999999 % OF SUPPLY AIR"},
        {"outdoor air without a code", "OA CFM    ", 1, "OA CFM    " + nines, "OUTDOOR AIR 999999999 CFM/PERSON"},
        {"exposure", "Surf Exp. ", 1, "Surf Exp.  2.0000002", wall + "EXPOSURE 2.0000002 IS NONE OF 1 TO 7 AND 71 TO 76"},
        {"overhang", "Ext. Shd. ", 1, "Ext. Shd. N0. N0. T" + nines,
         wall + "OVERHANG PROJECTION FACTOR 999999999 IS OUTSIDE 0 TO 100"},
        {"shading fraction", "Ext. Shd. ", 1, "Ext. Shd. F1.0000005 N0. N0.", "SHADING VALUE 1.0000005 IS OUTSIDE 0 TO 1"},
        {"shading letter", "Ext. Shd. ", 1, "Ext. Shd. X" + nines + " N0. N0.",
         "SHADING DEVICE 1 \"X\" 999999999: THE LETTER IS NONE OF N, F, T, L AND R"},
        {"fourth shading device", "Ext. Shd. ", 1, "Ext. Shd. N0. N0. N0. T" + nines,
         "SHADING DEVICE 4 \"T\" 999999999: A SURFACE TAKES AT MOST THREE SHADING DEVICES"},
        {"window top below its sill", "Window Ht ", 1, "Window Ht  2.4999998",
         wall + "WINDOW TOP HEIGHT 2.4999998 FT IS BELOW THE SILL HEIGHT 2.5 FT"},
        {"floors", "No. of Flrs", 1, "No. of Flrs : " + nines, "LEVEL 1 OF THE BUILDING MATRIX: NUMBER OF FLOORS 999999999"},
        {"room height", "Room Height", 1, "Room Height : 500.00003",
         "LEVEL 1 OF THE BUILDING MATRIX: ROOM HEIGHT 500.00003 FT IS OUTSIDE 3 TO 500"},
        // The load set-up's check of the holidays against the occupied days of the year.
        {"holidays of the set-up", "An Hldays ", 1, "An Hldays 260.04",
         "** ERROR **  HOLIDAYS PER YEAR OF 260.04 ARE NOT FEWER THAN THE  260. OCCUPIED DAYS OF THE YEAR."},
        // Holidays written fewer than the occupied days of the year but held as many are told with
        // the value held as well.
        {"holidays written fewer, held as many", "An Hldays ", 1, "An Hldays 259.99999",
         "** ERROR **  HOLIDAYS PER YEAR OF 259.99999 (HELD AS 260 IN SINGLE PRECISION) ARE NOT FEWER THAN THE  260. "
         "OCCUPIED DAYS OF THE YEAR."},
        {"holidays written more, held as many", "An Hldays ", 1, "An Hldays 260.00001",
         "** ERROR **  HOLIDAYS PER YEAR OF 260.00001 ARE NOT FEWER THAN THE  260. OCCUPIED DAYS OF THE YEAR."},
        {"holidays as many", "An Hldays ", 1, "An Hldays 260",
         "** ERROR **  HOLIDAYS PER YEAR OF  260.0 ARE NOT FEWER THAN THE  260. OCCUPIED DAYS OF THE YEAR."},
        {"level of no floors", "No. of Flrs", 1, "No. of Flrs : 0",
         "ZONE1-1   " + floors + "0 (Kcalc$.inp line 913)."},
        {"level of half a floor", "No. of Flrs", 2, "No. of Flrs : .5",
         "ZONE2-5   " + floors + ".5 (Kcalc$.inp line 1004)."},
        {"level of a blank number of floors", "No. of Flrs", 1, "No. of Flrs :",
         "ZONE1-3   " + floors + "BLANK (Kcalc$.inp line 913)."},
        {"zones without their zone lines", "ZoneName[1 ]", 1, "Xone",
         "ZONE1-4   HAS NO ZONE LINE WITH ITS NUMBER OF FLOORS IN THE BUILDING MATRIX."},
    };
    for (const ChangedLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const EngineRun run = runOn(withLine(office(), c.prefix, c.occurrence, c.line), runParameters(1, 0));
        EXPECT_EQ(run.status, kExitInputErrors);
        EXPECT_NE((run.monitor + run.report).find(c.message), std::string::npos) << run.monitor;
    }
}

// The run parameters' values are quoted as written when they end the run.
TEST(ValuesAsWritten, ARunParameterIsQuotedAsWritten)
{
    const struct {
        const char* name;
        std::string line;
        std::string message;
    } cases[] = {
        {"comfort band", "Comfort   : 68        120.00001",
         "Kcalc$.tmp line 9: the comfort band 68 to 120.00001 F lies outside 32 to 120 F."},
        {"month to switch off", "Skip month: 7 13.5",
         "Kcalc$.tmp line 8: the month 13.5 to switch off is not a month 1 to 12."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EngineRun run = runOn(office(), withLine(runParameters(1, 0), c.line.substr(0, 10), 1, c.line));
        EXPECT_EQ(run.status, kExitUnreadableInput);
        EXPECT_NE(run.monitor.find("*** ENGINE STOPPED: " + c.message), std::string::npos) << run.monitor;
    }
}

}  // namespace
}  // namespace tarv
