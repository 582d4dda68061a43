#pragma once
// The report lines the desktop program writes into the results file, built the way every page
// of the front matter builds them: items written one after another, positioning to a column,
// and a value too long for its place pushing the rest of the line onto a new line (nothing is
// ever cut).
#include "model/text/text_layer.h"

#include <string>
#include <string_view>
#include <vector>

namespace haldrix::results {

class ReportText {
public:
    // A text item, written unchanged.
    ReportText& text(std::string_view item);
    // A number item: the number's signed text and one blank (" 2 ").
    ReportText& number(double value, Precision precision = Precision::Single);
    // Moves to 1-based column `column` with blanks. When the line already reaches beyond the
    // column before it, the line ends and the new line is filled with blanks up to the column.
    ReportText& col(std::size_t column);
    // A text right-aligned in `width` characters (a longer one is written whole).
    ReportText& right(std::string_view item, std::size_t width);
    // Ends the line (an empty line when nothing was written on it).
    ReportText& end();
    // A line holding only the form-feed character.
    ReportText& formFeed();
    // `count` empty lines (the line in progress is ended first when it holds anything).
    ReportText& emptyLines(int count);

    // The finished lines; a line in progress is not among them until end().
    const std::vector<std::string>& lines() const { return lines_; }
    bool lineInProgress() const { return !current_.empty(); }

private:
    std::vector<std::string> lines_;
    std::string current_;
};

}  // namespace haldrix::results
