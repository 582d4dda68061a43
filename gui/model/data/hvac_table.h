#pragma once
// The HVAC system tables of the energy codes: "HVAC-Eff-90.txt" for projects on 90.1 (and those
// without a code), "HVAC-Eff-gb.txt" for projects on 189.1. Three heading lines, then one record
// per system in system order (system n on line n + 3), each of 15 values separated by commas,
// texts in double quotes. This is the desktop program's one reader and writer of the layout: the
// HVAC catalog shows and edits a table, the building-type defaults and the zone editor's HVAC
// choice take one system's values from it. The engine reads the same files with its own reader.
//
// Where a table is kept: the shipped table of the Codes folder is never changed. A table edited
// in the HVAC catalog is kept in the temp folder under the same name; while it is there, the
// desktop program and the engine (which runs in temp) read it in place of the shipped one.
#include <array>
#include <string>
#include <vector>

namespace haldrix {

struct ProjectModel;

constexpr int hvacHeadingLines = 3;
constexpr int hvacMenuSystems = 15;   // the systems of the zone editor's menu: a table holds at least these
constexpr int hvacMaxSystems = 20;    // the systems the engine holds

// The values of a record, in file order.
enum class HvacValue {
    Number, Name, Features, Application, StaticPressureIn, StaticPressurePa, Seer, Cop, SupplyTempF,
    SupplyTempC, FirstCost, MaintenanceCost, Heater, HeatingType, HeatingCop
};
constexpr int hvacValueCount = 15;

// Whether a value is a text (written in double quotes) rather than a number.
bool isHvacText(HvacValue value);

struct HvacSystemRecord {
    // The values as the file holds them (texts without their quotes, numbers as written).
    std::array<std::string, hvacValueCount> values;
    // The line as read: a record whose values did not change is written back as it was.
    std::string sourceLine;

    const std::string& value(HvacValue v) const { return values[static_cast<std::size_t>(v)]; }
    std::string& value(HvacValue v) { return values[static_cast<std::size_t>(v)]; }
    // The number of a value (0 for a text that holds none).
    double number(HvacValue v) const;
};

struct HvacTable {
    std::string path;  // where the table was read
    std::array<std::string, hvacHeadingLines> headings;
    std::vector<HvacSystemRecord> systems;  // system n is systems[n - 1]

    // System n (1-based); nullptr when the table has no such system.
    const HvacSystemRecord* system(int n) const;
};

// "HVAC-Eff-gb.txt" for 189.1-2017, "HVAC-Eff-90.txt" for every other energy code.
std::string hvacTableName(int energyCode);
// The shipped table of the project's energy code ("\Codes\..." below the application folder).
std::string shippedHvacTablePath(const ProjectModel& model);
// Where an edited table of the project's energy code is kept ("\temp\..." below it).
std::string editedHvacTablePath(const ProjectModel& model);
// The table the program and the engine read: the edited one when there is one, else the shipped one.
std::string hvacTablePath(const ProjectModel& model);
bool hvacTableIsEdited(const ProjectModel& model);

// Reads a table. Throws FileError naming the file and the line when the file cannot be read, ends
// within its headings, holds fewer than 15 or more than 20 systems, or a record that is not
// system n on line n + 3 with its 15 values, each one the HVAC catalog would save (see
// hvacRecordFault). Blank lines after the last record are ignored.
HvacTable readHvacTable(const std::string& path);
HvacTable parseHvacTable(const std::vector<std::string>& lines, const std::string& name);
// System `system` (1-based) of the table at `path`, which is read and checked whole as above.
// Throws FileError naming the file when the table cannot be read or has no such system.
HvacSystemRecord readHvacSystem(const std::string& path, int system);

// Why a value's text cannot go into a table the engine runs on (empty when it can): numbers must be
// plain decimal numbers within the single-precision range (a number written with an exponent, or
// beyond that range, is told as such); efficiencies above 0; static pressures and costs not
// negative; the supply air below 75 F (the engine sizes the air flow by its difference from a
// 75 F room) and above 32 F; a gas heater's efficiency at most 1; the heating type one of the three the
// catalog and the zone editor know (1 gas, 2 electric resistance, 3 heat pump). Texts must not hold a
// double quote. `heatingType` is the record's heating type (value 14), which the heating COP's limit
// depends on.
std::string hvacValueFault(HvacValue value, const std::string& text, int heatingType = 0);
// The record's heating type (value 14) when it is one of the three known, else 0.
int hvacHeatingType(const HvacSystemRecord& record);
// The first fault of a record, with the value's name ("System 4: Cooling SEER \"0\" must be above 0").
std::string hvacRecordFault(const HvacSystemRecord& record);

// The line of a record as the writer puts it: the values separated by ", ", texts in quotes,
// the system number right-aligned in two characters.
std::string hvacRecordLine(const HvacSystemRecord& record);
// The whole table: the headings, then each record (its source line when its values are unchanged).
std::vector<std::string> hvacTableLines(const HvacTable& table);
// Writes the table whole to a temporary file beside `path` and renames it over `path` only after
// a checked write (CR LF lines); throws FileError and leaves the old file as it was.
void writeHvacTable(const std::string& path, const HvacTable& table);

// A number as the table writes it: its shortest text, with a zero before the point of a fraction.
std::string hvacNumberText(double value);

// A record holds a system's cooling efficiency twice: as a SEER (value 7, the one the engine reads)
// and as a COP (value 8). The one typed gives the other, to two decimals, by SEER = COP x 3.412,
// the factor the table and its report use.
inline constexpr double hvacBtuPerWattHour = 3.412;
float hvacSeerOfCop(double cop);
float hvacCopOfSeer(double seer);

}  // namespace haldrix
