/*
 * Checks how a building-type choice becomes project defaults. It first tests two pure rules: area
 * per person and window percentages. The remaining tests copy the shipped data files into a
 * temporary application folder, then call readBuildingTypeChoice followed by
 * applyBuildingTypeChoice. The read step parses the files into a choice and throws
 * BuildingTypeFileError naming a bad file, while the apply step writes that choice into the
 * model's identity, zones, economics, windows and profile slots and into the info boxes. Further
 * cases cover SI conversion against the physical factors, an edited HVAC table in temp taking the
 * place of the shipped one, code assemblies by climate zone and type, and the engine input written
 * from the result.
 */
#include "definition/building_type_rules.h"

#include "gui/model/sketch/drawn_levels.h"
#include "gui/support/temp_app_folder.h"
#include "model/files/engine_input.h"
#include "model/project/project_model.h"
#include "model/sketch/sketch_level.h"
#include "model/text/text_layer.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

namespace haldrix {
namespace {

// Density is people per 1000 sq.ft.: in I-P the area is 1000 / density rounded to whole square
// feet, e.g. 1000 / 30 = 33.3 gives 33, and in SI that whole-foot area is converted and rounded to
// whole square metres. When the rounding gives 0, the fallback of 10 sq.ft., or 0.929 sq.m., is
// used instead.
TEST(BuildingTypeRules, AreaPerPersonInBothUnitsWithItsFallback)
{
    const struct {
        double density;
        int units;
        float area;
    } cases[] = {
        {5, UnitSystem::IP, 200}, {5, UnitSystem::SI, 19},     // 200 x 0.0929 = 18.58
        {30, UnitSystem::IP, 33}, {30, UnitSystem::SI, 3},     // 33 x 0.0929 = 3.07
        {150, UnitSystem::IP, 7}, {150, UnitSystem::SI, 1},    // 7 x 0.0929 = 0.65
        {200, UnitSystem::SI, static_cast<float>(10 * 0.0929)},  // 5 x 0.0929 rounds to 0
        {2500, UnitSystem::IP, 10},                            // 0.4 rounds to 0
        {2500, UnitSystem::SI, static_cast<float>(10 * 0.0929)},
    };
    for (const auto& c : cases) {
        const auto area = typeAreaPerPerson(c.density, c.units);
        // A fatal assertion here ends the test, since the dereference below needs a value.
        ASSERT_TRUE(area) << c.density;
        EXPECT_FLOAT_EQ(*area, c.area) << c.density << " people per 1000, units " << c.units;
    }
    // A density of zero or below gives no area at all rather than the fallback.
    EXPECT_FALSE(typeAreaPerPerson(0, UnitSystem::IP));
    EXPECT_FALSE(typeAreaPerPerson(-3, UnitSystem::SI));
}

// Every facade text is the type's maximum padded with a leading space. The east and west values,
// named an average in the title, equal the maximum in each case, and the skylight is 5 under
// 90.1-2010 and 3 under any other code, None included.
TEST(BuildingTypeRules, WindowDefaultsTakeTheTypesPercentageAndTheirAverage)
{
    const struct {
        float maximum;
        int code;
        const char* northSouth;
        const char* eastWest;
        const char* skylight;
        int eastWestPercent;
    } cases[] = {
        {40, EnergyCode::Ashrae901_2010, " 40", " 40", "5", 40},  // not 0.5 x 40 + 40 = 60
        {40, EnergyCode::Ashrae901_2016, " 40", " 40", "3", 40},
        {25, EnergyCode::Ashrae189_2017, " 25", " 25", "3", 25},
        {0, EnergyCode::None, " 0", " 0", "3", 0},
    };
    for (const auto& c : cases) {
        const WindowDefaults w = typeWindowDefaults(c.maximum, c.code);
        EXPECT_EQ(w.texts[Facade::North], c.northSouth);
        EXPECT_EQ(w.texts[Facade::South], c.northSouth);
        EXPECT_EQ(w.texts[Facade::East], c.eastWest);
        EXPECT_EQ(w.texts[Facade::West], c.eastWest);
        EXPECT_EQ(w.texts[Facade::Roof], c.skylight);
        EXPECT_EQ(w.percents[Facade::East], c.eastWestPercent);
        EXPECT_EQ(w.percents[Facade::Roof], c.code == EnergyCode::Ashrae901_2010 ? 5 : 3);
    }
}

// An application folder with the shipped building-type, HVAC and economics files.
class BuildingTypeChoiceTest : public ::testing::Test {
protected:
    // Copies the shipped data files into the temporary folder and marks every zone's first cost as
    // untouched, so the tests can tell which zones a choice overwrites: zones 1, 50 and 98 change
    // while zone 99 keeps the mark.
    void SetUp() override
    {
        for (const char* file : {"Codes/BType10.8-Defaults.txt", "Codes/HVAC-Eff-90.txt", "Codes/HVAC-Eff-gb.txt",
                                 "Codes/Economics.txt", "Bldg-Prop/ENV-Clim-4.txt"})
            app.write(file, testsupport::readFile(std::string(SOURCE_DIR) + "/data/" + file));
        model = std::make_unique<ProjectModel>();
        model->appPath = app.path();
        // The evaluation-year box is filled from this year.
        model->vocabulary.todayYear = 2026;
        model->identity.energyCode = EnergyCode::Ashrae901_2016;
        // The choice copies this default into each zone's economizer.
        model->envelope.economizerDefault = "Yes";
        for (int z = 1; z <= maxZones; ++z)
            model->zoning.zones[static_cast<std::size_t>(z)].fields[ZoneField::FirstCost] = "untouched";
        // Zone 1 has a floor area, so it keeps its people count when a type is chosen; zone 2 has
        // none and gets a blank.
        model->zoning.zones[1].fields[ZoneField::FloorArea] = " 2500";
        model->zoning.zones[1].fields[ZoneField::People] = " 12";
    }

    // Starts from a box the user already typed, to show that the choice leaves typed boxes alone;
    // if readBuildingTypeChoice throws, nothing is applied.
    InfoBoxes choose(int type)
    {
        InfoBoxes boxes;
        boxes[ProjectInfoField::ProjectName] = "Tower";
        applyBuildingTypeChoice(*model, readBuildingTypeChoice(*model, type), boxes);
        return boxes;
    }

    test::TempAppFolder app;
    std::unique_ptr<ProjectModel> model;
};

TEST_F(BuildingTypeChoiceTest, AnOfficeFillsProjectZonesEconomicsAndWindows)
{
    const InfoBoxes boxes = choose(26);
    const ProjectModel& m = *model;
    EXPECT_EQ(m.identity.buildingType, 26);
    EXPECT_EQ(boxes[ProjectInfoField::BuildingType], "Office Building.. 26");
    EXPECT_EQ(boxes[ProjectInfoField::ProjectName], "Tower");  // typed boxes stay
    EXPECT_EQ(boxes[ProjectInfoField::Description], "Project Description not entered");
    EXPECT_EQ(boxes[ProjectInfoField::EvaluationYear], "2026");
    EXPECT_EQ(boxes[ProjectInfoField::OccupiedDays], "5");
    EXPECT_EQ(boxes[ProjectInfoField::Holidays], "10");
    EXPECT_EQ(m.identity.projectInfo[ProjectInfoField::BuildingType], boxes[ProjectInfoField::BuildingType]);
    EXPECT_FLOAT_EQ(m.catalog.defaultAreaPerPerson, 200);

    // Zones at the start, middle and last filled position all receive the office's defaults.
    for (int z : {1, 50, 98}) {
        const ZoneRecord& zone = m.zoning.zones[static_cast<std::size_t>(z)];
        EXPECT_EQ(zone.fields[ZoneField::LightingPower], ".79") << z;
        EXPECT_EQ(zone.fields[ZoneField::OutdoorAir], "CS .085") << z;
        EXPECT_EQ(zone.fields[ZoneField::FirstCost], "1900") << z;
        EXPECT_FLOAT_EQ(zone.areaPerPerson, 200) << z;
        EXPECT_EQ(zone.naturalVentilation, "No") << z;
        EXPECT_EQ(zone.economizer, "Yes") << z;
    }
    EXPECT_EQ(m.zoning.zones[1].fields[ZoneField::People], " 12");  // a zone with a floor area keeps its people
    EXPECT_EQ(m.zoning.zones[2].fields[ZoneField::People], " ");
    // Zone 99 keeps its first-cost mark yet gets a daylighting answer, while zone 100 gets none,
    // so the two fields reach different zone ranges.
    EXPECT_EQ(m.zoning.zones[99].fields[ZoneField::FirstCost], "untouched");
    EXPECT_EQ(m.zoning.zones[99].daylighting, "No");
    EXPECT_EQ(m.zoning.zones[100].daylighting, "");

    // Economics keep the text as the file holds it, trailing spaces included.
    EXPECT_EQ(m.economy.economics[EconomicsField::ElectricityCost], "0.1241  ");
    EXPECT_EQ(m.economy.demandChargeFlag, "N ");
    EXPECT_EQ(m.economy.demandCaption, "N ");

    // The file's own 40 % for the office, east and west at the average.
    EXPECT_EQ(m.zoning.windowPercentByFacade, (std::array<int, facadeCount>{40, 40, 40, 40, 3}));
    // The saved copy starts equal to the applied percentages.
    EXPECT_EQ(m.zoning.savedWindowPercentByFacade, m.zoning.windowPercentByFacade);
    EXPECT_EQ(m.zoning.windowSizer.percentTexts[Facade::East], " 40");
    // The roof's 3 is stored as the ratio 0.03.
    EXPECT_FLOAT_EQ(m.zoning.windowRatioByFacade[Facade::Roof], 0.03f);
    EXPECT_EQ(m.session.workflowSteps[WorkflowStep::ProjectInformation], 1);
    EXPECT_EQ(m.session.typeDefaultsApplied, 1);
}

TEST_F(BuildingTypeChoiceTest, ASecondChoiceMarksTheTypesProfileSlotInUse)
{
    // After one choice the occupancy slot 1 holds no number; choosing type 34 afterwards fills
    // slot 2 of every profile kind, kinds counted from 1, with " 2".
    choose(26);
    EXPECT_EQ(model->profiles.projectProfiles[ProfileKind::Occupancy][1].slotNumber, "");
    choose(34);  // Retail/Mall Stores: profile set 2, its own 40 %
    for (int kind = 1; kind <= profileKindCount; ++kind)
        EXPECT_EQ(model->profiles.projectProfiles[static_cast<std::size_t>(kind)][2].slotNumber, " 2") << kind;
    EXPECT_EQ(model->zoning.windowPercentByFacade[Facade::North], 40);
}

TEST_F(BuildingTypeChoiceTest, CodeDefaultsFollowTheTypesCategoryOnceTheClimateZoneIsKnown)
{
    // Without a climate zone nothing loads and false comes back.
    EXPECT_FALSE(loadCodeAssembliesForType(*model));  // no site yet: the weather step loads them
    // With this zone the assemblies load from the ENV-Clim-4 file SetUp wrote.
    model->weather.climateZone = " 4A";
    ASSERT_TRUE(loadCodeAssembliesForType(*model));  // no type: nonresidential
    EXPECT_EQ(model->envelope.wallTypes[5].uFactor, "  .104");
    choose(33);  // Residence/Lowrise
    ASSERT_TRUE(loadCodeAssembliesForType(*model));
    // A residential type takes the residential values: wall type 5 moves from .104 to .09.
    EXPECT_EQ(model->envelope.wallTypes[5].uFactor, "   .09");
}

TEST_F(BuildingTypeChoiceTest, SiProjectsTakeConvertedEconomics)
{
    // Worked: 1.01 / 0.105505585 = 9.573, shown as 9.57; 14 / 3.7854118 = 3.698, shown as 3.7; 200
    // sq.ft. x 0.0929 = 18.58, rounded to 19.
    model->identity.unitSystem = UnitSystem::SI;
    choose(26);
    EXPECT_EQ(model->economy.economics[EconomicsField::GasCost], "  9.57");   // 1.01 $/therm in $/GJ
    EXPECT_EQ(model->economy.economics[EconomicsField::WaterCost], "   3.7");  // 14 $/1000 gal in $/1000 L
    EXPECT_FLOAT_EQ(model->catalog.defaultAreaPerPerson, 19);
}

// A zone of a new SI project keeps its type's defaults as the engine reads them: the natural
// ventilation of 4 cfm/sq.ft. (20.3 L/s sq.m. on the form) and the outdoor air per floor area
// with its basis code, also where its SI rate is a fraction.
TEST_F(BuildingTypeChoiceTest, AnSiZoneReachesTheEngineWithItsTypesRates)
{
    // A level holding the zone, as the sketch writes it.
    app.write("sketch/bld_mtx.all",
              crLfJoined(sketchFileLines({test::drawnLevel(1, test::block(30, 3), 3.5f)}, 1.5f, 0)));
    // Puts a file in temp so that folder exists for the engine input.
    app.write("temp/.keep", "");
    const struct {
        int type;
        const char* outdoorAir;  // as the engine reads it
        const char* internalMass;
    } cases[] = {
        {35, "CS.47", " 15"},   // a school: 10 cfm a person at 35 a 1000 sq.ft., and .12 cfm/sq.ft.
        {26, "CS.085", " 12"},  // an office: .432 L/s sq.m. in SI
    };
    for (const auto& c : cases) {
        // Each case resets the type and the defaults-applied flag, so its choice acts as on a
        // fresh project.
        model->identity.unitSystem = UnitSystem::SI;
        model->identity.unitDecimals = 1;
        model->identity.buildingType = 0;
        model->session.typeDefaultsApplied = 0;
        choose(c.type);
        model->zoning.zoneCount = 1;
        ZoneRecord& zone = model->zoning.zones[1];
        zone.number = zone.fields[ZoneField::Number] = "1-1";
        zone.name = zone.fields[ZoneField::Name] = "Room";
        zone.fields[ZoneField::FloorArea] = " 100";
        // 4 cfm/sq.ft. times 5.08 is 20.32, shown with the one decimal set above.
        EXPECT_EQ(zone.fields[ZoneField::NaturalVentilationRate], " 20.3") << c.type;
        // Writes the engine input with a fixed weather seed, then reads back its lines.
        const std::vector<std::string> input =
            testsupport::linesOf(testsupport::readFile(WriteEngineInput(*model, fixedWeatherSeed)));
        // Returns what follows the first line starting with the key; a missing key yields a text
        // naming it, so a failure shows which line was absent.
        auto keyed = [&](const std::string& key) {
            for (const std::string& line : input)
                if (line.rfind(key, 0) == 0)
                    return line.substr(key.size());
            return std::string("(no line ") + key + ")";
        };
        // The engine gets the inch-pound rate, 4, not the 20.3 shown on the form.
        EXPECT_EQ(keyed("CFM/sqft. "), " 4") << c.type;
        EXPECT_EQ(keyed("OA CFM    "), c.outdoorAir) << c.type;
        EXPECT_EQ(keyed("Int. Mass "), c.internalMass) << c.type;
    }
}

TEST_F(BuildingTypeChoiceTest, AnHvacTableEditedInTempGivesTheZonesItsValues)
{
    // systems is indexed from 0, so element 3 is system 4, the office's system.
    HvacTable table = readHvacTable(shippedHvacTablePath(*model));
    table.systems[3].value(HvacValue::Seer) = "12.375";
    table.systems[3].value(HvacValue::FirstCost) = "2500";
    // The edited copy goes to its own path, and the shipped table is left as it was.
    writeHvacTable(editedHvacTablePath(*model), table);
    choose(26);  // the office's zones are on system 4
    for (int z : {1, 98}) {
        const ZoneRecord& zone = model->zoning.zones[static_cast<std::size_t>(z)];
        EXPECT_EQ(zone.fields[ZoneField::CoolingEfficiency], "12.375") << z;
        EXPECT_EQ(zone.fields[ZoneField::FirstCost], "2500") << z;
        // The maintenance cost, not edited, still comes from the table as shipped.
        EXPECT_EQ(zone.fields[ZoneField::MaintenanceCost], "76") << z;
    }
}

TEST_F(BuildingTypeChoiceTest, AnyMissingOrDamagedFileChangesNothing)
{
    const std::string good = app.read("Codes/BType10.8-Defaults.txt");
    std::string noDensity = good;
    // Changes the office's density from 5 to 0 people per 1000 sq.ft., which gives no area per
    // person and makes the read fail.
    const std::size_t office = noDensity.find("\"Office Building\",");
    noDensity.replace(noDensity.find(",12,5,", office), 6, ",12,0,");
    const struct {
        const char* file;
        std::string content;  // empty: the file is missing
        const char* named;
    } cases[] = {
        {"Codes/BType10.8-Defaults.txt", "", "BType10.8-Defaults.txt"},
        {"Codes/BType10.8-Defaults.txt", noDensity, "BType10.8-Defaults.txt"},
        {"Codes/HVAC-Eff-90.txt", "", "HVAC-Eff-90.txt"},
        {"Codes/HVAC-Eff-90.txt", "heading\r\nheading\r\nheading\r\n 1, \"a\", \"b\", \"c\", 4.0\r\n", "HVAC-Eff-90.txt"},
        {"Codes/Economics.txt", "", "Economics.txt"},
        {"Codes/Economics.txt", "heading\r\n25\r\n20\r\n", "Economics.txt"},
    };
    for (const auto& c : cases) {
        // Each case restores the file it damaged, so the next case starts from the shipped set.
        const std::string saved = app.read(c.file);
        std::filesystem::remove(app.file(c.file));
        // An empty content leaves the file removed.
        if (!c.content.empty())
            app.write(c.file, c.content);
        try {
            readBuildingTypeChoice(*model, 26);
            // Reached only when no exception was thrown.
            ADD_FAILURE() << c.file << ": no error";
        } catch (const BuildingTypeFileError& failure) {
            EXPECT_NE(failure.path.find(c.named), std::string::npos) << failure.path;
        }
        // Only reading was attempted, so the model keeps no type and no name for type 26.
        EXPECT_EQ(model->identity.buildingType, 0);
        EXPECT_EQ(model->catalog.buildingTypeNames[26], "");
        app.write(c.file, saved);
    }
}

// Every default a building type gives an SI project is its inch-pound default in SI units: the
// zone fields of every shipped type under every code, its area per person and its economics,
// each within the precision its SI text shows. The factors are the physical ones.
TEST(BuildingTypeRules, EveryTypesSiDefaultsAreItsInchPoundDefaultsConverted)
{
    test::TempAppFolder app;
    for (const char* file : {"Codes/BType10.8-Defaults.txt", "Codes/HVAC-Eff-90.txt", "Codes/HVAC-Eff-gb.txt",
                             "Codes/Economics.txt"})
        app.write(file, testsupport::readFile(std::string(SOURCE_DIR) + "/data/" + file));
    // 1 cfm is 0.47194745 L/s and 1 sq.ft. is 0.09290304 sq.m., so the factor is about 5.080.
    const double cfmPerSqftInLitresPerSecondPerSqm = 0.47194745 / 0.09290304;
    const struct {
        int field;
        double siPerInchPound;  // 0: not converted
    } zoneFields[] = {
        {ZoneField::InternalMass, 4.8824276},         // lb/sq.ft. in kg/sq.m.
        {ZoneField::OccupancyProfile, 0},
        {ZoneField::HotWaterPerPerson, 3.7854118},    // US gallons in litres
        {ZoneField::HotWaterProfile, 0},
        {ZoneField::OutdoorAir, cfmPerSqftInLitresPerSecondPerSqm},
        {ZoneField::LampType, 0},
        {ZoneField::LightingCost, 10.763910},         // per sq.ft. in per sq.m.
        {ZoneField::LightingPower, 10.763910},
        {ZoneField::LightingProfile, 0},
        {ZoneField::ReceptaclePower, 10.763910},
        {ZoneField::ReceptacleProfile, 0},
        {ZoneField::FanProfile, 0},
        {ZoneField::CoolingStatProfile, 0},
        {ZoneField::HeatingStatProfile, 0},
        {ZoneField::HvacType, 0},
        {ZoneField::HeatingType, 0},
        {ZoneField::NaturalVentilationRate, cfmPerSqftInLitresPerSecondPerSqm},
        {ZoneField::Infiltration, 0},                 // air changes an hour
        {ZoneField::DaylitDepth, 0.3048},             // feet in metres
        {ZoneField::TargetIlluminance, 10.763910},    // footcandles in lux
        {ZoneField::StaticPressure, 248.84},          // inches of water (60 F) in pascals
        {ZoneField::CoolingEfficiency, 1 / 3.4121416},  // SEER (Btu/Wh) in W/W
        {ZoneField::HeatingEfficiency, 0},
        {ZoneField::FirstCost, 0},
        {ZoneField::MaintenanceCost, 0},
    };
    // The number a field holds (after its outdoor-air code) and the precision its text shows.
    auto number = [](const std::string& text) { return numberOf(hasOutdoorAirBasis(text) ? fromColumn(text, 3) : text); };
    // Half a unit of the last shown decimal: "12.375" gives 0.0005 and "76" gives 0.5.
    auto halfLastDigit = [](const std::string& text) {
        const std::string shown = trimmed(text);
        const std::size_t point = shown.find('.');
        const std::size_t decimals = point == std::string::npos ? 0 : shown.size() - point - 1;
        return 0.5 * std::pow(10.0, -static_cast<double>(decimals));
    };
    // Builds a fresh model on each call, so no state from an earlier choice carries over.
    auto applied = [&](int units, int code, int type) {
        auto m = std::make_unique<ProjectModel>();
        m->appPath = app.path();
        m->identity.unitSystem = units;
        m->identity.energyCode = code;
        InfoBoxes boxes;
        applyBuildingTypeChoice(*m, readBuildingTypeChoice(*m, type), boxes);
        return m;
    };
    // Three codes times every type, each applied in both unit systems.
    for (int code : {EnergyCode::Ashrae901_2010, EnergyCode::Ashrae901_2016, EnergyCode::Ashrae189_2017})
        for (int type = 1; type <= buildingTypeCount; ++type) {
            const auto ip = applied(UnitSystem::IP, code, type);
            const auto si = applied(UnitSystem::SI, code, type);
            const ZoneRecord& ipZone = ip->zoning.zones[1];
            const ZoneRecord& siZone = si->zoning.zones[1];
            for (const auto& f : zoneFields) {
                const std::string& ipText = ipZone.fields[static_cast<std::size_t>(f.field)];
                const std::string& siText = siZone.fields[static_cast<std::size_t>(f.field)];
                // Fields with factor 0 compare their numbers unconverted.
                const double expected = f.siPerInchPound == 0 ? number(ipText) : number(ipText) * f.siPerInchPound;
                // The tolerance is the SI text's rounding plus 0.05 % of the expected value.
                EXPECT_NEAR(number(siText), expected, halfLastDigit(siText) + 5e-4 * std::fabs(expected))
                    << buildingTypeMenuNames[static_cast<std::size_t>(type)] << ", code " << code << ", field "
                    << f.field << ": I-P \"" << ipText << "\", SI \"" << siText << "\"";
                // The outdoor-air basis code, where present, must survive the conversion.
                EXPECT_EQ(hasOutdoorAirBasis(siText), hasOutdoorAirBasis(ipText)) << siText;
            }
            // Whole square metres of the whole square feet per person (at least the fallback's).
            EXPECT_NEAR(siZone.areaPerPerson, std::max(0.929, ipZone.areaPerPerson * 0.09290304), 0.5 + 0.05)
                << buildingTypeMenuNames[static_cast<std::size_t>(type)];
        }
    // Economics are checked on the office only.
    const auto ip = applied(UnitSystem::IP, EnergyCode::Ashrae901_2016, 26);
    const auto si = applied(UnitSystem::SI, EnergyCode::Ashrae901_2016, 26);
    const struct {
        int field;
        double siPerInchPound;
    } economics[] = {
        {EconomicsField::GasCost, 1 / 0.105505585},  // $/therm in $/GJ
        {EconomicsField::WaterCost, 1 / 3.7854118},  // $/1000 US gallons in $/1000 litres
        {EconomicsField::ElectricityCost, 1},
    };
    for (const auto& e : economics) {
        const std::string& siText = si->economy.economics[static_cast<std::size_t>(e.field)];
        const double expected = numberOf(ip->economy.economics[static_cast<std::size_t>(e.field)]) * e.siPerInchPound;
        // Economics allow 0.01 % relative error on top of the text's rounding.
        EXPECT_NEAR(numberOf(siText), expected, halfLastDigit(siText) + 1e-4 * expected) << e.field;
    }
}

// Every shipped type reads under both codes with its menu name, a positive SEER and a positive
// area per person.
TEST(BuildingTypeRules, ShippedTypesAllReadWithTheirSystemsAndEconomics)
{
    test::TempAppFolder app;
    for (const char* file : {"Codes/BType10.8-Defaults.txt", "Codes/HVAC-Eff-90.txt", "Codes/HVAC-Eff-gb.txt",
                             "Codes/Economics.txt"})
        app.write(file, testsupport::readFile(std::string(SOURCE_DIR) + "/data/" + file));
    ProjectModel m;
    m.appPath = app.path();
    for (int code : {EnergyCode::Ashrae901_2016, EnergyCode::Ashrae189_2017}) {
        m.identity.energyCode = code;
        for (int type = 1; type <= buildingTypeCount; ++type) {
            const BuildingTypeChoice choice = readBuildingTypeChoice(m, type);
            EXPECT_EQ(choice.catalog.buildingTypeNames[static_cast<std::size_t>(type)],
                      buildingTypeMenuNames[static_cast<std::size_t>(type)]);
            EXPECT_GT(choice.hvac.number(HvacValue::Seer), 0) << type;
            EXPECT_GT(choice.areaPerPerson, 0) << type;
        }
    }
}

}  // namespace
}  // namespace haldrix
