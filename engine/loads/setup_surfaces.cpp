// First pass of the set-up over the zones: zone areas and each surface's derived values, with
// the input checks of zones and surfaces.
#include "blocks/run_state.h"
#include "input/diagnostics.h"
#include "io/fortran_line.h"
#include "loads/setup_steps.h"
#include "loads/setup_scratch.h"
#include "numerics/units.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tarv {

namespace {

constexpr float kDegreesPerRadian = 57.3f;

// Solar and daylight ground reflectances by exposure class (water, class 5, goes by the sun).
constexpr float kGroundSolar[8] = {0.0f, 0.07f, 0.22f, 0.15f, 0.18f, 0.0f, 0.0f, 0.0f};
constexpr float kGroundDaylight[8] = {0.0f, 0.18f, 0.55f, 0.06f, 0.06f, 0.0f, 0.0f, 0.0f};

constexpr std::string_view kKnownShades = "NFTLR";

// A zone stands for ZMULT floors of its sketch level, the whole floors of the level's number, and
// takes the level's room height; both come from the zone's line in the building matrix. A zone
// without that line has neither; one whose level has fewer than one floor stands for none.
void checkZoneGeometry(RunState& run, int z)
{
    const BLDG& b = run.bldg;
    FortranLine line;
    if (b.ZMULT[z] < 1) {
        line.tab(5).a("** ERROR **  ZONE").a(zoneLabel(run, z), 5);
        if (b.floorsAt[z].empty())
            line.a(" HAS NO ZONE LINE WITH ITS NUMBER OF FLOORS IN THE BUILDING MATRIX.");
        else
            line.a(" STANDS FOR NO WHOLE FLOOR: THE NUMBER OF FLOORS OF ITS LEVEL IN THE BUILDING MATRIX IS ")
                .a(b.floorsWritten[z].empty() ? std::string("BLANK") : b.floorsWritten[z])
                .a(" (" + b.floorsAt[z] + ").");
        setUpError(run, line);
        return;
    }
    if (b.ZHGT[z] <= 0.0f)
        setUpError(run, line.tab(5).a("** ERROR **  ZONE").a(zoneLabel(run, z), 5).a(" HAS A ROOM HEIGHT OF")
                                  .f(7, 1, b.ZHGT[z]).a(" IN THE BUILDING MATRIX."));
    if (b.ZAREA[z] * static_cast<float>(b.ZMULT[z]) <= 0.0f)
        setUpError(run, line.clear().tab(5).a("** ERROR **  ZONE").a(zoneLabel(run, z), 5)
                                  .a(" HAS A FLOOR AREA OF").f(10, 0, b.ZAREA[z]).a("."));
}

int findWallAssembly(RunState& run, int n, float grossArea)
{
    BLDG& b = run.bldg;
    for (int j = 1; j <= b.NWALL; ++j)
        if (b.AID[j] == b.SASSM[n])
            return j;
    if (grossArea != 0.0f) {
        FortranLine line;
        reportInputError(run.files.simReport(), b.NERR,
                         line.tab(5).a("** ERROR **   IN").i(5, b.NWALL).a(" ASSEMBLIES WALL I.D.").i(5, b.SASSM[n])
                             .a(" CANNOT BE FOUND."),
                         Spacing::EmptyLineFirst);
    }
    return 1;
}

// Returns the window assembly's slot; a glass area without a window I.D. is ignored (`glass`
// becomes 0).
int findWindowAssembly(RunState& run, int z, int n, float& glass)
{
    BLDG& b = run.bldg;
    for (int j = 1; j <= b.NGLAS; ++j)
        if (b.GID[j] == b.SGLAS[n])
            return j;
    if (glass == 0.0f)
        return 1;
    FortranLine line;
    if (b.SGLAS[n] > 0) {
        setUpError(run, line.tab(5).a("** ERROR **   IN").i(5, b.NGLAS).a(" WINDOW TYPES GLASS I.D.")
                            .i(5, b.SGLAS[n]).a(" CANNOT BE FOUND."));
        return 1;
    }
    float shown = glass * static_cast<float>(b.ZMULT[z]);
    if (run.runctl.isSI())
        shown *= kSquareMetresPerSquareFoot;
    FortranLine consequence;
    reportInputWarning(run.files.simReport(),
                       line.tab(5).a("*** WARNING; In wall number").i(4, n).a(" glass i.d.=0")
                           .a(" appears but has an area of").f(5, 1, shown),
                       consequence.tab(5).a("*** This glass area is being ignored."));
    glass = 0.0f;
    return 1;
}

// Exposure classes 1-5 are walls, 6 roofs, 7 ground contact (exposure 7 and 71 to 76). The input
// reader refuses every other exposure, so that each surface has its class.
int exposureClass(const RunState& run, int n)
{
    const float exposure = run.bldg.SEXPO[n];
    return exposure > 6.0f ? 7 : std::max(static_cast<int>(exposure), 1);
}

// The slot formula of the sol-air history serves time lags of 0 to 24 hours.
int32_t timeLag(RunState& run, int k, SetUpScratch& scratch)
{
    const float lag = std::trunc(run.bldg.ALAG[k]);
    if (lag >= 0.0f && lag <= static_cast<float>(kHistorySlots))
        return static_cast<int32_t>(lag);
    if (!scratch.lagReported[k]) {
        scratch.lagReported[k] = true;
        FortranLine line;
        setUpError(run, line.tab(5).a("** ERROR **  WALL ASSEMBLY I.D.").i(5, run.bldg.AID[k])
                                  .a(" HAS A TIME LAG OF").f(8, 1, run.bldg.ALAG[k]).a(" HOURS, OUTSIDE 0 TO 24."));
    }
    return lag < 0.0f ? 0 : kHistorySlots;
}

// A shading device with a value and a letter the surface block does not know is reported once
// here, before the monthly rows of the report; the hours treat it as a fin on the right.
void checkShadingDevices(RunState& run, int n)
{
    const BLDG& b = run.bldg;
    for (int k = 1; k <= 3; ++k) {
        const char letter = b.SSHADE[k][n];
        if (b.SSHDIM[k][n] == 0.0f || kKnownShades.find(letter) != std::string_view::npos)
            continue;
        FortranLine line;
        FortranLine consequence;
        reportInputWarning(run.files.simReport(),
                           line.a(" *** FATAL ERROR ***   THE SHADE POSITION INDICATOR").a(" ( ")
                               .a(std::string_view(&letter, 1)).a(" )  IS NOT VALID IN WALL NUMBER").i(4, n),
                           consequence.tab(5).a("*** The device is taken as a fin on the right; the run goes on."));
    }
}

void reportGlassLargerThanWall(RunState& run, int n, float netArea, float glassArea)
{
    if (run.runctl.isSI()) {
        netArea *= kSquareMetresPerSquareFoot;
        glassArea *= kSquareMetresPerSquareFoot;
    }
    FortranLine line;
    setUpError(run, line.tab(5).a("** ERROR **  WALL NO.").i(4, n).a(" IS SMALLER THAN THE")
                        .a(" WINDOW AREA ON SAME WALL."));
    run.files.monitor().writeLine(line.clear().tab(16).a("WALL=").f(10, 0, netArea).a(" WINDOW=").f(10, 0, glassArea));
}

struct ZoneSums {
    float shgcArea = 0.0f;
    float glassArea = 0.0f;
};

void setUpSurface(RunState& run, int z, int n, ZoneSums& sums, SetUpScratch& scratch)
{
    LOADSV& s = run.loads;
    BLDG& b = run.bldg;
    const float multiplier = static_cast<float>(b.ZMULT[z]);
    const float gross = b.SAREA[n] * multiplier;
    float glass = b.SGAREA[n];
    b.SAREA[n] = gross;
    s.SCLASS[n] = 0;
    if (gross == 0.0f && glass == 0.0f)
        return;

    const float start = run.wxstat.TAVG[s.MSTART];
    s.TSAAVG[n] = start;
    for (int slot = 1; slot <= kHistorySlots; ++slot)
        s.TSAHIS[slot][n] = start;
    s.SCOSAZ[n] = std::cos(b.SORIENT[n] / kDegreesPerRadian);
    s.SSINAZ[n] = std::sin(b.SORIENT[n] / kDegreesPerRadian);

    const int k = findWallAssembly(run, n, gross);
    b.SASSM[n] = static_cast<int16_t>(k);
    const int g = findWindowAssembly(run, z, n, glass);
    b.SGLAS[n] = static_cast<int16_t>(g);
    s.SGABS[n] = std::min(std::max(1.0f - (0.92f - b.GEMIS[g]) - b.GSHGC[g], 0.05f), 1.0f);

    if (gross != 0.0f) {
        const float glassArea = glass <= 1.0f ? glass * gross : glass * multiplier;
        b.SGAREA[n] = glassArea;
        b.SAREA[n] = gross - glassArea;
        if (b.SAREA[n] < 0.0f)
            reportGlassLargerThanWall(run, n, b.SAREA[n], glassArea);
    } else {
        b.SGAREA[n] = glass * multiplier;
    }
    sums.glassArea += b.SGAREA[n];

    const int e = exposureClass(run, n);
    s.SCLASS[n] = e;
    s.SGNDSR[n] = kGroundSolar[e];
    s.SGNDVR[n] = kGroundDaylight[e];
    s.SLAG[n] = e <= 6 ? timeLag(run, k, scratch) : 0;
    if (e <= 6)
        checkShadingDevices(run, n);

    // A season letter other than S and W counts as both, as the surface block keeps such a
    // surface all year.
    const char season = b.SSWB[n];
    if (season != 'W')
        s.ZASUMR[z] += b.SAREA[n];
    if (season != 'S')
        s.ZAWINT[z] += b.SAREA[n];
    if (season == 'S')
        return;
    s.WALCST += b.SAREA[n] * b.ACOST[k];
    s.WINCST += b.SGAREA[n] * b.GCOST[g];
    if (e < 6)
        s.ZAWALL[z] += b.SAREA[n] + b.SGAREA[n];
    s.ZAEXT[z] += b.SAREA[n] + b.SGAREA[n];
    s.ZUAOP[z] += b.SAREA[n] * b.AU[k];
    s.ZUAGL[z] += b.GU[g] * b.SGAREA[n];
    sums.shgcArea += b.GSHGC[g] * b.SGAREA[n];
}

}  // namespace

void setUpZoneSurfaces(RunState& run, SetUpScratch& scratch)
{
    LOADSV& s = run.loads;
    BLDG& b = run.bldg;
    s.SEERAV = 0.0f;
    s.ZATOT = 0.0f;
    if (b.NZONE < 1) {
        FortranLine line;
        setUpError(run, line.tab(5).a("** ERROR **  THE PROJECT HAS NO ZONES."));
    }
    for (int z = 1; z <= b.NZONE; ++z) {
        checkZoneGeometry(run, z);
        ZoneSums sums;
        b.ZAREA[z] = b.ZAREA[z] * static_cast<float>(b.ZMULT[z]);
        s.ZATOT += b.ZAREA[z];
        if (run.runctl.isSI())
            s.SEERAV += b.ZSEER[z] * b.ZAREA[z] / kKbtuPerKwh;
        else
            s.SEERAV += b.ZSEER[z] * b.ZAREA[z];
        s.ZVOL[z] = b.ZAREA[z] * b.ZHGT[z];
        b.ZNVCFM[z] = b.ZNVCFM[z] * b.ZAREA[z];
        s.SHRRM[z] = s.SHRCL[z] = s.SCLMAX[z] = 0.0f;
        s.ZAEXT[z] = s.ZAWALL[z] = s.ZASUMR[z] = s.ZAWINT[z] = s.ZUAGL[z] = s.ZUAOP[z] = 0.0f;
        for (int n = b.firstSurface(z); n <= b.ZLAST[z]; ++n)
            setUpSurface(run, z, n, sums, scratch);
        scratch.glassArea[z] = sums.glassArea;
        s.ZSHGCM[z] = sums.glassArea > 0.0f ? sums.shgcArea / sums.glassArea : 0.0f;
    }
    s.SEERAV = s.ZATOT > 0.0f ? s.SEERAV / s.ZATOT : 0.0f;
    s.FANDIV = 4131.4f;
    s.EERSUM = s.SEERAV;
}

}  // namespace tarv
