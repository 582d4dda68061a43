/*
 * Writes a project in the other unit system and checks the text that results, line by line: header
 * values, type and zone values, outdoor-air codes, thermostat rows, the weather block and the
 * building matrix copied from the sketch file. Each test edits a model from the fixture app,
 * writes it through convertedLines and finds values by their ten-column keys with valueOf, countOf
 * and lineIndex. The sketch file sits in the app's folder and is shared state. SetUp writes an I-P
 * sketch and siProject overwrites it with an SI one, so the order of those calls decides which
 * sketch a write converts. Round-trip tests load the written file again and compare it with the
 * original within rounding, and failure tests check that an earlier file at the target path
 * survives.
 */
#include "model/files/unit_converting_writers.h"

#include "gui/support/project_fixture.h"
#include "model/files/project_file_layout.h"
#include "model/files/project_file_reader.h"
#include "model/files/project_file_writer.h"
#include "model/files/zone_surface_file.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace haldrix {
namespace {

// The converted file of a model: header with the target unit word, then the converted body.
std::vector<std::string> convertedLines(ProjectModel& model, bool toSi, const std::string& path)
{
    // Writes the whole project at path in the chosen units and reads the file back as lines, so
    // every test checks the file as written and not the model.
    const int units = toSi ? UnitSystem::SI : UnitSystem::IP;
    WriteProjectFileAt(model, path, projectFileTag, model.identity.weatherSeedText, units, units);
    return readTextLines(path);
}

// The value (from column 11) of the n-th line that starts with `key`; "<missing>" when none.
std::string valueOf(const std::vector<std::string>& lines, const std::string& key, int nth = 1)
{
    // nth is counted down only on matching lines, so nth = 2 returns the value of the second
    // match. The value starts one column past the key, which for the ten-wide keys is column 11.
    for (const std::string& line : lines)
        if (line.compare(0, key.size(), key) == 0 && --nth == 0)
            return fromColumn(line, key.size() + 1);
    return "<missing>";
}

std::string repeated(const std::string& text, int times)
{
    std::string result;
    for (int k = 0; k < times; ++k)
        result += text;
    return result;
}

int countOf(const std::vector<std::string>& lines, const std::string& key)
{
    int count = 0;
    for (const std::string& line : lines)
        if (line.compare(0, key.size(), key) == 0)
            ++count;
    return count;
}

// Returns lines.size() when no line matches, so callers can test the result against the size
// before indexing with it.
std::size_t lineIndex(const std::vector<std::string>& lines, const std::string& exact)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == exact)
            return i;
    return lines.size();
}

// An SI sketch header for two floors with a room height of 3.5. siProject and the older-layout
// test build on it.
constexpr const char* siSketch =
    "Grid Size   : 1.5 \r\n"
    "Rotation    : 0 \r\n"
    "No. of Flrs : 2 \r\n"
    "Room Height : 3.5 \r\n"
    "Floor Area  : 100 \r\n"
    "Section Area: 50 \r\n";

// A zone line as the sketch writes it, with the ceiling height's sign place in column 49 and
// the rectangle from column 56.
std::string sketchZoneLine(int zone, const std::string& ceiling)
{
    // The name is padded to 34 and followed by 14 characters of two zeros, so the ceiling starts
    // at index 48, which is column 49. The ceiling is padded to 7, so " 10" becomes " 10    " and
    // the rectangle starts at column 56.
    const std::string number = std::to_string(zone);
    return padRight("ZoneName[" + padRight(number, 2) + "]: Zone 1-" + number, 34) + " 0      0     " +
           padRight(ceiling, 7) + " 0      0      0      0 ";
}

// The 25 zone lines of a level.
std::string sketchZoneLines(const std::string& ceiling)
{
    std::string lines;
    for (int zone = 1; zone <= 25; ++zone)
        lines += sketchZoneLine(zone, ceiling) + "\r\n";
    return lines;
}

// Matrix rows of `cells` cells (90 in a current level; an older level's rows may be shorter).
std::string sketchRow(char cell, std::size_t cells = 90)
{
    // Only a full 90-cell row ends in a blank. A shorter row from the older layout is written
    // without one, which is why that test expects exactly 30 cells.
    return std::string(cells, cell) + (cells == 90 ? " " : "");
}

std::string sketchRows(int count, char cell, std::size_t cells = 90)
{
    std::string rows;
    for (int r = 0; r < count; ++r)
        rows += sketchRow(cell, cells) + "\r\n";
    return rows;
}

class ConvertingWriters : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A one-floor I-P sketch with 25 zone lines and three matrix rows, matching sketchRows =
        // 3, so the matrix written for ip is complete.
        ip = std::make_unique<ProjectModel>(app.smallProject());
        // Levels of three rows keep these sketches short.
        ip->sketch.sketchRows = 3;
        app.write("sketch/bld_mtx.all", "Grid Size   : 5 \r\nRotation    : 0 \r\nNo. of Flrs : 1 \r\n"
                                        "Room Height : 10 \r\nFloor Area  : 2400 \r\nSection Area: 2400 \r\n" +
                                            sketchZoneLines(" 10") + sketchRows(3, '1'));
    }

    // The small project as an SI project with the values of the conversion examples.
    std::unique_ptr<ProjectModel> siProject() const
    {
        // Besides building the model, this overwrites the sketch file in the shared folder with an
        // SI one. A test that wants its own sketch must call it first and write its sketch
        // afterwards.
        auto si = std::make_unique<ProjectModel>(app.smallProject());
        si->identity.unitSystem = UnitSystem::SI;
        si->identity.unitDecimals = 1;
        si->sketch.sketchRows = 3;
        si->identity.projectInfo[ProjectInfoField::FloorArea] = " 100";
        si->economy.economics[EconomicsField::GasCost] = " 10";
        si->envelope.wallTypes[1].uFactor = " 2";
        si->zoning.zones[1].fields[ZoneField::TargetIlluminance] = " 500";
        si->zoning.zones[1].fields[ZoneField::OutdoorAir] = "CP10";
        si->zoning.zones[2].fields[ZoneField::OutdoorAir] = "CS0.3";
        si->zoning.surfaces[1][1].area = 100;
        si->weather.weatherBlock[1] =
            "          HDD =  1000        CDD =  500             WMO#   Lat.  Long.  STM.  Elev";
        si->weather.heatingDegreeDaysText = " 1000";
        si->weather.coolingDegreeDaysText = " 500";
        si->weather.weatherBlock[2] = padRight("Miami, Florida", 50) + "722020  25.8 -80.3    -5   100";
        for (int line = 4; line <= 11; ++line) {
            std::string values;
            for (int month = 1; month <= 12; ++month)
                values += atPicture(signedText(line == 10 ? 15000 : 20 + month * 0.5), 6);
            si->weather.weatherBlock[static_cast<std::size_t>(line)] = values;
        }
        // Thermostat rows for kind 6, slots 1, 2 and 10, days 1 to 3. The SI-to-I-P test finds the
        // first of them converted to "  72  75   0  99".
        for (int slot : {1, 2, 10})
            for (int day = 1; day <= 3; ++day)
                si->profiles.projectProfiles[6][static_cast<std::size_t>(slot)].dayRows[static_cast<std::size_t>(day)] =
                    test::ProjectApp::dayRow("  22  24   0  99");
        app.write("sketch/bld_mtx.all", std::string(siSketch) + sketchZoneLines(" 3.05") +
                                            sketchRows(3, '1'));
        return si;
    }

    test::ProjectApp app;
    test::ScopedServices services;
    std::unique_ptr<ProjectModel> ip;
};

TEST(ConvertedThermostatRow, ConvertsWholeDegreesAndKeepsTheMarkers)
{
    const struct {
        const char* row;
        bool toSi;
        const char* converted;
    } cases[] = {
        {"  22  24   0  99", false, "  72  75   0  99"},
        {"  78  55  30   0  99", true, "  26  13   0   0  99"},  // 30 F is -1 C, raised to 0
        {"72 75", true, "  22  24"},
        {"", true, ""},
        {" -20", false, "   0"},  // -4 F raised to 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(convertedThermostatRow(c.row, c.toSi), c.converted) << c.row;
}

TEST_F(ConvertingWriters, InchPoundToSiValuesOfTheTable)
{
    ip->identity.projectInfo[ProjectInfoField::FloorArea] = " 1000";
    ip->economy.economics[EconomicsField::WaterCost] = " .01";
    ip->envelope.wallTypes[1].uFactor = " .352";
    ip->zoning.zones[1].fields[ZoneField::TargetIlluminance] = " 50";
    ip->zoning.zones[1].fields[ZoneField::OutdoorAir] = "CS0.06";
    ip->zoning.zones[2].fields[ZoneField::OutdoorAir] = "20";
    ip->zoning.zones[2].fields[ZoneField::StaticPressure] = "";  // an emptied box
    ip->zoning.surfaces[1][1].area = 1200;
    ip->profiles.projectProfiles[7][1].dayRows[1] = "  78  55  30   0  99" + repeated("  72", 19);
    app.write("sketch/bld_mtx.all", "Grid Size   : 5 \r\nRotation    : 0 \r\nNo. of Flrs : 1 \r\n"
                                    "Room Height : 10 \r\nFloor Area  : 1000 \r\nSection Area: 500 \r\n" +
                                        sketchZoneLines(" 10") + sketchRows(3, '1'));
    // Worked numbers: 1000 ft² is 92.9 m², written "  93"; a U-factor of .352 is 1.999; 50 fc is
    // 538 lux; CS0.06 becomes CS.3; and the bare "20" of zone 2 becomes CP9.4, which gains its
    // prefix.
    const auto lines = convertedLines(*ip, true, app.file("si.inp"));

    EXPECT_EQ(lines[0].substr(lines[0].size() - 2), "SI");
    EXPECT_EQ(valueOf(lines, "FloorArea "), "  93");
    EXPECT_EQ(valueOf(lines, "WaterCost "), "  0");
    EXPECT_EQ(valueOf(lines, "U-Factor  "), " 1.999");        // no extra blank in SI
    EXPECT_EQ(valueOf(lines, "Ins. Cost "), " 26.91");
    EXPECT_EQ(valueOf(lines, "Target FC "), " 538");
    EXPECT_EQ(valueOf(lines, "OA CFM    ", 1), "CS.3");
    EXPECT_EQ(valueOf(lines, "OA CFM    ", 2), "CP9.4");
    EXPECT_EQ(valueOf(lines, "Stat.Pres ", 2), "");             // kept empty, never a 0 nobody typed
    EXPECT_EQ(valueOf(lines, "Litre/sec "), " 111.8");          // field 22 = 22 cfm/ft2 x 5.08
    EXPECT_EQ(countOf(lines, "CFM/sqft. "), 0);
    // The surface area of 1200 ft² is 111.5 m², written " 111".
    EXPECT_EQ(valueOf(lines, "Flr. Area "), " 111");
    EXPECT_EQ(valueOf(lines, "Wall Area "), " 111");
    EXPECT_EQ(valueOf(lines, "Win. Area "), " 28");
    EXPECT_EQ(valueOf(lines, "Sill High "), " .9");
    EXPECT_EQ(valueOf(lines, "Window Ht "), " 2.1");
    EXPECT_EQ(valueOf(lines, "Grnd Refl "), " .2 ");              // held print form
    EXPECT_EQ(valueOf(lines, "\"M-F\"     ", 19), "  26  13   0   0  99" + repeated("  22", 19));  // kind 7, slot 1
    // The matrix lines follow their heading: +1 is the grid size, +4 the room height, +5 the floor
    // area and +7 the first zone line. The sketch's 5 ft grid becomes 1.5 m and its 10 ft ceiling
    // becomes 3 m.
    const std::size_t matrix = lineIndex(lines, "BUILDING MATRIX");
    ASSERT_LT(matrix + 7, lines.size());
    EXPECT_EQ(lines[matrix + 1], "Grid Size   : 1.5 ");
    EXPECT_EQ(lines[matrix + 4], "Room Height : 3 ");
    EXPECT_EQ(lines[matrix + 5], "Floor Area  : 92.9 ");
    EXPECT_EQ(lines[matrix + 7], sketchZoneLine(1, " 3"));
    // The model keeps its units and its outdoor-air text.
    EXPECT_EQ(ip->identity.projectInfo[ProjectInfoField::FloorArea], " 1000");
    EXPECT_EQ(ip->zoning.zones[2].fields[ZoneField::OutdoorAir], "20");
    EXPECT_EQ(ip->identity.unitSystem, UnitSystem::IP);
}

TEST_F(ConvertingWriters, SiToInchPoundValuesOfTheTable)
{
    auto si = siProject();
    const auto lines = convertedLines(*si, false, app.file("ip.inp"));

    // Worked numbers: 100 m² is 1076.4 ft²; a U-factor of 2 is .352; 500 lux is 46 fc; CP10
    // becomes CP21.2; and CS0.3 becomes CS.059.
    EXPECT_EQ(valueOf(lines, "FloorArea "), "  1076.4");
    EXPECT_EQ(valueOf(lines, "Gas  Cost "), "  1.06");
    EXPECT_EQ(valueOf(lines, "U-Factor  "), "  .352");
    EXPECT_EQ(valueOf(lines, "Target FC "), " 46");
    EXPECT_EQ(valueOf(lines, "OA CFM    ", 1), "CP21.2");
    EXPECT_EQ(valueOf(lines, "OA CFM    ", 2), "CS.059");
    EXPECT_EQ(valueOf(lines, "CFM/sqft. "), " 4.3");          // 22 L/s per m2 / 5.08
    EXPECT_EQ(valueOf(lines, "Wall Area "), " 1076.4");
    EXPECT_EQ(valueOf(lines, "\"M-F\"     ", 16), test::ProjectApp::dayRow("  72  75   0  99"));  // kind 6, slot 1
    const std::size_t matrix = lineIndex(lines, "BUILDING MATRIX");
    ASSERT_LT(matrix + 7, lines.size());
    // The header converts as 1.5 m → 4.9 ft, 3.5 m → 11.5 ft and 50 m² → 538.2 ft². The floor
    // count of 2 has no unit and is copied.
    EXPECT_EQ(lines[matrix + 1], "Grid Size   : 4.9 ");
    EXPECT_EQ(lines[matrix + 3], "No. of Flrs : 2 ");
    EXPECT_EQ(lines[matrix + 4], "Room Height : 11.5 ");
    EXPECT_EQ(lines[matrix + 5], "Floor Area  : 1076.4 ");
    EXPECT_EQ(lines[matrix + 6], "Section Area: 538.2 ");
    // The ceiling height of a zone line is converted as well (3.05 m = 10 ft).
    EXPECT_EQ(lines[matrix + 7], sketchZoneLine(1, " 10"));
    EXPECT_EQ(lines[matrix + 31], sketchZoneLine(25, " 10"));
    EXPECT_EQ(lines[matrix + 32], sketchRow('1'));
    // The heading, 6 header lines, 25 zone lines and 3 rows give matrix + 35 lines, so nothing is
    // written after the matrix.
    EXPECT_EQ(lines.size(), matrix + 35);
}

// A number of an SI project written longer than the ten columns the engine reads of its line reaches
// the inch-pound file within them: converted where it has a unit, else as the same number in its
// shortest text; one that fits them is written as held, and the SI file keeps every text.
TEST_F(ConvertingWriters, AnSiNumberWrittenLongIsWrittenWithinTheColumnsTheEngineReads)
{
    auto si = siProject();
    si->identity.projectInfo[ProjectInfoField::Holidays] = "10.0000000000";
    si->economy.economics[EconomicsField::WaterCost] = "2.20000000000001";
    si->economy.economics[EconomicsField::DiscountRate] = "3.000000e-02";
    si->economy.economics[EconomicsField::CostEscalation] = "-2.000000D-02";
    si->economy.economics[EconomicsField::ElectricityCost] = "0.000000E+00";
    si->envelope.wallTypes[1].solarAbsorptance = " 4.500000E-01";
    si->envelope.wallTypes[1].timeLag = "3.000000000";
    si->zoning.zones[1].fields[ZoneField::Infiltration] = "0.300000000";
    si->zoning.zones[1].fields[ZoneField::HvacType] = "00000000004";
    si->zoning.zones[1].fields[ZoneField::FloorArea] = "2.030000e+01";
    si->zoning.zones[1].fields[ZoneField::HeatingEfficiency] = "1.000000E-10";
    si->zoning.zones[1].fields[ZoneField::FirstCost] = "123456789.01";
    holdSurfaceValueText(si->zoning.surfaces[1][1], surfaceOrientationValue, "-1.800000E+02");
    si->zoning.surfaces[1][1].orientation = -180;
    // The FloorArea zone field of 2.03e+01 m² is 218.5 ft².
    const auto lines = convertedLines(*si, false, app.file("ip.inp"));
    EXPECT_EQ(valueOf(lines, "An Hldays "), " 10");
    EXPECT_EQ(valueOf(lines, "WaterCost "), "  8.33");  // 2.2 $/m3 is 8.33 $/1000 gal
    EXPECT_EQ(valueOf(lines, "Disc.Rate "), " .03");
    EXPECT_EQ(valueOf(lines, "Cost Esc. "), "-.02");
    EXPECT_EQ(valueOf(lines, "Elec.Cost "), " 0");
    EXPECT_EQ(valueOf(lines, "Solar Abs "), " .45");
    EXPECT_EQ(valueOf(lines, "Time Lag  "), " 3");
    EXPECT_EQ(valueOf(lines, "Inf. Rate "), " .3");
    EXPECT_EQ(valueOf(lines, "HVAC Type "), " 4");
    EXPECT_EQ(valueOf(lines, "Flr. Area "), " 218.5");
    EXPECT_EQ(valueOf(lines, "Heat COP  "), " 1E-10");
    EXPECT_EQ(valueOf(lines, "1st Cost  "), " 123456792");  // its single precision
    EXPECT_EQ(valueOf(lines, "WallOrien "), "-180");
    EXPECT_EQ(valueOf(lines, "Gas  Cost "), "  1.06");  // fits: converted as ever

    // The same model written in SI keeps each long text exactly as it is held.
    const auto siLines = convertedLines(*si, true, app.file("si.inp"));
    EXPECT_EQ(valueOf(siLines, "WaterCost "), "2.20000000000001");
    EXPECT_EQ(valueOf(siLines, "HVAC Type "), "00000000004");
    EXPECT_EQ(valueOf(siLines, "WallOrien "), "-1.800000E+02");
}

TEST_F(ConvertingWriters, WeatherBlockInTheOtherUnits)
{
    auto si = siProject();
    si->weather.designTemps = {"", " 35.7", " 24.3", "-12.5"};
    si->session.designTempsValid = 1;
    const auto lines = convertedLines(*si, false, app.file("ip.inp"));
    // The weather block is found by its exact heading line. The lines after it are checked at
    // fixed offsets.
    const std::size_t weather = lineIndex(lines, "WEATHER   CLzone=  4");
    ASSERT_LT(weather + 12, lines.size());
    // Degree-days are converted like the rest (1000 K-days = 1800 F-days).
    EXPECT_EQ(lines[weather + 1], padRight(padRight("          HDD = 1800", 28) + "CDD = 900", 50) +
                                      "WMO#   Lat.  Long.  STM.  Elev");
    EXPECT_EQ(lines[weather + 2].substr(0, 50), padRight("Miami, Florida", 50));
    // The station elevation of 100 m is 328 ft.
    EXPECT_EQ(rightText(lines[weather + 2], 6), "   328");
    EXPECT_EQ(lines[weather + 4].substr(0, 22), "DB Ave:     68.9  69.8");
    EXPECT_EQ(lines[weather + 10].substr(0, 16), "Solar:      1321");
    // The design temperatures convert as 35.7 °C → 96.3 °F, 24.3 → 75.7 and -12.5 → 9.5.
    EXPECT_EQ(lines[weather + 12], "DesTemps:   96.3   75.7    9.5 ");

    // In SI the design temperatures are recomputed from the statistics and written 5 wide.
    const double station[] = {0, 0, 0, 0, 75, 3, 85, 3, 65, 3, 1500, 8};
    // The I-P project's weather statistics are replaced line by line from station, so the
    // recomputed SI design temperatures come from these values alone.
    for (int line = 4; line <= 11; ++line) {
        std::string values;
        for (int month = 1; month <= 12; ++month)
            values += atPicture(signedText(station[line]), 6);
        ip->weather.weatherBlock[static_cast<std::size_t>(line)] = values;
    }
    ip->weather.heatingDegreeDaysText = " 149";
    const auto siLines = convertedLines(*ip, true, app.file("si.inp"));
    const std::string temps = valueOf(siLines, "DesTemps: ");
    // Three values, each in a six-character field, make 18 characters.
    ASSERT_EQ(temps.size(), 18u);
    EXPECT_EQ(temps.substr(0, 6), " 32.9 ");  // 91.3 F
    EXPECT_EQ(temps.substr(12, 6), " 14.8 ");  // 58.7 F
    // 149 F-days / 1.8 = 82.8, written as 83.
    EXPECT_EQ(valueOf(siLines, "          HDD =").substr(0, 4), " 83 ");  // 149 / 1.8
}

TEST_F(ConvertingWriters, EmptyDesignTemperaturesAreComputedNotWrittenAs32)
{
    auto si = siProject();
    si->weather.designTemps = {"", "", "", ""};
    si->session.designTempsValid = 1;
    si->session.projectFromFile = 0;
    const auto lines = convertedLines(*si, false, app.file("ip.inp"));
    const std::string temps = valueOf(lines, "DesTemps: ");
    EXPECT_EQ(temps.find("32 "), std::string::npos) << temps;
    // The temperatures computed for the write are also stored in the model.
    EXPECT_FALSE(si->weather.designTemps[1].empty());
    // The temperatures come from the statistics: the summer one is warmer than the winter one.
    EXPECT_GT(numberOf(temps.substr(0, 6)), numberOf(temps.substr(14, 6)));
}

TEST_F(ConvertingWriters, EverySurfaceIsWrittenOpaqueOnesIncluded)
{
    auto si = siProject();
    ASSERT_EQ(si->zoning.surfaces[1][2].windowId, 0);
    // Each model is written in its other units: the SI project when toSi is false and the I-P
    // project when it is true. Both files must hold two surfaces, and the second has window 0 and
    // wall 3.
    for (bool toSi : {false, true}) {
        ProjectModel& model = toSi ? *ip : *si;
        const auto lines = convertedLines(model, toSi, app.file("out.inp"));
        EXPECT_EQ(countOf(lines, "Wall ID.  "), 2) << toSi;
        EXPECT_EQ(valueOf(lines, "Window ID ", 2), " 0 ") << toSi;
        EXPECT_EQ(valueOf(lines, "Wall ID.  ", 2), " 3 ") << toSi;
    }
}

// A glass of 1 or less on an I-P wall is that fraction of the wall; an SI file's glass is an area.
TEST_F(ConvertingWriters, AGlassFractionIsWrittenInSiAsTheAreaItStandsFor)
{
    ip->zoning.surfaces[1][1].glassArea = .4f;  // of 1200 sq.ft: 480 sq.ft, 44.6 sq.m
    const auto lines = convertedLines(*ip, true, app.file("si.inp"));
    EXPECT_EQ(valueOf(lines, "Win. Area "), " 45");
}

TEST_F(ConvertingWriters, SlotLimitsAgreeWithTheReaderAndTheEngine)
{
    ip->envelope.wallTypes[21] = ip->envelope.wallTypes[1];
    ip->envelope.wallTypes[21].id = " 21";
    ip->envelope.windowTypes[26] = ip->envelope.windowTypes[1];
    ip->envelope.windowTypes[26].id = " 26";
    ip->envelope.wallTypes[20] = ip->envelope.wallTypes[1];
    ip->envelope.wallTypes[20].id = " 20";
    ip->envelope.wallTypes[27] = ip->envelope.wallTypes[1];
    ip->envelope.wallTypes[27].id = " 27";
    // Wall slots 20 and 21 and window slot 26 are written, and wall slot 27 is not.
    const auto lines = convertedLines(*ip, true, app.file("si.inp"));
    EXPECT_EQ(countOf(lines, "ID. #      21"), 1);
    EXPECT_EQ(countOf(lines, "ID. #      26"), 1);
    EXPECT_EQ(countOf(lines, "ID. #      20"), 1);
    EXPECT_EQ(countOf(lines, "ID. #      27"), 0);
    // Profile slot 10 keeps its number in the entry line's first two columns.
    EXPECT_EQ(countOf(lines, "10  \"Library profile 10\""), 7);
    EXPECT_EQ(countOf(lines, " 2  \"Library profile 2\""), 7);
    EXPECT_EQ(lines[lineIndex(lines, "9999") + 2].substr(0, 10), "ID. #     ");
    // The SI file takes the reference profile heading (the inch-pound converting writer's, two
    // blanks shorter, tells an SI file of an earlier version, whose small windows were fractions).
    EXPECT_NE(lineIndex(lines, "PROFILES    1a  2a  3a  4a  5a  6a  7a  8a  9a 10a 11a 12N  1p  2p  "
                               "3p  4p  5p  6p  7p  8p  9p 10p 11p 12M"),
              lines.size());
    const auto ipLines = convertedLines(*siProject(), false, app.file("ip.inp"));
    EXPECT_NE(lineIndex(ipLines, "PROFILES  1a  2a  3a  4a  5a  6a  7a  8a  9a 10a 11a 12N  1p  2p  "
                                 "3p  4p  5p  6p  7p  8p  9p 10p 11p 12M"),
              ipLines.size());
}

TEST_F(ConvertingWriters, FailureLeavesTheOldFileAsItWas)
{
    const std::string target = app.file("kept.inp");
    app.write("kept.inp", "old contents\r\n");
    // siProject rewrites the sketch file, so it is removed again inside the loop, after each
    // siProject call, to make every write fail for want of it.
    std::filesystem::remove(app.file("sketch/bld_mtx.all"));
    for (bool toSi : {false, true}) {
        auto si = siProject();
        std::filesystem::remove(app.file("sketch/bld_mtx.all"));
        ProjectModel& model = toSi ? *ip : *si;
        EXPECT_THROW(convertedLines(model, toSi, target), FileError) << toSi;
        EXPECT_EQ(app.read("kept.inp"), "old contents\r\n") << toSi;
        // Any file in the app folder whose name contains ".tmp" counts as a leftover of the failed
        // write.
        int leftovers = 0;
        for (const auto& entry : std::filesystem::directory_iterator(app.path()))
            leftovers += entry.path().filename().string().find(".tmp") != std::string::npos;
        EXPECT_EQ(leftovers, 0);
    }
}

TEST_F(ConvertingWriters, AValueBeyondTheRangeOnceConvertedIsRefusedNotWrittenAsInf)
{
    // 3e38 fits single precision; 3e38 m2 in ft2, or 3e38 C in F, does not.
    const std::function<void(ProjectModel&)> edits[] = {
        [](ProjectModel& m) { m.identity.projectInfo[ProjectInfoField::FloorArea] = " 3e38"; },
        [](ProjectModel& m) { m.weather.weatherBlock[4] = "  3e38" + m.weather.weatherBlock[4].substr(6); },
    };
    app.write("kept.inp", "old contents\r\n");
    for (const auto& edit : edits) {
        auto si = siProject();
        edit(*si);
        try {
            convertedLines(*si, false, app.file("kept.inp"));
            FAIL() << "written";
        } catch (const FileError& e) {
            EXPECT_EQ(e.number, error_number::overflow);
            EXPECT_NE(std::string(e.what()).find("is beyond the range of numbers once converted"),
                      std::string::npos)
                << e.what();
        }
        EXPECT_EQ(app.read("kept.inp"), "old contents\r\n");
    }
}

TEST_F(ConvertingWriters, OlderSketchLevelLayoutStaysInStepAndACutSketchIsNotSaved)
{
    // A level of the older layout (10 zone lines, 31 rows) followed by a current one.
    std::string sketch = siSketch;
    for (int z = 1; z <= 10; ++z)
        sketch += sketchZoneLine(z, " 3.05") + "\r\n";
    sketch += sketchRows(31, '2', 30);
    sketch += siSketch + sketchZoneLines(" 3.05") + sketchRows(3, '3');
    // siProject is called before the custom sketch is written, because it overwrites the sketch
    // file.
    auto si = siProject();
    app.write("sketch/bld_mtx.all", sketch);
    const auto lines = convertedLines(*si, false, app.file("ip.inp"));
    const std::size_t matrix = lineIndex(lines, "BUILDING MATRIX");
    // One heading line, then the older level (6 header lines, 10 zone lines, 31 rows), then the
    // current level (6, 25, 3). The older level's rows start at matrix + 17 and end at matrix +
    // 47.
    ASSERT_EQ(lines.size(), matrix + 1 + 6 + 10 + 31 + 6 + 25 + 3);
    EXPECT_EQ(lines[matrix + 17], std::string(30, '2'));
    EXPECT_EQ(lines[matrix + 47], std::string(30, '2'));
    EXPECT_EQ(lines[matrix + 48], "Grid Size   : 4.9 ");
    EXPECT_EQ(lines.back(), sketchRow('3'));

    // The same file cut after the second level's first row: nothing is saved from it.
    app.write("sketch/bld_mtx.all", sketch.substr(0, sketch.size() - 2 * (sketchRow('3').size() + 2)));
    app.write("ip.inp", "old contents\r\n");
    try {
        convertedLines(*si, false, app.file("ip.inp"));
        ADD_FAILURE() << "saved";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("bld_mtx.all, line 79: level 2 of the building matrix ends after 1 of its 3 "
                                             "matrix rows: the file is cut short"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(app.read("ip.inp"), "old contents\r\n");
}

// The building matrix converts the numbers the reader takes: a header's value from column 14, where
// it and the engine read it ("Room Height :12.5" was converted as 2.5), and a zone line's ceiling
// height as the third number after the name, wherever a long height written before it, or a line
// out of its columns, has put it; the numbers after the height stay as they stand. Read from fixed
// columns, a height that had pushed the rectangle on left its last digit among the rectangle's
// numbers (a saved file that could not be opened again), and a rectangle's minus sign in column 56
// was blanked out.
TEST_F(ConvertingWriters, TheBuildingMatrixConvertsTheNumbersTheReaderTakes)
{
    const std::string header = "Grid Size   : 5 \r\nRotation    : 0 \r\nNo. of Flrs : 1 \r\n";
    const std::string areas = "Floor Area  : 2400 \r\nSection Area: 2400 \r\n";
    const std::string name = padRight("ZoneName[1 ]: Zone 1-1", 34);
    const struct {
        const char* name;
        std::string height, zoneLine;  // as the I-P sketch holds them
        std::string convertedHeight, convertedZoneLine;
    } cases[] = {
        {"a header value from column 14", "Room Height :12.5 ", sketchZoneLine(1, " 10"), "Room Height : 3.8 ",
         sketchZoneLine(1, " 3")},
        {"a long height that pushed the rectangle on", "Room Height : 10 ",
         name + " 0      0      10.66667  100    200    300    400 ", "Room Height : 3 ",
         name + " 0      0      3.3       100    200    300    400 "},
        {"a rectangle left of the sheet", "Room Height : 10 ", name + " 0      0      10    -100    200    300    400 ",
         "Room Height : 3 ", name + " 0      0      3     -100    200    300    400 "},
        {"a line one column out of place", "Room Height : 10 ", name + " 0      0     10     100    200    300    400 ",
         "Room Height : 3 ", name + " 0      0     3      100    200    300    400 "},
        // Values joined by their signs, as the engine parts them: the height stays apart from both.
        {"a height joined to the numbers around it", "Room Height : 10 ",
         name + " 0      0+10-100  200    300    400 ", "Room Height : 3 ",
         name + " 0      0 3 -100  200    300    400 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string sketch = header + c.height + "\r\n" + areas + c.zoneLine + "\r\n";
        for (int zone = 2; zone <= 25; ++zone)
            sketch += sketchZoneLine(zone, " 10") + "\r\n";
        app.write("sketch/bld_mtx.all", sketch + sketchRows(3, '1'));
        // Each case converts a copy, so the fixture's ip is never changed between cases.
        auto model = std::make_unique<ProjectModel>(*ip);
        const auto lines = convertedLines(*model, true, app.file("si.inp"));
        const std::size_t matrix = lineIndex(lines, "BUILDING MATRIX");
        ASSERT_LT(matrix + 7, lines.size());
        EXPECT_EQ(lines[matrix + 4], c.convertedHeight);
        EXPECT_EQ(lines[matrix + 7], c.convertedZoneLine);
        auto read = std::make_unique<ProjectModel>();
        read->appPath = app.path();
        read->sketch.sketchRows = 3;
        // Loading the SI file again proves the converted zone line still parses where the reader
        // takes its numbers.
        EXPECT_NO_THROW(LoadProjectFile(*read, app.file("si.inp")));
    }
}

TEST_F(ConvertingWriters, ProjectAlreadyInTheTargetUnitsIsWrittenUnchanged)
{
    // Writing the I-P project as I-P gives the same bytes as a plain save.
    const auto asSi = convertedLines(*ip, false, app.file("a.inp"));
    const std::string reference = test::savedBytes(*ip, app.file("b.inp"));
    EXPECT_EQ(readFileBytes(app.file("a.inp")), reference);
}

// An I-P project saved with SI units and then with I-P units again comes back within the
// rounding of the two conversions.
TEST_F(ConvertingWriters, InchPoundProjectThroughSiAndBackComesBackWithinRounding)
{
    ip->identity.projectInfo[ProjectInfoField::FloorArea] = " 2400";
    ip->zoning.surfaces[1][1].area = 1200;
    ip->zoning.surfaces[1][1].glassArea = 300;
    app.write("sketch/bld_mtx.all", "Grid Size   : 5 \r\nRotation    : 0 \r\nNo. of Flrs : 1 \r\n"
                                    "Room Height : 10 \r\nFloor Area  : 2400 \r\nSection Area: 2400 \r\n" +
                                        sketchZoneLines(" 10") + sketchRows(3, '1'));
    // A copy is kept, since the SI project loaded later and the I-P project loaded after it
    // replace nothing in ip.
    const ProjectModel original = *ip;

    convertedLines(*ip, true, app.file("si.inp"));
    auto si = std::make_unique<ProjectModel>();
    si->appPath = app.path();
    si->sketch.sketchRows = 3;
    LoadProjectFile(*si, app.file("si.inp"));
    ASSERT_EQ(si->identity.unitSystem, UnitSystem::SI);

    convertedLines(*si, false, app.file("back.inp"));
    auto back = std::make_unique<ProjectModel>();
    back->appPath = app.path();
    back->sketch.sketchRows = 3;
    LoadProjectFile(*back, app.file("back.inp"));
    ASSERT_EQ(back->identity.unitSystem, UnitSystem::IP);

    // The tolerance is relative, with a floor of 1, so values below 1 are compared absolutely.
    auto near = [](const std::string& a, const std::string& b, double tolerance) {
        return std::fabs(numberOf(a) - numberOf(b)) <= tolerance * std::max(1.0, std::fabs(numberOf(a)));
    };
    EXPECT_TRUE(near(back->identity.projectInfo[8], original.identity.projectInfo[8], 0.01)) << back->identity.projectInfo[8];
    EXPECT_TRUE(near(back->economy.economics[7], original.economy.economics[7], 0.02)) << back->economy.economics[7];
    EXPECT_TRUE(near(back->envelope.wallTypes[1].uFactor, original.envelope.wallTypes[1].uFactor, 0.01))
        << back->envelope.wallTypes[1].uFactor;
    EXPECT_TRUE(near(back->envelope.wallTypes[1].cost, original.envelope.wallTypes[1].cost, 0.01));
    EXPECT_TRUE(near(back->envelope.windowTypes[1].uFactor, original.envelope.windowTypes[1].uFactor, 0.01));
    for (int f : {3, 4, 7, 12, 13, 15, 22, 24, 25, 26, 27})
        EXPECT_TRUE(near(back->zoning.zones[1].fields[static_cast<std::size_t>(f)],
                         original.zoning.zones[1].fields[static_cast<std::size_t>(f)], 0.06))
            << f << ": " << back->zoning.zones[1].fields[static_cast<std::size_t>(f)] << " vs "
            << original.zoning.zones[1].fields[static_cast<std::size_t>(f)];
    EXPECT_EQ(back->zoning.zones[1].fields[ZoneField::OutdoorAir].substr(0, 2), "CP");
    EXPECT_TRUE(near(back->zoning.zones[1].fields[ZoneField::OutdoorAir].substr(2), "15", 0.01));
    ASSERT_EQ(back->zoning.zones[1].surfaceCount, 2);
    EXPECT_NEAR(back->zoning.surfaces[1][1].area, 1200, 6);
    EXPECT_NEAR(back->zoning.surfaces[1][1].glassArea, 300, 6);
    EXPECT_NEAR(back->zoning.surfaces[1][1].sillHeight, 3, 0.2);
    // Whole degrees C and back: each set point within a degree.
    const std::string stat = back->profiles.projectProfiles[6][1].dayRows[1];
    ASSERT_EQ(stat.size(), 96u) << stat;
    const double expected[] = {72, 72, 75, 78};
    for (int i = 0; i < 24; ++i)
        EXPECT_NEAR(numberOf(stat.substr(static_cast<std::size_t>(4 * i), 4)), expected[i % 4], 1) << stat;
    EXPECT_EQ(back->profiles.projectProfiles[1][10].dayRows[2], original.profiles.projectProfiles[1][10].dayRows[2]);
    EXPECT_EQ(back->profiles.projectProfiles[1][10].slotNumber, "10");
    for (int line = 4; line <= 11; ++line)
        EXPECT_TRUE(near(back->weather.weatherBlock[static_cast<std::size_t>(line)].substr(0, 6),
                         original.weather.weatherBlock[static_cast<std::size_t>(line)].substr(0, 6), 0.02))
            << line;
    for (int i = 1; i <= 3; ++i)  // the SI save recomputed them from the statistics
        EXPECT_NEAR(numberOf(back->weather.designTemps[static_cast<std::size_t>(i)]),
                    numberOf(ip->weather.designTemps[static_cast<std::size_t>(i)]), 0.1);
    // Lengths in the sketch keep one decimal in metres: 10 ft comes back as 9.8 ft.
    const auto sketch = readTextLines(app.file("sketch/bld_mtx.all"));
    ASSERT_GE(sketch.size(), 10u);
    EXPECT_NEAR(numberOf(fromColumn(sketch[3], 15)), 10, 0.25) << sketch[3];
    EXPECT_NEAR(numberOf(fromColumn(sketch[4], 15)), 2400, 1) << sketch[4];
    // The ceiling is read from the columns where the zone line keeps it, and sketch[31] is the
    // first matrix row after 6 header lines and 25 zone lines.
    EXPECT_NEAR(numberOf(columns(sketch[6], 50, 56)), 10, 0.25) << sketch[6];
    EXPECT_EQ(sketch[31], sketchRow('1'));
}

}  // namespace
}  // namespace haldrix

namespace haldrix {
namespace {

// Each shipped sample, written in the other units and read back, keeps its zones and surfaces,
// and its numbers differ by the unit factor.
TEST(ShippedSamplesConverted, KeepEveryZoneAndSurface)
{
    test::ScopedServices services;
    const test::ProjectApp app;
    // The shipped samples are copied into the app folder, so the writes below never touch the
    // source tree.
    std::filesystem::copy(std::string(SOURCE_DIR) + "/data", app.path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    for (const char* name : {"Office-Miami.inp", "School-Minneapolis.inp"}) {
        auto original = std::make_unique<ProjectModel>();
        original->appPath = app.path();
        LoadProjectFile(*original, app.file(std::string("sample/") + name));
        // Each sample is converted away from its own units, so both directions are exercised by
        // whichever units the samples hold.
        const bool toSi = original->identity.unitSystem == UnitSystem::IP;
        ASSERT_GT(original->zoning.zoneCount, 0) << name;

        convertedLines(*original, toSi, app.file("converted.inp"));
        auto converted = std::make_unique<ProjectModel>();
        converted->appPath = app.path();
        LoadProjectFile(*converted, app.file("converted.inp"));
        EXPECT_EQ(converted->identity.unitSystem, toSi ? UnitSystem::SI : UnitSystem::IP) << name;

        ASSERT_EQ(converted->zoning.zoneCount, original->zoning.zoneCount) << name;
        // Square feet to square metres, or the reverse. The area tolerances are 1% plus 1.
        const double areaFactor = toSi ? 0.09290304 : 10.76391;
        for (int z = 1; z <= original->zoning.zoneCount; ++z) {
            const auto zi = static_cast<std::size_t>(z);
            ASSERT_EQ(converted->zoning.zones[zi].surfaceCount, original->zoning.zones[zi].surfaceCount)
                << name << " zone " << z;
            EXPECT_NEAR(converted->zoning.zones[zi].floorArea, original->zoning.zones[zi].floorArea * areaFactor,
                        0.01 * original->zoning.zones[zi].floorArea * areaFactor + 1)
                << name << " zone " << z;
            for (int s = 1; s <= original->zoning.zones[zi].surfaceCount; ++s) {
                const auto si = static_cast<std::size_t>(s);
                const SurfaceRecord& a = original->zoning.surfaces[zi][si];
                const SurfaceRecord& b = converted->zoning.surfaces[zi][si];
                EXPECT_EQ(b.wallId, a.wallId);
                EXPECT_EQ(b.windowId, a.windowId);
                EXPECT_EQ(b.orientation, a.orientation);
                EXPECT_NEAR(b.area, a.area * areaFactor, 0.01 * a.area * areaFactor + 1);
            }
        }
        // Every slot number of every profile kind must survive the conversion unchanged.
        for (int kind = 1; kind <= profileKindCount; ++kind)
            for (int slot = 1; slot <= profileSlotCount; ++slot)
                EXPECT_EQ(converted->profiles.projectProfiles[static_cast<std::size_t>(kind)]
                                                    [static_cast<std::size_t>(slot)].slotNumber,
                          original->profiles.projectProfiles[static_cast<std::size_t>(kind)]
                                                   [static_cast<std::size_t>(slot)].slotNumber);
        // And back into the project's own units: within the rounding of the other units.
        convertedLines(*converted, !toSi, app.file("back.inp"));
        auto back = std::make_unique<ProjectModel>();
        back->appPath = app.path();
        LoadProjectFile(*back, app.file("back.inp"));
        EXPECT_EQ(back->identity.unitSystem, original->identity.unitSystem) << name;
        ASSERT_EQ(back->zoning.zoneCount, original->zoning.zoneCount) << name;
        for (int z = 1; z <= original->zoning.zoneCount; ++z) {
            const auto zi = static_cast<std::size_t>(z);
            // After two conversions the areas may drift by rounding twice, hence the allowance of
            // 1% plus 11.
            EXPECT_NEAR(back->zoning.zones[zi].floorArea, original->zoning.zones[zi].floorArea,
                        0.01 * original->zoning.zones[zi].floorArea + 11)
                << name << " zone " << z;
            for (int s = 1; s <= original->zoning.zones[zi].surfaceCount; ++s) {
                const auto si = static_cast<std::size_t>(s);
                EXPECT_NEAR(back->zoning.surfaces[zi][si].area, original->zoning.surfaces[zi][si].area,
                            0.01 * original->zoning.surfaces[zi][si].area + 11);
            }
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(numberOf(back->weather.designTemps[static_cast<std::size_t>(i)]),
                        numberOf(original->weather.designTemps[static_cast<std::size_t>(i)]), 1.0)
                << name << " design temperature " << i;
    }
}

}  // namespace
}  // namespace haldrix
