#include "model/data/hvac_choice_tables.h"

#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"

#include <cmath>
#include <vector>

namespace haldrix {

namespace {

constexpr int hvacHeadingLines = 3;
constexpr int hvacValues = 15;
constexpr int fuelHeadingLines = 2;
constexpr std::size_t efficiencyColumn = 16;
constexpr std::size_t efficiencyWidth = 4;

[[noreturn]] void fail(int number, const std::string& path, int line, const std::string& what)
{
    throw FileError(number, path + ", line " + std::to_string(line) + ": " + what);
}

// The line a table must hold, numbered from 1.
const std::string& lineOf(const std::vector<std::string>& lines, const std::string& path, int line,
                          const std::string& what)
{
    if (line > static_cast<int>(lines.size()))
        throw FileError(error_number::pastEndOfFile, path + " ends at line " + std::to_string(lines.size()) +
                                                         " and has no line for " + what);
    return lines[static_cast<std::size_t>(line - 1)];
}

// The values of a record separated by commas; a value in double quotes may hold commas.
std::vector<std::string> recordValues(const std::string& line)
{
    std::vector<std::string> values(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            values.emplace_back();
        else
            values.back() += c;
    }
    return values;
}

double numberIn(const std::vector<std::string>& values, int item, const std::string& path, int line)
{
    const std::string& text = values[static_cast<std::size_t>(item - 1)];
    const auto value = strictNumberOf(text);
    if (!value || !singleNumberFault(text).empty())
        fail(error_number::typeMismatch, path, line,
             "value " + std::to_string(item) + " \"" + trimmed(text) + "\" is not a number");
    return *value;
}

}  // namespace

std::string hvacChoiceTablePath(const ProjectModel& model)
{
    const char* name =
        model.identity.energyCode == EnergyCode::Ashrae189_2017 ? "HVAC-Eff-gb.txt" : "HVAC-Eff-90.txt";
    return paths::appFile(model.appPath, std::string("\\Codes\\") + name);
}

std::string heatingFuelTablePath(const ProjectModel& model)
{
    return paths::appFile(model.appPath, "\\Codes\\HTfuel.txt");
}

HvacSystemLine readHvacSystemLine(const std::string& path, int system)
{
    const std::vector<std::string> lines = readTextLines(path);
    const int number = hvacHeadingLines + system;
    const std::string& line = lineOf(lines, path, number, "HVAC system " + std::to_string(system));
    const std::vector<std::string> values = recordValues(line);
    if (static_cast<int>(values.size()) < hvacValues)
        fail(error_number::pastEndOfFile, path, number,
             "HVAC system " + std::to_string(system) + " has " + std::to_string(values.size()) + " of its " +
                 std::to_string(hvacValues) + " values");
    if (numberIn(values, 1, path, number) != system)
        fail(error_number::typeMismatch, path, number, "this is not the line of HVAC system " + std::to_string(system));
    HvacSystemLine read;
    read.staticPressureIn = numberIn(values, 5, path, number);
    read.staticPressurePa = numberIn(values, 6, path, number);
    read.seer = numberIn(values, 7, path, number);
    read.cop = numberIn(values, 8, path, number);
    read.firstCost = numberIn(values, 11, path, number);
    read.maintenanceCost = numberIn(values, 12, path, number);
    read.heatingCop = numberIn(values, 15, path, number);
    return read;
}

std::string readHeatingEfficiency(const std::string& path, int type)
{
    const std::vector<std::string> lines = readTextLines(path);
    const int number = fuelHeadingLines + type;
    const std::string& line = lineOf(lines, path, number, "heating type " + std::to_string(type));
    const std::string efficiency = columns(line, efficiencyColumn, efficiencyColumn + efficiencyWidth - 1);
    const auto value = strictNumberOf(efficiency);
    if (!value || !(*value > 0))
        fail(error_number::typeMismatch, path, number,
             "columns 16 to 19 (\"" + efficiency + "\") hold no heating efficiency above 0");
    return efficiency;
}

}  // namespace haldrix
