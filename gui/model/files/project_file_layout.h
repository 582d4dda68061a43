#pragma once
// The keys, titles and end markers of the project file, in file order. A keyed line is its
// 10-character key followed directly by the value, so values start in column 11.
#include <array>

#include "model/project/project_model.h"

namespace haldrix {

constexpr std::size_t keyWidth = 10;

constexpr int projectBlockLines = 12;
constexpr std::array<const char*, projectBlockLines> projectBlockKeys = {
    "Bld. Type ", "Proj.Name ", "Proj.Desc ", "Location  ", "Dsgn. Stg ", "Schm. Num ",
    "Con. Year ", "Orient.   ", "FloorArea ", "Con. Cost ", "Occ. Days ", "An Hldays "};
constexpr const char* codeNumberKey = "Code Num  ";

constexpr const char* weatherTitle = "WEATHER";
constexpr const char* climateZoneKey = "CLzone=  ";
constexpr const char* designTempsKey = "DesTemps: ";

constexpr const char* economicsTitle = "ECONOMICS";
constexpr int economicsLines = 11;
constexpr std::array<const char*, economicsLines> economicsKeys = {
    "Econ.Life ", "Mech.Life ", "SolarLife ", "Disc.Rate ", "Cost Esc. ", "Elec.Cost ",
    "Elec.Esc. ", "Gas  Cost ", "Gas  Esc. ", "WaterCost ", "WaterEsc. "};
constexpr const char* demandChargeKey = "DemCharge ";
constexpr const char* demandRateKey = "DemChgRate";

constexpr const char* wallTitle = "WALL AND ROOF PROPERTIES";
constexpr const char* windowTitle = "WINDOW PROPERTIES";
constexpr int typeEntryLines = 7;
constexpr std::array<const char*, typeEntryLines> wallKeys = {
    "ID. #     ", "Descript. ", "U-Factor  ", "Solar Abs ", "Time Lag  ", "Dec. Fact ", "Ins. Cost "};
constexpr std::array<const char*, typeEntryLines> windowKeys = {
    "ID. #     ", "Descript. ", "U-Factor  ", "S.H.G.C.  ", "Emissiv.  ", "DL. Trans ", "Ins. Cost "};
constexpr const char* listEnd = "9999";

constexpr const char* profileHeading =
    "PROFILES    1a  2a  3a  4a  5a  6a  7a  8a  9a 10a 11a 12N  1p  2p  3p  4p  5p  6p  7p  8p  9p 10p 11p 12M";
// The heading two blanks shorter after "PROFILES", written by the inch-pound converting writer. An SI
// file that holds it was saved from an I-P project by an earlier version of the program, which held
// a small window there as the fraction of its wall (the SI converting writer now writes the heading
// above, and every glass of an SI file is an area).
constexpr const char* convertedProfileHeading =
    "PROFILES  1a  2a  3a  4a  5a  6a  7a  8a  9a 10a 11a 12N  1p  2p  3p  4p  5p  6p  7p  8p  9p 10p 11p 12M";
constexpr const char* profileKindEnd = "99";

constexpr const char* zonesTitle = "ZONES";
constexpr const char* sketchTitle = "BUILDING MATRIX";

// The 32 lines of a zone block before its surfaces. `field` is the ZoneField written on the
// line, or one of the three Yes/No answers below.
constexpr int zoneNaturalVentilation = -1;
constexpr const char* naturalVentilationKey = "CFM/sqft. ";
constexpr int zoneDaylighting = -2;
constexpr int zoneEconomizer = -3;
struct ZoneLine {
    const char* key;
    int field;
};
constexpr int zoneBlockLines = 32;
constexpr std::array<ZoneLine, zoneBlockLines> zoneLines = {{
    {"Zone No.  ", ZoneField::Number},
    {"Zone Name ", ZoneField::Name},
    {"Flr. Area ", ZoneField::FloorArea},
    {"Int. Mass ", ZoneField::InternalMass},
    {"No.People ", ZoneField::People},
    {"Occ. Prof ", ZoneField::OccupancyProfile},
    {"HW/person ", ZoneField::HotWaterPerPerson},
    {"HW.  Prof ", ZoneField::HotWaterProfile},
    {"OA CFM    ", ZoneField::OutdoorAir},
    {"Lite Type ", ZoneField::LampType},
    {"Cost/sqft ", ZoneField::LightingCost},
    {"Watt/sqft ", ZoneField::LightingPower},
    {"Lite Prof ", ZoneField::LightingProfile},
    {"Receptacle", ZoneField::ReceptaclePower},
    {"Recep.Prof", ZoneField::ReceptacleProfile},
    {"Fan Prof  ", ZoneField::FanProfile},
    {"Clg. Stat ", ZoneField::CoolingStatProfile},
    {"Htg. Stat ", ZoneField::HeatingStatProfile},
    {"HVAC Type ", ZoneField::HvacType},
    {"Htg. Type ", ZoneField::HeatingType},
    {"Nat. Vent ", zoneNaturalVentilation},
    {naturalVentilationKey, ZoneField::NaturalVentilationRate},
    {"Inf. Rate ", ZoneField::Infiltration},
    {"Daylight  ", zoneDaylighting},
    {"DL Depth  ", ZoneField::DaylitDepth},
    {"Target FC ", ZoneField::TargetIlluminance},
    {"Econ.Cycle", zoneEconomizer},
    {"Stat.Pres ", ZoneField::StaticPressure},
    {"Cool SEER ", ZoneField::CoolingEfficiency},
    {"Heat COP  ", ZoneField::HeatingEfficiency},
    {"1st Cost  ", ZoneField::FirstCost},
    {"Maint Cost", ZoneField::MaintenanceCost},
}};
// The key of the line of zone field `field` (ZoneField); empty for a field no line holds.
constexpr const char* zoneFieldKey(int field)
{
    for (const ZoneLine& line : zoneLines)
        if (line.field == field)
            return line.key;
    return "";
}

// The SI writer names the natural ventilation rate in litres per second.
constexpr const char* naturalVentilationKeySi = "Litre/sec ";

}  // namespace haldrix
