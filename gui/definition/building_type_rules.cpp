#include "definition/building_type_rules.h"

#include "model/data/building_type_defaults.h"
#include "model/data/code_assemblies.h"
#include "model/files/project_file_writer.h"
#include "model/text/rounding.h"
#include "paths/file_path.h"

#include <cmath>

namespace haldrix {

const std::array<const char*, buildingTypeCount + 1> buildingTypeMenuNames = {
    "",
    "Auditorium", "Automotive Facility", "Bank/Financial", "Barber Shop/Salon", "Convention Center",
    "Courthouse", "Dining: Bar Lounge/ Leisure", "Dining: Cafeteria/ Fast Food", "Dining: Family", "Dormitory",
    "Dry Cleaning", "Exercise/Rec Center", "Fire Station", "Grocery Store", "Gymnasium",
    "Healthcare/ Clinic/ Nursing Home", "Hospital", "Hotel", "Laundry", "Library",
    "Manufacturing Facility/ Plant", "Motel/Highway Lodging", "Motion Picture Theater",
    "Multifamily Hi-rise Apartment", "Museum", "Office Building", "Parking Garage", "Penitentiary",
    "Performing Arts Theater", "Police Station", "Post Office", "Religious Facility", "Residence/Lowrise",
    "Retail/Mall Stores", "School/University", "Sports Arena", "Town/Civic Hall",
    "Transportation/ Bus/ Train/ Airport", "Warehouse/Storage", "Workshop"};

namespace {

constexpr int lastZoneSlotWithFields = 98;
constexpr int lastZoneSlotWithAnswers = 99;
constexpr int economicsDefaultsLines = 13;
constexpr std::size_t economicsValueWidth = 8;

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

// The plain text of a single-precision value.
std::string plain(double value)
{
    return decimalText(static_cast<float>(value));
}

// A value converted for an SI project: rounded, in signed text, right-aligned.
std::string converted(double value, double factor, int decimals, std::size_t width)
{
    return atPicture(signedText(RoundTo(value * factor, decimals)), width);
}

// Litres a second per square metre in a cubic foot a minute per square foot: the natural
// ventilation rate takes the factor the project writers use, the outdoor air its own.
constexpr double cfmPerSquareFootInSi = 5.0799972;
constexpr double outdoorAirPerSquareFootInSi = 5.079656;

void convertZoneFieldsToSi(ZoneFieldTexts& f)
{
    struct Conversion {
        int field;
        double factor;
        int decimals;
        std::size_t width;
    };
    static constexpr Conversion conversions[] = {
        {ZoneField::InternalMass, 4.882428, 1, 5},
        {ZoneField::HotWaterPerPerson, 3.7854125, 1, 5},
        {ZoneField::LightingCost, 1 / 0.09290304, 1, 5},
        {ZoneField::LightingPower, 1 / 0.09290304, 1, 5},
        {ZoneField::ReceptaclePower, 1 / 0.09290304, 1, 5},
        {ZoneField::NaturalVentilationRate, cfmPerSquareFootInSi, 1, 5},
        {ZoneField::DaylitDepth, 0.3048, 1, 5},
        {ZoneField::TargetIlluminance, 10.7639104, 0, 4},
        {ZoneField::StaticPressure, 248.8, 1, 6},
        {ZoneField::CoolingEfficiency, 1 / 3.412141, 1, 6},
    };
    for (const Conversion& c : conversions)
        f[at(c.field)] = converted(numberOf(f[at(c.field)]), c.factor, c.decimals, c.width);
    // The outdoor air keeps its basis code in front, as every reader of the field takes it.
    std::string& air = f[ZoneField::OutdoorAir];
    air = leftText(air, 2) + signedText(RoundTo(numberOf(fromColumn(air, 3)) * outdoorAirPerSquareFootInSi, 3));
}

}  // namespace

int heatingTypeOfSystem(int hvacSystemType)
{
    switch (hvacSystemType) {
    case 1: case 3: case 5: case 14: return 2;
    case 6: case 8: case 9: case 13: return 3;
    default: return 1;
    }
}

float typeOutdoorAirRate(double density, double perArea, double perPerson)
{
    float rate = RoundTo(perPerson * density / 1000, 3);
    if (density < 100)
        rate = RoundTo(perArea + rate, 3);
    return rate;
}

std::optional<float> typeAreaPerPerson(double density, int unitSystem)
{
    if (!(density > 0) || !std::isfinite(density))
        return std::nullopt;
    const bool si = unitSystem == UnitSystem::SI;
    float area = RoundTo(1000 / density, 0);
    if (si)
        area = RoundTo(area * 0.0929, 0);
    if (area == 0)
        area = si ? static_cast<float>(10 * 0.0929) : 10.0f;
    return area;
}

ZoneFieldTexts typeZoneFields(const std::array<float, typeDefaultCount + 2>& d, const HvacSystemRecord& hvac,
                              int energyCode, int unitSystem, const ZoneFieldTexts& previous)
{
    ZoneFieldTexts f;
    const std::string slot = plain(d[2]);
    for (int field : {ZoneField::OccupancyProfile, ZoneField::HotWaterProfile, ZoneField::LightingProfile,
                      ZoneField::ReceptacleProfile, ZoneField::FanProfile, ZoneField::CoolingStatProfile,
                      ZoneField::HeatingStatProfile})
        f[at(field)] = slot;
    f[ZoneField::InternalMass] = plain(d[5]);
    f[ZoneField::HotWaterPerPerson] = plain(d[9]);
    f[ZoneField::OutdoorAir] =
        std::string(OutdoorAirBasis::PerFloorArea) + signedText(typeOutdoorAirRate(d[6], d[10], d[11]));
    f[ZoneField::LampType] = plain(d[12]);
    f[ZoneField::LightingCost] = plain(d[16]);
    f[ZoneField::LightingPower] = energyCode >= EnergyCode::Ashrae901_2010 && energyCode <= EnergyCode::Ashrae189_2017
                                      ? plain(d[12 + energyCode])
                                      : previous[ZoneField::LightingPower];
    f[ZoneField::ReceptaclePower] = plain(d[17]);
    const int system = static_cast<int>(wholeNumber(d[19]));
    f[ZoneField::HvacType] = plain(d[19]);
    f[ZoneField::HeatingType] = plain(heatingTypeOfSystem(system));
    f[ZoneField::NaturalVentilationRate] = "4";
    f[ZoneField::Infiltration] = "0.5";
    f[ZoneField::DaylitDepth] = "12";
    f[ZoneField::TargetIlluminance] = plain(d[18]);
    f[ZoneField::StaticPressure] = plain(hvac.number(HvacValue::StaticPressureIn));
    f[ZoneField::CoolingEfficiency] = plain(hvac.number(HvacValue::Seer));
    f[ZoneField::HeatingEfficiency] = plain(hvac.number(HvacValue::HeatingCop));
    f[ZoneField::FirstCost] = plain(hvac.number(HvacValue::FirstCost));
    f[ZoneField::MaintenanceCost] = plain(hvac.number(HvacValue::MaintenanceCost));
    if (unitSystem == UnitSystem::SI)
        convertZoneFieldsToSi(f);
    return f;
}

std::string economicsDefaultsPath(const ProjectModel& model)
{
    return paths::appFile(model.appPath, "\\codes\\Economics.txt");
}

EconomicsTexts readEconomicsDefaults(const std::string& path)
{
    const std::vector<std::string> lines = readTextLines(path);
    if (lines.size() < economicsDefaultsLines)
        throw FileError(error_number::pastEndOfFile, path + ": " + std::to_string(economicsDefaultsLines) +
                                                         " lines were expected, the file has " +
                                                         std::to_string(lines.size()));
    EconomicsTexts economics;
    for (std::size_t f = 0; f < economics.size(); ++f)
        economics[f] = leftText(lines[f + 1], economicsValueWidth);
    return economics;
}

void convertEconomicsDefaultsToSi(EconomicsTexts& economics)
{
    std::string& gas = economics[EconomicsField::GasCost];
    gas = atPicture(signedText(RoundTo(numberOf(gas) / 0.1055054762, 2)), 6);
    std::string& water = economics[EconomicsField::WaterCost];
    water = atPicture(signedText(RoundTo(numberOf(water) / 3.7854125, 2)), 6);
}

WindowDefaults typeWindowDefaults(float maxWindowWallPercent, int energyCode)
{
    WindowDefaults w;
    w.texts[Facade::North] = signedText(maxWindowWallPercent);
    w.texts[Facade::South] = signedText(maxWindowWallPercent);
    const double northAndSouth = numberOf(w.texts[Facade::North]) + numberOf(w.texts[Facade::South]);
    w.texts[Facade::East] = signedText(static_cast<float>(0.5 * northAndSouth));
    w.texts[Facade::West] = w.texts[Facade::East];
    w.texts[Facade::Roof] = energyCode == EnergyCode::Ashrae901_2010 ? "5" : "3";
    for (int f = 0; f < facadeCount; ++f) {
        const auto percent = integerOf(numberOf(w.texts[at(f)]));
        w.percents[at(f)] = percent ? *percent : 0;
    }
    return w;
}

BuildingTypeChoice readBuildingTypeChoice(const ProjectModel& model, int type)
{
    BuildingTypeChoice choice;
    choice.type = type;
    // The defaults file is read into a copy of the catalog, so that nothing changes on failure.
    ProjectModel scratch;
    scratch.appPath = model.appPath;
    scratch.catalog = model.catalog;
    const std::string typesPath = buildingTypeDefaultsPath(model);
    try {
        ReadBuildingTypeDefaults(scratch, type, false);
        const float density = scratch.catalog.typeDefaults[6];
        const auto area = typeAreaPerPerson(density, model.identity.unitSystem);
        if (!area)
            throw FileError(error_number::typeMismatch,
                            typesPath + ": building type " + std::to_string(type) + " has an occupant density of " +
                                decimalText(density) + " people per 1000 units of floor area");
        choice.areaPerPerson = *area;
    } catch (const FileError& error) {
        throw BuildingTypeFileError{typesPath, error};
    }
    choice.catalog = scratch.catalog;

    const std::string hvacPath = hvacTablePath(model);
    try {
        const auto system = integerOf(choice.catalog.typeDefaults[19]);
        choice.hvac = readHvacSystem(hvacPath, system ? *system : 0);
    } catch (const FileError& error) {
        throw BuildingTypeFileError{hvacPath, error};
    }

    const std::string economicsPath = economicsDefaultsPath(model);
    try {
        choice.economics = readEconomicsDefaults(economicsPath);
    } catch (const FileError& error) {
        throw BuildingTypeFileError{economicsPath, error};
    }
    if (model.identity.unitSystem == UnitSystem::SI)
        convertEconomicsDefaultsToSi(choice.economics);
    return choice;
}

void fillInfoBoxesForType(const ProjectModel& model, const BuildingTypeChoice& choice, InfoBoxes& boxes)
{
    const std::array<float, typeDefaultCount + 2>& d = choice.catalog.typeDefaults;
    boxes[ProjectInfoField::BuildingType] = choice.catalog.buildingTypeNames[at(choice.type)] + ".." + signedText(choice.type);
    const std::string defaults[] = {"",
                                    "Project Name not entered",
                                    "Project Description not entered",
                                    "Location Not selected",
                                    "Preliminary",
                                    "Scheme 1A",
                                    decimalText(model.vocabulary.todayYear),
                                    "0",
                                    "0",
                                    "0",
                                    plain(d[3]),
                                    plain(d[4])};
    for (int box = ProjectInfoField::ProjectName; box <= ProjectInfoField::Holidays; ++box)
        if (boxes[at(box)].empty())
            boxes[at(box)] = defaults[box];
}

void applyBuildingTypeChoice(ProjectModel& m, const BuildingTypeChoice& choice, InfoBoxes& boxes)
{
    const int type = choice.type;
    m.catalog.buildingTypeNames = choice.catalog.buildingTypeNames;
    m.catalog.buildingTypes = choice.catalog.buildingTypes;
    m.catalog.typeDefaults = choice.catalog.typeDefaults;
    m.identity.buildingType = type;
    m.identity.buildingTypeName = m.catalog.buildingTypeNames[at(type)];
    m.catalog.defaultAreaPerPerson = choice.areaPerPerson;
    const BuildingTypeRecord& record = m.catalog.buildingTypes[at(type)];

    fillInfoBoxesForType(m, choice, boxes);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        m.identity.projectInfo[i] = boxes[i];
    m.identity.projectName = m.identity.projectInfo[ProjectInfoField::ProjectName];

    m.catalog.defaultZoneFields = typeZoneFields(m.catalog.typeDefaults, choice.hvac, m.identity.energyCode,
                                                 m.identity.unitSystem, m.catalog.defaultZoneFields);
    for (int z = 1; z <= lastZoneSlotWithFields; ++z) {
        ZoneRecord& zone = m.zoning.zones[at(z)];
        for (int f = ZoneField::InternalMass; f <= ZoneField::MaintenanceCost; ++f)
            if (f != ZoneField::People)
                zone.fields[at(f)] = m.catalog.defaultZoneFields[at(f)];
        zone.areaPerPerson = m.catalog.defaultAreaPerPerson;
        if (numberOf(zone.fields[ZoneField::FloorArea]) == 0)
            zone.fields[ZoneField::People] = " ";
    }
    for (int z = 1; z <= lastZoneSlotWithAnswers; ++z) {
        ZoneRecord& zone = m.zoning.zones[at(z)];
        zone.naturalVentilation = record.naturalVentilation;
        zone.daylighting = record.daylighting;
        zone.economizer = m.envelope.economizerDefault;
    }

    m.economy.economics = choice.economics;
    m.economy.demandChargeFlag = leftText(m.economy.economics[EconomicsField::DemandCharge], 2);
    m.economy.demandCaption = m.economy.demandChargeFlag;

    const WindowDefaults windows = typeWindowDefaults(record.maxWindowWallPercent, m.identity.energyCode);
    for (int f = 0; f < facadeCount; ++f) {
        setWindowPercentText(m, f, windows.texts[at(f)]);
        m.zoning.savedWindowPercentByFacade[at(f)] = windows.percents[at(f)];
        m.zoning.windowPercentByFacade[at(f)] = windows.percents[at(f)];
    }

    if (m.session.typeDefaultsApplied == 1) {
        const int slot = record.defaultProfileSlot;
        if (slot >= 1 && slot <= profileSlotCount)
            for (std::size_t kind = 1; kind <= profileKindCount; ++kind) {
                UseProfile& profile = m.profiles.projectProfiles[kind][at(slot)];
                // A slot the project does not use yet takes the shipped profiles, in the project's
                // units: what it held before is the start-up's or another project's.
                if (profile.slotNumber.empty())
                    for (std::size_t day = 1; day <= dayTypeCount; ++day)
                        profile.dayRows[day] = m.profiles.libraryProfiles[at(slot)].textRow[kind][day];
                profile.slotNumber = profileSlotText(slot);
            }
    }

    m.session.typeDefaultsApplied = 1;
    m.session.workflowSteps[WorkflowStep::ProjectInformation] = 1;
    m.session.projectInfoVisited = 1;
}

bool loadCodeAssembliesForType(ProjectModel& m)
{
    if (!climateZoneNumber(m.weather.climateZone))
        return false;
    return LoadCodeAssemblies(m);
}

std::string typeChangeAlertText()
{
    const std::string crlf = "\r\n";
    return std::string("### Changing the building type is unusual and may cause new issues if code compliance is "
                       "desired. The material thermal properties have already been set ") +
           "to match the code selected, as have been the occupancy, ventilation rate, HVAC Type, etc.  If you wish "
           "to change to a new building type, you will notice changes " +
           "in these aforementioned parameters.  Room names, however, will not change, so this could give the "
           "appearance of an abnormal building " +
           "with room names that are not typical for that the new building type. " + crlf + crlf +
           " >> Click YES to make a building type change; " +
           "then save the project and re-open it again. You can check the new parameter changes by clicking the "
           "Mat'l/Systems Database pop-down in the Main Menu " +
           "or by clicking the Envelope Properties pop-down in the Zone Description Form." + crlf + crlf +
           " >> Click NO if you wish to stay with the current code, and " +
           "continue with this building or start a new project after saving this one.";
}

}  // namespace haldrix
