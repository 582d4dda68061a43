#include "results/summary_rows.h"

#include "model/text/text_layer.h"
#include "results/report_reader.h"

#include <initializer_list>
#include <span>
#include <string_view>

namespace haldrix::results {

namespace {

enum class FieldKind {
    Figure,         // a number
    Whole,          // a whole number
    FigureOrNone,   // a number, or "n/a" where the division has no value
    Blank,          // columns the writer leaves blank
};

struct SummaryField {
    std::size_t first, last;  // 1-based columns
    FieldKind kind;
    const char* name;
};

// The energy of the end uses, in the month rows and the annual row alike.
constexpr SummaryField energyFields[] = {
    {4, 12, FieldKind::Figure, "space heating energy"},
    {13, 21, FieldKind::Figure, "solar heating fraction"},
    {22, 30, FieldKind::Figure, "hot-water heating energy"},
    {31, 39, FieldKind::Figure, "cooling electricity"},
    {40, 48, FieldKind::Figure, "fan electricity"},
    {49, 57, FieldKind::Figure, "lighting and appliance electricity"},
};

// A month row's hours are whole; the annual row's sums of them are written with their point.
constexpr SummaryField monthHourFields[] = {
    {58, 64, FieldKind::Whole, "A/C compressor hours"},
    {65, 71, FieldKind::Whole, "system operating hours"},
};
constexpr SummaryField annualHourFields[] = {
    {58, 64, FieldKind::Figure, "A/C compressor hours"},
    {65, 71, FieldKind::Figure, "system operating hours"},
};

constexpr SummaryField monthUtilityFields[] = {
    {72, 79, FieldKind::Figure, "gas use"},
    {80, 87, FieldKind::Figure, "gas cost"},
    {88, 94, FieldKind::Figure, "peak electric demand"},
    {95, 103, FieldKind::Figure, "electricity use"},
    {104, 112, FieldKind::Figure, "electricity cost"},
    {113, 121, FieldKind::Figure, "total utility bill"},
    {122, 128, FieldKind::FigureOrNone, "cost per floor area"},
};
constexpr SummaryField annualUtilityFields[] = {
    {72, 79, FieldKind::Figure, "gas use"},
    {80, 87, FieldKind::Blank, ""},
    {88, 94, FieldKind::Figure, "sum of the peak electric demands"},
    {95, 103, FieldKind::Figure, "electricity use"},
};

constexpr SummaryField annualCostFields[] = {
    {4, 12, FieldKind::Figure, "space heating cost"},
    {13, 21, FieldKind::Blank, ""},
    {22, 30, FieldKind::Figure, "hot-water heating cost"},
    {31, 39, FieldKind::Figure, "cooling cost"},
    {40, 48, FieldKind::Figure, "fan cost"},
    {49, 57, FieldKind::Figure, "lighting and appliance cost"},
    {58, 79, FieldKind::Blank, ""},
    {80, 87, FieldKind::Figure, "gas cost"},
    {88, 94, FieldKind::Figure, "demand charge"},
    {95, 103, FieldKind::Figure, "electric energy cost"},
    {104, 112, FieldKind::Figure, "electricity cost"},
    {113, 121, FieldKind::Figure, "total utility bill"},
    {122, 128, FieldKind::FigureOrNone, "cost per floor area"},
};

using RowLayout = std::initializer_list<std::span<const SummaryField>>;
const RowLayout monthRow = {energyFields, monthHourFields, monthUtilityFields};
const RowLayout annualRow = {energyFields, annualHourFields, annualUtilityFields};
const RowLayout annualCostRow = {annualCostFields};

// The six end uses' site energy; the daylight savings after them are no chart's.
constexpr SummaryField siteFields[] = {
    {16, 25, FieldKind::Figure, "site energy of space heating"},
    {26, 35, FieldKind::Figure, "site energy of water heating"},
    {36, 45, FieldKind::Figure, "site energy of space cooling"},
    {46, 55, FieldKind::Figure, "site energy of the fans"},
    {56, 65, FieldKind::Figure, "site energy of the lighting"},
    {66, 75, FieldKind::Figure, "site energy of the equipment"},
};
const RowLayout siteRow = {siteFields};

constexpr std::string_view ofSection = " of the monthly summaries (section III)";

std::string quotedText(const std::string& text)
{
    return "\"" + text + "\"";
}

// A figure too wide for its field: the writer fills it with asterisks.
bool isOverWide(const std::string& text)
{
    return !text.empty() && text.find_first_not_of('*') == std::string::npos;
}

bool holdsItsKind(const std::string& text, FieldKind kind)
{
    switch (kind) {
    case FieldKind::Blank:
        return text.empty();
    case FieldKind::Whole:
        return isOverWide(text) || wellFormedWholeNumberOf(text).has_value();
    case FieldKind::FigureOrNone:
        if (text == "n/a")
            return true;
        [[fallthrough]];
    case FieldKind::Figure:
        break;
    }
    return isOverWide(text) || wellFormedNumberOf(text).has_value();
}

// What `row` (named `rowName`) holds where its figures were expected; empty when each is in place.
std::string rowFault(const std::string& row, const std::string& rowName, const RowLayout& layout,
                     bool checkRest = true)
{
    std::size_t last = 0;
    for (std::span<const SummaryField> fields : layout)
        for (const SummaryField& field : fields) {
            last = field.last;
            const std::string text = trimmed(columns(row, field.first, field.last));
            if (holdsItsKind(text, field.kind))
                continue;
            const std::string where = rowName + std::string(ofSection) + " holds " + quotedText(text) + " in columns " +
                                      std::to_string(field.first) + " to " + std::to_string(field.last);
            return field.kind == FieldKind::Blank ? where + ", which its writer leaves blank"
                                                  : where + ", where its " + field.name + " was expected";
        }
    const std::string rest = trimmed(fromColumn(row, last + 1));
    if (checkRest && !rest.empty())
        return rowName + std::string(ofSection) + " holds " + quotedText(rest) + " after its last figure (column " +
               std::to_string(last) + ")";
    return {};
}

std::optional<SummaryRowFault> faultAt(std::size_t index, std::string what)
{
    if (what.empty())
        return std::nullopt;
    return SummaryRowFault{index + 1, std::move(what)};
}

}  // namespace

std::optional<SummaryRowFault> summaryRowFault(const std::vector<std::string>& report)
{
    std::size_t line = 0;
    const auto onTo = [&](std::string_view start) {
        while (line < report.size() && !startsWith(report[line], start))
            ++line;
        return line < report.size();
    };
    if (!onTo("III.") || !onTo("MON"))
        return std::nullopt;
    for (line += 5; line < report.size() && !startsWith(report[line], "="); ++line)
        if (auto fault = faultAt(line, rowFault(report[line], "the " + leftText(report[line], 3) + " row", monthRow)))
            return fault;

    // The annual rows follow the rule under the month rows, each in its place: the charts take the
    // costs from the line after the annual row.
    const struct {
        const char* start;
        const char* name;
        const RowLayout& layout;
    } annual[] = {{"TOT", "the annual row \"TOT\"", annualRow},
                  {"($)", "the annual costs row \"($)\"", annualCostRow}};
    for (const auto& row : annual) {
        if (++line >= report.size() || !startsWith(report[line], row.start))
            return faultAt(line, std::string(row.name) + std::string(ofSection) + " was expected, the line reads " +
                                     quotedText(line < report.size() ? leftText(report[line], 40) : std::string()));
        if (auto fault = faultAt(line, rowFault(report[line], row.name, row.layout)))
            return fault;
    }

    while (++line < report.size() && !startsWith(report[line], "Site"))
        if (startsWith(report[line], "IV"))
            return faultAt(line, "the site-energy row" + std::string(ofSection) + " was expected before section IV");
    if (line >= report.size())
        return faultAt(report.size() - 1, "the site-energy row" + std::string(ofSection) + " was expected");
    return faultAt(line, rowFault(report[line], "the site-energy row", siteRow, false));
}

}  // namespace haldrix::results
