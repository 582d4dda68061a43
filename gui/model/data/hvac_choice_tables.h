#pragma once
// What the zone editor's HVAC and heating choices read of the shipped tables: one system's line
// of the HVAC efficiency table ("HVAC-Eff-90.txt", "HVAC-Eff-gb.txt" for 189.1-2017) and one
// heating type's efficiency of the heating fuel table ("HTfuel.txt"). A table that is missing,
// shorter than the choice needs, or holds something else than a number where a number belongs
// is reported with a FileError whose text names the file, and nothing is taken from it.
#include <string>

namespace haldrix {

struct ProjectModel;

constexpr int hvacChoiceSystems = 15;  // the systems of the zone editor's menu
constexpr int heatingChoiceTypes = 3;  // gas, electric resistance, heat pump

// The table of the project's energy code and the heating fuel table, below the application folder.
std::string hvacChoiceTablePath(const ProjectModel& model);
std::string heatingFuelTablePath(const ProjectModel& model);

// The values of one system that the zone boxes take, as numbers.
struct HvacSystemLine {
    double staticPressureIn = 0;   // inches of water
    double staticPressurePa = 0;
    double seer = 0;
    double cop = 0;
    double firstCost = 0;          // dollars per ton
    double maintenanceCost = 0;    // dollars per ton and year
    double heatingCop = 0;
};

// System `system` (1 to 15): line system + 3 of the table, 15 comma-separated values, texts in
// double quotes, the first value the system's number.
HvacSystemLine readHvacSystemLine(const std::string& path, int system);

// The efficiency of heating type `type` (1 to 3): columns 16 to 19 of line type + 2, as the file
// writes it ("0.80"); it must be a number above 0.
std::string readHeatingEfficiency(const std::string& path, int type);

}  // namespace haldrix
