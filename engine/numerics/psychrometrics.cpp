#include "numerics/psychrometrics.h"

#include <cmath>

namespace tarv {

namespace {

constexpr float kStandardPressure = 29.92f;
constexpr float kLeastVapourPressure = 0.0001f;

// The wet bulb search halves its step at least every few turns; a pressure at or below the
// saturation pressure of the temperatures it visits never brings it to an end.
constexpr int kWetBulbSearchLimit = 200;

float humidityRatio(float p, float pb) { return 0.622f * p / (pb - p); }

float specificVolume(float t, float w, float pb)
{
    return 0.754f * (t + 459.7f) * (1.0f + 7000.0f * w / 4360.0f) / pb;
}

float enthalpy(float t, float w) { return 0.24f * t + (1061.0f + 0.444f * t) * w; }

constexpr float kFreezing = 32.0f;
constexpr double kInchesOfMercuryPerPsi = 2.036021;

// Saturation pressure over ice (inHg) below freezing: the Hyland and Wexler formulation of the
// ASHRAE Handbook of Fundamentals in inch-pound units (psia, degR), valid from -148 F.
float saturationOverIce(float t)
{
    const double T = static_cast<double>(t) + 459.67;
    const double lnP = -1.0214165e4 / T - 4.8932428 - 5.3765794e-3 * T + 1.9202377e-7 * T * T +
                       3.5575832e-10 * T * T * T - 9.0344688e-14 * T * T * T * T + 4.1635019 * std::log(T);
    return static_cast<float>(std::exp(lnP) * kInchesOfMercuryPerPsi);
}

}  // namespace

float PVSF(float t)
{
    float p;
    if (t < kFreezing) {
        p = saturationOverIce(t);
    } else if (t <= 85.0f) {
        const float ws = ((3.67113e-8f * t - 3.56797e-7f) * t + 5.97982e-5f) * t + 9.47894e-4f;
        p = 29.92f * ws / (ws + 0.622f);
    } else {
        const float kelvin = (t + 459.688f) / 1.8f;
        const float z = 373.16f / kelvin;
        const float log10Ratio = -7.90298f * (z - 1.0f) + 5.02808f * std::log10(z)
                                 - 1.3816e-7f * (std::pow(10.0f, 11.344f * (1.0f - 1.0f / z)) - 1.0f)
                                 + 8.1328e-3f * (std::pow(10.0f, -3.49149f * (z - 1.0f)) - 1.0f);
        p = 29.921f * std::pow(10.0f, log10Ratio);
    }
    if (!(p > 0.0f))
        p = kLeastVapourPressure;
    return p;
}

float DPF(float p)
{
    const float y = std::log(p);
    if (p > 0.1836f)
        return 79.047f + 30.579f * y + 1.8893f * y * y;
    return 71.98f + 24.873f * y + 0.8927f * y * y;
}

float WBF(float db, float dp, float h, float pb)
{
    if (h < 0.001f || dp + 1.0f >= db)
        return (db + dp) / 2.0f;
    const float y = std::log(h);
    float t;
    if (h <= 11.758f)
        t = 0.6041f + 3.4841f * y + 1.3601f * y * y + 0.97307f * y * y * y;
    else
        t = 30.9185f - 39.682f * y + 20.5841f * y * y - 1.758f * y * y * y;

    const float pressureOffset = std::fabs(pb - kStandardPressure);
    if (!(pressureOffset < 0.22f && h > 0.01f)) {
        float previousSign = -1.0f;
        float step = -pressureOffset / 2.0f;
        float best = t;
        float bestError = INFINITY;
        bool ended = false;
        for (int i = 0; i < kWetBulbSearchLimit && !ended; ++i) {
            const float hs = enthalpy(t, humidityRatio(PVSF(t), pb));
            const float error = std::fabs(hs - h);
            if (error < bestError) {
                bestError = error;
                best = t;
            }
            if (std::fabs(step) < 0.1f || error < 0.03f) {
                ended = true;
                break;
            }
            const float sign = hs < h ? 1.0f : -1.0f;
            if (sign != previousSign)
                step = -0.4f * step;
            t = t + step;
            previousSign = sign;
        }
        // Cut short (a pressure too low for the temperatures visited), the search keeps the
        // temperature whose saturated enthalpy came closest.
        if (!ended)
            t = best;
    }
    if (t < dp)
        return (db + dp) / 2.0f;
    return t;
}

void PSY2(float& db, float& wb, float& pb, float& dp, float& pv, float& w, float& h, float& v,
          float& rh)
{
    const float t = db;
    const float p = PVSF(dp);
    rh = 100.0f * p / PVSF(t);
    // Air whose dew point is not above its dry bulb is at most saturated; the two saturation
    // curves meet at freezing with a step of 2 %, which must not show as supersaturation.
    if (dp <= t && rh > 100.0f)
        rh = 100.0f;
    pv = p;
    w = humidityRatio(p, pb);
    v = specificVolume(t, w, pb);
    h = enthalpy(t, w);
    float wet = WBF(t, dp, h, pb);
    if (wet > t)
        wet = t;
    wb = wet;
}

void PSY1(float& db, float& wb, float& pb, float& dp, float& pv, float& w, float& h, float& v,
          float& rh)
{
    const float t = db;
    const float ps = PVSF(wb);
    const float pd = PVSF(t);
    float p;
    if (wb >= t) {
        wb = t;
        p = ps;
    } else if (wb > 32.0f) {
        const float ws = 0.622f * ps / (pb - ps);
        const float tc = (t - 32.0f) / 1.8f;
        const float twc = (wb - 32.0f) / 1.8f;
        const float latent = 597.31f + 0.4409f * tc - twc;
        const float c = 0.2402f + 0.4409f * ws;
        const float x = (ws - c * (tc - twc) / latent) / 0.622f;
        p = pb * x / (1.0f + x);
    } else {
        p = ps - 0.0005704f * pb * (t - wb) / 1.8f;
    }
    w = humidityRatio(p, pb);
    v = specificVolume(t, w, pb);
    h = enthalpy(t, w);
    if (p <= kLeastVapourPressure)
        p = kLeastVapourPressure;
    pv = p;
    float dew = DPF(p);
    if (dew > t)
        dew = t;
    dp = dew;
    rh = 100.0f * p / pd;
}

}  // namespace tarv
