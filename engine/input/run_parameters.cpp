#include "input/run_parameters.h"

#include "blocks/run_state.h"
#include "io/engine_stop.h"
#include "io/fixed_record.h"
#include "io/fortran_line.h"
#include "io/free_format.h"

#include <cmath>

namespace tarv {

namespace {

int32_t integerLine(Channel& file, std::string& line)
{
    file.readRequiredLine(line);
    return FixedRecord(line, file.where()).column(12).integer(10);
}

int16_t integer16Line(Channel& file, std::string& line)
{
    file.readRequiredLine(line);
    return FixedRecord(line, file.where()).column(12).integer16(10);
}

}  // namespace

void readRunParameters(RunState& run)
{
    RUNCTL& r = run.runctl;
    Channel& file = run.files.input();
    std::string line;
    r.IRUN = integerLine(file, line);
    r.IWTYPE = integerLine(file, line);
    r.IDAY1 = integerLine(file, line);
    r.IBEGIN = integerLine(file, line);
    r.IEND = integerLine(file, line);
    r.IHRLY = integerLine(file, line);
    r.ICODE = integer16Line(file, line);
}

void readSkippedMonthsAndComfortBand(RunState& run)
{
    RUNCTL& r = run.runctl;
    Channel& file = run.files.input();
    std::string line;

    // Months whose use-profile gains are switched off.
    file.readRequiredLine(line);
    FreadResult months;
    FREAD(line, months);
    for (int k = 1; k <= months.NUMS; ++k) {
        const double month = std::trunc(months.number(k));
        if (month < 1 || month > 12) {
            std::string shown = formatF(48, 0, month);
            shown.erase(0, shown.find_first_not_of(' '));
            throw EngineStop{kExitUnreadableInput, file.where() + ": the month " + shown +
                                                       " to switch off is not a month 1 to 12."};
        }
        r.MONUSE[static_cast<int>(month)] = 0;
    }

    file.readRequiredLine(line);
    FixedRecord comfortLimits(line, file.where());
    comfortLimits.column(12);
    r.TLOW = comfortLimits.real(10);
    r.THIGH = comfortLimits.real(10);
    file.close();
    run.files.monitor().writeLine("kcalc$.tmp read successfully.           ");
}

}  // namespace tarv
