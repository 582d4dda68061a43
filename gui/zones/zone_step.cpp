#include "zones/zone_step.h"

#include "model/data/code_assemblies.h"
#include "model/files/type_profiles.h"
#include "model/files/zone_surface_file.h"
#include "model/sketch/sketch_conversion.h"
#include "model/text/text_layer.h"
#include "platform/messages.h"
#include "zones/zone_rules.h"

#include <algorithm>

namespace haldrix::zones {

namespace {

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

void refuse(const std::string& text)
{
    messages().box(text, "Error", MessageButtons::Ok, MessageIcon::Exclamation);
}

// Reads a zone's surfaces from the zone surface file the sketch wrote: at most as many as the
// zone counts, fewer when the file ends sooner (none when its first line is "end").
void readSketchedSurfaces(ProjectModel& m, int z)
{
    ZoneRecord& zone = m.zoning.zones[at(z)];
    const std::vector<SurfaceRecord> read = readZoneSurfaceFile(m, zone.number);
    const int count = std::min(std::clamp(zone.surfaceCount, 0, maxSurfaces), static_cast<int>(read.size()));
    for (int j = 1; j <= count; ++j)
        m.zoning.surfaces[at(z)][at(j)] = read[at(j - 1)];
    zone.surfaceCount = count;
}

void applyResketch(ProjectModel& m, ZonePreparation& result)
{
    ProjectIdentity& id = m.identity;
    m.session.inputSaved = 0;
    id.sketchFloorArea = id.totalFloorArea;
    takeSketchFloorArea(m);
    takeSketchRotation(m);
    setUpTypeProfiles(m);
    const int zoneCount = std::clamp(m.zoning.zoneCount, 0, maxZones);
    std::string refusals;
    bool zoneFileMissing = false;
    for (int z = 1; z <= zoneCount; ++z) {
        ZoneRecord& zone = m.zoning.zones[at(z)];
        // The people follow a floor area the sketch gave; a zone whose floor area stayed keeps
        // its number of people.
        if (zone.floorAreaResketched)
            if (const auto people = resketchedPeople(zone, m.catalog.defaultAreaPerPerson))
                zone.fields[ZoneField::People] = *people;
        zone.floorAreaResketched = false;
        zone.peopleBefore.clear();
        try {
            readSketchedSurfaces(m, z);
        } catch (const FileError& e) {
            result.unreadableZones.push_back(zone.number + ": " + e.what());
            if (e.refusal.empty())
                zoneFileMissing = true;
            else
                refusals += (refusals.empty() ? "" : "  ") + e.refusal;
        }
    }
    if (!result.unreadableZones.empty()) {
        // A zone file the sketch wrote and that is damaged is told as such; only a file that is not
        // there means the building was not drawn.
        std::string text = refusals;
        if (zoneFileMissing)
            text += (text.empty() ? "" : "  ") + std::string("You have not drawn your building, or you have not "
                                                             "named the building zone(s).  Please return to the "
                                                             "sketch program.");
        text += "\r\n\r\nThese zones keep their surfaces:";
        for (const std::string& zone : result.unreadableZones)
            text += "\r\n" + zone;
        messages().box(text, "Zone data access Error", MessageButtons::Ok, MessageIcon::Exclamation);
    }
    m.session.resketched = 0;
    result.resketchApplied = true;
}

}  // namespace

ZonePreparation prepareZoneData(ProjectModel& m)
{
    ZonePreparation result;
    if (m.session.workflowSteps[WorkflowStep::ProjectInformation] == 0 && m.session.projectFromFile == 0) {
        refuse("Zone data cannot be edited because you have not entered the Project Information data.  Please "
               "click the Project Information button.");
        result.refused = true;
        return result;
    }
    const int zoneCount = std::clamp(m.zoning.zoneCount, 0, maxZones);
    for (int z = 1; z <= zoneCount; ++z) {
        const ZoneRecord& zone = m.zoning.zones[at(z)];
        if (zone.surfaceCount > maxSurfaces) {
            refuse("The number of exterior surfaces in zone " + zone.name +
                   " has exceeded the maximum of 33.  Return to the sketch and reduce the exposures in the zone.");
            result.refused = true;
            return result;
        }
    }
    for (int z = 1; z <= zoneCount; ++z) {
        ZoneRecord& zone = m.zoning.zones[at(z)];
        zone.fields[ZoneField::Number] = zoneNumberValue(zone.fields[ZoneField::Number], zone.number);
        zone.fields[ZoneField::Name] = zone.name;
        // A floor area text that already says the zone's floor area is kept as it stands.
        std::string& area = zone.fields[ZoneField::FloorArea];
        if (isBlank(area) || static_cast<float>(numberOf(area)) != zone.floorArea)
            area = signedText(zone.floorArea);
    }
    if (m.session.codeEnvelopeLoaded == 0)
        LoadCodeAssemblies(m);
    if (m.session.resketched == 1)
        applyResketch(m, result);
    return result;
}

void takePendingResketch(ProjectModel& m)
{
    if (m.session.resketched != 1)
        return;
    ZonePreparation ignored;
    applyResketch(m, ignored);
}

std::vector<std::string> unconfirmedZones(const ProjectModel& m)
{
    std::vector<std::string> numbers;
    const int zoneCount = std::clamp(m.zoning.zoneCount, 0, maxZones);
    for (int z = 1; z <= zoneCount; ++z)
        if (m.zoning.zones[at(z)].opened == 0)
            numbers.push_back(m.zoning.zones[at(z)].number);
    return numbers;
}

std::string unconfirmedZonesQuestion(const std::vector<std::string>& numbers)
{
    std::string list;
    for (const std::string& number : numbers)
        list += (list.empty() ? "" : ", ") + number;
    return "Since the building was sketched, the data of zone(s) :  " + list +
           "  have not been confirmed with OK in the zone form (the sketch made or changed them; Cancel keeps them as "
           "the sketch left them).   Do you really want to go to Main Menu ?";
}

std::vector<std::string> leaveZoneList(ProjectModel& m)
{
    m.session.savedSinceEdit = 0;
    const std::vector<std::string> unconfirmed = unconfirmedZones(m);
    const int zoneCount = std::clamp(m.zoning.zoneCount, 0, maxZones);
    for (int z = 1; z <= zoneCount; ++z)
        m.zoning.zones[at(z)].initialised = 1;
    // A floor area text that already says the sketch's floor area is kept as it stands.
    takeSketchFloorArea(m);
    return unconfirmed;
}

bool finishZoneStep(ProjectModel& m)
{
    m.session.workflowSteps[WorkflowStep::ZoneDescription] = 1;
    if (m.session.resketched != 1)
        return false;
    m.session.inputSaved = 0;
    return true;
}

}  // namespace haldrix::zones
