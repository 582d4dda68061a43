#include "loads/surfaces.h"

#include "blocks/run_state.h"
#include "input_rules/directions.h"
#include "loads/daylighting.h"
#include "loads/ground_temperature.h"
#include "loads/statement_functions.h"
#include "loads/surface_sun.h"

#include <algorithm>
#include <cmath>

namespace tarv {

namespace {

constexpr float kInsideFilm = 0.68f;  // inside film resistance of walls and glass
constexpr float kRoofSkyCorrection = 7.0f;

// The highest unshaded direct and shaded diffuse solar of the hour on each facade.
void recordFacadeMaxima(LOADSV& s, float azimuth, const SurfaceSun& sun)
{
    for (int k = 1; k <= kFacades; ++k) {
        if (s.FACAZ[k] != azimuth)
            continue;
        s.FACDIR[k] = static_cast<int32_t>(std::max(sun.Id0 + 0.5f, static_cast<float>(s.FACDIR[k])));
        s.FACDIF[k] = static_cast<int32_t>(std::max(sun.If + 0.5f, static_cast<float>(s.FACDIF[k])));
    }
}

// The sol-air ring: the mean moves by the change of the slot being replaced; the lag slot is
// read before the current slot is overwritten.
float laggedSolAir(LOADSV& s, int n, float solAir)
{
    const int slot = s.IHIS;
    s.TSAAVG[n] = s.TSAAVG[n] + (solAir - s.TSAHIS[slot][n]) / 24.0f;
    const int lagSlot = ((slot - s.SLAG[n]) + 23) % kHistorySlots + 1;
    return s.TSAHIS[lagSlot][n];
}

struct Conduction {
    float Q = 0.0f;    // conduction gain, Btu/h
    float Tsi = 0.0f;  // inside surface temperature
    float UA = 0.0f;   // fall of the gain per degF of zone temperature, Btu/h degF
};

Conduction wallConduction(RunState& run, int n, int k, float solAir, float Uw, float zone)
{
    LOADSV& s = run.loads;
    const float lagged = laggedSolAir(s, n, solAir);
    const float dT = s.TSAAVG[n] + run.bldg.ADECR[k] * (lagged - s.TSAAVG[n]) - zone;
    s.TSAHIS[s.IHIS][n] = solAir;
    return {Uw * run.bldg.SAREA[n] * dT, Uw * kInsideFilm * dT + zone, Uw * run.bldg.SAREA[n]};
}

// Roofs take the inside film of upward heat flow when it flows upward, else of downward flow.
Conduction roofConduction(RunState& run, int n, int k, float solAir, float Uw, float zone)
{
    LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    const float lagged = laggedSolAir(s, n, solAir);
    float Ri = 0.61f;
    float Ur = 0.0f;
    float dT = 0.0f;
    for (float film : {0.61f, 0.92f}) {
        Ri = film;
        Ur = 1.0f / (1.0f / b.AU[k] - 0.196f + s.ROUTO - 0.68f + Ri);
        const float Dr = Uw * 0.68f * b.ADECR[k] / (Ri * Ur);
        dT = s.TSAAVG[n] + Dr * (lagged - s.TSAAVG[n]) - zone;
        if (dT < 0.0f)
            break;
    }
    s.TSAHIS[s.IHIS][n] = solAir;
    return {Ur * b.SAREA[n] * dT, Ri * Ur * dT + zone, Ur * b.SAREA[n]};
}

// Ground contact: a ground temperature by depth and season; the history ring is not used.
Conduction groundConduction(RunState& run, int n, int k, float zone, float& Ta)
{
    LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    const float depth = std::fmod(std::trunc(b.SEXPO[n]), 10.0f) * kGroundDepthStep;
    float ground = groundTemperature(s.TGMEAN, s.TGAMP, s.DAYCLD, depth);
    ground = std::max(ground, run.wxstat.TAVG[s.MONTH] - 5.0f);
    Ta = ground;
    s.TSAAVG[n] = ground;
    const float dT = ground - zone;
    const float U = kGroundContactShare * b.AU[k];
    return {U * b.SAREA[n] * dT, U * kInsideFilm * dT + zone, U * b.SAREA[n]};
}

bool daylightCall(const RunState& run, int z)
{
    const BLDG& b = run.bldg;
    const LOADSV& s = run.loads;
    return run.wxhour.NIGHT == 0 && b.ZDAYL[z] != 'N' && b.ZLOAD[kLightingUse][z] != 0.0f &&
           b.PROF[kLightsProfile][b.ZPROF[kLightsProfile][z]][s.IHR][s.DAYTYP] != 0.0f && b.ZTFC[z] >= 1.0f;
}

void addDaylight(RunState& run, int z, int n, const SurfaceSun& sun)
{
    const BLDG& b = run.bldg;
    LOADSV& s = run.loads;
    DaylightWindow window;
    window.Id0 = sun.Id0;
    window.DH = run.wxhour.DH;
    window.DFH = run.wxhour.DFH;
    window.rv = sun.rv;
    window.CC = run.wxhour.CC;
    window.Ff = sun.Ff;
    window.Fs = sun.Fs;
    window.depth = b.ZDLDEP[z];
    window.wallWidth = (b.SAREA[n] + b.SGAREA[n]) / b.ZHGT[z];
    window.SOVHG0 = b.SOHDL[n];
    window.SDIFTR = b.SDIFT[n];
    window.SHEAD = b.SWTOP[n];
    window.SSILL = b.SSILL[n];
    window.SGAREA = b.SGAREA[n];
    window.target = b.ZTFC[z];
    window.GVT = b.GVT[b.SGLAS[n]];
    window.SOVHG = b.SOHPRJ[n];
    window.SSHELF = b.SLSPAR[n];
    window.SSHREF = b.SLSREF[n];
    window.SSHVT = b.SLSVT[n];
    window.SWKIND = b.SDLCOD[n];
    s.ZDAYIL[z] = std::min(s.ZDAYIL[z] + DALITE8(window, run.dayldb), b.ZTFC[z]);
}

// Window conduction and solar gains. Glass conduction enters the zone's sums by night as by
// day, so that the load sees the heat the window loses. The solar heat gain coefficient already
// holds the share of the absorbed solar that flows inward: the window's solar gain is the
// coefficient's alone, the beam at its incidence angle and the sky and ground light at their
// hemispherical mean.
float windowGains(RunState& run, int z, int n, const SurfaceSun& sun)
{
    LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    const WXHOUR& wx = run.wxhour;
    const int g = b.SGLAS[n];
    const float zone = s.TZONE[z];
    if (daylightCall(run, z))
        addDaylight(run, z, n, sun);
    const float Ug = 1.0f / (1.0f / b.GU[g] - 0.146f + s.ROUTG);
    const float Qc = Ug * b.SGAREA[n] * (sun.Ta - zone);
    s.ZUAGLH[z] += Ug * b.SGAREA[n];
    if (wx.NIGHT == 1) {
        s.ZQGLAS[z] += Qc;
        return Ug * kInsideFilm * (sun.Ta - zone) + zone;
    }
    const float shgc = b.GSHGC[g];
    const float Tgi = ((sun.Ta - zone) * Ug + s.GINFR * s.SGABS[n] * sun.It * shgc) * kInsideFilm + zone;
    const float Qt = (directAngularFactor(sun.c) * sun.Id + kDiffuseAngularFactor * sun.If) * b.SGAREA[n] * shgc;
    s.ZQTRAN[z] += Qt;
    s.ZQGLAS[z] += Qc;
    s.ZQWSOL[z] += Qt;
    return Tgi;
}

bool presentThisMonth(const RunState& run, int n)
{
    const float mean = run.wxstat.TAVG[run.loads.MONTH];
    const char season = run.bldg.SSWB[n];
    if (season == 'W')
        return mean < kSummerMean;
    if (season == 'S')
        return mean >= kSummerMean;
    return true;
}

void processSurface(RunState& run, int z, int n)
{
    LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    const WXHOUR& wx = run.wxhour;
    SurfaceHour& trace = s.SHOUR[n];
    trace.processed = 0;
    if ((b.SAREA[n] == 0.0f && b.SGAREA[n] == 0.0f) || !presentThisMonth(run, n))
        return;

    const int e = s.SCLASS[n];
    const int k = b.SASSM[n];
    const float zone = s.TZONE[z];
    SurfaceSun sun;
    sun.Ta = wx.DB;
    Conduction q;
    if (e >= 7) {
        // No sun reaches ground contact; a window in it sees the open sky without shading.
        sun.Fs = (1.0f + b.SCOS[n]) / 2.0f;
        sun.rv = s.SGNDVR[n];
        q = groundConduction(run, n, k, zone, sun.Ta);
    } else {
        if (wx.NIGHT == 0) {
            sun = sunOnSurface(run, n);
            if (e < 6)
                recordFacadeMaxima(s, facadeAzimuth(b.SORIENT[n]), sun);
        }
        float solAir = wx.NIGHT == 0 ? sun.It * b.AABS[k] * s.ROUTO + sun.Ta : wx.DB;
        const float Uw = 1.0f / (1.0f / b.AU[k] - 0.17f + s.ROUTO);
        if (e == 6) {
            solAir -= kRoofSkyCorrection;
            q = roofConduction(run, n, k, solAir, Uw, zone);
        } else {
            q = wallConduction(run, n, k, solAir, Uw, zone);
        }
    }

    float Tgi = s.TGI;
    if (b.SGAREA[n] != 0.0f) {
        Tgi = windowGains(run, z, n, sun);
        s.TGI = Tgi;
    }
    s.ZQOPQ[z] += q.Q;
    s.ZUAOPH[z] += q.UA;
    if (e == 6)
        s.ZQROOF[z] += q.Q;
    s.ZATSI[z] += q.Tsi * b.SAREA[n] + (b.SGAREA[n] != 0.0f ? Tgi * b.SGAREA[n] : 0.0f);
    s.ZATSO[z] += q.Tsi * b.SAREA[n];
    trace = {sun.It, q.Tsi, Tgi, 1};
}

}  // namespace

void surfaceBlock(RunState& run)
{
    const BLDG& b = run.bldg;
    for (int z = 1; z <= b.NZONE; ++z)
        for (int n = b.firstSurface(z); n <= b.ZLAST[z]; ++n)
            processSurface(run, z, n);
}

float facadeAzimuth(float degrees)
{
    return std::trunc(input_rules::compassDirection(degrees));
}

}  // namespace tarv
