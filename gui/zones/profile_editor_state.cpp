#include "zones/profile_editor_state.h"

#include "common/common_messages.h"
#include "input_rules/number_rules.h"
#include "model/data/schedule_library.h"
#include "model/files/project_file_writer.h"
#include "model/files/type_profile_checks.h"
#include "model/files/zone_checks.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "platform/messages.h"
#include "platform/shell_services.h"
#include "zones/zone_rules.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace haldrix::zones {

namespace {

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

bool validSlot(int slot)
{
    return slot >= 1 && slot <= profileSlotCount;
}

bool validRow(int row)
{
    return row >= 1 && row <= profileValueRows;
}

const std::string noText;

}  // namespace

int slotOfRow(int row)
{
    return (row + 2) / 3;
}

int dayTypeOfRow(int row)
{
    return (row + 2) % 3 + 1;
}

int rowOf(int slot, int dayType)
{
    return 3 * (slot - 1) + dayType;
}

int profileFieldOfKind(int kind)
{
    static constexpr int fields[] = {0,
                                     ZoneField::OccupancyProfile,
                                     ZoneField::HotWaterProfile,
                                     ZoneField::LightingProfile,
                                     ZoneField::ReceptacleProfile,
                                     ZoneField::FanProfile,
                                     ZoneField::CoolingStatProfile,
                                     ZoneField::HeatingStatProfile};
    return kind >= 1 && kind <= profileKindCount ? fields[kind] : 0;
}


// ---- Opening -------------------------------------------------------------------------------------

void ProfileEditorState::open(const ProjectModel& model, int kind, int chosenSlot, int fieldSlot)
{
    kind_ = std::clamp(kind, 1, profileKindCount);
    unitSystem_ = model.identity.unitSystem;
    editedZone_ = 0;
    otherThermostatSlot_ = 0;
    chosenSlot_ = chosenSlot;
    fieldSlot_ = fieldSlot;
    const bool kindInUse = model.session.profileKindInUse[at(kind_)] == 1;
    for (int slot = 1; slot <= profileSlotCount; ++slot) {
        names_[at(slot)] = model.profiles.libraryProfiles[at(slot)].name;
        const UseProfile& project = model.profiles.projectProfiles[at(kind_)][at(slot)];
        const bool used = !project.slotNumber.empty();
        for (int day = 1; day <= dayTypeCount; ++day)
            rows_[at(rowOf(slot, day))] = kindInUse && used
                                              ? project.dayRows[at(day)]
                                              : model.profiles.libraryProfiles[at(slot)].textRow[at(kind_)][at(day)];
        highlighted_[at(slot)] = used || slot == chosenSlot_;
    }
    clicked_.fill(false);
    warned_.fill(false);
    edited_.fill(false);
    lastClickedSlot_ = 0;
    selectionWithdrawn_ = false;
    currentRow_ = 0;
    failedRow_ = 0;
}

void ProfileEditorState::setEditedZone(int zone, int otherThermostatSlot)
{
    editedZone_ = zone;
    otherThermostatSlot_ = otherThermostatSlot;
}

const std::string& ProfileEditorState::slotName(int slot) const
{
    return validSlot(slot) ? names_[at(slot)] : noText;
}

const std::string& ProfileEditorState::row(int row) const
{
    return validRow(row) ? rows_[at(row)] : noText;
}

bool ProfileEditorState::highlighted(int slot) const
{
    return validSlot(slot) && highlighted_[at(slot)];
}

bool ProfileEditorState::marked(int slot) const
{
    return validSlot(slot) && (clicked_[at(slot)] || slot == fieldSlot_);
}

// ---- Choosing a slot -----------------------------------------------------------------------------

void ProfileEditorState::clickSlot(int slot)
{
    if (!validSlot(slot))
        return;
    lastClickedSlot_ = slot;
    highlightBeforeClick_ = highlighted_[at(slot)];
    clickedBeforeClick_ = clicked_[at(slot)];
    chosenBeforeClick_ = chosenSlot_;
    highlighted_[at(slot)] = true;
    clicked_[at(slot)] = true;
    chosenSlot_ = slot;
    selectionWithdrawn_ = false;
}

void ProfileEditorState::undo()
{
    if (lastClickedSlot_ == 0)
        return;
    highlighted_[at(lastClickedSlot_)] = highlightBeforeClick_;
    clicked_[at(lastClickedSlot_)] = clickedBeforeClick_;
    chosenSlot_ = chosenBeforeClick_;
    lastClickedSlot_ = 0;
    selectionWithdrawn_ = true;
}

// ---- Editing the values --------------------------------------------------------------------------

KeyVerdict ProfileEditorState::keyPress(int row, char code)
{
    if (!validRow(row))
        return {};
    if (highlighted_[at(slotOfRow(row))] && !warned_[at(row)])
        WarnProfileInUse();
    warned_[at(row)] = true;
    edited_[at(row)] = true;
    return numbersKey(code);
}

std::optional<std::string> ProfileEditorState::pasteIntoRow(int row, const std::string& text)
{
    return filteredText(text, [&](char c) { return keyPress(row, c); });
}

void ProfileEditorState::editRow(int row, const std::string& text)
{
    if (!validRow(row))
        return;
    rows_[at(row)] = text;
    edited_[at(row)] = true;
}

bool ProfileEditorState::rowEdited(int slot) const
{
    for (int day = 1; day <= dayTypeCount; ++day)
        if (edited_[at(rowOf(slot, day))])
            return true;
    return false;
}

// ---- OK ------------------------------------------------------------------------------------------

int ProfileEditorState::zoneSlotAtOk() const
{
    return slotForZone().value_or(fieldSlot_);
}

std::string ProfileEditorState::unchosenEditQuestion(int slot) const
{
    const std::string edited = "slot " + std::to_string(slot) + " (" + trimmed(names_[at(slot)]) + ")";
    const int kept = zoneSlotAtOk();
    return "The profile you have just edited, " + edited + ", is not selected" +
           (validSlot(kept) ? ": the zone keeps slot " + std::to_string(kept) : std::string()) +
           ".  Save the new data of slot " + std::to_string(slot) + " before leaving?";
}

bool ProfileEditorState::checkForStore(const ProjectModel& model)
{
    failedRow_ = 0;
    for (int slot = 1; slot <= profileSlotCount; ++slot) {
        if (!rowEdited(slot) || highlighted_[at(slot)])
            continue;
        const MessageAnswer answer = messages().box(unchosenEditQuestion(slot), "Select Profile", MessageButtons::YesNo,
                                                    MessageIcon::Exclamation);
        // Yes keeps the edit in its own slot; the zone keeps the slot the user chose.
        if (answer == MessageAnswer::Yes) {
            highlighted_[at(slot)] = true;
        } else {
            for (int day = 1; day <= dayTypeCount; ++day)
                edited_[at(rowOf(slot, day))] = false;
        }
    }
    for (int slot = 1; slot <= profileSlotCount; ++slot) {
        if (!highlighted_[at(slot)])
            continue;
        for (int day = 1; day <= dayTypeCount; ++day) {
            const int r = rowOf(slot, day);
            if (profileRowIsValid(rows_[at(r)]))
                continue;
            failedRow_ = r;
            shellServices().beep();
            messages().box("The profile you selected has an invalid entry or an insufficient number of values. "
                           "Please make necessary corrections",
                           "Error...", MessageButtons::Ok, MessageIcon::None);
            return false;
        }
    }
    for (int slot = 1; slot <= profileSlotCount; ++slot) {
        if (!highlighted_[at(slot)])
            continue;
        for (int day = 1; day <= dayTypeCount; ++day) {
            const int r = rowOf(slot, day);
            if (const std::string fault = profileRowWidthFault(kind_, slot, day, rows_[at(r)], unitSystem_);
                !fault.empty()) {
                failedRow_ = r;
                shellServices().beep();
                messages().box(fault + "  Please make necessary corrections", "Error...", MessageButtons::Ok,
                               MessageIcon::None);
                return false;
            }
            const std::vector<std::string_view> hours = input_rules::freeValues(rows_[at(r)]);
            for (std::size_t h = 0; h < hours.size(); ++h) {
                const std::string fault =
                    profileHourFault(kind_, slot, day, static_cast<int>(h + 1), hours[h], unitSystem_, BoxSign::Unsigned);
                if (fault.empty())
                    continue;
                failedRow_ = r;
                shellServices().beep();
                messages().box(fault + "  Please make necessary corrections", "Error...", MessageButtons::Ok,
                               MessageIcon::None);
                return false;
            }
        }
    }
    if (const auto conflict = thermostatConflict(model)) {
        shellServices().beep();
        messages().box(*conflict, "Error...", MessageButtons::Ok, MessageIcon::None);
        return false;
    }
    return true;
}

// The simulation heats a zone up to its heating set point and cools it down to its cooling set
// point: in no hour may the first lie above the second. Each zone that pairs a slot this OK stores
// with a slot of the other thermostat is judged by the zone's own check, with the profiles as the
// store leaves them: every zone as the project holds it, and the zone being edited also as it will
// pair them after its OK. The zone's own slots stay the project's until then (its Cancel keeps them),
// so a store that would leave them heated above their cooling is refused too.
std::optional<std::string> ProfileEditorState::thermostatConflict(const ProjectModel& model) const
{
    if ((kind_ != ProfileKind::CoolingThermostat && kind_ != ProfileKind::HeatingThermostat))
        return std::nullopt;
    ProjectProfileSlots profiles = model.profiles.projectProfiles;
    for (int slot = 1; slot <= profileSlotCount; ++slot) {
        if (!highlighted_[at(slot)])
            continue;
        UseProfile& profile = profiles[at(kind_)][at(slot)];
        profile.slotNumber = profileSlotText(slot);
        for (int day = 1; day <= dayTypeCount; ++day)
            profile.dayRows[at(day)] = rows_[at(rowOf(slot, day))];
    }
    const bool cooling = kind_ == ProfileKind::CoolingThermostat;
    const int field = profileFieldOfKind(kind_);
    const int otherField = profileFieldOfKind(cooling ? ProfileKind::HeatingThermostat : ProfileKind::CoolingThermostat);
    const auto storedSlot = [this](int slot) { return validSlot(slot) && highlighted_[at(slot)]; };
    const auto slotOf = [](const ZoneRecord& zone, int f) { return integerOf(numberOf(zone.fields[at(f)])).value_or(0); };
    const std::string correct = "  Please make necessary corrections";
    const int zones = std::clamp(model.zoning.zoneCount, 0, maxZones);
    for (int z = 1; z <= zones; ++z) {
        // A thermostat slot of 0 is the default slot the zone's editor gives it, which its OK stores.
        const ZoneRecord zone = withOpenedThermostatSlots(model.zoning.zones[at(z)], model);
        if (zone.number.empty())
            continue;
        if (z == editedZone_) {
            ZoneRecord afterOk = zone;
            afterOk.fields[at(field)] = signedText(zoneSlotAtOk());
            afterOk.fields[at(otherField)] = signedText(otherThermostatSlot_);
            if (storedSlot(zoneSlotAtOk()))
                if (const auto fault = thermostatPairingFault(afterOk, profiles, unitSystem_))
                    return fault->statement + correct;
            if (storedSlot(slotOf(zone, field)))
                if (const auto fault = thermostatPairingFault(zone, profiles, unitSystem_))
                    return fault->statement + "  The zone keeps these slots until its own OK: give it its new "
                                              "thermostat slots with OK first, then edit this profile.";
            continue;
        }
        if (storedSlot(slotOf(zone, field)))
            if (const auto fault = thermostatPairingFault(zone, profiles, unitSystem_))
                return fault->statement + correct;
    }
    return std::nullopt;
}

void ProfileEditorState::store(ProjectModel& model) const
{
    for (int slot = 1; slot <= profileSlotCount; ++slot) {
        if (!highlighted_[at(slot)])
            continue;
        UseProfile& profile = model.profiles.projectProfiles[at(kind_)][at(slot)];
        profile.slotNumber = profileSlotText(slot);
        // A row typed in the editor takes the columns of the hour labels; the others stay as held.
        for (int day = 1; day <= dayTypeCount; ++day) {
            const int r = rowOf(slot, day);
            profile.dayRows[at(day)] = edited_[at(r)] ? profileRowInColumns(rows_[at(r)]) : rows_[at(r)];
        }
    }
    model.session.profileKindInUse[at(kind_)] = 1;
}

std::optional<int> ProfileEditorState::slotForZone() const
{
    if (selectionWithdrawn_ || !validSlot(chosenSlot_))
        return std::nullopt;
    return chosenSlot_;
}

bool ProfileEditorState::slotChosen() const
{
    return !selectionWithdrawn_ && std::any_of(clicked_.begin(), clicked_.end(), [](bool clicked) { return clicked; });
}

bool ProfileEditorState::hasChanges() const
{
    return slotChosen() || std::any_of(edited_.begin(), edited_.end(), [](bool edited) { return edited; });
}

}  // namespace haldrix::zones
