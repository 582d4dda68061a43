#include "model/data/type_zone_fields.h"

#include "model/text/rounding.h"
#include "model/text/text_layer.h"

namespace haldrix {

namespace {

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

ZoneRecord typeDefaultZone(const ProjectModel& m)
{
    ZoneRecord zone;
    const int type = m.identity.buildingType;
    if (type >= BuildingType::First && type <= BuildingType::Last) {
        const BuildingTypeCatalog& catalog = m.catalog;
        const int system = static_cast<int>(wholeNumber(catalog.typeDefaults[19]));
        const HvacSystemRecord hvac = readHvacSystem(hvacTablePath(m), system);
        const ZoneFieldTexts fields = typeZoneFields(catalog.typeDefaults, hvac, m.identity.energyCode,
                                                     m.identity.unitSystem, catalog.defaultZoneFields);
        std::copy(fields.begin(), fields.end(), zone.fields.begin());
        zone.naturalVentilation = catalog.buildingTypes[at(type)].naturalVentilation;
        zone.daylighting = catalog.buildingTypes[at(type)].daylighting;
    } else {
        const ZoneFieldTexts& fields = m.catalog.defaultZoneFields;
        std::copy(fields.begin(), fields.end(), zone.fields.begin());
    }
    zone.areaPerPerson = m.catalog.defaultAreaPerPerson;
    zone.economizer = m.envelope.economizerDefault;
    for (int f = 0; f < facadeCount; ++f)
        zone.windowFraction[at(f)] = m.zoning.windowRatioByFacade[at(f)];
    return zone;
}

}  // namespace haldrix
