#pragma once
// The one check of a zone: what the zone editor's OK refuses of a zone, judged the same wherever a
// value comes from, so that no road leaves in a zone a value its OK would refuse. The zone
// editor's OK judges its working copy by it; the E-Z copies, a building type's defaults (also
// those a zone the sketch adds starts from) and the HVAC, heating and lamp menus judge what they
// would leave in each zone before they write anything; the use-profile editor judges the
// thermostat pairs of the zones before it stores a profile; and a run judges every zone of the
// project before the engine starts. A road judges what it changes in a zone (ZoneAsFound): a value it
// leaves as it found it is the run's to judge. Every value is judged as the engine reads it, by the
// rules both programs share (input_rules/): a check refuses only what the engine refuses or would
// read as something other than written.
//
// A zone is judged on
// - its boxes: each number box one number as the engine reads its field, within the columns the
//   simulation reads of its line (fitsKeyedValueColumns) and within the range the simulation
//   takes, as a run
//   writes it in the project's units, and the outdoor air by its basis (per person, per floor area
//   or a percentage of the supply air), and in a zone the run keeps the coded boxes (HVAC system,
//   heating type, lamp type and profile slots each one the simulation can look up: a system of the
//   project's HVAC table, a thermostat in every run but a passive one, an HVAC system and a heating
//   type always) and the Yes or No answers; a zone of floor area 0, which the run leaves out, is
//   judged on its floor area alone;
// - its surface rows (surface_row_checks.h);
// - its use: daylight only with a daylighting depth and a target illuminance (an answer read as the
//   simulation reads it, isYes; each value as a run writes it, so that an SI value rounded to 0 is
//   none), each profile slot one the project holds, and in no hour a heating
//   set point above the cooling set point of the thermostat profiles the zone pairs.
// Each fault names the zone, the value and the range it must lie in, in the project's units.
#include "model/files/surface_row_checks.h"
#include "model/project/project_model.h"

#include <optional>
#include <string>

namespace haldrix {

// The use profiles of a project, projectProfiles[kind][slot].
using ProjectProfileSlots = decltype(ProfileTables::projectProfiles);

struct ZoneFault {
    std::string zone;            // the zone's number ("1-2")
    std::string statement;       // what is wrong, in the zone editor's words
    std::string advice;          // what the zone editor asks the user to do
    std::string title;           // the title of the zone editor's box
    bool beep = true;
    std::string between = "  ";  // between the statement and the advice in the zone editor's box
    // What is wrong as every other road tells it: the zone named, with the value and the range.
    std::string roadStatement;
    int field = 0;                   // the zone box to mark, or 0
    std::optional<RowFault> row;     // the surface row and the cells to mark

    // The zone editor's message.
    std::string okText() const { return statement + between + advice; }
};

// Whether a run keeps the zone: a zone of floor area 0 is left out of it.
ZoneInRun zoneInRunOf(const ZoneRecord& zone);

// What a road found in a zone before it changed it: a value the road leaves as it found it is never
// the reason the road is refused (the run judges every value, and names one the simulation would
// refuse). Without the zone as found every value is judged; a zone the road brings into the run
// (left out by a floor area of 0 as found) is judged whole. A check judges what it does of a value
// the road changed: a box or an answer, a surface row (a door by its own row and the walls it lies
// in), the daylighting rule where its depth, target or answer changed, the thermostat pairing
// where a thermostat slot changed.
struct ZoneAsFound {
    const ZoneRecord* zone = nullptr;
    const SurfaceGrid* rows = nullptr;
};

// What a zone's coded boxes are looked up in beyond the zone itself.
struct ZoneLookups {
    // The systems of the project's HVAC table; 0 when it cannot be read (the run names the table
    // first), the systems the simulation holds then being judged.
    int hvacSystems = 0;
    // The run of this type reads the zone as it stands (none: a road judges the zone as the zone
    // editor opens it, giving a box without an HVAC system, heating type or thermostat profile its
    // default): a blank HVAC system or heating type, and a thermostat slot of 0 in every run but a
    // passive one, then name nothing the simulation can look up.
    std::optional<int> run;
};
// The project's lookups for a road into a zone, and for its run of the project's run type.
ZoneLookups zoneLookupsOf(const ProjectModel& model);
ZoneLookups runLookupsOf(const ProjectModel& model);

// The zone's boxes as its OK judges them, in its order: the number boxes (each one plain number,
// then each within its columns, then each within its range), the coded boxes and answers, then the
// outdoor air.
std::optional<ZoneFault> zoneBoxesFault(const ZoneRecord& zone, int unitSystem, const ZoneLookups& lookups = {},
                                        const ZoneAsFound& found = {});
// One box as the zone's OK judges it (a number box or the outdoor air; any other box passes): for
// a choice that fills boxes of a zone.
std::optional<ZoneFault> zoneBoxFault(const ZoneRecord& zone, int field, int unitSystem);
// A minus sign typed or pasted into number box `field` of a zone, which takes none: the value cannot
// be negative, told with the range the box takes; none for a box that is no number box judged by a
// range.
std::optional<ZoneFault> negativeBoxFault(const ZoneRecord& zone, int field, int unitSystem);
// The zone's surface rows (findRowFault) as its OK judges them.
std::optional<ZoneFault> zoneSurfacesFault(const ZoneRecord& zone, const SurfaceGrid& rows,
                                           const EnvelopeTypes& envelope, int unitSystem, const ZoneAsFound& found = {});
// The daylighting rule, the profile slots the project holds, then the thermostat pairing of the zone
// with `profiles`.
std::optional<ZoneFault> zoneUseFault(const ZoneRecord& zone, const ProjectProfileSlots& profiles, int unitSystem,
                                      const ZoneAsFound& found = {});
// The profile slots alone: each slot other than 0 (none, judged with the coded boxes) that a zone
// the run keeps names is one `profiles` holds of its kind, as the engine input lists them.
std::optional<ZoneFault> profileSlotsFault(const ZoneRecord& zone, const ProjectProfileSlots& profiles,
                                           const ZoneAsFound& found = {});
// The thermostat pairing alone: in no hour of any day row is the heating profile the zone names
// above its cooling profile, as the engine input holds the set points. A slot the project does not
// hold, and a zone the run leaves out, are not judged (profileSlotsFault names the first; the
// simulation never sees the second).
std::optional<ZoneFault> thermostatPairingFault(const ZoneRecord& zone, const ProjectProfileSlots& profiles,
                                                int unitSystem, const ZoneAsFound& found = {});

// The slot a zone's editor gives a profile box of 0 or blank (or -0): the building type's default
// slot where the project holds that slot of the box's kind, in a thermostat box (every run but a
// passive one needs a thermostat) or in a zone the sketch made or changed and no OK has confirmed
// (ZoneRecord::opened 0). Otherwise none: the box keeps what the project holds, which the
// simulation reads as no profile of the kind (and a run that needs a thermostat names), so that
// the editor's OK never refuses a slot it filled in nor changes one the user left alone.
std::optional<int> filledProfileSlot(const ProjectModel& model, const ZoneRecord& zone, int field);

// The zone as its editor opens it for the thermostat pairing: a thermostat slot of 0 or blank takes
// the slot filledProfileSlot gives it, which the zone's OK then stores. A road (a copy, the
// use-profile editor) judges the pairing of such a zone as its OK will; the run reads the slot as
// it stands and refuses it.
ZoneRecord withOpenedThermostatSlots(const ZoneRecord& zone, const ProjectModel& model);

// The surface rows of a zone's first `count` surfaces, as the zone editor shows them; of a stored
// zone.
using ZoneSurfaces = std::array<SurfaceRecord, maxSurfaces + 1>;
SurfaceGrid surfaceGridOf(const ZoneSurfaces& surfaces, int count);
SurfaceGrid surfaceGridOf(const ProjectModel& model, int zone);
// Everything the zone's OK judges, in its order, of zone `zone` as the project holds it (with the
// lookups of a road, or of the run).
std::optional<ZoneFault> storedZoneFault(const ProjectModel& model, int zone);
std::optional<ZoneFault> storedZoneFault(const ProjectModel& model, int zone, const ZoneLookups& lookups);
// The zone's boxes and use (everything but its surfaces), of `zone` as a road would leave it in
// `model`: what a road that writes no surface judges (with the project's lookups, made once by a
// road that judges many zones).
std::optional<ZoneFault> zoneValuesFault(const ZoneRecord& zone, const ProjectModel& model);
std::optional<ZoneFault> zoneValuesFault(const ZoneRecord& zone, const ProjectModel& model, const ZoneLookups& lookups,
                                         const ZoneAsFound& found = {});
// A surface of zone `zone`, kept in the run, that names a wall or window type the project does not
// list (of the types in use, which the engine input holds alone): a wall type where its area is not
// 0, a window type other than 0 where its glass is not 0, as the simulation looks them up. Only a
// project file brings one: every road that writes a surface uses the type it names.
std::optional<ZoneFault> unlistedTypeFault(const ProjectModel& model, int zone);
// More zones or surfaces than the simulation holds, as a refusal with what to do: the zones the run
// keeps (a floor area other than 0) at most 98, their surfaces it keeps (an area or glass other than
// 0, as the run writes them) at most 400; none when it holds them.
std::optional<std::string> projectSizeFault(const ProjectModel& model);
// The first zone of the project that its OK would refuse, or that names a type the project does not
// list, as the run reads it; or, where every zone is left out of the run by a floor area of 0, the
// first zone, since the simulation needs one.
std::optional<ZoneFault> projectZonesFault(const ProjectModel& model);

}  // namespace haldrix
