#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "io/engine_stop.h"
#include "numerics/psychrometrics.h"
#include "numerics/solar.h"
#include "support/files.h"
#include "support/scratch_folder.h"
#include "weather/synthetic_weather.h"

namespace tarv {
namespace {

namespace fs = std::filesystem;

// The folder of the test day sequences (tests/fixtures/engine-numerics/weather).
std::string sequenceFixtures()
{
    testsupport::fixtureFile("engine-numerics/weather/Sequence-Normal.txt");
    testsupport::fixtureFile("engine-numerics/weather/Sequence-LeapYr.txt");
    return std::string(FIXTURE_DIR) + "/engine-numerics";
}

// Monthly statistics of a warm humid site (inch-pound units).
std::array<MonthStatistics, 12> warmSite()
{
    const float tavg[12] = {68, 69, 72, 75, 78, 81, 83, 83, 82, 79, 74, 70};
    const float tmax[12] = {76, 77, 80, 83, 86, 89, 90, 90, 89, 86, 82, 78};
    const float dp[12] = {57, 57, 60, 62, 67, 71, 72, 73, 72, 68, 63, 58};
    const float sol[12] = {1130, 1370, 1640, 1880, 1890, 1780, 1820, 1730, 1560, 1410, 1190, 1070};
    std::array<MonthStatistics, 12> s{};
    for (int m = 0; m < 12; ++m)
        s[m] = {tavg[m], 4.5f, tmax[m], 4.0f, dp[m], 5.0f, sol[m], 9.0f};
    return s;
}

// A scratch folder with an empty "weather" folder for day sequence files.
struct TempFolder {
    testsupport::ScratchFolder folder{"engine-synthetic-weather"};
    const fs::path& path = folder.path();
    TempFolder() { fs::create_directories(path / "weather"); }
    void write(const std::string& name, const std::string& text) const { folder.write("weather/" + name, text); }
};

std::string normalRows(int days, const std::string& row = "16 16 16 16 16\r\n")
{
    std::string text;
    for (int d = 0; d < days; ++d)
        text += row;
    return text;
}

TEST(SyntheticWeather, DeviateTablesAsPublished)
{
    struct Case {
        int days, slot;
        float value;
    };
    const Case cases[] = {
        {31, 1, -2.11f}, {31, 2, -1.7f},   {31, 3, -1.401f}, {31, 16, 0.0f},   {31, 31, 2.11f},
        {30, 2, -1.65f}, {30, 15, -0.042f}, {30, 30, 2.11f},  {29, 2, -1.805f}, {29, 8, -0.675f},
        {29, 9, -0.555f}, {29, 29, 2.11f}, {28, 5, -0.968f}, {28, 10, -0.435f}, {28, 28, 2.11f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(deviateTable(c.days)[c.slot - 1], c.value) << c.days << " " << c.slot;
    for (int n = 28; n <= 31; ++n)
        for (int k = 1; k <= n; ++k)
            EXPECT_FLOAT_EQ(deviateTable(n)[k - 1], -deviateTable(n)[n - k]) << n << " " << k;
    EXPECT_EQ(deviateTable(27), nullptr);
}

TEST(SyntheticWeather, ShortMonthsKeepThePreviousMonthsTail)
{
    SyntheticWeatherState s;
    syntheticMonthStep(s, 31);
    syntheticMonthStep(s, 28);
    EXPECT_FLOAT_EQ(s.Z[27], 2.11f);
    EXPECT_FLOAT_EQ(s.Z[28], 1.401f);  // February 29 to 31 take January's deviates
    EXPECT_FLOAT_EQ(s.Z[29], 1.7f);
    EXPECT_FLOAT_EQ(s.Z[30], 2.11f);
    syntheticMonthStep(s, 31);
    syntheticMonthStep(s, 30);
    EXPECT_FLOAT_EQ(s.Z[29], 2.11f);
    EXPECT_FLOAT_EQ(s.Z[30], 2.11f);
    EXPECT_THROW(syntheticMonthStep(s, 32), EngineStop);
}

TEST(SyntheticWeather, ClearnessCurveChoice)
{
    struct Case {
        float ktm;
        int order;
        float expected;
    };
    const float x = 10.0f / 30.0f;  // order number 11
    const Case cases[] = {
        {0.5f, 11, clearnessCurve(4, x)},
        {0.45f, 11, (clearnessCurve(3, x) + clearnessCurve(4, x)) / 2.0f},
        {0.8f, 11, clearnessCurve(7, x)},
        {0.85f, 11, clearnessCurve(7, x)},
        {0.2f, 11, clearnessCurve(1, x)},
        {0.1f, 11, clearnessCurve(1, x) / 2.0f},
        {0.5f, 1, 0.0502f},
        {0.5f, 31, 0.0502f + 1.51222f - 1.47016f + 0.741052f},
    };
    int month = 0;
    for (const Case& c : cases) {
        SyntheticWeatherState s;
        EXPECT_NEAR(KTCURV(s, ++month, c.ktm, c.order), c.expected, 1e-5f) << c.ktm << " " << c.order;
    }
    // The curve pair is chosen once per month.
    SyntheticWeatherState s;
    KTCURV(s, 3, 0.5f, 11);
    EXPECT_NEAR(KTCURV(s, 3, 0.7f, 11), clearnessCurve(4, x), 1e-6f);
    EXPECT_NEAR(KTCURV(s, 4, 0.7f, 11), clearnessCurve(6, x), 1e-6f);
}

TEST(SyntheticWeather, SetupFindsDesignMonthsAndPressure)
{
    std::array<MonthStatistics, 12> stats = warmSite();
    stats[6].TMAX = stats[7].TMAX = 91.0f;  // tie: the later month is the hottest
    WXHOUR hour;
    SyntheticWeatherState s;
    syntheticWeatherSetup(s, stats, {96.0f, 60.0f, 45.0f}, 5000.0f, false, hour);
    EXPECT_NEAR(s.PB0, 24.889f, 0.001f);
    EXPECT_EQ(s.hottestMonth, 8);
    EXPECT_EQ(s.coldestMonth, 1);
    EXPECT_NEAR(s.DPD, 73.0f + 2.11f * 5.0f, 1e-4f);
    EXPECT_EQ(s.chainEvening, stats[0].DPAVG);

    // A design wet bulb of 65 F or more: the design pair's dew point may raise the cap on evening
    // dew points, never lower it below the statistics' own design dew point.
    SyntheticWeatherState humid;
    syntheticWeatherSetup(humid, stats, {92.0f, 77.0f, 45.0f}, 0.0f, false, hour);
    float db = 92.0f, wb = 77.0f, pb = 29.92f, dp = 0, pv = 0, w = 0, h = 0, v = 0, rh = 0;
    PSY1(db, wb, pb, dp, pv, w, h, v, rh);
    EXPECT_LT(dp, s.DPD);
    EXPECT_FLOAT_EQ(humid.DPD, s.DPD);
    EXPECT_FLOAT_EQ(hour.RH, rh);
    EXPECT_EQ(humid.DESTMP[1], 77.0f);
    SyntheticWeatherState muggy;
    syntheticWeatherSetup(muggy, stats, {96.0f, 88.0f, 45.0f}, 0.0f, false, hour);
    db = 96.0f, wb = 88.0f, pb = 29.92f;
    PSY1(db, wb, pb, dp, pv, w, h, v, rh);
    EXPECT_GT(dp, s.DPD);
    EXPECT_FLOAT_EQ(muggy.DPD, dp);
    EXPECT_EQ(muggy.DESTMP[1], 88.0f);
}

class StcurvTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stats = warmSite();
        syntheticWeatherSetup(s, stats, {93.0f, 65.0f, 48.0f}, 0.0f, false, hour);
        syntheticMonthStep(s, 31);
        s.sequenceLoaded = true;
    }
    SyntheticDay day(int month, std::array<int, 5> order)
    {
        for (int i = 0; i < 5; ++i)
            s.sequence[0][i] = static_cast<std::int8_t>(order[i]);
        return STCURV(s, stats[month - 1], 0.5f, month, 1);
    }
    std::array<MonthStatistics, 12> stats;
    SyntheticWeatherState s;
    WXHOUR hour;
};

TEST_F(StcurvTest, DesignBounds)
{
    ASSERT_EQ(s.hottestMonth, 8);
    ASSERT_EQ(s.coldestMonth, 1);
    // Order 31 of the hottest month: the summer design dry bulb, the design dew point at evening.
    const SyntheticDay hot = day(8, {31, 31, 31, 16, 16});
    EXPECT_EQ(hot.TX, 93.0f);
    EXPECT_EQ(hot.DPE, s.DPD);  // DESTMP 2 of exactly 65: no wet bulb test
    EXPECT_EQ(hot.DAYRNK, 31);
    // The same order in another month: the statistics, capped by the design dry bulb.
    const SyntheticDay june = day(6, {16, 20, 16, 16, 16});
    EXPECT_NEAR(june.TX, 89.0f + 4.0f * 0.33f, 1e-4f);
    // Orders 1 and 2 of the coldest month: the winter design dry bulb, rank 1.
    for (int order : {1, 2}) {
        const SyntheticDay cold = day(1, {order, 16, 16, 16, 16});
        EXPECT_EQ(cold.TN, 48.0f);
        EXPECT_EQ(cold.DAYRNK, 1);
    }
    // February orders 29 to 31 take January's deviates.
    syntheticMonthStep(s, 28);
    const SyntheticDay february = day(2, {16, 30, 16, 16, 16});
    EXPECT_NEAR(february.TX, 77.0f + 4.0f * 1.7f, 1e-4f);
    syntheticMonthStep(s, 31);
    const SyntheticDay third = day(1, {3, 16, 16, 16, 16});
    EXPECT_EQ(third.DAYRNK, 3);
    EXPECT_NEAR(third.TN, std::max(2.0f * (68.0f - 4.5f * 1.401f) - 76.0f, 48.0f), 1e-4f);
}

TEST_F(StcurvTest, DewPointChainPressureAndWind)
{
    s.chainEvening = 50.0f;
    const SyntheticDay d = day(3, {16, 16, 31, 1, 31});
    const float dpa = std::min(60.0f + 5.0f * 2.11f, d.TDAY);
    EXPECT_NEAR(d.DPM, std::min((dpa + 50.0f) / 2.0f, d.TN), 1e-4f);
    EXPECT_NEAR(d.DPE, std::min({2.0f * dpa - d.DPM, s.DPD, d.TX}), 1e-4f);
    EXPECT_NEAR(d.DPA, (d.DPM + d.DPE) / 2.0f, 1e-5f);
    EXPECT_EQ(s.chainEvening, d.DPE);
    EXPECT_NEAR(d.PBD, 29.92f - 0.17f * 2.11f, 1e-5f);
    EXPECT_NEAR(d.WD, 9.0f * (1.0f + 0.31f * 2.11f), 1e-4f);
    EXPECT_NEAR(d.KT, clearnessCurve(4, 0.0f), 1e-6f);
}

TEST_F(StcurvTest, HotDesignDayKeepsTheDesignWetBulb)
{
    syntheticWeatherSetup(s, stats, {93.0f, 78.0f, 48.0f}, 0.0f, false, hour);
    syntheticMonthStep(s, 31);
    const SyntheticDay hot = day(8, {31, 31, 31, 16, 16});
    EXPECT_EQ(hot.TX, 93.0f);
    float db = hot.TX, wb = 0, pb = s.PB0, dp = hot.DPE, pv = 0, w = 0, h = 0, v = 0, rh = 0;
    PSY2(db, wb, pb, dp, pv, w, h, v, rh);
    EXPECT_LE(wb, 78.3f);
    EXPECT_LE(hot.DPE, s.DPD);
}

TEST(SyntheticWeather, SequenceFileLoads)
{
    for (bool leap : {false, true}) {
        SyntheticWeatherState s;
        s.leap = leap;
        Random random, replay;
        RAND1(random, -0.83766422);
        RAND1(replay, -0.83766422);
        std::vector<std::string> lines;
        loadWeatherSequence(s, random, sequenceFixtures(),
                            [&](const std::string& line) { lines.push_back(line); });
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].size(), 40u);
        EXPECT_EQ(lines[1], "Weather Sequence File Read Successfully.");
        EXPECT_EQ(random.R, (RAND1(replay, 0.111), replay.R));  // one draw, discarded
        // Every month's first column is a full ranking of its days.
        const int feb = leap ? 29 : 28;
        const int lengths[12] = {31, feb, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        int first = 0;
        for (int m = 0; m < 12; ++m) {
            std::vector<int> seen(32, 0);
            for (int d = 0; d < lengths[m]; ++d)
                ++seen[s.sequence[first + d][0]];
            for (int k = 1; k <= lengths[m]; ++k)
                EXPECT_EQ(seen[k], 1) << leap << " month " << m + 1 << " order " << k;
            first += lengths[m];
        }
        EXPECT_EQ(first, leap ? 366 : 365);
    }
}

TEST(SyntheticWeather, SequenceFileLayoutVariants)
{
    TempFolder folder;
    // Commas, tabs, LF line ends, a day split over two lines, a short title.
    std::string text = "Title\n1,2,3,4,5\n6\t7 8\n9 10\n";
    text += normalRows(363, "31,30,29,28,27\n");
    folder.write("Sequence-Normal.txt", text);
    SyntheticWeatherState s;
    Random random;
    std::vector<std::string> lines;
    loadWeatherSequence(s, random, folder.path.string(),
                        [&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(lines[0], "Title" + std::string(35, ' '));
    EXPECT_EQ(s.sequence[0], (std::array<std::int8_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(s.sequence[1], (std::array<std::int8_t, 5>{6, 7, 8, 9, 10}));
    EXPECT_EQ(s.sequence[364], (std::array<std::int8_t, 5>{31, 30, 29, 28, 27}));
}

TEST(SyntheticWeather, BadSequenceFilesStopTheRun)
{
    struct Case {
        const char* what;
        std::string text;  // empty name: no file at all
        const char* message;
    };
    const Case cases[] = {
        {"missing", "", "cannot be opened"},
        {"empty", "\x01", "is empty"},
        {"short", "T\r\n" + normalRows(300), "has only 300"},
        {"order 0", "T\r\n0 1 1 1 1\r\n" + normalRows(364), "outside 1 to 31"},
        {"order 32", "T\r\n" + normalRows(40) + "1 1 32 1 1\r\n" + normalRows(324), "day 41"},
        {"text", "T\r\n" + normalRows(10) + "1 1 x 1 1\r\n" + normalRows(354), "not a whole number"},
        {"decimal", "T\r\n1 1 1.5 1 1\r\n" + normalRows(364), "not a whole number"},
        {"cut short", "T\r\n" + normalRows(364) + "1 2 3\r\n", "middle of a day"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        if (c.text == "\x01")
            folder.write("Sequence-Normal.txt", "");
        else if (!c.text.empty())
            folder.write("Sequence-Normal.txt", c.text);
        SyntheticWeatherState s;
        Random random;
        try {
            loadWeatherSequence(s, random, folder.path.string(), [](const std::string&) {});
            ADD_FAILURE() << c.what << ": no error";
        } catch (const EngineStop& stop) {
            EXPECT_NE(stop.status, 0) << c.what;
            EXPECT_NE(stop.message.find(c.message), std::string::npos)
                << c.what << ": " << stop.message;
        }
        EXPECT_FALSE(s.sequenceLoaded) << c.what;
        if (c.text.empty()) {
            EXPECT_FALSE(fs::exists(folder.path / "weather" / "Sequence-Normal.txt"));
        }
    }
}

TEST(SyntheticWeather, DayStepTakesTomorrowAndTheNextMonthsStatistics)
{
    std::array<MonthStatistics, 12> stats = warmSite();
    stats[1].TAVG = 20.0f;  // February very cold
    stats[1].TMAX = 30.0f;
    WXHOUR hour;
    SyntheticWeatherState s;
    syntheticWeatherSetup(s, stats, {99.0f, 60.0f, -20.0f}, 0.0f, false, hour);
    syntheticMonthStep(s, 31);
    Random random;
    RAND1(random, -0.83766422);
    s.dayCount = 30;
    syntheticDayStep(s, random, stats, 1, false, 0.5f, sequenceFixtures(), [](const std::string&) {}, hour);
    const SyntheticDay first = s.today;
    EXPECT_EQ(hour.TDAY, first.TDAY);
    EXPECT_EQ(hour.DAYRNK, first.DAYRNK);
    // 30 January from its own row (maximum order 10), 31 January from the next (order 9).
    EXPECT_NEAR(first.TX, 76.0f + 4.0f * -0.506f, 1e-4f);
    EXPECT_NEAR(s.tomorrow.TX, 76.0f + 4.0f * -0.6f, 1e-4f);
    s.dayCount = 31;
    const SyntheticDay tomorrow = s.tomorrow;
    syntheticDayStep(s, random, stats, 1, true, 0.5f, sequenceFixtures(), [](const std::string&) {}, hour);
    EXPECT_EQ(s.today.TX, tomorrow.TX);
    EXPECT_LT(s.tomorrow.TX, 50.0f);  // 1 February from February's statistics
}

// The order number of a deviate in the table of a month of n days (0 when it has none).
int orderNumberOf(float deviate, int n)
{
    const float* table = deviateTable(n);
    for (int k = 1; k <= n; ++k)
        if (std::fabs(table[k - 1] - deviate) < 1e-4f)
            return k;
    return 0;
}

// Each column of a month's rows of the sequence is a permutation of the month's order numbers, so
// a synthetic month whose days read their own rows and their own month's table takes every
// deviate of that table once: its daily means average to the month's mean however large the
// deviation. Whitehorse's January (mean -5.7 F, deviation 26.5 F) shows the size of a slip: a
// month taking the previous month's last order number for its first day misses its mean by up to
// 4.2 / 31 of a deviation, 3.6 F; a first day taking the deviate of its order number from the
// previous month's table (1.7 for order 30 of a September instead of 2.11) by up to 0.4 F.
TEST(SyntheticWeather, EveryMonthTakesEachOrderNumberOnce)
{
    std::array<MonthStatistics, 12> stats{};
    stats.fill({-5.7f, 26.5f, 1.6f, 26.5f, -60.0f, 1.0f, 500.0f, 5.0f});
    for (bool leap : {false, true}) {
        SCOPED_TRACE(leap ? "leap year" : "normal year");
        WXHOUR hour;
        SyntheticWeatherState s;
        // Design bounds that cut no tail: the summer bound lies above the highest minimum these
        // deviations make, 2 (-5.7 + 2.11 x 26.5) - (1.6 - 2.11 x 26.5) = 154.7 F, and only sets the
        // maximum of the hottest month's order number 31; the winter bound only sets the coldest
        // month's first two order numbers (both months are December, the later of equal months).
        constexpr float kSummerDesign = 155.0f;
        syntheticWeatherSetup(s, stats, {kSummerDesign, 60.0f, -500.0f}, 0.0f, leap, hour);
        Random random;
        RAND1(random, -0.83766422);
        const int lengths[12] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int m = 1; m <= 12; ++m) {
            const int n = lengths[m - 1];
            syntheticMonthStep(s, n);
            std::vector<int> orders;
            double meanSum = 0;
            for (int d = 1; d <= n; ++d) {
                ++s.dayCount;
                syntheticDayStep(s, random, stats, m, d == n, 0.5f, sequenceFixtures(),
                                 [](const std::string&) {}, hour);
                const bool designDay = m == s.hottestMonth && s.today.TX == kSummerDesign;
                orders.push_back(designDay ? 31 : orderNumberOf((s.today.TX - 1.6f) / 26.5f, n));
                meanSum += s.today.TDAY;
            }
            std::sort(orders.begin(), orders.end());
            for (int k = 1; k <= n; ++k) {
                ASSERT_EQ(orders[static_cast<std::size_t>(k - 1)], k) << "month " << m;
            }
            if (m != s.coldestMonth) {
                EXPECT_NEAR(meanSum / n, -5.7, 0.01) << "month " << m;
            }
        }
    }
}

TEST(SyntheticWeather, WholeYearFollowsTheStatistics)
{
    const std::array<MonthStatistics, 12> stats = warmSite();
    WXHOUR hour;
    SyntheticWeatherState s;
    syntheticWeatherSetup(s, stats, {95.0f, 78.0f, 45.0f}, 0.0f, false, hour);
    Random random;
    RAND1(random, -0.83766422);
    const SunSite site = makeSunSite(25.8f, 80.27f, 75.0f);
    SunDay sun;
    const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int daysBefore = 0;
    float previousPressure = NAN;
    for (int m = 1; m <= 12; ++m) {
        const int n = lengths[m - 1];
        syntheticMonthStep(s, n);
        const float clearness = monthMeanClearness(site, daysBefore, n, stats[m - 1].SOLAVG);
        double dbSum = 0, dpSum = 0, solarSum = 0;
        for (int d = 1; d <= n; ++d) {
            ++s.dayCount;
            syntheticDayStep(s, random, stats, m, d == n, clearness, sequenceFixtures(),
                             [](const std::string&) {}, hour);
            sunDailyStep(site, daysBefore + d, sun);
            syntheticDaySky(sun, s.today.KT, hour);
            float direct = 0, diffuse = 0;
            for (int ih = 1; ih <= 24; ++ih) {
                sunHourlyStep(site, sun, ih, hour);
                syntheticHourRadiation(sun, random, hour, direct, diffuse);
                const Random beforeTemper = random;
                TEMPER(s, random, ih, sun.sunriseHour, hour);
                Random replay = beforeTemper;
                RAND1(replay, 0.111);
                ASSERT_EQ(replay.R, random.R) << "one wind draw an hour";
                if (!std::isnan(previousPressure)) {
                    ASSERT_LE(std::fabs(hour.PB - previousPressure), 0.1f + 1e-5f);
                }
                previousPressure = hour.PB;
                ASSERT_GT(hour.WV, 0.0f);
                ASSERT_LE(hour.DP, hour.DB);
                if (m > 1 && ih == sun.sunriseHour) {
                    EXPECT_NEAR(hour.DB, s.today.TN, 1e-3f);
                }
                if (m > 1 && ih == 15) {
                    EXPECT_NEAR(hour.DB, s.today.TX, 1e-3f);
                }
                dbSum += hour.DB;
                dpSum += hour.DP;
            }
            solarSum += direct + diffuse;
        }
        // The year's statistics come back within the spread of one synthetic month.
        EXPECT_NEAR(dbSum / (24.0 * n), stats[m - 1].TAVG, 1.0) << "month " << m;
        EXPECT_NEAR(dpSum / (24.0 * n), stats[m - 1].DPAVG, 3.5) << "month " << m;
        EXPECT_NEAR(solarSum / n, stats[m - 1].SOLAVG, 0.1 * stats[m - 1].SOLAVG) << "month " << m;
        daysBefore += n;
    }
}

}  // namespace
}  // namespace tarv
