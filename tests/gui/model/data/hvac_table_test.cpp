#include "model/data/hvac_table.h"

#include "gui/support/full_disk.h"
#include "gui/support/temp_app_folder.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace haldrix {
namespace {

const std::string kCodes = std::string(SOURCE_DIR) + "/data/Codes/";
const std::string kHeadings = "heading 1\r\nheading 2\r\nheading 3\r\n";

std::string record(int system, const std::string& seer = "13.0")
{
    return (system < 10 ? " " : "") + std::to_string(system) + ", \"System, number " + std::to_string(system) +
           "\", \"CV DX FF\", \"NR small bldg\", 1.5, 373, " + seer + ", 3.81, 55, 12.8, 1400, 63.0, \"Gas\", 1, 0.80\r\n";
}

std::string systems(int first, int last)
{
    std::string text;
    for (int n = first; n <= last; ++n)
        text += record(n);
    return text;
}

// Runs `read` and expects it to refuse the table with an error naming the file and saying `says`.
template <typename Read>
void expectRefusal(Read read, const std::string& says)
{
    try {
        read();
        ADD_FAILURE() << "read";
    } catch (const FileError& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find("HVAC-Eff-90.txt"), std::string::npos) << what;
        EXPECT_NE(what.find(says), std::string::npos) << what;
    }
}

TEST(HvacTable, ShippedTablesReadWholeAndWriteBackByteForByte)
{
    for (const char* name : {"HVAC-Eff-90.txt", "HVAC-Eff-gb.txt"}) {
        SCOPED_TRACE(name);
        const HvacTable table = readHvacTable(kCodes + name);
        ASSERT_EQ(table.systems.size(), 15u);
        EXPECT_EQ(table.system(4)->value(HvacValue::Name), "Packaged VAV w/ reheat (DX)");
        EXPECT_EQ(table.system(16), nullptr);
        for (const HvacSystemRecord& system : table.systems)
            EXPECT_EQ(hvacRecordFault(system), "");  // a shipped table may be saved as it is
        EXPECT_EQ(crLfJoined(hvacTableLines(table)), testsupport::readFile(kCodes + name));
    }
    const HvacTable table = readHvacTable(kCodes + "HVAC-Eff-90.txt");
    const HvacSystemRecord& vav = *table.system(4);
    EXPECT_DOUBLE_EQ(vav.number(HvacValue::StaticPressureIn), 3.0);
    EXPECT_DOUBLE_EQ(vav.number(HvacValue::Seer), 9.9);
    EXPECT_DOUBLE_EQ(vav.number(HvacValue::FirstCost), 1900);
    EXPECT_DOUBLE_EQ(vav.number(HvacValue::HeatingCop), 0.8);
}

TEST(HvacTable, AChangedRecordIsWrittenInTheLayoutTheEngineReads)
{
    HvacTable table = parseHvacTable(splitLines(kHeadings + systems(1, 15)), "HVAC-Eff-90.txt");
    EXPECT_EQ(table.system(3)->value(HvacValue::Name), "System, number 3");  // a comma inside quotes
    table.systems[3].value(HvacValue::Seer) = "12.375";
    table.systems[3].value(HvacValue::Name) = "Rooftop, edited";
    const auto lines = hvacTableLines(table);
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[6], " 4, \"Rooftop, edited\", \"CV DX FF\", \"NR small bldg\", 1.5, 373, 12.375, 3.81, 55, 12.8, "
                        "1400, 63.0, \"Gas\", 1, 0.80");
    EXPECT_EQ(lines[5] + "\r\n", record(3));  // the others as they were read
    const HvacTable again = parseHvacTable(lines, "again");
    EXPECT_EQ(again.systems[3].values, table.systems[3].values);
}

TEST(HvacTable, MissingOrDamagedTablesAndAbsentSystemsAreRefusedNamingFileAndLine)
{
    test::TempAppFolder app;
    const std::string path = app.file("Codes/HVAC-Eff-90.txt");
    std::string noSeer = record(4);
    noSeer.replace(noSeer.find("13.0"), 4, "high");
    // A stray quote or byte after a text's closing quote: the rest of the text up to the comma was
    // passed over, so a name read cut short or a blank value and the others in their places.
    std::string strayQuote = record(5);
    strayQuote.replace(strayQuote.find("System, number"), 6, "Sys\"em");
    std::string emptiedText = record(6);
    emptiedText.replace(emptiedText.find("\"CV DX FF\""), 1, "\"\"");
    std::string byteAfterText = record(7);
    byteAfterText.replace(byteAfterText.find("\"Gas\"") + 5, 0, "\x7F");
    const struct {
        const char* name;
        std::string text;  // empty: the file is missing
        const char* says;
    } cases[] = {
        {"missing", "", "cannot open"},
        {"headings only in part", "heading 1\r\nheading 2\r\n", "line 3: the table ends within its three heading lines"},
        {"headings only", kHeadings, "line 4: the table ends after 0 systems; it needs systems 1 to 15"},
        {"short", kHeadings + systems(1, 9) + "\r\n\r\n", "line 13: the table ends after 9 systems; it needs systems 1 to 15"},
        {"record cut short", kHeadings + systems(1, 6) + " 7, \"x\", \"y\", \"z\", 1.5\r\n" + systems(8, 15),
         "line 10: the record of system 7 holds 5 values; a system needs 15"},
        {"text for a number", kHeadings + systems(1, 3) + noSeer + systems(5, 15),
         "line 7: System 4: Cooling SEER \"high\" is not a number"},
        // Values the HVAC catalog refuses are refused on reading too.
        {"no SEER", kHeadings + systems(1, 3) + record(4, "0") + systems(5, 15),
         "line 7: System 4: Cooling SEER \"0\" must be above 0"},
        {"negative SEER", kHeadings + systems(1, 14) + record(15, "-13"),
         "line 18: System 15: Cooling SEER \"-13\" must be above 0"},
        {"SEER out of range", kHeadings + systems(1, 3) + record(4, "1e308") + systems(5, 15),
         "line 7: System 4: Cooling SEER \"1e308\" is beyond the range of numbers the program holds"},
        {"out of order", kHeadings + systems(1, 4) + record(6) + systems(6, 15),
         "line 8: this line should hold system 5, not system 6"},
        {"open quote", kHeadings + systems(1, 1) + " 2, \"no end, F\r\n" + systems(3, 15),
         "line 5: a text of system 2 has no closing double quote"},
        {"too many", kHeadings + systems(1, 21), "line 24: the table holds more than 20 systems"},
        {"a quote inside a text", kHeadings + systems(1, 4) + strayQuote + systems(6, 15),
         "line 8: a text of system 5 has \"em\" after its closing double quote, where a comma was expected"},
        {"a quote doubled", kHeadings + systems(1, 5) + emptiedText + systems(7, 15),
         "line 9: a text of system 6 has \"CV DX FF\"\" after its closing double quote, where a comma was expected"},
        {"a byte after a text", kHeadings + systems(1, 6) + byteAfterText + systems(8, 15),
         "line 10: a text of system 7 has \"\x7F\" after its closing double quote, where a comma was expected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path);
        if (!c.text.empty())
            app.write("Codes/HVAC-Eff-90.txt", c.text);
        // The whole table, and one system of it as the building-type defaults and the zone
        // editor's HVAC choice read it: a damaged table gives none of its systems.
        expectRefusal([&] { readHvacTable(path); }, c.says);
        expectRefusal([&] { readHvacSystem(path, 1); }, c.says);
    }
    app.write("Codes/HVAC-Eff-90.txt", kHeadings + systems(1, 20) + "\r\n");
    EXPECT_EQ(readHvacTable(path).systems.size(), 20u);
    EXPECT_EQ(readHvacSystem(path, 20).value(HvacValue::Name), "System, number 20");
    for (int system : {0, 21})
        expectRefusal([&] { readHvacSystem(path, system); }, ": there is no HVAC system " + std::to_string(system));
}

// The heating type of a system's own heater (value 14) is one of the three the catalog and the zone
// editor know; any other is refused with its line and system, whole number or not, however large.
TEST(HvacTable, AHeatingTypeTheCatalogDoesNotKnowIsRefusedWithItsLineAndSystem)
{
    const auto withHeatingType = [](int system, const std::string& type) {
        std::string line = record(system);
        line.replace(line.find("\"Gas\", 1,") + 7, 1, type);
        return line;
    };
    const struct {
        const char* type;
        const char* fault;  // empty: the table reads
    } cases[] = {
        {"1", ""},
        {"2", ""},
        {"3", ""},
        {"3.0", ""},
        {"99999999999999999999", "line 7: System 4: Heating type \"99999999999999999999\" is not a heating type the catalog knows"},
        {"-1", "line 7: System 4: Heating type \"-1\" is not a heating type the catalog knows"},
        {"-99999", "line 7: System 4: Heating type \"-99999\" is not a heating type the catalog knows"},
        {"0", "line 7: System 4: Heating type \"0\" is not a heating type the catalog knows"},
        {"4", "line 7: System 4: Heating type \"4\" is not a heating type the catalog knows"},
        {"2.5", "line 7: System 4: Heating type \"2.5\" is not a heating type the catalog knows"},
        {"2147483648", "line 7: System 4: Heating type \"2147483648\" is not a heating type the catalog knows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const std::string text = kHeadings + systems(1, 3) + withHeatingType(4, c.type) + systems(5, 15);
        if (*c.fault == '\0') {
            EXPECT_EQ(parseHvacTable(splitLines(text), "HVAC-Eff-90.txt").system(4)->value(HvacValue::HeatingType), c.type);
            continue;
        }
        expectRefusal([&] { parseHvacTable(splitLines(text), "HVAC-Eff-90.txt"); }, c.fault);
        expectRefusal([&] { parseHvacTable(splitLines(text), "HVAC-Eff-90.txt"); },
                      "1 (gas), 2 (electric resistance) or 3 (heat pump)");
    }
    // Every system of both shipped tables has one of the three.
    for (const char* name : {"HVAC-Eff-90.txt", "HVAC-Eff-gb.txt"})
        for (const HvacSystemRecord& system : readHvacTable(kCodes + name).systems)
            EXPECT_NE(hvacHeatingType(system), 0) << name << " system " << system.value(HvacValue::Number);
}

TEST(HvacTable, EveryMenuSystemIsReadFromTheShippedTableOfEachCode)
{
    ProjectModel model;
    model.appPath = std::string(SOURCE_DIR) + "/data";
    for (int code : {EnergyCode::None, EnergyCode::Ashrae901_2016, EnergyCode::Ashrae189_2017}) {
        model.identity.energyCode = code;
        const std::string path = hvacTablePath(model);
        EXPECT_EQ(path, shippedHvacTablePath(model));
        for (int system = 1; system <= hvacMenuSystems; ++system) {
            SCOPED_TRACE(path + " system " + std::to_string(system));
            const HvacSystemRecord record = readHvacSystem(path, system);
            EXPECT_EQ(record.number(HvacValue::Number), system);
            for (HvacValue value : {HvacValue::Seer, HvacValue::Cop, HvacValue::FirstCost, HvacValue::HeatingCop})
                EXPECT_GT(record.number(value), 0);
            // The pascals are the inches of water converted.
            EXPECT_NEAR(record.number(HvacValue::StaticPressurePa), record.number(HvacValue::StaticPressureIn) * 248.8,
                        1.5);
        }
    }
    model.identity.energyCode = EnergyCode::Ashrae901_2010;
    const HvacSystemRecord second = readHvacSystem(hvacTablePath(model), 2);
    EXPECT_EQ(second.number(HvacValue::StaticPressureIn), 4.0);
    EXPECT_EQ(second.number(HvacValue::Seer), 21.9);
    EXPECT_EQ(second.number(HvacValue::FirstCost), 2300);
    EXPECT_EQ(second.number(HvacValue::MaintenanceCost), 85.1);
    EXPECT_EQ(second.number(HvacValue::HeatingCop), 0.8);
}

TEST(HvacTable, ValuesTheEngineWouldRefuseOrMisreadAreFaults)
{
    const struct {
        HvacValue value;
        std::string text;
        int heatingType;
        const char* fault;
    } cases[] = {
        {HvacValue::Seer, "12.375", 1, ""},
        {HvacValue::Seer, " 9.9 ", 1, ""},
        {HvacValue::Seer, "0", 1, "must be above 0"},
        {HvacValue::Seer, "-3", 1, "must be above 0"},
        {HvacValue::Seer, "abc", 1, "is not a number"},
        {HvacValue::Seer, "12 5", 1, "is not a number"},  // the engine would read two values
        {HvacValue::Seer, "", 1, "is not a number"},
        {HvacValue::Seer, "1e308", 1, "is beyond the range of numbers the program holds"},
        {HvacValue::Seer, "-1E39", 1, "is beyond the range of numbers the program holds"},
        {HvacValue::Seer, "1" + std::string(400, '0'), 1, "is beyond the range of numbers the program holds"},
        {HvacValue::Seer, "2E1", 1, "must be written as a plain decimal number, without an exponent"},
        {HvacValue::Seer, "2E", 1, "is not a number"},
        {HvacValue::Seer, "e5", 1, "is not a number"},
        {HvacValue::Seer, "inf", 1, "is not a number"},
        {HvacValue::Cop, "0", 1, "must be above 0"},
        {HvacValue::HeatingCop, "0.8", 1, ""},
        {HvacValue::HeatingCop, "1.2", 1, "of a gas heater must be at most 1"},
        {HvacValue::HeatingCop, "3.3", 3, ""},
        {HvacValue::HeatingCop, "-1", 3, "must be above 0"},
        {HvacValue::StaticPressureIn, "0", 1, ""},
        {HvacValue::StaticPressurePa, "-5", 1, "must not be negative"},
        {HvacValue::FirstCost, "-1", 1, "must not be negative"},
        {HvacValue::MaintenanceCost, "1.2.3", 1, "is not a number"},
        {HvacValue::SupplyTempF, "55", 1, ""},
        {HvacValue::SupplyTempF, "75", 1, "must be below 75 F"},
        {HvacValue::SupplyTempF, "30", 1, "must be above 32 F"},
        {HvacValue::SupplyTempC, "12.8", 1, ""},
        {HvacValue::SupplyTempC, "24", 1, "must be below 23.9 C"},
        {HvacValue::Name, "Rooftop, 2 stage", 1, ""},
        {HvacValue::Name, "6\" duct", 1, "holds a double quote, which would end the text early"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hvacValueFault(c.value, c.text, c.heatingType), c.fault) << c.text;

    HvacTable table = parseHvacTable(splitLines(kHeadings + systems(1, 15)), "t");
    table.systems[6].value(HvacValue::Cop) = "0";
    EXPECT_EQ(hvacRecordFault(table.systems[6]), "System 7: Cooling COP \"0\" must be above 0");
}

TEST(HvacTable, AnEditedTableInTempStandsInForTheShippedOneOfItsCode)
{
    test::TempAppFolder app;
    ProjectModel model;
    model.appPath = app.path();
    const struct {
        int code;
        const char* name;
    } codes[] = {{EnergyCode::None, "HVAC-Eff-90.txt"},
                 {EnergyCode::Ashrae901_2010, "HVAC-Eff-90.txt"},
                 {EnergyCode::Ashrae901_2016, "HVAC-Eff-90.txt"},
                 {EnergyCode::Ashrae189_2017, "HVAC-Eff-gb.txt"}};
    app.write("temp/HVAC-Eff-gb.txt", kHeadings + systems(1, 15));
    for (const auto& c : codes) {
        model.identity.energyCode = c.code;
        const bool edited = c.code == EnergyCode::Ashrae189_2017;
        EXPECT_EQ(hvacTableIsEdited(model), edited) << c.code;
        EXPECT_EQ(hvacTablePath(model), app.file(std::string(edited ? "temp/" : "Codes/") + c.name)) << c.code;
        EXPECT_EQ(shippedHvacTablePath(model), app.file(std::string("Codes/") + c.name));
    }
}

TEST(HvacTable, AFullDiskKeepsTheOldTable)
{
    test::TempAppFolder app;
    const std::string path = app.file("temp/HVAC-Eff-90.txt");
    const std::string before = kHeadings + systems(1, 15);
    app.write("temp/HVAC-Eff-90.txt", before);
    HvacTable table = parseHvacTable(splitLines(before), path);
    table.systems[3].value(HvacValue::Seer) = "12.375";
    {
        test::FullDisk disk(100);
        EXPECT_THROW(writeHvacTable(path, table), FileError);
    }
    EXPECT_EQ(app.read("temp/HVAC-Eff-90.txt"), before);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(app.file("temp")))
        ++files;
    EXPECT_EQ(files, 1);  // no temporary file left behind
    writeHvacTable(path, table);
    EXPECT_EQ(readHvacTable(path).system(4)->value(HvacValue::Seer), "12.375");
}

TEST(HvacTable, NumbersAreWrittenWithALeadingZero)
{
    EXPECT_EQ(hvacNumberText(0.8), "0.8");
    EXPECT_EQ(hvacNumberText(3.63f), "3.63");
    EXPECT_EQ(hvacNumberText(746), "746");
    EXPECT_EQ(hvacNumberText(-0.5), "-0.5");
}

}  // namespace
}  // namespace haldrix
