// The program that runs a sample project without a display (./run.sh on a machine without one).
#include "gui/results/engine_report_fixture.h"
#include "gui/support/app_copy.h"
#include "gui/support/sample_program.h"
#include "gui/support/stand_in_engine.h"

#include <gtest/gtest.h>

#include <string>

namespace haldrix {
namespace {

// Both the exit status and the printed text are checked, and the text is streamed with each
// failure so that a broken run shows what it printed.
TEST(RunSampleProgram, PrintsTheReportsAndWhatTheEngineReported)
{
    test::AppCopy app;
    const auto [output, status] = test::runSampleProgram(app.path());
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Simulation Completed at "), std::string::npos) << output;
    // The output names the report it read as a full path: kcalc$.out in the copy's temp folder.
    EXPECT_NE(output.find(app.file("temp") + "/kcalc$.out"), std::string::npos) << output;
    EXPECT_NE(output.find("Annual site energy by end use (MBtu):"), std::string::npos) << output;
    EXPECT_NE(output.find("Utility bill for the year:"), std::string::npos) << output;
    // Besides the printed summary, the report file itself must hold the monthly summaries section.
    EXPECT_NE(app.read("temp/kcalc$.out").find("III.  M O N T H L Y   S U M M A R I E S"), std::string::npos);
}

TEST(RunSampleProgram, PrintsTheAnnualTotalsOfAWholeReport)
{
    test::AppCopy app;
    std::string report;
    // Each report line ends with CRLF, as the engine's own files do.
    for (const std::string& line : test::engineReportLines(test::sampleYear()))
        report += line + "\r\n";
    app.write("whole-report.txt", report);
    test::installStandInEngine(app.path(), std::string("cp ../whole-report.txt 'Sim$.out'\n") +
                                               "printf 'WEATHER\\r\\n' > 'Kcalc$.wth'\n"
                                               "printf 'IX. COMFORT\\r\\n' > 'Kcalc$.flt'\n"
                                               "printf '  $$ Program ended successfully $$\\r\\n' > Monitor.txt\n");
    const auto [output, status] = test::runSampleProgram(app.path());
    EXPECT_EQ(status, 0) << output;
    // The totals printed from the whole report must include the space heating line and the site
    // EUI.
    EXPECT_NE(output.find("Annual site energy by end use (MBtu):"), std::string::npos) << output;
    EXPECT_NE(output.find("Space heating"), std::string::npos) << output;
    EXPECT_NE(output.find("Utility bill for the year:"), std::string::npos) << output;
    EXPECT_NE(output.find("Site EUI:"), std::string::npos) << output;
}

TEST(RunSampleProgram, AFailedRunEndsWithAStatus)
{
    test::AppCopy app;
    test::installStandInEngine(app.path(), test::weatherFailureEngine());
    const auto [output, status] = test::runSampleProgram(app.path());
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("The run did not complete"), std::string::npos) << output;
}

}  // namespace
}  // namespace haldrix
