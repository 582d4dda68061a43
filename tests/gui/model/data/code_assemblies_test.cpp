#include "model/data/code_assemblies.h"

#include "gui/support/temp_app_folder.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "support/files.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace haldrix {
namespace {

class CodeAssemblies : public ::testing::Test {
protected:
    void SetUp() override
    {
        model = std::make_unique<ProjectModel>();
        model->appPath = app.path();
        model->weather.climateZone = "4A";
        model->identity.energyCode = EnergyCode::Ashrae901_2010;
        model->identity.buildingType = 1;
        model->identity.unitSystem = UnitSystem::IP;
        app.copyFixture("ENV-Clim-test.txt", "Bldg-Prop/ENV-Clim-0.txt");
        app.copyFixture("ENV-Clim-test.txt", "Bldg-Prop/ENV-Clim-3.txt");
        app.copyFixture("ENV-Clim-test.txt", "Bldg-Prop/ENV-Clim-4.txt");
    }
    test::TempAppFolder app;
    test::ScopedServices services;
    std::unique_ptr<ProjectModel> model;
};

TEST_F(CodeAssemblies, ClimateZoneChoosesTheFileAndTheRoofAbsorptance)
{
    const struct {
        const char* zone;
        const char* file;
        const char* roofAbsorptance;
    } cases[] = {{"4A", "ENV-Clim-4.txt", "0.7"}, {"3C", "ENV-Clim-3.txt", "0.45"},
                 {" 4", "ENV-Clim-4.txt", "0.7"}, {"3.6", "ENV-Clim-4.txt", "0.7"},
                 {"0A", "ENV-Clim-0.txt", "0.45"}, {" 0B", "ENV-Clim-0.txt", "0.45"}, {"0", "ENV-Clim-0.txt", "0.45"}};
    for (const auto& c : cases) {
        model->weather.climateZone = c.zone;
        const auto path = codeAssemblyPath(*model);
        ASSERT_TRUE(path.has_value()) << c.zone;
        EXPECT_EQ(std::filesystem::path(*path).filename(), c.file) << c.zone;
        ASSERT_TRUE(LoadCodeAssemblies(*model)) << c.zone;
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(model->envelope.wallTypes[i].codeSolarAbsorptance, c.roofAbsorptance) << c.zone;
        EXPECT_EQ(model->envelope.wallTypes[4].codeSolarAbsorptance, "0.75");
    }
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(CodeAssemblies, BuildingCategoryAndEnergyCodeChooseTheColumn)
{
    const struct {
        int code;
        int type;
        const char* wallU;
        const char* windowShgc;
    } cases[] = {{1, 1, "  .064", " .25"},  {1, 24, "  .065", " .26"}, {1, 33, "  .065", " .26"},
                 {1, 39, "  .066", " .27"}, {2, 1, "  .054", " .25"},  {3, 39, "  .046", " .27"},
                 {0, 1, "     0", " 0"}};
    for (const auto& c : cases) {
        model->identity.energyCode = c.code;
        model->identity.buildingType = c.type;
        ASSERT_TRUE(LoadCodeAssemblies(*model));
        EXPECT_EQ(model->envelope.wallTypes[4].codeUFactor, c.wallU) << c.code << "/" << c.type;
        EXPECT_EQ(model->envelope.windowTypes[1].codeShgc, c.windowShgc) << c.code << "/" << c.type;
    }
}

TEST_F(CodeAssemblies, FillsTheCodeColumnsInTheProjectsUnits)
{
    ASSERT_TRUE(LoadCodeAssemblies(*model));
    const WallType& wall = model->envelope.wallTypes[4];
    EXPECT_EQ(wall.id, " 4");
    EXPECT_EQ(wall.codeDescription, "Wall, above grade, mass");
    EXPECT_EQ(wall.codeUFactor, "  .064");
    EXPECT_EQ(wall.codeCost, "   2.5");
    EXPECT_EQ(wall.codeTimeLag, " 8");
    EXPECT_EQ(wall.codeDecrementFactor, "0");
    EXPECT_EQ(model->envelope.windowTypes[1].codeEmissivity, " .84");
    EXPECT_EQ(model->envelope.windowTypes[1].codeCost, "    45");

    model->identity.unitSystem = UnitSystem::SI;
    ASSERT_TRUE(LoadCodeAssemblies(*model));
    EXPECT_EQ(model->envelope.wallTypes[4].codeUFactor, "  .363");
    EXPECT_EQ(model->envelope.wallTypes[4].codeCost, " 26.91");
    EXPECT_EQ(model->envelope.wallTypes[4].codeTimeLag, " 8");       // hours in both unit systems
    EXPECT_EQ(model->envelope.windowTypes[1].codeShgc, " .25");      // no unit
}

TEST_F(CodeAssemblies, VisibleTransmittanceIsAtLeastTheShgcRuleAndAtMostPointNine)
{
    ASSERT_TRUE(LoadCodeAssemblies(*model));
    EXPECT_EQ(model->envelope.windowTypes[1].codeVisibleTransmittance, " .3125");  // 1.25 x .25 above .3
    EXPECT_EQ(model->envelope.windowTypes[2].codeVisibleTransmittance, " .9");     // 1.25 x .8 capped
    EXPECT_EQ(model->envelope.windowTypes[3].codeVisibleTransmittance, " .7");     // the file's .7 is larger
}

TEST_F(CodeAssemblies, EconomizerRequirementOfTheChosenCodeGoesToEveryZone)
{
    const struct {
        int code;
        const char* answer;
    } cases[] = {{0, "No"}, {1, "Yes"}, {2, "No"}, {3, "Yes"}};  // file flags 1, 0, 1
    for (const auto& c : cases) {
        model->identity.energyCode = c.code;
        ASSERT_TRUE(LoadCodeAssemblies(*model));
        EXPECT_EQ(model->envelope.economizerDefault, c.answer);
        EXPECT_EQ(model->zoning.zones[1].economizer, c.answer);
        EXPECT_EQ(model->zoning.zones[99].economizer, c.answer);
    }
}

TEST_F(CodeAssemblies, ShortListsKeepEarlierCodeTextsAndCopySlotsUpToTwenty)
{
    model->envelope.wallTypes[13].codeDescription = "earlier wall";
    model->envelope.wallTypes[21].codeDescription = "slot 21";
    model->envelope.wallTypes[21].description = "project wall 21";
    model->envelope.windowTypes[4].codeUFactor = "  .999";
    model->envelope.wallTypes[4].inUse = 1;
    ASSERT_TRUE(LoadCodeAssemblies(*model));
    EXPECT_EQ(model->envelope.wallTypes[4].description, "Wall, above grade, mass");
    EXPECT_EQ(model->envelope.wallTypes[4].uFactor, "  .064");
    EXPECT_EQ(model->envelope.wallTypes[4].inUse, 1);                  // in-use flags are not touched
    EXPECT_EQ(model->envelope.wallTypes[13].description, "earlier wall");
    EXPECT_EQ(model->envelope.wallTypes[21].description, "project wall 21");
    EXPECT_EQ(model->envelope.windowTypes[4].uFactor, "  .999");
    EXPECT_EQ(model->envelope.windowTypes[3].visibleTransmittance, " .7");
}

TEST(ClimateZoneNumber, ZoneZeroIsAZoneAndATextWithoutANumberIsNone)
{
    const struct {
        const char* text;
        std::optional<int> number;
    } cases[] = {{"0A", 0}, {" 0B", 0}, {"0", 0}, {"4A", 4}, {"  7", 7}, {"3.6", 4},
                 {"", std::nullopt}, {"   ", std::nullopt}, {"x", std::nullopt}, {"A0", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(climateZoneNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST_F(CodeAssemblies, NoClimateZoneIsReportedAndLoadsNothing)
{
    for (const char* zone : {"", "   ", "x", "-1"}) {
        model->weather.climateZone = zone;
        model->envelope.wallTypes[1].description = "kept";
        model->zoning.zones[1].economizer = "kept";
        services.messages.shown.clear();
        EXPECT_FALSE(codeAssemblyPath(*model).has_value());
        EXPECT_FALSE(LoadCodeAssemblies(*model));
        ASSERT_EQ(services.messages.shown.size(), 1u) << zone;
        EXPECT_NE(services.messages.shown[0].text.find("climate zone"), std::string::npos);
        EXPECT_EQ(model->envelope.wallTypes[1].description, "kept");
        EXPECT_EQ(model->zoning.zones[1].economizer, "kept");
    }
}

TEST_F(CodeAssemblies, MissingOrDamagedFileIsReportedWithItsNameAndChangesNothing)
{
    const std::string good = app.read("Bldg-Prop/ENV-Clim-4.txt");
    const struct {
        const char* why;
        std::string content;  // empty: no file at all
    } cases[] = {
        {"missing", ""},
        {"text for a number", [&] {
             std::string s = good;
             s.replace(s.find("0.064"), 5, "abc");
             return s;
         }()},
        {"cut short inside a window", good.substr(0, good.size() - 40)},
        {"no window heading", [&] {
             std::string s = good;
             s.replace(s.find("Fenestration"), 12, "Glazing     ");
             return s;
         }()},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(app.file("Bldg-Prop/ENV-Clim-4.txt"));
        if (!c.content.empty())
            app.write("Bldg-Prop/ENV-Clim-4.txt", c.content);
        model->envelope.wallTypes[1].description = "kept";
        model->envelope.wallTypes[1].codeDescription = "kept";
        model->envelope.windowTypes[1].codeUFactor = "kept";
        model->zoning.zones[1].economizer = "kept";
        services.messages.shown.clear();
        EXPECT_FALSE(LoadCodeAssemblies(*model)) << c.why;
        ASSERT_EQ(services.messages.shown.size(), 1u) << c.why;
        EXPECT_NE(services.messages.shown[0].text.find("ENV-Clim-4.txt"), std::string::npos)
            << c.why << ": " << services.messages.shown[0].text;
        EXPECT_EQ(model->envelope.wallTypes[1].description, "kept") << c.why;
        EXPECT_EQ(model->envelope.wallTypes[1].codeDescription, "kept") << c.why;
        EXPECT_EQ(model->envelope.windowTypes[1].codeUFactor, "kept") << c.why;
        EXPECT_EQ(model->zoning.zones[1].economizer, "kept") << c.why;
    }
}

// A damaged number of the file is refused naming the file, its line and the field as written:
// "46 2" read as 46 moved every later value of its line on by one field, an empty U-factor read
// as 0 and 1e39 held no U-factor the program can compute with.
TEST_F(CodeAssemblies, ADamagedNumberIsRefusedNamingItsLine)
{
    const std::string good = app.read("Bldg-Prop/ENV-Clim-4.txt");
    const struct {
        const char* why;
        const char* from;  // its first occurrence in the file is replaced
        const char* to;
        int line;
        const char* told;
    } cases[] = {
        {"an economizer flag of two numbers", ",4,1,0,1\r", ",4,1,0 1,1\r", 1, "\"0 1\" is not a number"},
        {"a U-factor beyond single precision", "0.048,0.048,0.218", "1e39,0.048,0.218", 5,
         "\"1e39\" is beyond the range of numbers the program holds"},
        {"an empty U-factor", "0.055,0.055,0.167", ",0.055,0.167", 6, "\"\" is not a number"},
        {"a time lag of two numbers", ",8,2.5\r", ",46 2,2.5\r", 8, "\"46 2\" is not a number"},
        {"a window cost of two points", ",0.84,45,", ",0.84,4.2.4,", 10, "\"4.2.4\" is not a number"},
        {"a solar heat gain coefficient that is no number", ",0.25,0.26,0.27,0.3,0", ",0.25,0.26,NaN,0.3,0", 10,
         "\"NaN\" is not a number"},
        {"a visible transmittance with a blank after its sign", ",0.7,0\r", ",- 5,0\r", 12,
         "\"- 5\" is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::string damaged = good;
        const std::size_t at = damaged.find(c.from);
        ASSERT_NE(at, std::string::npos);
        damaged.replace(at, std::string(c.from).size(), c.to);
        app.write("Bldg-Prop/ENV-Clim-4.txt", damaged);
        model->envelope.wallTypes[1].codeUFactor = "kept";
        services.messages.shown.clear();
        EXPECT_FALSE(LoadCodeAssemblies(*model));
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_NE(services.messages.shown[0].text.find(app.file("Bldg-Prop/ENV-Clim-4.txt") + ", line " +
                                                       std::to_string(c.line) + ": " + c.told),
                  std::string::npos)
            << services.messages.shown[0].text;
        EXPECT_EQ(model->envelope.wallTypes[1].codeUFactor, "kept");
    }
}

TEST_F(CodeAssemblies, FileWithLfLineEndsAndTrailingBlankLinesReadsTheSame)
{
    std::string content = app.read("Bldg-Prop/ENV-Clim-4.txt");
    std::string lf;
    for (char ch : content)
        if (ch != '\r')
            lf += ch;
    app.write("Bldg-Prop/ENV-Clim-4.txt", lf + "\n\n");
    ASSERT_TRUE(LoadCodeAssemblies(*model));
    EXPECT_EQ(model->envelope.windowTypes[3].codeDescription, "Skylight, glass");
    EXPECT_EQ(model->envelope.windowTypes[3].codeVisibleTransmittance, " .7");
}

}  // namespace
}  // namespace haldrix

namespace haldrix {
namespace {

TEST(ShippedCodeAssemblies, EveryClimateZoneLoadsWithPlausibleValues)
{
    test::ScopedServices services;
    const std::string data = std::string(SOURCE_DIR) + "/data";
    for (int zone = 0; zone <= 8; ++zone) {
        for (int code = 1; code <= 3; ++code) {
            for (int type : {1, 24, 39}) {
                auto model = std::make_unique<ProjectModel>();
                model->appPath = data;
                model->weather.climateZone = std::to_string(zone) + "A";
                model->identity.energyCode = code;
                model->identity.buildingType = type;
                ASSERT_TRUE(LoadCodeAssemblies(*model))
                    << "zone " << zone << ": " << services.lastShown();
                int walls = 0, windows = 0;
                for (int i = 1; i <= 20; ++i) {
                    const WallType& wall = model->envelope.wallTypes[i];
                    if (!wall.codeDescription.empty()) {
                        ++walls;
                        const double u = numberOf(wall.codeUFactor);
                        EXPECT_TRUE(u > 0 && u < 2) << zone << " wall " << i << ": " << u;
                    }
                    const WindowType& window = model->envelope.windowTypes[i];
                    if (!window.codeDescription.empty()) {
                        ++windows;
                        const double u = numberOf(window.codeUFactor);
                        const double shgc = numberOf(window.codeShgc);
                        const double vt = numberOf(window.codeVisibleTransmittance);
                        EXPECT_TRUE(u > 0.1 && u < 2) << zone << " window " << i << ": " << u;
                        EXPECT_TRUE(shgc > 0 && shgc < 1) << zone << " window " << i;
                        EXPECT_TRUE(vt > 0 && vt <= 0.9) << zone << " window " << i;
                    }
                }
                EXPECT_EQ(walls, 16) << zone;
                EXPECT_EQ(windows, 6) << zone;
            }
        }
    }
}

TEST(ShippedCodeAssemblies, EveryFileHasTheSameLayout)
{
    for (int zone = 0; zone <= 8; ++zone) {
        const std::string name = "ENV-Clim-" + std::to_string(zone) + ".txt";
        const std::string bytes = testsupport::readFile(std::string(SOURCE_DIR) + "/data/Bldg-Prop/" + name);
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(bytes.substr(start, end - start));
        EXPECT_EQ(start, bytes.size()) << name << ": the last line ends with CR LF";
        ASSERT_EQ(lines.size(), 27u) << name;  // header, 3 headings, 16 opaque entries, heading, 6 windows
        for (const std::string& line : lines)
            EXPECT_EQ(line.find('\n'), std::string::npos) << name << ": a line end without CR";
        const std::size_t zoneField = lines[0].rfind("\",") + 2;
        EXPECT_EQ(lines[0].substr(zoneField, lines[0].find(',', zoneField) - zoneField), std::to_string(zone)) << name;
        EXPECT_EQ(lines[20].substr(10, 12), "Fenestration") << name;
    }
}

TEST(ShippedCodeAssemblies, ZoneZeroHoldsItsOwn2016ValuesAndZoneOnes2010Values)
{
    test::ScopedServices services;
    auto loaded = [](const char* zone, int code, int type) {
        auto model = std::make_unique<ProjectModel>();
        model->appPath = std::string(SOURCE_DIR) + "/data";
        model->weather.climateZone = zone;
        model->identity.energyCode = code;
        model->identity.buildingType = type;
        EXPECT_TRUE(LoadCodeAssemblies(*model)) << zone;
        return model;
    };
    // 90.1-2016, nonresidential: roof insulation above deck U-0.039, fixed metal glazing SHGC 0.22,
    // no economizer required.
    const auto hot = loaded("0A", EnergyCode::Ashrae901_2016, 1);
    EXPECT_EQ(hot->envelope.wallTypes[1].codeUFactor, "  .039");
    EXPECT_EQ(hot->envelope.windowTypes[1].codeShgc, " .22");
    EXPECT_EQ(hot->envelope.economizerDefault, "No");
    // 90.1-2010 had no zone 0: its columns are those of zone 1 in every category.
    for (int type : {1, 24, 39}) {
        const auto zero = loaded("0B", EnergyCode::Ashrae901_2010, type);
        const auto one = loaded("1A", EnergyCode::Ashrae901_2010, type);
        for (int i = 1; i <= 16; ++i)
            EXPECT_EQ(zero->envelope.wallTypes[i].codeUFactor, one->envelope.wallTypes[i].codeUFactor) << type << " " << i;
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(zero->envelope.windowTypes[i].codeUFactor, one->envelope.windowTypes[i].codeUFactor) << i;
            EXPECT_EQ(zero->envelope.windowTypes[i].codeShgc, one->envelope.windowTypes[i].codeShgc) << i;
        }
    }
    EXPECT_TRUE(services.messages.shown.empty());
}

}  // namespace
}  // namespace haldrix
