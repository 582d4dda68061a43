// Every value of the engine input lies within its range or is an input error naming the zone or
// assembly, the field and the value: one row per fault found in real and mutated projects and one
// per range, each on the office sample with one line changed. The whole input is still checked
// (the row's error is the only one), the run ends after the input, and nothing is written as a
// success. Run parameters out of range, numbers beyond single precision and recorded weather out
// of range end the run at once with their message and status.
#include "engine/loads/load_input.h"
#include "engine/loads/project_builder.h"
#include "io/engine_stop.h"
#include "office_input_runs.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarv {
namespace {

using loadtest::runParameters;
using namespace officeruns;
using testsupport::readFile;

std::string profileLine(const char* day, int value)
{
    std::string line = day;
    line.resize(9, ' ');
    for (int h = 0; h < 24; ++h)
        line += " " + std::to_string(value);  // within the 132 columns a free-format line holds
    return line;
}

struct BadValue {
    const char* name;
    const char* prefix;  // the beginning of the line changed
    int occurrence;      // which line with that beginning, from 1
    std::string line;    // the line put in its place
    std::string message;
    int errors = 1;      // one, or one for each zone that uses the line's profile
};

TEST(InputRanges, EveryValueOutsideItsRangeIsAnInputError)
{
    const std::string base = office();
    const EngineRun clean = runOn(base, runParameters(1, 0));
    ASSERT_NE(clean.monitor.find("           0 ERRORS EXIST IN INPUT DATA."), std::string::npos) << clean.monitor;

    const std::string zone = "ZONE 1-1 \"South Perim 1\": ";
    const std::string wall = "WALL NO. 1 OF ZONE 1-1 \"South Perim 1\": ";
    const BadValue cases[] = {
        // Faults found in mutated projects.
        {"roof U-factor 0", "U-Factor  ", 1, "U-Factor  0",
         "WALL ASSEMBLY I.D. 1: U-FACTOR 0 BTU/H SQ.FT. F IS OUTSIDE 0.005 TO 2 (Kcalc$.inp line 45)."},
        {"roof U-factor 1e-30", "U-Factor  ", 1, "U-Factor  1e-30",
         "WALL ASSEMBLY I.D. 1: U-FACTOR 1e-30 BTU/H SQ.FT. F IS OUTSIDE 0.005 TO 2 (Kcalc$.inp line 45)."},
        {"window U-factor 0.01", "U-Factor  ", 5, "U-Factor  .01",
         "WINDOW ASSEMBLY I.D. 1: U-FACTOR 0.01 BTU/H SQ.FT. F IS OUTSIDE 0.05 TO 2"},
        {"cooling SEER 0.0011", "Cool SEER ", 1, "Cool SEER 0.0011",
         zone + "COOLING SEER 0.0011 IS NEITHER 0 (THE DEFAULT) NOR WITHIN 3.4 TO 100 (Kcalc$.inp line 160)."},
        {"heating COP 0.05", "Heat COP  ", 1, "Heat COP  .05",
         zone + "HEATING COP 0.05 IS NEITHER 0 (THE DEFAULT) NOR WITHIN 0.4 TO 10"},
        {"heating COP 80", "Heat COP  ", 1, "Heat COP  80", "HEATING COP 80 IS NEITHER 0 (THE DEFAULT) NOR WITHIN 0.4 TO 10"},
        {"room height 0", "Room Height", 1, "Room Height : 0", "ROOM HEIGHT 0 FT IS OUTSIDE 3 TO 500"},
        {"room height 0.5 ft", "Room Height", 1, "Room Height : 0.5",
         "LEVEL 1 OF THE BUILDING MATRIX: ROOM HEIGHT 0.5 FT IS OUTSIDE 3 TO 500 (Kcalc$.inp line 914)."},
        {"room height 0.01 ft", "Room Height", 1, "Room Height : .01", "ROOM HEIGHT 0.01 FT IS OUTSIDE 3 TO 500"},
        {"room height 1e-30 ft", "Room Height", 2, "Room Height : 1e-30",
         "LEVEL 2 OF THE BUILDING MATRIX: ROOM HEIGHT 1e-30 FT IS OUTSIDE 3 TO 500"},
        {"floor area 1 sq.ft.", "Flr. Area ", 1, "Flr. Area 1", zone + "FLOOR AREA 1 SQ.FT. IS OUTSIDE 4 TO 10000000"},
        {"outdoor air 150 %", "OA CFM    ", 1, "OA CFM    PA150",
         "OUTDOOR AIR 150 % OF SUPPLY AIR IS OUTSIDE 0 TO 100 (Kcalc$.inp line 140)."},
        {"outdoor air -50 %", "OA CFM    ", 1, "OA CFM    PA-50", "OUTDOOR AIR -50 % OF SUPPLY AIR IS OUTSIDE 0 TO 100"},
        {"shading fraction 1.5", "Ext. Shd. ", 1, "Ext. Shd. F1.5 N0. N0.", "SHADING VALUE 1.5 IS OUTSIDE 0 TO 1"},
        {"fin 2", "Ext. Shd. ", 1, "Ext. Shd. R2. N0. N0.", "SHADING VALUE 2 IS OUTSIDE 0 TO 1"},
        {"unknown shading letter", "Ext. Shd. ", 1, "Ext. Shd. S.5 N0. N0.",
         "SHADING DEVICE 1 \"S\" 0.5: THE LETTER IS NONE OF N, F, T, L AND R"},
        {"shading -1e30", "Ext. Shd. ", 1, "Ext. Shd. N0. N0. T-1000000000000000000000000000000",
         "OVERHANG PROJECTION FACTOR -1e+30 IS OUTSIDE 0 TO 100"},
        // The sign before the point stays, as before a digit.
        {"overhang -.5", "Ext. Shd. ", 1, "Ext. Shd. N0. N0. T-.5", "OVERHANG PROJECTION FACTOR -0.5 IS OUTSIDE 0 TO 100"},
        {"static pressure -3", "Stat.Pres ", 1, "Stat.Pres -3", "FAN STATIC PRESSURE -3 IN. W.G. IS OUTSIDE 0 TO 20"},
        {"hot water -1", "HW/person ", 1, "HW/person -1", "HOT WATER -1 GAL/DAY A PERSON IS OUTSIDE 0 TO 200"},
        {"receptacles -1", "Receptacle.", 1, "Receptacle-1", "RECEPTACLE POWER -1 W/SQ.FT. IS OUTSIDE 0 TO 1000"},
        {"receptacles 1e8 W", "Receptacle.", 1, "Receptacle52083",
         "RECEPTACLE POWER 52083 W/SQ.FT. IS OUTSIDE 0 TO 1000"},
        {"infiltration -1", "Inf. Rate ", 1, "Inf. Rate -1", "INFILTRATION -1 AIR CHANGES/H IS OUTSIDE 0 TO 50"},
        {"decrement factor 2019", "Dec. Fact ", 1, "Dec. Fact 2019", "DECREMENT FACTOR 2019 IS OUTSIDE 0 TO 1"},
        {"floor area 3e38", "Flr. Area ", 1, "Flr. Area 3e38", "FLOOR AREA 3e+38 SQ.FT. IS OUTSIDE 4 TO 10000000"},
        {"negative floor area", "Flr. Area ", 1, "Flr. Area -400", "FLOOR AREA -400 SQ.FT. IS OUTSIDE 4 TO 10000000"},
        {"internal mass 1e38", "Int. Mass ", 1, "Int. Mass 1e38", "INTERNAL MASS 1e+38 LB/SQ.FT. IS OUTSIDE 0 TO 1000"},
        {"cooling set point 300 F", "\"M-F\"", 6, profileLine("\"M-F\"", 300),
         "COOLING THERMOSTAT PROFILE 1, M-F HOUR 1: SET POINT 300 F IS OUTSIDE -40 TO 150 (Kcalc$.inp line 121)."},
        {"heating set point -300 F", "\"Sat\"", 7, profileLine("\"Sat\"", -300),
         "HEATING THERMOSTAT PROFILE 1, Sat HOUR 1: SET POINT -300 F IS OUTSIDE -40 TO 150"},
        {"heating above cooling", "\"M-F\"", 7, profileLine("\"M-F\"", 90),
         "HEATING SET POINT 90 F OF PROFILE 1 LIES ABOVE COOLING SET POINT 80 F OF PROFILE 1 AT M-F HOUR 1", 10},
        {"construction year 9996", "Con. Year ", 1, "Con. Year 9996",
         "PROJECT: EVALUATION YEAR 9996 IS OUTSIDE 1900 TO 2100 (Kcalc$.inp line 8)."},
        {"gas escalation 1000", "Gas  Esc. ", 1, "Gas  Esc. 1000",
         "ECONOMICS, GAS: ESCALATION 1000 A YEAR IS OUTSIDE -0.2 TO 0.5"},
        {"electricity escalation -1", "Elec.Esc. ", 1, "Elec.Esc. -1",
         "ECONOMICS, ELECTRICITY: ESCALATION -1 A YEAR IS OUTSIDE -0.2 TO 0.5"},
        {"orientation 1e30", "WallOrien ", 1, "WallOrien  1e30", "ORIENTATION 1e+30 DEG IS OUTSIDE -360 TO 360"},
        {"holidays -3.4e38", "An Hldays ", 1, "An Hldays -3.4e38", "HOLIDAYS -3.4e+38 PER YEAR IS OUTSIDE 0 TO 364"},
        {"latitude 90.5", "Miami, Florida", 1,
         "Miami, Florida                                    722020  90.5 80.27    75     7",
         "WEATHER: LATITUDE 90.5 DEG IS OUTSIDE -90 TO 90"},
        {"elevation 30000 ft", "Miami, Florida", 1,
         "Miami, Florida                                    722020  25.8 80.27    75 30000",
         "WEATHER: ELEVATION 30000 FT IS OUTSIDE -1500 TO 18000"},
        // One row per range.
        {"building area", "FloorArea ", 1, "FloorArea -5", "PROJECT: BUILDING FLOOR AREA -5 SQ.FT. IS OUTSIDE 0 TO 100000000"},
        {"construction cost", "Con. Cost ", 1, "Con. Cost -1", "CONSTRUCTION COST -1 $/SQ.FT. IS OUTSIDE 0 TO 100000"},
        {"occupied days", "Occ. Days ", 1, "Occ. Days 0.5", "OCCUPIED DAYS 0.5 PER WEEK IS OUTSIDE 1 TO 7"},
        {"energy code", "Code Num  ", 1, "Code Num   7", "PROJECT: ENERGY CODE NUMBER 7 IS OUTSIDE 0 TO 3"},
        {"longitude", "Miami, Florida", 1,
         "Miami, Florida                                    722020  25.8 190.5    75     7",
         "LONGITUDE 190.5 DEG IS OUTSIDE -180 TO 180"},
        {"time meridian", "Miami, Florida", 1,
         "Miami, Florida                                    722020  25.8 80.27   300     7",
         "STANDARD TIME MERIDIAN 300 DEG IS OUTSIDE -210 TO 180"},
        {"mean dry bulb", "DB Ave:", 1, "DB Ave:      168  69.4  70.8  76.1  78.4  81.1  82.3  82.2  80.4  77.1  73.8  69.1",
         "WEATHER, JAN: MEAN DRY BULB 168 F IS OUTSIDE -100 TO 130"},
        {"deviation", "Ave Std:", 1, "Ave Std:    -7.1   6.3     6   3.5   2.5   1.8   1.8   2.2   2.1   3.2   3.7   4.2",
         "WEATHER, JAN: STANDARD DEVIATION -7.1 F IS OUTSIDE 0 TO 50"},
        {"mean maximum", "DB Max:", 1, "DB Max:     75.7  75.8  77.3  82.1  84.6  87.2   187  87.3  86.8  82.6  79.6    76",
         "WEATHER, JUL: MEAN DAILY MAXIMUM DRY BULB 187 F IS OUTSIDE -100 TO 140"},
        {"mean dew point", "DP Ave:", 1, "DP Ave:     59.3  59.2  59.2  62.1  69.7  70.8   173  72.7  72.7  68.8  62.9  58.2",
         "WEATHER, JUL: MEAN DEW POINT 173 F IS OUTSIDE -110 TO 95"},
        {"daily solar", "Solar:", 1, "Solar:      1108  1403  1635  1954  1911 18260  1900  1797  1558  1386  1131  1066",
         "WEATHER, JUN: MEAN DAILY HORIZONTAL SOLAR 18260 BTU/SQ.FT. IS OUTSIDE 0 TO 4000"},
        {"mean wind", "Wind:", 1, "Wind:        9.7  10.7  12.5  12.6    10     8   8.8     9   6.6   7.9  10.8  -9.8",
         "WEATHER, DEC: MEAN WIND SPEED -9.8 MPH IS OUTSIDE 0 TO 100"},
        {"summer design", "DesTemps: ", 1, "DesTemps:  192.7  70.8  42.4",
         "WEATHER: SUMMER DESIGN DRY BULB 192.7 F IS OUTSIDE -60 TO 140"},
        {"design wet bulb", "DesTemps: ", 1, "DesTemps:  92.7  170.8  42.4", "SUMMER DESIGN WET BULB 170.8 F"},
        {"winter design", "DesTemps: ", 1, "DesTemps:  92.7  70.8  142.4", "WINTER DESIGN DRY BULB 142.4 F"},
        {"economic life", "Econ.Life ", 1, "Econ.Life 500", "ECONOMICS, ECONOMIC: LIFE 500 YEARS IS OUTSIDE 0 TO 100"},
        {"mechanical life", "Mech.Life ", 1, "Mech.Life -20", "ECONOMICS, MECHANICAL EQUIPMENT: LIFE -20 YEARS"},
        {"solar life", "SolarLife ", 1, "SolarLife 101", "ECONOMICS, SOLAR EQUIPMENT: LIFE 101 YEARS"},
        {"discount rate", "Disc.Rate ", 1, "Disc.Rate 3", "ECONOMICS: DISCOUNT RATE 3 A YEAR IS OUTSIDE -0.1 TO 0.5"},
        {"cost escalation", "Cost Esc. ", 1, "Cost Esc. -.5", "ECONOMICS, GENERAL COST: ESCALATION -0.5 A YEAR"},
        {"electricity cost", "Elec.Cost ", 1, "Elec.Cost -.12", "ECONOMICS, ELECTRICITY: COST -0.12 $ A UNIT IS OUTSIDE 0 TO 1000"},
        {"gas cost", "Gas  Cost ", 1, "Gas  Cost 1250", "ECONOMICS, GAS: COST 1250 $ A UNIT"},
        {"water cost", "WaterCost ", 1, "WaterCost -8", "ECONOMICS, WATER: COST -8 $ A UNIT"},
        {"water escalation", "WaterEsc. ", 1, "WaterEsc. 3", "ECONOMICS, WATER: ESCALATION 3 A YEAR"},
        {"demand step", "DemChgRate", 1, "DemChgRate -100 8.5 400 10.25",
         "DEMAND RATE STEP 1: DEMAND STEP -100 KW IS OUTSIDE 0 TO 10000000"},
        {"demand charge", "DemChgRate", 1, "DemChgRate 100 8.5 400 -10.25",
         "DEMAND RATE STEP 2: DEMAND CHARGE -10.25 $/KW IS OUTSIDE 0 TO 1000"},
        {"window U-factor", "U-Factor  ", 5, "U-Factor  3", "WINDOW ASSEMBLY I.D. 1: U-FACTOR 3 BTU/H SQ.FT. F"},
        {"absorptance", "Solar Abs ", 2, "Solar Abs 1.2", "WALL ASSEMBLY I.D. 6: SOLAR ABSORPTANCE 1.2 IS OUTSIDE 0 TO 1"},
        {"time lag", "Time Lag  ", 1, "Time Lag  30", "WALL ASSEMBLY I.D. 1: TIME LAG 30 HOURS IS OUTSIDE 0 TO 24"},
        {"assembly cost", "Ins. Cost ", 1, "Ins. Cost -6.7", "WALL ASSEMBLY I.D. 1: COST -6.7 $/SQ.FT."},
        {"solar heat gain", "S.H.G.C.  ", 1, "S.H.G.C.  1.22", "SOLAR HEAT GAIN COEFFICIENT 1.22 IS OUTSIDE 0 TO 1"},
        {"emissivity", "Emissiv.  ", 1, "Emissiv.  -.1", "WINDOW ASSEMBLY I.D. 1: EMISSIVITY -0.1 IS OUTSIDE 0 TO 1"},
        {"visible transmittance", "DL. Trans ", 2, "DL. Trans 1.37", "WINDOW ASSEMBLY I.D. 4: VISIBLE TRANSMITTANCE 1.37"},
        {"occupancy percent", "\"Sun\"", 1, profileLine("\"Sun\"", 150),
         "OCCUPANCY PROFILE 1, Sun HOUR 1: VALUE 150 % IS OUTSIDE 0 TO 100"},
        {"hot water percent", "\"M-F\"", 2, profileLine("\"M-F\"", -5), "HOT WATER PROFILE 1, M-F HOUR 1: VALUE -5 %"},
        {"fan value", "\"Sat\"", 5, profileLine("\"Sat\"", 2), "FAN PROFILE 1, Sat HOUR 1: VALUE 2 IS OUTSIDE 0 TO 1"},
        {"people", "No.People ", 1, "No.People -9.6", zone + "NUMBER OF PEOPLE -9.6 IS OUTSIDE 0 TO 1000000"},
        {"outdoor air per person", "OA CFM    ", 1, "OA CFM    CP2000", "OUTDOOR AIR 2000 CFM/PERSON IS OUTSIDE 0 TO 1000"},
        {"outdoor air without a basis", "OA CFM    ", 1, "OA CFM    -15", "OUTDOOR AIR -15 CFM/PERSON"},
        {"outdoor air per area", "OA CFM    ", 1, "OA CFM    CS 25", "OUTDOOR AIR 25 CFM/SQ.FT. IS OUTSIDE 0 TO 20"},
        // The sign before a point is the rate's, as a shading device's is.
        {"outdoor air with its sign before a point", "OA CFM    ", 1, "OA CFM    CS-.5",
         "OUTDOOR AIR -0.5 CFM/SQ.FT. IS OUTSIDE 0 TO 20"},
        {"unknown outdoor air basis", "OA CFM    ", 1, "OA CFM    cs .085",
         zone + "OUTDOOR AIR BASIS \"cs\" IS NONE OF CP, CS AND PA"},
        {"unknown outdoor air basis without a rate", "OA CFM    ", 1, "OA CFM    XY 0",
         zone + "OUTDOOR AIR BASIS \"XY\" IS NONE OF CP, CS AND PA"},
        {"lighting cost", "Cost/sqft ", 1, "Cost/sqft -2.5", "LIGHTING COST -2.5 $/SQ.FT."},
        {"lighting power", "Watt/sqft ", 1, "Watt/sqft 790", "LIGHTING POWER 790 W/SQ.FT. IS OUTSIDE 0 TO 100"},
        {"natural ventilation", "CFM/sqft. ", 1, "CFM/sqft. -4", "NATURAL VENTILATION -4 CFM/SQ.FT."},
        {"daylit depth", "DL Depth  ", 1, "DL Depth  -12", "DAYLIT DEPTH -12 FT IS OUTSIDE 0 TO 500"},
        {"target illuminance", "Target FC ", 1, "Target FC 4000", "TARGET ILLUMINANCE 4000 FOOTCANDLES"},
        {"cooling efficiency", "Cool SEER ", 1, "Cool SEER -2", zone + "COOLING SEER -2 IS NEITHER 0 (THE DEFAULT) NOR WITHIN 3.4 TO 100"},
        {"heating efficiency", "Heat COP  ", 1, "Heat COP  -.8", "HEATING COP -0.8 IS NEITHER 0 (THE DEFAULT) NOR WITHIN 0.4 TO 10"},
        {"first cost", "1st Cost  ", 1, "1st Cost  -1900", "HVAC FIRST COST -1900 $/TON"},
        // Quoted as written where single precision holds another number.
        {"first cost as written", "1st Cost  ", 1, "1st Cost  999999999", "HVAC FIRST COST 999999999 $/TON"},
        {"wall area as written", "Wall Area ", 1, "Wall Area -1.2345678", wall + "WALL AREA -1.2345678 SQ.FT."},
        {"maintenance cost", "Maint Cost", 1, "Maint Cost-76", "MAINTENANCE COST -76 $/TON"},
        {"surface area", "Wall Area ", 1, "Wall Area  2e7", wall + "WALL AREA 20000000 SQ.FT. IS OUTSIDE 0 TO 10000000"},
        {"glass area", "Win. Area ", 1, "Win. Area  -462", wall + "WINDOW AREA -462 SQ.FT."},

        {"slope", "Rf/Wl Slp ", 1, "Rf/Wl Slp  190", wall + "SLOPE 190 DEG IS OUTSIDE 0 TO 180"},
        {"blind", "Ven. Blnd ", 1, "Ven. Blnd  3", wall + "VENETIAN BLIND SETTING 3 IS NONE OF 0, 1 AND 5"},
        {"diffuse transmittance", "DiffTrans ", 1, "DiffTrans  2", wall + "DIFFUSE TRANSMITTANCE 2 IS OUTSIDE 0 TO 1"},
        {"sill height", "Sill High ", 1, "Sill High  -2.5", wall + "SILL HEIGHT -2.5 FT IS OUTSIDE 0 TO 1000"},
        {"window top", "Window Ht ", 1, "Window Ht  1200", wall + "WINDOW TOP HEIGHT 1200 FT IS OUTSIDE 0 TO 1000"},
        {"window top below its sill", "Window Ht ", 1, "Window Ht  1.5",
         wall + "WINDOW TOP HEIGHT 1.5 FT IS BELOW THE SILL HEIGHT 2.5 FT"},
        {"ground reflectance", "Grnd Refl ", 1, "Grnd Refl  -.2", wall + "GROUND REFLECTANCE -0.2 IS OUTSIDE 0 TO 1"},
        {"floors", "No. of Flrs", 1, "No. of Flrs : 250",
         "LEVEL 1 OF THE BUILDING MATRIX: NUMBER OF FLOORS 250 IS OUTSIDE 0 TO 200"},
        {"room height", "Room Height", 1, "Room Height : 600",
         "LEVEL 1 OF THE BUILDING MATRIX: ROOM HEIGHT 600 FT IS OUTSIDE 3 TO 500"},
    };
    for (const BadValue& c : cases) {
        SCOPED_TRACE(c.name);
        const EngineRun run = runOn(withLine(base, c.prefix, c.occurrence, c.line), runParameters(3, 0));
        EXPECT_EQ(run.status, kExitInputErrors);
        EXPECT_NE(run.monitor.find("   ** ERROR ** "), std::string::npos);
        EXPECT_NE(run.monitor.find(c.message), std::string::npos) << run.monitor;
        const std::string total = std::to_string(c.errors) + " ERRORS EXIST IN INPUT DATA.\r\n";
        EXPECT_NE(run.monitor.find(std::string(12 - std::to_string(c.errors).size(), ' ') + total), std::string::npos)
            << "the row's errors and no other";
        EXPECT_EQ(run.monitor.find(kSuccess), std::string::npos);
        EXPECT_NE(run.report.find(total), std::string::npos) << run.report;
        EXPECT_EQ(run.report.find("III.  M O N T H L Y"), std::string::npos);
    }
}

// An ideal cooler (COP 1, a SEER of 3.412 or 3.413) and an ideal electric heater (COP 1) are how
// comparisons model equipment whose energy equals its load: they are taken.
TEST(InputRanges, AnIdealCoolerAndHeaterOfCopOneAreTaken)
{
    std::string input = office();
    input = withLine(input, "Cool SEER ", 1, "Cool SEER 3.413");
    input = withLine(input, "Cool SEER ", 2, "Cool SEER 3.412");
    input = withLine(input, "Heat COP  ", 1, "Heat COP  1");
    const EngineRun run = runOn(input, runParameters(1, 0));
    EXPECT_NE(run.monitor.find("           0 ERRORS EXIST IN INPUT DATA."), std::string::npos) << run.monitor;
    EXPECT_NE(run.report.find("END OF INPUT DATA INTEGRITY PREPROCESSING"), std::string::npos) << run.report;
}

// A zone dropped for its floor area of 0 is not checked: nothing of it is simulated.
TEST(InputRanges, ValuesOfADroppedZoneAreNotChecked)
{
    std::string input = withLine(office(), "Flr. Area ", 1, "Flr. Area 0");
    input = withLine(input, "Inf. Rate ", 1, "Inf. Rate -1");
    const EngineRun run = runOn(input, runParameters(1, 0));
    EXPECT_NE(run.monitor.find("           0 ERRORS EXIST IN INPUT DATA."), std::string::npos) << run.monitor;
}

// The office's core zone 1-5 without its floor, infiltration and outdoor air; `changes` then
// replace lines of the zone (by the beginning of their key), and `surface` (14 lines) becomes its
// one surface.
std::string officeWithBareCore(const std::vector<std::pair<std::string, std::string>>& changes = {},
                               const std::vector<std::string>& surface = {})
{
    std::vector<std::string> lines = testsupport::linesOf(office());
    std::size_t core = 0;
    while (lines[core] != "Zone No.  1-5")
        ++core;
    std::size_t firstWall = core;
    while (lines[firstWall].compare(0, 8, "Wall ID.") != 0)
        ++firstWall;
    std::size_t end = firstWall;
    while (lines[end] != "9999")
        ++end;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(firstWall), lines.begin() + static_cast<std::ptrdiff_t>(end));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(firstWall), surface.begin(), surface.end());
    std::vector<std::pair<std::string, std::string>> all = {{"Inf. Rate ", "Inf. Rate 0"}, {"OA CFM    ", "OA CFM    CS 0"}};
    all.insert(all.end(), changes.begin(), changes.end());
    for (std::size_t k = core; k < firstWall; ++k)
        for (const auto& [key, line] : all)
            if (lines[k].compare(0, key.size(), key) == 0)
                lines[k] = line;
    std::string input;
    for (const std::string& l : lines)
        input += l + "\r\n";
    return input;
}

// The office's core zone 1-5 without its floor, infiltration and outdoor air: in a run without
// HVAC nothing takes its gains away (the run held it at the 212 F cap for thousands of hours and
// ended as a success), so the set-up refuses it by name; its system takes them in an energy run.
TEST(InputRanges, AZoneWithoutALossPathIsRefusedInAPassiveRun)
{
    const std::string input = officeWithBareCore();

    const EngineRun passive = runOn(input, runParameters(4, 0));
    EXPECT_EQ(passive.status, kExitInputErrors);
    EXPECT_NE(passive.monitor.find("    ** ERROR **  ZONE1-5   HAS NO PATH FOR ITS HEAT IN A RUN WITHOUT HVAC: NO SURFACE, "
                                   "NO INFILTRATION, NO OUTDOOR AIR AND NO NATURAL VENTILATION."),
              std::string::npos)
        << passive.monitor;
    EXPECT_NE(passive.report.find("           1 ERRORS EXIST IN INPUT DATA."), std::string::npos) << passive.report;
    EXPECT_EQ(passive.monitor.find(kSuccess), std::string::npos);

    const EngineRun energy = runOn(input, runParameters(3, 0));
    EXPECT_EQ(energy.status, 0);
    EXPECT_EQ(energy.monitor.find("HAS NO PATH FOR ITS HEAT"), std::string::npos);
    EXPECT_NE(energy.monitor.find(kSuccess), std::string::npos) << energy.monitor;
}

// A path too small to carry heat is no path: the core zone (50,688 cu.ft.) whose only path is an
// infiltration of 1e-30 air changes or a wall of 1e-30 sq.ft. sat at the 212 F cap for 8,695 hours
// of a "successful" passive run. Its paths together must carry at least what one change of its air
// a year carries; the smallest real paths carry far more and are taken.
TEST(InputRanges, AZoneWhosePathsCarryNoHeatIsRefusedInAPassiveRun)
{
    auto wall = [](const std::string& area, const std::string& assembly) {
        return std::vector<std::string>{"Wall ID.   " + assembly, "Wall Area  " + area, "WallOrien  0", "Surf Exp.  2",
                                        "Ext. Shd. N0. N0. N0.",  "Window ID  0",        "Win. Area  0", "Rf/Wl Slp  90",
                                        "S/W/B     B",            "Ven. Blnd  0",        "DiffTrans  0", "Sill High  0",
                                        "Window Ht  0",           "Grnd Refl  .2"};
    };
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> changes;
        std::vector<std::string> surface;
        bool refused;
    } cases[] = {
        {"infiltration 1e-30 air changes", {{"Inf. Rate ", "Inf. Rate 1e-30"}}, {}, true},
        {"a wall of 1e-30 sq.ft.", {}, wall("1e-30", "6"), true},
        {"a wall of 0.1 sq.ft. of R-200", {}, wall(".1", "6"), true},
        {"natural ventilation of 1e-10 cfm/sq.ft.",
         {{"Nat. Vent ", "Nat. Vent Yes"}, {"CFM/sqft. ", "CFM/sqft. 1e-10"}}, {}, true},
        {"outdoor air of 1e-10 cfm/sq.ft.", {{"OA CFM    ", "OA CFM    CS .0000000001"}}, {}, true},
        // Real small paths.
        {"infiltration of 0.01 air changes", {{"Inf. Rate ", "Inf. Rate .01"}}, {}, false},
        {"a door of 1 sq.ft.", {}, wall("1", "11"), false},
        {"outdoor air of 0.001 cfm/sq.ft.", {{"OA CFM    ", "OA CFM    CS .001"}}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string input = officeWithBareCore(c.changes, c.surface);
        if (std::string(c.name).find("R-200") != std::string::npos)
            input = withLine(input, "U-Factor  ", 2, "U-Factor  .005");
        const EngineRun run = runOn(input, runParameters(4, 0, 1, 2));
        EXPECT_EQ(run.status, c.refused ? kExitInputErrors : kExitNormal);
        const std::size_t refusal =
            run.monitor.find("    ** ERROR **  ZONE1-5   HAS NO PATH FOR ITS HEAT IN A RUN WITHOUT HVAC: ITS SURFACES, "
                             "INFILTRATION, OUTDOOR AIR AND NATURAL VENTILATION TOGETHER CARRY LESS HEAT THAN ONE CHANGE "
                             "OF ITS AIR A YEAR.");
        if (c.refused) {
            EXPECT_NE(refusal, std::string::npos) << run.monitor;
            EXPECT_NE(run.report.find("           1 ERRORS EXIST IN INPUT DATA."), std::string::npos) << run.report;
            EXPECT_EQ(run.monitor.find(kSuccess), std::string::npos);
        } else {
            EXPECT_EQ(run.monitor.find("HAS NO PATH"), std::string::npos) << run.monitor;
            EXPECT_NE(run.monitor.find(kSuccess), std::string::npos) << run.monitor;
        }
    }
}

// Statistics that each lie within their ranges but together describe no weather are input
// errors naming the month and the lines: the synthetic days would run a minimum above their
// maximum (April's mean of 122 F under its mean maximum of 82.1 F once made a sunrise of 169.9 F,
// and a May maximum of 0 F under a mean of 78.4 F hours of 139 to 152 F, each run ending
// "successfully"). The whole input is still checked and the run ends after it.
TEST(InputRanges, WeatherStatisticsThatContradictEachOtherAreInputErrors)
{
    struct Contradiction {
        const char* name;
        std::vector<std::pair<std::string, std::string>> lines;  // beginning and replacement
        std::vector<std::string> messages;
    };
    const Contradiction cases[] = {
        {"mean 122 F above the mean maximum",
         {{"DB Ave:", "DB Ave:       68  69.4  70.8   122  78.4  81.1  82.3  82.2  80.4  77.1  73.8  69.1"}},
         {"WEATHER, APR: MEAN DAILY MAXIMUM DRY BULB 82.1 F IS BELOW THE MEAN DRY BULB 122 F "
          "(Kcalc$.inp lines 19 and 21)."}},
        {"mean 95 F above the mean maximum",
         {{"DB Ave:", "DB Ave:       68  69.4  70.8    95  78.4  81.1  82.3  82.2  80.4  77.1  73.8  69.1"}},
         {"WEATHER, APR: MEAN DAILY MAXIMUM DRY BULB 82.1 F IS BELOW THE MEAN DRY BULB 95 F"}},
        {"mean maximum 0 F",
         {{"DB Max:", "DB Max:     75.7  75.8  77.3  82.1     0  87.2  87.9  87.3  86.8  82.6  79.6    76"}},
         {"WEATHER, MAY: MEAN DAILY MAXIMUM DRY BULB 0 F IS BELOW THE MEAN DRY BULB 78.4 F "
          "(Kcalc$.inp lines 19 and 21)."}},
        {"dew point above the mean",
         {{"DP Ave:", "DP Ave:     59.3  59.2  59.2  62.1  69.7  70.8    90  72.7  72.7  68.8  62.9  58.2"}},
         {"WEATHER, JUL: MEAN DEW POINT 90 F IS ABOVE THE MEAN DRY BULB 82.3 F (Kcalc$.inp lines 19 and 23)."}},
        {"mean daily minimum below -100 F",
         {{"DB Ave:", "DB Ave:      -20  69.4  70.8  76.1  78.4  81.1  82.3  82.2  80.4  77.1  73.8  69.1"},
          {"DB Max:", "DB Max:       90  75.8  77.3  82.1  84.6  87.2  87.9  87.3  86.8  82.6  79.6    76"},
          {"DP Ave:", "DP Ave:      -30  59.2  59.2  62.1  69.7  70.8  73.6  72.7  72.7  68.8  62.9  58.2"}},
         {"WEATHER, JAN: MEAN DAILY MINIMUM DRY BULB -130 F IS OUTSIDE -100 TO 130 (TWICE THE MEAN DRY BULB "
          "-20 F LESS THE MEAN DAILY MAXIMUM 90 F) (Kcalc$.inp lines 19 and 21)."}},
        {"two months at once",
         {{"DB Max:", "DB Max:     75.7  75.8  77.3    70  84.6  87.2  87.9  87.3  86.8  82.6    70    76"}},
         {"WEATHER, APR: MEAN DAILY MAXIMUM DRY BULB 70 F", "WEATHER, NOV: MEAN DAILY MAXIMUM DRY BULB 70 F"}},
        {"design wet bulb above its dry bulb", {{"DesTemps: ", "DesTemps:  92.7  94.8  42.4"}},
         {"WEATHER: SUMMER DESIGN WET BULB 94.8 F IS ABOVE THE SUMMER DESIGN DRY BULB 92.7 F (Kcalc$.inp line 27)."}},
        {"winter design above summer design", {{"DesTemps: ", "DesTemps:  72.7  60.8  80.4"}},
         {"WEATHER: WINTER DESIGN DRY BULB 80.4 F IS ABOVE THE SUMMER DESIGN DRY BULB 72.7 F"}},
        // A value outside its range has its own error and no second one.
        {"mean outside its range",
         {{"DB Ave:", "DB Ave:      168  69.4  70.8  76.1  78.4  81.1  82.3  82.2  80.4  77.1  73.8  69.1"}},
         {"WEATHER, JAN: MEAN DRY BULB 168 F IS OUTSIDE -100 TO 130"}},
    };
    for (const Contradiction& c : cases) {
        SCOPED_TRACE(c.name);
        std::string input = office();
        for (const auto& [prefix, line] : c.lines)
            input = withLine(input, prefix, 1, line);
        const EngineRun run = runOn(input, runParameters(3, 0));
        EXPECT_EQ(run.status, kExitInputErrors);
        for (const std::string& message : c.messages)
            EXPECT_NE(run.monitor.find("   ** ERROR ** " + message), std::string::npos) << run.monitor;
        const std::string total = std::to_string(c.messages.size()) + " ERRORS EXIST IN INPUT DATA.\r\n";
        EXPECT_NE(run.monitor.find(std::string(12 - std::to_string(c.messages.size()).size(), ' ') + total),
                  std::string::npos)
            << "the row's errors and no other";
        EXPECT_EQ(run.monitor.find(kSuccess), std::string::npos);
        EXPECT_EQ(run.report.find("III.  M O N T H L Y"), std::string::npos);
    }
}

// Malformed input is never read silently: a number field holding text, a number written with an
// exponent where numbers are plain (once quoted back as "130" for "1e30"), a value missing from a
// free-format line, or a line whose key is cut short or out of place (a zone whose floor-area line
// was cut to "Flr. Ar" was dropped, its area still counted in the building's total) ends the run
// with the line, the columns and the field named; nothing is shifted, zeroed or dropped. So does a
// number that would be read as another: a second decimal point in a free-format word ("4.2.4" was
// a winter design of 4.2 F), a sign inside a fixed field ("1920-1" was a floor area of 192 while the
// building's total kept 19200; "19-20" was refused as "1.9e-19") or a blank between its digits
// ("1920 5" was 19205).
TEST(InputRanges, MalformedInputEndsTheRunNamingItsLineAndField)
{
    const std::string base = office();
    auto columnsOf = [](const std::string& line, const std::string& word) {
        const std::size_t at = line.find(word);
        return "columns " + std::to_string(at + 1) + "-" + std::to_string(at + word.size());
    };
    std::string dayWithText = "\"M-F\"    ";
    for (int h = 1; h <= 24; ++h)
        dayWithText += h == 3 ? " abc" : "   0";
    std::string shortDay = "\"M-F\"    ";
    for (int h = 1; h <= 23; ++h)
        shortDay += "   0";
    std::string dayWithTwoPoints = "\"M-F\"    ";
    for (int h = 1; h <= 24; ++h)
        dayWithTwoPoints += h == 9 ? " 9.5.5" : "   0";
    const std::string station = "Miami, Florida                                    722020  25.8 80.27    75    7m";
    const std::string stationShort = "Miami, Florida                                    722020  25.8 80.27    75";
    // Each message stands after "*** ENGINE STOPPED: ".
    const ChangedLineCase cases[] = {
        {"design temperature as text", "DesTemps: ", 1, "DesTemps:  abc  70.8  42.4",
         "Kcalc$.inp line 27, columns 12-14: \"abc\" is not a number (the summer design dry bulb)."},
        {"design temperature missing", "DesTemps: ", 1, "DesTemps:  92.7  70.8",
         "Kcalc$.inp line 27 holds 2 numbers where 3 belong (the summer design dry bulb, its coincident wet bulb "
         "and the winter design dry bulb)."},
        {"design temperature with an exponent", "DesTemps: ", 1, "DesTemps:  92.7  70.8  1e30",
         "Kcalc$.inp line 27, columns 24-27: \"1e30\" is not a number (the winter design dry bulb)."},
        {"outdoor air as text", "OA CFM    ", 1, "OA CFM    CS abc",
         "Kcalc$.inp line 140, columns 14-16: \"abc\" is not a number (the outdoor air rate)."},
        {"outdoor air with an exponent", "OA CFM    ", 1, "OA CFM    CS 1e30",
         "Kcalc$.inp line 140, columns 14-17: \"1e30\" is not a number (the outdoor air rate)."},
        {"outdoor air of two rates", "OA CFM    ", 1, "OA CFM    CS .085 .1",
         "Kcalc$.inp line 140 holds 2 numbers where 1 belongs (the outdoor air rate)."},
        {"zone line cut short", "Flr. Area ", 1, "Flr. Ar",
         "Kcalc$.inp line 134 reads \"Flr. Ar\" where the line \"Flr. Area\" belongs."},
        {"zone line dropped", "Int. Mass ", 1, "No.People 9.6",
         "Kcalc$.inp line 135 reads \"No.People 9.6\" where the line \"Int. Mass\" belongs."},
        {"surface line cut short", "Wall Area ", 1, "Wall Ar",
         "Kcalc$.inp line 165 reads \"Wall Ar\" where the line \"Wall Area\" belongs."},
        {"assembly line cut short", "U-Factor  ", 1, "U-Factr   .048",
         "Kcalc$.inp line 45 reads \"U-Factr   .048\" where the line \"U-Factor\" belongs."},
        {"project line cut short", "Con. Cost ", 1, "Con.Cost 220",
         "Kcalc$.inp line 11 reads \"Con.Cost 220\" where the line \"Con. Cost\" belongs."},
        {"economics line cut short", "Disc.Rate ", 1, "Disc.Rat .03",
         "Kcalc$.inp line 32 reads \"Disc.Rat .03\" where the line \"Disc.Rate\" belongs."},
        {"profile hour as text", "\"M-F\"", 1, dayWithText,
         "Kcalc$.inp line 91, " + columnsOf(dayWithText, "abc") + ": \"abc\" is not a number (hour 3 of the day)."},
        {"profile day of 23 hours", "\"M-F\"", 1, shortDay,
         "Kcalc$.inp line 91 holds 23 numbers where 24 belong (the hours of the day)."},
        {"demand charge as text", "DemChgRate", 1, "DemChgRate 100 abc 400 10.25",
         "Kcalc$.inp line 41, columns 16-18: \"abc\" is not a number (the charge of demand step 1)."},
        {"demand step without its charge", "DemChgRate", 1, "DemChgRate 100 8.5 400",
         "Kcalc$.inp line 41 holds 3 numbers where pairs belong (each demand step's kW and its charge)."},
        {"elevation with its unit", "Miami, Florida", 1, station,
         "Kcalc$.inp line 17, " + columnsOf(station, "7m") + ": \"7m\" is not a number (the elevation)."},
        {"elevation missing", "Miami, Florida", 1, stationShort,
         "Kcalc$.inp line 17 holds 3 numbers where 4 belong (the latitude, the longitude, the standard time "
         "meridian and the elevation)."},
        // A comma ends a number early: the digits after a decimal comma were dropped (a price of
        // electricity of 0, a SEER of 9, the first profile of "1,2").
        {"economics value with a decimal comma", "Elec.Cost ", 1, "Elec.Cost 0,12",
         "Kcalc$.inp line 34, columns 11-20: \"0,12\" is not a number (Elec.Cost)."},
        {"zone value with a decimal comma", "Cool SEER ", 1, "Cool SEER 9,9",
         "Kcalc$.inp line 160, columns 11-20: \"9,9\" is not a number (Cool SEER)."},
        {"profile number with a comma", "Occ. Prof ", 1, "Occ. Prof 1,2",
         "Kcalc$.inp line 137, columns 11-20: \"1,2\" is not a whole number (Occ. Prof)."},
        // Two decimal points in a free-format word.
        {"design temperature of two points", "DesTemps: ", 1, "DesTemps:  92.7  70.8  4.2.4",
         "Kcalc$.inp line 27, columns 24-28: \"4.2.4\" is not a number (the winter design dry bulb)."},
        {"outdoor air rate of two points", "OA CFM    ", 1, "OA CFM    CS .08.5",
         "Kcalc$.inp line 140, columns 14-18: \".08.5\" is not a number (the outdoor air rate)."},
        {"shading value of two points", "Ext. Shd. ", 1, "Ext. Shd. N0. N0. T.5.5",
         "Kcalc$.inp line 168, columns 19-23: \"T.5.5\" is not a letter and a number (shading device 3)."},
        {"demand charge of two points", "DemChgRate", 1, "DemChgRate 100 8.5.1 400 10.25",
         "Kcalc$.inp line 41, columns 16-20: \"8.5.1\" is not a number (the charge of demand step 1)."},
        {"profile hour of two points", "\"M-F\"", 1, dayWithTwoPoints,
         "Kcalc$.inp line 91, " + columnsOf(dayWithTwoPoints, "9.5.5") + ": \"9.5.5\" is not a number (hour 9 of the day)."},
        // A sign inside a fixed field, or a blank between its digits.
        {"infiltration with a sign inside", "Inf. Rate ", 1, "Inf. Rate .3+1",
         "Kcalc$.inp line 154, columns 11-20: \".3+1\" is not a number (Inf. Rate)."},
        {"floor area with a sign inside", "Flr. Area ", 1, "Flr. Area 1920-1",
         "Kcalc$.inp line 134, columns 11-20: \"1920-1\" is not a number (Flr. Area)."},
        {"floor area with a sign inside, out of range", "Flr. Area ", 1, "Flr. Area 19-20",
         "Kcalc$.inp line 134, columns 11-20: \"19-20\" is not a number (Flr. Area)."},
        {"floor area with a blank inside", "Flr. Area ", 1, "Flr. Area 1920 5",
         "Kcalc$.inp line 134, columns 11-20: \"1920 5\" is not a number (Flr. Area)."},
        {"SEER with a blank inside", "Cool SEER ", 1, "Cool SEER 9 .9",
         "Kcalc$.inp line 160, columns 11-20: \"9 .9\" is not a number (Cool SEER)."},
        {"monthly statistic with a blank inside", "DB Ave:", 1,
         "DB Ave:       68  69 4  70.8  76.1  78.4  81.1  82.3  82.2  80.4  77.1  73.8  69.1",
         "Kcalc$.inp line 19, columns 17-22: \"  69 4\" is not a number (DB Ave: FEB)."},
        // A value that runs past column 20, where its field ends: its last digits were dropped.
        {"floor area past its field", "Flr. Area ", 1, "Flr. Area      1920.5",
         "Kcalc$.inp line 134, columns 16-21: \"1920.5\" runs past column 20, where its field ends (Flr. Area)."},
        {"profile number past its field", "Occ. Prof ", 1, "Occ. Prof          1 2",
         "Kcalc$.inp line 137, columns 20-22: \"1 2\" runs past column 20, where its field ends (Occ. Prof)."},
        {"price of electricity past its field", "Elec.Cost ", 1, "Elec.Cost          0.125",
         "Kcalc$.inp line 34, columns 20-24: \"0.125\" runs past column 20, where its field ends (Elec.Cost)."},
        // A level's floors and room height are their line's one value, in the ten columns from
        // column 14: "1,5" was 1 floor, and a height past column 23 lost its last digits.
        {"floors with a decimal comma", "No. of Flrs", 1, "No. of Flrs : 1,5",
         "Kcalc$.inp line 913, columns 14-23: \" 1,5\" is not a number (the number of floors)."},
        {"floors with a fraction", "No. of Flrs", 1, "No. of Flrs : 1.5",
         "Kcalc$.inp line 913, columns 14-23: \"1.5\" is not a whole number (the number of floors)."},
        {"room height past its field", "Room Height", 1, "Room Height :        12.5",
         "Kcalc$.inp line 914, columns 22-25: \"12.5\" runs past column 23, where its field ends (the room height)."},
        // A free-format line is read to a last column (the station's values to 96, a keyed line's to
        // 142, a profile day to 132): a number cut there was read as another, the elevation 12345 as
        // 12, the winter design dry bulb 42.4 as 4.
        {"station value cut at column 96", "Miami, Florida", 1, stationShort + std::string(20, ' ') + "12345",
         "Kcalc$.inp line 17, columns 95-99: \"12345\" runs past column 96, where the station's values end."},
        {"design temperature cut at column 142", "DesTemps: ", 1, "DesTemps:  92.7  70.8" + std::string(118, ' ') + "42.4",
         "Kcalc$.inp line 27, columns 140-143: \"42.4\" runs past column 142, where the design temperatures end."},
        {"demand step past column 142", "DemChgRate", 1, "DemChgRate 100 8.5" + std::string(130, ' ') + "400 10.25",
         "Kcalc$.inp line 41, columns 149-151: \"400\" runs past column 142, where the demand steps end."},
        {"profile hour cut at column 132", "\"M-F\"", 1, shortDay + std::string(130 - shortDay.size(), ' ') + "5.0",
         "Kcalc$.inp line 91, columns 131-133: \"5.0\" runs past column 132, where the hours of the day end."},
        // A zone is named by its level and its number on the level: "1.5-1" was zone 1 of level 1.
        {"zone number with a fraction", "Zone No.  ", 1, "Zone No.  1.5-1",
         "Kcalc$.inp line 132, columns 11-15: \"1.5-1\" holds the level other than a whole number."},
        {"zone number as text", "Zone No.  ", 1, "Zone No.  1a-1",
         "Kcalc$.inp line 132, columns 11-14: \"1a-1\" is not a number (the level)."},
        {"zone number without its level", "Zone No.  ", 1, "Zone No.  1",
         "Kcalc$.inp line 132 holds 1 number where 2 belong (the level and the zone's number on its level)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EngineRun run = runOn(withLine(base, c.prefix, c.occurrence, c.line), runParameters(3, 0));
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.monitor.find("*** ENGINE STOPPED: " + c.message), std::string::npos) << run.monitor;
        EXPECT_EQ(run.monitor.find(kSuccess), std::string::npos);
        EXPECT_EQ(run.report.find("III.  M O N T H L Y"), std::string::npos);
    }
}

// A zone left out of the run for its floor area of 0 is named in the progress log.
TEST(InputRanges, AZoneLeftOutForItsFloorAreaOfZeroIsNamed)
{
    const EngineRun run = runOn(withLine(office(), "Flr. Area ", 1, "Flr. Area 0"), runParameters(1, 0));
    EXPECT_NE(run.monitor.find("*** WARNING ** ZONE 1-1 \"South Perim 1\" (Kcalc$.inp line 132) HAS A FLOOR AREA OF 0: "
                               "IT IS LEFT OUT OF THE RUN."),
              std::string::npos)
        << run.monitor;
    EXPECT_NE(run.monitor.find("           0 ERRORS EXIST IN INPUT DATA."), std::string::npos) << run.monitor;
}

struct StoppingInput {
    const char* name;
    std::string input;
    std::string parameters;
    int status;
    std::string message;  // after "*** ENGINE STOPPED: " in the progress log
};

// Run parameters outside their sets, numbers beyond single precision in a free-format line and a
// recorded weather record outside what weather holds end the run at once, with their message.
TEST(InputRanges, RunParametersNumbersAndWeatherRecordsEndTheRun)
{
    const std::string base = office();
    auto parameters = [](const std::string& line) { return withLine(runParameters(3, 0), line.substr(0, 10), 1, line); };
    const std::string digits(40, '9');
    std::string miami = readFile(testsupport::realDataFile("12839.tm2"));
    std::vector<std::string> records;
    for (std::size_t at = 0; at < miami.size();) {
        const std::size_t end = miami.find('\n', at);
        records.push_back(miami.substr(at, end - at));
        at = end + 1;
    }
    auto weatherWith = [&records](int record, std::size_t column, const std::string& value) {
        std::vector<std::string> lines(records.begin(), records.begin() + 10);
        lines[static_cast<std::size_t>(record)].replace(column - 1, value.size(), value);
        std::string text;
        for (const std::string& l : lines)
            text += l + "\n";
        return text;
    };
    std::string cutShort;
    for (int k = 0; k < 10; ++k)
        cutShort += (k == 4 ? records[4].substr(0, 80) : records[static_cast<std::size_t>(k)]) + "\n";

    // A custom-layout year whose third record lost its last two values.
    std::vector<std::string> custom = testsupport::linesOf(
        projecttest::customWeather(365, [](int, int) { return projecttest::CustomHour{70.0f, 50.0f, 0.0f, 5.0f}; }));
    custom[4] = "19 1 1 300 70.0 50.0";
    std::string shortCustomRecord;
    for (const std::string& l : custom)
        shortCustomRecord += l + "\r\n";
    // A custom-layout year whose first record writes its dry bulb with its unit.
    custom[4] = "19 1 1 300 70.0 50.0 0 5.0";
    custom[2] = "19 1 1 100 70.0F 50.0 0 5.0";
    std::string unitInCustomRecord;
    for (const std::string& l : custom)
        unitInCustomRecord += l + "\r\n";

    const std::string tmy2 = runParameters(3, 1);
    const StoppingInput cases[] = {
        {"run type 0", base, parameters("Run type  : 0"), 2,
         "Kcalc$.tmp line 1, columns 12-21: the run type 0 is none of 1, 3, 4."},
        {"run type 2", base, parameters("Run type  : 2"), 2, "the run type 2 is none of 1, 3, 4."},
        {"run type 5", base, parameters("Run type  : 5"), 2, "the run type 5 is none of 1, 3, 4."},
        {"weather source -1", base, parameters("Wthr type : -1"), 2,
         "Kcalc$.tmp line 2, columns 12-21: the weather source -1 is none of 0, 1, 2, 3, 4."},
        {"weather source 5", base, parameters("Wthr type : 5"), 2, "the weather source 5 is none of 0, 1, 2, 3, 4."},
        {"hourly output 2", base, parameters("Hourly out: 2"), 2, "the hourly output answer 2 is none of 0, 1."},
        {"energy code 9", base, parameters("Code Num  : 9"), 2, "the energy code number 9 is none of 0, 1, 2, 3."},
        {"comfort band 1e30", base, parameters("Comfort   : 68        1e30"), 2,
         "Kcalc$.tmp line 9: the comfort band 68 to 1e+30 F lies outside 32 to 120 F."},
        {"comfort band reversed", base, parameters("Comfort   : 79        68"), 2,
         "the comfort band 79 to 68 F has its lower limit above its upper limit."},
        {"comfort band in F for an SI project", withLine(base, "HALDRIX", 1, "HALDRIX10 .83766422  4  SI"),
         runParameters(3, 0), 2, "the comfort band 68 to 79 C lies outside 0 to 48.88889 C."},
        {"40 digits in a free-format line", withLine(base, "OA CFM    ", 1, "OA CFM    CS " + digits),
         runParameters(3, 0), 2,
         "Kcalc$.inp line 140, columns 14-53: \"" + digits + "\" is out of range (the outdoor air rate)."},
        {"40 digits in a profile", withLine(base, "\"M-F\"", 1, "\"M-F\"     " + digits), runParameters(3, 0), 2,
         "Kcalc$.inp line 91, columns 11-50: \"" + digits + "\" is out of range (hour 1 of the day)."},
        {"weather dry bulb 90 C", base, tmy2, 2500,
         "Recorded weather file Kcalc$.tmy has a bad record (Kcalc$.tmy line 4, error #3: the dry bulb 90 C lies "
         "outside -90 to 60 C)."},
        {"weather dry bulb 999.9 C", base, tmy2, 2500, "(Kcalc$.tmy line 4, error #3: the dry bulb 999.9 C"},
        {"weather record cut short", base, tmy2, 2500,
         "(Kcalc$.tmy line 5, error #2: the line ends in column 80, before column 98)."},
        {"custom weather record of 6 values", base, runParameters(3, 3), 2500,
         "Recorded weather file Kcalc$.tmy has a bad record (Kcalc$.tmy line 5, error #2: the line holds 6 of the "
         "record's 8 values)."},
        {"a month to switch off as text", base, parameters("Skip month: 7 Jul"), 2,
         "Kcalc$.tmp line 8, columns 15-17: \"Jul\" is not a number (a month to switch off)."},
        {"weather dry bulb with a blank inside", base, tmy2, 2500,
         "Recorded weather file Kcalc$.tmy has a bad record (Kcalc$.tmy line 4, error #1: the dry bulb \"2 55\" in "
         "columns 68-71 is not a number)."},
        {"comfort limit with a sign inside", base, parameters("Comfort   : 68-1      79"), 2,
         "Kcalc$.tmp line 9, columns 12-21: \" 68-1     \" is not a number (the lower comfort limit)."},
        {"weather dry bulb with a comma inside", base, tmy2, 2500,
         "Recorded weather file Kcalc$.tmy has a bad record (Kcalc$.tmy line 4, error #1: the dry bulb \"2,55\" in "
         "columns 68-71 is not a number)."},
        {"custom weather dry bulb with its unit", base, runParameters(3, 3), 2500,
         "Recorded weather file Kcalc$.tmy has a bad record (Kcalc$.tmy line 3, error #1: value 5 of the record, the "
         "dry bulb \"70.0F\" in columns 12-16, is not a number)."},
    };
    const std::string weathers[] = {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                                    weatherWith(3, 68, " 900"), weatherWith(3, 68, "9999"), cutShort,
                                    shortCustomRecord, {}, weatherWith(3, 68, "2 55"), {},
                                    weatherWith(3, 68, "2,55"), unitInCustomRecord};
    int k = 0;
    for (const StoppingInput& c : cases) {
        SCOPED_TRACE(c.name);
        const EngineRun run = runOn(c.input, c.parameters, weathers[k++]);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.monitor.find("*** ENGINE STOPPED: "), std::string::npos);
        EXPECT_NE(run.monitor.find(c.message), std::string::npos) << run.monitor;
        EXPECT_EQ(run.monitor.find(kSuccess), std::string::npos);
        // The full status stands in the log, where the desktop program reads it: a parent
        // process sees only its low 8 bits (2500 as 196).
        EXPECT_NE(run.monitor.find("*** Exit status " + std::string(5 - std::to_string(c.status).size(), ' ') +
                                   std::to_string(c.status)),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace tarv
