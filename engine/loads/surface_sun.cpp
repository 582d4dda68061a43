#include "loads/surface_sun.h"

#include "blocks/run_state.h"
#include "input_rules/directions.h"

#include <algorithm>
#include <cmath>

namespace tarv {

namespace {

constexpr float kDegreesPerRadian = 57.3f;

// Reflectance of water by sun altitude class 1-10.
constexpr float WATREF[11] = {0.0f, 0.6f, 0.4f, 0.15f, 0.06f, 0.04f, 0.03f, 0.02f, 0.02f, 0.02f, 0.02f};

// The sun is behind a fin when it stands within 90 degrees on the fin's side: `q` is the turn from
// the fin's plane to the sun towards that side.
bool behindFin(float q) { return q > 0.0f && q < 90.0f; }

// The shading devices of the surface multiply the direct and diffuse factors in device order.
void applyShading(const BLDG& b, const WXHOUR& wx, int n, SurfaceSun& sun)
{
    for (int k = 1; k <= 3; ++k) {
        const char letter = b.SSHADE[k][n];
        const float d = b.SSHDIM[k][n];
        if (d == 0.0f || letter == 'N')
            continue;
        if (letter == 'F') {
            sun.Fd *= 1.0f - d;
            sun.Ff *= 1.0f - d;
            continue;
        }
        if (sun.c <= 0.0f) {
            sun.Ff *= 0.7f;
            continue;
        }
        if (letter == 'T') {
            // The sun's angle off the surface's direction, whichever number the orientation is
            // written as (-180 and 180 alike) and across north (a north wall and the sun at 350).
            const float g = std::fabs(input_rules::directionDifference(wx.SUNAZM, b.SORIENT[n]));
            if (g > 88.0f) {
                // An overhang deeper than the window is high keeps the grazing sun out, no more.
                sun.Fd *= std::max(1.0f - d, 0.0f);
                sun.Ff *= 0.7f;
            } else {
                const float p = d * wx.TANALT / std::cos(g / kDegreesPerRadian);
                const float f = std::max(1.0f - p, 0.0f);
                sun.Fd *= f;
                sun.Ff *= (f + 1.0f) * 0.5f;
            }
            continue;
        }
        // A left fin is judged from 20 degrees clockwise of the surface's direction, a right fin from
        // 20 degrees counter-clockwise; unknown letters were reported at set-up and count as a right
        // fin.
        const float q = letter == 'L' ? input_rules::directionDifference(wx.SUNAZM, b.SORIENT[n] + 20.0f)
                                      : input_rules::directionDifference(b.SORIENT[n] - 20.0f, wx.SUNAZM);
        if (behindFin(q))
            sun.Fd *= 1.0f - d;
        sun.Ff *= 1.0f - d;
    }
}

int waterClass(float sunAltitude)
{
    const float c = std::trunc(sunAltitude / 10.0f + 1.3f);
    return c < 1.0f ? 1 : (c > 10.0f ? 10 : static_cast<int>(c));
}

}  // namespace

float clearSkyDiffuseRatio(float c, float sinTilt, float cosTilt)
{
    // The clear-sky method of the ASHRAE Handbook - Fundamentals (2013, chapter 14 "Climatic
    // Design Information", equations 28 to 30): a vertical surface receives Y times the diffuse
    // horizontal radiation, Y = 0.55 + 0.437 cos(theta) + 0.313 cos^2(theta) and at least 0.45
    // (here 0.45 once cos(theta) is below -0.2); a surface of tilt S receives Y sin(S) + cos(S)
    // times it up to 90 degrees, Y sin(S) beyond. A horizontal roof thus receives the diffuse
    // horizontal radiation itself, never more than the sky gives.
    const float vertical = c >= -0.2f ? 0.55f + 0.437f * c + 0.313f * c * c : 0.45f;
    return cosTilt > 0.0f ? vertical * sinTilt + cosTilt : vertical * sinTilt;
}

SurfaceSun sunOnSurface(const RunState& run, int n)
{
    const LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    const WXHOUR& wx = run.wxhour;
    SurfaceSun sun;
    sun.Ta = wx.DB;
    sun.c = wx.COSALT * (wx.COSAZM * s.SCOSAZ[n] + wx.SINAZM * s.SSINAZ[n]) * b.SSIN[n] + wx.SINALT * b.SCOS[n];
    applyShading(b, wx, n, sun);
    if (sun.c > 0.0f) {
        sun.Id0 = sun.c * wx.DN;
        sun.Id = sun.Id0 * sun.Fd;
    }
    sun.Fs = wx.DN >= 30.0f ? clearSkyDiffuseRatio(sun.c, b.SSIN[n], b.SCOS[n]) : (1.0f + b.SCOS[n]) / 2.0f;
    const int e = s.SCLASS[n];
    if (e != 5) {
        sun.rs = s.SGNDSR[n];
        sun.If = (sun.Fs * wx.DFH + 0.5f * wx.DH * sun.rs * b.SSIN[n]) * sun.Ff;
        sun.rv = b.SGREF[n] != 0.0f ? b.SGREF[n] : s.SGNDVR[n];
    } else {
        sun.rs = WATREF[waterClass(wx.SUNALT)];
        sun.rv = sun.rs;
        sun.If = sun.c <= 0.0f ? sun.Fs * wx.DFH * sun.Ff : (sun.rs * wx.DH + wx.DFH) * sun.Fs * sun.Ff;
    }
    sun.It = sun.Id + sun.If;
    if (e == 1 || e == 2) {
        float warming = (1.0f - sun.rs) * 0.06f * wx.DH * sun.Ff * s.ROUTO;
        if (sun.c < 0.0f)
            warming = warming / 2.0f;
        sun.Ta = wx.DB + warming;
    }
    return sun;
}

}  // namespace tarv
