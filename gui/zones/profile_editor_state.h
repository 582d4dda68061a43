#pragma once
// The use-profile editor "occupprof": the twelve slots of one profile kind, each with its three
// day rows of 24 hourly values. The user chooses the slot the zone uses by clicking its number,
// may edit the values, and OK stores the highlighted slots into the project's profiles and the
// chosen slot into the zone editor's field. The editor works on rows of its own: nothing reaches
// the project or the zone until OK has checked every row it stores, and closing the window any
// other way leaves both as they were.
//
// Slots are numbered 1 to 12, value rows 1 to 36 (row 3 x (slot - 1) + day type).
#include "model/files/type_profile_checks.h"
#include "zones/zone_keys.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace haldrix {
struct ProjectModel;
}

namespace haldrix::zones {

constexpr int profileValueRows = 3 * profileSlotCount;
constexpr int profileHours = 24;

int slotOfRow(int row);
int dayTypeOfRow(int row);
int rowOf(int slot, int dayType);
// The zone field that names a slot of a profile kind (occupancy 6, ..., heating thermostat 19).
int profileFieldOfKind(int kind);

class ProfileEditorState {
public:
    // Prepares the editor for `kind` (1 to 7): the slot names of the schedule library, the rows of
    // the project once the kind is in use (else the library's), the slot `chosenSlot` chosen and
    // highlighted with every slot the project uses, and `fieldSlot` (the slot the zone's field
    // names) marked. Every opening starts afresh.
    void open(const ProjectModel& model, int kind, int chosenSlot, int fieldSlot);
    int kind() const { return kind_; }
    // For a thermostat kind: the zone being edited (its index in the project) and the slot its box
    // of the other thermostat names, which OK pairs with the slot the zone keeps.
    void setEditedZone(int zone, int otherThermostatSlot);
    const std::string& slotName(int slot) const;
    const std::string& row(int row) const;
    bool highlighted(int slot) const;
    // The slot's number is marked (magenta): the slot clicked, or the slot the zone's field names.
    bool marked(int slot) const;
    int chosenSlot() const { return chosenSlot_; }
    bool selectionWithdrawn() const { return selectionWithdrawn_; }

    // A click on a slot's number: the slot is chosen and highlighted.
    void clickSlot(int slot);
    // Undo Last: the last slot click is withdrawn (its highlight and name as before it); OK then
    // leaves the zone's field as it was.
    void undo();

    // A character key in a value row: digits, the point, blanks, backspace, tab and Enter. The
    // first key in a row of a highlighted slot warns that the profile is in use.
    KeyVerdict keyPress(int row, char code);
    // A pasted text passes the row's filter character by character.
    std::optional<std::string> pasteIntoRow(int row, const std::string& text);
    void editRow(int row, const std::string& text);

    // The Edit menu on the value row last pressed with the mouse (none before the first press).
    void pressRow(int row) { currentRow_ = row; }
    int currentRow() const { return currentRow_; }
    void copySelection(const std::string& selected) { clipboard_ = selected; }
    const std::string& clipboard() const { return clipboard_; }

    // OK's checks: each edited slot that is not highlighted is offered for storing, the question
    // naming it and the slot the zone keeps (a "Yes" highlights it, so that its new rows are
    // stored; the zone's slot stays the one chosen); then every row of every highlighted slot must
    // hold 24 values within the columns the simulation reads of a row (profileRowWidthFault), each
    // within the range the simulation takes for the kind (percentages 0 to 100,
    // the fans' 0 to 1, set points as a run writes them in the project's units); and for a
    // thermostat, every zone that pairs a stored slot with a slot of the other thermostat is heated
    // to no more than it is cooled to in any hour (the zone's own check, zone_checks.h): the zone
    // being edited both as it will pair them after its OK and as the project holds it, which its
    // Cancel keeps.
    // False when a row fails (the user has been told; nothing may be stored).
    bool checkForStore(const ProjectModel& model);
    // The row that failed the last check (0 none).
    int failedRow() const { return failedRow_; }
    // Stores the highlighted slots into the project's profiles of the kind and marks the kind in
    // use (after checkForStore passed).
    void store(ProjectModel& model) const;
    // The slot the zone's field takes at OK; none when the selection was withdrawn.
    std::optional<int> slotForZone() const;
    // The user chose a slot by its number since the opening (and did not withdraw it).
    bool slotChosen() const;
    // Whether OK has anything to store: a row edited, or a slot chosen. Without either, OK
    // leaves the profiles and the zone as they are.
    bool hasChanges() const;

private:
    bool rowEdited(int slot) const;
    // The slot the zone has after OK: the one chosen, else the one its field names.
    int zoneSlotAtOk() const;
    std::string unchosenEditQuestion(int slot) const;

    std::optional<std::string> thermostatConflict(const ProjectModel& model) const;

    int kind_ = 0;
    int unitSystem_ = 0;
    int editedZone_ = 0;
    int otherThermostatSlot_ = 0;
    int chosenSlot_ = 0;
    int fieldSlot_ = 0;
    std::array<std::string, profileSlotCount + 1> names_;
    std::array<std::string, profileValueRows + 1> rows_;
    std::array<bool, profileSlotCount + 1> highlighted_{};
    std::array<bool, profileSlotCount + 1> clicked_{};
    std::array<bool, profileValueRows + 1> warned_{};
    std::array<bool, profileValueRows + 1> edited_{};
    // The last click, with what it changed, so that Undo can give it up.
    int lastClickedSlot_ = 0;
    bool highlightBeforeClick_ = false;
    bool clickedBeforeClick_ = false;
    int chosenBeforeClick_ = 0;
    bool selectionWithdrawn_ = false;
    int currentRow_ = 0;
    std::string clipboard_;
    int failedRow_ = 0;
};

}  // namespace haldrix::zones
