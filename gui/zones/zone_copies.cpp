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

std::optional<ZoneFault> copyEditsToZones(ProjectModel& model, const ZoneEditorState& editor,
                                          const std::vector<int>& zones)
{
    std::vector<std::pair<int, ZoneRecord>> copied;
    forOtherZones(model, editor, zones, [&](int z) {
        ZoneRecord zone = model.zoning.zones[at(z)];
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
        copied.emplace_back(z, std::move(zone));
    });
    // Each zone is judged on what the copy changes in it: a value it leaves as it found it is the
    // run's to judge.
    const ZoneLookups lookups = zoneLookupsOf(model);
    for (const auto& [z, zone] : copied) {
        const SurfaceGrid rows = surfaceGridOf(model, z);
        const ZoneAsFound found{&model.zoning.zones[at(z)], &rows};
        if (auto fault = zoneValuesFault(zone, model, lookups, found))
            return fault;
        // A floor area copied into a zone the run left out keeps it, and its rows are judged again.
        if (auto fault = zoneSurfacesFault(zone, rows, model.envelope, model.identity.unitSystem, found))
            return fault;
    }
    for (auto& [z, zone] : copied)
        model.zoning.zones[at(z)] = std::move(zone);
    return std::nullopt;
}

WindowCopy copyWindowFractions(ProjectModel& model, const ZoneEditorState& editor, const std::vector<int>& zones)
{
    struct Copied {
        int zone;
        ZoneRecord record;
        ZoneSurfaces surfaces;
    };
    std::vector<Copied> copied;
    WindowCopy copy;
    const int units = model.identity.unitSystem;
    const int decimals = model.identity.unitDecimals;
    forOtherZones(model, editor, zones, [&](int z) {
        Copied each{z, model.zoning.zones[at(z)], model.zoning.surfaces[at(z)]};
        for (int f = 0; f < facadeCount; ++f)
            each.record.windowFraction[at(f)] = static_cast<float>(numberOf(editor.fractionText(f)));
        const int count = std::min(std::max(each.record.surfaceCount, 0), maxSurfaces);
        for (int s = 1; s <= count; ++s) {
            SurfaceRecord& surface = each.surfaces[at(s)];
            const auto facade = facadeOf(surface.exposure, surface.orientation);
            if (!facade)
                continue;
            surface.glassArea =
                glassOfFraction(surface.area, each.record.windowFraction[at(*facade)], units, decimals);
            ++copy.sized;
        }
        copied.push_back(std::move(each));
    });
    for (const Copied& each : copied) {
        const SurfaceGrid rows = surfaceGridOf(model, each.zone);
        if (auto fault = zoneSurfacesFault(each.record, surfaceGridOf(each.surfaces, each.record.surfaceCount),
                                           model.envelope, units, {&model.zoning.zones[at(each.zone)], &rows})) {
            copy.sized = 0;
            copy.refused = std::move(fault);
            return copy;
        }
    }
    for (Copied& each : copied) {
        model.zoning.zones[at(each.zone)] = std::move(each.record);
        model.zoning.surfaces[at(each.zone)] = each.surfaces;
    }
    return copy;
}

std::string copyRefusalText(const ZoneFault& fault)
{
    return fault.roadStatement + "  Nothing was copied: no zone has changed.";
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
