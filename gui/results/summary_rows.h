#pragma once
// The rows of the monthly summaries (report section III) that the monthly, breakdown and load
// category charts read, held to the columns their writer gives their figures: the month rows, the
// annual row ("TOT"), the annual costs row ("($)"), the site-energy row ("Site MBtus =" or
// "Site GJoules ="), the whole-building row after it and the load category table. The charts take
// each figure from its columns, so a row whose figures stand elsewhere, run together or are no
// numbers would be charted as other figures.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace haldrix::results {

// Where a row does not hold its figures in their columns: the line (1-based) and what it holds
// there, as a sentence without its full stop.
struct SummaryRowFault {
    std::size_t line = 0;
    std::string what;
};

// Checks the rows of section III below its "MON" heading whose month rows are in place
// (monthRowOutOfPlace): every figure a number by the engine's rule in its columns (or a field of
// asterisks, the writer's figure too wide for its field; the cost per floor area may read
// "n/a"), the columns the writer leaves blank blank, nothing but blanks after the last figure;
// then the annual row and the annual costs row right after the rule under the month rows, the
// site-energy row as the first line beginning "Site" after them, before section IV, and the
// whole-building row right after it (its energy per floor area, or "n/a"); then, where the report
// has the load category table (a line beginning "ROOF"), its twelve rows' loads, the rule under
// them and the central plant row. No fault for a report without the heading (an input check).
std::optional<SummaryRowFault> summaryRowFault(const std::vector<std::string>& report);

}  // namespace haldrix::results
