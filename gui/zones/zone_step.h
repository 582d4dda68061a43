#pragma once
// The main menu's zone step. Before the zone list opens: whether zone editing may begin, the zone
// texts that follow the zones' numbers, names and floor areas, the code-default assemblies of a
// new project and, after the building was sketched again, the project brought into line with the
// new sketch (floor area and rotation, the default profiles the project does not hold, the people
// of the zones whose floor area the sketch gave, and each zone's surfaces from its zone surface
// file). The zone list then shows the project's zones as they now stand. When the user
// goes back to the main menu from the zone list: the zones count as initialised and the zone step as
// done.
#include "model/project/project_model.h"
#include "model/project/zone_people.h"

#include <optional>
#include <string>
#include <vector>

namespace haldrix::zones {

struct ZonePreparation {
    // Zone editing may not begin (the user has been told why); nothing changed.
    bool refused = false;
    // The re-sketch update ran: the run step waits until the project is saved again.
    bool resketchApplied = false;
    // Zones whose surface file could not be read (they keep their surfaces), with the reason;
    // already told to the user.
    std::vector<std::string> unreadableZones;
};

// Runs the zone step's preparation on the model. Messages go through the installed message
// service.
ZonePreparation prepareZoneData(ProjectModel& model);

// A run started while the zones await the zone step of a re-sketch (the sketch finished, the zone
// list not opened since): the project brought into line with the new sketch as the zone step
// brings it (the people of the zones whose floor area the sketch gave among it), so that the run,
// and a save after it, never hold a zone's new floor area with the people of the old one. Nothing
// where no re-sketch awaits.
void takePendingResketch(ProjectModel& model);

// The numbers of the zones whose data have not been confirmed with OK in the zone editor since
// a conversion of the sketch made or changed them (opening a zone and cancelling confirms
// nothing; a zone the sketch left as it was keeps its confirmation).
std::vector<std::string> unconfirmedZones(const ProjectModel& model);
// The zone list's question before the main menu when some zones are unconfirmed.
std::string unconfirmedZonesQuestion(const std::vector<std::string>& numbers);

// Going back from the zone list: the input counts as changed, every zone as initialised, and the
// project's floor area is the sketch's. Returns the unconfirmed zones (the user is asked whether
// to leave all the same).
std::vector<std::string> leaveZoneList(ProjectModel& model);
// The zone step is done. Returns whether the building had been sketched again (the project must
// then be saved before the next run).
bool finishZoneStep(ProjectModel& model);

}  // namespace haldrix::zones
