// The building's hour totals: demand, month sums, and the recognition of the peak hours.
#include "blocks/run_state.h"
#include "loads/building_totals.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarv {
namespace {

class HourTotals : public ::testing::Test {
protected:
    void SetUp() override
    {
        run_->bldg.NZONE = 1;
        run_->peaks.TMINYR = 999.0f;
        s().HRWGHT = 0.9f;
        s().ISEASN = 1;
        s().MONTH = 1;
        s().IDM = 5;
    }
    LOADSV& s() { return run_->loads; }
    // One hour with the given building cooling load and outdoor dry bulb at hour of day `h`.
    void closeHour(int h, float coolingLoad, float dryBulb)
    {
        s().IHR = h;
        s().HRCLLD = coolingLoad;
        s().TZMEAN = 70.0f;
        s().HRELEC = 0.0f;
        run_->wxhour.DB = dryBulb;
        closeHourTotals(*run_);
    }

    std::unique_ptr<RunState> run_ = std::make_unique<RunState>();
};

TEST_F(HourTotals, SummerPeakHours)
{
    closeHour(11, 1000.0f, 90.0f);  // the first hour with a cooling load is the peak
    EXPECT_EQ(s().PKCLLD, 1000.0f);
    EXPECT_EQ(run_->peaks.HPKS, 11);
    EXPECT_EQ(run_->texts.AMPMS, "A.M.");
    EXPECT_FLOAT_EQ(s().MCMPHR, 0.9f);
    closeHour(12, 1000.0f, 91.0f);  // equal: no new peak, the compressor hours still grow
    EXPECT_EQ(run_->peaks.HPKS, 11);
    EXPECT_FLOAT_EQ(s().MCMPHR, 1.8f);
    closeHour(12, 2000.0f, 92.0f);
    EXPECT_EQ(run_->peaks.HPKS, 12);
    EXPECT_EQ(run_->texts.AMPMS, "P.M.");
    EXPECT_EQ(s().PKCLDB, 92.0f);
    closeHour(24, 3000.0f, 80.0f);
    EXPECT_EQ(run_->peaks.HPKS, 12);
    EXPECT_EQ(run_->texts.AMPMS, "P.M.");
    EXPECT_EQ(run_->peaks.DPKS, 5);
    EXPECT_EQ(run_->peaks.MPKS, 1);
    closeHour(15, 500.0f, 70.0f);
    EXPECT_FLOAT_EQ(s().MCMPHR, 0.9f + 0.9f + 0.9f + 0.9f + 0.9f * 500.0f / 3000.0f);
}

TEST_F(HourTotals, WinterPeakIsTheColdestHourWithoutCooling)
{
    s().HRHTDS = -5000.0f;
    s().HRCOMP[kWalls] = -3000.0f;
    s().HRCOMP[kPeopleLatent] = 400.0f;
    closeHour(7, 0.0f, 10.0f);  // a winter peak even though no zone needs heat
    EXPECT_EQ(run_->peaks.TMINYR, 10.0f);
    EXPECT_EQ(s().PKHTLD, -5000.0f);
    EXPECT_EQ(run_->peaks.HTMIN, 7);
    EXPECT_EQ(run_->texts.AMPMW, "A.M.");
    EXPECT_EQ(run_->peaks.MWDES, 1);
    EXPECT_FLOAT_EQ(s().PKHCMP[kWalls], -3.0f);
    EXPECT_EQ(s().PKHCMP[kPeopleLatent], 0.0f);
    closeHour(13, 100.0f, 5.0f);  // an hour with cooling is no winter peak
    EXPECT_EQ(run_->peaks.TMINYR, 10.0f);
    closeHour(18, 0.0f, 4.0f);
    EXPECT_EQ(run_->peaks.HTMIN, 6);
    EXPECT_EQ(run_->texts.AMPMW, "P.M.");
}

TEST_F(HourTotals, DemandAndMonthSums)
{
    s().HRFAN = 2.0f;
    s().HRLTEQ = 10.0f;
    s().HRAIR = 0.1f;  // not above 0.1: no system hour
    closeHour(14, 0.0f, 60.0f);
    EXPECT_FLOAT_EQ(s().HRELEC, 12.0f);
    EXPECT_FLOAT_EQ(s().MPKEL, 12.0f);
    EXPECT_FLOAT_EQ(s().YPKEL, 12.0f);
    EXPECT_FLOAT_EQ(s().DAYELS[14], 12.0f);
    EXPECT_FLOAT_EQ(s().DAYELW[14], 12.0f);
    EXPECT_FLOAT_EQ(s().MSYSHR, 0.0f);
    EXPECT_FLOAT_EQ(s().MLAKWH, 9.0f);
    EXPECT_FLOAT_EQ(s().HRCOMP[kLightsEquipment], 0.0f);  // a winter peak hour zeroes it
    EXPECT_FLOAT_EQ(s().SEASPR[14][4][1], 12.0f);
    EXPECT_EQ(s().NHSEAS, 1);
    s().HRAIR = 0.2f;
    s().HRLTEQ = 1.0f;
    s().NOUSE = 1;
    s().MPKEL = 0.0f;  // a new month starts its peak again
    closeHour(15, 0.0f, 61.0f);
    EXPECT_FLOAT_EQ(s().MPKEL, 3.0f);
    EXPECT_FLOAT_EQ(s().YPKEL, 12.0f);  // the year's peak never falls
    EXPECT_FLOAT_EQ(s().MSYSHR, 0.9f);
    EXPECT_FLOAT_EQ(s().MLAKWH, 9.0f);  // a month without use gains adds none
    EXPECT_FLOAT_EQ(s().HRCOMP[kLightsEquipment], 3413.0f);
}

}  // namespace
}  // namespace tarv
