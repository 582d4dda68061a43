#include "model/data/heating_fuel_table.h"

#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"

#include <vector>

namespace haldrix {

namespace {

constexpr int fuelHeadingLines = 2;
constexpr std::size_t efficiencyColumn = 16;
constexpr std::size_t efficiencyWidth = 4;

}  // namespace

std::string heatingFuelTablePath(const ProjectModel& model)
{
    return paths::appFile(model.appPath, "\\Codes\\HTfuel.txt");
}

std::string readHeatingEfficiency(const std::string& path, int type)
{
    const std::vector<std::string> lines = readTextLines(path);
    const int number = fuelHeadingLines + type;
    if (number > static_cast<int>(lines.size()))
        throw refusedFile(error_number::pastEndOfFile, path,
                          paths::pathText(path) + " ends at line " + std::to_string(lines.size()) +
                              " and has no line for heating type " + std::to_string(type));
    const std::string& line = lines[static_cast<std::size_t>(number - 1)];
    const std::string efficiency = columns(line, efficiencyColumn, efficiencyColumn + efficiencyWidth - 1);
    const auto value = wellFormedNumberOf(efficiency);
    if (!value || !fitsSinglePrecision(*value) || !(*value > 0))
        throw refusedFile(error_number::typeMismatch, path,
                          paths::pathText(path) + ", line " + std::to_string(number) + ": columns 16 to 19 (\"" + efficiency +
                              "\") hold no heating efficiency above 0");
    return efficiency;
}

}  // namespace haldrix
