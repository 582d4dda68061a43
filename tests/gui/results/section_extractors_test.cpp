// Cutting the results file into the tabular viewer's sections and pages.
#include "gui/results/results_fixture.h"
#include "results/section_extractors.h"

#include <gtest/gtest.h>

namespace haldrix::test {
namespace {

using results::Lines;

// Takes the four characters after the ten-character zone prefix and trims them, so both "1-1" and
// "1-10" come out whole.
std::vector<std::string> zonesOf(const Lines& page)
{
    std::vector<std::string> zones;
    for (const std::string& line : page)
        if (line.compare(0, 10, "    ZONE  ") == 0)
            zones.push_back(trimmed(line.substr(10, 4)));
    return zones;
}

// The first page holds four zones and each later page up to five, so 10 zones give pages of 4, 5
// and 1. Only the first page begins with the section heading; later pages begin at the description
// line.
TEST(SectionExtractors, ZonePagesOfFiveChunks)
{
    struct Case {
        int zones;
        std::vector<std::vector<std::string>> pages;
    };
    const Case cases[] = {
        {4, {{"1-1", "1-2", "1-3", "1-4"}}},
        {5, {{"1-1", "1-2", "1-3", "1-4"}, {"1-5"}}},
        {9, {{"1-1", "1-2", "1-3", "1-4"}, {"1-5", "1-6", "1-7", "1-8", "1-9"}}},
        {10, {{"1-1", "1-2", "1-3", "1-4"}, {"1-5", "1-6", "1-7", "1-8", "1-9"}, {"1-10"}}},
    };
    for (const Case& c : cases) {
        // Each case gets a new application, so every report is written from a project with exactly
        // that many zones.
        ResultsApp app;
        ProjectModel m = projectWithZones(app, c.zones);
        const Lines report = app.writeResults(m, sampleYear());
        const Lines section = results::sectionLines(report, "II.", "III.");
        const std::vector<Lines> pages = results::zonePages(section);
        ASSERT_EQ(pages.size(), c.pages.size()) << c.zones << " zones";
        for (std::size_t p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(zonesOf(pages[p]), c.pages[p]) << c.zones << " zones, page " << p + 1;
            if (p == 0) {
                EXPECT_EQ(pages[p].front().compare(0, 3, "II."), 0);
            } else {
                EXPECT_EQ(pages[p].front().compare(0, 16, "    DESCRIPTION:"), 0) << "page " << p + 1;
            }
        }
    }
}

// A section runs from its start heading up to, but not including, the next heading. An empty start
// means the top of the report. A start that is never found throws FileError with pastEndOfFile.
TEST(SectionExtractors, SectionsEndBeforeTheNextHeading)
{
    ResultsApp app;
    ProjectModel m = reportableProject(app);
    const Lines report = app.writeResults(m, sampleYear());
    const Lines project = results::sectionLines(report, "", "II.");
    EXPECT_EQ(project.front(), report.front());
    EXPECT_EQ(project.back().substr(0, 10), "    ======");
    // The trailing space in "IV. " keeps "IV(a)." from matching, so IV(a) stays inside section IV;
    // likewise "VI." does not match the "V. " start.
    const Lines design = results::sectionLines(report, "IV. ", "V. ");
    EXPECT_EQ(design.front().substr(0, 4), "IV. ");
    // IV(a) stays inside section IV, VI inside V.
    EXPECT_NE(std::find(design.begin(), design.end(), "IV(a).  P E A K   L O A D S   B Y   Z O N E   "), design.end());
    const Lines profiles = results::sectionLines(report, "V. ", "VII.");
    EXPECT_TRUE(std::any_of(profiles.begin(), profiles.end(), [](const std::string& l) { return l.rfind("VI.", 0) == 0; }));
    // The section ends with its form-feed line, just before the VII heading.
    EXPECT_EQ(profiles.back(), "\f");
    try {
        results::sectionLines(report, "X.", "");
        FAIL() << "no section X";
    } catch (const FileError& error) {
        EXPECT_EQ(error.number, error_number::pastEndOfFile);
    }
}

// With 6 months of daily weather there is no second half. With 7 or 12 months, the second half
// begins at the July summary and the first half ends on its form feed.
TEST(SectionExtractors, WeatherHalvesSplitBeforeTheSeventhMonth)
{
    for (int months : {6, 7, 12}) {
        EngineReport report = sampleYear();
        report.dailyMonths = months;
        ResultsApp app;
        ProjectModel m = reportableProject(app);
        const Lines lines = app.writeResults(m, report);
        const auto halves = results::weatherHalves(results::sectionLines(lines, "VIII.", "IX."));
        EXPECT_EQ(halves.hasSecond, months >= 7) << months;
        EXPECT_EQ(halves.first.front().substr(0, 5), "VIII.");
        if (halves.hasSecond) {
            EXPECT_EQ(halves.second.front(), " DAILY WEATHER SUMMARIES FOR JUL");
            EXPECT_EQ(halves.first.back(), "\f");
        } else {
            EXPECT_TRUE(halves.second.empty());
        }
    }
}

// Each month page becomes one file. Two zones with 4 month pages give 4 files. Forty zones, at 16
// lines each, come to 640 lines, which is past 448, so one month page splits into 2 files.
TEST(SectionExtractors, ComfortPagesAtMonthPagesAndLongMonths)
{
    struct Case {
        int pages, zones;
        std::size_t expectedFiles;
    };
    // A zone block is 16 lines: 28 zones pass 448 lines in a month page.
    for (const Case& c : {Case{1, 2, 1}, Case{4, 2, 4}, Case{1, 40, 2}}) {
        EngineReport report = sampleYear();
        report.comfortPages = c.pages;
        report.comfortZones = c.zones;
        ResultsApp app;
        ProjectModel m = reportableProject(app);
        const Lines lines = app.writeResults(m, report);
        const std::vector<Lines> pages = results::comfortPages(lines);
        ASSERT_EQ(pages.size(), c.expectedFiles) << c.pages << " month pages of " << c.zones << " zones";
        EXPECT_EQ(pages[0].front().substr(0, 3), "IX.");
        if (c.pages == 4) {
            // With four month pages, the fourth file begins at the project line that heads a page.
            EXPECT_EQ(pages[3].front().substr(0, 12), "*** PROJECT:");
        }
        if (c.zones == 40) {
            // The zone heading that ends the first page also begins the second.
            EXPECT_EQ(pages[0].back().substr(0, 5), " ZONE");
            EXPECT_EQ(pages[1].front(), pages[0].back());
            // The first file runs past its 13 heading lines plus the 448 zone lines before the
            // split.
            EXPECT_GT(pages[0].size(), 13u + 448u);
        }
    }
}

}  // namespace
}  // namespace haldrix::test
