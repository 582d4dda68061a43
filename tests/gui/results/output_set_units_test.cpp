// A results report is read in the units its project and weather page names: the thirteenth line
// after the page's weather line reads "SQ.FT. OF HORIZONTAL SURFACE" (I-P) or "SQ.M. OF HORIZONTAL
// SURFACE" (SI). A report whose units line is not there (a line dropped or added before it, a
// stray carriage return splitting a line) would show its figures in the other units: a saved set
// of it is refused naming the file and the line, and the charts refuse such results in temp.
#include "gui/results/results_fixture.h"
#include "model/text/error_messages.h"
#include "results/breakdown_chart.h"
#include "results/output_sets.h"
#include "results/report_reader.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace haldrix::test {
namespace {

using Lines = std::vector<std::string>;

// Real runs of the samples, saved earlier: the office in I-P units, the school in SI.
struct SavedRun {
    const char* name;
    int unitSystem;
};
constexpr SavedRun savedRuns[] = {{"Office-Miami.ot1", UnitSystem::IP}, {"School-Minneapolis.ot1", UnitSystem::SI}};

std::string savedRun(const char* name)
{
    return testsupport::readFile(std::string(FIXTURE_DIR) + "/gui-readers/saved-before-layouts/" + name);
}

std::size_t weatherLineIndex(const Lines& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (columns(lines[i], 4, 10) == "WEATHER")
            return i;
    return lines.size();
}

struct Damage {
    std::string what;
    std::string bytes;
};

// Every line between the weather line and the units line dropped, a blank line added, and a
// carriage return put into a line: each moves the units line from its place.
std::vector<Damage> damagedCopies(const std::string& whole)
{
    const Lines lines = splitLines(whole);
    const std::size_t weather = weatherLineIndex(lines);
    std::vector<Damage> damages;
    for (std::size_t k = weather + 1; k <= weather + 13; ++k) {
        Lines dropped = lines;
        dropped.erase(dropped.begin() + static_cast<std::ptrdiff_t>(k));
        damages.push_back({"line " + std::to_string(k + 1) + " dropped", crLfJoined(dropped)});
        Lines added = lines;
        added.insert(added.begin() + static_cast<std::ptrdiff_t>(k), "");
        damages.push_back({"a blank line before line " + std::to_string(k + 1), crLfJoined(added)});
        Lines split = lines;
        split[k].insert(std::min<std::size_t>(split[k].size(), 20), "\r");
        damages.push_back({"a carriage return in line " + std::to_string(k + 1), crLfJoined(split)});
    }
    return damages;
}

const std::string unitsExpected =
    "the line of the report's units (\"SQ.FT. OF HORIZONTAL SURFACE\" or \"SQ.M. OF HORIZONTAL SURFACE\" "
    "from column 11, the thirteenth after \"WEATHER INPUT DATA:\") was expected";

TEST(ReportUnits, ASetWhoseUnitsLineIsOutOfPlaceIsRefusedNamingTheFileAndLine)
{
    ResultsApp app;
    const std::string folder = app.file("sets");
    std::filesystem::create_directories(folder);
    app.write("temp/kcalc$.out", "results\r\n");
    app.write("temp/Kcalc$.flt", "comfort\r\n");
    const ProjectModel open = reportableProject(app);
    for (const SavedRun& run : savedRuns) {
        SCOPED_TRACE(run.name);
        const std::string whole = savedRun(run.name);
        const std::size_t unitsLine = weatherLineIndex(splitLines(whole)) + 14;  // counted from 1
        for (const Damage& damage : damagedCopies(whole)) {
            SCOPED_TRACE(damage.what);
            app.write("sets/damaged.ot1", damage.bytes);
            try {
                results::retrieveOutputSet(app.path(), folder + "/damaged.ot1", open);
                ADD_FAILURE() << "retrieved";
            } catch (const FileError& error) {
                EXPECT_EQ(error.number, damagedOutputSetError);
                const std::string found = splitLines(damage.bytes).at(unitsLine - 1);
                EXPECT_EQ(error.what(), folder + "/damaged.ot1, line " + std::to_string(unitsLine) + ": " +
                                            unitsExpected + ", the line reads \"" + leftText(found, 40) + "\".");
            }
            EXPECT_EQ(app.read("temp/kcalc$.out"), "results\r\n");
            EXPECT_EQ(app.read("temp/Kcalc$.flt"), "comfort\r\n");
        }
        // Whole, the set comes back and its charts take its own units.
        app.write("sets/whole.ot1", whole);
        EXPECT_NO_THROW(results::retrieveOutputSet(app.path(), folder + "/whole.ot1", open));
        EXPECT_EQ(results::readBreakdownChart(app.resultsPath()).unitSystem, run.unitSystem);
        app.write("temp/kcalc$.out", "results\r\n");
        app.write("temp/Kcalc$.flt", "comfort\r\n");
    }
}

// The charts read the results in temp the same way: results whose units line is out of place are
// a results file of the wrong format, named with its line, never figures in the other units.
TEST(ReportUnits, TheChartsRefuseResultsWhoseUnitsLineIsOutOfPlace)
{
    ResultsApp app;
    for (const SavedRun& run : savedRuns) {
        SCOPED_TRACE(run.name);
        const std::string whole = savedRun(run.name);
        const std::size_t unitsLine = weatherLineIndex(splitLines(whole)) + 14;
        for (const Damage& damage : damagedCopies(whole)) {
            SCOPED_TRACE(damage.what);
            app.write("temp/kcalc$.out", damage.bytes);
            results::ReportCursor cursor = results::ReportCursor::open(app.resultsPath());
            try {
                results::readReportUnits(cursor);
                ADD_FAILURE() << "read";
            } catch (const FileError& error) {
                EXPECT_EQ(error.number, error_number::pastEndOfFile);
                EXPECT_EQ(std::string(error.what()).rfind(app.resultsPath() + ", line " + std::to_string(unitsLine) +
                                                              ": " + unitsExpected,
                                                          0),
                          0u)
                    << error.what();
            }
            EXPECT_THROW(results::readBreakdownChart(app.resultsPath()), FileError);
        }
        app.write("temp/kcalc$.out", whole);
        results::ReportCursor cursor = results::ReportCursor::open(app.resultsPath());
        EXPECT_EQ(results::readReportUnits(cursor), run.unitSystem);
    }
}

}  // namespace
}  // namespace haldrix::test
