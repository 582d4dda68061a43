#include "input/run_parameters.h"

#include "blocks/run_state.h"
#include "input/value_ranges.h"
#include "io/engine_stop.h"
#include "io/fixed_record.h"
#include "io/fortran_line.h"
#include "io/free_format.h"
#include "numerics/units.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

namespace tarv {

namespace {

// The whole number in columns 12-21 of the next line, which must be one of `valid`: any other
// value ends the run, named with what it stands for.
int32_t integerLine(Channel& file, std::string& line, const char* meaning, std::initializer_list<int> valid)
{
    file.readRequiredLine(line);
    const int32_t value = FixedRecord(line, file.where()).column(12).field(meaning).integer(10);
    for (int v : valid)
        if (value == v)
            return value;
    std::string allowed;
    for (int v : valid)
        allowed += (allowed.empty() ? "" : ", ") + std::to_string(v);
    throw EngineStop{kExitUnreadableInput, file.where() + ", columns 12-21: " + meaning + " " + std::to_string(value) +
                                               " is none of " + allowed + "."};
}

int32_t integerLine(Channel& file, std::string& line, const char* meaning)
{
    file.readRequiredLine(line);
    return FixedRecord(line, file.where()).column(12).field(meaning).integer(10);
}

}  // namespace

void readRunParameters(RunState& run)
{
    RUNCTL& r = run.runctl;
    Channel& file = run.files.input();
    std::string line;
    r.IRUN = integerLine(file, line, "the run type", {1, 3, 4});
    r.IWTYPE = integerLine(file, line, "the weather source", {0, 1, 2, 3, 4});
    r.IDAY1 = integerLine(file, line, "the weekday of 1 January");  // replaced by the evaluation year's weekday
    r.IBEGIN = integerLine(file, line, "the first day of the run");
    r.IEND = integerLine(file, line, "the last day of the run");
    r.IHRLY = integerLine(file, line, "the hourly output answer", {0, 1});
    r.ICODE = static_cast<int16_t>(integerLine(file, line, "the energy code number", {0, 1, 2, 3}));
}

void checkComfortBand(const RunState& run)
{
    const RUNCTL& r = run.runctl;
    if (r.THIGH == 0.0f)
        return;  // the default band
    const ReportUnits units{r.isSI()};
    // The limits in the project's units: degF, or degC in an SI run.
    const float low = units.temperature(ranges::kComfortLimit.low);
    const float high = units.temperature(ranges::kComfortLimit.high);
    const char* unit = units.si ? " C" : " F";
    std::string problem;
    if (!(r.TLOW >= low && r.TLOW <= high && r.THIGH >= low && r.THIGH <= high))
        problem = "lies outside " + shownValue(low) + " to " + shownValue(high) + unit;
    else if (r.TLOW > r.THIGH)
        problem = "has its lower limit above its upper limit";
    if (problem.empty())
        return;
    throw EngineStop{kExitUnreadableInput, std::string(files::kRunParameters) + " line 9: the comfort band " +
                                               shownValue(r.TLOW, r.comfortWritten[0]) + " to " +
                                               shownValue(r.THIGH, r.comfortWritten[1]) + unit + " " + problem + "."};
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
    refuseOverflow(months, line, 1, file.where(), [](int) { return std::string("a month to switch off"); });
    // The months follow the line's 12-character key; a word among them that is no number would
    // lose its letters and keep its digits.
    constexpr int kMonthsColumn = 13;
    const std::string listed = line.size() >= kMonthsColumn ? line.substr(kMonthsColumn - 1) : std::string();
    if (const std::optional<FreeWord> word = firstUnexpectedWord(listed))
        throw EngineStop{kExitUnreadableInput, file.where() + ", " + shownWord(listed, *word, kMonthsColumn) +
                                                   " is not a number (a month to switch off)."};
    for (int k = 1; k <= months.NUMS; ++k) {
        const double month = std::trunc(months.number(k));
        if (month < 1 || month > 12) {
            std::string shown = formatF(48, 0, month);
            shown.erase(0, shown.find_first_not_of(' '));
            shown = quotedAsWritten(shown, static_cast<float>(months.number(k)), numberText(listed, k));
            throw EngineStop{kExitUnreadableInput, file.where() + ": the month " + shown +
                                                       " to switch off is not a month 1 to 12."};
        }
        r.MONUSE[static_cast<int>(month)] = 0;
    }

    file.readRequiredLine(line);
    FixedRecord comfortLimits(line, file.where());
    comfortLimits.column(12);
    r.TLOW = comfortLimits.field("the lower comfort limit").real(10);
    r.comfortWritten[0] = comfortLimits.written();
    r.THIGH = comfortLimits.field("the upper comfort limit").real(10);
    r.comfortWritten[1] = comfortLimits.written();
    file.close();
    run.files.monitor().writeLine("kcalc$.tmp read successfully.           ");
}

}  // namespace tarv
