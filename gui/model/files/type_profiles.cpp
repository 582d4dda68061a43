/*
 * Copies a building type's library profiles into its default slot of each profile kind, marking
 * each kind copied as in use and defined; an invalid type or slot leaves the project unchanged.
 */
#include "model/files/type_profiles.h"

#include "model/files/project_file_writer.h"

namespace haldrix {

void setUpTypeProfiles(ProjectModel& m)
{
    const int type = m.identity.buildingType;
    if (type < BuildingType::First || type > BuildingType::Last)
        return;
    const int slot = m.catalog.buildingTypes[static_cast<std::size_t>(type)].defaultProfileSlot;
    if (slot < 1 || slot > profileSlotCount)
        return;
    const auto& library = m.profiles.libraryProfiles[static_cast<std::size_t>(slot)];
    for (std::size_t kind = 1; kind <= profileKindCount; ++kind) {
        UseProfile& profile = m.profiles.projectProfiles[kind][static_cast<std::size_t>(slot)];
        // A kind already defined is kept, unless the type's defaults apply and its default slot is
        // empty.
        if (m.session.profileKindDefined[kind] == 1 && (m.session.typeDefaultsApplied != 1 || !profile.slotNumber.empty()))
            continue;
        profile.slotNumber = profileSlotText(slot);
        for (std::size_t day = 1; day <= dayTypeCount; ++day)
            profile.dayRows[day] = library.textRow[kind][day];
        m.session.profileKindInUse[kind] = 1;
        m.session.profileKindDefined[kind] = 1;
    }
}

}  // namespace haldrix
