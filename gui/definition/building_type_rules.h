#pragma once
// Choosing a building type: the shipped defaults of the type become project data in one pass.
// The three files the choice needs (the building-type defaults, the HVAC efficiency table of the
// energy code, which is the edited one in temp when there is one, and the economics defaults) are
// all read before anything changes, so a missing or damaged file changes nothing.
#include "model/data/hvac_table.h"
#include "model/data/type_zone_fields.h"
#include "model/files/zone_checks.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

#include <array>
#include <optional>
#include <string>

namespace haldrix {

// The captions of the project information's building-type menu, by BuildingType (0 unused).
extern const std::array<const char*, buildingTypeCount + 1> buildingTypeMenuNames;

// The floor area per person of a type from its occupant density: 1000 / density in whole units
// (an SI project takes that times 0.0929, rounded again); a result of 0 (a density above 2000)
// becomes 10 (SI 0.929). No value for a density that is not above 0.
std::optional<float> typeAreaPerPerson(double density, int unitSystem);

// The economics defaults file below the application folder.
std::string economicsDefaultsPath(const ProjectModel& model);
// Its values: the first 8 characters of lines 2 to 13, blanks kept, by EconomicsField. Throws
// FileError naming the file when it is missing or shorter than 13 lines.
using EconomicsTexts = std::array<std::string, economicsCount>;
EconomicsTexts readEconomicsDefaults(const std::string& path);
// The gas cost ($/therm to $/GJ) and water cost ($/1000 gal to $/1000 L) of an SI project, each
// rounded to 2 decimals and right-aligned in 6 characters.
void convertEconomicsDefaultsToSi(EconomicsTexts& economics);

// The window sizer's default percentages of a type: north and south at the type's largest
// window-to-wall percentage, east and west at their average, the skylights at 5 % for 90.1-2010
// and 3 % for the later codes. Texts as the boxes show them, percentages as committed.
struct WindowDefaults {
    std::array<std::string, facadeCount> texts;
    std::array<int, facadeCount> percents{};
};
WindowDefaults typeWindowDefaults(float maxWindowWallPercent, int energyCode);

// Everything a choice takes from the shipped files, read before anything changes.
struct BuildingTypeChoice {
    int type = 0;
    BuildingTypeCatalog catalog;  // the catalog with the records up to `type` read
    HvacSystemRecord hvac;        // the type's system in the project's HVAC table (hvacTablePath)
    EconomicsTexts economics;
    float areaPerPerson = 0;
};
// A shipped file that could not be read, and why.
struct BuildingTypeFileError {
    std::string path;
    FileError error;
};
// Reads the three files for building type `type` (1 to 40). Throws BuildingTypeFileError; an
// occupant density that is not above 0 counts as a fault of the building-type file.
BuildingTypeChoice readBuildingTypeChoice(const ProjectModel& model, int type);

// The project information boxes a choice fills: box 0 names the type; every other box that is
// empty gets its default (the occupied days and holidays from the type).
using InfoBoxes = std::array<std::string, ProjectInfoField::EnergyCodeName + 1>;
void fillInfoBoxesForType(const ProjectModel& model, const BuildingTypeChoice& choice, InfoBoxes& boxes);

// Applies a choice that was read: the type, project information (from `boxes`, filled first),
// the default zone texts of zone slots 1 to 98 with their area per person and the Yes/No answers
// of slots 1 to 99, the economics and the demand-charge label, the window sizer's default
// percentages, the type's profile slot (when defaults were applied before; a slot the project did
// not use takes the shipped profiles) and the flags of a completed choice. Never fails.
void applyBuildingTypeChoice(ProjectModel& model, const BuildingTypeChoice& choice, InfoBoxes& boxes);
// What a choice would leave in each zone of the project, judged by the zone's own check
// (zone_checks.h: its boxes and its use) before anything changes, as Project Information applies
// the choice (`changesType`: a choice that changes the type of a project counts its defaults as
// applied, so that the type's profile slot is set up). The first zone whose OK would refuse it (a
// static pressure or cost of the type's HVAC table row beyond its range, the type's thermostat slot
// edited so that it heats above its cooling), or none.
std::optional<ZoneFault> typeChoiceZoneFault(const ProjectModel& model, const BuildingTypeChoice& choice,
                                             const InfoBoxes& boxes, bool changesType);
// What the user is told of a choice refused for a zone's fault: the fault, where the type takes the
// value from (its HVAC system's row of the project's HVAC table, or its line of the building-type
// defaults file: "System 4 of the HVAC table .../HVAC-Eff-90.txt gives it."), and that nothing was
// applied.
std::string typeChoiceRefusalText(const ZoneFault& fault, const ProjectModel& model, const BuildingTypeChoice& choice);
inline constexpr const char* typeChoiceRefusalTitle = "Building Type";

// The code-default assemblies follow the building category of the type just applied
// (nonresidential, residential, semiheated) and the energy code: with the site's climate zone
// known they are loaded again (LoadCodeAssemblies, which reports its own failure); without one
// nothing is loaded, since the weather step loads them. Returns whether they were loaded.
bool loadCodeAssembliesForType(ProjectModel& model);

// ---- Messages of the choice ------------------------------------------------------------------

inline constexpr const char* sameTypeTitle = "Bldg type same as current.";
inline constexpr const char* sameTypeText =
    "This building type already matches your current building type. No changes will be made. Exiting back to "
    "main menu.";
inline constexpr const char* typeChangeTitle = "Alert!  Building type change will change Code Requirements!";
// The alert before a type is changed once defaults were applied.
std::string typeChangeAlertText();

}  // namespace haldrix
