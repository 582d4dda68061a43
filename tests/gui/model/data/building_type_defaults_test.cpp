/*
 * Checks the reader that fills the project catalog from the building-type defaults file: the
 * names, records and lamp types it stores, and the whole-number conversions it makes. The fixture
 * writes a generated file into a temporary application folder and points the model there. Each
 * test then calls ReadBuildingTypeDefaults with a type count and a start-up flag and inspects the
 * catalog. Damaged or missing files must throw a FileError that names the file and leave the
 * catalog as it was. The last test loads the shipped data folder and checks that its values are
 * plausible.
 */
#include "model/data/building_type_defaults.h"

#include "gui/support/temp_app_folder.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

#include <gtest/gtest.h>

#include <memory>

namespace haldrix {
namespace {

// Value v of building type b in the generated file: easy to recognise, whole where the program
// needs a whole number.
double typeValue(int b, int v)
{
    // Each value is chosen so a test can recompute it from b and v. For type 17: profile slot 6,
    // people 27, outdoor air 1.02, lamp type 9; any other value is 1700 + v.
    switch (v) {
    case 2: return 1 + b % 12;            // profile slot
    case 6: return 10 + b;                // people per 1000 ft2
    case 10: return 0.06 * b;             // outdoor air per ft2
    case 12: return 1 + b % 9;            // lamp type
    // Values 13 to 15 give b plus one, two or three tenths. For type 17 these are 17.1, 17.2 and
    // 17.3, which the tests compare with lighting power codes 1 to 3.
    case 13: case 14: case 15: return b + (v - 12) / 10.0;
    default: return 100 * b + v;
    }
}

std::string defaultsFile(int types = 40)
{
    std::string text = "Heading one\r\nHeading two, with a comma\r\n\"Heading three\"\r\n";
    for (int b = 1; b <= types; ++b) {
        // The quoted name holds a comma, so the reader must split fields outside quotes only.
        text += "\"Type " + std::to_string(b) + ", with comma\"";
        for (int v = 1; v <= 19; ++v)
            text += "," + decimalText(typeValue(b, v));
        // After the 19 values come fields 20 and 21 (the two texts), then 22 and 23 (50 + b and
        // 100 + b), then field 24 (b % 50), which ends the line.
        text += ",\"No\",\"Yes\"," + std::to_string(50 + b) + "," + std::to_string(100 + b) +
                "," + std::to_string(b % 50) + "\r\n";
    }
    text += "Lamp heading\r\n(explanation)\r\n------\r\n";
    // Lamp l has type code l and efficacy 10·l + 0.5, so lamp 9 has code 9 and efficacy 90.5.
    for (int l = 1; l <= 9; ++l)
        text += "\"Lamp " + std::to_string(l) + "\"," + std::to_string(l) + "," +
                std::to_string(10 * l) + ".5\r\n";
    return text;
}

class BuildingTypeDefaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        model = std::make_unique<ProjectModel>();
        // The reader looks for the defaults file under appPath.
        model->appPath = app.path();
        // The project definition spells the folder in lower case; both name one file.
        app.write("Codes/BType10.8-Defaults.txt", defaultsFile());
    }
    test::TempAppFolder app;
    std::unique_ptr<ProjectModel> model;
};

TEST_F(BuildingTypeDefaults, StartUpReadingFillsEveryTypeAndTheLamps)
{
    // With the start-up flag set and a count of 40, the reader fills every type and the lamp
    // table.
    ReadBuildingTypeDefaults(*model, 40, true);
    EXPECT_EQ(model->catalog.buildingTypeNames[1], "Type 1, with comma");
    EXPECT_EQ(model->catalog.buildingTypeNames[40], "Type 40, with comma");
    for (int b : {1, 17, 40}) {
        const BuildingTypeRecord& type = model->catalog.buildingTypes[b];
        EXPECT_FLOAT_EQ(type.siteEuiBenchmark, 50 + b);
        EXPECT_FLOAT_EQ(type.sourceEuiBenchmark, 100 + b);
        EXPECT_FLOAT_EQ(type.maxWindowWallPercent, b % 50);
        EXPECT_EQ(type.defaultProfileSlot, 1 + b % 12);
        EXPECT_EQ(type.lampType, 1 + b % 9);
        EXPECT_EQ(type.codeOutdoorAir, wholeNumber(0.06 * b));
        EXPECT_EQ(type.naturalVentilation, "No");
        EXPECT_EQ(type.daylighting, "Yes");
        for (int code = 1; code <= 3; ++code)
            EXPECT_FLOAT_EQ(type.lightingPower[code], static_cast<float>(b + code / 10.0));
    }
    // After reading, typeDefaults holds the 19 values of the type named by the count, here type
    // 40.
    for (int v = 1; v <= 19; ++v)
        EXPECT_FLOAT_EQ(model->catalog.typeDefaults[v], static_cast<float>(typeValue(40, v))) << v;
    EXPECT_EQ(model->catalog.lampTypes[1].name, "Lamp 1");
    EXPECT_EQ(model->catalog.lampTypes[9].typeCode, 9);
    EXPECT_FLOAT_EQ(model->catalog.lampTypes[9].efficacy, 90.5f);
}

TEST_F(BuildingTypeDefaults, ReadingUpToOneTypeLeavesTheRestAndTheLamps)
{
    // These markers show what a partial read leaves untouched.
    model->catalog.buildingTypeNames[8] = "earlier";
    model->catalog.lampTypes[1].name = "earlier lamp";
    // A count of 7 without the start-up flag fills types up to 7 only, and the lamps are not read.
    // typeDefaults then holds type 7's values, so value 6 is 10 + 7 = 17.
    ReadBuildingTypeDefaults(*model, 7, false);
    EXPECT_EQ(model->catalog.buildingTypeNames[7], "Type 7, with comma");
    EXPECT_EQ(model->catalog.buildingTypeNames[8], "earlier");
    EXPECT_EQ(model->catalog.lampTypes[1].name, "earlier lamp");
    EXPECT_FLOAT_EQ(model->catalog.typeDefaults[6], 17);

    // A count of 0 reads past the headings only, so typeDefaults keeps type 7's 17.
    ReadBuildingTypeDefaults(*model, 0, false);  // headings only
    EXPECT_FLOAT_EQ(model->catalog.typeDefaults[6], 17);
}

TEST_F(BuildingTypeDefaults, FolderNameIsFoundWithoutRegardToCase)
{
    // Only a lower-case folder is left, so the read succeeds only if the folder name is matched
    // regardless of case.
    std::filesystem::remove_all(app.file("Codes"));
    std::filesystem::create_directories(app.file("codes"));
    app.write("codes/BType10.8-Defaults.txt", defaultsFile());
    ReadBuildingTypeDefaults(*model, 3, false);
    EXPECT_EQ(model->catalog.buildingTypeNames[3], "Type 3, with comma");
}

TEST_F(BuildingTypeDefaults, MissingOrDamagedFileThrowsNamingItAndChangesNothing)
{
    const std::string good = defaultsFile();
    const struct {
        const char* why;
        std::string content;
    } cases[] = {
        {"missing", ""},
        {"only 39 types", defaultsFile(39)},
        {"text for a number", [&] {
             // "\"Type 5, with comma\"," is 21 characters long, so the offset is the first
             // character of value 1. Its first three characters become "x,y", which puts text in a
             // number field and adds a field.
             std::string s = good;
             s.replace(s.find("\"Type 5, with comma\",") + 21, 3, "x,y");
             return s;
         }()},
        {"profile slot too large for a whole number", [&] {
             std::string s = good;
             // at is the start of value 1; the next comma leads to value 2, the profile slot. Type
             // 2's slot is 3, so its one character becomes 1e9.
             const auto at = s.find("\"Type 2, with comma\",") + 21;
             s.replace(s.find(',', at) + 1, 1, "1e9");
             return s;
         }()},
    };
    for (const auto& c : cases) {
        // Each case first removes the file, so the "missing" case, whose content is empty, has
        // none.
        std::filesystem::remove(app.file("Codes/BType10.8-Defaults.txt"));
        if (!c.content.empty())
            app.write("Codes/BType10.8-Defaults.txt", c.content);
        // These sentinels must survive every failed read, which shows the catalog is changed only
        // after the whole file has been read.
        model->catalog.buildingTypeNames[1] = "kept";
        model->catalog.typeDefaults[6] = -1;
        model->catalog.lampTypes[1].name = "kept";
        try {
            ReadBuildingTypeDefaults(*model, 40, true);
            ADD_FAILURE() << c.why << ": no error";
        } catch (const FileError& error) {
            EXPECT_NE(std::string(error.what()).find("BType10.8-Defaults.txt"), std::string::npos)
                << c.why << ": " << error.what();
        }
        EXPECT_EQ(model->catalog.buildingTypeNames[1], "kept") << c.why;
        EXPECT_FLOAT_EQ(model->catalog.typeDefaults[6], -1) << c.why;
        EXPECT_EQ(model->catalog.lampTypes[1].name, "kept") << c.why;
    }
}

// A damaged number is refused naming the file, its line and the field as written: 1e39 lighting
// power or site EUI read as infinity, an empty EUI as 0, a profile set, lamp type or HVAC system
// of 2.5 as 2.
TEST_F(BuildingTypeDefaults, ADamagedNumberIsRefusedNamingItsLine)
{
    const std::string good = defaultsFile();
    // Value v (1 to 19, then 20 and 21 the texts, 22 and 23 the EUIs, 24 the window-to-wall limit)
    // of type b's record, which stands on line 3 + b.
    const auto withValue = [&](int b, int v, const char* text) {
        std::string s = good;
        const std::string name = "\"Type " + std::to_string(b) + ", with comma\"";
        // at starts on the name's closing quote, so the first search finds the comma that ends the
        // name. After v searches, at is the comma before field v.
        std::size_t at = s.find(name) + name.size() - 1;
        for (int field = 0; field < v; ++field)
            at = s.find(',', at + 1);
        // The field is replaced up to the next comma or carriage return, so field 24, the last on
        // the line, can be emptied too.
        s.replace(at + 1, s.find_first_of(",\r", at + 1) - at - 1, text);
        return s;
    };
    const struct {
        const char* why;
        std::string content;
        int line;
        const char* told;
    } cases[] = {
        {"lighting power beyond single precision", withValue(3, 13, "1e39"), 6,
         "\"1e39\" is beyond the range of numbers the program holds"},
        {"a site EUI beyond single precision", withValue(4, 22, "1e39"), 7,
         "\"1e39\" is beyond the range of numbers the program holds"},
        {"an empty site EUI", withValue(5, 22, ""), 8, "\"\" is not a number"},
        {"an empty source EUI at the line end", withValue(5, 24, ""), 8, "\"\" is not a number"},
        {"a profile set of 2.5", withValue(6, 2, "2.5"), 9, "\"2.5\" is not a whole number"},
        {"a lamp type of 2.5", withValue(7, 12, "2.5"), 10, "\"2.5\" is not a whole number"},
        {"an HVAC system of 2.5", withValue(8, 19, "2.5"), 11, "\"2.5\" is not a whole number"},
        {"people of two numbers", withValue(9, 6, "46 2"), 12, "\"46 2\" is not a number"},
        {"a lamp's type code of 2.5",
         [&] {
             std::string s = good;
             s.replace(s.find("\"Lamp 3\",3,"), 11, "\"Lamp 3\",2.5,");
             return s;
         }(),
         49, "\"2.5\" is not a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        app.write("Codes/BType10.8-Defaults.txt", c.content);
        model->catalog.buildingTypeNames[1] = "kept";
        try {
            ReadBuildingTypeDefaults(*model, 40, true);
            ADD_FAILURE() << "read";
        } catch (const FileError& error) {
            // The message is the file's full path, ", line ", the line number, ": " and what was
            // wrong with the field as written.
            EXPECT_EQ(std::string(error.what()), app.file("Codes/BType10.8-Defaults.txt") + ", line " +
                                                     std::to_string(c.line) + ": " + c.told);
        }
        EXPECT_EQ(model->catalog.buildingTypeNames[1], "kept");
    }
}

// The cases fit 1000 divided by the density in square feet, or that area in square metres, rounded
// to the nearest whole and never below 1. Density 5 gives 200 ft², or 18.58 m² rounded to 19;
// density 1500 gives 0.67, raised to 1.
TEST(AreaPerPersonFromDensity, RoundsInBothUnitSystemsAndIsAtLeastOne)
{
    const struct {
        double density;
        int unitSystem;
        float area;
    } cases[] = {{30, UnitSystem::IP, 33}, {30, UnitSystem::SI, 3},   {1500, UnitSystem::IP, 1},
                 {1500, UnitSystem::SI, 1}, {5, UnitSystem::IP, 200}, {5, UnitSystem::SI, 19}};
    for (const auto& c : cases)
        EXPECT_EQ(areaPerPersonFromDensity(c.density, c.unitSystem), c.area) << c.density;
    // A density of zero or below gives no area at all.
    EXPECT_FALSE(areaPerPersonFromDensity(0, UnitSystem::IP).has_value());
    EXPECT_FALSE(areaPerPersonFromDensity(-3, UnitSystem::SI).has_value());
}

}  // namespace
}  // namespace haldrix

namespace haldrix {
namespace {

TEST(ShippedBuildingTypeDefaults, LoadsFortyTypesAndNineLampsWithPlausibleValues)
{
    auto model = std::make_unique<ProjectModel>();
    // This reads the data folder shipped with the sources, not a generated file.
    model->appPath = std::string(SOURCE_DIR) + "/data";
    ReadBuildingTypeDefaults(*model, 40, true);
    for (int b = 1; b <= 40; ++b) {
        const BuildingTypeRecord& type = model->catalog.buildingTypes[b];
        EXPECT_FALSE(trimmed(model->catalog.buildingTypeNames[b]).empty()) << b;
        EXPECT_TRUE(type.defaultProfileSlot >= 1 && type.defaultProfileSlot <= 9) << b;
        EXPECT_TRUE(type.lampType >= 1 && type.lampType <= 9) << b;
        EXPECT_TRUE(type.siteEuiBenchmark > 0 && type.siteEuiBenchmark < 1000) << b;
        EXPECT_GE(type.sourceEuiBenchmark, type.siteEuiBenchmark) << b;
        EXPECT_TRUE(type.maxWindowWallPercent > 0 && type.maxWindowWallPercent <= 100) << b;
        for (int code = 1; code <= 3; ++code)
            EXPECT_TRUE(type.lightingPower[code] > 0 && type.lightingPower[code] < 5) << b;
    }
    for (int l = 1; l <= 9; ++l) {
        EXPECT_FALSE(trimmed(model->catalog.lampTypes[l].name).empty()) << l;
        EXPECT_TRUE(model->catalog.lampTypes[l].efficacy > 5 && model->catalog.lampTypes[l].efficacy < 250) << l;
    }
    // Every type's density gives an area per person.
    for (int b = 1; b <= 40; ++b) {
        // Reading up to type b puts type b's values in typeDefaults, so each type's density (value
        // 6) and value 3 are checked in turn.
        ReadBuildingTypeDefaults(*model, b, false);
        EXPECT_TRUE(areaPerPersonFromDensity(model->catalog.typeDefaults[6], UnitSystem::IP).has_value())
            << b;
        EXPECT_TRUE(model->catalog.typeDefaults[3] >= 1 && model->catalog.typeDefaults[3] <= 7) << b;
    }
}

}  // namespace
}  // namespace haldrix
