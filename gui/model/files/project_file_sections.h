#pragma once
// The sections of the project file body that the reference writer and the two unit-converting
// writers write alike. Each writer passes in how it writes the values it converts.
#include <functional>
#include <string>

#include "model/files/zone_surface_file.h"

namespace haldrix {

struct ProjectIdentity;
struct ProjectModel;
struct SurfaceRecord;
class TextFileWriter;

// The written form of a held text value.
using ValueForm = std::function<std::string(const std::string& held)>;

// A keyed line: the 10-character key, then the value from column 11.
void writeKeyed(TextFileWriter& out, const char* key, const std::string& value);
// A number of the economics block as written: as held. An empty one (or blanks alone) stays so,
// never a number the user did not type: the reader reads it back empty, and the engine's fixed
// field reads it as 0, which every economic value may be. One that is no number (numberFault) is
// refused with FileError 13 naming it, as the reader would refuse the file.
std::string blockNumber(const char* key, const std::string& held);
// The value of line `field` of the project block as written: as held. An empty one (or blanks
// alone) stays so, never a number the user did not type: the reader reads it back empty, and the
// engine's fixed field reads it as 0. A number of the block (from the evaluation year on) that is
// no number is refused as blockNumber refuses it ("20 19" left in the run form's Year box).
std::string projectBlockValue(int field, const std::string& held);

// The "Code Num  " value: as the file wrote it while it reads as the project's energy code, else
// the code in print form.
std::string energyCodeValue(const ProjectIdentity& identity);

// "DemCharge " with " N" when there are no demand steps; otherwise the flag as held and the
// "DemChgRate" line of the steps' kW and charge texts.
void writeDemandCharges(const ProjectModel& model, TextFileWriter& out);

// The wall and roof list and the window list: every slot 1 to 26 in use, in slot order, each
// list ended by "9999". `uFactor` and `cost` give the written form of those two values, `number`
// (when given) that of the type's other numbers, its I.D. among them. Throws FileError when a table
// has more than 20 types in use.
void writeTypeTables(const ProjectModel& model, TextFileWriter& out, const ValueForm& uFactor,
                     const ValueForm& cost, const ValueForm& number = {});

// The profile section after `heading`: per kind its title, the entries of the slots the project
// uses (the library's name of the slot in quotes, then the three day lines) and "99".
// `thermostatRow` gives the written form of the day rows of the two thermostat kinds.
void writeProfiles(const ProjectModel& model, TextFileWriter& out, const char* heading,
                   const ValueForm& thermostatRow);

// How a writer writes the values of a zone block.
struct ZoneBlockForm {
    std::function<std::string(int zoneField, const std::string& held)> field;
    const char* naturalVentilationKey;
    std::function<SurfaceValues(const SurfaceRecord&)> surface;
    // The natural ventilation rate under the key its zone was read with, where it has one (a
    // writer that writes the values as held); else under naturalVentilationKey.
    bool keyAsRead = false;
};
// One zone block: its 32 lines, 14 lines per surface in use and "9999". A zone with daylighting
// sets daylightingUsed.
void writeZoneBlock(ProjectModel& model, int zone, TextFileWriter& out, const ZoneBlockForm& form);

}  // namespace haldrix
