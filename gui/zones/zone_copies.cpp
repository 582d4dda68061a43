#include "zones/zone_copies.h"

#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "zones/zone_rules.h"

#include <algorithm>

namespace haldrix::zones {

namespace {

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

constexpr Answer answers[] = {Answer::NaturalVentilation, Answer::Daylighting, Answer::Economizer};

std::string& answerOf(ZoneRecord& zone, Answer which)
{
    return which == Answer::NaturalVentilation ? zone.naturalVentilation
           : which == Answer::Daylighting      ? zone.daylighting
                                               : zone.economizer;
}

// The zones of the project the copy may change: those in use, but not the one being edited.
template <typename Each>
void forOtherZones(const ProjectModel& model, const ZoneEditorState& editor, const std::vector<int>& zones, Each each)
{
    for (int z : zones)
        if (z >= 1 && z <= model.zoning.zoneCount && z != editor.zone())
            each(z);
}

}  // namespace

bool hasEditsToCopy(const ZoneEditorState& editor)
{
    for (int field = ZoneField::FloorArea; field <= zoneFieldCount; ++field)
        if (editor.fieldChanged(field))
            return true;
    for (Answer which : answers)
        if (editor.answerChanged(which))
            return true;
    return false;
}

void copyEditsToZones(ProjectModel& model, const ZoneEditorState& editor, const std::vector<int>& zones)
{
    forOtherZones(model, editor, zones, [&](int z) {
        ZoneRecord& zone = model.zoning.zones[at(z)];
        for (int field = ZoneField::FloorArea; field <= zoneFieldCount; ++field)
            if (editor.fieldChanged(field))
                zone.fields[at(field)] = editor.boxText(field);
        if (editor.fieldChanged(ZoneField::FloorArea))
            zone.floorArea = static_cast<float>(numberOf(zone.fields[ZoneField::FloorArea]));
        if (editor.fieldChanged(ZoneField::FloorArea) || editor.fieldChanged(ZoneField::People)) {
            const double people = numberOf(zone.fields[ZoneField::People]);
            if (people > 0)
                zone.areaPerPerson = static_cast<float>(zone.floorArea / people);
        }
        for (Answer which : answers)
            if (editor.answerChanged(which))
                answerOf(zone, which) = editor.answer(which);
    });
}

int copyWindowFractions(ProjectModel& model, const ZoneEditorState& editor, const std::vector<int>& zones)
{
    int sized = 0;
    const int units = model.identity.unitSystem;
    const int decimals = model.identity.unitDecimals;
    forOtherZones(model, editor, zones, [&](int z) {
        ZoneRecord& zone = model.zoning.zones[at(z)];
        for (int f = 0; f < facadeCount; ++f)
            zone.windowFraction[at(f)] = static_cast<float>(numberOf(editor.fractionText(f)));
        const int count = std::min(std::max(zone.surfaceCount, 0), maxSurfaces);
        for (int s = 1; s <= count; ++s) {
            SurfaceRecord& surface = model.zoning.surfaces[at(z)][at(s)];
            const auto facade = facadeOf(surface.exposure, surface.orientation);
            if (!facade)
                continue;
            surface.glassArea = glassAreaOfFraction(surface.area, zone.windowFraction[at(*facade)], units, decimals);
            ++sized;
        }
    });
    return sized;
}

CopyBoxPlace copyBoxPlace(int zone)
{
    return {(zone - 1) / copyDialogColumnLength, (zone - 1) % copyDialogColumnLength};
}

int copyDialogWidthTwips(int zoneCount)
{
    if (zoneCount <= copyDialogColumnLength)
        return 4000;
    return 3000 * ((zoneCount + copyDialogColumnLength - 1) / copyDialogColumnLength);
}

}  // namespace haldrix::zones
