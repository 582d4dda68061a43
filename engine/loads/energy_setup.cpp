#include "loads/energy_setup.h"

#include "blocks/run_state.h"
#include "input/diagnostics.h"
#include "input/value_ranges.h"
#include "io/fixed_record.h"
#include "io/fortran_line.h"
#include "loads/ground_temperature.h"
#include "loads/setup_scratch.h"
#include "loads/setup_steps.h"
#include "loads/surfaces.h"

#include <cmath>
#include <ctime>
#include <utility>

namespace tarv {

namespace {

// Initial emission factors: short tons per MBtu of heating fuel (tables 1-3: CO-2, SO-2, NOx)
// and per kWh of power-plant electricity (tables 4-6), for gas, oil and coal.
constexpr float kEmissionFactors[kEmissionTables][kFuelOptions] = {
    {0.061f, 0.0799f, 0.1008f},          {4.171e-7f, 5.756e-4f, 6.384e-4f},
    {1.069e-4f, 9.254e-5f, 8.61e-5f},    {5.15e-4f, 7.8e-4f, 1.15e-3f},
    {3.521e-9f, 5.6e-6f, 7.283e-6f},     {9.03e-7f, 9.03e-7f, 9.03e-7f}};
constexpr float kShortToMetricTonnes = 0.9072f;
constexpr const char* kDayNames[] = {"", " M-F", " Sat", " Sun"};

// The time of day of the set-up, printed in the report pages' headers.
void readRunTime(LOADSV& s)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    s.RUNHR = local.tm_hour;
    s.RUNMIN = local.tm_min;
}

void readDetailLevel(RunState& run)
{
    run.loads.DetailLevel = 0;
    Channel& file = run.files.input();
    if (!file.openIfExists(files::kDetailLevel))
        return;
    std::string line;
    int32_t level = 0;
    if (file.readLine(line) && tryFixedInteger(line, 1, 10, level))
        run.loads.DetailLevel = level;
    file.close();
}

// The hourly values of every listed profile go to the progress log, three day types each.
void listProfiles(RunState& run)
{
    const BLDG& b = run.bldg;
    for (int k = 1; k <= kProfileKinds; ++k) {
        for (int j = 1; j <= kProfileSets; ++j) {
            const int p = b.PNUM[k][j];
            if (p < 1 || p > kProfileSets)
                continue;  // 0 and the closing 99
            for (int d = 1; d <= kDayTypes; ++d) {
                FortranLine line;
                line.a(kDayNames[d]).tab(6);
                for (int h = 1; h <= kHoursPerDay; ++h)
                    line.f(5, k <= kReceptacleProfile ? 2 : 0, b.PROF[k][p][h][d]);
                run.files.monitor().writeLine(line);
            }
        }
    }
}

void setComfortBand(RunState& run)
{
    LOADSV& s = run.loads;
    const RUNCTL& r = run.runctl;
    if (r.THIGH == 0.0f) {
        s.TCOMHI = 79.0f;
        s.TCOMLO = 68.0f;
    } else if (r.isSI()) {
        s.TCOMHI = r.THIGH * 1.8f + 32.0f;
        s.TCOMLO = r.TLOW * 1.8f + 32.0f;
    } else {
        s.TCOMHI = r.THIGH;
        s.TCOMLO = r.TLOW;
    }
}

void setPrintedComfortBand(RunState& run)
{
    LOADSV& s = run.loads;
    float low = s.TCOMLO;
    float high = s.TCOMHI;
    if (run.runctl.isSI()) {
        low = (low - 32.0f) / 1.8f;
        high = (high - 32.0f) / 1.8f;
    }
    s.ICOMLO = static_cast<int32_t>(low + 0.5f);
    s.ICOMHI = static_cast<int32_t>(high + 0.5f);
}

// Ground temperature from the monthly means: the annual mean plus 3 degF, and an amplitude of
// 0.7 of the warmest month's excess over the mean, with its lowest point in the coldest month.
void setGroundTemperature(RunState& run)
{
    LOADSV& s = run.loads;
    const WXSTAT& w = run.wxstat;
    float sum = 0.0f;
    float highest = w.TAVG[1];
    s.MCOLD = 1;
    for (int m = 1; m <= 12; ++m) {
        sum += w.TAVG[m];
        if (w.TAVG[m] < w.TAVG[s.MCOLD])
            s.MCOLD = m;
        if (w.TAVG[m] > highest)
            highest = w.TAVG[m];
    }
    s.TGMEAN = sum / 12.0f;
    s.TGAMP = kGroundSwingShare * (highest - s.TGMEAN);
    s.TGMEAN = s.TGMEAN + kGroundMeanAboveAir;
}

// The four facade azimuths of the hourly file: the first four distinct whole azimuths of tilted
// surfaces in surface order (facadeAzimuth), sorted ascending. A slot holding 0 counts as empty.
void setFacadeAzimuths(RunState& run)
{
    LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    for (int k = 1; k <= kFacades; ++k)
        s.FACAZ[k] = 0.0f;
    const int last = b.NZONE >= 1 ? b.ZLAST[b.NZONE] : 0;
    for (int n = 1; n <= last; ++n) {
        if (b.SSIN[n] == 0.0f)
            continue;
        const float azimuth = facadeAzimuth(b.SORIENT[n]);
        for (int k = 1; k <= kFacades; ++k) {
            if (s.FACAZ[k] == 0.0f) {
                s.FACAZ[k] = azimuth;
                break;
            }
            if (s.FACAZ[k] == azimuth)
                break;
        }
    }
    for (int i = 2; i <= kFacades; ++i)
        for (int k = i; k > 1 && s.FACAZ[k - 1] > s.FACAZ[k]; --k)
            std::swap(s.FACAZ[k - 1], s.FACAZ[k]);
}

// The weight of each hour: the share of occupied days that are not holidays. Fewer than one
// occupied day a week, or as many holidays as occupied days in the year, has no weight.
void setHourWeight(RunState& run)
{
    LOADSV& s = run.loads;
    const PROJ& p = run.proj;
    const float days = std::trunc(p.OCCDAY);
    if (days < 1.0f) {
        FortranLine line;
        setUpError(run, line.tab(5).a("** ERROR **  OCCUPIED DAYS PER WEEK OF").f(6, 1, p.OCCDAY)
                                  .a(" ARE FEWER THAN ONE."));
        s.WKDFR = 1.0f;
        return;
    }
    const float occupiedDays = days * 52.0f;
    s.WKDFR = 1.0f - p.HOLDAY / occupiedDays;
    if (s.WKDFR <= 0.0f) {
        // The holidays are held in single precision, as every value of the input: written fewer
        // than the occupied days (259.99999 of 260), they may be held as many.
        const std::optional<double> written = numberWritten(p.holidaysWritten);
        const std::string held = written && *written < static_cast<double>(occupiedDays)
                                     ? " (HELD AS " + shownValue(p.HOLDAY) + " IN SINGLE PRECISION)"
                                     : std::string();
        FortranLine line;
        setUpError(run, line.tab(5).a("** ERROR **  HOLIDAYS PER YEAR OF")
                                  .a(shownField(7, 1, p.HOLDAY, p.holidaysWritten) + held)
                                  .a(" ARE NOT FEWER THAN THE").f(6, 0, occupiedDays)
                                  .a(" OCCUPIED DAYS OF THE YEAR."));
        s.WKDFR = 1.0f;
    }
}

void setPeakStartValues(RunState& run)
{
    PEAKS& peaks = run.peaks;
    peaks.HPKS = 3;
    run.texts.AMPMS = TEXTS::AMPM[2];
    peaks.DPKS = 1;
    peaks.MPKS = 1;
    peaks.HTMIN = 7;
    run.texts.AMPMW = TEXTS::AMPM[1];
    peaks.DTMIN = 1;
    peaks.MTMIN = 1;
}

void makeDemandStepsCumulative(ECON& e)
{
    for (int k = 2; k <= e.NDSTEP && k <= kMaxDemandSteps; ++k)
        e.DSTEP[k] = e.DSTEP[k] + e.DSTEP[k - 1];
}

}  // namespace

void setUpError(RunState& run, std::string_view message)
{
    reportInputError(run.files.monitor(), run.bldg.NERR, message, Spacing::EmptyLineFirst);
}

void setUpWarning(RunState& run, std::string_view message, std::string_view consequence)
{
    reportInputWarning(run.files.monitor(), message, consequence);
}

std::string zoneLabel(const RunState& run, int zone)
{
    return run.bldg.ZID[zone].substr(0, 5);
}

void setUpBuildingValues(RunState& run)
{
    LOADSV& s = run.loads;
    RUNCTL& r = run.runctl;

    listProfiles(run);
    for (int t = 1; t <= kEmissionTables; ++t)
        for (int o = 1; o <= kFuelOptions; ++o)
            s.EMFAC[t][o] = kEmissionFactors[t - 1][o - 1] * (r.isSI() ? kShortToMetricTonnes : 1.0f);
    setComfortBand(run);
    readDetailLevel(run);
    s.QPSEN = 250.0f;
    s.QPLAT = 200.0f;
    setPrintedComfortBand(run);
    setGroundTemperature(run);
    setFacadeAzimuths(run);
    readRunTime(s);

    s.MONPRV = 0;
    FortranLine line;
    run.files.monitor().writeLine(line.a(" idayct=").i(5, r.IDOW).a("  jnyday=").i(5, r.IDAY1)
                                      .a("  jbegin=").i(5, r.IBEGIN));
    s.NOUSE = 0;
    setHourWeight(run);
    setPeakStartValues(run);

    s.NHSEAS = 0;
    s.YDLSAV = 0.0f;
    s.MGAS = 0.0f;
    s.YHTCST = s.YHTSIT = s.YHTSRC = 0.0f;
    s.YCLCST = s.YCLKWH = 0.0f;
    s.YHWCST = s.YHWSIT = s.YHWSRC = 0.0f;
    s.GSRATE = 10.0f * run.econ.GSCOST;
    s.ELRATE = run.econ.ELCOST;
    if (run.econ.NDSTEP > 0)
        makeDemandStepsCumulative(run.econ);
    s.WALCST = 0.0f;
    s.WINCST = 0.0f;
    for (int k = 1; k <= kLoadCategories; ++k)
        s.YHTCMP[k] = s.YCLCMP[k] = 0.0f;
    s.AVCLDH = s.AVCMFH = s.AVHOTH = s.AVCLDD = s.AVHOTD = s.AVDISD = 0.0f;

    const int32_t start = (r.IBEGIN + 30) / 30;
    s.MSTART = start < 1 ? 1 : (start > 12 ? 12 : start);
}

void setUpLoads(RunState& run)
{
    SetUpScratch scratch;
    setUpBuildingValues(run);
    setUpZoneSurfaces(run, scratch);
    setUpZoneSystems(run);
    setUpZoneStates(run, scratch);

    Channel& monitor = run.files.monitor();
    monitor.writeLine("");
    monitor.writeLine("Returning from initial setup processing:");
}

}  // namespace tarv
