#include "input/code_table_readers.h"

#include "blocks/run_state.h"
#include "input_rules/number_rules.h"
#include "io/engine_stop.h"
#include "io/fixed_record.h"
#include "io/fortran_line.h"
#include "io/free_format.h"
#include "io/list_directed.h"
#include "paths/file_path.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace tarv {

namespace {

constexpr int kHvacHeadingLines = 3;
constexpr int kHvacItems = kHvacRecordValues;
constexpr int kFuelHeadingLines = 2;
constexpr int kDaylightHeadingLines = 3;

using Status = ListDirectedReader::Status;

// Where a table's line stands, for messages: a table the desktop program's HVAC catalog edited
// is kept in the working folder and named as such.
std::string tableLine(const std::string& where, bool edited)
{
    return where + (edited ? " (the table the HVAC catalog edited, in the temp folder)" : "");
}

std::string tableLine(const Channel& file, bool edited)
{
    return tableLine(file.where(), edited);
}

[[noreturn]] void hvacRecordFailure(const Channel& file, bool edited, int record, const std::string& problem)
{
    throw EngineStop{kExitUnreadableInput,
                     tableLine(file, edited) + ": record " + std::to_string(record) + " of the HVAC system table " +
                         problem + "."};
}

// The names of a record's values, as the HVAC catalog names them.
constexpr const char* kHvacValueNames[kHvacItems + 1] = {
    "",
    "System number",      "Description",        "System type features", "Bldg types",   "St. press. (in. w.g.)",
    "St. press. (Pa)",    "Cooling SEER",       "Cooling COP",          "Supply temp (F)", "Supply temp (C)",
    "First cost ($/ton)", "Maint. cost ($/ton)", "Default heating type", "Heating type", "Heating COP"};

bool isTextItem(int item)
{
    return item == 2 || item == 3 || item == 4 || item == 13;
}

// Why the HVAC catalog would not save value `item` of a record as read (`token` its text), empty
// when it would: numbers written plainly, efficiencies above 0 (a gas heater's at most 1), no
// negative pressure or cost, a supply air between 32 and 75 F (the engine sizes the air flow by
// its difference from a 75 F room), texts without a double quote.
std::string hvacValueFault(int item, const std::string& token, int heatingType)
{
    if (isTextItem(item))
        return token.find('"') == std::string::npos ? "" : "holds a double quote, which would end the text early";
    if (token.find_first_of("eEdD") != std::string::npos)
        return "must be written as a plain decimal number, without an exponent";
    const double value = std::strtod(token.c_str(), nullptr);
    switch (item) {
    case 7: case 8:
        return value > 0 ? "" : "must be above 0";
    case 15:
        if (!(value > 0))
            return "must be above 0";
        return heatingType == 1 && value > 1 ? "of a gas heater must be at most 1" : "";
    case 5: case 6: case 11: case 12:
        return value >= 0 ? "" : "must not be negative";
    case 9: case 10: {
        const double f = item == 9 ? value : value * 1.8 + 32;
        if (f >= 75)
            return item == 9 ? "must be below 75 F" : "must be below 23.9 C";
        if (f <= 32)
            return item == 9 ? "must be above 32 F" : "must be above 0 C";
        return "";
    }
    default:
        return "";
    }
}

// Reads one 15-value record into its slot. Returns false when the file ends before the record.
bool readHvacRecord(ListDirectedReader& reader, const Channel& file, bool edited, HVACEF& table, int record)
{
    reader.startRecord();
    int32_t system = 0;
    Status status = reader.readInteger(system);
    if (status == Status::EndOfFile)
        return false;
    if (status != Status::Value)
        hvacRecordFailure(file, edited, record, "does not begin with a system number");
    if (system < 1 || system > kMaxHvacSystems)
        hvacRecordFailure(file, edited, record, "has a system number outside 1 to 20");
    table.recordLine[system] = static_cast<int32_t>(file.lineNumber());

    std::string text;
    float unused = 0.0f;
    int32_t heatingType = table.HHTYP[system];
    for (int item = 2; item <= kHvacItems; ++item) {
        switch (item) {
        case 2: case 3: case 4: case 13:
            status = reader.readText(text);
            break;
        case 5: status = reader.readReal(table.HSTP[system]); break;
        case 7: status = reader.readReal(table.HSEER[system]); break;
        case 9: status = reader.readReal(table.HTSUP[system]); break;
        case 11: status = reader.readReal(table.HFCOST[system]); break;
        case 12: status = reader.readReal(table.HMCOST[system]); break;
        case 14:
            status = reader.readInteger(heatingType);
            if (status == Status::Value)
                table.HHTYP[system] = heatingType;
            break;
        case 15: status = reader.readReal(table.HHCOP[system]); break;
        default:
            status = reader.readReal(unused);
            break;
        }
        if (status == Status::EndOfRecord)
            return true;  // a slash leaves the remaining values unread
        if (status == Status::EndOfFile)
            hvacRecordFailure(file, edited, record, "ends early");
        if (status == Status::Unreadable)
            hvacRecordFailure(file, edited, record,
                              "has \"" + reader.lastToken() + "\" where value " + std::to_string(item) + " should be");
        if (status != Status::Value)
            continue;
        const std::string& token = isTextItem(item) ? text : reader.lastToken();
        if (!isTextItem(item))
            table.written[system][item] = token;
        const std::string fault = hvacValueFault(item, token, heatingType);
        if (!fault.empty())
            throw EngineStop{kExitUnreadableInput, tableLine(file, edited) + ": System " + std::to_string(system) +
                                                       ": " + kHvacValueNames[item] + " \"" + token + "\" " + fault +
                                                       "."};
    }
    return true;
}

}  // namespace

const char* hvacTableName(int energyCode)
{
    return energyCode < 3 ? files::kHvac90 : files::kHvacGreen;
}

namespace {

// A file and, when the item has one, its line.
std::string fileLine(const std::string& file, int32_t line)
{
    return line > 0 ? file + " line " + std::to_string(line) : file;
}

}  // namespace

std::string hvacRecordWhere(const HVACEF& table, int system)
{
    const int32_t line = system >= 1 && system <= kMaxHvacSystems ? table.recordLine[system] : 0;
    return tableLine(fileLine(table.file, line), table.edited);
}

std::string heatingTypeWhere(const FUELS& fuels, int type)
{
    return fileLine(files::kHeatingFuel, type >= 1 && type <= kFuelFileLines ? fuels.typeLine[type] : 0);
}

void readHvacTable(RunState& run)
{
    Channel& file = run.files.input();
    const std::string name = hvacTableName(run.runctl.ICODE);
    // A table edited in the desktop program's HVAC catalog is kept in the working folder under
    // the table's own name and is read in place of the shipped one.
    std::error_code ec;
    const bool edited = std::filesystem::is_regular_file(paths::programPath(name), ec);
    run.hvacef.file = edited ? name : std::string(files::kCodesFolder) + name;
    run.hvacef.edited = edited;
    file.openExisting(run.hvacef.file);
    std::string heading;
    for (int k = 0; k < kHvacHeadingLines; ++k)
        if (!file.readLine(heading))
            throw EngineStop{kExitUnreadableInput, name + " ends within its heading lines."};
    ListDirectedReader reader(file);
    for (int record = 1; record <= kMaxHvacSystems; ++record)
        if (!readHvacRecord(reader, file, edited, run.hvacef, record))
            break;
    file.close();
    FortranLine line;
    run.files.monitor().writeLine(line.a(name + "  ", 17).a(" read successfully. "));
}

void readHeatingFuels(RunState& run)
{
    Channel& file = run.files.input();
    file.openExisting(files::kHeatingFuel);
    // The end of the file, even within the heading lines, ends the table quietly.
    std::string line;
    bool more = true;
    for (int k = 0; k < kFuelHeadingLines && more; ++k)
        more = file.readLine(line);
    FreadResult numbers;
    for (int type = 1; type <= kFuelFileLines && more; ++type) {
        if (!file.readLine(line))
            break;
        FREAD(line, numbers);
        refuseOverflow(numbers, line, 1, file.where(),
                       [type](int) { return "a value of heating type " + std::to_string(type); });
        // A name beside the numbers holds no digit: FREAD would take it as a number.
        if (const std::optional<FreeWord> word = firstUnexpectedWord(line, OtherWords::Names))
            throw EngineStop{kExitUnreadableInput, file.where() + ", " + shownWord(line, *word, 1) +
                                                       " is not a number, and a heating type's name holds no digit."};
        run.fuels.typeLine[type] = static_cast<int32_t>(file.lineNumber());
        if (type <= kMaxHeatingTypes) {
            run.fuels.FUEFF[type] = static_cast<float>(numbers.number(1));
            // The first number as written: the numbers word's first number (a name holds no digit).
            input_rules::findWord(line, [&](std::string_view word, const FreeWord&) {
                if (!input_rules::isNumbers(word))
                    return false;
                run.fuels.efficiencyWritten[type] = std::string(word.substr(0, input_rules::numberLength(word, true)));
                return true;
            });
        }
        run.fuels.FUEL2[type] = static_cast<float>(numbers.number(2));
        run.fuels.FUEL3[type] = static_cast<float>(numbers.number(3));
    }
    file.close();
    run.files.monitor().writeLine("codes\\HTfuel.txt read successfully.     ");
}

void readDaylightTable(RunState& run)
{
    Channel& file = run.files.input();
    DAYLDB& table = run.dayldb;
    file.openExisting(files::kDaylightDatabase);
    std::string line;
    for (int block = 1; block <= kDaylightBlocks; ++block) {
        for (int k = 0; k < kDaylightHeadingLines; ++k)
            file.readRequiredLine(line);
        for (int i = 1; i <= kDaylightEntries; ++i) {
            file.readRequiredLine(line);
            FixedRecord record(line, file.where());
            table.DLNAME[i] = record.text(8);
            table.DLKEY[i][1] = record.real(8, 1);
            table.DLKEY[i][2] = record.real(8, 1);
            for (int v = 1; v <= 5; ++v)
                table.DLVAL[i][v][block] = record.real(8, 1);
            table.DLVAL[i][6][block] = 0.0f;
        }
    }
    file.close();
}

}  // namespace tarv
