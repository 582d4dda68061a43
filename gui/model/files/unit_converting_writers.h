#pragma once
// The project file written in the other unit system: an SI project with inch-pound values (for
// the engine, which computes in inch-pound units, and for saving with I-P units) and an I-P
// project with SI values (for saving with SI units). The model keeps its own units; only the
// file carries the converted values.
#include "model/files/project_file_writer.h"

#include <string>

namespace haldrix {

struct ProjectModel;
class TextFileWriter;

// Both write the project body (everything after the header line, which the caller has written
// into `out` with the unit word it wants) and commit the file, so that the file on disk is
// replaced only by a complete project; a failure throws FileError and leaves the old file as it
// was. Layout and order are those of WriteProjectFile; unit-bearing values are converted. A
// project already in the target units is written by WriteProjectFile unchanged. A value is
// converted only when it is a number as the files write it (project_value_rules.h; an empty one
// counts as 0, as the engine reads an empty field): any other ("4.2.4", "46 2", a thermostat day
// of other than 24 hours, a statistics line of other than twelve values) is refused with FileError
// 13 naming it, not converted from its leading digits into a number the project does not hold.
// The engine input keeps the digits of the converted floor area and construction cost, which the
// engine's cost analysis turns back into the typed cost per square metre; a saved file rounds them.
enum class IpBodyFor { SavedFile, EngineInput };
void WriteProjectFileAsIp(ProjectModel& model, TextFileWriter& out, IpBodyFor use = IpBodyFor::SavedFile);
void WriteProjectFileAsSi(ProjectModel& model, TextFileWriter& out);

// The values of an SI project that a run converts into the engine input's inch-pound values.
enum class SiQuantity {
    FloorArea, ConstructionCost, GasCost, WaterCost, UFactor, TypeCost, ZoneFloorArea, InternalMass, HotWater,
    OutdoorAirPerPerson, OutdoorAirPerArea, LightingCost, LightingPower, Receptacle, NaturalVentilation, DaylitDepth,
    TargetIlluminance, StaticPressure, CoolingEfficiency, SurfaceArea, WindowHeights, SketchLength, CeilingHeight,
    DesignTemperature, Thermostat
};
// A value of an SI project as the engine input of a run holds it: converted and rounded as the
// writer writes it (a thermostat's 0 and 99 stay markers, as in a profile row), so that a check
// of what the user typed judges the number the engine will read. Throws FileError for a value
// beyond the range of numbers once converted, as the writer does.
float engineInputValueOfSi(SiQuantity quantity, double value);

// The thermostat day row of a profile in the other units: every blank-separated number is
// converted to whole degrees (0 and 99 stay as they are; a result below 0 becomes 0), each
// right-aligned in 4 characters. A word that is no plain decimal is refused (FileError 13).
std::string convertedThermostatRow(const std::string& row, bool toSi);

}  // namespace haldrix
