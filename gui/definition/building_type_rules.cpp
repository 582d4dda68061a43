#include "definition/building_type_rules.h"

#include "model/data/building_type_defaults.h"
#include "model/data/code_assemblies.h"
#include "model/files/project_file_writer.h"
#include "model/files/type_profiles.h"
#include "model/project/results_in_temp.h"
#include "model/text/rounding.h"
#include "paths/file_path.h"

#include <algorithm>
#include <cmath>
#include <memory>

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

}  // namespace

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

std::string economicsDefaultsPath(const ProjectModel& model)
{
    return paths::appFile(model.appPath, "\\codes\\Economics.txt");
}

EconomicsTexts readEconomicsDefaults(const std::string& path)
{
    const std::vector<std::string> lines = readTextLines(path);
    if (lines.size() < economicsDefaultsLines)
        throw refusedFile(error_number::pastEndOfFile, path,
                          paths::pathText(path) + ": " + std::to_string(economicsDefaultsLines) +
                              " lines were expected, the file has " + std::to_string(lines.size()));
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
            throw refusedFile(error_number::typeMismatch, typesPath,
                              paths::pathText(typesPath) + ": building type " + std::to_string(type) + " has an occupant density of " +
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
    nameProjectForTitles(m.identity);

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

std::optional<ZoneFault> typeChoiceZoneFault(const ProjectModel& model, const BuildingTypeChoice& choice,
                                             const InfoBoxes& boxes, bool changesType)
{
    const auto chosen = std::make_unique<ProjectModel>(model);
    if (changesType)
        chosen->session.typeDefaultsApplied = 1;
    InfoBoxes filled = boxes;
    applyBuildingTypeChoice(*chosen, choice, filled);
    // The zones name the type's profile slots, as the zone step sets them up before a zone is opened
    // or run.
    setUpTypeProfiles(*chosen);
    const ZoneLookups lookups = zoneLookupsOf(*chosen);
    const int zones = std::clamp(chosen->zoning.zoneCount, 0, maxZones);
    // Each zone on what the type changes in it: a value it leaves as it was is the run's to judge.
    for (int z = 1; z <= zones; ++z) {
        const SurfaceGrid rows = surfaceGridOf(model, z);
        const ZoneAsFound found{&model.zoning.zones[at(z)], &rows};
        if (auto fault = zoneValuesFault(chosen->zoning.zones[at(z)], *chosen, lookups, found))
            return fault;
    }
    return std::nullopt;
}

namespace {

// Where the type takes a zone box from, as a sentence; empty for a box the program fills itself or a
// fault no single box holds.
std::string typeValueSource(const ProjectModel& model, const BuildingTypeChoice& choice, int field)
{
    switch (field) {
    case ZoneField::StaticPressure:
    case ZoneField::CoolingEfficiency:
    case ZoneField::HeatingEfficiency:
    case ZoneField::FirstCost:
    case ZoneField::MaintenanceCost: {
        const auto system = integerOf(choice.catalog.typeDefaults[19]);
        return "System " + std::to_string(system ? *system : 0) + " of the HVAC table " +
               paths::pathText(hvacTablePath(model)) + " gives it.";
    }
    case ZoneField::InternalMass:
    case ZoneField::HotWaterPerPerson:
    case ZoneField::OutdoorAir:
    case ZoneField::LampType:
    case ZoneField::LightingCost:
    case ZoneField::LightingPower:
    case ZoneField::ReceptaclePower:
    case ZoneField::TargetIlluminance:
    case ZoneField::HvacType:
        return "Building type " + std::to_string(choice.type) + " of " +
               paths::pathText(buildingTypeDefaultsPath(model)) + " gives it.";
    default:
        return {};
    }
}

}  // namespace

std::string typeChoiceRefusalText(const ZoneFault& fault, const ProjectModel& model, const BuildingTypeChoice& choice)
{
    const std::string source = typeValueSource(model, choice, fault.row ? 0 : fault.field);
    return fault.roadStatement + (source.empty() ? "" : "  " + source) +
           "  The building type's defaults were not applied.";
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
