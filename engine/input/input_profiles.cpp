#include "input/input_profiles.h"

#include "blocks/run_state.h"
#include "input/input_context.h"
#include "input/value_ranges.h"
#include "io/fixed_record.h"
#include "io/fortran_line.h"

#include <algorithm>
#include <string>

namespace tarv {

namespace {

constexpr int kEndOfKind = 99;
constexpr const char* kDayLabels[kDayTypes + 1] = {"", " M-F", " Sat", " Sun"};
constexpr const char* kKindNames[kProfileKinds + 1] = {"",           "OCCUPANCY", "HOT WATER",
                                                       "LIGHTS",     "RECEPTACLE", "FAN",
                                                       "COOLING THERMOSTAT", "HEATING THERMOSTAT"};

// The hourly values of a kind as the file holds them: percentages, the fans' on value 1, or
// thermostat set points.
const ValueRange& valueRange(int kind)
{
    if (kind <= kReceptacleProfile)
        return ranges::kPercent;
    return kind == kFanProfile ? ranges::kFanValue : ranges::kSetPoint;
}

bool isEndOfKind(const std::string& line)
{
    int32_t number = 0;
    return tryFixedInteger(line, 1, 2, number) && number == kEndOfKind;
}

// Skips lines up to and including the kind's end line "99".
void skipToEndOfKind(InputContext& input)
{
    do {
        input.nextLine();
    } while (!isEndOfKind(input.line));
}

void echoSet(InputContext& input, int kind, int set)
{
    const BLDG& b = input.run.bldg;
    for (int d = 1; d <= kDayTypes; ++d) {
        FortranLine line;
        line.a(kDayLabels[d]).tab(6);
        for (int h = 1; h <= kHoursPerDay; ++h)
            line.f(5, kind <= kReceptacleProfile ? 2 : 0, b.PROF[kind][set][h][d]);
        input.monitor(line);
    }
}

// Reads the three day lines of set n of a kind into PROF (or only reads them when n is 0).
void readSet(InputContext& input, int kind, int n)
{
    BLDG& b = input.run.bldg;
    float largestTotal = 0.0f;
    bool reported = false;  // the first value outside its range is reported, once a set
    for (int d = 1; d <= kDayTypes; ++d) {
        // The day's label in columns 1-10 ("M-F" in quotes), its 24 hours from column 11.
        input.nextLine();
        input.refuseWordPast(kFreadLineLength, "the hours of the day");
        const std::string hours = fixedText(input.line, 11, kFreadLineLength - 10);
        // The day's label is a text: the k-th number is the k-th hour.
        input.splitFrom(1, [](int k) { return "hour " + std::to_string(k) + " of the day"; });
        input.refuseWordsNotNumbers(hours, 11, [](int k) { return "hour " + std::to_string(k) + " of the day"; });
        input.requireNumberCount(kHoursPerDay, "the hours of the day");
        if (n == 0)
            continue;
        input.profileRows[kind][n][d] = hours;
        float total = 0.0f;
        for (int h = 1; h <= kHoursPerDay; ++h) {
            const double value = input.fields.number(h);
            if (!reported && !valueRange(kind).holds(static_cast<float>(value))) {
                reported = true;
                checkValue(input,
                           std::string(kKindNames[kind]) + " PROFILE " + std::to_string(n) + "," + kDayLabels[d] +
                               " HOUR " + std::to_string(h),
                           valueRange(kind), static_cast<float>(value), numberText(hours, h));
            }
            b.PROF[kind][n][h][d] = static_cast<float>(kind <= kReceptacleProfile ? value / 100.0 : value);
            total += b.PROF[kind][n][h][d];
        }
        if (kind == kHotWaterProfile && total > largestTotal)
            largestTotal = total;
    }
    if (n == 0)
        return;
    // A hot-water set whose days all total 0 stays 0.
    if (kind == kHotWaterProfile && largestTotal != 0.0f) {
        for (int d = 1; d <= kDayTypes; ++d)
            for (int h = 1; h <= kHoursPerDay; ++h)
                b.PROF[kind][n][h][d] /= largestTotal;
    }
    echoSet(input, kind, n);
}

// An entry's profile number is its columns 1 and 2: a number that runs on into column 3 (" 4.2.4",
// "12.5") would be read as the digits of its field, another profile, so the line is refused.
void refuseNumberPastItsField(const InputContext& input)
{
    constexpr std::size_t fieldEnd = 2;
    const std::string& line = input.line;
    if (line.size() <= fieldEnd || line[fieldEnd] == ' ' || line[fieldEnd] == '\r')
        return;
    const std::size_t first = line.find_first_not_of(' ');
    const std::size_t end = std::min(line.find_first_of(" \r", fieldEnd), line.size());
    input.refuseLine(", columns " + std::to_string(first + 1) + "-" + std::to_string(end) + ": \"" +
                     line.substr(first, end - first) + "\" runs past column " + std::to_string(fieldEnd) +
                     ", where the profile number's field ends.");
}

void readKind(InputContext& input, int kind)
{
    BLDG& b = input.run.bldg;
    input.nextLine();
    b.PTITLE[kind] = fixedText(input.line, 1, 42);
    input.monitor(b.PTITLE[kind]);

    for (int j = 1; j <= kProfileSets; ++j) {
        input.nextLine();
        FixedRecord record(input.line, input.where());
        const int16_t number = record.integer16(2);
        refuseNumberPastItsField(input);
        const std::string name = record.column(5).text(42);
        FortranLine echo;
        input.monitor(echo.i(2, number).tab(5).a(name));
        if (number == kEndOfKind) {
            b.PNUM[kind][j] = number;
            return;
        }
        if (number < 1 || number > kProfileSets) {
            // A number above the sets the engine holds is a project beyond its tables; zero or a
            // negative number is no profile number at all, an ordinary input error.
            FortranLine line;
            line.a("   ** ERROR ** PROFILE NO.").i(4, number);
            if (number < 1)
                input.error(line.a(" IS NOT A VALID PROFILE NUMBER (1 TO ").a(std::to_string(kProfileSets))
                                .a("); THIS PROFILE IS NOT USED."),
                            Spacing::NoEmptyLine);
            else
                input.tableOverflow(line.a(" IS OUTSIDE 1 TO ").a(std::to_string(kProfileSets))
                                        .a("; THIS PROFILE IS NOT USED."));
            readSet(input, kind, 0);
            continue;
        }
        b.PNUM[kind][j] = number;
        readSet(input, kind, number);
    }

    // Every list position read: the kind's end line follows, or further entries that have no set.
    input.nextLine();
    if (isEndOfKind(input.line))
        return;
    int32_t number = 0;
    if (!tryFixedInteger(input.line, 1, 2, number)) {
        input.unread();  // the next kind's title
        return;
    }
    FortranLine line;
    input.tableOverflow(line.a("   ** ERROR ** MORE THAN ").a(std::to_string(kProfileSets))
                            .a(" PROFILES OF THIS KIND; THE FURTHER PROFILES ARE NOT USED."));
    skipToEndOfKind(input);
}

}  // namespace

void readProfiles(InputContext& input)
{
    input.nextLine();
    while (input.key() == "9999")
        input.nextLine();
    if (input.key() != TEXTS::PROFKW)
        input.wrongKeyword(TEXTS::PROFKW);
    for (int kind = 1; kind <= kProfileKinds; ++kind)
        readKind(input, kind);
}

}  // namespace tarv
