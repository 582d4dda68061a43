#include "model/data/type_zone_fields.h"

#include "definition/building_type_rules.h"
#include "gui/support/temp_app_folder.h"
#include "model/data/building_type_defaults.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <memory>

namespace haldrix {
namespace {

// The nineteen values of the shipped "Office Building" record (inch-pound).
std::array<float, typeDefaultCount + 2> officeValues()
{
    return {0, 0, 1, 5, 10, 12, 5, 0, 0, 1, 0.06f, 5, 5, 0.9f, 0.79f, 0.64f, 2.5f, 0.75f, 40, 4, 0};
}

// System 4 of the shipped 90.1 table: 3.0 in. w.g., SEER 9.9, $1900 and $76 a ton, heating COP 0.8.
HvacSystemRecord packagedVav()
{
    return readHvacSystem(std::string(SOURCE_DIR) + "/data/Codes/HVAC-Eff-90.txt", 4);
}

TEST(TypeZoneFields, HeatingTypeFollowsTheHvacSystem)
{
    for (int system = 1; system <= 20; ++system) {
        int expected = 1;
        if (system == 1 || system == 3 || system == 5 || system == 14)
            expected = 2;
        if (system == 6 || system == 8 || system == 9 || system == 13)
            expected = 3;
        EXPECT_EQ(heatingTypeOfSystem(system), expected) << system;
    }
}

TEST(TypeZoneFields, OutdoorAirAddsTheAreaRateOnlyBelowAHundredPeople)
{
    const struct {
        double density, perArea, perPerson;
        float rate;
    } cases[] = {
        {150, 0.06, 5, 0.75f},     // 5 x 150 / 1000, without the area rate
        {100, 0.06, 5, 0.5f},      // 100 is not below 100
        {50, 0.06, 5, 0.31f},      // 0.25 + 0.06
        {5, 0.06, 5, 0.085f},      // an office: 0.025 + 0.06
        {7, 0.12, 7.5, 0.173f},    // 0.0525 rounds to 0.053, plus 0.12
        {0, 0.75, 0, 0.75f},       // a parking garage without people
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(typeOutdoorAirRate(c.density, c.perArea, c.perPerson), c.rate) << c.density;
}

TEST(TypeZoneFields, ZoneFieldsOfAnOfficeInInchPound)
{
    ZoneFieldTexts previous;
    previous[ZoneField::LightingPower] = "1.1";
    const ZoneFieldTexts f = typeZoneFields(officeValues(), packagedVav(), EnergyCode::Ashrae901_2016, UnitSystem::IP,
                                            previous);
    const struct {
        int field;
        const char* text;
    } expected[] = {
        {ZoneField::InternalMass, "12"}, {ZoneField::People, ""}, {ZoneField::OccupancyProfile, "1"},
        {ZoneField::HotWaterPerPerson, "1"}, {ZoneField::HotWaterProfile, "1"}, {ZoneField::OutdoorAir, "CS .085"},
        {ZoneField::Spare, ""}, {ZoneField::LampType, "5"}, {ZoneField::LightingCost, "2.5"},
        {ZoneField::LightingPower, ".79"}, {ZoneField::LightingProfile, "1"}, {ZoneField::ReceptaclePower, ".75"},
        {ZoneField::ReceptacleProfile, "1"}, {ZoneField::FanProfile, "1"}, {ZoneField::CoolingStatProfile, "1"},
        {ZoneField::HeatingStatProfile, "1"}, {ZoneField::HvacType, "4"}, {ZoneField::HeatingType, "1"},
        {ZoneField::NaturalVentilationRate, "4"}, {ZoneField::Infiltration, "0.5"}, {ZoneField::DaylitDepth, "12"},
        {ZoneField::TargetIlluminance, "40"}, {ZoneField::StaticPressure, "3"}, {ZoneField::CoolingEfficiency, "9.9"},
        {ZoneField::HeatingEfficiency, ".8"}, {ZoneField::FirstCost, "1900"}, {ZoneField::MaintenanceCost, "76"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(f[static_cast<std::size_t>(e.field)], e.text) << "field " << e.field;
}

TEST(TypeZoneFields, LightingPowerFollowsTheCodeAndStaysWithoutOne)
{
    ZoneFieldTexts previous;
    previous[ZoneField::LightingPower] = "1.1";
    const struct {
        int code;
        const char* power;
    } cases[] = {{EnergyCode::None, "1.1"},
                 {EnergyCode::Ashrae901_2010, ".9"},
                 {EnergyCode::Ashrae901_2016, ".79"},
                 {EnergyCode::Ashrae189_2017, ".64"}};
    for (const auto& c : cases)
        EXPECT_EQ(typeZoneFields(officeValues(), packagedVav(), c.code, UnitSystem::IP, previous)[ZoneField::LightingPower],
                  c.power)
            << c.code;
}

TEST(TypeZoneFields, ZoneFieldsOfAnOfficeInSi)
{
    const ZoneFieldTexts f =
        typeZoneFields(officeValues(), packagedVav(), EnergyCode::Ashrae901_2016, UnitSystem::SI, ZoneFieldTexts{});
    const struct {
        int field;
        const char* text;
    } expected[] = {
        {ZoneField::InternalMass, " 58.6"},           // 12 lb/ft2 x 4.882428
        {ZoneField::HotWaterPerPerson, "  3.8"},      // 1 gal x 3.7854125
        {ZoneField::OutdoorAir, "CS .432"},           // 0.085 cfm/ft2 in L/s m2, after its basis code
        {ZoneField::LightingCost, " 26.9"},           // per ft2 / 0.09290304
        {ZoneField::LightingPower, "  8.5"},
        {ZoneField::ReceptaclePower, "  8.1"},
        {ZoneField::NaturalVentilationRate, " 20.3"}, // 4 cfm/ft2 in L/s m2
        {ZoneField::DaylitDepth, "  3.7"},            // 12 ft x 0.3048
        {ZoneField::TargetIlluminance, " 431"},       // 40 fc x 10.7639104, whole lux
        {ZoneField::StaticPressure, " 746.4"},        // 3 in. x 248.8
        {ZoneField::CoolingEfficiency, "   2.9"},     // 9.9 / 3.412141
        {ZoneField::HeatingEfficiency, ".8"},         // not converted
        {ZoneField::FirstCost, "1900"},
        {ZoneField::OccupancyProfile, "1"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(f[static_cast<std::size_t>(e.field)], e.text) << "field " << e.field;
}

// A zone new to a project starts from the record every zone of a new project of its building
// type, units and code takes: the building-type choice's zone texts, area per person and answers,
// the economizer default and the window sizer's ratios; in a project read from a file (whose
// session made no choice) it is the same record.
TEST(TypeZoneFields, ANewZoneStartsAsAZoneOfANewProjectOfItsType)
{
    for (const auto& [type, units] : {std::pair{26, UnitSystem::IP}, std::pair{35, UnitSystem::SI}}) {
        SCOPED_TRACE(std::to_string(type) + (units == UnitSystem::SI ? " in SI" : " in I-P"));
        test::TempAppFolder app;
        for (const char* file : {"Codes/BType10.8-Defaults.txt", "Codes/HVAC-Eff-90.txt", "Codes/Economics.txt"})
            app.write(file, testsupport::readFile(std::string(SOURCE_DIR) + "/data/" + file));
        ProjectModel chosen;
        chosen.appPath = app.path();
        chosen.identity.unitSystem = units;
        chosen.identity.energyCode = EnergyCode::Ashrae901_2016;
        chosen.envelope.economizerDefault = "Yes";
        ReadBuildingTypeDefaults(chosen, buildingTypeCount, false);
        InfoBoxes boxes;
        applyBuildingTypeChoice(chosen, readBuildingTypeChoice(chosen, type), boxes);
        chosen.zoning.windowRatioByFacade = {0.4f, 0.3f, 0.35f, 0.3f, 0.03f, 0};

        const ZoneRecord& slot = chosen.zoning.zones[60];
        // A project read from a file: its type's defaults were read, no choice was made.
        ProjectModel read = chosen;
        read.catalog.defaultZoneFields = {};
        for (const ProjectModel* m : {&chosen, &read}) {
            const ZoneRecord zone = typeDefaultZone(*m);
            for (int f = ZoneField::InternalMass; f <= ZoneField::MaintenanceCost; ++f) {
                if (f != ZoneField::People) {
                    EXPECT_EQ(zone.fields[static_cast<std::size_t>(f)], slot.fields[static_cast<std::size_t>(f)]) << f;
                }
            }
            EXPECT_FALSE(zone.fields[ZoneField::HvacType].empty());
            EXPECT_FLOAT_EQ(zone.areaPerPerson, slot.areaPerPerson);
            EXPECT_GT(zone.areaPerPerson, 0);
            EXPECT_EQ(zone.naturalVentilation, slot.naturalVentilation);
            EXPECT_EQ(zone.daylighting, slot.daylighting);
            EXPECT_EQ(zone.economizer, "Yes");
            EXPECT_EQ(zone.windowFraction, (std::array<float, facadeCount>{0.4f, 0.3f, 0.35f, 0.3f, 0.03f}));
            EXPECT_EQ(zone.opened, 0);
            EXPECT_TRUE(zone.number.empty());
        }
    }
}

// The HVAC table that cannot be read is named.
TEST(TypeZoneFields, ANewZoneWithoutItsHvacTableIsRefusedNamingTheTable)
{
    test::TempAppFolder app;
    ProjectModel m;
    m.appPath = app.path();
    m.identity.buildingType = 26;
    m.catalog.typeDefaults[19] = 4;
    try {
        typeDefaultZone(m);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("HVAC-Eff-90.txt"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace haldrix
