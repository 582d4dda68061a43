#include "model/data/hvac_table.h"

#include "model/data/heating_fuel_table.h"
#include "model/project/project_model.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>

namespace haldrix {

namespace {

constexpr double highestSupplyAirF = 75.0;   // the room the engine sizes the air flow against
constexpr double lowestSupplyAirF = 32.0;

const char* const valueNames[hvacValueCount] = {
    "System number",  "Description",     "System type features", "Bldg types",       "St. press. (in. w.g.)",
    "St. press. (Pa)", "Cooling SEER",   "Cooling COP",          "Supply temp (F)",  "Supply temp (C)",
    "First cost ($/ton)", "Maint. cost ($/ton)", "Default heating type", "Heating type", "Heating COP"};

// The values of a record line: separated by commas; a value in double quotes is the text between
// them. No value when the line is blank. `afterQuote`, when given, receives the first characters
// other than blanks that stand between a closing quote and the comma after it (up to that comma,
// at most 40 of them): the text itself was cut there, and they would be passed over.
std::vector<std::string> splitRecord(const std::string& line, bool& unclosedQuote, std::string* afterQuote = nullptr)
{
    std::vector<std::string> values;
    unclosedQuote = false;
    if (trimmed(line).empty())
        return values;
    std::size_t pos = 0;
    while (true) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
            ++pos;
        std::string value;
        if (pos < line.size() && line[pos] == '"') {
            const std::size_t close = line.find('"', pos + 1);
            if (close == std::string::npos) {
                unclosedQuote = true;
                return values;
            }
            value = line.substr(pos + 1, close - pos - 1);
            pos = line.find(',', close + 1);
            const std::string between = trimmed(line.substr(close + 1, pos == std::string::npos ? pos : pos - close - 1));
            if (afterQuote && afterQuote->empty() && !between.empty())
                *afterQuote = between.substr(0, 40);
        } else {
            const std::size_t comma = line.find(',', pos);
            value = trimmed(line.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
            pos = comma;
        }
        values.push_back(value);
        if (pos == std::string::npos)
            return values;
        ++pos;
    }
}

enum class NumberShape { None, Plain, Exponent };

// How a text is written as a number: a plain decimal (an optional sign, digits with at most one
// point), the same with an exponent ("1e308", "-2.5E3"), or no number; blanks only around it.
NumberShape numberShape(const std::string& text)
{
    const std::string t = trimmed(text);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        ++i;
    bool digits = false, point = false;
    for (; i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || (t[i] == '.' && !point)); ++i) {
        point = point || t[i] == '.';
        digits = digits || t[i] != '.';
    }
    if (!digits)
        return NumberShape::None;
    if (i == t.size())
        return NumberShape::Plain;
    if (t[i] != 'e' && t[i] != 'E')
        return NumberShape::None;
    if (++i < t.size() && (t[i] == '-' || t[i] == '+'))
        ++i;
    const bool exponentDigits = i < t.size() && t.find_first_not_of("0123456789", i) == std::string::npos;
    return exponentDigits ? NumberShape::Exponent : NumberShape::None;
}

// Why the text of a number value is no number the table may hold, empty when it is one: a number
// beyond the single-precision range is told as such, not as a text.
std::string numberFault(const std::string& text)
{
    const NumberShape shape = numberShape(text);
    if (shape == NumberShape::None)
        return "is not a number";
    if (std::string range = singleNumberFault(text); !range.empty())
        return range;
    return shape == NumberShape::Exponent ? "must be written as a plain decimal number, without an exponent" : "";
}

[[noreturn]] void tableFault(int number, const std::string& name, std::size_t line, const std::string& what)
{
    throw refusedFile(number, name, paths::pathText(name) + ", line " + std::to_string(line) + ": " + what);
}

HvacSystemRecord parseRecord(const std::string& line, const std::string& name, std::size_t lineNumber, int system)
{
    bool unclosed = false;
    std::string afterQuote;
    const std::vector<std::string> values = splitRecord(line, unclosed, &afterQuote);
    if (unclosed)
        tableFault(error_number::typeMismatch, name, lineNumber, "a text of system " + std::to_string(system) +
                                                                      " has no closing double quote");
    if (!afterQuote.empty())
        tableFault(error_number::typeMismatch, name, lineNumber,
                   "a text of system " + std::to_string(system) + " has \"" + afterQuote +
                       "\" after its closing double quote, where a comma was expected");
    if (values.size() != static_cast<std::size_t>(hvacValueCount))
        tableFault(error_number::typeMismatch, name, lineNumber,
                   "the record of system " + std::to_string(system) + " holds " + std::to_string(values.size()) +
                       " values; a system needs " + std::to_string(hvacValueCount));
    HvacSystemRecord record;
    record.sourceLine = line;
    std::copy(values.begin(), values.end(), record.values.begin());
    // A record the HVAC catalog would not save is no record the engine may run on.
    if (const std::string fault = hvacRecordFault(record); !fault.empty())
        tableFault(error_number::typeMismatch, name, lineNumber, fault);
    if (record.number(HvacValue::Number) != system)
        tableFault(error_number::typeMismatch, name, lineNumber,
                   "this line should hold system " + std::to_string(system) + ", not system " +
                       trimmed(record.value(HvacValue::Number)));
    return record;
}

}  // namespace

bool isHvacText(HvacValue value)
{
    return value == HvacValue::Name || value == HvacValue::Features || value == HvacValue::Application ||
           value == HvacValue::Heater;
}

double HvacSystemRecord::number(HvacValue v) const
{
    return numberOf(value(v));
}

const HvacSystemRecord* HvacTable::system(int n) const
{
    if (n < 1 || n > static_cast<int>(systems.size()))
        return nullptr;
    return &systems[static_cast<std::size_t>(n - 1)];
}

std::string hvacTableName(int energyCode)
{
    return energyCode == EnergyCode::Ashrae189_2017 ? "HVAC-Eff-gb.txt" : "HVAC-Eff-90.txt";
}

std::string shippedHvacTablePath(const ProjectModel& model)
{
    return paths::appFile(model.appPath, "\\Codes\\" + hvacTableName(model.identity.energyCode));
}

std::string editedHvacTablePath(const ProjectModel& model)
{
    return paths::appFile(model.appPath, "\\temp\\" + hvacTableName(model.identity.energyCode));
}

bool hvacTableIsEdited(const ProjectModel& model)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(editedHvacTablePath(model), ec);
}

std::string hvacTablePath(const ProjectModel& model)
{
    return hvacTableIsEdited(model) ? editedHvacTablePath(model) : shippedHvacTablePath(model);
}

HvacTable parseHvacTable(const std::vector<std::string>& lines, const std::string& name)
{
    HvacTable table;
    table.path = name;
    if (lines.size() < static_cast<std::size_t>(hvacHeadingLines))
        tableFault(error_number::pastEndOfFile, name, lines.size() + 1, "the table ends within its three heading lines");
    for (int i = 0; i < hvacHeadingLines; ++i)
        table.headings[static_cast<std::size_t>(i)] = lines[static_cast<std::size_t>(i)];
    std::size_t end = lines.size();
    while (end > static_cast<std::size_t>(hvacHeadingLines) && trimmed(lines[end - 1]).empty())
        --end;
    for (std::size_t i = hvacHeadingLines; i < end; ++i) {
        const int system = static_cast<int>(i) - hvacHeadingLines + 1;
        if (system > hvacMaxSystems)
            tableFault(error_number::typeMismatch, name, i + 1,
                       "the table holds more than " + std::to_string(hvacMaxSystems) + " systems, the most the engine takes");
        table.systems.push_back(parseRecord(lines[i], name, i + 1, system));
    }
    if (table.systems.size() < static_cast<std::size_t>(hvacMenuSystems))
        tableFault(error_number::pastEndOfFile, name, end + 1,
                   "the table ends after " + std::to_string(table.systems.size()) + " systems; it needs systems 1 to " +
                       std::to_string(hvacMenuSystems));
    return table;
}

HvacTable readHvacTable(const std::string& path)
{
    return parseHvacTable(readTextLines(path), path);
}

HvacSystemRecord readHvacSystem(const std::string& path, int system)
{
    const HvacTable table = readHvacTable(path);
    const HvacSystemRecord* record = table.system(system);
    if (!record)
        throw refusedFile(error_number::subscriptOutOfRange, path,
                          paths::pathText(path) + ": there is no HVAC system " + std::to_string(system));
    return *record;
}

std::string hvacValueFault(HvacValue value, const std::string& text, int heatingType)
{
    if (isHvacText(value))
        return text.find('"') == std::string::npos ? "" : "holds a double quote, which would end the text early";
    if (std::string fault = numberFault(text); !fault.empty())
        return fault;
    const auto number = plainDecimalOf(text);
    if (!number)
        return "is not a number";
    switch (value) {
    case HvacValue::Seer:
    case HvacValue::Cop:
        return *number > 0 ? "" : "must be above 0";
    case HvacValue::HeatingCop:
        if (!(*number > 0))
            return "must be above 0";
        return heatingType == 1 && *number > 1 ? "of a gas heater must be at most 1" : "";
    case HvacValue::StaticPressureIn:
    case HvacValue::StaticPressurePa:
    case HvacValue::FirstCost:
    case HvacValue::MaintenanceCost:
        return *number >= 0 ? "" : "must not be negative";
    case HvacValue::SupplyTempF:
    case HvacValue::SupplyTempC: {
        const double f = value == HvacValue::SupplyTempF ? *number : *number * 1.8 + 32;
        if (f >= highestSupplyAirF)
            return value == HvacValue::SupplyTempF ? "must be below 75 F" : "must be below 23.9 C";
        if (f <= lowestSupplyAirF)
            return value == HvacValue::SupplyTempF ? "must be above 32 F" : "must be above 0 C";
        return "";
    }
    case HvacValue::HeatingType:
        return *number == std::floor(*number) && *number >= 1 && *number <= heatingChoiceTypes
                   ? ""
                   : "is not a heating type the catalog knows: 1 (gas), 2 (electric resistance) or 3 (heat pump)";
    default:
        return *number == std::floor(*number) ? "" : "is not a whole number";
    }
}

int hvacHeatingType(const HvacSystemRecord& record)
{
    const double type = record.number(HvacValue::HeatingType);
    return type == std::floor(type) && type >= 1 && type <= heatingChoiceTypes ? static_cast<int>(type) : 0;
}

std::string hvacRecordFault(const HvacSystemRecord& record)
{
    const int heatingType = hvacHeatingType(record);
    for (int v = 0; v < hvacValueCount; ++v) {
        const auto value = static_cast<HvacValue>(v);
        const std::string fault = hvacValueFault(value, record.value(value), heatingType);
        if (!fault.empty())
            return "System " + trimmed(record.value(HvacValue::Number)) + ": " + valueNames[v] + " \"" +
                   trimmed(record.value(value)) + "\" " + fault;
    }
    return {};
}

std::string hvacRecordLine(const HvacSystemRecord& record)
{
    std::string line = atPicture(trimmed(record.value(HvacValue::Number)), 2);
    for (int v = 1; v < hvacValueCount; ++v) {
        const auto value = static_cast<HvacValue>(v);
        line += ", ";
        line += isHvacText(value) ? "\"" + record.value(value) + "\"" : trimmed(record.value(value));
    }
    return line;
}

std::vector<std::string> hvacTableLines(const HvacTable& table)
{
    std::vector<std::string> lines(table.headings.begin(), table.headings.end());
    for (const HvacSystemRecord& record : table.systems) {
        bool unclosed = false;
        const std::vector<std::string> read = splitRecord(record.sourceLine, unclosed);
        const bool unchanged = !unclosed && read.size() == record.values.size() &&
                               std::equal(read.begin(), read.end(), record.values.begin());
        lines.push_back(unchanged ? record.sourceLine : hvacRecordLine(record));
    }
    return lines;
}

void writeHvacTable(const std::string& path, const HvacTable& table)
{
    replaceFileAtomically(path, crLfJoined(hvacTableLines(table)));
}

std::string hvacNumberText(double value)
{
    std::string text = decimalText(value);
    if (text.rfind(".", 0) == 0)
        text.insert(0, "0");
    else if (text.rfind("-.", 0) == 0)
        text.insert(1, "0");
    return text;
}

float hvacSeerOfCop(double cop)
{
    return RoundTo(cop * hvacBtuPerWattHour, 2);
}

float hvacCopOfSeer(double seer)
{
    return RoundTo(seer / hvacBtuPerWattHour, 2);
}

}  // namespace haldrix
