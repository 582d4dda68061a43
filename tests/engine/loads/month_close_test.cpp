// The day and month close of the load state: peak-day profiles, month totals in report units,
// the stepped demand charge, the year's sums, the season averages and the comfort averages.
#include "blocks/run_state.h"
#include "loads/day_close.h"
#include "loads/month_close.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarv {
namespace {

// Cumulative steps: the first 100 kW at 5, the next 100 at 4, and, as the cases show, any kW above
// 200 also at the last rate of 4.
ECON twoSteps()
{
    ECON e;
    e.NDSTEP = 2;
    e.DSTEP[1] = 100.0f;  // cumulative limits after the set-up: 100 kW, then 200 kW
    e.DSTEP[2] = 200.0f;
    e.DRATE[1] = 5.0f;
    e.DRATE[2] = 4.0f;
    return e;
}

struct DemandCase {
    float peak;
    float charge;
};

class DemandCharges : public ::testing::TestWithParam<DemandCase> {};

TEST_P(DemandCharges, PriceEachStepAndTheLastAboveItsLimit)
{
    EXPECT_FLOAT_EQ(demandCharge(twoSteps(), GetParam().peak), GetParam().charge);
}

// 150 kW gives 100 x 5 + 50 x 4 = 700; 250 kW gives 500 + 400 + 50 x 4 = 1100; 100 and 200 kW end
// on a limit (500, 900); a zero peak costs nothing.
INSTANTIATE_TEST_SUITE_P(TwoSteps, DemandCharges,
                         ::testing::Values(DemandCase{150.0f, 700.0f}, DemandCase{250.0f, 1100.0f},
                                           DemandCase{100.0f, 500.0f}, DemandCase{0.0f, 0.0f},
                                           DemandCase{200.0f, 900.0f}));

// Tests rely on fields not set here, such as econ's demand steps, starting at zero.
class MonthClose : public ::testing::Test {
protected:
    void SetUp() override
    {
        run_->bldg.NZONE = 2;
        run_->proj.FLAREA = 1000.0f;
        s().HRWGHT = 1.0f;
        s().ELRATE = 0.1f;
        s().GSRATE = 8.0f;
        // Raw accumulators: the expected values show heat loads divided by a million and hot water
        // and gas by a thousand.
        s().MHTLD = 3.0e6f;
        s().MSOLHT = 1.0e6f;
        s().MHTEN = 4.0e6f;
        s().MHWEN = 2000.0f;
        s().MGAS = 5000.0f;
        // The month's 450 kWh is 100 + 300 + 50; the cooling kWh below is not added to it.
        s().MELKWH = 100.0f;
        s().MLAKWH = 300.0f;
        s().MFNKWH = 50.0f;
        s().MCLKWH = 1234.5f;
        s().MCMPHR = 12.75f;
        s().MSYSHR = 300.5f;
        s().MPKEL = 150.0f;
        s().EERSUM = 30.0f;
        s().EERCNT = 3;
    }
    LOADSV& s() { return run_->loads; }
    std::unique_ptr<RunState> run_ = std::make_unique<RunState>();
};

TEST_F(MonthClose, TotalsInReportUnitsAndPricedWithoutDemandSteps)
{
    EXPECT_TRUE(closeMonthTotals(*run_));
    EXPECT_FLOAT_EQ(s().MHTLD, 3.0f);
    EXPECT_FLOAT_EQ(s().MHTEN, 4.0f);
    EXPECT_FLOAT_EQ(s().MHWEN, 2.0f);
    EXPECT_FLOAT_EQ(s().MGAS, 5.0f);
    EXPECT_FLOAT_EQ(s().MGSCST, 40.0f);
    EXPECT_FLOAT_EQ(s().MELKWH, 450.0f);
    EXPECT_EQ(s().MDEMCH, 0.0f);
    // 450 kWh x 0.1 = 45 without demand steps; adding the gas cost of 5 x 8 = 40 gives a bill of
    // 85, and 85 over 1,000 ft2 gives 0.085.
    EXPECT_FLOAT_EQ(s().MELCST, 45.0f);
    EXPECT_FLOAT_EQ(s().MBILL, 85.0f);
    EXPECT_FLOAT_EQ(s().MCSTPA, 0.085f);
    // 1.0e6 of solar heat against 4.0e6 gives 0.25.
    EXPECT_FLOAT_EQ(s().MSHF, 0.25f);
    EXPECT_FLOAT_EQ(s().EERSUM, 10.0f);
    EXPECT_EQ(s().EERCNT, 0);
    EXPECT_EQ(s().MCLKWH, 1235.0f);  // rounded half up
    EXPECT_EQ(s().MCMPHR, 12.75f);   // the row truncates, the year adds the fraction

    s().YCLKWH = 1234.5f;
    carryMonthIntoYear(*run_);
    EXPECT_EQ(s().EERSUM, 0.0f);
    EXPECT_FLOAT_EQ(s().YELCST, 45.0f);
    EXPECT_FLOAT_EQ(s().YCMPHR, 12.75f);
    EXPECT_FLOAT_EQ(s().YSYSHR, 300.5f);
    EXPECT_FLOAT_EQ(s().YPKSUM, 150.0f);
    EXPECT_EQ(s().YDEMCH, 0.0f);
    EXPECT_EQ(s().YCLKWH, 1234.5f);  // the hourly sum, not the rounded month
}

TEST_F(MonthClose, DemandChargeJoinsTheElectricityCostAndTheYear)
{
    run_->econ = twoSteps();
    // The peak of 150 kW costs 700, the electricity cost becomes 45 + 700, and the year's demand
    // charge grows in the month close itself, without carryMonthIntoYear.
    closeMonthTotals(*run_);
    EXPECT_FLOAT_EQ(s().MDEMCH, 700.0f);
    EXPECT_FLOAT_EQ(s().MELCST, 745.0f);
    EXPECT_FLOAT_EQ(s().YDEMCH, 700.0f);
}

TEST_F(MonthClose, DivisionsWithoutValueLeaveZero)
{
    run_->proj.FLAREA = 0.0f;
    s().EERCNT = 0;
    s().MHTLD = 0.0f;
    // Floor area, efficiency count and heating load all zero: the close returns false and each
    // quotient stays zero.
    EXPECT_FALSE(closeMonthTotals(*run_));
    EXPECT_EQ(s().MCSTPA, 0.0f);
    EXPECT_EQ(s().EERSUM, 0.0f);
    EXPECT_EQ(s().MSHF, 0.0f);
}

TEST_F(MonthClose, SeasonsCloseAtTheirLastMonthOrAtTheRunEnd)
{
    run_->runctl.IEND = 365;
    run_->wxhour.JDAY = 59;  // end of February: no close
    s().NHSEAS = 48;
    s().SEASPR[5][1][1] = 96000.0f;
    s().SEASPR[5][3][1] = 20.0f;
    closeSeasonIfEnding(*run_, 2);
    EXPECT_EQ(s().NHSEAS, 48);
    EXPECT_EQ(s().SEASPR[5][1][1], 96000.0f);

    closeSeasonIfEnding(*run_, 3);  // two days of hours: kinds 1-2 kBtu/h, kinds 3-4 kW per hour
    EXPECT_EQ(s().NHSEAS, 0);
    // NHSEAS 48 is two days: 96000 / 2 / 1000 = 48 and 20 / 2 = 10.
    EXPECT_FLOAT_EQ(s().SEASPR[5][1][1], 48.0f);
    EXPECT_FLOAT_EQ(s().SEASPR[5][3][1], 10.0f);

    run_->runctl.IEND = 140;  // a run that ends in May closes season 2 there
    run_->wxhour.JDAY = 140;
    s().NHSEAS = 10;  // fewer than 24 hours: the divisor is raised to 1
    s().SEASPR[1][3][2] = 3.0f;
    // 10 hours are under one day, so 3.0 / 1 stays 3.0.
    closeSeasonIfEnding(*run_, 5);
    EXPECT_EQ(s().NHSEAS, 0);
    EXPECT_FLOAT_EQ(s().SEASPR[1][3][2], 3.0f);
}

TEST_F(MonthClose, ComfortAveragesWeighEveryZoneEqually)
{
    s().ZCOLDH[1] = 10.0f;
    s().ZCOMFH[1] = 20.0f;
    s().ZHOTH[2] = 30.0f;
    s().ZCOLDD[1] = 4.0f;
    s().ZHOTD[2] = 6.0f;
    // Two calls show each one adds the zone mean: (10 + 0) / 2 = 5 per call, so 10.
    addComfortAverages(*run_);
    addComfortAverages(*run_);
    EXPECT_FLOAT_EQ(s().AVCLDH, 10.0f);
    EXPECT_FLOAT_EQ(s().AVCMFH, 20.0f);
    EXPECT_FLOAT_EQ(s().AVHOTH, 30.0f);
    EXPECT_FLOAT_EQ(s().AVCLDD, 4.0f);
    EXPECT_FLOAT_EQ(s().AVHOTD, 6.0f);
    // Discomfort days add cold and hot days: 4 / 2 + 6 / 2 = 5 per call.
    EXPECT_FLOAT_EQ(s().AVDISD, 10.0f);
}

TEST(DayClose, KeepsThePeakDayProfilesOfTheSeasonThatPeaked)
{
    auto run = std::make_unique<RunState>();
    LOADSV& s = run->loads;
    run->runctl.MONUSE[4] = 0;
    s.HRWGHT = 0.5f;
    // The day's 8 kWh weighted by 0.5 gives the month 4.
    s.OLTKWH = 8.0f;
    for (int h = 1; h <= kHoursPerDay; ++h) {
        s.DAYELS[h] = static_cast<float>(h);
        s.DAYGSS[h] = 2.0f * h;
        s.DAYELW[h] = 3.0f * h;
        s.DAYGSW[h] = 4.0f * h;
    }
    // Only the season flagged as peaking has its profiles copied, and its flag is cleared.
    s.NEWSPK = 1;
    closeDay(*run, 4);
    EXPECT_EQ(s.NOUSE, 1);
    EXPECT_FLOAT_EQ(s.MOLKWH, 4.0f);
    EXPECT_EQ(s.NEWSPK, 0);
    EXPECT_EQ(s.PKDELS[24], 24.0f);
    EXPECT_EQ(s.PKDGSS[1], 2.0f);
    EXPECT_EQ(s.PKDELW[24], 0.0f);  // no winter peak this day

    s.NEWWPK = 1;
    s.DAYELS[24] = 99.0f;
    closeDay(*run, 5);
    EXPECT_EQ(s.NOUSE, 0);
    EXPECT_EQ(s.NEWWPK, 0);
    EXPECT_EQ(s.PKDELW[24], 72.0f);
    EXPECT_EQ(s.PKDGSW[2], 8.0f);
    EXPECT_EQ(s.PKDELS[24], 24.0f);  // the summer profile stays the earlier day's
}

}  // namespace
}  // namespace tarv
