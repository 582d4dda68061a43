#pragma once
// The use profiles a building type gives a project: its default slot of each profile kind, which the
// zones it gives defaults to name. The zone step sets them up after a sketch; a road that writes the
// type's defaults into zones before then (a building type's choice, a zone the sketch adds) judges
// the zones with the profiles set up as the zone step will leave them.
#include "model/project/project_model.h"

namespace haldrix {

// The building type's default profiles fill the type's default slot of each kind the project has
// not defined, and, while the type's defaults apply, of each kind whose default slot the project
// does not use. A profile the project holds is its own (read with it or edited): a new sketch,
// which says nothing of profiles, keeps it.
void setUpTypeProfiles(ProjectModel& model);

}  // namespace haldrix
