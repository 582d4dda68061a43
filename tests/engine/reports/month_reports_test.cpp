// The month close's report lines: the section III month row by its columns in I-P and SI units,
// the progress-log lines, and the comfort report's zone blocks and cumulative averages.
#include "blocks/run_state.h"
#include "reports/comfort_report.h"
#include "reports/monthly_summary.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tarv {
namespace {

using testsupport::columns;
using testsupport::linesOf;

// A run state whose report files are open in a scratch folder.
class MonthReports : public ::testing::Test {
protected:
    void SetUp() override
    {
        run_->files.simReport().openNew((dir_ / "Sim$.out").string());
        run_->files.monitor().openNew((dir_ / "Monitor.txt").string());
        run_->files.comfortReport().openNew((dir_ / "Kcalc$.flt").string());
        run_->runctl.UNITWD = "IP";
        run_->proj.FLAREA = 1000.0f;
        run_->bldg.NZONE = 1;
        run_->bldg.ZID[1] = "1-2" + std::string(129, ' ');
        run_->bldg.ZNAME[1] = "Offices             ";
        LOADSV& s = run_->loads;
        s.MHTEN = 12.34f;
        s.MSHF = 0.25f;
        s.MHWEN = 2.0f;
        s.MCLKWH = 1235.0f;
        s.MFNKWH = 50.0f;
        s.MLAKWH = 300.0f;
        s.MCMPHR = 12.75f;
        s.MSYSHR = 300.5f;
        s.MGAS = 5.0f;
        s.MGSCST = 40.0f;
        s.MPKEL = 150.0f;
        s.MELKWH = 450.0f;
        s.MELCST = 745.0f;
        s.MBILL = 785.0f;
        s.MCSTPA = 0.5f;
        s.ICOMLO = 68;
        s.ICOMHI = 79;
    }
    std::string read(const char* name)
    {
        run_->files.closeAll();
        return testsupport::readFile(dir_ / name);
    }
    LOADSV& s() { return run_->loads; }

    testsupport::ScratchFolder dir_{"engine-month-reports"};
    std::unique_ptr<RunState> run_ = std::make_unique<RunState>();
};

struct RowField {
    int first, last;
    const char* ip;
    const char* si;
};

TEST_F(MonthReports, MonthRowFieldsInTheirColumns)
{
    const RowField fields[] = {
        {1, 3, "MAR", "MAR"},           {4, 12, "     12.3", "     13.0"},  {13, 21, "     0.25", "     0.25"},
        {22, 30, "      2.0", "      2.1"}, {31, 39, "    1235.", "    1235."}, {40, 48, "      50.", "      50."},
        {49, 57, "     300.", "     300."}, {58, 64, "     12", "     12"},   {65, 71, "    300", "    300"},
        {72, 79, "      5.", "      5."},  {80, 87, "     40.", "     40."},   {88, 94, "  150.0", "  150.0"},
        {95, 103, "     450.", "     450."}, {104, 112, "     745.", "     745."}, {113, 121, "     785.", "     785."},
        {122, 128, "   0.50", "   5.38"}};
    writeMonthlySummaryRow(*run_, 3);
    run_->runctl.UNITWD = "SI";
    writeMonthlySummaryRow(*run_, 3);
    const auto lines = linesOf(read("Sim$.out"));
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines)
        EXPECT_EQ(line.size(), 128u) << line;
    for (const RowField& f : fields) {
        EXPECT_EQ(columns(lines[0], f.first, f.last), f.ip) << "I-P columns " << f.first << "-" << f.last;
        EXPECT_EQ(columns(lines[1], f.first, f.last), f.si) << "SI columns " << f.first << "-" << f.last;
    }
}

// A value too wide for its field prints as the field's overflow mark after the blank that
// separates it from the field before: a peak demand of 95194.9 kW no longer runs into a gas cost
// of $1 as "1.95194.9".
TEST_F(MonthReports, AnOverWideValueKeepsTheBlankBeforeItsField)
{
    s().MGSCST = 1.4f;
    s().MPKEL = 95194.9f;
    s().MFNKWH = 12345678.0f;  // fills F9.0 whole
    s().MSYSHR = 1234567.0f;
    s().MBILL = 123456789.0f;
    writeMonthlySummaryRow(*run_, 4);
    const auto lines = linesOf(read("Sim$.out"));
    ASSERT_EQ(lines.size(), 1u);
    struct Fields {
        int first, last;
        const char* text;  // the field before and the over-wide one
    };
    const Fields fields[] = {
        {80, 94, "      1. ******"},
        {31, 48, "    1235. ********"},
        {58, 71, "     12 ******"},
        {104, 121, "     745. ********"},
    };
    for (const Fields& f : fields)
        EXPECT_EQ(columns(lines[0], f.first, f.last), f.text) << "columns " << f.first << "-" << f.last;
}

TEST_F(MonthReports, NoFloorAreaPrintsNoCostPerArea)
{
    run_->proj.FLAREA = 0.0f;
    s().MCSTPA = 0.0f;
    writeMonthlySummaryRow(*run_, 12);
    const auto lines = linesOf(read("Sim$.out"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(columns(lines[0], 113, 128), "     785.    n/a");
}

TEST_F(MonthReports, ProgressLogLines)
{
    s().SYSCAP = 24000.0f;
    s().EERSUM = 10.25f;
    writeMonthEfficiencyLine(*run_, true);
    writeMonthEfficiencyLine(*run_, false);
    writeMonthCompleted(*run_, 7);
    EXPECT_EQ(read("Monitor.txt"),
              "  ckWh,TempSys,comphr,EERave =      1235.0    24000.0       12.8       10.3\r\n"
              "  ckWh,TempSys,comphr,EERave =      1235.0    24000.0       12.8        n/a\r\n"
              "                                JUL Completed.\r\n");
}

TEST_F(MonthReports, ZoneBlocksOnlyInReportMonthsWithAFormFeedAfterJanuary)
{
    for (int month : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
        writeComfortZoneBlocks(*run_, month);
    const std::string text = read("Kcalc$.flt");
    std::size_t blocks = 0;
    for (std::size_t at = text.find("*** COMFORT CONDITIONS FOR "); at != std::string::npos;
         at = text.find("*** COMFORT CONDITIONS FOR ", at + 1))
        ++blocks;
    EXPECT_EQ(blocks, 4u);
    for (const char* month : {"JAN", "APR", "JUL", "OCT"})
        EXPECT_NE(text.find(std::string("*** COMFORT CONDITIONS FOR ") + month + " ***"), std::string::npos) << month;
    const auto lines = linesOf(text);
    EXPECT_EQ(lines[0].substr(0, 12), "*** PROJECT:");  // January's page needs no form feed
    int formFeeds = 0;
    for (const std::string& line : lines)
        formFeeds += line == "\f" ? 1 : 0;
    EXPECT_EQ(formFeeds, 3);
}

TEST_F(MonthReports, ZoneBlockLayout)
{
    for (int h = 1; h <= kHoursPerDay; ++h) {
        s().HOTDB[h] = 95.0f;
        s().HOTTZ[1][h] = 80.0f;
        s().HOTRH[1][h] = 55.4f;
        s().COLDDB[h] = 32.0f;
    }
    s().HOTDB[2] = 101.4f;  // three digits: they stand where F4.0 puts them, apart from the 95
    s().ZCOLDH[1] = 10.0f;
    s().ZCOMFH[1] = 20.0f;
    s().ZHOTH[1] = 10.0f;
    writeComfortZoneBlocks(*run_, 4);
    run_->runctl.UNITWD = "SI";
    s().ICOMLO = 20;
    s().ICOMHI = 26;
    s().ZCOLDH[1] = s().ZCOMFH[1] = s().ZHOTH[1] = 0.0f;
    writeComfortZoneBlocks(*run_, 7);
    const auto lines = linesOf(read("Kcalc$.flt"));
    ASSERT_EQ(lines.size(), 1u + 6 + 5 + 16 + 1 + 6 + 5 + 16);
    EXPECT_EQ(lines[0], "\f");
    EXPECT_EQ(lines[7], "    Floating space temperatures and comfort conditions:");
    EXPECT_EQ(lines[9], "*** COMFORT CONDITIONS FOR APR ***");
    EXPECT_EQ(lines[11].substr(0, 17), " Time=      1   2");
    EXPECT_EQ(lines[11].size(), 105u);
    const int block = 12;
    EXPECT_EQ(lines[block], "");
    EXPECT_EQ(lines[block + 1],
              " ZONE1-2   - Temperatures and Relative Humidities:  [ Offices             ]");
    EXPECT_EQ(lines[block + 2], " HOTTEST Day This Month:");
    EXPECT_EQ(lines[block + 3].substr(0, 18), "  Outdoor= 95 101 ");
    EXPECT_EQ(lines[block + 3].size(), 106u);
    EXPECT_EQ(lines[block + 4].substr(0, 14), "  Indoor = 80 ");
    EXPECT_EQ(lines[block + 7].substr(0, 14), "  Room RH= 55 ");
    EXPECT_EQ(lines[block + 8], " COLDEST Day This Month:");
    EXPECT_EQ(lines[block + 14],
              " COMFORT Criteria:              Cold(<68) ---- Comfortable(68-79) ---- Hot(>79)<---(Operative Temperature)");
    EXPECT_EQ(lines[block + 15], "         Hrs This Month          10.( 25%)          20.( 50%)          10.( 25%)"
                                 "   (   40. Occupied Hours)");
    // The SI block: degC rows, degC limits, and no percents without occupied hours.
    const int si = block + 16 + 1 + 6 + 5;
    EXPECT_EQ(lines[si + 3].substr(0, 18), "  Outdoor= 35  39 ");
    EXPECT_EQ(lines[si + 4].substr(0, 14), "  Indoor = 27 ");
    EXPECT_EQ(lines[si + 7].substr(0, 14), "  Room RH= 55 ");
    EXPECT_EQ(lines[si + 9].substr(0, 14), "  Outdoor=  0 ");
    EXPECT_EQ(columns(lines[si + 14], 33, 78), "Cold(<20) ---- Comfortable(20-26) ---- Hot(>26");
    EXPECT_EQ(lines[si + 15], "         Hrs This Month           0.(n/a%)           0.(n/a%)           0.(n/a%)"
                              "   (    0. Occupied Hours)");
    EXPECT_EQ(s().HOTTZ[1][1], 80.0f);  // the stored rows stay degF
}

TEST_F(MonthReports, AverageBlockWithDegreeHoursPerKelvinInSi)
{
    s().AVCLDH = 30.0f;
    s().AVCMFH = 60.0f;
    s().AVHOTH = 10.0f;
    s().AVCLDD = 18.0f;
    s().AVHOTD = 36.0f;
    s().AVDISD = 54.0f;
    writeComfortAverages(*run_, 2);
    run_->runctl.UNITWD = "SI";
    writeComfortAverages(*run_, 3);
    const auto lines = linesOf(read("Kcalc$.flt"));
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], " AVERAGE Indoor Comfort Conditions For All Zones ThroughFEB:");
    EXPECT_EQ(lines[2], "  Cumulative Hours This Year:   Cold(<68) ---- Comfortable(68-79) ---- Hot(>79)<---(Operative"
                        " Temperature)");
    EXPECT_EQ(lines[3], "                                 30.( 30%)          60.( 60%)          10.( 10%)   (  100."
                        " Occupied Hours)");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "  Cumulative Degree-Hours:      Too Cold(<68) -- Too Hot(>79) -- Total Discomfort");
    EXPECT_EQ(lines[6], "                                       18.              36.              54.");
    EXPECT_EQ(lines[13], "                                       10.              20.              30.");
}

}  // namespace
}  // namespace tarv
