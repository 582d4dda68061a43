#pragma once
// A small project for the zone tests: one building type (default profile slot 3, code outdoor air
// 15 per floor area, 200 sq.ft per person), the wall and window types of slots 1 to 20 as the
// code defaults give them, and two zones: "1-1" with a south wall and its window, a door in it, an
// east wall, a roof and a slab edge; "1-2" with one wall.
#include "model/files/project_file_writer.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "zones/zone_rules.h"

#include <memory>
#include <string>

namespace haldrix::test {

// Types `text` after what a box shows, key by key as the widget does: each key goes through the
// box's filter `key`, and each accepted character is written with the text before it by `write`.
template <typename Key, typename Write>
void typeKeys(std::string shown, const std::string& text, Key key, Write write)
{
    for (char c : text) {
        const auto verdict = key(c);
        if (!verdict.accepted)
            continue;
        shown += verdict.character;
        write(shown);
    }
}

inline SurfaceRecord surface(int wallId, float area, int orientation, int exposure, float glass,
                             const char* shading = "N0. N0. N0.")
{
    SurfaceRecord s;
    s.wallId = wallId;
    s.area = area;
    s.orientation = orientation;
    s.exposure = exposure;
    s.shading = shading;
    s.windowId = 1;
    s.glassArea = glass;
    s.slope = exposure == SurfaceExposure::Roof ? 0 : 90;
    s.swb = "B";
    s.sillHeight = 2.5f;
    s.windowHeight = 6.7f;
    s.groundReflectance = 0.2f;
    return s;
}

// Every day row of `slot` of a profile kind at one value, a slot the project holds.
inline void holdProfile(ProjectModel& m, int kind, int slot, const std::string& value)
{
    UseProfile& profile = m.profiles.projectProfiles[static_cast<std::size_t>(kind)][static_cast<std::size_t>(slot)];
    profile.slotNumber = profileSlotText(slot);
    std::string row;
    for (int h = 0; h < 24; ++h)
        row += " " + value;
    for (std::size_t day = 1; day <= dayTypeCount; ++day)
        profile.dayRows[day] = row;
}

// Every day row of a thermostat slot at one set point, as the use-profile editor stores it.
inline void storeThermostat(ProjectModel& m, int kind, int slot, const std::string& setPoint)
{
    holdProfile(m, kind, slot, setPoint);
    m.session.profileKindInUse[static_cast<std::size_t>(kind)] = 1;
}

// The project holds `slot` of every profile kind: the gains at half, the fans on, cooling to 78 F
// and heating to 68 F (25 C and 20 C), as a project file lists them.
inline void holdProfileSlot(ProjectModel& m, int slot)
{
    const bool si = m.identity.unitSystem == UnitSystem::SI;
    for (int kind = 1; kind <= profileKindCount; ++kind)
        holdProfile(m, kind, slot,
                    kind == ProfileKind::Fans                ? "1"
                    : kind == ProfileKind::CoolingThermostat ? (si ? "25" : "78")
                    : kind == ProfileKind::HeatingThermostat ? (si ? "20" : "68")
                                                             : "50");
}

inline std::unique_ptr<ProjectModel> zoneProject(int units = UnitSystem::IP)
{
    auto model = std::make_unique<ProjectModel>();
    ProjectModel& m = *model;
    m.identity.unitSystem = units;
    m.identity.unitDecimals = units == UnitSystem::IP ? 0 : 1;
    m.identity.buildingType = 1;
    m.identity.projectName = "Test office";
    m.catalog.buildingTypes[1].defaultProfileSlot = 3;
    m.catalog.buildingTypes[1].codeOutdoorAir = 15;
    m.catalog.defaultAreaPerPerson = 200;
    for (int slot = 1; slot <= fileTypeSlots; ++slot) {
        m.envelope.wallTypes[static_cast<std::size_t>(slot)].id = signedText(slot);
        m.envelope.windowTypes[static_cast<std::size_t>(slot)].id = signedText(slot);
    }
    for (int slot : {1, 6, 10, 11})
        m.envelope.wallTypes[static_cast<std::size_t>(slot)].inUse = 1;
    m.envelope.windowTypes[1].inUse = 1;
    // The slot the zones name and the type's default slot.
    holdProfileSlot(m, 1);
    holdProfileSlot(m, 3);

    m.zoning.zoneCount = 2;
    ZoneRecord& zone = m.zoning.zones[1];
    zone.number = "1-1";
    zone.name = "South Perim 1";
    zone.floorArea = 1920;
    zone.areaPerPerson = 200;
    const char* fields[] = {"",   "1-1", "South Perim 1", "1920", "12",  "9.6", "1", "1", "1", "CS .085", "",
                            "5",  "2.5", ".79",           "1",    ".75", "1",   "1", "1", "1", "4",       "1",
                            "4",  ".3",  "12",            "40",   "3",   "9.9", ".8", "1900", "76"};
    for (int f = 1; f <= zoneFieldCount; ++f)
        zone.fields[static_cast<std::size_t>(f)] = fields[f];
    zone.naturalVentilation = "No";
    zone.daylighting = "No";
    zone.economizer = "No";
    zone.windowFraction = {0.0f, 0.3f, 0.34f, 0.0f, 0.0f};
    zone.opened = 1;
    zone.initialised = 1;
    auto& s = m.zoning.surfaces[1];
    s[1] = surface(6, 1380, 180, 2, 462, "N0. N0. T.5");
    s[2] = surface(11, 60, 180, 2, 42, "N0. N0. T.5");
    s[3] = surface(6, 192, 90, 2, 58);
    s[4] = surface(1, 1920, 0, 6, 0);
    s[5] = surface(10, 456, 0, 7, 0);
    zone.surfaceCount = 5;

    ZoneRecord& second = m.zoning.zones[2];
    second = zone;
    second.number = "1-2";
    second.name = "East Perim 1";
    second.fields[ZoneField::Number] = "1-2";
    second.fields[ZoneField::Name] = "East Perim 1";
    m.zoning.surfaces[2][1] = surface(6, 300, 90, 3, 30);
    second.surfaceCount = 1;
    return model;
}

}  // namespace haldrix::test
