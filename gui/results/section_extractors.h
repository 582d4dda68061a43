#pragma once
// Cutting the results file into the parts the tabular viewer shows: one part per report
// section, section II in pages of five zones, the weather summary in two halves and the space
// comfort report in pages at its month headings (and, within a long month, at a zone heading).
#include <string>
#include <string_view>
#include <vector>

namespace haldrix::results {

using Lines = std::vector<std::string>;

// The lines from the first line that begins with `start` (the first line of the report when
// `start` is empty) up to, not including, the first later line that begins with `end` (the end
// of the report when `end` is empty). Throws FileError 62 when either line is missing.
Lines sectionLines(const Lines& report, std::string_view start, std::string_view end);

// Section II in pages: page 1 holds the section heading and zones 1 to 4, every later page
// five zones; a later page begins with the second line of its first zone's page header.
std::vector<Lines> zonePages(const Lines& sectionTwo);

// The weather summary split before its seventh month of daily summaries ("DAILY" in columns 2
// to 6); `second` is empty and `hasSecond` false when there are fewer than seven.
struct WeatherHalves {
    Lines first;
    Lines second;
    bool hasSecond = false;
};
WeatherHalves weatherHalves(const Lines& weatherSection);

// Section IX in pages: one page per month page of the comfort report (at most four), a month
// page cut again at the first zone heading after more than 448 lines. Throws FileError 62 when
// the report has no section IX.
std::vector<Lines> comfortPages(const Lines& report);

}  // namespace haldrix::results
