/*
 * Cuts twelve monthly fields from a statistics line in order, each starting at the previous cut's
 * nextColumn, so a comma shifts every later month.
 */
#include "input_rules/statistics_line.h"

namespace input_rules {

std::array<FieldCut, kStatisticsMonths> statisticsFields(std::string_view line, std::size_t firstColumn)
{
    std::array<FieldCut, kStatisticsMonths> fields;
    std::size_t column = firstColumn;
    for (FieldCut& field : fields) {
        field = cutNumericField(line, column, kStatisticsFieldWidth);
        column = field.nextColumn;
    }
    return fields;
}

}  // namespace input_rules
