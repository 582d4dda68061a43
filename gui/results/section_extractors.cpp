/*
 * Cuts a report, already split into lines, into the parts the tabular viewer shows, finding each
 * part by line prefixes and fixed columns. sectionLines takes the lines between two prefixes.
 * zonePages sizes its pages by counting zone headings and fills them with chunks that end at "***"
 * lines. weatherHalves switches halves at the seventh DAILY heading. comfortPages walks on from
 * the IX. line and cuts at project headers and at long zone runs. A required line that is missing
 * raises FileError with pastEndOfFile.
 */
#include "results/section_extractors.h"

#include "model/text/text_layer.h"
#include "results/report_reader.h"

namespace haldrix::results {

namespace {

[[noreturn]] void missing(std::string_view start)
{
    throw FileError(error_number::pastEndOfFile,
                    "the results file has no line beginning \"" + std::string(start) + "\"");
}

}  // namespace

Lines sectionLines(const Lines& report, std::string_view start, std::string_view end)
{
    std::size_t first = 0;
    if (!start.empty()) {
        while (first < report.size() && !startsWith(report[first], start))
            ++first;
        if (first == report.size())
            missing(start);
    }
    std::size_t last = first;
    // The search for end starts at first itself, so a start line that also begins with end gives
    // an empty section.
    while (last < report.size() && (end.empty() || !startsWith(report[last], end)))
        ++last;
    if (!end.empty() && last == report.size())
        missing(end);
    return Lines(report.begin() + static_cast<std::ptrdiff_t>(first), report.begin() + static_cast<std::ptrdiff_t>(last));
}

std::vector<Lines> zonePages(const Lines& section)
{
    // The count starts at 1 for the heading chunk and adds one per ZONE in columns 5 to 8, rounded
    // up to pages of five: 9 zones give 10 chunks and 2 pages.
    int chunks = 1;
    for (const std::string& line : section)
        if (columns(line, 5, 8) == "ZONE")
            ++chunks;
    const int pageCount = (chunks + 4) / 5;

    std::vector<Lines> pages;
    std::size_t next = 0;  // the line in hand is section[next]
    for (int p = 1; p <= pageCount; ++p) {
        Lines& page = pages.emplace_back();
        // Pages past the last line stay empty, so the result still has pageCount entries.
        if (next >= section.size())
            continue;
        page.push_back(section[next++]);
        for (int chunk = 1; chunk <= 5; ++chunk) {
            while (next < section.size() && !startsWith(section[next], "***"))
                page.push_back(section[next++]);
            if (next >= section.size())
                break;
            // A chunk ends with the first line of the next zone's page header, which the fifth
            // chunk leaves to the next page.
            if (chunk <= 4)
                page.push_back(section[next]);
            // After the fifth chunk this steps past the "***" line, so the next page opens with
            // the line after it.
            ++next;
        }
    }
    return pages;
}

WeatherHalves weatherHalves(const Lines& section)
{
    WeatherHalves halves;
    int dailyHeadings = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        if (i > 0 && columns(section[i], 2, 6) == "DAILY" && ++dailyHeadings == 7)
            halves.hasSecond = true;
        (halves.hasSecond ? halves.second : halves.first).push_back(section[i]);
    }
    return halves;
}

std::vector<Lines> comfortPages(const Lines& report)
{
    std::size_t next = 0;
    while (next < report.size() && !startsWith(report[next], "IX."))
        ++next;
    if (next == report.size())
        missing("IX.");
    // The IX. line is held back and opens the first page.
    std::string inHand = report[next++];
    std::vector<Lines> pages;
    int monthPages = 1;
    for (;;) {
        if (next >= report.size())
            return pages;
        Lines& page = pages.emplace_back();
        page.push_back(inHand);
        // Each page takes the held line and the next twelve before any cut is considered; running
        // out of lines returns the pages made so far.
        for (int i = 0; i < 12; ++i) {
            if (next >= report.size())
                return pages;
            page.push_back(report[next++]);
        }
        int copied = 0;  // lines copied after the page's first thirteen
        for (;;) {
            if (next >= report.size())
                return pages;
            const std::string& line = report[next++];
            if (startsWith(line, "*** PROJECT:")) {
                // monthPages counts the IX. page as 1, so the fourth project header returns and at
                // most four month pages begin this way.
                if (++monthPages == 5)
                    return pages;
                inHand = line;
                break;
            }
            // A zone heading cuts only once more than 448 lines have been copied past the first
            // thirteen, and that heading lands on both pages.
            if (startsWith(line, " ZONE") && copied > 448) {
                // The zone heading ends this page and begins the next.
                page.push_back(line);
                inHand = line;
                break;
            }
            page.push_back(line);
            ++copied;
        }
    }
}

}  // namespace haldrix::results
