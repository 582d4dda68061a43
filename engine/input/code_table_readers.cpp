#include "input/code_table_readers.h"

#include "blocks/run_state.h"
#include "io/engine_stop.h"
#include "io/fixed_record.h"
#include "io/fortran_line.h"
#include "io/free_format.h"
#include "io/list_directed.h"

namespace tarv {

namespace {

constexpr int kHvacHeadingLines = 3;
constexpr int kHvacItems = 15;
constexpr int kFuelHeadingLines = 2;
constexpr int kDaylightHeadingLines = 3;

using Status = ListDirectedReader::Status;

[[noreturn]] void hvacRecordFailure(const Channel& file, int record, const char* problem)
{
    throw EngineStop{kExitUnreadableInput,
                     file.where() + ": record " + std::to_string(record) +
                         " of the HVAC system table " + problem + "."};
}

// Reads one 15-value record into its slot. Returns false when the file ends before the record.
bool readHvacRecord(ListDirectedReader& reader, const Channel& file, HVACEF& table, int record)
{
    reader.startRecord();
    int32_t system = 0;
    Status status = reader.readInteger(system);
    if (status == Status::EndOfFile)
        return false;
    if (status != Status::Value)
        hvacRecordFailure(file, record, "does not begin with a system number");
    if (system < 1 || system > kMaxHvacSystems)
        hvacRecordFailure(file, record, "has a system number outside 1 to 20");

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
            hvacRecordFailure(file, record, "ends early");
        if (status == Status::Unreadable)
            hvacRecordFailure(file, record,
                              ("has \"" + reader.lastToken() + "\" where value " +
                               std::to_string(item) + " should be")
                                  .c_str());
    }
    return true;
}

}  // namespace

const char* hvacTableName(int energyCode)
{
    return energyCode < 3 ? files::kHvac90 : files::kHvacGreen;
}

void readHvacTable(RunState& run)
{
    Channel& file = run.files.input();
    const std::string name = hvacTableName(run.runctl.ICODE);
    file.openExisting(std::string(files::kCodesFolder) + name);
    std::string heading;
    for (int k = 0; k < kHvacHeadingLines; ++k)
        if (!file.readLine(heading))
            throw EngineStop{kExitUnreadableInput, name + " ends within its heading lines."};
    ListDirectedReader reader(file);
    for (int record = 1; record <= kMaxHvacSystems; ++record)
        if (!readHvacRecord(reader, file, run.hvacef, record))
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
        refuseOverflow(numbers, line, 1, file.where());
        if (type <= kMaxHeatingTypes)
            run.fuels.FUEFF[type] = static_cast<float>(numbers.number(1));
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
