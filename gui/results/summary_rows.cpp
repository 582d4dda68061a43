#include "results/summary_rows.h"

#include "model/text/text_layer.h"
#include "results/report_reader.h"

#include <algorithm>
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

// The line after the site-energy row: the building's energy per floor area, site and source ("n/a"
// without a floor area).
constexpr SummaryField wholeBuildingFields[] = {
    {50, 56, FieldKind::FigureOrNone, "site energy per floor area"},
    {104, 110, FieldKind::FigureOrNone, "source energy per floor area"},
};
const RowLayout wholeBuildingRow = {wholeBuildingFields};

// The load category table's rows: the loads the load category charts take (their percents aside),
// in the twelve category rows and the central plant row after the rule under them.
constexpr SummaryField loadFields[] = {
    {26, 36, FieldKind::Figure, "peak heating load"},
    {43, 53, FieldKind::Figure, "peak cooling load"},
    {97, 107, FieldKind::Figure, "annual heating load"},
    {114, 124, FieldKind::Figure, "annual cooling load"},
};
const RowLayout loadRow = {loadFields};
constexpr std::size_t loadCategoryRows = 12;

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

// Line `line` must begin with `start` and hold its figures in their columns (`layout`, empty for a
// rule), and with `checkRest` nothing after them; `name` names it.
std::optional<SummaryRowFault> expectedRowFault(const std::vector<std::string>& report, std::size_t line,
                                                std::string_view start, const std::string& name,
                                                const RowLayout& layout, bool checkRest = false)
{
    if (line >= report.size() || !startsWith(report[line], start))
        return faultAt(std::min(line, report.size() - 1),
                       name + std::string(ofSection) + " was expected, the line reads " +
                           quotedText(line < report.size() ? leftText(report[line], 40) : std::string()));
    return faultAt(line, rowFault(report[line], name, layout, checkRest));
}

// The load category table, where a report has one: the twelve category rows from the first line
// that begins "ROOF" (as the charts find it), the rule under them and the central plant row.
std::optional<SummaryRowFault> loadTableFault(const std::vector<std::string>& report)
{
    std::size_t line = 0;
    while (line < report.size() && !startsWith(report[line], "ROOF"))
        ++line;
    if (line == report.size())
        return std::nullopt;
    for (std::size_t row = 0; row < loadCategoryRows; ++row, ++line) {
        if (line >= report.size())
            return faultAt(report.size() - 1, "the load category table" + std::string(ofSection) + " ends early");
        const std::string name = "the load category row " + quotedText(trimmed(leftText(report[line], 24)));
        if (auto fault = faultAt(line, rowFault(report[line], name, loadRow, false)))
            return fault;
    }
    if (auto fault = expectedRowFault(report, line, "-", "the rule under the load categories", {}))
        return fault;
    return expectedRowFault(report, line + 1, "CENTRAL PLANT LOAD", "the central plant row", loadRow);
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
    for (const auto& row : annual)
        if (auto fault = expectedRowFault(report, ++line, row.start, row.name, row.layout, true))
            return fault;

    while (++line < report.size() && !startsWith(report[line], "Site"))
        if (startsWith(report[line], "IV"))
            return faultAt(line, "the site-energy row" + std::string(ofSection) + " was expected before section IV");
    if (line >= report.size())
        return faultAt(report.size() - 1, "the site-energy row" + std::string(ofSection) + " was expected");
    if (auto fault = faultAt(line, rowFault(report[line], "the site-energy row", siteRow, false)))
        return fault;
    if (auto fault = expectedRowFault(report, ++line, "WHOLE-BLDG", "the whole-building row", wholeBuildingRow))
        return fault;
    return loadTableFault(report);
}

}  // namespace haldrix::results
