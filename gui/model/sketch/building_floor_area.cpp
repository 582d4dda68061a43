#include "model/sketch/building_floor_area.h"

#include "model/text/following_values.h"
#include "model/text/number_taken.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace haldrix {

namespace {

int floorsOf(const ZoneRecord& zone, const SketchConversion& drawing)
{
    for (const ConvertedZone& drawn : drawing.zones)
        if (drawn.number == zone.number)
            return drawn.floorMultiplier;
    return zone.floorMultiplier;
}

// The zones' floor areas on all their floors, each on the floors `drawing` gives its level.
template <typename Zones, typename RecordOf>
double zonesOnAllFloors(const Zones& zones, RecordOf recordOf, const SketchConversion& drawing)
{
    double area = 0;
    for (const auto& zone : zones) {
        const ZoneRecord& record = recordOf(zone);
        area += static_cast<double>(record.floorArea) * floorsOf(record, drawing);
    }
    return area;
}

// Half a unit of the last decimal `text` is written to: how far a number it rounds may lie from it.
double roundingOf(const std::string& text)
{
    return 0.5 * std::pow(10.0, -decimalsWritten(text));
}

}  // namespace

BuildingFloorAreaTexts resketchedBuildingFloorArea(const ProjectModel& model, const SketchConversion& asOpened,
                                                   const SketchConversion& asFiled, SketchConversion& conversion)
{
    // (As the zone step gives it, where the sketch was opened again before that step.)
    const std::string held = model.session.resketched == 1
                                 ? numberTaken(model.identity.projectInfo[ProjectInfoField::FloorArea],
                                               signedText(model.identity.totalFloorArea))
                                 : model.identity.projectInfo[ProjectInfoField::FloorArea];
    const int projectZones = std::clamp(model.zoning.zoneCount, 0, maxZones);
    if (projectZones == 0 || asOpened.zones.empty() || trimmed(held).empty())
        return {held, numberTaken(held, signedText(conversion.totalFloorArea))};
    const auto record = [](const auto& zone) -> const ZoneRecord& { return zone; };
    const auto filedRecord = [](const ProjectAsFiled::Zone& zone) -> const ZoneRecord& { return zone.record; };
    const std::span<const ZoneRecord> projectZoneRecords(model.zoning.zones.data() + 1, static_cast<std::size_t>(projectZones));
    double zonesNow = 0;
    for (const ConvertedZone& zone : conversion.zones)
        zonesNow += static_cast<double>(zone.floorArea) * zone.floorMultiplier;
    // The building as the sketch was opened and the zones it then held; where the building's text
    // is the file's gap rounded (a step before rounded it to its digits), the reference is the file.
    double reference = numberOf(held);
    double zonesThen = zonesOnAllFloors(projectZoneRecords, record, asOpened);
    std::string referenceText = held;
    const std::string& filedText = model.asFiled.buildingFloorArea;
    if (model.asFiled.held && !trimmed(filedText).empty()) {
        const double filed = numberOf(filedText);
        const double zonesFiled = zonesOnAllFloors(model.asFiled.zones, filedRecord, asFiled);
        const double gapHeld = reference - zonesThen, gapFiled = filed - zonesFiled;
        if (std::fabs(gapHeld - gapFiled) <= roundingOf(held) + 1e-6 * std::fabs(reference)) {
            reference = filed;
            zonesThen = zonesFiled;
            referenceText = filedText;
        }
    }
    // A project whose building is its zones takes theirs as they add up; one that holds another
    // changes it by what its zones changed by, so that a change and its reverse give it back.
    if (static_cast<float>(reference) != static_cast<float>(zonesThen))
        conversion.totalFloorArea = static_cast<float>(reference + (zonesNow - zonesThen));
    const bool asReferenced = static_cast<float>(reference) == conversion.totalFloorArea;
    return {held, numberTaken(asReferenced ? referenceText : held, signedText(conversion.totalFloorArea))};
}

}  // namespace haldrix
