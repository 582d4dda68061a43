#include "weather/synthetic_weather.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "blocks/channels.h"
#include "io/engine_stop.h"
#include "paths/file_path.h"
#include "numerics/psychrometrics.h"

namespace tarv {

namespace {


constexpr float kDeviates31[31] = {
    -2.11f, -1.7f, -1.401f, -1.211f, -1.057f, -0.925f, -0.808f, -0.7f, -0.6f, -0.506f, -0.415f,
    -0.33f, -0.245f, -0.162f, -0.083f, 0.0f, 0.083f, 0.162f, 0.245f, 0.33f, 0.415f, 0.506f, 0.6f,
    0.7f, 0.808f, 0.925f, 1.057f, 1.211f, 1.401f, 1.7f, 2.11f};
constexpr float kDeviates30[30] = {
    -2.11f, -1.65f, -1.387f, -1.19f, -1.038f, -0.903f, -0.784f, -0.675f, -0.574f, -0.475f,
    -0.385f, -0.295f, -0.215f, -0.125f, -0.042f, 0.042f, 0.125f, 0.215f, 0.295f, 0.385f, 0.475f,
    0.574f, 0.675f, 0.784f, 0.903f, 1.038f, 1.19f, 1.387f, 1.65f, 2.11f};
constexpr float kDeviates29[29] = {
    -2.11f, -1.805f, -1.465f, -1.241f, -1.068f, -0.92f, -0.791f, -0.675f, -0.555f, -0.461f,
    -0.362f, -0.272f, -0.18f, -0.088f, 0.0f, 0.088f, 0.18f, 0.272f, 0.362f, 0.461f, 0.555f,
    0.675f, 0.791f, 0.92f, 1.068f, 1.241f, 1.465f, 1.805f, 2.11f};
constexpr float kDeviates28[28] = {
    -2.11f, -1.61f, -1.345f, -1.151f, -0.968f, -0.855f, -0.732f, -0.62f, -0.513f, -0.435f,
    -0.319f, -0.225f, -0.134f, -0.045f, 0.045f, 0.134f, 0.225f, 0.319f, 0.435f, 0.513f, 0.62f,
    0.732f, 0.855f, 0.968f, 1.151f, 1.345f, 1.61f, 2.11f};

// Clearness curves for monthly mean clearness 0.2 .. 0.8: c0, c1, c2, c3.
constexpr float kClearnessCurves[7][4] = {
    {0.01905f, 0.341502f, -0.85036f, 1.1565f},
    {0.01961f, 0.496269f, -0.45519f, 0.723633f},
    {0.0199f, 0.799791f, -0.165837f, 0.142146f},
    {0.0502f, 1.51222f, -1.47016f, 0.741052f},
    {0.0811f, 2.1f, -2.38892f, 1.06174f},
    {0.2574f, 2.35f, -3.59065f, 1.8382f},
    {0.6015f, 1.06215f, -1.52761f, 0.716076f}};

constexpr float kPi = 3.1416f;

// Slot k (1 .. 31) of the month table.
float deviate(const SyntheticWeatherState& s, int k)
{
    if (k < 1 || k > 31)
        throw EngineStop{kExitUnreadableInput,
                         "Weather sequence order number " + std::to_string(k)
                             + " is outside 1 to 31."};
    return s.Z[static_cast<std::size_t>(k - 1)];
}

// Tomorrow takes tomorrow's own row of the sequence: within a month each column of the rows is a
// permutation of the month's order numbers, so a month whose days read their own rows takes every
// deviate of its table once and its days average to the month's statistics. (A day made from the
// row before it would take the previous month's last order number on its first day and drop its
// own last one, moving the month's mean by a share of a deviate as large as 4.2 / 31 of its
// standard deviation.) The day after the year's last is 1 January, whose row is the first.
int followingRow(const SyntheticWeatherState& s, int row)
{
    return row >= (s.leap ? 366 : 365) ? 1 : row + 1;
}

int daysInMonth(int month, bool leap)
{
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::string sequenceFileName(bool leap)
{
    return leap ? files::kSequenceLeapYear : files::kSequenceNormal;
}

// Reads whole numbers separated by blanks, tabs or commas from the lines of a file; a day's five
// numbers may run over several lines, and each day starts on a new line.
class OrderNumberReader {
public:
    explicit OrderNumberReader(std::istream& in) : in_(in) {}

    // Reads the next day's five values. Returns false at the end of the file before the first
    // value; throws on a value that is not a whole number or a day cut short by the end.
    bool readDay(std::array<long, 5>& values, const std::string& where)
    {
        int count = 0;
        std::string line;
        while (count < 5) {
            if (!std::getline(in_, line)) {
                if (count == 0)
                    return false;
                throw EngineStop{kExitUnreadableInput, where + " ends in the middle of a day."};
            }
            std::size_t i = 0;
            while (i < line.size() && count < 5) {
                const char c = line[i];
                if (c == ' ' || c == '\t' || c == ',' || c == '\r') {
                    ++i;
                    continue;
                }
                std::size_t end = i;
                if (line[end] == '+' || line[end] == '-')
                    ++end;
                const std::size_t digits = end;
                while (end < line.size() && line[end] >= '0' && line[end] <= '9' && end - digits < 9)
                    ++end;
                const bool separated = end == line.size() || line[end] == ' ' || line[end] == '\t'
                                       || line[end] == ',' || line[end] == '\r';
                if (end == digits || !separated)
                    throw EngineStop{kExitUnreadableInput,
                                     where + " has a value that is not a whole number: \""
                                         + line.substr(i, 20) + "\"."};
                values[static_cast<std::size_t>(count++)] = std::stol(line.substr(i, end - i));
                i = end;
            }
        }
        return true;
    }

private:
    std::istream& in_;
};

}  // namespace

const float* deviateTable(int daysInMonth)
{
    switch (daysInMonth) {
    case 31: return kDeviates31;
    case 30: return kDeviates30;
    case 29: return kDeviates29;
    case 28: return kDeviates28;
    default: return nullptr;
    }
}

float clearnessCurve(int k, float x)
{
    const float* c = kClearnessCurves[std::clamp(k, 1, 7) - 1];
    return c[0] + c[1] * x + c[2] * x * x + c[3] * x * x * x;
}

void syntheticWeatherSetup(SyntheticWeatherState& s, const std::array<MonthStatistics, 12>& stats,
                           const std::array<float, 3>& DESTMP, float ELEVAT, bool leap,
                           WXHOUR& hour)
{
    s.DESTMP = DESTMP;
    s.leap = leap;
    s.PB0 = 29.92f - ELEVAT * 5.031f / 5000.0f;

    float hottest = 0.0f;
    float coldest = 0.0f;
    float designDewPoint = 0.0f;
    for (int m = 1; m <= 12; ++m) {
        const MonthStatistics& st = stats[static_cast<std::size_t>(m - 1)];
        const float hot = st.TMAX + 2.11f * st.TMXSD;
        const float cold = 2.0f * (st.TAVG - 2.11f * st.TSTD) - (st.TMAX - 2.11f * st.TMXSD);
        const float dew = st.DPAVG + 2.11f * st.DPSTD;
        if (m == 1 || hot >= hottest) {
            hottest = hot;
            s.hottestMonth = m;
        }
        if (m == 1 || cold <= coldest) {
            coldest = cold;
            s.coldestMonth = m;
        }
        if (m == 1 || dew > designDewPoint)
            designDewPoint = dew;
    }
    s.DPD = designDewPoint;
    if (DESTMP[1] >= 65.0f) {
        // The design temperatures themselves are left as they are: PSY1 works on copies.
        // The design pair only ever raises the cap on evening dew points: a coincident wet bulb
        // held at or below the mean dry bulb of the design dew-point month gives a dew point far
        // below the months' own, and would dry out every summer of a humid climate.
        float db = DESTMP[0];
        float wb = DESTMP[1];
        float pb = s.PB0;
        float dp = 0.0f, pv = 0.0f, w = 0.0f, h = 0.0f, v = 0.0f;
        PSY1(db, wb, pb, dp, pv, w, h, v, hour.RH);
        s.DPD = std::max(designDewPoint, dp);
    }
    s.chainMorning = s.chainMean = s.chainEvening = stats[0].DPAVG;
    s.dayCount = 0;
    s.order = {};
}

void syntheticMonthStep(SyntheticWeatherState& s, int daysInMonth)
{
    const float* table = deviateTable(daysInMonth);
    if (table == nullptr)
        throw EngineStop{kExitUnreadableInput,
                         "A month of " + std::to_string(daysInMonth) + " days has no deviate table."};
    std::copy(table, table + daysInMonth, s.Z.begin());
}

void loadWeatherSequence(SyntheticWeatherState& s, Random& random, const std::string& folder,
                         const MonitorLineWriter& writeMonitorLine)
{
    RAND1(random, 0.111);

    const std::string name = sequenceFileName(s.leap);
    const std::string path = folder.empty() ? paths::programPath(name) : paths::appFile(folder, name);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw EngineStop{kExitUnreadableInput,
                         "The weather sequence file " + name + " cannot be opened."};
    std::string title;
    if (!std::getline(in, title))
        throw EngineStop{kExitUnreadableInput, "The weather sequence file " + name + " is empty."};
    if (!title.empty() && title.back() == '\r')
        title.pop_back();
    title.resize(40, ' ');
    writeMonitorLine(title);

    const int days = s.leap ? 366 : 365;
    OrderNumberReader reader(in);
    for (int day = 1; day <= days; ++day) {
        const std::string where =
            "The weather sequence file " + name + " at day " + std::to_string(day);
        std::array<long, 5> values{};
        if (!reader.readDay(values, where))
            throw EngineStop{kExitUnreadableInput,
                             "The weather sequence file " + name + " has only "
                                 + std::to_string(day - 1) + " of the year's " + std::to_string(days)
                                 + " days."};
        auto& row = s.sequence[static_cast<std::size_t>(day - 1)];
        for (std::size_t i = 0; i < 5; ++i) {
            if (values[i] < 1 || values[i] > 31)
                throw EngineStop{kExitUnreadableInput,
                                 where + " has the order number " + std::to_string(values[i])
                                     + ", outside 1 to 31."};
            row[i] = static_cast<std::int8_t>(values[i]);
        }
    }
    s.sequenceLoaded = true;
    writeMonitorLine("Weather Sequence File Read Successfully.");
}

float KTCURV(SyntheticWeatherState& s, int month, float KTM, int orderNumber)
{
    if (month != s.clearnessMonth) {
        s.clearnessMonth = month;
        const float ktb = std::clamp(KTM, 0.2f, 0.8f);
        const float u = 10.0f * ktb - 1.0f;
        int k = static_cast<int>(u);
        float f = u - static_cast<float>(k);
        if (ktb == 0.8f || k >= 7) {
            k = 7;
            f = 0.0f;
        }
        if (k < 1) {
            k = 1;
            f = 0.0f;
        }
        s.clearnessCurve = k;
        s.clearnessFraction = f;
    }
    const float x = static_cast<float>(orderNumber - 1) / 30.0f;
    const int k = s.clearnessCurve;
    float kt = clearnessCurve(k, x);
    if (s.clearnessFraction != 0.0f)
        kt = kt + s.clearnessFraction * (clearnessCurve(k + 1, x) - kt);
    if (KTM < 0.2f)
        kt = 5.0f * KTM * clearnessCurve(1, x);
    return kt;
}

SyntheticDay STCURV(SyntheticWeatherState& s, const MonthStatistics& stats, float monthClearness,
                    int month, int sequenceRow)
{
    if (sequenceRow >= 1 && sequenceRow <= 366) {
        const auto& row = s.sequence[static_cast<std::size_t>(sequenceRow - 1)];
        for (std::size_t i = 0; i < 5; ++i)
            s.order[i] = row[i];
    }
    const int s1 = s.order[0], s2 = s.order[1], s3 = s.order[2], s4 = s.order[3], s5 = s.order[4];
    const float des1 = s.DESTMP[0], des2 = s.DESTMP[1], des3 = s.DESTMP[2];

    SyntheticDay d;
    d.KT = KTCURV(s, month, monthClearness, s4);

    d.TX = std::min(stats.TMAX + stats.TMXSD * deviate(s, s2), des1);
    if (s2 == 31 && month == s.hottestMonth)
        d.TX = des1;
    // The design temperatures bound every day, as they bound its maximum from above and its minimum
    // from below: its maximum is no lower than the winter design and its minimum no higher than the
    // summer design, so that no hour of the day's curve leaves the design range however wide the
    // month's deviations are.
    d.TX = std::max(d.TX, des3);

    d.DAYRNK = (s1 == 1 || s1 == 2) ? 1 : s1;

    const float t = stats.TAVG + stats.TSTD * deviate(s, s1);
    d.TN = std::max(2.0f * t - d.TX, des3);
    if (s1 < 3 && month == s.coldestMonth)
        d.TN = des3;
    d.TN = std::min(d.TN, des1);

    d.TDAY = (d.TX + d.TN) / 2.0f;

    d.DPA = std::min(stats.DPAVG + stats.DPSTD * deviate(s, s3), d.TDAY);
    d.DPM = std::min((d.DPA + s.chainEvening) / 2.0f, d.TN);
    d.DPE = std::min({2.0f * d.DPA - d.DPM, s.DPD, d.TX});

    if (month == s.hottestMonth && d.TX == des1) {
        d.DPE = s.DPD;
        if (des2 > 65.0f) {
            float db = d.TX, wb = 0.0f, pb = s.PB0, dp = d.DPE;
            float pv = 0.0f, w = 0.0f, h = 0.0f, v = 0.0f, rh = 0.0f;
            PSY2(db, wb, pb, dp, pv, w, h, v, rh);
            if (wb > des2) {
                float wbDesign = des2;
                PSY1(db, wbDesign, pb, dp, pv, w, h, v, rh);
                d.DPE = dp;
            }
        }
    }
    d.DPA = (d.DPM + d.DPE) / 2.0f;
    s.chainMorning = d.DPM;
    s.chainMean = d.DPA;
    s.chainEvening = d.DPE;

    d.PBD = s.PB0 + 0.17f * deviate(s, s4);
    d.WD = stats.WNDAVG * (1.0f + 0.31f * deviate(s, s5));
    return d;
}

void syntheticDayStep(SyntheticWeatherState& s, Random& random,
                      const std::array<MonthStatistics, 12>& stats, int month, bool lastDayOfMonth,
                      float monthClearness, const std::string& folder,
                      const MonitorLineWriter& writeMonitorLine, WXHOUR& hour)
{
    const int m = std::clamp(month, 1, 12);
    if (!s.firstDayMade) {
        if (!s.sequenceLoaded)
            loadWeatherSequence(s, random, folder, writeMonitorLine);
        s.tomorrow =
            STCURV(s, stats[static_cast<std::size_t>(m - 1)], monthClearness, m, s.dayCount);
        s.firstDayMade = true;
    }
    s.today = s.tomorrow;
    hour.TDAY = s.today.TDAY;
    hour.DAYRNK = s.today.DAYRNK;
    if (!lastDayOfMonth) {
        s.tomorrow = STCURV(s, stats[static_cast<std::size_t>(m - 1)], monthClearness, m,
                            followingRow(s, s.dayCount));
        return;
    }
    // Tomorrow's order numbers rank it within the next month: they take their deviates from that
    // month's table. Today's hours still draw their wind from this month's.
    const int nextMonth = m % 12 + 1;
    const std::array<float, 31> thisMonthsTable = s.Z;
    syntheticMonthStep(s, daysInMonth(nextMonth, s.leap));
    s.tomorrow = STCURV(s, stats[static_cast<std::size_t>(nextMonth - 1)], monthClearness, m,
                        followingRow(s, s.dayCount));
    s.Z = thisMonthsTable;
}

void TEMPER(SyntheticWeatherState& s, Random& random, int ih, int sunriseHour, WXHOUR& hour)
{
    const SyntheticDay& today = s.today;
    const SyntheticDay& tomorrow = s.tomorrow;
    const int sr = sunriseHour;
    float x;
    if (!s.temperStarted) {
        s.temperStarted = true;
        s.halfPeriod = static_cast<float>(sr + 9);
        x = 9.0f;
        s.dryBulbMean = (today.TX + today.TN) / 2.0f;
        s.dryBulbAmplitude = today.TX - s.dryBulbMean;
        s.dewPointMean = (today.DPE + today.DPM) / 2.0f;
        s.dewPointAmplitude = today.DPE - s.dewPointMean;
        s.previousPressure = today.PBD;
    } else if (ih < sr) {
        x = static_cast<float>(ih + 9);
    } else if (ih == sr) {
        x = 0.0f;
        s.dryBulbMean = (today.TX + today.TN) / 2.0f;
        s.dryBulbAmplitude = s.dryBulbMean - today.TX;
        s.halfPeriod = static_cast<float>(15 - sr);
        s.dewPointMean = (today.DPE + today.DPM) / 2.0f;
        s.dewPointAmplitude = s.dewPointMean - today.DPE;
    } else if (ih == 15) {
        x = 0.0f;
        s.dryBulbMean = (today.TX + tomorrow.TN) / 2.0f;
        s.dryBulbAmplitude = today.TX - s.dryBulbMean;
        s.halfPeriod = static_cast<float>(sr + 9);
        s.dewPointMean = (today.DPE + tomorrow.DPM) / 2.0f;
        s.dewPointAmplitude = today.DPE - s.dewPointMean;
    } else {
        x = static_cast<float>(ih < 15 ? ih - sr : ih - 15);
    }
    s.phase = x;

    // A sunrise at 15:00 (only with a standard meridian far from the site) leaves no morning
    // half-cycle; the curve then holds its value instead of dividing by zero.
    const float period = s.halfPeriod == 0.0f ? 1.0f : s.halfPeriod;
    const float c = std::cos(x * kPi / period);
    hour.DB = s.dryBulbAmplitude * c + s.dryBulbMean;
    hour.DP = s.dewPointAmplitude * c + s.dewPointMean;
    if (hour.DP > hour.DB)
        hour.DP = hour.DB;

    float pb = today.PBD
               - 0.003f * (today.TDAY - today.DPA)
                     * std::cos(static_cast<float>(ih - sr) * kPi / 12.0f);
    if (pb < s.previousPressure - 0.1f)
        pb = s.previousPressure - 0.1f;
    else if (pb > s.previousPressure + 0.1f)
        pb = s.previousPressure + 0.1f;
    hour.PB = pb;
    s.previousPressure = pb;

    const int k = std::clamp(static_cast<int>(RAND1(random, 0.111) * 31.0 + 1.0), 1, 31);
    hour.WV = today.WD * (1.0f + 0.35f * deviate(s, k));
}

}  // namespace tarv
