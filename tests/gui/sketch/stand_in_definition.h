#pragma once
// STAND-IN, to be replaced: what the energy code form, the weather form, the project information
// form with its building-type choice, and the zone description step set in a new project, set
// here straight in the project model because those forms are not in the program yet. The
// end-to-end test of the sketch drives them instead once they are:
//   - defineProjectAsTheFormsWould: the energy code form (90.1-2016), the weather form (Chicago
//     O'Hare, a real typical year of tests/fixtures/realdata/city-statistics.csv, climate zone
//     5A) and project information with the building type "Office Building";
//   - describeZonesAsTheZoneStepWould: the main menu's zone description step after a new sketch
//     (people from floor areas, surfaces read back from the zone files, the re-sketch settled).
// Only the model's own readers and rules are used (schedule library, building-type defaults,
// code-default assemblies, weather statistics); the values that the forms' rules compute are
// computed here in the simplest faithful way.
#include "common/project_document.h"
#include "model/data/building_type_defaults.h"
#include "model/data/code_assemblies.h"
#include "model/files/zone_surface_file.h"
#include "model/project/project_model.h"
#include "model/project/weather_statistics.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace haldrix::test {

// The fields of a line of the real typical years' statistics.
inline std::vector<std::string> cityStatistics(const std::string& station)
{
    std::istringstream in(testsupport::readFile(testsupport::realDataFile("city-statistics.csv")));
    std::string line;
    while (std::getline(in, line))
        if (line.find(station) != std::string::npos) {
            std::vector<std::string> fields;
            std::string field;
            std::istringstream items(line);
            while (std::getline(items, field, ','))
                fields.push_back(field);
            return fields;
        }
    ADD_FAILURE() << "no station " << station << " in city-statistics.csv";
    return {};
}

// The weather form's commit: the summary lines of a city in the weather block's layout.
inline void chooseWeatherAsTheFormWould(ProjectModel& m)
{
    const std::vector<std::string> city = cityStatistics("725300");  // Chicago O'Hare, TMY3
    ASSERT_GE(city.size(), 14u + 96u);
    const auto number = [&](std::size_t i) { return numberOf(city[i]); };
    ProjectWeather& w = m.weather;
    w.heatingDegreeDays = static_cast<float>(number(9));
    w.coolingDegreeDays = static_cast<float>(number(10));
    w.heatingDegreeDaysText = decimalText(w.heatingDegreeDays);
    w.coolingDegreeDaysText = decimalText(w.coolingDegreeDays);
    w.climateZone = "5A";
    w.siteLatitude = static_cast<float>(number(5));
    w.weatherBlock[1] = "          HDD = " + padRight(w.heatingDegreeDaysText, 12) + "CDD = " +
                        padRight(w.coolingDegreeDaysText, 12) + "    WMO#   Lat.  Long.  STM.  Elev";
    w.weatherBlock[2] = padRight("Chicago, Illinois", 50) + city[4] + atPicture(decimalText(number(5)), 6) +
                        atPicture(decimalText(-number(6)), 6) + atPicture(decimalText(-number(7) * 15), 6) +
                        atPicture(decimalText(RoundTo(number(8) * 3.28084, 0)), 6);
    w.weatherBlock[3] = "             Jan   Feb   Mar   Apr   May   Jun   Jul   Aug   Sep   Oct   Nov   Dec";
    for (int statistic = 0; statistic < 8; ++statistic) {
        std::string row;
        for (int month = 0; month < 12; ++month)
            row += atPicture(decimalText(RoundTo(number(14 + 8 * static_cast<std::size_t>(month) +
                                                        static_cast<std::size_t>(statistic)),
                                                 1)),
                             6);
        w.weatherBlock[static_cast<std::size_t>(4 + statistic)] = row;
    }
    ParseWeatherBlockIP(m);
    ComputeDesignTemperatures(m);
    m.identity.locationCity = "Chicago";
    m.identity.locationPlace = "Illinois";
    m.identity.projectInfo[ProjectInfoField::Location] = "Chicago, Illinois";
    m.identity.projectInfo[ProjectInfoField::ClimateZone] = w.climateZone;
    m.session.designTempsValid = 1;
    m.session.weatherDataSet = 1;
    m.session.weatherLoaded = 1;
    m.session.workflowSteps[WorkflowStep::Weather] = 1;
}

// Building-type defaults of the chosen type in every zone slot, with its HVAC system's line.
inline void chooseBuildingTypeAsTheFormWould(ProjectModel& m, int type)
{
    ReadBuildingTypeDefaults(m, type, false);
    const auto d = [&](int i) { return m.catalog.typeDefaults[static_cast<std::size_t>(i)]; };
    m.identity.buildingType = type;
    m.identity.buildingTypeName = m.catalog.buildingTypeNames[static_cast<std::size_t>(type)];
    std::string* info = m.identity.projectInfo.data();
    info[ProjectInfoField::BuildingType] = m.identity.buildingTypeName + ".." + signedText(type);
    info[ProjectInfoField::ProjectName] = "Sketched office";
    info[ProjectInfoField::Description] = "Two levels drawn in the sketch editor";
    info[ProjectInfoField::DesignStage] = "Preliminary";
    info[ProjectInfoField::SchemeNumber] = "Scheme 1A";
    info[ProjectInfoField::EvaluationYear] = "2026";
    info[ProjectInfoField::Rotation] = "0";
    info[ProjectInfoField::FloorArea] = "0";
    info[ProjectInfoField::ConstructionCost] = "200";
    info[ProjectInfoField::OccupiedDays] = decimalText(d(3));
    info[ProjectInfoField::Holidays] = decimalText(d(4));
    m.identity.projectName = info[ProjectInfoField::ProjectName];

    // The HVAC system's line: static pressure, SEER, first and maintenance cost, heating COP.
    const int hvac = static_cast<int>(d(19));
    ShippedTextReader table = ShippedTextReader::open(m.appPath + "/Codes/HVAC-Eff-90.txt");
    for (int line = 0; line < hvac + 2; ++line)
        table.readLine();
    std::vector<std::string> system;
    for (int value = 0; value < 15; ++value)
        system.push_back(trimmed(table.readField()));
    const double occupants = d(6);
    const float outdoorAir = RoundTo(d(11) * occupants / 1000 + (occupants < 100 ? d(10) : 0), 3);
    std::array<std::string, 31> fields{};
    fields[ZoneField::InternalMass] = decimalText(d(5));
    fields[ZoneField::HotWaterPerPerson] = decimalText(d(9));
    fields[ZoneField::OutdoorAir] = "CS" + signedText(outdoorAir);
    fields[ZoneField::LampType] = decimalText(d(12));
    fields[ZoneField::LightingCost] = decimalText(d(16));
    fields[ZoneField::LightingPower] = decimalText(d(14));  // 90.1-2016
    fields[ZoneField::ReceptaclePower] = decimalText(d(17));
    for (int profile : {ZoneField::OccupancyProfile, ZoneField::HotWaterProfile, ZoneField::LightingProfile,
                        ZoneField::ReceptacleProfile, ZoneField::FanProfile, ZoneField::CoolingStatProfile,
                        ZoneField::HeatingStatProfile})
        fields[static_cast<std::size_t>(profile)] = decimalText(d(2));
    fields[ZoneField::HvacType] = decimalText(hvac);
    fields[ZoneField::HeatingType] = system[13];
    fields[ZoneField::NaturalVentilationRate] = "4";
    fields[ZoneField::Infiltration] = "0.5";
    fields[ZoneField::DaylitDepth] = "12";
    fields[ZoneField::TargetIlluminance] = decimalText(d(18));
    fields[ZoneField::StaticPressure] = system[4];
    fields[ZoneField::CoolingEfficiency] = system[6];
    fields[ZoneField::HeatingEfficiency] = system[14];
    fields[ZoneField::FirstCost] = system[10];
    fields[ZoneField::MaintenanceCost] = system[11];
    const float areaPerPerson = *areaPerPersonFromDensity(occupants, m.identity.unitSystem);
    for (std::size_t z = 1; z <= 98; ++z) {
        ZoneRecord& zone = m.zoning.zones[z];
        for (int f = ZoneField::InternalMass; f <= ZoneField::MaintenanceCost; ++f)
            if (f != ZoneField::People)
                zone.fields[static_cast<std::size_t>(f)] = fields[static_cast<std::size_t>(f)];
        zone.areaPerPerson = areaPerPerson;
        zone.naturalVentilation = "No";
        zone.daylighting = "No";
    }
    m.catalog.defaultAreaPerPerson = areaPerPerson;
    // The economics defaults (national averages, as the shipped economics file gives them).
    m.economy.economics = {"25", "20", "20", ".03", ".02", ".12", ".02", "1.00", ".025", "8.5", ".03", "N"};
    m.economy.demandChargeFlag = "N";
    // Window-to-wall ratios: the type's largest on the north and south, their average east and west.
    const int percent = static_cast<int>(m.catalog.buildingTypes[static_cast<std::size_t>(type)].maxWindowWallPercent);
    m.zoning.windowPercentByFacade = {percent, percent, percent, percent, 3};
    m.zoning.savedWindowPercentByFacade = m.zoning.windowPercentByFacade;
    const float ratio = percent / 100.0f;
    m.zoning.windowRatioByFacade = {ratio, ratio, ratio, ratio, 0.03f, 0};
    const int slot = static_cast<int>(d(2));
    for (int kind = 1; kind <= profileKindCount; ++kind)
        m.profiles.projectProfiles[static_cast<std::size_t>(kind)][static_cast<std::size_t>(slot)].slotNumber =
            (slot < 10 ? " " : "") + std::to_string(slot);
    m.session.buildingTypeUnset = 0;
    m.session.typeDefaultsApplied = 1;
    m.session.projectInfoVisited = 1;
    m.session.workflowSteps[WorkflowStep::ProjectInformation] = 1;
    m.session.workflowSteps[WorkflowStep::Economics] = 1;
}

// The energy code form (90.1-2016), the weather form (Chicago) and project information (an
// office building), in the order the main menu asks for them.
inline void defineProjectAsTheFormsWould(ProjectDocument& document)
{
    document.edit(wholeProject, [](ProjectModel& m) {
        m.identity.energyCode = EnergyCode::Ashrae901_2016;
        m.identity.energyCodeCaption = m.vocabulary.energyCodeNames[EnergyCode::Ashrae901_2016];
        m.identity.projectInfo[ProjectInfoField::EnergyCodeName] = m.identity.energyCodeCaption;
        m.session.workflowSteps[WorkflowStep::EnergyCodeStep] = 1;
        chooseWeatherAsTheFormWould(m);
        ASSERT_TRUE(LoadCodeAssemblies(m));
        m.session.codeEnvelopeLoaded = 1;
        chooseBuildingTypeAsTheFormWould(m, 26);  // "Office Building"
    });
}

// The zone description step after a new sketch: each zone's people from its floor area, its
// surfaces read back from the zone file the sketch wrote; the re-sketch is settled.
inline void describeZonesAsTheZoneStepWould(ProjectDocument& document)
{
    document.edit(wholeProject, [](ProjectModel& m) {
        m.identity.projectInfo[ProjectInfoField::FloorArea] = signedText(m.identity.sketchFloorArea);
        m.identity.projectInfo[ProjectInfoField::Rotation] = m.sketch.buildingRotationText;
        for (int z = 1; z <= m.zoning.zoneCount; ++z) {
            ZoneRecord& zone = m.zoning.zones[static_cast<std::size_t>(z)];
            zone.fields[ZoneField::People] = decimalText(RoundTo(zone.floorArea / zone.areaPerPerson, 0));
            const std::vector<SurfaceRecord> read = readZoneSurfaceFile(m, zone.number);
            ASSERT_EQ(static_cast<int>(read.size()), zone.surfaceCount) << zone.number;
            for (std::size_t s = 0; s < read.size(); ++s)
                m.zoning.surfaces[static_cast<std::size_t>(z)][s + 1] = read[s];
        }
        m.session.resketched = 0;
        m.session.inputSaved = 0;
        m.session.workflowSteps[WorkflowStep::ZoneDescription] = 1;
    });
}

}  // namespace haldrix::test
