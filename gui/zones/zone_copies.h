#pragma once
// The zone editor's E-Z copies: the zone's edited values and answers, or its window fractions with
// the glass areas they give, carried into other zones of the project, all of them or those ticked
// in the copy dialog "copytozone".
//
// The zone being edited never takes part through the project: its working copy (where the window
// sizer has already put its glass areas) is stored by the editor's OK, and Cancel gives it up.
//
// A copy judges what it would leave in each zone by the zone's own check (zone_checks.h) before
// it writes anything: where one zone's OK would refuse it, it writes into no zone and returns that
// zone's fault.
#include "model/files/zone_checks.h"
#include "zones/zone_editor_state.h"

#include <optional>
#include <string>
#include <vector>

namespace haldrix::zones {

// ---- Parameter copy ------------------------------------------------------------------------------

// Whether the zone has edits to copy, to chosen zones or to all alike: an edited field from the
// floor area on (the copies carry every one of them), or a toggled answer.
bool hasEditsToCopy(const ZoneEditorState& editor);
// The editor's edited fields and toggled answers go into `zones`, to all zones or to those chosen
// alike (the outdoor air intake rate with the rest): never the zone's number and name. A copied
// floor area brings its number with it, and a copied floor area or number of people the area per
// person that follows from them. The boxes and the use of each zone are judged as the copy would
// leave them.
std::optional<ZoneFault> copyEditsToZones(ProjectModel& model, const ZoneEditorState& editor,
                                          const std::vector<int>& zones);

// ---- Window copy ---------------------------------------------------------------------------------

// Each zone of `zones` takes the editor's five window fractions, and each of its sized surfaces
// (a wall on ground cover or a roof) the glass area of its facade's fraction; the surface rows of
// each zone are judged as the copy would leave them. The caller has checked the fractions
// (ZoneEditorState::fractionsInRange).
struct WindowCopy {
    int sized = 0;                    // how many surfaces were sized
    std::optional<ZoneFault> refused;  // the zone whose OK would refuse it: nothing was copied
};
WindowCopy copyWindowFractions(ProjectModel& model, const ZoneEditorState& editor, const std::vector<int>& zones);

// What the user is told of a copy refused for a zone's fault: the zone, the value and the range,
// and that no zone changed.
std::string copyRefusalText(const ZoneFault& fault);

// ---- The copy dialog's layout --------------------------------------------------------------------

// The dialog's check boxes run down in columns of ten, each new column to the right of the last.
constexpr int copyDialogColumnLength = 10;
struct CopyBoxPlace {
    int column = 0;
    int row = 0;
};
CopyBoxPlace copyBoxPlace(int zone);
// The dialog's width in twips: 4000 for up to ten zones, else 3000 a column.
int copyDialogWidthTwips(int zoneCount);

}  // namespace haldrix::zones
