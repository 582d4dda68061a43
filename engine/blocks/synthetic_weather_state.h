#pragma once
#include <array>
#include <cstdint>

namespace tarv {

// One month's weather statistics as the synthetic weather uses them (inch-pound units).
struct MonthStatistics {
    float TAVG = 0.0f;    // mean of the daily mean dry bulb, F
    float TSTD = 0.0f;    // its standard deviation
    float TMAX = 0.0f;    // mean of the daily maximum dry bulb, F
    float TMXSD = 0.0f;   // its standard deviation
    float DPAVG = 0.0f;   // mean of the daily mean dew point, F
    float DPSTD = 0.0f;   // its standard deviation
    float SOLAVG = 0.0f;  // mean daily horizontal radiation, Btu/ft2 day
    float WNDAVG = 0.0f;  // mean wind speed, mph
};

// One synthetic day made by STCURV.
struct SyntheticDay {
    float KT = 0.0f;    // daily clearness
    float PBD = 0.0f;   // daily pressure, inHg
    float TN = 0.0f;    // minimum dry bulb, F
    float TDAY = 0.0f;  // mean dry bulb, F
    float TX = 0.0f;    // maximum dry bulb, F
    float DPM = 0.0f;   // morning dew point, F
    float DPA = 0.0f;   // mean dew point, F
    float DPE = 0.0f;   // evening dew point, F
    float WD = 0.0f;    // mean wind, mph
    int DAYRNK = 0;     // temperature order number in the month
};

// State of the synthetic weather generator for the run. The clock sets it up once
// (syntheticWeatherSetup) and adds 1 to dayCount for every day slot from 1 January on.
struct SyntheticWeatherState {
    // Run constants.
    float PB0 = 29.92f;  // station pressure, inHg
    int hottestMonth = 0;
    int coldestMonth = 0;
    float DPD = 0.0f;  // design dew point, F
    std::array<float, 3> DESTMP{};  // summer design dry bulb, coincident wet bulb, winter dry bulb
    bool leap = false;

    // Month table of deviates by order number: Z[k - 1] is slot k (1 .. 31).
    std::array<float, 31> Z{};
    int dayCount = 0;  // the sequence row of the current day

    // Day sequence file: five order numbers per day of the year (row d - 1 for day d).
    bool sequenceLoaded = false;
    std::array<std::array<std::int8_t, 5>, 366> sequence{};
    std::array<int, 5> order{};  // the five order numbers last taken

    // Dew point chain: morning, mean and evening dew point of the last day made.
    float chainMorning = 0.0f;
    float chainMean = 0.0f;
    float chainEvening = 0.0f;

    // KTCURV: month of the last call, its lower curve and the fraction towards the next.
    int clearnessMonth = 0;
    int clearnessCurve = 1;
    float clearnessFraction = 0.0f;

    // TEMPER: current half-cycle and the previous hour's pressure.
    bool temperStarted = false;
    float halfPeriod = 0.0f;
    float phase = 0.0f;
    float dryBulbMean = 0.0f;
    float dryBulbAmplitude = 0.0f;
    float dewPointMean = 0.0f;
    float dewPointAmplitude = 0.0f;
    float previousPressure = 0.0f;

    // The current day's values and the following day's.
    bool firstDayMade = false;
    SyntheticDay today;
    SyntheticDay tomorrow;
};

}  // namespace tarv
