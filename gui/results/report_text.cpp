/*
 * Item methods append to the line in progress and return the builder; end, formFeed, emptyLines or
 * an overrunning col move that line into the finished lines.
 */
#include "results/report_text.h"

namespace haldrix::results {

ReportText& ReportText::text(std::string_view item)
{
    current_ += item;
    return *this;
}

ReportText& ReportText::number(double value, Precision precision)
{
    current_ += printForm(value, precision);
    return *this;
}

ReportText& ReportText::col(std::size_t column)
{
    // Column 0 counts as 1. For column 10 (before 9), a 12-character line is finished and the new
    // one gets 9 blanks; a 5-character line gets 4 more.
    const std::size_t before = column > 0 ? column - 1 : 0;
    if (current_.size() > before) {
        lines_.push_back(std::move(current_));
        current_.clear();
    }
    current_.resize(before, ' ');
    return *this;
}

ReportText& ReportText::right(std::string_view item, std::size_t width)
{
    current_ += atPicture(item, width);
    return *this;
}

ReportText& ReportText::end()
{
    lines_.push_back(std::move(current_));
    current_.clear();
    return *this;
}

ReportText& ReportText::formFeed()
{
    if (!current_.empty())
        end();
    lines_.emplace_back("\f");
    return *this;
}

ReportText& ReportText::emptyLines(int count)
{
    if (!current_.empty())
        end();
    for (int i = 0; i < count; ++i)
        lines_.emplace_back();
    return *this;
}

}  // namespace haldrix::results
