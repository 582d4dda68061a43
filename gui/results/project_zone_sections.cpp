// Report sections I (project and building data with the building's code compliance figures)
// and II (one page per zone: systems, use profiles, exterior surfaces, compliance figures).
#include "model/text/rounding.h"
#include "model/text/error_messages.h"
#include "model/project/project_model.h"
#include "model/project/surface_glass.h"
#include "model/files/sketch_file.h"
#include "results/front_matter_pages.h"

#include "input_rules/coded_values.h"

#include <array>

namespace haldrix::results {

namespace {

constexpr std::array<const char*, 16> hvacSystemTexts = {
    "",
    "V.A.V. w/ parallel FCU", "V.A.V. w/ reheat boxes", "Packaged VAV w/ FCU (DX)",
    "Packaged VAV w/ reheat (DX)", "2-pipe CV FCU w/ chiller", "WSHP, CV (DX)",
    "4-pipe CV FCU w/ chiller", "Pkged term HP, CV (DX)", "Pkged Rooftop HP, CV (DX)",
    "Pkged term CV AC(DX)", "Pkged Rooftop CV AC(DX)", "Residential AC (DX Split)",
    "Residential HP (DX Split)", "Residential DX Window unit", "Evap. Cooler, CV Fan"};
constexpr std::array<const char*, 4> heatingTexts = {"", "GAS", "ELEC. RES.", "HEAT PUMP"};
constexpr std::array<const char*, 10> lampTexts = {
    "", "Low Pressure Sodium", "High Pressure Sodium", "Metal Halide", "LED", "Fluorescent Tubular",
    "Compact Fluorescent", "Mercury Vapor", "Tungsten Halogen", "Incandescent Bulb"};
constexpr std::array<const char*, 7> groundTexts = {"", "ASPHALT", "CONCRETE", "GRASS", "TREES", "WATER", "ROOF"};

// The text of a table for a value; a value without an entry has no text (it never shows the
// text of the zone or surface written before).
template <std::size_t N>
std::string entryText(const std::array<const char*, N>& table, double value)
{
    for (std::size_t i = 1; i < N; ++i)
        if (value == static_cast<double>(i))
            return table[i];
    return {};
}

// A surface's orientation as the engine takes it: the sketch has already turned it by the
// building's rotation. Its fraction is kept to one decimal, so that every orientation from -360
// to 360 fits columns 44 to 49 with the blank of column 50 before the ground.
std::string orientationText(float orientation)
{
    return signedText(RoundTo(orientation, 1));
}

std::string groundText(int exposure)
{
    if (exposure > SurfaceExposure::Roof)
        return "U-GROUND";
    return entryText(groundTexts, exposure);
}

// The envelope of one zone (one floor) and its design outdoor air (all its floors).
struct ZoneEnvelope {
    float roofArea = 0, roofUa = 0, skylightArea = 0;
    float wallArea = 0, wallUa = 0, windowArea = 0;
    float designOutdoorAir = 0;
};

struct BuildingTotals {
    float roofUa = 0, roofArea = 0, skylightArea = 0, wallUa = 0, wallArea = 0, windowArea = 0;
    float lightingWatts = 0, designOutdoorAir = 0, occupancy = 0;
};

const std::string& field(const ZoneRecord& zone, int index)
{
    return zone.fields[static_cast<std::size_t>(index)];
}

double fieldNumber(const ZoneRecord& zone, int index)
{
    return numberOf(field(zone, index));
}

// The level of a zone: the number before the first hyphen of its zone number.
int levelOf(const ZoneRecord& zone)
{
    const double level = numberOf(zone.number.substr(0, zone.number.find('-')));
    return static_cast<int>(wholeNumber(level));
}

class SectionWriter {
public:
    explicit SectionWriter(PageWriter& w) : w_(w), out_(w.out), m_(w.model) {}

    void write()
    {
        const float buildingHeight = readLevels();
        writeSectionOneHead(buildingHeight);
        setFloorMultipliers();
        accumulate();
        writeBuildingCompliance();
        out_.text("II.  Z O N E - B Y - Z O N E   P R O P E R T I E S").end();
        out_.text("     ---------------------------------------------").end();
        for (int i = 1; i <= m_.zoning.zoneCount; ++i)
            if (m_.zoning.zones[static_cast<std::size_t>(i)].floorArea != 0)
                writeZonePage(i);
    }

private:
    // Each level's floor count and ceiling height from the sketch file; the building's total
    // number of floors.
    float readLevels()
    {
        const std::vector<std::string> lines = readSketchFile(m_);
        float height = 0;
        int level = 0;
        std::size_t i = 0;
        do {
            while (i < lines.size() && lines[i].compare(0, 11, "No. of Flrs") != 0)
                ++i;
            if (i >= lines.size())
                break;
            ++level;
            LevelRecord& record = tableEntry(m_.sketch.levels, level, "the level");
            const double floors = sketchHeaderNumber(lines[i]);
            record.repeatFloors = static_cast<int>(wholeNumber(floors));
            height += static_cast<float>(floors);
            if (++i >= lines.size())
                throw refusedFile(error_number::pastEndOfFile, sketchFilePath(m_),
                                  sketchFilePath(m_) + " ends after a floor count");
            record.ceilingHeight = static_cast<float>(sketchHeaderNumber(lines[i]));
            ++i;
        } while (level < m_.sketch.levelCount);
        return height;
    }

    void writeSectionOneHead(float buildingHeight)
    {
        const auto& info = m_.identity.projectInfo;
        w_.pageNumberLine();
        out_.text("I.  P R O J E C T   A N D   B U I L D I N G   D A T A").end();
        out_.text("    -------------------------------------------------").end();
        w_.pageHeader();
        out_.end();
        out_.col(5).text("BUILDING DATA .....").end();
        out_.end();
        out_.col(9).text("FLOOR AREA").col(22).text("CONST. COST").col(36).text("OCC. DAYS").col(48)
            .text("ANNUAL").col(62).text("EXTERIOR LIGHTING KW and HRS PER DAY..").col(108).text("NO. OF").end();
        out_.col(10).text(w_.units("(SQ.FT.)", "(SQ.M.)")).col(23).text(w_.units("($/SQ.FT.)", "($/SQ.M.)"))
            .col(36).text("PER WEEK").col(48).text("HOLIDAYS").col(62)
            .text("KW1--Hrs/Day    KW2--Hrs/Day    KW3--Hrs/Day").col(108).text("FLOORS").end();
        w_.sectionRule(2);
        out_.end();
        auto rounded = [&](int f, int decimals) {
            return signedText(RoundTo(numberOf(info[static_cast<std::size_t>(f)]), decimals));
        };
        out_.col(9).right(rounded(ProjectInfoField::FloorArea, 1), 11)
            .col(22).right(rounded(ProjectInfoField::ConstructionCost, 2), 12)
            .col(36).right(rounded(ProjectInfoField::OccupiedDays, 1), 10)
            .col(48).right(rounded(ProjectInfoField::Holidays, 1), 8)
            .col(59).text("    0.0    0.0      0.0    0.0      0.0   0.0")
            .col(110).number(buildingHeight).end();
        w_.sectionRule(2);
        out_.end();
        out_.col(5).text("CODE COMPLIANCE CHECKING INFORMATION:").end();
        out_.end();
    }

    void setFloorMultipliers()
    {
        for (int i = 1; i <= m_.zoning.zoneCount; ++i) {
            ZoneRecord& zone = tableEntry(m_.zoning.zones, i, "the zone");
            zone.floorMultiplier = tableEntry(m_.sketch.levels, levelOf(zone), "the level").repeatFloors;
        }
    }

    void accumulate()
    {
        double multiplier = 0;  // the outdoor-air multiplier of the last zone with a known basis
        for (int i = 1; i <= m_.zoning.zoneCount; ++i) {
            const ZoneRecord& zone = m_.zoning.zones[static_cast<std::size_t>(i)];
            if (zone.floorArea == 0)
                continue;
            ZoneEnvelope& z = envelopes_[static_cast<std::size_t>(i)];
            z = ZoneEnvelope{};
            const double fm = zone.floorMultiplier;
            if (zone.surfaceCount < 0 || zone.surfaceCount > maxSurfaces)
                throw FileError(runtime_error_number::subscriptOutOfRange, "zone " + zone.number +
                                                                              " has too many surfaces");
            for (int s = 1; s <= zone.surfaceCount; ++s) {
                const SurfaceRecord& surface = m_.zoning.surfaces[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)];
                const double a = surface.area;
                const double g = glassAreaOf(surface, m_.identity.unitSystem);
                const double uo = numberOf(tableEntry(m_.envelope.wallTypes, surface.wallId, "the wall type").uFactor);
                const double ug = numberOf(tableEntry(m_.envelope.windowTypes, surface.windowId, "the window type").uFactor);
                const double ua = (a - g) * uo + (surface.windowId > 0 ? g * ug : 0);
                if (surface.exposure == SurfaceExposure::Roof) {
                    z.roofArea += static_cast<float>(a);
                    z.roofUa += static_cast<float>(ua);
                    z.skylightArea += static_cast<float>(g);
                } else if (surface.exposure < SurfaceExposure::Roof) {
                    z.wallArea += static_cast<float>(a);
                    z.wallUa += static_cast<float>(ua);
                    z.windowArea += static_cast<float>(g);
                }
            }
            totals_.roofUa += z.roofUa;
            totals_.roofArea += z.roofArea;
            totals_.skylightArea += static_cast<float>(fm * z.skylightArea);
            totals_.wallUa += static_cast<float>(fm * z.wallUa);
            totals_.wallArea += static_cast<float>(fm * z.wallArea);
            totals_.windowArea += static_cast<float>(fm * z.windowArea);
            totals_.lightingWatts += static_cast<float>(fieldNumber(zone, ZoneField::LightingPower) *
                                                        fieldNumber(zone, ZoneField::FloorArea) * fm);
            // The basis and rate as the simulation reads them: a value without a code is per person.
            const input_rules::OutdoorAirValue air =
                input_rules::readOutdoorAirValue(field(zone, ZoneField::OutdoorAir));
            switch (air.readable() ? air.basis : input_rules::OutdoorAirBasis::None) {
            case input_rules::OutdoorAirBasis::PerPerson:
                multiplier = fieldNumber(zone, ZoneField::People) * fm;
                break;
            case input_rules::OutdoorAirBasis::PerArea:
                multiplier = fieldNumber(zone, ZoneField::FloorArea) * fm;
                break;
            case input_rules::OutdoorAirBasis::PercentOfSupply:
                multiplier = fieldNumber(zone, ZoneField::FloorArea) * fm / 100;
                break;
            case input_rules::OutdoorAirBasis::None:
                multiplier = 0;  // no basis: no design outdoor air
                break;
            }
            z.designOutdoorAir = static_cast<float>(air.rate * multiplier);
            totals_.designOutdoorAir += z.designOutdoorAir;
            totals_.occupancy += static_cast<float>(fieldNumber(zone, ZoneField::People) * fm);
        }
    }

    // "Total Envelope:" with its roof, wall and envelope lines (building or zone figures).
    void writeEnvelope(float roofUa, float roofArea, float skylightArea, float wallUa, float wallArea,
                       float windowArea)
    {
        out_.col(7).text("Total Envelope:").end();
        if (m_.identity.unitSystem == UnitSystem::IP) {
            out_.col(10).text("UA(Btu/hr/deg.F)").col(30).text("Area(sq.ft.)").col(50)
                .text("U-ave(Btu/hr/sq.ft./deg.F)").end();
        } else if (m_.identity.unitSystem == UnitSystem::SI) {
            out_.col(10).text("UA(Watts/deg.K)").col(30).text("Area(sq.m.)").col(50)
                .text("U-ave(Watts/sq.m./deg.K)").end();
        }
        out_.col(10).text("----------------").col(30).text("------------").col(50)
            .text("--------------------------").end();
        auto part = [&](const char* uaLabel, const char* areaLabel, const char* uLabel, float ua,
                        float area, float glass) {
            if (area <= 0)
                return;
            out_.col(10).text(uaLabel).number(ua).col(30).text(areaLabel).number(area).col(50).text(uLabel)
                .number(RoundTo(ua / area, 3)).end();
            out_.col(30).text("Glass A=").number(glass).col(50).text("% Glass=")
                .number(RoundTo(glass * 100.0 / area, 1)).end();
        };
        part("Roof UA=", "Roof A=", "Ur=", roofUa, roofArea, skylightArea);
        part("Wall UA=", "Wall A=", "Uw=", wallUa, wallArea, windowArea);
        const float envelopeUa = wallUa + roofUa;
        const float envelopeArea = wallArea + roofArea;
        if (envelopeArea > 0)
            out_.col(10).text("Env  UA=").number(envelopeUa).col(30).text("Env  A=").number(envelopeArea)
                .col(50).text("Uo=").number(RoundTo(envelopeUa / envelopeArea, 3)).end();
    }

    // A quotient of the report; a quotient by a zero area or count is shown as 0.
    static float quotient(double a, double b, int decimals)
    {
        return b == 0 ? 0.0f : RoundTo(a / b, decimals);
    }

    void writeBuildingCompliance()
    {
        const BuildingTotals& t = totals_;
        writeEnvelope(RoundTo(t.roofUa, 1), RoundTo(t.roofArea, 1), RoundTo(t.skylightArea, 1),
                      RoundTo(t.wallUa, 1), RoundTo(t.wallArea, 1), RoundTo(t.windowArea, 1));
        const float watts = RoundTo(t.lightingWatts, 1);
        const float area = RoundTo(m_.identity.totalFloorArea, 0);
        const float air = RoundTo(t.designOutdoorAir, 1);
        out_.end();
        out_.col(7).text("Lighting:").end();
        out_.col(10).text("Total Bldg Watts =").number(watts).end();
        out_.col(10).text("Bldg Floor Area  =").number(area).text(w_.units("Sq.Ft.", "Sq.m.")).end();
        out_.col(10).text("LPD (LtgPwrDens) =").number(quotient(watts, area, 2)).text(w_.units("W/sq.ft.", "W/sq.m.")).end();
        out_.end();
        out_.col(7).text("Ventilation Rate:").end();
        out_.col(10).text("Total Design Cap.=").number(air).text(w_.units("CFM", "L/s")).end();
        out_.col(10).text("Total Occupancy  =").number(t.occupancy).text("people").end();
        out_.col(10).text("Rate per person  =").number(t.occupancy > 0.1f ? quotient(air, t.occupancy, 2) : 0.0f)
            .text(w_.units("CFM/person", "L/s/person")).end();
        out_.col(10).text("Rate per FlrArea =").number(quotient(air, area, 3))
            .text(w_.units("CFM/sq.ft.", "L/s/sq.m.")).end();
        out_.end();
        w_.sectionRule(2);
    }

    void writeZonePage(int i)
    {
        const ZoneRecord& zone = m_.zoning.zones[static_cast<std::size_t>(i)];
        w_.pageNumberLine();
        w_.pageHeader();
        out_.end();
        w_.sectionRule(2);
        const LevelRecord& level = tableEntry(m_.sketch.levels, levelOf(zone), "the level");
        out_.col(5).text("ZONE").col(11).text(field(zone, ZoneField::Number)).col(15).text(field(zone, ZoneField::Name))
            .col(39).text("NATURAL VENT.= ").text(zone.naturalVentilation).text(" ")
            .text(field(zone, ZoneField::NaturalVentilationRate))
            .text(w_.units(" CFM", " L/S"))
            .col(70).text("CEIL.HT.= ").right(signedText(RoundTo(level.ceilingHeight, 1)), 4).text(w_.units(" FT", " M."))
            .col(90).text("INF.RATE= ").text(field(zone, ZoneField::Infiltration)).text(" AC/HR")
            .col(114).text("DAYLIGHTING= ").text(zone.daylighting).end();
        out_.end();
        out_.col(8).text("FLOOR AREA").col(21).text("INT. MASS").col(33).text("HVAC SYSTEM TYPE").col(55).text("ECONO-")
            .col(64).text("SYSTEM COST").col(80).text("H.W. FUEL").col(93).text("SPACE HEAT").col(107)
            .text("LIGHTING SYSTEM & COST").end();
        if (w_.ip())
            out_.col(9).text("(SQ.FT.)").col(20).text("(LB/SQ.FT.)").col(33).text("(SEER & FAN S.P.)").col(55).text("MIZER");
        else
            out_.col(9).text("(SQ.M.)").col(20).text("(KG/SQ.M.)").col(33).text("(COP & FAN S.P.)").col(55).text("MIZER");
        out_.col(66).text("($/TON)").col(80).text("(C.O.P.)").col(94).text("(C.O.P.)").col(107).text("TYPE")
            .col(123).text(w_.units("$/SQ.FT.", "$/SQ.M.")).end();
        w_.sectionRule(2);

        const double hvacType = fieldNumber(zone, ZoneField::HvacType);
        const std::string system = entryText(hvacSystemTexts, hvacType);
        const std::string heating = entryText(heatingTexts, fieldNumber(zone, ZoneField::HeatingType));
        const bool heatPumpSystem = hvacType == 6 || hvacType == 8 || hvacType == 9 || hvacType == 13;
        const std::string spaceHeat = heatPumpSystem ? "HEAT PUMP" : heating;
        const std::string lamp = entryText(lampTexts, fieldNumber(zone, ZoneField::LampType));
        out_.col(6).right(signedText(RoundTo(fieldNumber(zone, ZoneField::FloorArea), 1)), 10)
            .col(21).right(signedText(RoundTo(fieldNumber(zone, ZoneField::InternalMass), 1)), 6)
            .col(31).text(leftText(system, 23)).col(56).text(zone.economizer)
            .col(64).text("1st COST = ").text(field(zone, ZoneField::FirstCost))
            .col(82).text(heating).col(95).text(spaceHeat).col(107).text(lamp)
            .col(127).text(field(zone, ZoneField::LightingCost)).end();
        const std::string heatingEfficiency = signedText(RoundTo(fieldNumber(zone, ZoneField::HeatingEfficiency), 2));
        const std::string spaceEfficiency =
            spaceHeat == "HEAT PUMP" && heating != "HEAT PUMP" ? " 2.4" : heatingEfficiency;
        out_.col(30).text(w_.units("(SEER= ", "(COP = ")).number(fieldNumber(zone, ZoneField::CoolingEfficiency))
            .text(", ").text("S.P.=").number(fieldNumber(zone, ZoneField::StaticPressure))
            .text(w_.units("w.g.)", "Pa)"))  // an SI project holds the static pressure in pascals
            .col(64).text("Ann.Maint= ").text(field(zone, ZoneField::MaintenanceCost))
            .col(84).text("(").text(heatingEfficiency).text(")")
            .col(97).text("(").text(spaceEfficiency).text(")").end();
        w_.sectionRule(2);
        out_.end();
        out_.col(5).text("** 24 HOUR ZONE PROFILES:").col(36)
            .text("1a  2a  3a  4a  5a  6a  7a  8a  9a 10a 11a 12N  1p  2p  3p  4p  5p  6p  7p  8p  9p 10p 11p 12M").end();
        out_.col(36).text("--- --- --- --- --- --- --- --- --- --- --- --- --- --- --- --- --- --- --- --- --- --- --- ---").end();

        // From here on a failure is the zone's own: the user is told which zone and profile.
        int kind = ProfileKind::Occupancy;
        try {
            for (; kind <= ProfileKind::HeatingThermostat; ++kind)
                writeProfileBlock(zone, kind);
            kind = ProfileKind::HeatingThermostat;
            writeSurfaces(i, zone);
            writeZoneCompliance(zone, envelopes_[static_cast<std::size_t>(i)]);
        } catch (const FileError& error) {
            throw ZoneReportError(error.number, kind, zone.number, error.what());
        }
    }

    // The day rows of a profile kind's slot that holds `profileNumber`, or of the building
    // type's default slot.
    const UseProfile& slotOf(int kind, double profileNumber, int lastSlot)
    {
        const auto& slots = m_.profiles.projectProfiles[static_cast<std::size_t>(kind)];
        for (int slot = 1; slot <= lastSlot; ++slot)
            if (numberOf(slots[static_cast<std::size_t>(slot)].slotNumber) == profileNumber)
                return slots[static_cast<std::size_t>(slot)];
        const BuildingTypeRecord& type = tableEntry(m_.catalog.buildingTypes, m_.identity.buildingType, "the building type");
        return tableEntry(slots, type.defaultProfileSlot, "the default profile slot");
    }

    void writeDayRows(const UseProfile& slot)
    {
        for (int day = DayType::Weekday; day <= DayType::Sunday; ++day)
            out_.col(26).text(m_.vocabulary.dayTypeLabels[static_cast<std::size_t>(day)]).col(33)
                .text(slot.dayRows[static_cast<std::size_t>(day)]).end();
    }

    void writeProfileBlock(const ZoneRecord& zone, int kind)
    {
        struct Block {
            const char* ipLabel;
            const char* siLabel;
            int valueField;  // 0: none
            int profileField;
        };
        static constexpr Block blocks[] = {
            {},
            {"OCCUPANCY: NO OF PEOPLE ", "OCCUPANCY: NO OF PEOPLE ", ZoneField::People, ZoneField::OccupancyProfile},
            {"HOT WATER: GALLON/PERSON ", "HOT WATER: LITRE/PERSON ", ZoneField::HotWaterPerPerson, ZoneField::HotWaterProfile},
            {"LIGHTING: WATTS/SQ.FT.", "LIGHTING: WATTS/SQ.M.", ZoneField::LightingPower, ZoneField::LightingProfile},
            {"RECEPTACLES: WATTS/SQ.FT.", "RECEPTACLES: WATTS/SQ.M.", ZoneField::ReceptaclePower, ZoneField::ReceptacleProfile},
            {"FAN SCHEDULE: ON/OFF", "FAN SCHEDULE: ON/OFF", 0, ZoneField::FanProfile},
            {"SUMMER COOLING SETPOINT(F)", "SUMMER COOLING SETPOINT(C)", 0, ZoneField::CoolingStatProfile},
            {"WINTER HEATING SETPOINT(F)", "WINTER HEATING SETPOINT(C)", 0, ZoneField::HeatingStatProfile},
        };
        const Block& block = blocks[kind];
        if (kind == ProfileKind::Lights) {
            out_.col(5).text("VENTILATION RATE: ").text(ventilationUnit(field(zone, ZoneField::OutdoorAir)))
                .text(" = ").text(field(zone, ZoneField::OutdoorAir)).col(45).text("Profiles are same as FAN Schedule").end();
            writeDayRows(slotOf(ProfileKind::Fans, fieldNumber(zone, ZoneField::FanProfile), 9));
            out_.text(" ").end();
        }
        const double profileNumber = fieldNumber(zone, block.profileField);
        const std::string& slotName =
            tableEntry(m_.profiles.libraryProfiles, wholeNumber(profileNumber), "the profile number").name;
        out_.col(5).text(w_.units(block.ipLabel, block.siLabel));
        if (block.valueField != 0)
            out_.col(34).text("=").text(" ").text(field(zone, block.valueField));
        out_.col(45).text("Profiles are for ").text(slotName).end();
        writeDayRows(slotOf(kind, profileNumber, profileSlotCount));
        out_.emptyLines(2);
    }

    std::string ventilationUnit(const std::string& outdoorAir) const
    {
        const input_rules::OutdoorAirValue air = input_rules::readOutdoorAirValue(outdoorAir);
        switch (air.readable() ? air.basis : input_rules::OutdoorAirBasis::None) {
        case input_rules::OutdoorAirBasis::PerPerson:
            return w_.units("CFM/PERSON", "L/S.PERSON");
        case input_rules::OutdoorAirBasis::PerArea:
            return w_.units("CFM/SQ.FT.", "L/S.SQ.M.");
        case input_rules::OutdoorAirBasis::PercentOfSupply:
            return "% O.A.";
        case input_rules::OutdoorAirBasis::None:
            break;
        }
        return {};
    }

    void writeSurfaces(int i, const ZoneRecord& zone)
    {
        out_.end();
        out_.col(9).text("MATERIAL DATA:").end();
        out_.col(36).text("OPAQUE").end();
        out_.col(6).text("I.D.   NAME").col(37)
            .text("AREA    ORIENT  GROUND   SHADES    WINDOW I.D., Name & Overhang Symbol.    Area").col(122)
            .text("SLOPE").end();
        w_.sectionRule(2);
        if (zone.surfaceCount == 0)
            out_.col(9).text("INTERNAL ZONE - NO EXTERNAL WALL DATA.").end();
        for (int s = 1; s <= zone.surfaceCount; ++s) {
            const SurfaceRecord& surface = m_.zoning.surfaces[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)];
            const WallType& wall = tableEntry(m_.envelope.wallTypes, surface.wallId, "the wall type");
            const WindowType& window = tableEntry(m_.envelope.windowTypes, surface.windowId, "the window type");
            // The glass the value stands for (in I-P a value of 1 or less is a fraction of its wall).
            const float glass = static_cast<float>(glassAreaOf(surface, m_.identity.unitSystem));
            // The type number ends in column 8, so that a two-digit one keeps a blank before the name.
            out_.col(5).text(surface.swb).col(6).right(signedText(surface.wallId), 3).col(10)
                .text(leftText(wall.description, 25))
                .col(35).right(signedText(RoundTo(surface.area - glass, 2)), 7)
                .col(44).right(orientationText(surface.orientation), 6)
                .col(51).text(groundText(surface.exposure)).col(60).text(surface.shading)
                .col(74).text(signedText(surface.windowId)).col(79).text(window.description)
                .col(112).text(signedText(glass)).col(122).text(signedText(surface.slope)).end();
        }
        w_.sectionRule(2);
        out_.col(82).text("SYMBOL NOTE:  H=Overhang,  L=Lightshelf").end();
        out_.formFeed();
    }

    void writeZoneCompliance(const ZoneRecord& zone, const ZoneEnvelope& z)
    {
        out_.col(5).text("CODE COMPLIANCE CHECKING INFORMATION:").end();
        out_.end();
        writeEnvelope(RoundTo(z.roofUa, 1), RoundTo(z.roofArea, 1), RoundTo(z.skylightArea, 1),
                      RoundTo(z.wallUa, 1), RoundTo(z.wallArea, 1), RoundTo(z.windowArea, 1));
        const double area = fieldNumber(zone, ZoneField::FloorArea);
        const double people = fieldNumber(zone, ZoneField::People);
        const float watts = RoundTo(fieldNumber(zone, ZoneField::LightingPower) * area, 1);
        const float air = RoundTo(z.designOutdoorAir, 1);
        out_.end();
        out_.col(7).text("Lighting:").end();
        out_.col(10).text("Total Zone Watts =").number(watts).end();
        out_.col(10).text("Zone Floor Area  =").number(area).text(w_.units("Sq.Ft.", "Sq.m.")).end();
        out_.col(10).text("LPD (LtgPwrDens) =").number(quotient(watts, area, 2)).text(w_.units("W/sq.ft.", "W/sq.m.")).end();
        out_.end();
        out_.col(7).text("Ventilation Rate:").end();
        out_.col(10).text("Total Design Cap.=").number(air).text(w_.units("CFM", "L/s")).end();
        out_.col(10).text("Total Occupancy  =").number(people).text("people").end();
        if (people > 0)
            out_.col(10).text("Rate per person  =").number(quotient(air, people, 2)).text(w_.units("CFM/person", "L/s/person")).end();
        out_.col(10).text("Rate per FlrArea =").number(quotient(air, area, 3)).text(w_.units("CFM/sq.ft.", "L/s/sq.m.")).end();
        out_.end();
        w_.sectionRule(2);
    }

    PageWriter& w_;
    ReportText& out_;
    ProjectModel& m_;
    std::array<ZoneEnvelope, maxZones + 1> envelopes_{};
    BuildingTotals totals_;
};

}  // namespace

void WriteProjectAndZoneSections(PageWriter& w)
{
    SectionWriter(w).write();
}

}  // namespace haldrix::results
