// The hour set-up: film values, infiltration factor, history slot, month change and hour weight.
#include "load_hour_fixture.h"
#include "loads/hour_setup.h"

#include <gtest/gtest.h>

namespace tarv {
namespace {

using namespace projecttest;
using loadtest::nightWeather;

class HourSetUp : public loadtest::LoadProject {
protected:
    void SetUp() override
    {
        Project p;
        p.occupiedDays = 5.0f;
        p.holidays = 10.0f;
        p.zones.push_back(box(400.0f, 100.0f, 0.5f));
        setUpProject(p);
    }
    void hour(int month = 1) { startHour(run(), month, 1.0f, 1); }
};

TEST_F(HourSetUp, CalmAirAtTheZoneTemperature)
{
    nightWeather(run().wxhour, state().TZMEAN);
    hour();
    EXPECT_FLOAT_EQ(state().FINF, 0.25f);
    EXPECT_FLOAT_EQ(state().ROUTO, 1.0f / 1.45f);
    EXPECT_FLOAT_EQ(state().ROUTG, 1.0f / 1.9f);
    EXPECT_FLOAT_EQ(state().GINFR, 1.46f / (1.9f + 1.46f));
    // The factor uses the mean zone temperature the previous hour left.
    const float mean = state().TZMEAN;
    nightWeather(run().wxhour, mean + 10.0f, 2);
    run().wxhour.WV = 10.0f;
    hour();
    EXPECT_FLOAT_EQ(state().FINF, 0.25f + 0.02165f * 10.0f + 0.00833f * 10.0f);
}

TEST_F(HourSetUp, HistorySlotRunsRoundTheClock)
{
    EXPECT_EQ(state().IHIS, 0);
    for (int h = 1; h <= 50; ++h) {
        nightWeather(run().wxhour, 40.0f, (h - 1) % 24 + 1);
        hour(1 + h / 30);
        EXPECT_EQ(state().IHIS, (h - 1) % 24 + 1);
    }
}

TEST_F(HourSetUp, MonthChangeAndHourWeight)
{
    // The first hour starts a month even in mid-month; the day factor counts only then.
    nightWeather(run().wxhour, 40.0f);
    run().wxhour.DAYM = 15.0f;
    state().MHTLD = 5.0f;
    startHour(run(), 3, 1.0f, 1);
    const float weight = 1.0f - 10.0f / (5.0f * 52.0f);
    EXPECT_FLOAT_EQ(state().HRWGHT, weight);
    EXPECT_FLOAT_EQ(state().HRWGTM, weight / 1000000.0f);
    EXPECT_EQ(state().ISEASN, 1);
    EXPECT_EQ(state().MONPRV, 3);
    EXPECT_EQ(state().IDM, 15);
    EXPECT_EQ(state().MHTLD, 0.0f);  // the month's sums start again
    state().MHTLD = 5.0f;
    startHour(run(), 3, 2.0f, 1);
    EXPECT_EQ(state().MHTLD, 5.0f);
    EXPECT_FLOAT_EQ(state().HRWGHT, weight);
    const int seasons[13] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    for (int m = 4; m <= 12; ++m) {
        startHour(run(), m, 1.0f, 1);
        EXPECT_EQ(state().ISEASN, seasons[m]) << m;
    }
}

TEST_F(HourSetUp, SkippedMonthHasNoUseGains)
{
    run().runctl.MONUSE[2] = 0;
    nightWeather(run().wxhour, 40.0f, 12);
    startHour(run(), 2, 1.0f, 1);
    EXPECT_EQ(state().NOUSE, 1);
    startHour(run(), 3, 1.0f, 1);
    EXPECT_EQ(state().NOUSE, 0);
}

}  // namespace
}  // namespace tarv
